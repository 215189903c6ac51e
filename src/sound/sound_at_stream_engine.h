// The streamed-audio engine: music played as a schedule of stream fragments on a small pool of the
// sound library's stream players, with gapless hand-overs, transitions with fades, loops until a
// transition is asked for, a simple player lent for plain streams and the worker thread that does all
// the timing; each schedule record's stream file can serve its first reads from a caller's block.
#pragma once
#include "core/fs/fs_types.h"
#include "core/system/cafe_simple_thread.h"
#include "core/system/resource.h"
#include "sound/engine/cafe_sound_stream_file.h"
#include "sound/mela/mela_str_types.h"

#include <atomic>
#include <cstdint>

class CMelaStrPlayer;

namespace ovra {

class CCafeCriticalSection;
class CCafeSoundStreamset;
class CSoundDevice;
class CSoundStreamPlayer;
class IMemoryAllocator;

using S_SOUND_STREAM_PLAYER_STATUS = MELASTRSTATUS;

struct S_SATSE_INIT_PARAMS {
    CSoundDevice* device;
    int32_t playerCount;   // 2, 3 or 4
    uint32_t prepareTime;  // ms
    uint32_t configA;
    uint32_t configB;
    OVRA_SIMPLETHREAD_PRIO priority;
    int32_t core;
};

class CSoundATStreamEngine : public CSafeResource {
public:
    // Flags of a schedule record.
    enum : uint32_t {
        kLooping = 0x0001,
        kCutNow = 0x0002,
        kLoop = 0x0004,
        kStartPosition = 0x0008,
        kFadeIn = 0x0010,
        kFadeOutPending = 0x0020,
        kFadeOutCurveMask = 0x0F00,
        kFadeInCurveMask = 0xF000,
    };
    // A player is busy while any of these status bits is set.
    static constexpr uint32_t kBusyBits = 0xB;
    static constexpr uint32_t kPassMs = 3;
    static constexpr uint32_t kResumeMarginMs = 24;
    static constexpr uint32_t kStackBytes = 65536;

    // A schedule record's stream file: the first bytes may come from a block the caller lends.
    class CCachedSoundStreamFile : public CCafeSoundStreamFile {
    public:
        explicit CCachedSoundStreamFile(CCafeCriticalSection* cacheLock) : m_pCacheLock(cacheLock) {}
        ~CCachedSoundStreamFile() override;

        // False when the file is not open; (null, 0) detaches.
        bool SetCachedData(const uint8_t* block, uint64_t size);
        const uint8_t* GetCachedData(uint64_t* size) const;
        int32_t Read(void* buffer, uint32_t size, uint64_t offset, int32_t* error) override;
        int32_t Close(int32_t* error) override;

    private:
        CCafeCriticalSection* m_pCacheLock;
        const uint8_t* m_pCachedBlock = nullptr;
        uint64_t m_ullCachedSize = 0;
    };

    struct CRawPlayer {
        CSoundStreamPlayer* player;
        CCafeSoundStreamset* heldStreamset;
        CRawPlayer* previous;
        CRawPlayer* next;
    };

    struct CQueue {
        uint32_t handle;
        CCachedSoundStreamFile file;
        CCafeCriticalSection* recordLock;
        CRawPlayer* player;
        uint32_t time;
        uint32_t playFlags;
        uint32_t lead;
        uint32_t end;
        uint32_t timeBase;
        uint32_t userValue;
        uint8_t started;
        uint8_t cacheAttached;
        uint32_t flags;
        uint32_t sampleRate;
        uint32_t loopStart;
        uint32_t loopLength;
        uint32_t startPosition;
        uint32_t fadeInTime;
        uint32_t fadeOutTime;
        int32_t fadeOutOffset;
        uint32_t loopWraps;
        CQueue* previous;
        CQueue* next;

        explicit CQueue(CCafeCriticalSection* lock);
    };

    static CSoundATStreamEngine* CreateSoundATStreamEngine(const S_SATSE_INIT_PARAMS& params, IMemoryAllocator* allocator);
    static void DeleteSoundATStreamEngine(CSoundATStreamEngine* engine);
    // The system time in ms, cut to 32 bits.
    static uint32_t GetTimerCount();
    // The clock rule of a fragment that its player does not time: time moves by the time elapsed since
    // its time base, scaled by 2 to the power pitch; the time base moves by what that step took, so the
    // rounding remainder stays for the next pass.
    static void AdvanceClock(uint32_t& time, uint32_t& timeBase, uint32_t now, float pitch);
    // How long before the transition point a fragment is resumed: 24 ms scaled by the pitch.
    static uint32_t uiResumeMargin(float pitch);

    ~CSoundATStreamEngine() override = default;
    void InterRelease() override { DeleteSoundATStreamEngine(this); }

    bool Initialize(uint32_t configA, uint32_t configB, OVRA_SIMPLETHREAD_PRIO priority, int32_t core);
    void Finalize();

    // Schedule.
    uint32_t EnqueueFragment(uint64_t fileHandle, uint64_t offset, uint64_t size, uint32_t lead, uint32_t length,
                             uint32_t playFlags, uint32_t userValue);
    uint32_t RequestTransition(uint32_t transitionFlags, uint64_t fileHandle, uint64_t offset, uint64_t size,
                               const uint8_t* cachedBlock, uint64_t cachedSize, int32_t startPosition,
                               uint32_t sampleRate, uint32_t loopStart, uint32_t loopLength, uint32_t fadeInTime,
                               uint32_t fadeOutTime, uint32_t transitionTime, uint32_t playFlags, uint32_t userValue);
    bool ReenqueueFragment(uint32_t handle, uint64_t fileHandle, uint64_t offset, uint64_t size, uint32_t lead,
                           uint32_t length, uint32_t playFlags, uint32_t userValue);
    bool CanEnqueue();
    bool IsIdle();
    bool StopWithOverlap(uint32_t handle, uint32_t fadeTime);
    bool Stop();
    bool SetOverlappedFadeoutTime(uint32_t fadeTime);
    bool SetLoop(bool on);
    bool SetLoop(uint32_t handle, bool on);

    // Queries.
    uint32_t GetPlayingQueueStatus();
    bool GetPlayingQueueStatus(S_SOUND_STREAM_PLAYER_STATUS* out);
    uint32_t GetQueueStatus(uint32_t handle);
    bool GetQueueStatus(uint32_t handle, S_SOUND_STREAM_PLAYER_STATUS* out);
    uint32_t GetQueueTime(uint32_t handle);
    bool GetQueueFadeInInfo(uint32_t handle, uint32_t& start, uint32_t& time, int32_t& curve);
    bool GetQueueFadeOutInfo(uint32_t handle, uint32_t& start, uint32_t& time, int32_t& curve);
    bool IsValidQueueHandle(uint32_t handle);
    int32_t GetQueueCount() const { return m_nPlayerCount; }
    uint32_t GetQueueHandle(int32_t index);
    uint32_t GetQueueData(uint32_t handle);
    bool DetachCachedData(const uint8_t* block);

    // Mixing and control.
    bool SetMasterVolume(float volume, uint32_t fadeTime);
    float GetMasterVolume();
    bool SetVolume(float volume, float overlapVolume);
    float GetVolume() const { return m_fVolume; }
    bool SetPitch(float pitch);
    float GetPitch() const { return m_fPitch; }
    bool SetSubTrackVolume(int32_t index, float volume);
    bool SetSubTrackVolumes(const float* volumes);
    bool SetDuckingRouteType(uint8_t type);
    bool SetPrepareTime(uint32_t ms);
    uint32_t GetPrepareTime();
    bool Pause();
    bool Resume();
    bool LockSpooling();
    bool UnlockSpooling(uint32_t flags);
    void DoWork();

    // The simple player for plain streams.
    CSoundStreamPlayer* LockSimplePlayer();
    void UnlockSimplePlayer(bool keepPlaying, CCafeSoundStreamset* streamset);

    // What tests read: the worker's passes so far, and whether the queue record at an index holds the
    // given handle with no stream player yet (read under the engine lock).
    uint32_t uiGetPasses() const { return m_uiPasses.load(); }
    bool bIsQueueRecordUnprepared(int32_t index, uint32_t handle);
    CSoundStreamPlayer* pGetPlayerOf(int32_t index) const { return m_pPlayers[index].player; }
    // The stream player that the record of a handle, scheduled or stopping, still holds (null when none).
    CSoundStreamPlayer* pGetPlayerOfQueue(uint32_t handle);

private:
    CSoundATStreamEngine(const S_SATSE_INIT_PARAMS& params, IMemoryAllocator* allocator, CRawPlayer* players,
                         CQueue* queues);

    static int WorkThreadEntry(CCafeSimpleThread* thread, void* engine);
    void WorkThreadProc();
    // One pass of the worker; false once the engine no longer runs (after the shutdown). *pbIdle: the
    // pass left nothing for a later pass to look at and the worker is paced on the program's clock, so
    // it waits for work instead of looking again every pass (m_bWaitingForWork set).
    bool bWorkPass(bool* pbIdle);
    // The idle worker's wait: until an operation gives the engine work (or it is finalised), then until
    // the program's clock has moved, where a pass due by the clock would have come.
    void WaitForWork();
    bool bHasWork() const { return m_pLentPlayers != nullptr || m_pSchedule != nullptr || m_pStopping != nullptr; }
    // After an operation, under the lock: an idle worker is woken once the engine has work.
    void WakeForWork();
    void WorkPlayers();
    void WorkSchedule();
    void Shutdown();
    // Stops a player and waits (10 ms at a time) until it is idle and file has no reads in flight.
    void StopAndWait(CRawPlayer* raw, const CMelaStrFile* file);

    bool bRunning() const { return m_uiRunning != 0; }
    bool bScheduleOpen() const { return m_uiRunning != 0 && m_pSimplePlayer == nullptr; }
    bool bAlways() const { return true; }
    // Runs body under the engine lock when the guard holds, else gives fail (sound_at_stream_engine_guard.h).
    template <class R, class F>
    R Guarded(R fail, bool (CSoundATStreamEngine::*guard)() const, F body);
    // Stops the players of a list's records with the fade time (their end and time cleared); frees
    // at once the records that have no player.
    void StopRecords(CQueue** head, uint32_t fadeTime);
    bool bSetLoop(CQueue* queue, bool on);
    CQueue* AllocQueue();
    void FreeQueue(CQueue* queue);
    CRawPlayer* AllocRawPlayer();
    void FreeRawPlayer(CRawPlayer* raw, bool keep);
    static void UnlinkRawPlayer(CRawPlayer** head, CRawPlayer* raw);
    CQueue* pFindScheduled(uint32_t handle) const;
    CQueue* pLastScheduled() const;
    void LinkAfter(CQueue** head, CQueue* queue);
    void Unlink(CQueue** head, CQueue* queue);
    void CloseAndFree(CQueue* queue);
    // Takes a record and opens its file on the range; null when none is free or the open fails.
    CQueue* pOpenRecord(uint64_t fileHandle, uint64_t offset, uint64_t size);
    uint32_t uiRemaining(const CQueue* queue) const;
    void WorkStep(uint32_t mask);
    static uint32_t uiMaskOf(const CRawPlayer* raw);
    void ForEachPlayer(int32_t (*call)(CMelaStrPlayer*, const void*), const void* arg);

    CSoundDevice* m_pDevice;
    IMemoryAllocator* m_pAllocator;
    CCafeCriticalSection* m_pLock = nullptr;
    CCafeSimpleThread* m_pThread = nullptr;
    int32_t m_nPlayerCount;
    uint32_t m_uiConfigA = 0;
    uint32_t m_uiConfigB = 0;
    uint32_t m_uiPrepareTime;
    uint32_t m_uiRunning = 0;
    CRawPlayer* m_pPlayers;
    CRawPlayer* m_pFreePlayers = nullptr;
    CRawPlayer* m_pLentPlayers = nullptr;
    CRawPlayer* m_pSimplePlayer = nullptr;
    CQueue* m_pQueues;
    CQueue* m_pSchedule = nullptr;
    CQueue* m_pStopping = nullptr;
    CQueue* m_pFreeQueues = nullptr;
    uint32_t m_uiNextHandle = 1;
    float m_fVolume = 1.0f;
    float m_fPitch = 0.0f;
    uint8_t m_byDuckingRoute = 0;
    uint8_t m_byPaused = 0;
    bool m_bWaitingForWork = false;
    std::atomic<uint32_t> m_uiPasses{0};
};

}  // namespace ovra
