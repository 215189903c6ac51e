// Least body of the in-memory player's back-end voice: its registry, reverb level and drop check, and the
// player's calls kept for tests.
#include "sound/mela/wii_voice.h"

#include <atomic>

namespace {
std::atomic<CWiiVoice*> g_registry[CWiiVoice::kRegistrySize];
}

CWiiVoice::CWiiVoice()
{
    for (std::atomic<CWiiVoice*>& entry : g_registry) {
        CWiiVoice* empty = nullptr;
        if (entry.compare_exchange_strong(empty, this)) {
            break;
        }
    }
}

CWiiVoice::~CWiiVoice()
{
    for (std::atomic<CWiiVoice*>& entry : g_registry) {
        CWiiVoice* self = this;
        entry.compare_exchange_strong(self, nullptr);
    }
}

CWiiVoice* CWiiVoice::pcRegistered(uint32_t entry)
{
    return entry < kRegistrySize ? g_registry[entry].load() : nullptr;
}

int32_t CWiiVoice::SetReverbMode(uint32_t, float level)
{
    if (!(level >= 0.0f && level <= 1.0f)) {
        return -5;
    }
    m_fReverbLevel = level;
    return 0;
}

int32_t CWiiVoice::VoiceDrop(AXVoice*) { return 0; }

void CWiiVoice::VoiceInit(void* buffer, int32_t processorCore, int32_t soundMode, int32_t drcMode)
{
    m_pBuffer = buffer;
    m_settings[0] = processorCore;
    m_settings[1] = soundMode;
    m_settings[2] = drcMode;
    m_bPlaying = false;
    m_bPaused = false;
}

void CWiiVoice::VoiceTerm()
{
    m_bPlaying = false;
    m_bPaused = false;
    m_pBuffer = nullptr;
}

void CWiiVoice::Start(const void* data, uint32_t offset, float volume, float pitch, float send, int32_t cutoff)
{
    if (m_bPlaying) {
        VoiceStop(0, 0);
    }
    m_pPlayedData = data;
    m_uiPlayedOffset = offset;
    m_fVolume = volume;
    m_fPitch = pitch;
    m_fSend = send;
    m_uiLpf = static_cast<uint32_t>(cutoff);
    m_bPlaying = true;
    m_bPaused = false;
    ++m_uiPlays;
}

int32_t CWiiVoice::VoicePlay2D(const void* data, uint32_t offset, uint32_t, int32_t cutoff, uint32_t, uint32_t,
                               uint8_t, float volume, float pitch, float send, float pan, float)
{
    Start(data, offset, volume, pitch, send, cutoff);
    m_b3D = false;
    m_fPan = pan;
    return 0;
}

int32_t CWiiVoice::VoicePlay3D(const void* data, uint32_t offset, uint32_t, int32_t cutoff, uint32_t, uint32_t,
                               uint8_t, float volume, float pitch, float send, float panX, float panZ,
                               float distanceGain, const float* gain5, const float* gain2, float)
{
    Start(data, offset, volume, pitch, send, cutoff);
    m_b3D = true;
    m_ui3DUpdates = 0;
    VoiceSet3DParam(panX, panZ, distanceGain, gain5, gain2);
    return 0;
}

void CWiiVoice::VoiceSet3DParam(float panX, float, float distanceGain, const float*, const float*)
{
    m_fPan = panX;
    m_fDistanceGain = distanceGain;
    ++m_ui3DUpdates;
}

void CWiiVoice::VoiceStop(uint32_t time, uint32_t curve)
{
    if (!m_bPlaying) {
        return;
    }
    m_uiStopTime = time;
    m_uiStopCurve = curve;
    m_bPlaying = false;
    m_bPaused = false;
    ++m_uiStops;
}

void CWiiVoice::VoicePause(bool pause, uint32_t) { m_bPaused = m_bPlaying && pause; }

uint32_t CWiiVoice::VoiceGetStatus(MELAIMSSTATUS* status) const
{
    uint32_t word = 0;
    if (m_bPlaying) {
        word = MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_PLAY_STATE_2 | (m_bPaused ? MELA_IMSSTAT_PAUSED : 0u);
    }
    if (status != nullptr) {
        *status = MELAIMSSTATUS{word, m_fVolume, m_fPitch, 0.0f, 0};
    }
    return word;
}
