// The in-memory voice back end's six-channel music: a "WiiBGM" file checked against the bytes given
// and the work buffer, its 640-byte header copied, its byte-interleaved channels laid out in six
// buffers of the work buffer in chunks of 10,000 bytes a pass, six voices started together on the
// 5.1 speakers, and their update, fade-out and stop.
#include "core/lowlib/raw_field.h"
#include "sound/mela/ax_user_section.h"
#include "sound/mela/mela_types.h"
#include "sound/mela/wii_voice.h"

#include <cmath>
#include <cstring>

namespace {

constexpr SRawField kSixBytesPerChannel = RawU32(0x1C);
constexpr SRawField kSixVoices = RawU32(0x20);
constexpr uint32_t kSixChannelHeaders = 0x40;
constexpr uint32_t kSixPriority = 31;

}  // namespace

uint32_t CWiiVoice::uiSixVoices() const
{
    const uint32_t n = static_cast<uint32_t>(nGetRawField(m_abySixHeader, kSixVoices));
    return n < kSixChannels ? n : kSixChannels;
}

int32_t CWiiVoice::VoicePlay6Ch(const uint8_t* file, uint32_t dataBytes, float volume, uint32_t flags)
{
    // The header, the six channels' data and their buffers must fit the bytes given and the work
    // buffer; the voices asked for are 1 to 6, each channel's start within its data.
    if (m_pWork == nullptr || dataBytes < kSixDataStart) {
        return MELA_ERR_FAILED;
    }
    const uint32_t perChannel = static_cast<uint32_t>(nGetRawField(file, kSixBytesPerChannel));
    const uint32_t voices = static_cast<uint32_t>(nGetRawField(file, kSixVoices));
    const uint64_t stride = (uint64_t{perChannel} + 63u) & ~uint64_t{63};
    if (voices < 1 || voices > kSixChannels || perChannel == 0
        || uint64_t{perChannel} * kSixChannels > dataBytes - kSixDataStart
        || stride * kSixChannels > m_uiWorkBytes) {
        return MELA_ERR_FAILED;
    }
    for (uint32_t k = 0; k < voices; ++k) {
        const uint8_t* header = file + kSixChannelHeaders + k * kChannelHeaderBytes;
        AXVoiceOffsets offsets{};
        AXPBADPCM adpcm{};
        WiiVoiceReadChannel(header, &offsets, &adpcm);
        if (WiiVoiceChannelRate(header) == 0 || offsets.currentAddress >= 2 * uint64_t{perChannel}) {
            return MELA_ERR_FAILED;
        }
    }
    m_pSixFile = file;
    std::memcpy(m_abySixHeader, file, kSixHeaderBytes);
    m_uiSixBytes = perChannel;
    m_uiSixStride = static_cast<uint32_t>(stride);
    for (uint32_t k = 0; k < kSixChannels; ++k) {
        m_pSixBuffer[k] = m_pWork + k * m_uiSixStride;
    }
    m_uiSixDone = 0;
    Deinterleave6Ch();
    return VoicePlay6ChActually(volume, flags);
}

void CWiiVoice::Deinterleave6Ch()
{
    if (m_pSixFile == nullptr || m_uiSixDone >= m_uiSixBytes) {
        return;
    }
    const uint32_t count = m_uiSixBytes - m_uiSixDone < kSixChunkBytes ? m_uiSixBytes - m_uiSixDone : kSixChunkBytes;
    const uint8_t* in = m_pSixFile + kSixDataStart + size_t{m_uiSixDone} * kSixChannels;
    for (uint32_t i = 0; i < count; ++i) {
        for (uint32_t k = 0; k < kSixChannels; ++k) {
            m_pSixBuffer[k][m_uiSixDone + i] = in[i * kSixChannels + k];
        }
    }
    m_uiSixDone += count;
}

int32_t CWiiVoice::VoicePlay6ChActually(float volume, uint32_t flags)
{
    const uint32_t voices = uiSixVoices();
    for (uint32_t k = 0; k < voices; ++k) {
        AXVoice* voice = AXAcquireVoiceEx(kSixPriority, &VoiceDropCallback, this);
        if (voice == nullptr) {
            for (AXVoice*& held : m_pSixVoice) {
                if (held != nullptr) {
                    AXFreeVoice(held);
                    held = nullptr;
                }
            }
            return MELA_ERR_FAILED;
        }
        m_pSixVoice[k] = voice;
        AXSetVoiceMixerSelect(voice, 1);
    }
    m_fVolume = volume;
    m_nSixRoute = (flags & FLAG_ROUTE_PAD) != 0 ? 2 : ((flags & FLAG_ROUTE_BOTH) != 0 ? 1 : 0);
    const uint32_t base = m_uiDefaultRate != 0 ? m_uiDefaultRate : kMelaDefaultSampleRate;
    for (uint32_t k = 0; k < voices; ++k) {
        AXVoice* voice = m_pSixVoice[k];
        const uint8_t* header = m_abySixHeader + kSixChannelHeaders + k * kChannelHeaderBytes;
        AXVoiceOffsets offsets{};
        AXPBADPCM adpcm{};
        WiiVoiceReadChannel(header, &offsets, &adpcm);
        offsets.loopAddress = 2;
        offsets.endAddress = 2 * m_uiSixBytes - 1;
        offsets.data = m_pSixBuffer[k];
        offsets.dataBytes = m_uiSixBytes;
        const uint32_t rate = WiiVoiceChannelRate(header);
        AXVoiceBegin(voice);
        AXSetVoiceOffsets(voice, &offsets);
        AXSetVoiceAdpcm(voice, &adpcm);
        AXSetVoiceType(voice, AX_VOICE_STREAM);
        const AXPBVE silent{0, 0};
        AXSetVoiceVe(voice, &silent);
        const AXChannelMix zero[kAxMaxChannels] = {};
        AXSetVoiceDeviceMix(voice, AX_DEVICE_TV, 0, zero);
        const AXPBVE full{32767, 0};
        AXSetVoiceVe(voice, &full);
        const float ratio = std::exp2(m_fPitch) * static_cast<float>(rate) / static_cast<float>(base);
        const uint32_t fixed = static_cast<uint32_t>(ratio * 65536.0f);
        const AXPBSRC src{static_cast<uint16_t>(fixed >> 16), static_cast<uint16_t>(fixed & 0xFFFFu)};
        AXSetVoiceSrc(voice, &src);
        AXVoiceEnd(voice);
        m_uiStreamRate = rate;
    }
    VolumeMixSet6ch();
    {
        CAxUserSection together;
        for (uint32_t k = 0; k < voices; ++k) {
            AXSetVoiceState(m_pSixVoice[k], AX_VOICE_RUN);
        }
    }
    m_nActive = 1;
    m_nChannels = static_cast<int32_t>(kSixChannels);
    m_nSixFadeState = 0;
    m_fSixFadeFrom = 0.0f;
    m_uiSixFadeTime = 0;
    m_uiSixFadeStart = 0;
    return 1;
}

void CWiiVoice::VoiceStop_6Ch(uint32_t fadeTime)
{
    if (fadeTime != 0) {
        m_nSixFadeState = 2;
        m_fSixFadeFrom = m_fVolume;
        m_uiSixFadeTime = fadeTime;
        m_uiSixFadeStart = GetTickCount();
        return;
    }
    {
        CAxUserSection together;
        for (AXVoice*& voice : m_pSixVoice) {
            if (voice != nullptr) {
                AXVoiceBegin(voice);
                AXSetVoiceState(voice, AX_VOICE_STOP);
                AXVoiceEnd(voice);
                AXFreeVoice(voice);
                voice = nullptr;
            }
        }
    }
    m_nActive = 0;
    m_nSixFadeState = 0;
    m_pSixFile = nullptr;
}

void CWiiVoice::Update6Ch(uint32_t now)
{
    Deinterleave6Ch();
    if (m_pSixVoice[0] != nullptr && AXGetVoiceState(m_pSixVoice[0]) == AX_VOICE_STOP
        && m_nPauseState != PAUSE_PAUSED) {
        VoiceStop_6Ch(0);
        return;
    }
    PauseFadeStep(now);
    if (m_nSixFadeState == 2) {
        const uint32_t elapsed = now - m_uiSixFadeStart;
        if (elapsed < m_uiSixFadeTime) {
            m_fVolume = m_fSixFadeFrom * (1.0f - static_cast<float>(elapsed) / static_cast<float>(m_uiSixFadeTime));
            VolumeMixSet6ch();
        } else {
            VoiceStop_6Ch(0);
        }
    }
}
