// The streamed-audio engine's life and schedule: creation in one block with its player and schedule
// records, start-up of the players and the worker, the end, and the fragment operations (enqueue,
// transition, replace, stop, loop) with the record lists they keep.
#include "sound/sound_at_stream_engine.h"

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "sound/sound_at_stream_engine_guard.h"
#include "platform/kernel/os_time.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/sound_worker_sleep.h"

#include <new>

namespace ovra {

namespace {

// The rounding carries past the next multiple of 16 and then cuts off the low bits, so 33 becomes
// 48 while 32 stays 32.
constexpr uint32_t Round16(uint32_t n) { return (n + 15u) & ~15u; }

// A curve code 1, 2 or 3 from a transition flag field; 0 otherwise.
uint32_t uiCurveCode(uint32_t field, uint32_t unit)
{
    // The field arrives already masked to its own four bits. 0x3000 with unit 0x1000 gives 3,
    // while 0x4000 matches none of the three and gives 0.
    return (field == unit || field == 2 * unit || field == 3 * unit) ? field / unit : 0;
}

}  // namespace

// The file and the record share one critical section, and recordLock keeps the pointer so that
// Finalize can release it once. A null lock is accepted because Finalize rebuilds each record with
// none.
CSoundATStreamEngine::CQueue::CQueue(CCafeCriticalSection* lock)
    : handle(0), file(lock), recordLock(lock), player(nullptr), time(0), playFlags(0), lead(0), end(0), timeBase(0),
      userValue(0), started(0), cacheAttached(0), flags(0), sampleRate(0), loopStart(0), loopLength(0),
      startPosition(0), fadeInTime(0), fadeOutTime(0), fadeOutOffset(0), loopWraps(0), previous(nullptr), next(nullptr)
{
}

CSoundATStreamEngine::CSoundATStreamEngine(const S_SATSE_INIT_PARAMS& params, IMemoryAllocator* allocator,
                                           CRawPlayer* players, CQueue* queues)
    : m_pDevice(params.device), m_pAllocator(allocator), m_nPlayerCount(params.playerCount),
      m_uiPrepareTime(params.prepareTime), m_pPlayers(players), m_pQueues(queues)
{
}

// Milliseconds cut to 32 bits, so the count wraps to 0 after about 49.7 days. An unsigned
// difference of two readings stays right across one wrap.
uint32_t CSoundATStreamEngine::GetTimerCount()
{
    // The time base ticks at a quarter of the bus clock. Whole seconds and the remainder are
    // scaled apart: a count of 2.5 x rate gives 2000 + 500 = 2500.
    const int64_t rate = static_cast<int64_t>(OSGetSystemInfo()->busClockSpeed) / 4;
    const int64_t ticks = OSGetTime();
    // ticks x 1000 / rate without overflowing the product for present-day tick counts.
    return static_cast<uint32_t>(ticks / rate * 1000 + ticks % rate * 1000 / rate);
}

CSoundATStreamEngine* CSoundATStreamEngine::CreateSoundATStreamEngine(const S_SATSE_INIT_PARAMS& params,
                                                                       IMemoryAllocator* allocator)
{
    // These checks come before any allocation, so the early returns have nothing to undo.
    if (params.playerCount < 2 || params.playerCount > 4 || params.device == nullptr) {
        return nullptr;
    }
    CCafeSystem* system = CCafeSystem::pGetSystem();
    if (system == nullptr) {
        return nullptr;
    }
    if (allocator == nullptr) {
        allocator = system->pGetAllocator();
    }
    if (allocator == nullptr || !allocator->IsSafe()) {
        return nullptr;
    }
    // One block holds the engine, then the players, then as many schedule records as players. Each
    // size is rounded up so that the next part also starts on a 16-byte boundary. The engine sits
    // at the start of the block, which is why freeing the engine's address frees all three parts.
    const uint32_t count = static_cast<uint32_t>(params.playerCount);
    const uint32_t engineBytes = Round16(sizeof(CSoundATStreamEngine));
    const uint32_t playerBytes = Round16(count * sizeof(CRawPlayer));
    const uint32_t queueBytes = Round16(count * sizeof(CQueue));
    uint8_t* block = static_cast<uint8_t*>(
        allocator->AlignZ(engineBytes + playerBytes + queueBytes, 16, MakeAllocInfo(kSoundAllocTag)));
    if (block == nullptr) {
        return nullptr;
    }
    CRawPlayer* players = reinterpret_cast<CRawPlayer*>(block + engineBytes);
    CQueue* queues = reinterpret_cast<CQueue*>(block + engineBytes + playerBytes);
    CSoundATStreamEngine* engine = new (block) CSoundATStreamEngine(params, allocator, players, queues);
    for (uint32_t i = 0; i < count; ++i) {
        new (&players[i]) CRawPlayer{};
    }
    // A failed lock does not end the loop. The failure path below runs the destructor of every
    // record, so every record has to be constructed first, with a null lock if need be.
    bool built = true;
    for (uint32_t i = 0; i < count; ++i) {
        CCafeCriticalSection* lock = system->CreateCriticalSection();
        built = built && lock != nullptr;
        new (&queues[i]) CQueue(lock);
        queues[i].file.SetAllocator(allocator);
    }
    // Initialize is skipped when a lock is lacking. Finalize copes with either state, since it
    // tests the lock and thread pointers before using them.
    if (!built || !engine->Initialize(params.configA, params.configB, params.priority, params.core)) {
        engine->Finalize();
        for (uint32_t i = 0; i < count; ++i) {
            queues[i].~CQueue();
        }
        engine->~CSoundATStreamEngine();
        allocator->Free(block);
        return nullptr;
    }
    // The device reference is taken only once creation has succeeded, so the failure path above
    // does not release it. DeleteSoundATStreamEngine gives it back.
    SoundAddRef(params.device);
    AddRefResource(engine);
    return engine;
}

void CSoundATStreamEngine::DeleteSoundATStreamEngine(CSoundATStreamEngine* engine)
{
    if (engine == nullptr) {
        return;
    }
    // Finalize must run first: it joins the worker, which could otherwise still be using the
    // records destroyed below.
    engine->Finalize();
    SoundRelease(engine->m_pDevice);
    // Copied out because the member is gone once the engine's destructor has run, and the
    // allocator is still needed to free the block.
    IMemoryAllocator* allocator = engine->m_pAllocator;
    for (int32_t i = 0; i < engine->m_nPlayerCount; ++i) {
        engine->m_pQueues[i].~CQueue();
    }
    engine->~CSoundATStreamEngine();
    allocator->Free(engine);
}

// Succeeds only on an engine that has no lock and no thread yet. Each failure undoes the players
// made so far and returns false, leaving the records' own locks to Finalize.
bool CSoundATStreamEngine::Initialize(uint32_t configA, uint32_t configB, OVRA_SIMPLETHREAD_PRIO priority, int32_t core)
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    if (m_pLock != nullptr || m_pThread != nullptr || system == nullptr) {
        return false;
    }
    // The slot is emptied before each player is created, so no creation sees what the device held
    // before or what the preceding player left. Both the failure path and the normal path put the
    // saved value back.
    void* const savedSlot = m_pDevice->pGetStreamBufferSlot();
    for (int32_t i = 0; i < m_nPlayerCount; ++i) {
        m_pDevice->SetStreamBufferSlot(nullptr);
        CSoundStreamPlayer* player = m_pDevice->CreateSoundStreamPlayer();
        if (player == nullptr) {
            // Player i was never created, so the release starts at i - 1. The free list is dropped
            // too, because it links the records that were just reset.
            for (int32_t j = i - 1; j >= 0; --j) {
                SoundRelease(m_pPlayers[j].player);
                m_pPlayers[j] = CRawPlayer{};
            }
            m_pFreePlayers = nullptr;
            m_pDevice->SetStreamBufferSlot(savedSlot);
            return false;
        }
        m_pPlayers[i].player = player;
        // This pushes to the front, so with three players the free list reads 2, 1, 0 and player 2
        // is lent first.
        FreeRawPlayer(&m_pPlayers[i], false);
        player->pGetPlayer()->SetVolume(m_fVolume, 0);
        player->pGetPlayer()->SetPitch(m_fPitch, 0);
    }
    m_pDevice->SetStreamBufferSlot(savedSlot);
    // Records are appended at the tail instead, so they are handed out in index order at first and
    // a freed record is reused last.
    for (int32_t i = 0; i < m_nPlayerCount; ++i) {
        FreeQueue(&m_pQueues[i]);
    }
    auto releasePlayers = [this] {
        for (int32_t i = m_nPlayerCount - 1; i >= 0; --i) {
            SoundRelease(m_pPlayers[i].player);
            m_pPlayers[i] = CRawPlayer{};
        }
        m_pFreePlayers = nullptr;
        m_pFreeQueues = nullptr;
    };
    m_pLock = system->CreateCriticalSection();
    if (m_pLock == nullptr) {
        releasePlayers();
        return false;
    }
    m_pThread = system->CreateSimpleThread(&WorkThreadEntry, this, kStackBytes, priority, core, "ATStreamEngine");
    if (m_pThread == nullptr) {
        bReleaseResource(m_pLock);
        m_pLock = nullptr;
        releasePlayers();
        return false;
    }
    // The settings and the running flag are written before the start event is signalled, so a
    // worker waiting on that event finds them complete.
    m_uiConfigA = configA;
    m_uiConfigB = configB;
    m_uiRunning = 1;
    SoundWorkersPaced().Expect();
    plat::EventSignal(m_pThread->pGetStartEvent());
    return true;
}

// Stops the worker, then releases what it used. Everything released is reset to null or to an
// empty record, so a second call, or a call after a failed Initialize, finds nothing to release
// twice.
void CSoundATStreamEngine::Finalize()
{
    // The flag is cleared under the lock so that it cannot change in the middle of a section that
    // holds the lock.
    if (m_pLock != nullptr) {
        plat::CMutexLock lock(m_pLock->pGetMutex());
        m_uiRunning = 0;
    }
    if (m_pThread != nullptr) {
        // Ends a sleep that follows the stepped clock.
        plat::EventSignal(m_pThread->pGetStartEvent());
        // From here on no worker is running, so the lists and records can be torn down without
        // holding the lock.
        plat::bThreadJoin(m_pThread->pGetThread(), nullptr);
        bReleaseResource(m_pThread);
        m_pThread = nullptr;
    }
    for (int32_t i = 0; i < m_nPlayerCount; ++i) {
        SoundRelease(m_pPlayers[i].heldStreamset);
        SoundRelease(m_pPlayers[i].player);
        m_pPlayers[i] = CRawPlayer{};
    }
    m_pSimplePlayer = nullptr;
    m_pFreePlayers = nullptr;
    m_pLentPlayers = nullptr;
    for (int32_t i = 0; i < m_nPlayerCount; ++i) {
        CQueue& queue = m_pQueues[i];
        // The file was constructed with the record's lock, so it is closed before that lock is
        // released.
        queue.file.Close(nullptr);
        if (queue.recordLock != nullptr) {
            bReleaseResource(queue.recordLock);
        }
        // The record is destroyed and rebuilt in place because both callers in
        // CreateSoundATStreamEngine and DeleteSoundATStreamEngine run its destructor again
        // afterwards, which needs a live object.
        queue.~CQueue();
        new (&queue) CQueue(nullptr);
        queue.file.SetAllocator(m_pAllocator);
    }
    m_pSchedule = nullptr;
    m_pStopping = nullptr;
    m_pFreeQueues = nullptr;
    if (m_pLock != nullptr) {
        bReleaseResource(m_pLock);
        m_pLock = nullptr;
    }
}

// Record lists.

CSoundATStreamEngine::CQueue* CSoundATStreamEngine::AllocQueue()
{
    // Takes the record that has been free the longest. The result is in no list, and the caller
    // must link it or free it.
    CQueue* queue = m_pFreeQueues;
    if (queue == nullptr) {
        return nullptr;
    }
    Unlink(&m_pFreeQueues, queue);
    queue->handle = m_uiNextHandle;
    // Handle 0 means no fragment, so the counter steps from 0xFFFFFFFF to 1.
    m_uiNextHandle = m_uiNextHandle == 0xFFFFFFFFu ? 1u : m_uiNextHandle + 1u;
    return queue;
}

// The record must already be out of its list, since LinkAfter overwrites both links. The file, the
// lock and the player pointer are not touched here, so the caller deals with the file and the
// player first.
void CSoundATStreamEngine::FreeQueue(CQueue* queue)
{
    queue->handle = 0;
    queue->time = 0;
    queue->playFlags = 0;
    queue->lead = 0;
    queue->end = 0;
    queue->timeBase = 0;
    queue->userValue = 0;
    queue->started = 0;
    queue->cacheAttached = 0;
    queue->flags = 0;
    queue->sampleRate = 0;
    queue->loopStart = 0;
    queue->loopLength = 0;
    queue->startPosition = 0;
    queue->fadeInTime = 0;
    queue->fadeOutTime = 0;
    queue->fadeOutOffset = 0;
    queue->loopWraps = 0;
    LinkAfter(&m_pFreeQueues, queue);
}

CSoundATStreamEngine::CRawPlayer* CSoundATStreamEngine::AllocRawPlayer()
{
    // Null when every player is already in use.
    CRawPlayer* raw = m_pFreePlayers;
    if (raw != nullptr) {
        UnlinkRawPlayer(&m_pFreePlayers, raw);
    }
    return raw;
}

void CSoundATStreamEngine::UnlinkRawPlayer(CRawPlayer** head, CRawPlayer* raw)
{
    // The head moves only when the record is the first one. The caller must pass the head of the
    // list that really holds the record, or that list keeps pointing at it.
    if (raw->previous != nullptr) {
        raw->previous->next = raw->next;
    } else if (*head == raw) {
        *head = raw->next;
    }
    if (raw->next != nullptr) {
        raw->next->previous = raw->previous;
    }
    raw->previous = raw->next = nullptr;
}

// keep: to the front of the lent list (it plays on); else to the front of the free list.
void CSoundATStreamEngine::FreeRawPlayer(CRawPlayer* raw, bool keep)
{
    CRawPlayer** head = keep ? &m_pLentPlayers : &m_pFreePlayers;
    raw->previous = nullptr;
    raw->next = *head;
    if (*head != nullptr) {
        (*head)->previous = raw;
    }
    *head = raw;
}

// Appends at the tail, which makes the order of m_pSchedule the order of play. The walk is short,
// as there are at most four records.
void CSoundATStreamEngine::LinkAfter(CQueue** head, CQueue* queue)
{
    queue->next = nullptr;
    if (*head == nullptr) {
        queue->previous = nullptr;
        *head = queue;
        return;
    }
    CQueue* last = *head;
    while (last->next != nullptr) {
        last = last->next;
    }
    last->next = queue;
    queue->previous = last;
}

// Clears both links at the end, so a caller that walks a list must read next before calling this.
void CSoundATStreamEngine::Unlink(CQueue** head, CQueue* queue)
{
    if (queue->previous != nullptr) {
        queue->previous->next = queue->next;
    } else if (*head == queue) {
        *head = queue->next;
    }
    if (queue->next != nullptr) {
        queue->next->previous = queue->previous;
    }
    queue->previous = queue->next = nullptr;
}

// Searches only m_pSchedule. A fragment moved to m_pStopping is no longer found, so its handle
// stops working as soon as StopWithOverlap accepts it.
CSoundATStreamEngine::CQueue* CSoundATStreamEngine::pFindScheduled(uint32_t handle) const
{
    for (CQueue* queue = m_pSchedule; queue != nullptr && handle != 0; queue = queue->next) {
        if (queue->handle == handle) {
            return queue;
        }
    }
    return nullptr;
}

CSoundATStreamEngine::CQueue* CSoundATStreamEngine::pLastScheduled() const
{
    CQueue* last = m_pSchedule;
    while (last != nullptr && last->next != nullptr) {
        last = last->next;
    }
    return last;
}

// Closes the file of a record already out of its list and frees the record.
void CSoundATStreamEngine::CloseAndFree(CQueue* queue)
{
    // Closed first, because a record on the free list can be handed out and opened again for
    // another file.
    queue->file.Close(nullptr);
    FreeQueue(queue);
}

// On success the record is open but still in no list, so the caller must link it. A failed open
// returns the record to the free list, and the handle number it drew is skipped.
CSoundATStreamEngine::CQueue* CSoundATStreamEngine::pOpenRecord(uint64_t fileHandle, uint64_t offset, uint64_t size)
{
    CQueue* queue = AllocQueue();
    if (queue == nullptr) {
        return nullptr;
    }
    if (queue->file.Open(fileHandle, offset, size, 1, OVRA_FS_PRIORITY_4, nullptr) < 0) {
        FreeQueue(queue);
        return nullptr;
    }
    return queue;
}

// Schedule operations.

uint32_t CSoundATStreamEngine::EnqueueFragment(uint64_t fileHandle, uint64_t offset, uint64_t size, uint32_t lead,
                                               uint32_t length, uint32_t playFlags, uint32_t userValue)
{
    return Guarded(0u, &CSoundATStreamEngine::bScheduleOpen, [&] {
        CQueue* queue = pOpenRecord(fileHandle, offset, size);
        if (queue == nullptr) {
            return 0u;
        }
        queue->lead = lead;
        // The end is counted from the start of the lead: a lead of 200 and a length of 5000 give
        // 5200.
        queue->end = lead + length;
        queue->playFlags = playFlags;
        queue->userValue = userValue;
        LinkAfter(&m_pSchedule, queue);
        return queue->handle;
    });
}

uint32_t CSoundATStreamEngine::RequestTransition(uint32_t transitionFlags, uint64_t fileHandle, uint64_t offset,
                                                 uint64_t size, const uint8_t* cachedBlock, uint64_t cachedSize,
                                                 int32_t startPosition, uint32_t sampleRate, uint32_t loopStart,
                                                 uint32_t loopLength, uint32_t fadeInTime, uint32_t fadeOutTime,
                                                 uint32_t transitionTime, uint32_t playFlags, uint32_t userValue)
{
    return Guarded(0u, &CSoundATStreamEngine::bScheduleOpen, [&] {
        // Must be read before the new record is linked, or the new record would be found as its
        // own predecessor.
        CQueue* previous = pLastScheduled();
        CQueue* queue = pOpenRecord(fileHandle, offset, size);
        if (queue == nullptr) {
            return 0u;
        }
        // The cached block is optional. If it is refused, the record stays valid and has only its
        // file to read from.
        if (cachedBlock != nullptr && cachedSize != 0 && queue->file.SetCachedData(cachedBlock, cachedSize)) {
            queue->cacheAttached = 1;
        }
        queue->playFlags = playFlags;
        // A negative start is a delay: -300 gives a lead of 300. Widening to 64 bits first lets
        // even the lowest int32_t value be negated without overflow.
        queue->lead = startPosition < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(startPosition)) : 0;
        queue->userValue = userValue;
        queue->sampleRate = sampleRate;
        // The new record gets no end of its own. A later transition clears this flag on it when
        // another fragment is put behind it.
        queue->flags = kLooping;
        if (loopLength != 0) {
            queue->flags |= kLoop;
            queue->loopStart = loopStart;
            queue->loopLength = loopLength;
        }
        if (startPosition > 0) {
            queue->startPosition = static_cast<uint32_t>(startPosition);
            queue->time = static_cast<uint32_t>(startPosition);
            queue->flags |= kStartPosition;
        }
        if (fadeInTime != 0) {
            // The curve code goes back to the bits it came from: 0x2000 gives code 2, stored as
            // 0x2000. An unknown value such as 0x5000 stores no curve.
            queue->flags |= kFadeIn | (uiCurveCode(transitionFlags & 0xF000u, 0x1000u) << 12);
            queue->fadeInTime = fadeInTime;
        }
        LinkAfter(&m_pSchedule, queue);
        if (previous == nullptr) {
            return queue->handle;
        }
        previous->flags &= ~kLooping;
        if (transitionTime == 0) {
            previous->flags |= kCutNow | kFadeOutPending;
        } else {
            previous->flags &= ~kCutNow;
            previous->flags |= kFadeOutPending;
            // With bit 0 set, the transition time counts from the current time: at 8000, a value
            // of 2000 ends the fragment at 10000. Otherwise it is a time on the fragment's own
            // clock.
            if ((transitionFlags & 0x1u) != 0) {
                previous->end = previous->time + transitionTime;
            } else if (previous->time > transitionTime && previous->loopLength != 0 && previous->sampleRate != 0) {
                // The requested time has already passed in a looping fragment, so the end is set
                // that far beyond the loop's end. With a loop start of 48000, a length of 96000
                // and a rate of 48000, the loop ends at 3000 ms, and a transition time of 1000
                // gives 4000. The 64-bit product matters because about 4.3 million samples times
                // 1000 no longer fits 32 bits.
                const uint64_t loopEnd = uint64_t{previous->loopStart} + previous->loopLength;
                previous->end = transitionTime + static_cast<uint32_t>(loopEnd * 1000u / previous->sampleRate);
            } else {
                previous->end = transitionTime;
            }
        }
        if (fadeOutTime == 0) {
            previous->fadeOutTime = 0;
        } else {
            previous->fadeOutTime = fadeOutTime;
            const int32_t lead = static_cast<int32_t>(queue->lead);
            const int32_t out = static_cast<int32_t>(fadeOutTime);
            // Bits 4 and 5 choose where the fade-out lies relative to the end. With no lead, a
            // fade-in of 1000 and a fade-out of 400, 0x10 gives +600, so both fades finish
            // together, and 0x20 gives -400, so the fade-out finishes at the end. A lead moves
            // each of these earlier by its length. 0x30 leaves the offset as it was.
            uint32_t alignment = transitionFlags & 0x30u;
            if (alignment == 0x10u && fadeInTime == 0) {
                alignment = 0x20u;
            }
            if (alignment == 0x00u) {
                previous->fadeOutOffset = 14 - lead;
            } else if (alignment == 0x10u) {
                previous->fadeOutOffset = static_cast<int32_t>(fadeInTime) - out - lead;
            } else if (alignment == 0x20u) {
                previous->fadeOutOffset = -out - lead;
            }
            // Keeps the end plus the offset from falling below zero: an end of 300 with an offset
            // of -400 is limited to -300.
            if (previous->fadeOutOffset < 0 && static_cast<uint32_t>(-static_cast<int64_t>(previous->fadeOutOffset)) > previous->end) {
                previous->fadeOutOffset = -static_cast<int32_t>(previous->end);
            }
            // The old curve bits are cleared first, because codes 1 and 2 from two successive
            // transitions would otherwise merge into 3.
            previous->flags = (previous->flags & ~kFadeOutCurveMask) | (uiCurveCode(transitionFlags & 0xF00u, 0x100u) << 8);
        }
        return queue->handle;
    });
}

bool CSoundATStreamEngine::ReenqueueFragment(uint32_t handle, uint64_t fileHandle, uint64_t offset, uint64_t size,
                                             uint32_t lead, uint32_t length, uint32_t playFlags, uint32_t userValue)
{
    return Guarded(false, &CSoundATStreamEngine::bScheduleOpen, [&] {
        CQueue* queue = pFindScheduled(handle);
        // A fragment that already has a player can no longer be replaced.
        if (queue == nullptr || queue->player != nullptr) {
            return false;
        }
        const CQueue* front = queue->previous;
        // The fragment in front must leave enough time to prepare the replacement. With a lead of
        // 200 and a prepare time of 500, 699 remaining is refused and 700 is accepted. The 64-bit
        // sum cannot wrap. A predecessor marked to be cut now is not tested.
        if (front != nullptr && (front->flags & kCutNow) == 0
            && uint64_t{uiRemaining(front)} < uint64_t{queue->lead} + m_uiPrepareTime) {
            return false;
        }
        // All followers are checked before anything is changed, so a refusal leaves the schedule
        // as it was.
        for (const CQueue* behind = queue->next; behind != nullptr; behind = behind->next) {
            if (behind->player != nullptr) {
                return false;
            }
        }
        // The followers were planned around the old fragment, so they are closed and freed, and
        // their handles become invalid. The replaced fragment keeps its own handle.
        while (queue->next != nullptr) {
            CQueue* behind = queue->next;
            Unlink(&m_pSchedule, behind);
            CloseAndFree(behind);
        }
        // A failed reopen leaves a fragment that runs silently on the clock to its end.
        queue->file.Close(nullptr);
        queue->file.Open(fileHandle, offset, size, 1, OVRA_FS_PRIORITY_4, nullptr);
        queue->playFlags = playFlags;
        queue->lead = lead;
        queue->end = lead + length;
        queue->userValue = userValue;
        // The record does not pass through FreeQueue, so what a transition set has to be cleared
        // here, or old loop and fade flags would act on the new fragment.
        queue->time = queue->timeBase = queue->flags = 0;
        queue->started = queue->cacheAttached = 0;
        queue->sampleRate = queue->loopStart = queue->loopLength = queue->startPosition = 0;
        queue->fadeInTime = queue->fadeOutTime = 0;
        queue->fadeOutOffset = 0;
        return true;
    });
}

bool CSoundATStreamEngine::CanEnqueue()
{
    // True means that a record is free; an enqueue can still fail if the file does not open.
    return Guarded(false, &CSoundATStreamEngine::bScheduleOpen, [&] { return m_pFreeQueues != nullptr; });
}

bool CSoundATStreamEngine::IsIdle()
{
    // Only the schedule counts, so fragments on m_pStopping and lent players may still be fading
    // out when this returns true.
    return Guarded(false, &CSoundATStreamEngine::bScheduleOpen, [&] { return m_pSchedule == nullptr; });
}

bool CSoundATStreamEngine::StopWithOverlap(uint32_t handle, uint32_t fadeTime)
{
    return Guarded(false, &CSoundATStreamEngine::bRunning, [&] {
        CQueue* queue = pFindScheduled(handle);
        if (queue == nullptr) {
            return false;
        }
        Unlink(&m_pSchedule, queue);
        queue->time = queue->timeBase = queue->end = 0;
        // With no player attached there is nothing to fade, so the record is freed at once.
        if (queue->player == nullptr) {
            CloseAndFree(queue);
            return true;
        }
        CMelaStrPlayer* player = queue->player->player->pGetPlayer();
        // Only a started fragment gets the fade. One that has a player but has not started is
        // stopped with a fade time of 0.
        if (queue->started != 0) {
            player->Stop(fadeTime, 0);
        } else {
            player->Stop(0, 0);
            queue->started = 1;
        }
        // Goes to the front of m_pStopping with its player still attached. Unlink has already
        // cleared previous, as the first record of a list requires.
        queue->next = m_pStopping;
        if (m_pStopping != nullptr) {
            m_pStopping->previous = queue;
        }
        m_pStopping = queue;
        return true;
    });
}

void CSoundATStreamEngine::StopRecords(CQueue** head, uint32_t fadeTime)
{
    CQueue* queue = *head;
    while (queue != nullptr) {
        // Read before the record is freed, because CloseAndFree moves it to the tail of the free
        // list, where its next is null, and the walk would end early.
        CQueue* next = queue->next;
        if (queue->player != nullptr) {
            queue->player->player->pGetPlayer()->Stop(fadeTime, 0);
            // A record with a player stays in its list with its end and time at 0; only records
            // without a player are freed here.
            queue->end = queue->time = 0;
        } else {
            Unlink(head, queue);
            CloseAndFree(queue);
        }
        queue = next;
    }
}

bool CSoundATStreamEngine::Stop()
{
    // Stops all three groups without a fade: lent players, scheduled fragments and those already
    // stopping. Fragments with a player remain in the schedule, so IsIdle need not be true right
    // after this.
    return Guarded(false, &CSoundATStreamEngine::bScheduleOpen, [&] {
        for (CRawPlayer* raw = m_pLentPlayers; raw != nullptr; raw = raw->next) {
            raw->player->pGetPlayer()->Stop(0, 0);
        }
        StopRecords(&m_pSchedule, 0);
        StopRecords(&m_pStopping, 0);
        return true;
    });
}

bool CSoundATStreamEngine::SetOverlappedFadeoutTime(uint32_t fadeTime)
{
    // Applies the fade time only to lent players and stopping fragments; m_pSchedule is left
    // alone, so the current fragment plays on.
    return Guarded(false, &CSoundATStreamEngine::bScheduleOpen, [&] {
        for (CRawPlayer* raw = m_pLentPlayers; raw != nullptr; raw = raw->next) {
            raw->player->pGetPlayer()->Stop(fadeTime, 0);
        }
        StopRecords(&m_pStopping, fadeTime);
        return true;
    });
}

// Sets or clears the loop flag and forwards it to the fragment's player; false when the library refuses.
bool CSoundATStreamEngine::bSetLoop(CQueue* queue, bool on)
{
    if (queue == nullptr) {
        return false;
    }
    // The flag is changed even if the player then refuses. Without a player the flag alone is set
    // and the call succeeds.
    queue->flags = on ? (queue->flags | kLoop) : (queue->flags & ~kLoop);
    return queue->player == nullptr || queue->player->player->pGetPlayer()->SetLoop(on ? 1 : 0) >= 0;
}

bool CSoundATStreamEngine::SetLoop(bool on)
{
    // Acts on the last scheduled fragment, which need not be the one now playing; an empty
    // schedule gives false.
    return Guarded(false, &CSoundATStreamEngine::bScheduleOpen, [&] { return bSetLoop(pLastScheduled(), on); });
}

bool CSoundATStreamEngine::SetLoop(uint32_t handle, bool on)
{
    // Handle 0, or a handle that has left the schedule, finds no record and gives false.
    return Guarded(false, &CSoundATStreamEngine::bScheduleOpen, [&] { return bSetLoop(pFindScheduled(handle), on); });
}

}  // namespace ovra
