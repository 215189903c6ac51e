// The in-memory voice back end's levels: the speaker values of a 2-D sound (pan law, centre only,
// front only) or a 3-D sound (the 3-D stage's speaker levels), the fold-down to the TV's and the
// GamePad's output modes, the routes, the effect and ducking sends, the per-frame ramp with which the
// levels reach the voice, and the six-channel mix written at once.
#include "sound/mela/mela_3d.h"
#include "sound/mela/mela_types.h"
#include "sound/mela/wii_voice.h"

namespace {

// The stereo fold-down of five speakers.
void VoiceFoldStereo(const SVoiceSpeakers& s, float* left, float* right)
{
    *left = MelaClamp01(kMelaHalfPower * (s.l + kMelaHalfPower * s.c + kMelaHalfPower * s.ls));
    *right = MelaClamp01(kMelaHalfPower * (s.r + kMelaHalfPower * s.c + kMelaHalfPower * s.rs));
}

int32_t nVoiceLevel(float value) { return static_cast<int32_t>(value * 32767.0f); }

// Every channel of an output's mix at its level, the effect send on the first aux bus and, on the
// TV's first channel, the ducking level on the third (null: none).
void VoiceWriteMix(AXVoice* voice, uint32_t device, const SMelaLevel* levels, uint32_t channels, float send,
                   const SMelaLevel* ducking)
{
    AXChannelMix mix[kAxMaxChannels] = {};
    for (uint32_t c = 0; c < channels; ++c) {
        MelaSetBus(mix[c].main, mix[c].mainDelta, levels[c]);
        MelaSetBus(mix[c].auxA, mix[c].auxADelta, levels[c], send);
    }
    if (ducking != nullptr) {
        MelaSetBus(mix[0].auxC, mix[0].auxCDelta, *ducking);
    }
    AXSetVoiceDeviceMix(voice, device, 0, mix);
}

}  // namespace

void VoiceFoldTv(const SVoiceSpeakers& s, int32_t tvMode, float* tv6)
{
    for (uint32_t c = 0; c < 6; ++c) {
        tv6[c] = 0.0f;
    }
    float left = 0.0f;
    float right = 0.0f;
    VoiceFoldStereo(s, &left, &right);
    if (tvMode == static_cast<int32_t>(MELA_SOUND_MODE_MONO)) {
        tv6[0] = tv6[1] = 0.5f * left + 0.5f * right;
    } else if (tvMode == static_cast<int32_t>(MELA_SOUND_MODE_STEREO)) {
        tv6[0] = left;
        tv6[1] = right;
    } else {
        tv6[0] = s.l;
        tv6[1] = s.r;
        tv6[2] = s.ls;
        tv6[3] = s.rs;
        tv6[4] = s.c;
        tv6[5] = s.lfe;
    }
}

void VoiceFoldGamePad(const SVoiceSpeakers& s, int32_t padMode, bool bOtherAsIs, float* drc4)
{
    for (uint32_t c = 0; c < 4; ++c) {
        drc4[c] = 0.0f;
    }
    float left = 0.0f;
    float right = 0.0f;
    VoiceFoldStereo(s, &left, &right);
    if (padMode == 4) {
        drc4[0] = MelaClamp01(kMelaHalfPower * (s.l + kMelaHalfPower * s.c));
        drc4[1] = MelaClamp01(kMelaHalfPower * (s.r + kMelaHalfPower * s.c));
        drc4[2] = s.ls;
        drc4[3] = s.rs;
    } else if (padMode == 2) {
        drc4[0] = left;
        drc4[1] = right;
    } else if (padMode == 1) {
        drc4[0] = drc4[1] = 0.5f * left + 0.5f * right;
    } else if (bOtherAsIs) {
        drc4[0] = s.l;
        drc4[1] = s.r;
        drc4[2] = s.ls;
        drc4[3] = s.rs;
    }
}

void CWiiVoice::VolumeMixSet()
{
    float g = m_fVolume * m_fMasterVolume * m_fPauseFactor;
    SVoiceSpeakers s{};
    if (m_nMode == MODE_2D) {
        if ((m_uiFlags & FLAG_CENTRE) != 0) {
            s.c = MelaClamp01(g);
        } else {
            float five[5] = {};
            float two[2] = {};
            CWii3DSe::PanToVolume5ch(five, two, m_fPan, (m_uiFlags & FLAG_FRONT_ONLY) != 0 ? -1.0f : 0.0f, g, 0.0f);
            s.l = five[0];
            s.r = five[1];
            s.ls = five[3];
            s.rs = five[4];
        }
    } else if (m_nMode == MODE_3D) {
        g *= m_fGain3D;
        s.l = g * m_fSpeaker[0];
        s.r = g * m_fSpeaker[1];
        s.ls = g * m_fSpeaker[2];
        s.rs = g * m_fSpeaker[3];
    }
    s.l = MelaClamp01(s.l);
    s.r = MelaClamp01(s.r);
    s.ls = MelaClamp01(s.ls);
    s.rs = MelaClamp01(s.rs);
    // A route outside the three changes nothing, the ducking level included.
    if (m_nRoute < 0 || m_nRoute > 2) {
        return;
    }
    if (m_levels.duckingOn != 0) {
        m_levels.ducking.target = nVoiceLevel(g);
    }
    if (m_nRoute != 2) {
        float tv[6] = {};
        VoiceFoldTv(s, m_nTvMode, tv);
        for (uint32_t c = 0; c < 6; ++c) {
            m_levels.tv[c].target = nVoiceLevel(tv[c]);
        }
    }
    if (m_nRoute != 0) {
        float drc[4] = {};
        VoiceFoldGamePad(s, m_nPadMode, false, drc);
        for (uint32_t c = 0; c < 4; ++c) {
            m_levels.drc[c].target = nVoiceLevel(drc[c]);
        }
    }
    m_levels.dirty = 1;
}

void CWiiVoice::LevelFrame()
{
    SVoiceLevels& l = m_levels;
    bool bChanged = bMelaLevelsArrive(l.tv, 6);
    bChanged = bMelaLevelsArrive(l.drc, 4) || bChanged;
    bool bDucking = false;
    if (l.duckingOn != 0 && bMelaLevelsArrive(&l.ducking, 1)) {
        bDucking = true;
        bChanged = true;
    }
    if (l.dirty != 0) {
        MelaLevelsStart(l.tv, 6);
        MelaLevelsStart(l.drc, 4);
        if (l.duckingOn != 0) {
            MelaLevelsStart(&l.ducking, 1);
            bDucking = true;
        }
        l.dirty = 0;
        bChanged = true;
    }
    if (!bChanged || m_pVoice == nullptr) {
        return;
    }
    const float send = m_fEffectSend * m_fReverbLevel;
    VoiceWriteMix(m_pVoice, AX_DEVICE_TV, l.tv, 6, send, bDucking ? &l.ducking : nullptr);
    VoiceWriteMix(m_pVoice, AX_DEVICE_DRC, l.drc, 4, send, nullptr);
}

void CWiiVoice::VolumeMixSet6ch()
{
    const float g = MelaClamp01(m_fVolume * m_fMasterVolume * m_fPauseFactor);
    for (uint32_t k = 0; k < kSixChannels; ++k) {
        AXVoice* voice = m_pSixVoice[k];
        if (voice == nullptr) {
            continue;
        }
        // Channels 0 to 5 on left, right, centre, low frequency, rear left, rear right.
        SVoiceSpeakers s{};
        float* const speaker[kSixChannels] = {&s.l, &s.r, &s.c, &s.lfe, &s.ls, &s.rs};
        *speaker[k] = g;
        float tv[6] = {};
        VoiceFoldTv(s, m_nTvMode, tv);
        // Written at once: each level where it stands, with no ramp.
        SMelaLevel levels[6] = {};
        for (uint32_t c = 0; c < 6; ++c) {
            levels[c].current = nVoiceLevel(tv[c]);
        }
        AXVoiceBegin(voice);
        VoiceWriteMix(voice, AX_DEVICE_TV, levels, 6, 0.0f, nullptr);
        if (m_nSixRoute == 1 || m_nSixRoute == 2) {
            float drc[4] = {};
            VoiceFoldGamePad(s, m_nPadMode, true, drc);
            for (uint32_t c = 0; c < 4; ++c) {
                levels[c].current = nVoiceLevel(drc[c]);
            }
            VoiceWriteMix(voice, AX_DEVICE_DRC, levels, 4, 0.0f, nullptr);
        }
        AXVoiceEnd(voice);
    }
}
