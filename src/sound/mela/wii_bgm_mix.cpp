// The streamed-music back end's voices: one platform voice per channel set up on its ring, the mix of
// each channel onto the TV's and the GamePad's outputs by sound mode, output selection and ducking,
// the mixes ramped every audio frame, and the fades and changes of volume, pause, resume, pitch,
// low-pass filter, effect send and sub-track gains.
#include "sound/mela/ax_user_section.h"
#include "sound/mela/mela_device.h"
#include "sound/mela/mela_types.h"
#include "sound/mela/wii_bgm.h"
#include "sound/mela/wii_se.h"

#include <cmath>

namespace {

constexpr uint32_t kVoicePriority = 31;
constexpr uint32_t kLpfTop = 16000;

bool bMixedChannelCount(uint32_t channels)
{
    return channels == 2 || channels == 4 || channels == 6 || channels == 12;
}

}  // namespace

// Returns 1 with a voice for each channel set up on its ring but not yet running; the caller picks
// the run state. It returns -1 with no voice held if one can't be acquired. The ring, the header
// and the PLAYING state must be in place before the call, because the offsets, the ADPCM state and
// the first mix are read from them.
int32_t CWiiBgm::VoicePlayActually()
{
    const uint32_t ch = m_header.channels;
    for (uint32_t k = 0; k < ch; ++k) {
        AXVoice* voice = AXAcquireVoiceEx(kVoicePriority, &BgmDropCallback, this);
        if (voice == nullptr) {
            // All voices are acquired before the first is configured, so a shortage at channel k
            // only has to give back voices 0 to k-1.
            for (uint32_t j = 0; j < k; ++j) {
                AXFreeVoice(m_pVoice[j]);
                m_pVoice[j] = nullptr;
            }
            return -1;
        }
        AXSetVoiceMixerSelect(voice, 1);
        m_pVoice[k] = voice;
    }
    for (uint32_t k = 0; k < ch; ++k) {
        AXVoice* const voice = m_pVoice[k];
        const SBgmChannelHeader& h = m_header.channel[k];
        AXVoiceBegin(voice);
        AXVoiceOffsets offsets{};
        offsets.format = AX_FORMAT_ADPCM;
        offsets.loopFlag = 1;
        // Addresses count 4-bit nibbles while m_uiRingSize counts bytes, hence the factor of two
        // in the end address. The loop goes to nibble 2 because nibbles 0 and 1 are the predictor
        // and scale byte of the first ADPCM frame, not samples.
        offsets.loopAddress = 2;
        offsets.endAddress = 2 * m_uiRingSize - 1;
        offsets.currentAddress = h.initialAddress;
        offsets.data = m_pRing[k];
        offsets.dataBytes = m_uiRingSize;
        AXSetVoiceOffsets(voice, &offsets);
        AXPBADPCM adpcm{};
        for (uint32_t i = 0; i < 16; ++i) {
            adpcm.coefs[i] = h.coefs[i];
        }
        adpcm.gain = h.gain;
        adpcm.predScale = h.predScale;
        adpcm.yn1 = h.yn1;
        adpcm.yn2 = h.yn2;
        AXSetVoiceAdpcm(voice, &adpcm);
        // The loop's predictor and scale have to match the byte now at the start of the ring.
        // bReadChunk sets them again each time it writes new data there, as the voice would
        // otherwise decode the next lap with an old scale.
        const AXPBADPCMLOOP loop{m_pRing[k][0], 0, 0};
        AXSetVoiceAdpcmLoop(voice, &loop);
        AXSetVoiceType(voice, AX_VOICE_STREAM);
        if (bMixedChannelCount(ch)) {
            AXWrapSetVoiceMix(voice, m_fVolume * m_master.value * fChannelGain(k), false, m_drcVolume.value);
        }
        m_uiStreamRate = h.sampleRate;
        AXVoiceEnd(voice);
    }
    // One ratio serves every voice, so the channels stay in step; it is taken from m_uiStreamRate,
    // which the loop leaves at the last channel's rate.
    SetRatioAll();
    return 1;
}

// The second sub-track gain covers the upper half of a 4- or 12-channel stream: channels 2 and 3
// of four, or 6 to 11 of twelve. Every other channel takes the first gain.
float CWiiBgm::fChannelGain(uint32_t channel) const
{
    const uint32_t ch = m_header.channels;
    if ((ch == 4 && channel >= 2) || (ch == 12 && channel >= 6)) {
        return m_subTrack[1].value;
    }
    return m_subTrack[0].value;
}

// Recomputes the targets of every held voice from the current volume, master, sub-track and
// ducking values. Code that changes one of those fields calls this afterwards for the change to be
// heard. Outside PLAYING it does nothing, which is why bPlaySetUp sets that state before its first
// mix.
void CWiiBgm::SetVolumeActually()
{
    if (m_nState.load() != STATE_PLAYING || !bMixedChannelCount(m_header.channels)) {
        return;
    }
    for (uint32_t k = 0; k < m_header.channels; ++k) {
        if (m_pVoice[k] != nullptr) {
            AXWrapSetVoiceMix(m_pVoice[k], m_fVolume * m_master.value * fChannelGain(k), false, m_drcVolume.value);
        }
    }
}

// Spreads one channel's gain g over six virtual speakers, folds those down for the TV's and the
// GamePad's modes, and stores the results as targets in m_out. Nothing reaches the voice here;
// MixFrame picks the targets up through mixChanged. The channel is found by searching m_pVoice, so
// a voice that isn't held is ignored.
void CWiiBgm::AXWrapSetVoiceMix(AXVoice* voice, float g, bool, float d)
{
    uint32_t k = 0;
    while (k < kBgmMaxChannels && m_pVoice[k] != voice) {
        ++k;
    }
    const uint32_t n = m_header.channels;
    if (k == kBgmMaxChannels || voice == nullptr) {
        return;
    }
    // The speakers: L, R, Ls, Rs, C, LFE.
    float v[6] = {};
    if (n == 2 && (m_uiPlayFlags & MELA_STRPLAY_PLAIN_STEREO) != 0) {
        v[k == 0 ? 0 : 1] = g;
    } else if (n == 2) {
        // Half of the gain goes to the front and half to the rear of the same side. With g = 1 and
        // d = 0.5, channel 0 puts 0.25 on L and 0.25 on Ls.
        v[k == 0 ? 0 : 1] = 0.5f * g * d;
        v[k == 0 ? 2 : 3] = 0.5f * g * d;
    } else if (n == 4) {
        v[(k % 2) == 0 ? 0 : 1] = g;
    } else if (n == 6 || n == 12) {
        // Maps the stream's channel order L, R, C, LFE, Ls, Rs to the order of v. Channel 2 lands
        // on v[4], the centre, and so does channel 8 of a 12-channel stream, since 8 % 6 is 2.
        static constexpr uint32_t kSpeaker[6] = {0, 1, 4, 5, 2, 3};
        v[kSpeaker[k % 6]] = g;
    }
    for (float& s : v) {
        s = MelaClamp01(s);
    }
    // The stereo fold-down adds centre and surround at reduced level to each side and leaves the
    // LFE out; the TV modes below carry v[5] in its own slot instead.
    const float sL = MelaClamp01(kMelaHalfPower * (v[0] + kMelaHalfPower * v[4] + kMelaHalfPower * v[2]));
    const float sR = MelaClamp01(kMelaHalfPower * (v[1] + kMelaHalfPower * v[4] + kMelaHalfPower * v[3]));
    const float m = 0.5f * sL + 0.5f * sR;
    float tv[6] = {};
    if (m_nTvMode == static_cast<int32_t>(MELA_SOUND_MODE_6CH)) {
        for (uint32_t c = 0; c < 6; ++c) {
            tv[c] = v[c];
        }
    } else if (m_nTvMode == static_cast<int32_t>(MELA_SOUND_MODE_MONO)) {
        tv[0] = m;
        tv[1] = m;
        tv[5] = v[5];
    } else {
        tv[0] = sL;
        tv[1] = sR;
        tv[5] = v[5];
    }
    float drc[4] = {};
    if (m_nDrcMode == 4) {
        drc[0] = MelaClamp01(v[0] + 0.5f * v[4]);
        drc[1] = MelaClamp01(v[1] + 0.5f * v[4]);
        drc[2] = v[2];
        drc[3] = v[3];
    } else if (m_nDrcMode == 1) {
        drc[0] = m;
        drc[1] = m;
    } else {
        drc[0] = sL;
        drc[1] = sR;
    }
    // A two-channel stream has the GamePad volume in its speakers already (or plays as plain stereo
    // without it); the others take it here.
    if (n != 2) {
        for (float& s : drc) {
            s *= d;
        }
    }
    SBgmChannelOut& out = m_out[k];
    // An output selection of 0 feeds the TV alone, 2 the GamePad alone and 1 both. The targets of
    // an output that isn't selected are left as they were, which is silent after
    // StrParameterInitialize has reset m_out.
    if (m_nOutput != 2) {
        MelaSetLevelTargets(out.tv, out.tvMain, tv, 6, m_fDuckTv);
    }
    if (m_nOutput != 0) {
        MelaSetLevelTargets(out.drc, out.drcMain, drc, 4, m_fDuckDrc);
    }
    out.mixChanged = 1;
}

// Pitch is in octaves, so -1 halves the speed and 1 doubles it. The ratio of stream rate to device
// rate is split into a 16-bit whole part and a 16-bit fraction: 32000 on a 48000 device gives
// 43690, that is 0 and 43690.
void CWiiBgm::SetRatioAll()
{
    const uint32_t device = m_uiDefaultRate != 0 ? m_uiDefaultRate : kMelaDefaultSampleRate;
    const double ratio = static_cast<double>(m_uiStreamRate) * std::exp2(static_cast<double>(m_fPitch)) / device;
    const uint32_t fixed = static_cast<uint32_t>(ratio * 65536.0);
    const AXPBSRC src{static_cast<uint16_t>(fixed >> 16), static_cast<uint16_t>(fixed & 0xFFFF)};
    for (uint32_t k = 0; k < m_header.channels && k < kBgmMaxChannels; ++k) {
        if (m_pVoice[k] != nullptr) {
            AXSetVoiceSrc(m_pVoice[k], &src);
        }
    }
}

void CWiiBgm::SetVoicesState(uint32_t state)
{
    for (uint32_t k = 0; k < m_header.channels && k < kBgmMaxChannels; ++k) {
        if (m_pVoice[k] != nullptr) {
            AXSetVoiceState(m_pVoice[k], state);
        }
    }
}

void CWiiBgm::ApplyLpf(uint32_t cutoff, bool bWhole)
{
    // A cutoff of 0 counts as unset and, like one above the top, becomes 16000; this also keeps
    // the value within the 16 bits passed on.
    const uint32_t hz = (cutoff == 0 || cutoff > kLpfTop) ? kLpfTop : cutoff;
    uint16_t a0 = 0;
    uint16_t b0 = 0;
    AXComputeLpfCoefs(static_cast<uint16_t>(hz), &a0, &b0);
    for (uint32_t k = 0; k < m_header.channels && k < kBgmMaxChannels; ++k) {
        if (m_pVoice[k] == nullptr) {
            continue;
        }
        // Writing the whole block also zeroes the filter's history. Once the voice's envelope has
        // started, only the coefficients are replaced, so that a change of cutoff doesn't cut into
        // the running signal.
        if (bWhole || m_out[k].envelopeStarted == 0) {
            const AXPBLPF lpf{1, 0, a0, b0};
            AXSetVoiceLpf(m_pVoice[k], &lpf);
        } else {
            AXSetVoiceLpfCoefs(m_pVoice[k], a0, b0);
        }
    }
}

// Begins at the volume reached so far, so a fade that replaces another one doesn't jump. The pause
// phase and the stop and fade-in flags are left to the caller, as they decide what FadeFrame does
// at the end.
void CWiiBgm::StartFade(uint32_t time, float target, uint32_t curve)
{
    m_bFadeActive = 1;
    m_uiFadeStart = GetTickCount();
    m_uiFadeTime = time;
    m_fFadeTarget = target;
    m_fFadeFrom = m_fVolume;
    m_uiFadeElapsed = 0;
    m_fade.Setup(time, m_fFadeFrom, target, static_cast<ECurveType>(curve));
    m_fade.m_bPaused = 0;
}

// Leaves m_fVolume where the fade had brought it, and m_nPausePhase too, so a caller that ends a
// pause or resume has to reset both itself.
void CWiiBgm::CancelFade()
{
    m_bFadeActive = 0;
    m_bStopping = 0;
    m_bFadingIn = 0;
    m_uiFadeTime = 0;
    m_fade.m_bPaused = 1;
    m_fade.m_fFadeTime = 0.0f;
}

void CWiiBgm::AudioFrameCallback()
{
    // The mix goes first, so targets set by the fade, ducking and sub-track steps below are taken
    // up by the next frame's MixFrame.
    MixFrame();
    if (m_nState.load() != STATE_PLAYING) {
        return;
    }
    if (m_pVoice[0] != nullptr) {
        FadeFrame();
        DuckingFrame();
    }
    SubTrackFrame();
    if (m_nState.load() != STATE_PLAYING) {
        return;
    }
    TrackPosition();
    // A play-once stream that is read to its end and has its tail silence written needs nothing
    // more from the read thread.
    const bool bAllRead = m_bOneShot != 0 && m_bEndOfData != 0 && m_bTailSilence == 0;
    // Woken only when a pass would find a refill to make or tail silence to write, once the frames
    // are done; a later frame asks again.
    if (m_bLocked.load() == 0 && m_bDropped == 0 && !bAllRead && bReadPassFinds()) {
        m_bReadWakeOwed.store(true);
    }
}

void CWiiBgm::AfterAudioFrames()
{
    if (m_bReadWakeOwed.exchange(false)) {
        WakeRead();
    }
}

void CWiiBgm::MixFrame()
{
    for (uint32_t k = 0; k < kBgmMaxChannels; ++k) {
        AXVoice* const voice = m_pVoice[k];
        if (voice == nullptr) {
            continue;
        }
        SBgmChannelOut& out = m_out[k];
        bool bChanged = false;
        // Each voice fades in over its first frame. That frame starts the envelope at 0 with a
        // step of 0x155, or 341, which adds up to 32736 after 96 steps; the next frame sets the
        // full 0x7FFF with no step left.
        if (out.envelopeStep != 0) {
            out.envelopeVolume = 0x7FFF;
            out.envelopeStep = 0;
            bChanged = true;
            const AXPBVE ve{0x7FFF, 0};
            AXSetVoiceVe(voice, &ve);
        } else if (out.envelopeStarted == 0) {
            out.envelopeVolume = 0;
            out.envelopeStep = 0x155;
            out.envelopeStarted = 1;
            const AXPBVE ve{0, 0x155};
            AXSetVoiceVe(voice, &ve);
        }
        // The call stands to the left of || so that it is made for each of the four arrays. With
        // the operands swapped, the first change would short-circuit the others and leave their
        // levels behind.
        bChanged = bMelaLevelsArrive(out.tv, 6) || bChanged;
        bChanged = bMelaLevelsArrive(out.tvMain, 6) || bChanged;
        bChanged = bMelaLevelsArrive(out.drc, 4) || bChanged;
        bChanged = bMelaLevelsArrive(out.drcMain, 4) || bChanged;
        if (out.mixChanged != 0) {
            // New ramps start only after the old ones have been brought to their end above.
            MelaLevelsStart(out.tv, 6);
            MelaLevelsStart(out.tvMain, 6);
            MelaLevelsStart(out.drc, 4);
            MelaLevelsStart(out.drcMain, 4);
            out.mixChanged = 0;
            bChanged = true;
        }
        if (!bChanged) {
            continue;
        }
        const bool bAuxB = m_byRoute == 3;
        AXChannelMix tv[kAxMaxChannels] = {};
        for (uint32_t c = 0; c < 6; ++c) {
            // The separate tv and drc levels are handed over only on route 3; on other routes the
            // main levels alone make up the mix. The effect send applies to the TV, and the
            // GamePad passes 0.
            MelaSetMixChannel(tv[c], out.tvMain[c], m_fEffectSend, bAuxB ? &out.tv[c] : nullptr);
        }
        AXChannelMix drc[kAxMaxChannels] = {};
        for (uint32_t c = 0; c < 4; ++c) {
            MelaSetMixChannel(drc[c], out.drcMain[c], 0.0f, bAuxB ? &out.drc[c] : nullptr);
        }
        AXSetVoiceDeviceMix(voice, AX_DEVICE_TV, 0, tv);
        AXSetVoiceDeviceMix(voice, AX_DEVICE_DRC, 0, drc);
    }
}

void CWiiBgm::FadeFrame()
{
    if (m_bFadeActive == 0) {
        return;
    }
    // Unsigned subtraction keeps the elapsed time right when the tick counter wraps. Process gets
    // only the ticks since the previous frame, so m_uiFadeElapsed has to be updated with it.
    const uint32_t elapsed = GetTickCount() - m_uiFadeStart;
    m_fade.Process(elapsed - m_uiFadeElapsed);
    m_uiFadeElapsed = elapsed;
    if (elapsed == 0) {
        return;
    }
    if (elapsed < m_uiFadeTime) {
        m_fVolume = m_fade.m_fCurrent;
        SetVolumeActually();
        return;
    }
    m_fade.m_bPaused = 1;
    m_fade.m_fCurrent = m_fade.m_fTo;
    m_fade.m_fFadeTime = 0.0f;
    if (m_bStopping != 0) {
        // Silent from the fade's end on, however soon the command thread carries out the stop.
        m_fVolume = m_fFadeTarget;
        SetVolumeActually();
        SMelaStrPlayerReq stop;
        stop.flags = MELA_STRREQ_STOP;
        BgmStop_QueueTop(stop);
        m_bFadeActive = 0;
        return;
    }
    m_fVolume = m_fFadeTarget;
    SetVolumeActually();
    m_bFadeActive = 0;
    m_uiFadeTime = 0;
    m_bFadingIn = 0;
    m_uiFadeStart = 0;
    m_fFadeTarget = 0.0f;
    // Phase 1 is a fade down to a pause. The voices are stopped only now that the volume has
    // reached its target, and the phase returns to 0, which tells BgmResumeExec that they have to
    // be started again.
    if (m_nPausePhase == 1) {
        SetVoicesState(AX_VOICE_STOP);
    }
    m_nPausePhase = 0;
    m_fFadeFrom = 0.0f;
}

void CWiiBgm::DuckingFrame()
{
    if (m_byRoute != 3 || m_pDevice == nullptr) {
        return;
    }
    const float tv = m_pDevice->GetDuckingGain();
    const float drc = m_pDevice->GetDuckingGain_DRC();
    // The targets are recomputed only when a gain differs from the one last applied, so steady
    // ducking costs no new ramps.
    if (tv != m_fDuckTv || drc != m_fDuckDrc) {
        m_fDuckTv = tv;
        m_fDuckDrc = drc;
        SetVolumeActually();
    }
}

void CWiiBgm::SubTrackFrame()
{
    const uint32_t now = GetTickCount();
    for (SBgmGainFade& gain : m_subTrack) {
        if (gain.active != 0 && now != gain.startTime) {
            gain.Advance(now);
            gain.value = MelaClamp01(gain.value);
            SetVolumeActually();
        }
    }
}

int32_t CWiiBgm::BgmSetTrackVolume(const SMelaStrPlayerReq& req)
{
    CAxUserSection user;
    const uint32_t now = GetTickCount();
    auto set = [&](uint32_t gain, uint32_t track) {
        m_subTrack[gain].Set(req.subTrackVolume[track], req.subTrackFadeTime[track], now);
        // Without a fade time the mix is recomputed at once; otherwise SubTrackFrame does it as
        // the gain advances.
        if (req.subTrackFadeTime[track] == 0) {
            SetVolumeActually();
        }
    };
    if ((req.subTrackMask & 1u) != 0) {
        set(0, 0);
    }
    if ((req.subTrackMask & 2u) != 0) {
        set(1, 1);
    }
    if ((req.subTrackMask & 3u) != 0) {
        set(0, 0);
        set(1, 1);
    }
    return MELA_OK;
}

void CWiiBgm::PitchUpdate()
{
    if (m_bPitchFade == 0) {
        return;
    }
    const uint32_t elapsed = GetTickCount() - m_uiPitchStart;
    if (elapsed == 0) {
        return;
    }
    if (elapsed >= m_uiPitchTime) {
        m_fPitch = m_fPitchTarget;
        SetRatioAll();
        m_bPitchFade = 0;
        m_uiPitchTime = 0;
        m_uiPitchStart = 0;
        m_fPitchTarget = 0.0f;
        m_fPitchFrom = 0.0f;
        return;
    }
    // The interpolation is linear in octaves, not in speed. Halfway from 0 to -1 the pitch is -0.5
    // and the stream plays at about 0.707 of its rate.
    m_fPitch = m_fPitchFrom + (m_fPitchTarget - m_fPitchFrom) * static_cast<float>(elapsed) / static_cast<float>(m_uiPitchTime);
    SetRatioAll();
}

void CWiiBgm::BgmSetVolumeExec(const SMelaStrPlayerReq& req)
{
    CAxUserSection user;
    // A stream fading out to a stop takes no new volume, which would otherwise replace the fade
    // that queues the stop.
    if (m_nState.load() != STATE_PLAYING || m_bStopping != 0) {
        return;
    }
    const float volume = MelaClamp01(req.volume);
    if (req.volumeFadeTime == 0) {
        m_fVolume = volume;
        if (m_nPaused != 0) {
            m_fSavedVolume = volume;
        }
        SetVolumeActually();
        CancelFade();
        return;
    }
    StartFade(req.volumeFadeTime, volume, MELA_CURVE_LINEAR);
    m_bFadingIn = 0;
}

void CWiiBgm::BgmSetPitchExec(const SMelaStrPlayerReq& req)
{
    CAxUserSection user;
    const float pitch = req.pitch < -2.0f ? -2.0f : (req.pitch > 1.0f ? 1.0f : req.pitch);
    if (pitch == m_fPitch || m_nState.load() != STATE_PLAYING) {
        return;
    }
    if (req.pitchFadeTime == 0) {
        m_fPitch = pitch;
        SetRatioAll();
        m_bPitchFade = 0;
        return;
    }
    m_bPitchFade = 1;
    m_fPitchFrom = m_fPitch;
    m_fPitchTarget = pitch;
    m_uiPitchTime = req.pitchFadeTime;
    m_uiPitchStart = GetTickCount();
}

void CWiiBgm::BgmPauseExec(const SMelaStrPlayerReq& req)
{
    CAxUserSection user;
    if (m_nState.load() != STATE_PLAYING || m_nPaused != 0) {
        return;
    }
    if (req.pauseFadeTime == 0) {
        SetVoicesState(AX_VOICE_STOP);
        // What is saved is the level the stream was heading for, not the one it had reached: a
        // pause at 0.5 during a fade from 0.2 to 0.8 resumes at 0.8.
        m_fSavedVolume = m_bFadeActive != 0 ? m_fFadeTarget : m_fVolume;
        CancelFade();
        m_nPausePhase = 0;
        m_fVolume = 0.0f;
        SetVolumeActually();
        m_nPaused = 1;
        return;
    }
    if (m_bFadeActive == 0) {
        m_fSavedVolume = m_fVolume;
    } else if (m_nPausePhase != 2) {
        m_fSavedVolume = m_fFadeTarget;
    }
    StartFade(req.pauseFadeTime, 0.0f, MELA_CURVE_LINEAR);
    m_nPausePhase = 1;
    m_nPaused = 1;
    m_bStopping = 0;
    m_bFadingIn = 0;
}

// The path depends on how far the pause got: its fade still running, the voices already stopped,
// or a stream that was started paused and has never run. A starved stream only loses its pause
// flag here; no voice is set running.
void CWiiBgm::BgmResumeExec(const SMelaStrPlayerReq& req)
{
    CAxUserSection user;
    if (m_nState.load() != STATE_PLAYING || m_nPaused == 0) {
        return;
    }
    if (m_bStarved != 0) {
        m_nPaused = 0;
        return;
    }
    const uint32_t fade = req.resumeFadeTime;
    if (fade > 0 && m_nPausePhase == 1) {
        // The voices haven't stopped yet, so it is enough to turn the fade around from the volume
        // reached.
        StartFade(fade, m_fSavedVolume, MELA_CURVE_LINEAR);
    } else if (fade > 0) {
        SetVoicesState(AX_VOICE_RUN);
        m_fVolume = 0.0f;
        SetVolumeActually();
        StartFade(fade, m_fSavedVolume, MELA_CURVE_LINEAR);
        m_nNotStarted = 0;
    } else if (m_nNotStarted != 0) {
        SetVoicesState(AX_VOICE_RUN);
        // A stream started paused still owes the fade-in of its play request; it is used here when
        // the resume brings no fade time of its own.
        if (m_uiKeptFadeIn == 0) {
            m_fVolume = m_fSavedVolume;
            SetVolumeActually();
            m_nPausePhase = 0;
        } else {
            m_fVolume = 0.0f;
            SetVolumeActually();
            StartFade(m_uiKeptFadeIn, m_fSavedVolume, m_uiKeptFadeCurve);
            m_nPausePhase = 2;
        }
        m_nNotStarted = 0;
        m_nPaused = 0;
        return;
    } else {
        // A pause fade still under way would silence and stop the resumed stream when it ends.
        CancelFade();
        m_nPausePhase = 0;
        SetVoicesState(AX_VOICE_RUN);
        m_fVolume = m_fSavedVolume;
        SetVolumeActually();
        m_nPaused = 0;
        return;
    }
    m_nPausePhase = 2;
    m_nPaused = 0;
}

void CWiiBgm::BgmSetLPFExec(const SMelaStrPlayerReq& req)
{
    CAxUserSection user;
    // Only a stream played with the low-pass flag has its filter set up, so later cutoffs are
    // ignored for others.
    if (m_bLpf == 0) {
        return;
    }
    ApplyLpf(req.lpfCutoff, false);
}

void CWiiBgm::BgmSetEffectSendExec(const SMelaStrPlayerReq& req)
{
    CAxUserSection user;
    m_fEffectSend = MelaClamp01(req.effectSend);
    // The send isn't part of the computed targets, but recomputing them sets mixChanged, which
    // makes MixFrame write the device mix with the new send.
    SetVolumeActually();
}
