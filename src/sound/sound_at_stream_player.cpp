// The streamed-audio player's life and requests: creation in one zero-filled block (the player, its
// prefetch cache records, queue records, header buffer and cache buffers), start-up of the engine, the
// lock and the worker, the end, every caller's request recorded under the player lock, the status
// words, the linear fades and the player's random numbers.
#include "sound/sound_at_stream_player.h"

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_critical_section.h"
#include "core/system/cafe_system.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/sound_worker_sleep.h"

#include <new>

namespace ovra {

namespace {

// The division makes this work for a unit that is not a power of two as well: 100 in units of 64
// gives 128, and 0 or an exact multiple comes back unchanged.
constexpr uint32_t RoundUp(uint32_t n, uint32_t unit) { return (n + unit - 1) / unit * unit; }

}  // namespace

// ---- fades ----

void CSoundATStreamPlayer::CFadeCtrl::Clear(float v)
{
    m_fFrom = m_fTarget = m_fCurrent = v;
    m_uiDuration = 0;
    m_byHeld = 1;
}

// Straight-line value t ms into the fade: from 1.0 to 0.0 over 200 ms, t = 50 gives 0.75. It
// divides by the duration, which must not be 0; Process and Pause ensure that by first testing
// that the duration exceeds the elapsed time.
float CSoundATStreamPlayer::CFadeCtrl::CalcVal(uint32_t t) const
{
    return m_fFrom + (m_fTarget - m_fFrom) * static_cast<float>(static_cast<int32_t>(t))
                         / static_cast<float>(static_cast<int32_t>(m_uiDuration));
}

bool CSoundATStreamPlayer::CFadeCtrl::Process(uint32_t now)
{
    if (m_byHeld != 0 || m_uiDuration == 0) {
        return false;
    }
    // The unsigned difference stays right when the timer wraps: a start of 0xFFFFFFFB and a now of
    // 5 give 10.
    const uint32_t elapsed = now - m_uiStart;
    if (m_uiDuration > elapsed) {
        m_fCurrent = CalcVal(elapsed);
    } else {
        // The last step lands exactly on the target and still returns true, so the caller passes
        // the final value on once; the next call returns false.
        m_uiDuration = 0;
        m_fCurrent = m_fTarget;
    }
    return true;
}

// Freezes the fade and rebases it: the value reached becomes the new start and the time left the
// new duration, so that after Release it carries on at the same slope. A fade from 0 to 1 over
// 1000 ms paused at 250 is left with 0.25 and 750 ms.
void CSoundATStreamPlayer::CFadeCtrl::Pause(uint32_t now)
{
    if (m_byHeld != 0) {
        return;
    }
    const uint32_t elapsed = now - m_uiStart;
    if (m_uiDuration > elapsed) {
        m_fFrom = m_fCurrent = CalcVal(elapsed);
        m_uiDuration -= elapsed;
    } else {
        m_uiDuration = 0;
        m_fCurrent = m_fTarget;
    }
    m_byHeld = 1;
}

// The time must not be 0: Process ignores a fade without duration, so the value would never reach
// the target. StartInteractive and ControlPass use Clear for a jump.
void CSoundATStreamPlayer::CFadeCtrl::Start(float target, uint32_t time)
{
    m_uiDuration = time;
    m_fFrom = m_fCurrent;
    m_fTarget = target;
    m_byHeld = 1;
}

void CSoundATStreamPlayer::CFadeCtrl::Release(uint32_t now)
{
    m_byHeld = 0;
    m_uiStart = now;
}

void CSoundATStreamPlayer::CFadeCtrl::Finish()
{
    if (m_uiDuration != 0) {
        m_uiDuration = 0;
        m_fCurrent = m_fTarget;
        m_byHeld = 1;
    }
}

// ---- creation ----

CSoundATStreamPlayer::CSoundATStreamPlayer(const S_SATSP_INIT_PARAMS& params, IMemoryAllocator* allocator,
                                           CPrefetchCache* caches, uint8_t* header)
    : m_pDevice(params.device), m_pAllocator(allocator), m_pHeader(header), m_uiHeaderSize(params.headerBufferSize),
      m_pCaches(params.cacheCount > 0 ? caches : nullptr), m_nCacheCount(params.cacheCount > 0 ? params.cacheCount : 0)
{
    m_playFade.Clear(1.0f);
    m_volumeFade.Clear(1.0f);
    m_pitchFade.Clear(0.0f);
    for (CFadeCtrl& fade : m_subFade) {
        fade.Clear(1.0f);
    }
    m_pauseFade.Clear(1.0f);
}

CSoundATStreamPlayer* CSoundATStreamPlayer::CreateSoundATStreamPlayer(const S_SATSP_INIT_PARAMS& params,
                                                                       IMemoryAllocator* allocator)
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    if (allocator == nullptr && system != nullptr) {
        allocator = system->pGetAllocator();
    }
    if (allocator == nullptr || !allocator->IsSafe() || params.device == nullptr || params.queueCount < 1
        || params.queueCount > kMaxQueues || params.cacheCount < 0) {
        return nullptr;
    }
    const uint32_t cacheCount = static_cast<uint32_t>(params.cacheCount);
    const uint32_t queueCount = static_cast<uint32_t>(params.queueCount);
    const uint32_t cacheSize = RoundUp(params.cacheSize, 64);
    const uint32_t objectBytes = RoundUp(sizeof(CSoundATStreamPlayer), 16);
    const uint32_t cacheRecords = RoundUp(cacheCount * sizeof(CPrefetchCache), 16);
    const uint32_t queueRecords = RoundUp(queueCount * sizeof(QUEUE_INFO), 16);
    const uint32_t headerBytes = RoundUp(params.headerBufferSize, 2048);
    // The block holds the player, the cache records, the queue records and the header buffer, then
    // the cache buffers from the next multiple of 64. The 64 spare bytes pay for that last step:
    // with 5000 bytes before, the buffers begin at 5056. Adding in 64 bits keeps the sum from
    // wrapping before the size check.
    const uint64_t before = uint64_t{objectBytes} + cacheRecords + queueRecords + headerBytes;
    const uint64_t total = before + uint64_t{cacheCount} * cacheSize + 64;
    if (total > 0xFFFFFFFFu) {
        return nullptr;
    }
    uint8_t* block = static_cast<uint8_t*>(allocator->AlignZ(static_cast<uint32_t>(total), 64, MakeAllocInfo(kSoundAllocTag)));
    if (block == nullptr) {
        return nullptr;
    }
    CPrefetchCache* caches = reinterpret_cast<CPrefetchCache*>(block + objectBytes);
    QUEUE_INFO* queues = reinterpret_cast<QUEUE_INFO*>(block + objectBytes + cacheRecords);
    uint8_t* header = block + objectBytes + cacheRecords + queueRecords;
    uint8_t* buffers = block + RoundUp(static_cast<uint32_t>(before), 64);
    S_SATSP_INIT_PARAMS stored = params;
    stored.headerBufferSize = headerBytes;
    CSoundATStreamPlayer* player = new (block) CSoundATStreamPlayer(stored, allocator, caches, header);
    const S_SATSE_INIT_PARAMS engine{params.device, params.queueCount, 1000, params.configA, params.configB,
                                     params.priority, params.core};
    // Initialize has already given back what it made, so the object is ended and its block freed.
    // The device reference is not yet taken, so none is dropped.
    if (!player->Initialize(engine, queues, buffers, cacheSize)) {
        player->~CSoundATStreamPlayer();
        allocator->Free(block);
        return nullptr;
    }
    SoundAddRef(params.device);
    AddRefResource(player);
    return player;
}

// The order matters: Finalize ends the worker while the device is still referenced, and the
// allocator pointer is copied out before the destructor runs because it lives inside the object.
// Freeing the player also frees its records and buffers, which share its block.
void CSoundATStreamPlayer::DeleteSoundATStreamPlayer(CSoundATStreamPlayer* player)
{
    if (player == nullptr) {
        return;
    }
    player->Finalize();
    SoundRelease(player->m_pDevice);
    IMemoryAllocator* allocator = player->m_pAllocator;
    player->~CSoundATStreamPlayer();
    allocator->Free(player);
}

bool CSoundATStreamPlayer::Initialize(const S_SATSE_INIT_PARAMS& params, QUEUE_INFO* records, void* cacheBuffers,
                                      uint32_t cacheBufferSize)
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    if (m_pEngine != nullptr || m_pLock != nullptr || m_pThread != nullptr || system == nullptr) {
        return false;
    }
    m_pEngine = CSoundATStreamEngine::CreateSoundATStreamEngine(params, m_pAllocator);
    if (m_pEngine == nullptr) {
        return false;
    }
    m_pLock = system->CreateCriticalSection();
    if (m_pLock == nullptr) {
        // Each failure undoes the earlier steps in reverse and clears the pointers, so a later
        // Finalize finds nothing left to release.
        bReleaseResource(m_pEngine);
        m_pEngine = nullptr;
        return false;
    }
    m_pThread = system->CreateSimpleThread(&WorkThreadEntry, this, kStackBytes, params.priority, params.core,
                                           "ATStreamPlayer");
    if (m_pThread == nullptr) {
        bReleaseResource(m_pLock);
        m_pLock = nullptr;
        bReleaseResource(m_pEngine);
        m_pEngine = nullptr;
        return false;
    }
    uint8_t* buffers = static_cast<uint8_t*>(cacheBuffers);
    m_pFreeCaches = nullptr;
    for (int32_t i = 0; i < m_nCacheCount; ++i) {
        CPrefetchCache& cache = m_pCaches[i];
        // Each cache gets its own slice of the shared buffer: at 4096 bytes each, cache 2 starts
        // 8192 bytes in. Generation and section -1 mean that it holds nothing.
        cache = CPrefetchCache{buffers + static_cast<uint32_t>(i) * cacheBufferSize, cacheBufferSize, 0, -1, -1, 0,
                               nullptr, nullptr};
        PushFront(&m_pFreeCaches, &cache);
    }
    m_pLoadedCaches = nullptr;
    m_pLoadingCache = nullptr;
    m_ullCacheRead = 0;
    m_uiState = STATE_IDLE;
    m_pQueues = records;
    m_nQueueCount = params.playerCount;
    m_uiRandom = CSoundATStreamEngine::GetTimerCount();
    SoundWorkersPaced().Expect();
    // Signalled last, when the caches, records and state that the worker relies on are in place.
    plat::EventSignal(m_pThread->pGetStartEvent());
    return true;
}

void CSoundATStreamPlayer::Finalize()
{
    m_bReleasing.store(true);
    if (m_pLock != nullptr) {
        // The lock is held just for the state change. The worker takes it in its passes, so
        // joining the thread while holding it could wait for ever.
        plat::CMutexLock lock(m_pLock->pGetMutex());
        m_uiState = STATE_OFF;
    }
    if (m_pThread != nullptr) {
        // Wakes a worker that is idle, as Play does, so that it can see STATE_OFF and end; the
        // lock and the engine it uses are released after the join.
        plat::EventSignal(m_pThread->pGetStartEvent());
        plat::bThreadJoin(m_pThread->pGetThread(), nullptr);
        bReleaseResource(m_pThread);
        m_pThread = nullptr;
    }
    // A play that the worker never took still holds the reference Play added to the set.
    if (m_request.flags & kReqPlay) {
        SoundRelease(m_request.play.streamset);
        m_request.play.streamset = nullptr;
        m_request.flags &= ~kReqPlay;
    }
    if (m_pLock != nullptr) {
        bReleaseResource(m_pLock);
        m_pLock = nullptr;
    }
    if (m_pEngine != nullptr) {
        bReleaseResource(m_pEngine);
        m_pEngine = nullptr;
    }
}

// ---- requests ----

bool CSoundATStreamPlayer::Play(CCafeSoundStreamset* set, uint32_t stream, const S_SOUND_ATSTREAM_PLAY_PARAM& p,
                                int32_t stateId)
{
    // A stream the set's table does not hold is refused before anything changes.
    uint32_t offset = 0;
    uint32_t size = 0;
    if (m_pLock == nullptr || set == nullptr || !set->bGetStream(stream, &offset, &size)) {
        return false;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    if (m_request.flags & kReqPlay) {
        SoundRelease(m_request.play.streamset);
    }
    m_request.play.streamset = set;
    m_request.play.stream = stream;
    m_request.play.param = p;
    m_request.play.stateId = stateId;
    // The latest call wins: a stop, pause or resume asked for before this play concerned the
    // earlier music and is dropped.
    m_request.flags = (m_request.flags | kReqPlay) & ~(kReqStop | kReqPause | kReqResume);
    S_SOUND_ATSTREAM_PLAY_PARAM& param = m_request.play.param;
    // A volume set without a fade just before the play belongs to the new music. After
    // SetVolume(0.5, 0) a play without kVolumeValid starts at 0.5, while one with its own 0.8
    // keeps 0.8. The request is cleared either way, or it would later override the play's value.
    // Pitch follows the same rule.
    if ((m_request.flags & kReqVolume) && m_request.volumeFade == 0) {
        if ((param.flags & kVolumeValid) == 0) {
            param.flags |= kVolumeValid;
            param.volume = m_request.volume;
        }
        m_request.flags &= ~kReqVolume;
    }
    if ((m_request.flags & kReqPitch) && m_request.pitchFade == 0) {
        if ((param.flags & kPitchValid) == 0) {
            param.flags |= kPitchValid;
            param.pitch = m_request.pitch;
        }
        m_request.flags &= ~kReqPitch;
    }
    m_request.flags &= ~kReqLoop;
    // Keeps the set alive while the request waits; a later Play, Stop or Finalize drops this
    // reference if the worker has not taken the play.
    SoundAddRef(set);
    // A busy worker needs no signal here: its playlist and loop passes look at kReqPlay
    // themselves.
    if (m_uiState == STATE_IDLE && m_pThread != nullptr) {
        plat::EventSignal(m_pThread->pGetStartEvent());
    }
    return true;
}

bool CSoundATStreamPlayer::Play(CCafeSoundStreamset* set, uint32_t stream, const S_SOUND_STREAM_PLAY_PARAM& p,
                                int32_t stateId)
{
    const S_SOUND_ATSTREAM_PLAY_PARAM full{p.flags,     p.volume,      p.pitch,        p.start, p.loopCount,
                                          p.fadeInTime, p.fadeInCurve, p.duckingRoute, 0};
    return Play(set, stream, full, stateId);
}

bool CSoundATStreamPlayer::Play(CCafeSoundStreamset* set, uint32_t stream, bool loop, uint32_t fadeIn, int32_t stateId)
{
    S_SOUND_STREAM_PLAY_PARAM p{};
    p.loopCount = loop ? -1 : 0;
    p.fadeInTime = fadeIn;
    return Play(set, stream, p, stateId);
}

bool CSoundATStreamPlayer::Stop(uint32_t fadeMs, uint32_t flags)
{
    if (fadeMs > kMaxTime || m_pLock == nullptr) {
        return false;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    // A play still waiting is cancelled together with its reference; the stop request recorded
    // below is for the music already in hand.
    if (m_request.flags & kReqPlay) {
        SoundRelease(m_request.play.streamset);
        m_request.play.streamset = nullptr;
        m_request.flags &= ~kReqPlay;
    }
    m_request.stopFade = fadeMs;
    m_request.stopFlags = flags;
    m_request.flags |= kReqStop;
    if (flags & 1u) {
        m_pEngine->SetOverlappedFadeoutTime(fadeMs);
    }
    return true;
}

bool CSoundATStreamPlayer::Pause(uint32_t ms)
{
    if (ms > kMaxTime || m_pLock == nullptr) {
        return false;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    // Marks a play already waiting to start paused, which GetStatus then reports. Pause and resume
    // requests cancel each other, so at most one of them is pending.
    if (ms == 0) {
        m_request.play.param.flags |= kStartPaused;
    }
    m_request.flags = (m_request.flags | kReqPause) & ~kReqResume;
    m_request.pauseFade = ms;
    return true;
}

bool CSoundATStreamPlayer::Resume(uint32_t ms)
{
    if (ms > kMaxTime || m_pLock == nullptr) {
        return false;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    if (ms == 0) {
        m_request.play.param.flags &= ~kStartPaused;
    }
    m_request.flags = (m_request.flags | kReqResume) & ~kReqPause;
    m_request.resumeFade = ms;
    return true;
}

bool CSoundATStreamPlayer::SetMasterVolume(float v, uint32_t ms)
{
    if (ms > kMaxTime || m_pLock == nullptr) {
        return false;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    return m_uiState != STATE_OFF && m_pEngine->SetMasterVolume(v, ms);
}

// The member pointers select the volume or the pitch slots. Each value has a single slot, so of
// two calls made before the worker's next pass the later replaces the earlier.
bool CSoundATStreamPlayer::bRecordValue(float v, uint32_t ms, float S_SOUND_ATSTREAM_PLAY_PARAM::*field,
                                        float REQUEST::*value, uint32_t REQUEST::*time, uint32_t bit)
{
    if (ms > kMaxTime || m_pLock == nullptr) {
        return false;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    if (m_uiState == STATE_OFF) {
        return false;
    }
    if (ms == 0) {
        m_request.play.param.*field = v;
    }
    m_request.*value = v;
    m_request.*time = ms;
    m_request.flags |= bit;
    return true;
}

bool CSoundATStreamPlayer::SetVolume(float v, uint32_t ms)
{
    return bRecordValue(v, ms, &S_SOUND_ATSTREAM_PLAY_PARAM::volume, &REQUEST::volume, &REQUEST::volumeFade, kReqVolume);
}

bool CSoundATStreamPlayer::SetPitch(float p, uint32_t ms)
{
    return bRecordValue(p, ms, &S_SOUND_ATSTREAM_PLAY_PARAM::pitch, &REQUEST::pitch, &REQUEST::pitchFade, kReqPitch);
}

bool CSoundATStreamPlayer::SetLoopCount(uint32_t n)
{
    if (m_pLock == nullptr) {
        return false;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    if (m_uiState == STATE_OFF) {
        return false;
    }
    // With a play waiting, the count belongs to that play; otherwise it is asked of the music in
    // hand, and ControlPass takes it. SetLoop(true) arrives as 0xFFFFFFFF and is stored as -1.
    if (m_request.flags & kReqPlay) {
        m_request.play.param.loopCount = static_cast<int32_t>(n);
    } else {
        m_request.loopCount = static_cast<int32_t>(n);
        m_request.flags |= kReqLoop;
    }
    return true;
}

bool CSoundATStreamPlayer::SetSubTrackVolume(int32_t i, float v, uint32_t ms)
{
    // The cast turns a negative index into a huge one, so a single test refuses -1 as well as 4.
    if (static_cast<uint32_t>(i) > 3 || ms > kMaxTime || m_pLock == nullptr) {
        return false;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    if (m_uiState == STATE_OFF) {
        return false;
    }
    m_request.subVolume[i] = v;
    m_request.subFade[i] = ms;
    m_request.flags |= kReqSubTrack0 << i;
    return true;
}

bool CSoundATStreamPlayer::SetSubTrackVolumes(const float v[4], uint32_t ms)
{
    if (ms > kMaxTime || m_pLock == nullptr) {
        return false;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    if (m_uiState == STATE_OFF) {
        return false;
    }
    // All four are recorded under one lock, so the worker cannot pick up a mixture of new and old
    // values.
    for (int32_t i = 0; i < 4; ++i) {
        m_request.subVolume[i] = v[i];
        m_request.subFade[i] = ms;
        m_request.flags |= kReqSubTrack0 << i;
    }
    return true;
}

bool CSoundATStreamPlayer::SetStateId(int32_t id)
{
    if (m_pLock == nullptr) {
        return false;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    if (m_uiState == STATE_OFF) {
        return false;
    }
    // Running music is steered by this id: the playlist and loop passes read m_nStateId afresh
    // each time. A waiting play has its own copy, which must change too or it would bring the
    // older id with it.
    if (m_uiState >= STATE_IDLE && m_uiState <= STATE_STOPPING) {
        m_nStateId = id;
        if (m_request.flags & kReqPlay) {
            m_request.play.stateId = id;
        }
    }
    return true;
}

int32_t CSoundATStreamPlayer::GetStateId()
{
    if (m_pLock == nullptr) {
        return m_nStateId;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    return m_nStateId;
}

int32_t CSoundATStreamPlayer::GetQueueNodeIdx(uint32_t handle)
{
    // Handle 0 marks a free record, and CheckRecords clears just the handle, so a search for 0
    // could otherwise return the node of a finished fragment.
    if (handle == 0 || m_pLock == nullptr) {
        return -1;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    for (int32_t i = 0; i < m_nQueueCount; ++i) {
        if (m_pQueues[i].kind == 1 && m_pQueues[i].handle == handle) {
            return m_pQueues[i].node;
        }
    }
    return -1;
}

// ---- status ----

namespace {

// Shows a waiting pause or resume in the bit of value 8 before the worker has acted on it: status
// 1 with a pause waiting reads as 9.
uint32_t uiAdjust(uint32_t status, uint32_t requests)
{
    if (requests & CSoundATStreamPlayer::kReqPause) {
        return status | 8u;
    }
    return (requests & CSoundATStreamPlayer::kReqResume) ? status & ~8u : status;
}

}  // namespace

uint32_t CSoundATStreamPlayer::GetStatus()
{
    if (m_pLock == nullptr) {
        return 0;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    if (m_uiState != STATE_OFF && (m_request.flags & kReqPlay)) {
        const uint32_t status = (m_request.play.param.flags & kStartPaused) ? 11u : 3u;
        return (m_request.flags & kReqPause) ? status | 8u : status;
    }
    switch (m_uiState) {
    case STATE_PREPARING:
        return uiAdjust(m_uiExtraBits + 3u, m_request.flags);
    case STATE_PLAYING:
    case STATE_STOPPING:
        if (m_nKind == 0) {
            return m_pLent != nullptr ? m_pLent->pGetPlayer()->GetStatus() : 0u;
        }
        return uiAdjust(m_uiExtraBits + 1u, m_request.flags);
    default:
        return 0;
    }
}

bool CSoundATStreamPlayer::GetStatus(S_SOUND_STREAM_PLAYER_STATUS* s)
{
    if (s != nullptr) {
        *s = S_SOUND_STREAM_PLAYER_STATUS{};
    }
    if (m_pLock == nullptr) {
        return false;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    if (m_uiState == STATE_OFF) {
        return false;
    }
    // An idle player with nothing waiting is a success with a status of all zeros; false is kept
    // for a player that is not running or a lent player that cannot answer.
    if (m_uiState == STATE_IDLE && (m_request.flags & kReqPlay) == 0) {
        return true;
    }
    if (s == nullptr) {
        return true;
    }
    auto engineValues = [&] {
        s->masterVolume = m_pEngine->GetMasterVolume();
        s->volume = m_pEngine->GetVolume();
        s->pitch = m_pEngine->GetPitch();
    };
    if (m_request.flags & kReqPlay) {
        s->status = uiAdjust((m_request.play.param.flags & kStartPaused) ? 11u : 3u, m_request.flags);
        engineValues();
        return true;
    }
    switch (m_uiState) {
    case STATE_PREPARING:
        s->status = uiAdjust(m_uiExtraBits + 3u, m_request.flags);
        engineValues();
        return true;
    case STATE_PLAYING:
    case STATE_STOPPING:
        if (m_nKind == 0) {
            if (m_pLent == nullptr || m_pLent->pGetPlayer()->GetStatus(s) != 0) {
                return false;
            }
            s->status = uiAdjust(s->status, m_request.flags);
            return true;
        }
        // When the engine has no playing fragment to report, its volumes and pitch still fill the
        // struct, and bit 1 is set below, so music between fragments counts as playing.
        if (!m_pEngine->GetPlayingQueueStatus(s)) {
            engineValues();
        }
        s->status = uiAdjust(s->status | 1u | m_uiExtraBits, m_request.flags);
        return true;
    default:
        return true;
    }
}

// Uses the lock without a test, so it must not be called before Initialize or after Finalize;
// nGetKind has the same condition.
uint32_t CSoundATStreamPlayer::uiGetState()
{
    plat::CMutexLock lock(m_pLock->pGetMutex());
    return m_uiState;
}

int32_t CSoundATStreamPlayer::nGetKind()
{
    plat::CMutexLock lock(m_pLock->pGetMutex());
    return m_nKind;
}

// The low bits of such a multiply-and-add sequence repeat quickly, so bits 16 to 30 are returned,
// giving 0 to 32767. A seed of 1 gives 16838 first.
uint32_t CSoundATStreamPlayer::GetRandom()
{
    m_uiRandom = m_uiRandom * 1103515245u + 12345u;
    return (m_uiRandom >> 16) & 0x7FFFu;
}

void CSoundATStreamPlayer::SetRandomSeed(uint32_t seed) { m_uiRandom = seed; }

}  // namespace ovra
