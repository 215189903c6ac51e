// The in-memory voice back end's time-driven behaviour: the linear fades of the volume, the master
// volume, the pitch and the pause factor, the curve fade that ends a stop, pause and resume (which
// suspend and continue running fades) and the per-pass update that advances them and notices the end
// of a sound.
#include "sound/mela/ax_user_section.h"
#include "sound/mela/mela_types.h"
#include "sound/mela/wii_voice.h"

namespace {

// A linear fade's value at elapsed of time ms; true once it has reached the target.
bool bVoiceLinear(float from, float target, uint32_t elapsed, uint32_t time, float* value)
{
    if (elapsed < time) {
        *value = from + (target - from) * static_cast<float>(elapsed) / static_cast<float>(time);
        return false;
    }
    *value = target;
    return true;
}

// A ramp from the value to the target over time ms, started at now.
void VoiceRampStart(SVoiceRamp* ramp, float from, float target, uint32_t time, uint32_t now)
{
    ramp->target = target;
    ramp->time = time;
    ramp->from = from;
    ramp->start = now;
    ramp->running = 1;
}

// Moves the value along a running ramp to now; the ramp ends once the value is at its target.
void VoiceRampStep(SVoiceRamp* ramp, uint32_t now, float* value)
{
    if (bVoiceLinear(ramp->from, ramp->target, now - ramp->start, ramp->time, value)) {
        ramp->running = 0;
        ramp->time = 0;
    }
}

}  // namespace

void CWiiVoice::Remix()
{
    if (m_nChannels == static_cast<int32_t>(kSixChannels)) {
        VolumeMixSet6ch();
    } else {
        VolumeMixSet();
    }
}

void CWiiVoice::VoiceSetVolume(float volume, uint32_t fadeTime)
{
    CAxUserSection section;
    if (m_nActive == 0) {
        return;
    }
    if (m_nPauseState == PAUSE_PAUSED) {
        if (fadeTime == 0) {
            m_fVolume = volume;
        } else {
            // Runs from the resume on.
            m_nFadeState = FADE_SUSPENDED;
            m_nFadeSaved = FADE_CHANGE;
            m_volumeRamp.target = volume;
            m_volumeRamp.time = fadeTime;
            m_volumeRamp.from = m_fVolume;
        }
        return;
    }
    if (fadeTime == 0) {
        m_fVolume = volume;
        Remix();
        return;
    }
    m_nFadeState = FADE_CHANGE;
    VoiceRampStart(&m_volumeRamp, m_fVolume, volume, fadeTime, GetTickCount());
}

void CWiiVoice::VoiceSetMasterVolume(float volume, uint32_t fadeTime)
{
    CAxUserSection section;
    if (fadeTime == 0) {
        m_masterRamp.running = 0;
        m_fMasterVolume = volume;
        if (m_nActive != 0) {
            Remix();
        }
        return;
    }
    VoiceRampStart(&m_masterRamp, m_fMasterVolume, volume, fadeTime, GetTickCount());
}

void CWiiVoice::VoiceSetPitch(float pitch, uint32_t fadeTime)
{
    CAxUserSection section;
    if (m_nActive == 0) {
        return;
    }
    const float p = pitch < -1.0f ? -1.0f : (pitch > 1.0f ? 1.0f : (pitch == pitch ? pitch : 0.0f));
    if (fadeTime == 0) {
        m_fPitch = p;
        m_pitchRamp.running = 0;
        VoiceSetPitchActually(false);
        return;
    }
    VoiceRampStart(&m_pitchRamp, m_fPitch, p, fadeTime, GetTickCount());
}

void CWiiVoice::FadeRest(uint32_t now)
{
    const uint32_t elapsed = now - m_volumeRamp.start;
    m_nFadeSaved = m_nFadeState;
    m_nFadeState = FADE_SUSPENDED;
    m_volumeRamp.from = m_fVolume;
    m_volumeRamp.time = elapsed < m_volumeRamp.time ? m_volumeRamp.time - elapsed : 0;
}

void CWiiVoice::PitchFadeRest(uint32_t now)
{
    const uint32_t elapsed = now - m_pitchRamp.start;
    m_byPitchSaved = 1;
    m_pitchRamp.running = 0;
    m_pitchRamp.from = m_fPitch;
    m_pitchRamp.time = elapsed < m_pitchRamp.time ? m_pitchRamp.time - elapsed : 0;
}

void CWiiVoice::FadeResumption(uint32_t now)
{
    m_nFadeState = m_nFadeSaved;
    m_nFadeSaved = FADE_NONE;
    m_volumeRamp.start = now;
}

void CWiiVoice::PitchFadeResumption(uint32_t now)
{
    m_pitchRamp.running = 1;
    m_byPitchSaved = 0;
    m_pitchRamp.start = now;
}

void CWiiVoice::SuspendFades(uint32_t now)
{
    if (m_nFadeState == FADE_STOP) {
        m_uiStopPauseStart = now;
        m_stopCurve.m_bPaused = 1;
        m_nFadeSaved = FADE_STOP;
        m_nFadeState = FADE_SUSPENDED;
    } else if (m_nFadeState == FADE_IN || m_nFadeState == FADE_CHANGE) {
        FadeRest(now);
    }
    if (m_pitchRamp.running != 0) {
        PitchFadeRest(now);
    }
}

void CWiiVoice::ResumeFades(uint32_t now)
{
    if (m_nFadeState == FADE_SUSPENDED) {
        if (m_nFadeSaved == FADE_STOP) {
            m_uiStopPaused += now - m_uiStopPauseStart;
            m_stopCurve.m_bPaused = 0;
            m_nFadeState = FADE_STOP;
            m_nFadeSaved = FADE_NONE;
        } else {
            FadeResumption(now);
        }
    }
    if (m_byPitchSaved != 0) {
        PitchFadeResumption(now);
    }
}

void CWiiVoice::SetVoicesState(uint32_t state)
{
    if (m_nChannels == static_cast<int32_t>(kSixChannels)) {
        CAxUserSection together;
        for (AXVoice* voice : m_pSixVoice) {
            if (voice != nullptr) {
                AXSetVoiceState(voice, state);
            }
        }
    } else if (m_pVoice != nullptr) {
        AXVoiceBegin(m_pVoice);
        AXSetVoiceState(m_pVoice, state);
        AXVoiceEnd(m_pVoice);
    }
}

void CWiiVoice::VoicePause(bool pause, uint32_t fadeTime)
{
    CAxUserSection section;
    if (m_nActive == 0) {
        return;
    }
    const uint32_t now = GetTickCount();
    if (pause) {
        if (m_nPauseState != PAUSE_PLAYING && m_nPauseState != PAUSE_RESUMING) {
            return;
        }
        SuspendFades(now);
        if (fadeTime == 0) {
            if (m_nPauseState == PAUSE_PLAYING) {
                m_fPauseFactor = 0.0f;
                if (m_nChannels != static_cast<int32_t>(kSixChannels)) {
                    VolumeMixSet();
                }
            }
            m_nPauseState = PAUSE_PAUSED;
            SetVoicesState(AX_VOICE_STOP);
            return;
        }
        VoiceRampStart(&m_pauseRamp, m_nPauseState == PAUSE_PLAYING ? 1.0f : m_fPauseFactor, 0.0f, fadeTime, now);
        m_uiPauseSub = 0;
        m_nPauseState = PAUSE_PAUSING;
        return;
    }
    if (m_nPauseState == PAUSE_PAUSING) {
        ResumeFades(now);
        if (fadeTime == 0) {
            m_nPauseState = PAUSE_PLAYING;
            m_fPauseFactor = 1.0f;
            m_pauseRamp.time = 0;
            Remix();
        } else {
            m_nPauseState = PAUSE_RESUMING;
            VoiceRampStart(&m_pauseRamp, m_fPauseFactor, 1.0f, fadeTime, now);
        }
        return;
    }
    if (m_nPauseState != PAUSE_PAUSED) {
        return;
    }
    SetVoicesState(AX_VOICE_RUN);
    if (fadeTime == 0) {
        m_nPauseState = PAUSE_PLAYING;
        m_fPauseFactor = 1.0f;
        if (m_nStartedPaused == 0) {
            Remix();
        }
    } else {
        m_nPauseState = PAUSE_RESUMING;
        m_fPauseFactor = 0.0f;
        VoiceRampStart(&m_pauseRamp, 0.0f, 1.0f, fadeTime, now);
    }
    if (m_nStartedPaused != 0 && m_uiPendingFadeIn != 0) {
        m_nFadeState = FADE_IN;
        VoiceRampStart(&m_volumeRamp, 0.0f, m_fSavedVolume, m_uiPendingFadeIn, now);
        m_fVolume = 0.0f;
        m_uiPendingFadeIn = 0;
        VolumeMixSet();
    } else {
        ResumeFades(now);
    }
    m_nStartedPaused = 0;
}

void CWiiVoice::PauseFadeStep(uint32_t now)
{
    if (m_nPauseState != PAUSE_PAUSING && m_nPauseState != PAUSE_RESUMING) {
        return;
    }
    float factor = m_fPauseFactor;
    if (!bVoiceLinear(m_pauseRamp.from, m_pauseRamp.target, now - m_pauseRamp.start, m_pauseRamp.time, &factor)) {
        m_fPauseFactor = factor;
        Remix();
    } else if (m_nPauseState == PAUSE_RESUMING) {
        m_nPauseState = PAUSE_PLAYING;
        m_fPauseFactor = 1.0f;
        m_pauseRamp.time = 0;
        Remix();
    } else if (m_uiPauseSub == 0) {
        // The zero level reaches the voice over the next frames; the voice stops on the next pass.
        m_fPauseFactor = 0.0f;
        Remix();
        m_uiPauseSub = 1;
    } else {
        SetVoicesState(AX_VOICE_STOP);
        m_pauseRamp.time = 0;
        m_uiPauseSub = 0;
        m_nPauseState = PAUSE_PAUSED;
        m_fPauseFactor = 0.0f;
    }
}

void CWiiVoice::VoiceUpdate()
{
    CAxUserSection section;
    const uint32_t now = GetTickCount();
    if (m_masterRamp.running != 0 && now != m_masterRamp.start) {
        VoiceRampStep(&m_masterRamp, now, &m_fMasterVolume);
        Remix();
    }
    if (m_nActive == 0) {
        return;
    }
    if (m_nChannels == static_cast<int32_t>(kSixChannels)) {
        Update6Ch(now);
        return;
    }
    if (m_pitchRamp.running != 0) {
        VoiceRampStep(&m_pitchRamp, now, &m_fPitch);
        VoiceSetPitchActually(false);
    }
    if (m_nFadeState == FADE_IN || m_nFadeState == FADE_CHANGE) {
        const SVoiceRamp& r = m_volumeRamp;
        if (bVoiceLinear(r.from, r.target, now - r.start, r.time, &m_fVolume)) {
            m_nFadeState = FADE_NONE;
            m_volumeRamp.time = 0;
            m_uiStopFed = 0;
            m_uiStopPaused = 0;
            m_uiStopPauseStart = 0;
        }
        VolumeMixSet();
    } else if (m_nFadeState == FADE_STOP) {
        const uint32_t t = now - m_uiStopPaused - m_volumeRamp.start;
        if (t < m_volumeRamp.time) {
            m_stopCurve.Process(t - m_uiStopFed);
            m_uiStopFed = t;
            m_fVolume = m_stopCurve.m_fCurrent;
            VolumeMixSet();
        } else {
            m_fVolume = m_volumeRamp.target;
            VolumeMixSet();
            VoiceStop(0, MELA_CURVE_LINEAR);
            return;
        }
    }
    PauseFadeStep(now);
    if (m_pVoice != nullptr && AXGetVoiceState(m_pVoice) == AX_VOICE_STOP && m_nPauseState != PAUSE_PAUSED) {
        VoiceStop(0, MELA_CURVE_LINEAR);
    }
}
