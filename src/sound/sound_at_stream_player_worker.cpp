// The streamed-audio player's worker "ATStreamPlayer": it takes each play request, reads the stream's
// head, plays a plain stream on the engine's lent simple player (serving the caller's requests and
// fades every pass), hands interactive streams to their sequencing, and keeps the control and fade
// passes they share; it sleeps 10 ms while a fade moves and 50 ms otherwise.
#include "core/system/cafe_critical_section.h"
#include "platform/kernel/os_cpu.h"
#include "platform/kernel/os_time.h"
#include "sound/engine/sound_resources.h"
#include "sound/sound_at_stream_file.h"
#include "sound/sound_at_stream_player.h"
#include "sound/sound_worker_sleep.h"

namespace ovra {

int CSoundATStreamPlayer::WorkThreadEntry(CCafeSimpleThread* /*thread*/, void* player)
{
    static_cast<CSoundATStreamPlayer*>(player)->WorkThreadProc();
    return 0;
}

// Counts the pass, then waits 10 ms if something still moves, else 50 ms. The caller gets that
// flag from FadePass.
void CSoundATStreamPlayer::Sleep(bool running)
{
    m_uiPasses.fetch_add(1);
    PassSleepMs(running ? 10 : 50);
}

void CSoundATStreamPlayer::PassSleepMs(uint32_t ms)
{
    // The release's wake-up ends one sleep only; the passes after it, which stop what still sounds,
    // must not wait for a stepped clock whose mover waits for this thread to end.
    if (m_bReleasing.load()) {
        plat::YieldProcessor();
        return;
    }
    SoundWorkerSleepMs(m_pThread->pGetStartEvent(), ms);
}

void CSoundATStreamPlayer::WorkThreadProc()
{
    // Lives as long as this function, so the thread's membership in the pacing group ends on
    // return by either path out of the loop.
    const plat::CPacedThreadGroup::CMember pace(SoundWorkersPaced());
    plat::SMutex* mutex = m_pLock->pGetMutex();
    for (;;) {
        plat::MutexLock(mutex);
        // Tested before the request, so a play still pending when the player is switched off is
        // not begun.
        if (m_uiState == STATE_OFF) {
            plat::MutexUnlock(mutex);
            return;
        }
        if ((m_request.flags & kReqPlay) == 0) {
            m_uiState = STATE_IDLE;
            plat::MutexUnlock(mutex);
            plat::EventWait(m_pThread->pGetStartEvent());
            continue;
        }
        // The request is copied out and its slot emptied under the lock, so a caller can post the
        // next play while this one runs. From here this thread holds the streamset and releases it
        // once at the end of the pass.
        REQUEST::PLAY play = m_request.play;
        m_request.flags &= ~kReqPlay;
        m_request.play = REQUEST::PLAY{};
        uint32_t size = 0;
        const bool known = play.streamset != nullptr && play.streamset->bGetStream(play.stream, &m_uiStreamStart, &size);
        m_uiState = STATE_PREPARING;
        m_nStateId = play.stateId;
        plat::MutexUnlock(mutex);

        // Reads from the file with the lock open, so callers are not held up; the state and the
        // play flag must therefore be tested again afterwards.
        const int32_t kind = known ? Prepare(play) : -1;
        plat::MutexLock(mutex);
        // A newer play or a switch to STATE_OFF during the read drops this request. The newer one
        // is then picked up by the test at the end of the loop.
        bool go = kind >= 0 && m_uiState == STATE_PREPARING && (m_request.flags & kReqPlay) == 0;
        if (kind < 0 && m_uiState == STATE_PREPARING) {
            m_uiState = STATE_IDLE;
        }
        if (go) {
            // Must run before playback starts: it resets the fades and settles the start values
            // and the paused flag that the code below reads.
            FoldControls(play.param);
            if (kind == 0) {
                // Releases the lock itself.
                PlayPlain(play);
                // Taken again so that all branches reach the unlock below with the lock held.
                plat::MutexLock(mutex);
            } else {
                const bool paused = (play.param.flags & kStartPaused) != 0;
                if (paused) {
                    m_pEngine->Pause();
                } else {
                    m_pEngine->Resume();
                }
                m_uiState = STATE_PLAYING;
                m_nKind = kind;
                plat::MutexUnlock(mutex);
                if (kind == 1) {
                    RunPlaylist(play);
                } else {
                    RunLoops(play);
                }
                plat::MutexLock(mutex);
            }
        }
        plat::MutexUnlock(mutex);
        // Called with the lock open, once playback has returned and this thread no longer reads
        // the stream through this pointer.
        SoundRelease(play.streamset);
        plat::MutexLock(mutex);
        // A request that came meanwhile, or the end (whose signal a sleep may have taken), is served at once.
        const bool again = (m_request.flags & kReqPlay) != 0 || m_uiState == STATE_OFF;
        plat::MutexUnlock(mutex);
        if (!again) {
            plat::EventWait(m_pThread->pGetStartEvent());
        }
    }
}

// Returns -1 if the stream cannot be read or used, 0 for a plain stream, otherwise the interactive
// kind, with its whole head then in m_pHeader. Call it without the lock, since it takes the lock
// itself before the second read.
int32_t CSoundATStreamPlayer::Prepare(REQUEST::PLAY& play)
{
    CMelaStrFile* file = play.streamset->pGetStreamFile();
    // Remembered so that exclusive mode is switched off at the end only if this call managed to
    // switch it on.
    const bool exclusive = file->OnSetIoExclusiveMode(1) == 0;
    int32_t result = -1;
    uint32_t total = 0;
    if (file->Read(m_pHeader, kATStreamHeadBytes, m_uiStreamStart, nullptr) == 0) {
        const EATStreamKind kind = eCheckATStreamHead(m_pHeader, &total);
        if (kind == AT_STREAM_PLAIN) {
            result = 0;
        } else if (kind != AT_STREAM_ERROR) {
            if (total <= kATStreamHeadBytes) {
                result = kind;
            } else if (total <= m_uiHeaderSize) {
                // The head is longer than the first read but fits the buffer. The rest is fetched
                // only if the play is still wanted; a head larger than m_uiHeaderSize leaves the
                // result at -1.
                bool wanted = false;
                {
                    plat::CMutexLock lock(m_pLock->pGetMutex());
                    wanted = m_uiState != STATE_OFF && (m_request.flags & kReqPlay) == 0;
                }
                // The offset is added in 64 bits so that a start close to the 32-bit limit does
                // not wrap to the front of the file.
                if (wanted && file->Read(m_pHeader + kATStreamHeadBytes, total - kATStreamHeadBytes,
                                         uint64_t{m_uiStreamStart} + kATStreamHeadBytes, nullptr) == 0) {
                    result = kind;
                }
            }
        }
    }
    if (exclusive) {
        file->OnSetIoExclusiveMode(0);
    }
    return result;
}

// Merges controls that arrived before the start into the play's own parameters; the lock must be
// held. Only those with a fade time of 0 are folded. Volume 0.5 with time 0 replaces param.volume,
// while volume 0.5 with time 200 stays flagged and is started as a fade by the first
// TakeFadeRequests.
void CSoundATStreamPlayer::FoldControls(S_SOUND_ATSTREAM_PLAY_PARAM& param)
{
    if ((m_request.flags & kReqVolume) && m_request.volumeFade == 0) {
        param.flags |= kVolumeValid;
        param.volume = m_request.volume;
        m_request.flags &= ~kReqVolume;
    }
    if ((m_request.flags & kReqPitch) && m_request.pitchFade == 0) {
        param.flags |= kPitchValid;
        param.pitch = m_request.pitch;
        m_request.flags &= ~kReqPitch;
    }
    if (m_request.flags & kReqLoop) {
        param.loopCount = m_request.loopCount;
        m_request.flags &= ~kReqLoop;
    }
    if ((m_request.flags & kReqPause) && m_request.pauseFade == 0) {
        param.flags |= kStartPaused;
        m_request.flags &= ~kReqPause;
    }
    // Handled after pause, so if both are pending without a fade the stream starts running.
    if ((m_request.flags & kReqResume) && m_request.resumeFade == 0) {
        param.flags &= ~kStartPaused;
        m_request.flags &= ~kReqResume;
    }
    if (param.flags & kVolumeValid) {
        m_volumeFade.Clear(param.volume);
    } else {
        // The play names no volume, so the value the fade holds carries over from before;
        // PlayPlain reads it back with fGet.
        m_volumeFade.Finish();
    }
    if (param.flags & kPitchValid) {
        m_pitchFade.Clear(param.pitch);
    } else {
        m_pitchFade.Finish();
    }
    for (CFadeCtrl& fade : m_subFade) {
        fade.Finish();
    }
    const bool paused = (param.flags & kStartPaused) != 0;
    // The pause fade is a factor on the volume: 0 is paused, 1 is full level. Bit 8 of
    // m_uiExtraBits mirrors the pause.
    m_pauseFade.Clear(paused ? 0.0f : 1.0f);
    m_uiExtraBits = paused ? 8u : 0u;
}

// ---- plain streams ----

void CSoundATStreamPlayer::PlayPlain(REQUEST::PLAY& play)
{
    // Entered with the lock held; every path out has released it.
    plat::SMutex* mutex = m_pLock->pGetMutex();
    // Moves to idle only from STATE_PREPARING, so a STATE_OFF set meanwhile survives and ends the
    // thread.
    auto giveUp = [&] {
        if (m_uiState == STATE_PREPARING) {
            m_uiState = STATE_IDLE;
        }
        m_nKind = -1;
        plat::MutexUnlock(mutex);
    };
    CSoundStreamPlayer* lent = nullptr;
    // The engine may have no simple player free yet. Each round drives the engine and waits with
    // the lock open, then looks again for a switch-off, a newer play or a stop, any of which ends
    // the attempt.
    while ((lent = m_pEngine->LockSimplePlayer()) == nullptr) {
        plat::MutexUnlock(mutex);
        m_pEngine->DoWork();
        PassSleepMs(10);
        plat::MutexLock(mutex);
        if (m_uiState != STATE_PREPARING || (m_request.flags & kReqPlay)) {
            giveUp();
            return;
        }
        if (m_request.flags & kReqStop) {
            m_request.flags &= ~kReqStop;
            giveUp();
            return;
        }
    }
    const S_SOUND_ATSTREAM_PLAY_PARAM& p = play.param;
    // Only the low byte of the ducking route is passed on: 0x102 becomes 0x02.
    MELASTRPLAYPARAM param{p.flags, p.volume, p.pitch, {p.start}, p.loopCount, p.fadeInTime, p.fadeInCurve,
                           static_cast<uint8_t>(p.duckingRoute & 0xFF)};
    // Volume and pitch are handed over explicitly even if the play gave none, so the library
    // starts at the values the fades hold.
    if ((param.flags & kVolumeValid) == 0) {
        param.flags |= kVolumeValid;
        param.volume = m_volumeFade.fGet();
    }
    if ((param.flags & kPitchValid) == 0) {
        param.flags |= kPitchValid;
        param.pitch = m_pitchFade.fGet();
    }
    const bool paused = (p.flags & kStartPaused) != 0;
    if (!paused) {
        m_pEngine->SetVolume(0.0f, m_volumeFade.fGet());
        m_pEngine->Resume();
    }
    CMelaStrPlayer* library = lent->pGetPlayer();
    CMelaStrFile* file = play.streamset->pGetStreamFile();
    // Anything but 0 is a failure: the lent player goes back at once. The lock has been held since
    // STATE_PREPARING was last confirmed, so setting idle directly is enough here.
    if (library->Play(file, m_uiStreamStart, param) != 0) {
        m_pEngine->UnlockSimplePlayer(false, nullptr);
        m_uiState = STATE_IDLE;
        m_nKind = -1;
        plat::MutexUnlock(mutex);
        return;
    }
    m_pLent = lent;
    // FoldControls may have set bit 8 for a paused start; plain streams do not carry it, and
    // TakeFadeRequests leaves it alone for them too.
    m_uiExtraBits = 0;
    if (paused) {
        m_pEngine->Pause();
    } else {
        m_pEngine->Resume();
    }
    m_uiState = STATE_PLAYING;
    m_nKind = 0;
    plat::MutexUnlock(mutex);
    m_playFade.Clear(1.0f);

    bool stopped = false;
    bool handedOver = false;
    // One bit per library instance, starting at bit 8: instance 0 gives 0x100, instance 3 gives
    // 0x800.
    const uint32_t mask = 0x100u << library->GetInstanceId();
    for (;;) {
        plat::MutexLock(mutex);
        const bool replaced = (m_uiState == STATE_PLAYING || m_uiState == STATE_STOPPING) && (m_request.flags & kReqPlay);
        // Overlap: if the new play asks for a fade-out and the current sound is neither stopped
        // nor silenced by pause, the library fades it out and this loop leaves at once. The player
        // and streamset go back to the engine as handed over, so the old sound can end while the
        // new one starts. With overlapFadeOut 500 the old stream gets Stop(500, 0).
        if (replaced && !stopped && m_pauseFade.fGet() != 0.0f && m_request.play.param.overlapFadeOut != 0) {
            library->Stop(m_request.play.param.overlapFadeOut, 0);
            handedOver = true;
            plat::MutexUnlock(mutex);
            break;
        }
        // Replaced without overlap, or switched off: stop without a fade, once, then drive the
        // device for this instance on each pass until the exit test below holds.
        if (replaced || (m_uiState != STATE_PLAYING && m_uiState != STATE_STOPPING)) {
            if (!stopped) {
                library->Stop(0, 0);
                stopped = true;
            }
            m_pDevice->pGetMelaDevice()->DoWork(mask);
        }
        // A caller's stop does not leave the loop. Passes go on through its fade until the
        // library's status clears.
        if (m_request.flags & kReqStop) {
            library->Stop(m_request.stopFade, 0);
            m_request.flags &= ~kReqStop;
        }
        if (m_request.flags & kReqLoop) {
            library->SetLoopCount(m_request.loopCount);
            m_request.flags &= ~kReqLoop;
        }
        bool volumeChanged = false;
        bool pitchChanged = false;
        bool subChanged[4] = {};
        TakeFadeRequests(false, volumeChanged, pitchChanged, subChanged);
        plat::MutexUnlock(mutex);
        bool running = false;
        // Called with the lock open, because with a play fade this function takes the lock itself.
        FadePass(CSoundATStreamEngine::GetTimerCount(), false, running, volumeChanged, pitchChanged, subChanged);
        ApplyFades(false, volumeChanged, pitchChanged, subChanged);
        Sleep(running);
        // Being released, the stopped simple player goes back with the engine, which stops it: only
        // the read in hand is waited for.
        if (((library->GetStatus() & 3u) == 0 || (stopped && m_bReleasing.load())) && !file->IsBusy()) {
            break;
        }
    }
    plat::MutexLock(mutex);
    // Other states, such as STATE_OFF, are left for WorkThreadProc to act on.
    if (m_uiState == STATE_PLAYING || m_uiState == STATE_STOPPING) {
        m_uiState = STATE_IDLE;
    }
    m_pEngine->UnlockSimplePlayer(handedOver, handedOver ? play.streamset : nullptr);
    m_pLent = nullptr;
    m_nKind = -1;
    plat::MutexUnlock(mutex);
}

// Moves pending control requests into the fades and clears their flags; the lock must be held.
// Volume 0.25 with time 0 is set and marked changed, so ApplyFades sends it this pass; with time
// 300 it only starts, and FadePass reports the changes as it moves.
void CSoundATStreamPlayer::TakeFadeRequests(bool interactive, bool& volumeChanged, bool& pitchChanged,
                                            bool subChanged[4])
{
    // A time of 0 sets the fade at once (its value changed), another starts it.
    auto take = [&](uint32_t bit, CFadeCtrl& fade, float value, uint32_t time, bool& changed) {
        if ((m_request.flags & bit) == 0) {
            return;
        }
        if (time == 0) {
            fade.Clear(value);
            changed = true;
        } else {
            fade.Start(value, time);
        }
        m_request.flags &= ~bit;
    };
    take(kReqVolume, m_volumeFade, m_request.volume, m_request.volumeFade, volumeChanged);
    take(kReqPitch, m_pitchFade, m_request.pitch, m_request.pitchFade, pitchChanged);
    for (int32_t i = 0; i < 4; ++i) {
        take(kReqSubTrack0 << i, m_subFade[i], m_request.subVolume[i], m_request.subFade[i], subChanged[i]);
    }
    if (m_request.flags & kReqPause) {
        // Only a pause without a fade halts the engine here. With a fade it must keep playing
        // until FadePass sees the factor reach 0.
        if (m_request.pauseFade == 0) {
            m_pEngine->Pause();
        }
        take(kReqPause, m_pauseFade, 0.0f, m_request.pauseFade, volumeChanged);
        m_uiExtraBits |= interactive ? 8u : 0u;
    }
    if (m_request.flags & kReqResume) {
        // The engine resumes at once even when a fade follows, so that the rise is heard. Coming
        // after the pause block, resume wins if both are pending.
        m_pEngine->Resume();
        take(kReqResume, m_pauseFade, 1.0f, m_request.resumeFade, volumeChanged);
        m_uiExtraBits &= interactive ? ~8u : ~0u;
    }
}

void CSoundATStreamPlayer::ApplyFades(bool withPlayFade, bool volumeChanged, bool pitchChanged, const bool subChanged[4])
{
    if (volumeChanged) {
        // With volume 0.8, pause factor 0.5 and play fade 0.5, the engine gets 0.2 and 0.4.
        // Without the play fade it gets 0.4 and 0.8, the second value then leaving out the pause
        // factor.
        const float volume = m_volumeFade.fGet() * m_pauseFade.fGet();
        m_pEngine->SetVolume((withPlayFade ? m_playFade.fGet() : 1.0f) * volume, withPlayFade ? volume : m_volumeFade.fGet());
    }
    for (int32_t i = 0; i < 4; ++i) {
        if (subChanged[i]) {
            m_pEngine->SetSubTrackVolume(i, m_subFade[i].fGet());
        }
    }
    if (pitchChanged) {
        m_pEngine->SetPitch(m_pitchFade.fGet());
    }
}

// ---- the fade pass ----

void CSoundATStreamPlayer::FadePass(uint32_t now, bool withPlayFade, bool& running, bool& volumeChanged,
                                    bool& pitchChanged, bool subChanged[4])
{
    // Worked out anew each pass, and before the other fades, because they freeze or move according
    // to it.
    m_bPaused = false;
    if (!m_pauseFade.IsActive() && m_pauseFade.fGet() == 0.0f) {
        m_bPaused = true;
    } else if (m_pauseFade.IsActive() && m_pauseFade.IsPaused()) {
        // A held fade is only released in this pass; its value moves from the next one, so running
        // is set to get the short sleep.
        m_pauseFade.Release(now);
        running = true;
    } else if (m_pauseFade.Process(now)) {
        volumeChanged = true;
        if (m_pauseFade.IsActive()) {
            running = true;
        } else if (m_pauseFade.fGetTarget() == 0.0f) {
            // The fade-out has reached 0, so the engine is halted now and the remaining fades
            // freeze in this same pass.
            m_pEngine->Pause();
            m_bPaused = true;
        }
    }
    if (withPlayFade && m_playFade.IsActive()) {
        // A play fade that ended at 0 stops the engine. The state moves on only from
        // STATE_PLAYING, so STATE_OFF is not overwritten.
        auto finishedSilent = [&] {
            if (!m_playFade.IsActive() && m_playFade.fGet() == 0.0f) {
                m_pEngine->Stop();
                plat::CMutexLock lock(m_pLock->pGetMutex());
                if (m_uiState == STATE_PLAYING) {
                    m_uiState = STATE_STOPPING;
                }
            }
        };
        if (m_bPaused) {
            if (!m_playFade.IsPaused()) {
                m_playFade.Pause(now);
                volumeChanged = true;
                // Checked here too, in case the fade is already at its end when it is held.
                finishedSilent();
            }
        } else if (!m_playFade.IsPaused()) {
            if (m_playFade.Process(now)) {
                finishedSilent();
                volumeChanged = true;
                running = running || m_playFade.IsActive();
            }
        } else if ((m_pEngine->GetPlayingQueueStatus() & 3u) == 1u) {
            m_playFade.Release(now);
            running = true;
        }
    }
    // Same rule for volume, sub-track and pitch fades: held while paused, released on the first
    // pass after, then moved. A fade at rest is skipped and does not shorten the sleep.
    auto step = [&](CFadeCtrl& fade, bool& changed) {
        if (!fade.IsActive()) {
            return;
        }
        if (m_bPaused) {
            if (!fade.IsPaused()) {
                fade.Pause(now);
                changed = true;
            }
        } else if (fade.IsPaused()) {
            fade.Release(now);
            running = true;
        } else if (fade.Process(now)) {
            changed = true;
            running = running || fade.IsActive();
        }
    };
    step(m_volumeFade, volumeChanged);
    for (int32_t i = 0; i < 4; ++i) {
        step(m_subFade[i], subChanged[i]);
    }
    step(m_pitchFade, pitchChanged);
}

// ---- interactive streams: the control pass, the drain and the end ----

void CSoundATStreamPlayer::Drain()
{
    m_pEngine->Resume();
    // Being released, the engine goes with the player and stops what it still plays.
    while (!m_bReleasing.load() && !m_pEngine->IsIdle()) {
        m_pEngine->DoWork();
        PassSleepMs(10);
    }
}

void CSoundATStreamPlayer::EndInteractive()
{
    plat::CMutexLock lock(m_pLock->pGetMutex());
    if (m_uiState == STATE_PLAYING || m_uiState == STATE_STOPPING) {
        m_uiState = STATE_IDLE;
    }
    m_uiExtraBits = 0;
    m_nKind = -1;
}

}  // namespace ovra
