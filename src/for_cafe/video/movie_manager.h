// The movie manager: the one object that plays the game's movies (logos, opening and ending, the
// secret-plan, castle-gate and duel movies) through the engine's video player from the 55-entry movie
// table, with the cancel buttons of the modal play, pause and resume, stop and close, the frame drawn
// into a screen region each frame (with up to two overlay sprites), seeking in the preloaded duel
// movies and the HOME-menu lock while a movie is prepared. The calls the program's start-up and
// shutdown and the title make are recorded for tests.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "for_cafe/video_player/cafe_video_player.h"

class CQuorSprite;

namespace ovra {
class CCafeCriticalSection;
class CExclusiveSafeMemoryAllocator;
}  // namespace ovra

class CMovieManager {
public:
    // The state word: 0 none, 1 initialised, 2 a movie open (not playing), 3 playing, 4 paused.
    enum : int32_t { kStateNone = 0, kStateInitialised = 1, kStateReady = 2, kStatePlaying = 3, kStatePaused = 4 };
    // The state from which on a movie is playing (or paused): what the sprite passes and HOME ask.
    static constexpr int32_t kStateOpen = kStatePlaying;
    // The buttons that may end a movie in Loop: 0 none, 1 start, 2 A, 3 start, A, B, X, Y; any other
    // value every button but the sticks and ZL, ZR.
    enum CANCEL_TYPE : int32_t { CANCEL_NONE = 0, CANCEL_START = 1, CANCEL_A = 2, CANCEL_BUTTONS = 3, CANCEL_ALL = 4 };
    static constexpr uint32_t kMovieCount = 55;
    // The allocation category of the movie memory and the movie callbacks.
    static constexpr uint16_t kAllocTag = 40;
    static constexpr uint32_t kPoolBytes = 150994944;
    static constexpr uint32_t kFileBufferBytes = 2097152;
    static constexpr uint32_t kPreloadLimit = 104857600;
    // Open gives up on a player that keeps refusing the stream after this much of presented frames.
    static constexpr uint32_t kOpenGiveUpMs = 10000;

    // The heap the movie memory (the pool, the file buffer and the movie allocator) is taken from: the
    // program's movie heap, installed by start-up before CreateMovieManager; null (the default) takes
    // it from the engine system's allocator, as do the preload buffers and the stream sets always.
    static void SetMemoryHeap(ovra::IMemoryAllocator* heap);
    // The one instance: created with the movie memory and the video player, at start-up (recorded:
    // "CMovieManager::CreateMovieManager"); a second call answers it again.
    static CMovieManager* CreateMovieManager();
    // Releases the player and the movie memory and forgets the instance (recorded).
    static void ReleaseMovieManager();
    // The instance, or null before CreateMovieManager and after ReleaseMovieManager.
    static CMovieManager* GetInstance();
    static uint32_t uiCancelMask(int32_t cancelType);

    // Prepares for a movie (recorded: the three values): a previous one terminated, a HOME lock
    // taken, state 1; with withSprite the movie sprite is made. Nothing while the hold flag is set.
    void InitializeManager(int32_t kind, int32_t withSprite, uint32_t spriteSetting);
    // Opens movie id of the table with the cancel buttons of cancelType over region (null: the full
    // screen); false for a number outside the table, when not initialised or held, or when the video
    // player keeps refusing the stream for kOpenGiveUpMs of frames (recorded: id, type).
    bool Open(int32_t id, int32_t cancelType, const CREGION* region);
    void Play();
    // The modal play (recorded: the result): 1 when a cancel button was pressed (the movie stopped) or
    // the manager is not initialised, 0 once the movie is no longer playing.
    int32_t Loop();
    // One frame: the video status read, the frame and the overlay sprites drawn (recorded).
    void Render();
    void Pause();
    void Resume();
    void Stop();
    void Close();
    void Term();
    void Wait();
    void WaitWithErrorViewer();
    void SetVolume(float) {}
    int32_t PlayFromOffset(uint32_t, uint32_t) { return 0; }
    // The play time while playing or paused, else 0.
    uint64_t GetDuration() const;
    uint32_t GetDurationByMS() const;
    bool IsInitialized() const { return m_pPlayers[0] != nullptr; }
    bool isInitialized() const { return IsInitialized(); }
    bool IsWaitChangeVideo() const { return (m_uiFlags & kFlagSeek) != 0; }
    // Seeks a preloaded movie; false unless initialised, a movie is open and it was preloaded.
    bool ReservePlayFromOffsetD(uint32_t positionMs, uint32_t unused);
    void UpdateMovieShiftD();

    int32_t nGetState() const { return m_nState; }
    int32_t nGetCurrentMovie() const { return m_nMovie; }
    uint32_t uiGetCancelMask() const { return m_uiCancelMask; }
    const CREGION& GetRegion() const { return m_region; }
    bool isPreloaded() const { return m_uiPreloaded != 0; }
    void SetHold(uint32_t hold) { m_uiHold = hold; }
    void SetOverlaySprites(CQuorSprite* first, CQuorSprite* second)
    {
        m_pOverlay[0] = first;
        m_pOverlay[1] = second;
    }
    ovra::CCafeVideoPlayer* pGetPlayer() const { return m_pPlayers[0]; }
    // The 32-byte stream-set header Open gives the video player.
    static void BuildStreamsetHeader(uint8_t (&header)[32]);

    // ---- for tests ----
    // Forces the state word, as a movie of that state would leave it.
    void SetState(int32_t state) { m_nState = state; }
    uint32_t uiGetCloseCount() const { return m_uiCloseCount; }
    uint32_t uiGetPauseCount() const { return m_uiPauseCount; }
    uint32_t uiGetResumeCount() const { return m_uiResumeCount; }
    bool isPaused() const { return m_nState == kStatePaused; }

private:
    static constexpr uint32_t kFlagSeek = 0x2;

    CMovieManager() = default;
    bool bTakeMemory();
    void ReleaseMemory();
    void PrepareFileBuffer(int32_t id);
    void FreePreloadBuffer();
    void PresentEmptyFrame();

    uint32_t m_uiPlayerIndex = 0;
    uint32_t m_uiFlags = 0;
    ovra::CCafeVideoPlayer* m_pPlayers[2] = {};
    uint32_t m_uiCancelMask = 0;
    int32_t m_nMovie = -1;
    CREGION m_region{};
    int32_t m_nState = kStateNone;
    ovra::S_VIDEO_PLAYER_STATUS m_status{};
    uint32_t m_uiSpriteFlag = 0;
    CQuorSprite* m_pSprite = nullptr;
    CQuorSprite* m_pOverlay[2] = {};
    ovra::CCafeCriticalSection* m_pCriticalSection = nullptr;
    ovra::CExclusiveSafeMemoryAllocator* m_pAllocator = nullptr;
    ovra::IMemoryAllocator* m_pMemory = nullptr;  // where the pool, file buffer and allocator block came from
    void* m_pAllocatorBlock = nullptr;
    void* m_pPool = nullptr;
    void* m_pFileBuffer = nullptr;
    int32_t m_nSeekCountdown = 0;
    uint32_t m_uiSeekOrigin = 0;
    uint32_t m_uiPreloaded = 0;
    uint32_t m_uiHold = 0;
    uint32_t m_uiHomeLock = 0;
    uint32_t m_uiCloseCount = 0;
    uint32_t m_uiPauseCount = 0;
    uint32_t m_uiResumeCount = 0;
};
