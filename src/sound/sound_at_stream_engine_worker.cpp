// The streamed-audio engine's worker thread "ATStreamEngine": every 3 ms it gives back silent players,
// retires stopped fragments, starts the next fragment paused within the prepare time, resumes it where
// its lead meets the transition point in front, keeps play positions in ms, issues fade-outs and frees
// finished fragments; at the end it stops and waits for every player. Also the schedule records'
// cached stream file.
#include "sound/sound_at_stream_engine.h"

#include "core/system/cafe_critical_section.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_time.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/sound_worker_sleep.h"

#include <cmath>
#include <cstring>

namespace ovra {

int CSoundATStreamEngine::WorkThreadEntry(CCafeSimpleThread* /*thread*/, void* engine)
{
    static_cast<CSoundATStreamEngine*>(engine)->WorkThreadProc();
    return 0;
}

void CSoundATStreamEngine::WorkThreadProc()
{
    const plat::CPacedThreadGroup::CMember pace(SoundWorkersPaced());
    const int64_t pass = int64_t{kBusClockSpeed} / 4 * kPassMs / 1000;
    for (;;) {
        const int64_t start = OSGetTime();
        bool idle = false;
        if (!bWorkPass(&idle)) {
            break;
        }
        m_uiPasses.fetch_add(1);
        if (idle) {
            WaitForWork();
            continue;
        }
        // The next pass is due a pass after this one began, a deadline on the clock read before the
        // pass: a move of the clock that another thread makes while the pass runs, or before the
        // sleep begins, counts toward the wait (a timeout measured from a later look at the clock
        // would lose it, and a pass awaited on a clock that others step would never come).
        // Workers that move the clock themselves sleep the whole pass.
        if (bSoundWorkersDriveClock()) {
            SoundWorkerSleep(m_pThread->pGetStartEvent(), pass);
        } else {
            SoundWorkerSleepUntil(m_pThread->pGetStartEvent(), start + pass);
        }
    }
}

bool CSoundATStreamEngine::bWorkPass(bool* pbIdle)
{
    plat::CMutexLock lock(m_pLock->pGetMutex());
    if (!bRunning()) {
        Shutdown();
        return false;
    }
    WorkPlayers();
    if (m_pSchedule != nullptr && m_byPaused == 0) {
        WorkSchedule();
    }
    // With no player lent and no fragment scheduled or stopping, a pass finds nothing until an
    // operation gives it something. On the program's clock each pass would cost the clock's owner a
    // wait for this thread at every frame; elsewhere the passes go on as they are.
    m_bWaitingForWork = !bHasWork() && plat::bSteppedClockPacesThisThread();
    *pbIdle = m_bWaitingForWork;
    return true;
}

void CSoundATStreamEngine::WakeForWork()
{
    if (m_bWaitingForWork && (bHasWork() || !bRunning())) {
        m_bWaitingForWork = false;
        plat::EventSignal(m_pThread->pGetStartEvent());
    }
}

void CSoundATStreamEngine::WaitForWork()
{
    plat::SEvent* const event = m_pThread->pGetStartEvent();
    // A plain wait of a paced thread: counted among the clock's waiters in every round until woken.
    plat::EventWait(event);
    // Woken in the middle of the owner's frame: the pass waits for the clock to move, as the pass due
    // by the clock would have, so that it comes at the same point of the program's frames however soon
    // the host ran this thread. An engine being finalised makes its last pass at once.
    const int64_t woken = OSGetTime();
    for (;;) {
        {
            plat::CMutexLock lock(m_pLock->pGetMutex());
            if (!bRunning()) {
                return;
            }
        }
        if (OSGetTime() != woken || !plat::bSteppedClockPacesThisThread()) {
            return;
        }
        plat::bEventWaitUntil(event, woken + 1);
    }
}

// Lent players that fell silent go back; stopping fragments lose their players once idle and are freed.
void CSoundATStreamEngine::WorkPlayers()
{
    CRawPlayer* raw = m_pLentPlayers;
    while (raw != nullptr) {
        CRawPlayer* next = raw->next;
        if ((raw->player->pGetPlayer()->GetStatus() & kBusyBits) == 0) {
            UnlinkRawPlayer(&m_pLentPlayers, raw);
            SoundRelease(raw->heldStreamset);
            raw->heldStreamset = nullptr;
            FreeRawPlayer(raw, false);
        }
        raw = next;
    }
    CQueue* queue = m_pStopping;
    while (queue != nullptr) {
        CQueue* next = queue->next;
        if (queue->player != nullptr) {
            if ((queue->player->player->pGetPlayer()->GetStatus() & kBusyBits) == 0 && !queue->file.IsBusy()) {
                FreeRawPlayer(queue->player, false);
                queue->player = nullptr;
            }
        } else {
            Unlink(&m_pStopping, queue);
            queue->file.Close(nullptr);
            queue->flags = queue->timeBase = queue->end = queue->time = 0;
            FreeQueue(queue);
        }
        queue = next;
    }
}

uint32_t CSoundATStreamEngine::uiRemaining(const CQueue* queue) const
{
    return queue->time >= queue->end ? 0u : queue->end - queue->time;
}

void CSoundATStreamEngine::AdvanceClock(uint32_t& time, uint32_t& timeBase, uint32_t now, float pitch)
{
    const uint32_t elapsed = now - timeBase;
    if (pitch == 0.0f) {
        time += elapsed;
        timeBase = now;
        return;
    }
    const float scaled = static_cast<float>(elapsed) * std::exp2(pitch);
    const uint32_t step = scaled > 0.0f ? static_cast<uint32_t>(scaled) : 0u;
    time += step;
    timeBase += static_cast<uint32_t>(static_cast<float>(step) * std::exp2(-pitch));
}

uint32_t CSoundATStreamEngine::uiResumeMargin(float pitch)
{
    return pitch == 0.0f ? kResumeMarginMs : static_cast<uint32_t>(static_cast<float>(kResumeMarginMs) * std::exp2(pitch));
}

void CSoundATStreamEngine::WorkSchedule()
{
    const uint32_t margin = uiResumeMargin(m_fPitch);
    CQueue* fragment = m_pSchedule;
    while (fragment != nullptr) {
        CQueue* const front = fragment->previous;
        CQueue* const next = fragment->next;
        // a. Nothing is prepared further ahead than the prepare time.
        if (front != nullptr && (front->flags & kCutNow) == 0
            && uint64_t{uiRemaining(front)} > uint64_t{fragment->lead} + m_uiPrepareTime) {
            return;
        }
        const uint32_t now = GetTimerCount();
        bool timeUpdate = false;
        if (fragment->player == nullptr && fragment->file.IsValid()) {
            // c. Started paused; at most one start a pass.
            CRawPlayer* raw = AllocRawPlayer();
            if (raw == nullptr) {
                return;
            }
            fragment->player = raw;
            MELASTRPLAYPARAM param{};
            param.flags = fragment->playFlags | MELA_STRPLAY_START_PAUSED | MELA_STRPLAY_VOLUME | MELA_STRPLAY_PITCH;
            if ((fragment->flags & kStartPosition) != 0 && fragment->startPosition != 0) {
                param.flags |= 0x4000u;
                param.start.u = fragment->startPosition;
            }
            param.volume = m_fVolume;
            param.pitch = m_fPitch;
            param.loopCount = (fragment->flags & kLoop) != 0 ? -1 : 0;
            param.fadeInCurve = 1;
            if ((fragment->flags & kFadeIn) != 0 && fragment->fadeInTime != 0) {
                param.fadeInTime = fragment->fadeInTime;
                param.fadeInCurve = ((fragment->flags & kFadeInCurveMask) >> 12) + 1;
            }
            param.duckingRoute = m_byDuckingRoute;
            raw->player->pGetPlayer()->Play(&fragment->file, 0, param);
            fragment->timeBase = now;
            return;
        }
        MELASTRSTATUS status{};
        if (fragment->player == nullptr) {
            // d. Never played (its file did not open): on the clock to its end.
            AdvanceClock(fragment->time, fragment->timeBase, now, m_fPitch);
            if (fragment->time > fragment->end) {
                Unlink(&m_pSchedule, fragment);
                CloseAndFree(fragment);
                fragment = next;
                continue;
            }
        } else {
            // e. A player attached.
            CMelaStrPlayer* player = fragment->player->player->pGetPlayer();
            if (player->GetStatus(&status) != 0) {
                status.status = 0;
                status.sampleRate = 0;
            }
            if ((status.status & kBusyBits) == 0 && !fragment->file.IsBusy()) {
                FreeRawPlayer(fragment->player, false);
                fragment->player = nullptr;
                fragment->file.Close(nullptr);
                fragment->started = 1;
                timeUpdate = true;
            } else if ((status.status & MELA_STRSTAT_PREPARING) != 0) {
                return;
            } else if ((status.status & MELA_STRSTAT_PAUSED) != 0 && fragment->started == 0) {
                const bool resume = front == nullptr || (front->flags & kCutNow) != 0 || front->time >= front->end
                                    || uint64_t{uiRemaining(front)} <= uint64_t{margin} + fragment->lead;
                if (resume) {
                    if (fragment->cacheAttached != 0) {
                        fragment->file.SetCachedData(nullptr, 0);
                        fragment->cacheAttached = 0;
                    }
                    player->Resume(0);
                    fragment->started = 1;
                    uint32_t mask = uiMaskOf(fragment->player);
                    if (front != nullptr && (front->flags & kFadeOutPending) != 0 && front->fadeOutOffset == 0) {
                        if (front->player != nullptr) {
                            front->player->player->pGetPlayer()->Stop(front->fadeOutTime,
                                                                     ((front->flags & kFadeOutCurveMask) >> 8) + 1);
                            mask |= uiMaskOf(front->player);
                        }
                        front->flags &= ~kFadeOutPending;
                    }
                    WorkStep(mask);
                }
            } else {
                timeUpdate = true;
            }
        }
        if (timeUpdate) {
            // f. The fragment's time: from the player's position while it plays, else on the clock.
            if ((status.status & MELA_STRSTAT_ACTIVE) != 0 && status.sampleRate != 0 && status.samplesPlayed != 0) {
                uint64_t position = status.samplesPlayed;
                if ((fragment->flags & kStartPosition) != 0) {
                    position += uint64_t{fragment->startPosition} * status.sampleRate / 1000u;
                }
                if ((fragment->flags & kLoop) != 0 && fragment->loopLength != 0 && position > fragment->loopStart) {
                    if ((fragment->flags & kLooping) != 0) {
                        fragment->loopWraps = static_cast<uint32_t>((position - fragment->loopStart) / fragment->loopLength);
                        position = fragment->loopStart + (position - fragment->loopStart) % fragment->loopLength;
                    } else {
                        const uint64_t back = uint64_t{fragment->loopWraps} * fragment->loopLength;
                        position = position > back ? position - back : 0;
                    }
                }
                fragment->time = static_cast<uint32_t>(position * 1000u / status.sampleRate);
                fragment->timeBase = now;
            } else if ((status.status & MELA_STRSTAT_ACTIVE) == 0 || fragment->time != 0) {
                AdvanceClock(fragment->time, fragment->timeBase, now, m_fPitch);
            }
            if ((fragment->flags & kLooping) == 0) {
                if ((fragment->flags & kFadeOutPending) != 0 && fragment->fadeOutOffset != 0
                    && fragment->time > fragment->end + static_cast<uint32_t>(fragment->fadeOutOffset)) {
                    if (fragment->player != nullptr) {
                        fragment->player->player->pGetPlayer()->Stop(fragment->fadeOutTime,
                                                                    ((fragment->flags & kFadeOutCurveMask) >> 8) + 1);
                        WorkStep(uiMaskOf(fragment->player));
                    }
                    fragment->flags &= ~kFadeOutPending;
                }
                if (fragment->time > fragment->end && fragment->player == nullptr) {
                    Unlink(&m_pSchedule, fragment);
                    CloseAndFree(fragment);
                    fragment = next;
                    continue;
                }
            }
        }
        // g. Nothing behind a looping fragment is handled.
        if ((fragment->flags & kLooping) != 0) {
            return;
        }
        fragment = next;
    }
}

void CSoundATStreamEngine::StopAndWait(CRawPlayer* raw, const CMelaStrFile* file)
{
    CMelaStrPlayer* player = raw->player->pGetPlayer();
    player->Stop(0, 0);
    for (;;) {
        WorkStep(uiMaskOf(raw));
        if ((player->GetStatus() & ~MELA_STRSTAT_STARVED) == 0 && (file == nullptr || !file->IsBusy())) {
            return;
        }
        OSSleepTicks(OSMillisecondsToTicks(10));
    }
}

void CSoundATStreamEngine::Shutdown()
{
    while (m_pLentPlayers != nullptr) {
        CRawPlayer* raw = m_pLentPlayers;
        StopAndWait(raw, raw->heldStreamset != nullptr ? raw->heldStreamset->pGetStreamFile() : nullptr);
        UnlinkRawPlayer(&m_pLentPlayers, raw);
        SoundRelease(raw->heldStreamset);
        raw->heldStreamset = nullptr;
        FreeRawPlayer(raw, false);
    }
    while (m_pSchedule != nullptr || m_pStopping != nullptr) {
        CQueue** head = m_pSchedule != nullptr ? &m_pSchedule : &m_pStopping;
        CQueue* queue = *head;
        if (queue->player != nullptr) {
            StopAndWait(queue->player, &queue->file);
            FreeRawPlayer(queue->player, false);
            queue->player = nullptr;
        }
        Unlink(head, queue);
        CloseAndFree(queue);
    }
}

// The cached stream file.

CSoundATStreamEngine::CCachedSoundStreamFile::~CCachedSoundStreamFile()
{
    if (IsValid()) {
        CCafeSoundStreamFile::Close(nullptr);
    }
}

bool CSoundATStreamEngine::CCachedSoundStreamFile::SetCachedData(const uint8_t* block, uint64_t size)
{
    if (!IsValid() || m_pCacheLock == nullptr) {
        return false;
    }
    plat::CMutexLock lock(m_pCacheLock->pGetMutex());
    m_pCachedBlock = block;
    m_ullCachedSize = block != nullptr ? size : 0;
    return true;
}

const uint8_t* CSoundATStreamEngine::CCachedSoundStreamFile::GetCachedData(uint64_t* size) const
{
    if (m_pCacheLock == nullptr) {
        if (size != nullptr) {
            *size = 0;
        }
        return nullptr;
    }
    plat::CMutexLock lock(m_pCacheLock->pGetMutex());
    if (size != nullptr) {
        *size = m_ullCachedSize;
    }
    return m_pCachedBlock;
}

int32_t CSoundATStreamEngine::CCachedSoundStreamFile::Read(void* buffer, uint32_t size, uint64_t offset, int32_t* error)
{
    uint8_t* out = static_cast<uint8_t*>(buffer);
    if (m_pCacheLock != nullptr && out != nullptr) {
        plat::CMutexLock lock(m_pCacheLock->pGetMutex());
        if (m_pCachedBlock != nullptr && offset < m_ullCachedSize) {
            const uint64_t inBlock = m_ullCachedSize - offset;
            const uint32_t n = inBlock < size ? static_cast<uint32_t>(inBlock) : size;
            std::memcpy(out, m_pCachedBlock + offset, n);
            out += n;
            offset += n;
            size -= n;
            if (size == 0) {
                return 0;
            }
        }
    }
    return CCafeSoundStreamFile::Read(out, size, offset, error);
}

int32_t CSoundATStreamEngine::CCachedSoundStreamFile::Close(int32_t* error)
{
    const int32_t result = CCafeSoundStreamFile::Close(error);
    if (m_pCacheLock != nullptr) {
        plat::CMutexLock lock(m_pCacheLock->pGetMutex());
        m_pCachedBlock = nullptr;
        m_ullCachedSize = 0;
    } else {
        m_pCachedBlock = nullptr;
        m_ullCachedSize = 0;
    }
    return result;
}

}  // namespace ovra
