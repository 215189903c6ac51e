// The streamed-audio player: plays the game's music from one stream of a sound stream set, a plain
// stream on the engine's lent simple player, or an interactive playlist or interactive loops scheduled
// fragment by fragment on the streamed-audio engine. Callers only record requests under the player
// lock; the worker thread "ATStreamPlayer" takes them, drives the engine and runs the fades.
#pragma once
#include "core/system/cafe_simple_thread.h"
#include "core/system/resource.h"
#include "sound/sound_at_stream_engine.h"

#include <atomic>
#include <cstdint>

namespace ovra {

class CCafeCriticalSection;
class CCafeSoundStreamset;
class CSoundDevice;
class IMemoryAllocator;
class CATStreamPlaylist;
class CATStreamLoops;
struct STransitionRequest;

// The library's stream play parameters, field for field.
struct S_SOUND_STREAM_PLAY_PARAM {
    uint32_t flags;
    float volume;
    float pitch;
    uint32_t start;  // samples, ms, or the bits of an f32 fraction (unit in flag bits 14-15)
    int32_t loopCount;
    uint32_t fadeInTime;
    uint32_t fadeInCurve;
    uint32_t duckingRoute;  // the first byte is the route type
};

// The same followed by the fade-out of the music this request replaces, played over the new one.
struct S_SOUND_ATSTREAM_PLAY_PARAM {
    uint32_t flags;
    float volume;
    float pitch;
    uint32_t start;
    int32_t loopCount;
    uint32_t fadeInTime;
    uint32_t fadeInCurve;
    uint32_t duckingRoute;
    uint32_t overlapFadeOut;
};

struct S_SATSP_INIT_PARAMS {
    CSoundDevice* device;
    uint32_t headerBufferSize;
    int32_t queueCount;  // engine players and queue records; at most 4
    uint32_t configA;
    uint32_t configB;
    int32_t cacheCount;
    uint32_t cacheSize;
    OVRA_SIMPLETHREAD_PRIO priority;
    int32_t core;
};

class CSoundATStreamPlayer : public CSafeResource {
public:
    // Play flags.
    enum : uint32_t {
        kStartPaused = 0x1,
        kVolumeValid = 0x8,
        kPitchValid = 0x10,
        kUnitMask = 0xC000,
        kUnitMs = 0x4000,
        kUnitFraction = 0x8000,
    };
    // Request flags.
    enum : uint32_t {
        kReqPlay = 1u << 31,
        kReqStop = 1u << 30,
        kReqVolume = 1u << 29,
        kReqPitch = 1u << 28,
        kReqLoop = 1u << 27,
        kReqSubTrack0 = 1u << 23,
        kReqPause = 1u << 22,
        kReqResume = 1u << 21,
    };
    enum EState : uint32_t { STATE_OFF = 0, STATE_IDLE = 1, STATE_PREPARING = 2, STATE_PLAYING = 3, STATE_STOPPING = 4 };
    static constexpr uint32_t kMaxTime = 30000;
    static constexpr uint32_t kStackBytes = 65536;
    static constexpr int32_t kMaxQueues = 4;

    // A linear fade of one value over ms of the engine timer.
    class CFadeCtrl {
    public:
        void SetVal(float v) { m_fCurrent = v; }
        void Clear(float v);
        bool IsPaused() const { return m_byHeld != 0; }
        bool IsActive() const { return m_uiDuration != 0; }
        float CalcVal(uint32_t t) const;
        bool Process(uint32_t now);
        void Pause(uint32_t now);
        // Starts a fade of time ms towards target from the current value, held until released.
        void Start(float target, uint32_t time);
        // Releases a held fade at now.
        void Release(uint32_t now);
        // A running fade jumps to its target (held, duration 0).
        void Finish();
        float fGet() const { return m_fCurrent; }
        float fGetTarget() const { return m_fTarget; }

    private:
        uint32_t m_uiDuration = 0;
        uint32_t m_uiStart = 0;
        float m_fFrom = 0.0f;
        float m_fTarget = 0.0f;
        float m_fCurrent = 0.0f;
        uint8_t m_byHeld = 1;
    };

    struct QUEUE_INFO {
        uint32_t handle;
        uint32_t kind;  // 1 playlist fragment, 2 loop section
        int32_t from;
        int32_t node;
        uint32_t fragment;
    };

    struct CPrefetchCache {
        uint8_t* block;
        uint32_t capacity;
        uint32_t loaded;
        int32_t generation;
        int32_t section;
        uint8_t attached;
        CPrefetchCache* previous;
        CPrefetchCache* next;
    };

    struct REQUEST {
        struct PLAY {
            CCafeSoundStreamset* streamset;
            uint32_t stream;
            S_SOUND_ATSTREAM_PLAY_PARAM param;
            int32_t stateId;
        };
        uint32_t flags;
        PLAY play;
        uint32_t stopFade;
        uint32_t stopFlags;
        float volume;
        uint32_t volumeFade;
        float pitch;
        uint32_t pitchFade;
        int32_t loopCount;
        float subVolume[4];
        uint32_t subFade[4];
        uint32_t pauseFade;
        uint32_t resumeFade;
    };

    static CSoundATStreamPlayer* CreateSoundATStreamPlayer(const S_SATSP_INIT_PARAMS& params, IMemoryAllocator* allocator);
    static void DeleteSoundATStreamPlayer(CSoundATStreamPlayer* player);

    ~CSoundATStreamPlayer() override = default;
    bool IsSafe() const override { return true; }
    void InterRelease() override { DeleteSoundATStreamPlayer(this); }

    bool Initialize(const S_SATSE_INIT_PARAMS& params, QUEUE_INFO* records, void* cacheBuffers, uint32_t cacheBufferSize);
    void Finalize();

    // Requests.
    bool Play(CCafeSoundStreamset* set, uint32_t stream, const S_SOUND_ATSTREAM_PLAY_PARAM& p, int32_t stateId);
    bool Play(CCafeSoundStreamset* set, uint32_t stream, const S_SOUND_STREAM_PLAY_PARAM& p, int32_t stateId);
    bool Play(CCafeSoundStreamset* set, uint32_t stream, bool loop, uint32_t fadeIn, int32_t stateId);
    bool Stop(uint32_t fadeMs, uint32_t flags);
    bool Pause(uint32_t ms);
    bool Resume(uint32_t ms);
    bool SetMasterVolume(float v, uint32_t ms);
    bool SetVolume(float v, uint32_t ms);
    bool SetPitch(float p, uint32_t ms);
    bool SetLoopCount(uint32_t n);
    bool SetLoop(bool on) { return SetLoopCount(on ? 0xFFFFFFFFu : 0u); }
    bool SetSubTrackVolume(int32_t i, float v, uint32_t ms);
    bool SetSubTrackVolumes(const float v[4], uint32_t ms);
    bool SetStateId(int32_t id);
    int32_t GetStateId();
    int32_t GetQueueNodeIdx(uint32_t handle);

    // Status.
    uint32_t GetStatus();
    bool GetStatus(S_SOUND_STREAM_PLAYER_STATUS* s);

    // The C library's example generator.
    uint32_t GetRandom();
    void SetRandomSeed(uint32_t seed);

    CSoundATStreamEngine* pGetEngine() const { return m_pEngine; }
    // What tests read: the worker state, the kind played, the worker's passes and its cache loads.
    uint32_t uiGetState();
    int32_t nGetKind();
    uint32_t uiGetPasses() const { return m_uiPasses.load(); }
    // How many prefetch cache loads have been read in whole.
    uint32_t uiGetCacheLoads() const { return m_uiCacheLoads.load(); }
    // The memory block of prefetch cache index (set when the player is made, never changed after).
    const uint8_t* pGetCacheBlock(int32_t index) const
    {
        return index >= 0 && index < m_nCacheCount ? m_pCaches[index].block : nullptr;
    }

private:
    struct SPlayback;

    CSoundATStreamPlayer(const S_SATSP_INIT_PARAMS& params, IMemoryAllocator* allocator, CPrefetchCache* caches,
                         uint8_t* header);

    // Records a volume or pitch request (time 0 also sets the pending play's field).
    bool bRecordValue(float v, uint32_t ms, float S_SOUND_ATSTREAM_PLAY_PARAM::*field, float REQUEST::*value,
                      uint32_t REQUEST::*time, uint32_t bit);
    static int WorkThreadEntry(CCafeSimpleThread* thread, void* player);
    void WorkThreadProc();
    int32_t Prepare(REQUEST::PLAY& play);
    // Fold the controls that arrived since Play into the worker's copy (under the lock).
    void FoldControls(S_SOUND_ATSTREAM_PLAY_PARAM& param);
    void PlayPlain(REQUEST::PLAY& play);
    // Takes the volume, pitch, sub-track, pause and resume requests (under the lock) into their fades;
    // interactive streams keep the pause in the status extra bits.
    void TakeFadeRequests(bool interactive, bool& volumeChanged, bool& pitchChanged, bool subChanged[4]);
    // Hands the changed fade values to the engine (the play fade with interactive streams).
    void ApplyFades(bool withPlayFade, bool volumeChanged, bool pitchChanged, const bool subChanged[4]);
    // One control pass of an interactive stream; false when a stop with fade 0 sends the loops
    // straight to their drain.
    bool ControlPass(bool loops, SPlayback& pb);
    // The shared fade pass; running when any fade moves.
    void FadePass(uint32_t now, bool withPlayFade, bool& running, bool& volumeChanged, bool& pitchChanged,
                  bool subChanged[4]);
    void Sleep(bool running);
    // A pass's sleep of ms; once the player is being released, only a yield.
    void PassSleepMs(uint32_t ms);
    void Drain();
    void EndInteractive();
    // Common start of interactive streams.
    void StartInteractive(const REQUEST::PLAY& play, uint32_t prepareTime);
    void CheckRecords(SPlayback& pb);
    void RunPlaylist(const REQUEST::PLAY& play);
    void RunLoops(const REQUEST::PLAY& play);
    bool bReroute(SPlayback& pb, const CATStreamPlaylist& list, uint32_t state, uint64_t file, uint32_t flags);
    void Enqueue(SPlayback& pb, const CATStreamPlaylist& list, uint32_t state, uint64_t file, uint32_t flags);
    // The loops' scheduling step; false when the playback has ended.
    bool bLoopStep(SPlayback& pb, const CATStreamLoops& loops, const REQUEST::PLAY& play, uint64_t file);
    bool bChooseTransition(SPlayback& pb, const CATStreamLoops& loops, int32_t target, uint32_t q,
                           STransitionRequest& out);
    void MaintainCaches(const CATStreamLoops& loops, int32_t section, uint64_t file);
    void EndCacheLoad();
    void ResetCache(CPrefetchCache* cache);
    void PushFront(CPrefetchCache** head, CPrefetchCache* cache);
    void Remove(CPrefetchCache** head, CPrefetchCache* cache);
    CPrefetchCache* pFindCache(int32_t section);

    CSoundDevice* m_pDevice;
    IMemoryAllocator* m_pAllocator;
    CSoundATStreamEngine* m_pEngine = nullptr;
    CCafeCriticalSection* m_pLock = nullptr;
    CCafeSimpleThread* m_pThread = nullptr;
    uint32_t m_uiRandom = 0;
    int32_t m_nKind = -1;
    uint8_t* m_pHeader;
    uint32_t m_uiHeaderSize;
    uint32_t m_uiStreamStart = 0;
    CSoundStreamPlayer* m_pLent = nullptr;
    int32_t m_nStateId = 0;
    uint32_t m_uiExtraBits = 0;
    int32_t m_nGeneration = 0;
    uint32_t m_uiState = STATE_OFF;
    REQUEST m_request{};
    CFadeCtrl m_playFade;
    CFadeCtrl m_volumeFade;
    CFadeCtrl m_pitchFade;
    CFadeCtrl m_subFade[4];
    CFadeCtrl m_pauseFade;
    QUEUE_INFO* m_pQueues = nullptr;
    int32_t m_nQueueCount = 0;
    CPrefetchCache* m_pCaches;
    int32_t m_nCacheCount;
    CPrefetchCache* m_pLoadedCaches = nullptr;
    CPrefetchCache* m_pLoadingCache = nullptr;
    CPrefetchCache* m_pFreeCaches = nullptr;
    uint64_t m_ullCacheRead = 0;
    // The worker's own state of the playback in hand.
    bool m_bPaused = false;
    std::atomic<uint32_t> m_uiPasses{0};
    std::atomic<uint32_t> m_uiCacheLoads{0};
    // Set by Finalize: the worker's passes left no longer wait on the clock (the thread that moves a
    // stepped clock may be the one that waits for the worker to end).
    std::atomic<bool> m_bReleasing{false};
};

}  // namespace ovra
