// The sound-effect sample voices: start of a voice from PCM or DSP-ADPCM data, gain from the bank's
// decibels, pan and mix onto the TV's and the GamePad's channels, pitch, low-pass, fades, timing,
// pauses and stops, the master volume, and the audio-frame callback that ramps the voices' levels.
#include "sound/mela/mela_3d.h"
#include "sound/mela/wii_se.h"

#include <cmath>

namespace {


// Octaves to whole cents, truncated; values beyond any pitch a voice can take are held at +-1,000,000
// and not a number is 0.
int32_t nCents(float octaves)
{
    // The range is held before the cast because converting a float outside int32_t is undefined.
    // Half an octave gives 600. The comparison of cents with itself fails only for not a number.
    const float cents = octaves * 1200.0f;
    return !(cents == cents) ? 0 : (cents < -1.0e6f ? -1000000 : (cents > 1.0e6f ? 1000000 : static_cast<int32_t>(cents)));
}

// The horizontal position of a part's pan code.
float PanOfCode(int32_t code)
{
    // A code of -600 gives 10^(-0.3) - 1, about -0.5, and +600 the mirror image. The two end codes
    // are answered directly because the formula stops just short of them: -9600 would come to
    // about -0.99998.
    if (code == 0) {
        return 0.0f;
    }
    if (code == -9600) {
        return -1.0f;
    }
    if (code == 9600) {
        return 1.0f;
    }
    return code < 0 ? std::pow(10.0f, static_cast<float>(code) / 2000.0f) - 1.0f
                    : 1.0f - std::pow(10.0f, static_cast<float>(-code) / 2000.0f);
}

}  // namespace

// Sets up the change that MasterVolumeUpdate carries out. State 1 is a running fade, state 2 a
// jump already made but not yet reported, state 0 nothing to do. A fade starts from the current
// value, so one that interrupts another goes on from the level reached.
void CMasterVolume::SetMasterVolume(float volume, uint32_t time)
{
    if (volume == m_fCurrent) {
        return;
    }
    m_fStart = m_fCurrent;
    m_fTarget = volume;
    if (time == 0) {
        m_fCurrent = volume;
        m_uiState = 2;
    } else {
        m_uiState = 1;
        m_uiStartTime = GetTickCount();
        m_uiFadeTime = time;
    }
}

// Returns true when the master volume has moved and the voices' levels need working out again.
// State 2 yields true once. For a fade from 0.2 to 1.0 over 400 ms, 100 ms in, t is 0.25 and the
// volume 0.4. At the end the target itself is stored, so no rounding error remains, and that last
// step is reported too.
bool CMasterVolume::MasterVolumeUpdate()
{
    switch (m_uiState) {
    case 2:
        m_uiState = 0;
        return true;
    case 1: {
        const float t = static_cast<float>(GetTickCount() - m_uiStartTime) / static_cast<float>(m_uiFadeTime);
        if (t < 1.0f) {
            m_fCurrent = m_fStart + (m_fTarget - m_fStart) * t;
        } else {
            m_fCurrent = m_fTarget;
            m_uiState = 0;
        }
        return true;
    }
    default:
        return false;
    }
}

// Puts all but the two indices back to their defaults by assigning a fresh object. The voice
// pointer is overwritten without being freed, so callers must have given the voice back, or never
// had one, before they come here.
void CSampleObject::Clear()
{
    CSampleObject cleared;
    cleared.m_uiProgramIndex = m_uiProgramIndex;
    cleared.m_uiSampleIndex = m_uiSampleIndex;
    *this = cleared;
}

// Returns 1 both for a sample that started and for one that only began to wait out its delay;
// SamplePlayUpdate starts the latter. -1 means that no voice was to be had, and the object is
// already cleared then.
int32_t CSampleObject::SampleNoteOn()
{
    m_uiPrepareTime = GetTickCount();
    if (m_uiStartDelay != 0) {
        m_uiState = SE_SAMPLE_WAITING;
        return 1;
    }
    if (SampleNoteOnActually() < 0) {
        Clear();
        return -1;
    }
    if (m_uiFadeInTime != 0) {
        m_uiState = SE_SAMPLE_FADE_IN;
        m_uiFadeInStamp = GetTickCount();
        m_fLevel = 0.0f;
        m_fFadeInStartLevel = 0.0f;
    } else {
        m_uiState = SE_SAMPLE_PLAYING;
    }
    return 1;
}

int32_t CSampleObject::SampleNoteOnActually()
{
    // The parts are hundredths of a decibel, so they add up before one conversion: -600, -400, 0
    // and -200 make -1200, a gain of 10^(-0.6) or about 0.25. Only the low end is limited here; a
    // sum above 0 gives a gain above 1, which VolumeMixSet limits per channel.
    int32_t v = m_part.volume + m_pProgram->m_program.volume + m_pProgram->m_nBankVolume + m_nVolumeVariation;
    v = v < -9600 ? -9600 : v;
    m_fGain = std::pow(10.0f, static_cast<float>(v) / 2000.0f);
    // Gain and level must be in place before the stream starts, since StartStreamAdpcm calls
    // VolumeMixSet, which multiplies by both.
    m_fLevel = m_uiFadeInTime != 0 ? 0.0f : 1.0f;
    const int32_t result = StartStreamAdpcm(m_pSampleData + m_sample.dataOffset, m_sample.dataLength, m_sample.encoding,
                                            m_uiSampleRate);
    m_uiStartTime = GetTickCount();
    return result;
}

// Acquires and starts a platform voice for either encoding, returning -1 if none is free. The
// sample rate has to be settled before SamplePitchChange, and m_pVoice set before the pitch and
// filter calls, which do nothing without it. With m_uiVoiceHasRun at 0 those calls write their
// whole parameter blocks.
int32_t CSampleObject::StartStreamAdpcm(const uint8_t* data, uint32_t length, int32_t encoding, uint32_t rate)
{
    AXVoice* voice = AXAcquireVoiceEx(kAxPriorityLowest, &SeDropCallback, this);
    if (voice == nullptr) {
        return -1;
    }
    AXVoiceBegin(voice);
    m_pVoice = voice;
    m_uiVoiceHasRun = 0;
    VolumeMixSet();
    AXVoiceOffsets offsets{};
    AXPBADPCM adpcm{};
    AXPBADPCMLOOP loop{};
    if (encoding == 1) {
        const bool bLoop = m_sample.loop == 1;
        offsets.format = AX_FORMAT_PCM16;
        offsets.loopFlag = bLoop ? 1 : 0;
        offsets.loopAddress = bLoop ? m_sample.loopStart : 0;
        // Addresses count samples here and the end is the last one played: 1000 bytes hold 500
        // samples, so an unlooped end is 499. A looped one is set four samples earlier, at 495.
        offsets.endAddress = bLoop ? length / 2 - 5 : length / 2 - 1;
        offsets.currentAddress = m_uiStartPosition;
        offsets.data = data;
        offsets.dataBytes = length;
        adpcm.gain = 0x800;
        m_uiSampleRate = rate;
    } else {
        // A temporary bank holding just the data block is enough to decode the header that stands
        // in front of the ADPCM samples. The rate in that header replaces the one passed in.
        CSeBank bank;
        bank.pData = m_pSampleData;
        bank.uiDataBytes = m_uiSampleDataBytes;
        const MELAWII::DSPHEADER h = bank.Dsp(m_sample.dataOffset);
        offsets.format = h.format;
        offsets.loopFlag = h.loopFlag != 0 ? 1 : 0;
        offsets.loopAddress = h.loopStart;
        offsets.endAddress = h.endAddress;
        offsets.currentAddress = h.currentAddress + m_uiStartPosition;
        offsets.data = data + MELAWII::kDspHeaderBytes;
        // This is the whole rest of the data block, not this sample's own length: a block of 10000
        // bytes with the sample at 2000 leaves 7904. The subtraction is unsigned, so the 96-byte
        // header must lie within the block.
        offsets.dataBytes = m_uiSampleDataBytes - m_sample.dataOffset - MELAWII::kDspHeaderBytes;
        for (uint32_t k = 0; k < 16; ++k) {
            adpcm.coefs[k] = h.coefs[k];
        }
        adpcm.gain = h.gain;
        adpcm.predScale = h.predScale;
        adpcm.yn1 = h.yn1;
        adpcm.yn2 = h.yn2;
        if (offsets.loopFlag != 0) {
            loop = AXPBADPCMLOOP{h.loopPredScale, h.loopYn1, h.loopYn2};
        }
        m_uiSampleRate = h.rate;
    }
    AXSetVoiceSrcType(voice, AX_SRC_TYPE_LINEAR);
    SamplePitchChange();
    AXSetVoiceType(voice, AX_VOICE_NORMAL);
    AXSetVoiceOffsets(voice, &offsets);
    AXSetVoiceAdpcm(voice, &adpcm);
    AXSetVoiceAdpcmLoop(voice, &loop);
    // The voice's own envelope stays at full volume; fades and gains act through the device mixes.
    // Those begin silent, and FrameUpdate leads them to the levels VolumeMixSet has just aimed at.
    const AXPBVE ve{0x7FFF, 0};
    AXSetVoiceVe(voice, &ve);
    const AXChannelMix silent[kAxMaxChannels] = {};
    AXSetVoiceDeviceMix(voice, AX_DEVICE_TV, 0, silent);
    AXSetVoiceDeviceMix(voice, AX_DEVICE_DRC, 0, silent);
    AXSetVoiceState(voice, AX_VOICE_RUN);
    m_uiVoiceStarted = 1;
    m_uiVoiceHasRun = 0;
    SampleFilterChange();
    AXVoiceEnd(voice);
    return 1;
}

// Adds up the pitch in cents, with note 60 as the untransposed one: note 72 adds 1200 and doubles
// the ratio. A 24000 Hz sample on a 48000 Hz base then gives 2 x 0.5 = 1.0. Doppler counts for
// kind 3 only, and the result is held between 0.25 and 4.
float CSampleObject::fPitchRatio() const
{
    const CProgramObject& po = *m_pProgram;
    int64_t cents = int64_t{m_part.tune} + m_nPitchVariation + nCents(po.m_fPitch) + int64_t{po.m_uiNote} * 100 - 6000;
    if (po.m_uiKind == 3) {
        cents += nCents(po.m_3d.doppler);
    }
    const uint32_t base = m_pBackEnd->uiDefaultSampleRate() != 0 ? m_pBackEnd->uiDefaultSampleRate() : kMelaDefaultSampleRate;
    const float ratio = std::pow(2.0f, static_cast<float>(cents) / 1200.0f) * static_cast<float>(m_uiSampleRate)
        / static_cast<float>(base);
    return ratio < 0.25f ? 0.25f : (ratio > 4.0f ? 4.0f : ratio);
}

void CSampleObject::SamplePitchChange()
{
    // A pause holds the voice by a ratio of 0, so a pitch change must not write a new ratio
    // meanwhile. Resume calls this again once the state is restored and picks the change up.
    if (m_uiState == SE_SAMPLE_PAUSED || m_pVoice == nullptr) {
        return;
    }
    const float ratio = fPitchRatio();
    if (m_uiVoiceHasRun != 0) {
        AXSetVoiceSrcRatio(m_pVoice, ratio);
    } else {
        // Before the first audio frame the whole converter block is written, its ratio split into
        // integer and fraction: 1.5 becomes 0x18000, that is 1 and 0x8000. Later on only the ratio
        // is replaced.
        const uint32_t fixed = static_cast<uint32_t>(ratio * 65536.0f);
        const AXPBSRC src{static_cast<uint16_t>(fixed >> 16), static_cast<uint16_t>(fixed & 0xFFFF)};
        AXSetVoiceSrc(m_pVoice, &src);
    }
}

void CSampleObject::SampleFilterChange()
{
    const CProgramObject& po = *m_pProgram;
    const uint32_t program = po.m_uiProgramCutoff;
    const uint32_t play = po.m_uiPlayCutoff;
    // The lower of the two cutoffs wins, and 0 stands for none: 6000 and 4000 give 4000, 6000 and
    // 0 give 6000. A program cutoff above 8000 is ignored in favour of the play's.
    uint32_t cutoff = (program >= 1 && program <= 8000 && (program < play || play == 0)) ? program : play;
    const float factor = po.m_3d.lpfFactor;
    // For kind 3 the distance factor scales 8000, so 0.25 gives 2000, which counts only where it
    // is lower than the cutoff so far or there is none. A factor of 1 leaves the cutoff alone.
    if (po.m_uiKind == 3 && factor != 1.0f && factor >= 0.0f && factor <= 1.0f) {
        const int32_t d = static_cast<int32_t>(factor * 8000.0f);
        if (static_cast<uint32_t>(d) < cutoff || cutoff == 0) {
            cutoff = d == 0 ? 16000 : static_cast<uint32_t>(d);
        }
    }
    cutoff = cutoff == 0 ? 16000 : cutoff;
    if (m_pVoice == nullptr) {
        return;
    }
    uint16_t a0 = 0;
    uint16_t b0 = 0;
    // Limited before narrowing, as 70000 cast to 16 bits would otherwise wrap to 4464.
    AXComputeLpfCoefs(static_cast<uint16_t>(cutoff > 0xFFFF ? 0xFFFF : cutoff), &a0, &b0);
    if (m_uiVoiceHasRun == 0) {
        const AXPBLPF lpf{1, 0, a0, b0};
        AXSetVoiceLpf(m_pVoice, &lpf);
    } else {
        AXSetVoiceLpfCoefs(m_pVoice, a0, b0);
    }
}

// Works out the level targets of both outputs from the gains, the pan and the sound modes. Nothing
// reaches the platform voice here; m_byMixChanged makes FrameUpdate set the ramps going.
void CSampleObject::VolumeMixSet()
{
    const CProgramObject& po = *m_pProgram;
    const CWiiSe& se = *m_pBackEnd;
    float v = m_fGain * po.m_fVolume * se.GetMasterVolumeUnlocked() * se.GetPortVolume(static_cast<int32_t>(po.m_uiPort))
        * m_fLevel;
    float fl = 0.0f, fr = 0.0f, sl = 0.0f, sr = 0.0f, c = 0.0f, lfe = 0.0f;
    const float lfeShare = static_cast<float>(m_part.lfeSend) / 100.0f;
    if (po.m_uiKind == 3) {
        v *= po.m_3d.distanceGain;
        if (po.m_uiFiveChannel != 0) {
            fl = v * po.m_3d.gain5[0];
            fr = v * po.m_3d.gain5[1];
            c = v * po.m_3d.gain5[2];
            sl = v * po.m_3d.gain5[3];
            sr = v * po.m_3d.gain5[4];
        } else {
            fl = v * po.m_3d.gain4[0];
            fr = v * po.m_3d.gain4[1];
            sl = v * po.m_3d.gain4[2];
            sr = v * po.m_3d.gain4[3];
        }
        lfe = v * lfeShare;
    } else {
        // A program pan other than 0 overrides the part's own; exactly 0 means that the part's pan
        // code is used.
        const float panX = po.m_fPan != 0.0f ? po.m_fPan : PanOfCode(m_part.pan);
        const float panZ = -(static_cast<float>(m_part.frontRear) / 9600.0f);
        const uint32_t mode = m_part.speakerMode;
        float five[5] = {};
        float two[2] = {};
        // Speaker modes 0 to 5 and 7 to 10 go through the panner, and the centre is kept only from
        // 8 up. The low-frequency share goes out in modes 0 and 9, and alone in mode 6. Any other
        // mode is silent.
        if (mode <= 5 || mode == 7 || (mode >= 8 && mode <= 10)) {
            CWii3DSe::PanToVolume5ch(five, two, panX, panZ, v, mode >= 8 ? 1.0f : 0.0f);
            fl = five[0];
            fr = five[1];
            c = mode >= 8 ? five[2] : 0.0f;
            sl = five[3];
            sr = five[4];
            lfe = mode == 0 || mode == 9 ? v * lfeShare : 0.0f;
        } else if (mode == 6) {
            lfe = v * lfeShare;
        }
    }
    fl = MelaClamp01(fl);
    fr = MelaClamp01(fr);
    sl = MelaClamp01(sl);
    sr = MelaClamp01(sr);
    c = MelaClamp01(c);
    lfe = MelaClamp01(lfe);
    // The two-channel mix folds centre and surrounds into the fronts but leaves the low-frequency
    // channel out. A part in speaker mode 6 is therefore heard only in the TV's six-channel case
    // below.
    const float left = MelaClamp01((fl + kMelaHalfPower * c + kMelaHalfPower * sl) * kMelaHalfPower);
    const float right = MelaClamp01((fr + kMelaHalfPower * c + kMelaHalfPower * sr) * kMelaHalfPower);
    float tv[6] = {};
    switch (se.uiSoundMode()) {
    case MELA_SOUND_MODE_MONO:
        tv[0] = tv[1] = (left + right) * 0.5f;
        break;
    case MELA_SOUND_MODE_STEREO:
        tv[0] = left;
        tv[1] = right;
        break;
    default:
        // The TV order puts the surrounds before the centre, unlike the five-channel arrays above,
        // which have the centre third.
        tv[0] = fl;
        tv[1] = fr;
        tv[2] = sl;
        tv[3] = sr;
        tv[4] = c;
        tv[5] = lfe;
        break;
    }
    float drc[4] = {};
    switch (se.uiDrcMode()) {
    case 4:
        drc[0] = MelaClamp01((fl + kMelaHalfPower * c) * kMelaHalfPower);
        drc[1] = MelaClamp01((fr + kMelaHalfPower * c) * kMelaHalfPower);
        drc[2] = sl;
        drc[3] = sr;
        break;
    case 2:
        drc[0] = left;
        drc[1] = right;
        break;
    default:
        drc[0] = drc[1] = (left + right) * 0.5f;
        break;
    }
    // Output 0 is the TV alone, 2 the GamePad alone and any other value both. The targets of the
    // side left out are not touched.
    if (po.m_uiOutput != 2) {
        MelaSetLevelTargets(m_tv, m_tvDucked, tv, 6, se.fTvDucking());
    }
    if (po.m_uiOutput != 0) {
        MelaSetLevelTargets(m_drc, m_drcDucked, drc, 4, se.fDrcDucking());
    }
    m_byMixChanged = 1;
}

void CSampleObject::SampleLevelChange() { VolumeMixSet(); }

// Moves the level along a fade-in or release and returns true when it has changed. A fade-in
// resumed at 0.4 with 600 ms left stands at 0.7 after 300 ms. A release that has run out stops the
// sample and returns false, and the object may be cleared by then.
bool CSampleObject::SampleFadeUpdate()
{
    const uint32_t now = GetTickCount();
    if (m_uiState == SE_SAMPLE_FADE_IN) {
        const uint32_t e = now - m_uiFadeInStamp;
        if (e == 0) {
            return false;
        }
        if (e < m_uiFadeInTime) {
            m_fLevel = m_fFadeInStartLevel + (1.0f - m_fFadeInStartLevel) * static_cast<float>(e) / static_cast<float>(m_uiFadeInTime);
        } else {
            m_fLevel = 1.0f;
            m_uiState = SE_SAMPLE_PLAYING;
        }
        return true;
    }
    if (m_uiState == SE_SAMPLE_RELEASE) {
        const uint32_t e = now - m_uiReleaseTime;
        if (e < m_uiReleaseDuration) {
            m_fLevel = m_fReleaseStartLevel * (1.0f - static_cast<float>(e) / static_cast<float>(m_uiReleaseDuration));
            return true;
        }
        SampleStop(0);
    }
    return false;
}

// The regular update of one sample: its natural end, its duration limit, its fade and its delayed
// start, in that order. The state is looked up afresh after the stops, since SampleStop may have
// freed the voice or cleared the object.
void CSampleObject::SamplePlayUpdate(bool force)
{
    const uint32_t state = m_uiState;
    // A voice the platform has stopped has played to its end. The started flag keeps a voice that
    // was never set running from being taken for one.
    if (m_pVoice != nullptr && m_uiVoiceStarted != 0 && AXGetVoiceState(m_pVoice) == AX_VOICE_STOP
        && (state == SE_SAMPLE_PLAYING || state == SE_SAMPLE_FADE_IN || state == SE_SAMPLE_RELEASE)) {
        SampleStop(0);
        return;
    }
    if (state == SE_SAMPLE_IDLE || state == SE_SAMPLE_STOPPING) {
        return;
    }
    const uint32_t now = GetTickCount();
    if (m_pProgram->m_uiDuration != 0 && state != SE_SAMPLE_WAITING && state != SE_SAMPLE_PAUSED
        && state != SE_SAMPLE_RELEASE && now - m_uiStartTime > m_uiDuration) {
        SampleStop(1);
    }
    // The fade is evaluated first, so it advances even when force alone would bring the levels up
    // to date.
    if ((SampleFadeUpdate() || force) && m_pVoice != nullptr && m_uiState != SE_SAMPLE_STOPPING) {
        AXVoiceBegin(m_pVoice);
        SampleLevelChange();
        AXVoiceEnd(m_pVoice);
    }
    if (m_uiState == SE_SAMPLE_WAITING && now - m_uiPrepareTime > m_uiStartDelay) {
        if (SampleNoteOnActually() < 0) {
            Clear();
            return;
        }
        if (m_uiFadeInTime != 0) {
            m_uiState = SE_SAMPLE_FADE_IN;
            m_uiFadeInStamp = now;
            m_fLevel = 0.0f;
            m_fFadeInStartLevel = 0.0f;
        } else {
            m_uiState = SE_SAMPLE_PLAYING;
        }
    }
}

// Mode 0 stops at once, mode 1 takes the program's release time if there is one, and other modes
// enter the release even with a time of 0, which the next fade update then ends. A stopping voice
// passes through step 2, where FrameUpdate frees it, and step 3, where the object is cleared a
// frame later.
void CSampleObject::SampleStop(int32_t mode)
{
    switch (m_uiState) {
    case SE_SAMPLE_WAITING:
        Clear();
        return;
    case SE_SAMPLE_PLAYING:
    case SE_SAMPLE_FADE_IN:
    case SE_SAMPLE_RELEASE: {
        const uint32_t release = m_pProgram->m_uiReleaseTime;
        // The voice has not yet been through an audio frame, so it is freed on the spot and only
        // the clearing is left to FrameUpdate.
        if (m_pVoice != nullptr && m_uiVoiceStarted != 0 && m_uiVoiceHasRun == 0) {
            AXSetVoiceState(m_pVoice, AX_VOICE_STOP);
            AXFreeVoice(m_pVoice);
            m_pVoice = nullptr;
            m_uiState = SE_SAMPLE_STOPPING;
            m_uiStopStep = 3;
        } else if ((mode == 1 && release != 0) || (mode != 0 && mode != 1)) {
            if (m_uiState != SE_SAMPLE_RELEASE) {
                m_fReleaseStartLevel = m_fLevel;
            }
            m_uiState = SE_SAMPLE_RELEASE;
            m_uiReleaseTime = GetTickCount();
            m_fReleaseStartLevel = m_fLevel;
            m_uiReleaseDuration = release;
        } else if (m_pVoice != nullptr) {
            // The ratio of 0 holds the voice still until the audio frame stops and frees it.
            AXSetVoiceSrcRatio(m_pVoice, 0.0f);
            m_uiState = SE_SAMPLE_STOPPING;
            m_uiStopStep = 2;
        } else {
            Clear();
        }
        return;
    }
    case SE_SAMPLE_PAUSED:
        // A paused voice is already held still and goes without a release in any mode. No voice
        // means that the pause fell in the start delay.
        if (m_pVoice != nullptr) {
            m_uiState = SE_SAMPLE_STOPPING;
            m_uiStopStep = 2;
        } else {
            Clear();
        }
        return;
    default:
        return;
    }
}

void CSampleObject::Pause(uint32_t now)
{
    switch (m_uiState) {
    case SE_SAMPLE_PLAYING:
    case SE_SAMPLE_FADE_IN:
    case SE_SAMPLE_RELEASE:
        if (m_pVoice != nullptr) {
            AXSetVoiceSrcRatio(m_pVoice, 0.0f);
            m_uiPausedVoice = 1;
        }
        if (m_uiState == SE_SAMPLE_FADE_IN) {
            // The fade is brought up to the moment of the pause, so that Resume goes on from the
            // level reached. This may complete a fade-in, and the remembered state is then plain
            // playing.
            SampleFadeUpdate();
            m_fFadeInStartLevel = m_fLevel;
        } else if (m_uiState == SE_SAMPLE_RELEASE) {
            SampleFadeUpdate();
            m_fReleaseStartLevel = m_fLevel;
        }
        if (m_uiState == SE_SAMPLE_STOPPING || m_uiState == SE_SAMPLE_IDLE) {
            return;  // the fade ended just now
        }
        m_uiRememberedState = m_uiState;
        m_uiPauseTime = now;
        m_uiState = SE_SAMPLE_PAUSED;
        return;
    case SE_SAMPLE_WAITING: {
        const uint32_t waited = now - m_uiPrepareTime;
        // Only the rest of the delay is kept: 200 ms waited of 500 leaves 300, which Resume counts
        // from its own time.
        m_uiStartDelay = waited < m_uiStartDelay ? m_uiStartDelay - waited : 0;
        m_uiRememberedState = SE_SAMPLE_WAITING;
        m_uiPauseTime = now;
        m_uiState = SE_SAMPLE_PAUSED;
        return;
    }
    default:
        return;
    }
}

void CSampleObject::Resume(uint32_t now)
{
    if (m_uiState != SE_SAMPLE_PAUSED) {
        return;
    }
    const uint32_t paused = now - m_uiPauseTime;
    m_uiState = m_uiRememberedState;
    switch (m_uiState) {
    case SE_SAMPLE_WAITING:
        m_uiPrepareTime = now;
        return;
    case SE_SAMPLE_FADE_IN: {
        // The part done before the pause is taken off: 400 ms of a 1000 ms fade leaves 600, run
        // from the start level Pause stored.
        const uint32_t done = m_uiPauseTime - m_uiFadeInStamp;
        m_uiFadeInTime = done < m_uiFadeInTime ? m_uiFadeInTime - done : 0;
        m_uiFadeInStamp = now;
        break;
    }
    case SE_SAMPLE_RELEASE: {
        const uint32_t done = m_uiPauseTime - m_uiReleaseTime;
        m_uiReleaseDuration = done < m_uiReleaseDuration ? m_uiReleaseDuration - done : 0;
        m_uiReleaseTime = now;
        break;
    }
    default:
        break;
    }
    // Moving the start time on by the length of the pause keeps it out of the duration limit.
    m_uiStartTime += paused;
    m_uiPausedVoice = 0;
    SamplePitchChange();
}

// Runs once per audio frame for a sample. The first call after the start marks the voice as having
// run, which switches pitch and filter changes to their partial calls and SampleStop to its
// two-step path.
void CSampleObject::FrameUpdate()
{
    if (m_uiVoiceStarted != 0 && m_uiVoiceHasRun == 0) {
        m_uiVoiceHasRun = 1;
    }
    if (m_uiState == SE_SAMPLE_STOPPING) {
        if (m_uiStopStep == 2) {
            if (m_pVoice != nullptr) {
                AXSetVoiceState(m_pVoice, AX_VOICE_STOP);
                AXFreeVoice(m_pVoice);
            }
            m_pVoice = nullptr;
            m_uiStopStep = 3;
        } else {
            Clear();
        }
        return;
    }
    // With the voice protected the frame is passed over; m_byMixChanged stays set, so the new
    // levels go out on a later frame.
    if (m_pVoice == nullptr || m_uiVoiceStarted == 0 || AXVoiceIsProtected(m_pVoice)) {
        return;
    }
    bool bChanged = bMelaLevelsArrive(m_tv, 6);
    // The call stands left of the || so that it runs even when an earlier set has already changed.
    bChanged = bMelaLevelsArrive(m_tvDucked, 6) || bChanged;
    bChanged = bMelaLevelsArrive(m_drc, 4) || bChanged;
    bChanged = bMelaLevelsArrive(m_drcDucked, 4) || bChanged;
    if (m_byMixChanged != 0) {
        MelaLevelsStart(m_tv, 6);
        MelaLevelsStart(m_tvDucked, 6);
        MelaLevelsStart(m_drc, 4);
        MelaLevelsStart(m_drcDucked, 4);
        m_byMixChanged = 0;
        bChanged = true;
    }
    if (!bChanged) {
        return;
    }
    const CProgramObject& po = *m_pProgram;
    // The send is a percentage: 50 with a reverb level of 0.8 and a factor of 1 gives 0.4.
    const float send = po.m_program.reverbOn == 1
        ? static_cast<float>(po.m_program.reverbSend) / 100.0f * m_pBackEnd->fReverbLevel() * po.m_fSendFactor
        : 0.0f;
    AXVoiceBegin(m_pVoice);
    AXChannelMix tv[kAxMaxChannels] = {};
    // The ducked levels are the main mix in either case; route 3 also hands over the unducked
    // ones.
    const bool bAuxB = po.m_uiDuckingRoute == 3;
    for (uint32_t c = 0; c < 6; ++c) {
        MelaSetMixChannel(tv[c], m_tvDucked[c], send, bAuxB ? &m_tv[c] : nullptr);
    }
    AXSetVoiceDeviceMix(m_pVoice, AX_DEVICE_TV, 0, tv);
    AXChannelMix drc[kAxMaxChannels] = {};
    for (uint32_t c = 0; c < 4; ++c) {
        MelaSetMixChannel(drc[c], m_drcDucked[c], send, bAuxB ? &m_drc[c] : nullptr);
    }
    AXSetVoiceDeviceMix(m_pVoice, AX_DEVICE_DRC, 0, drc);
    AXVoiceEnd(m_pVoice);
}

void CWiiSe::SeAudioFrameCallback()
{
    // While a protected section is open the program and sample objects may be half changed, so the
    // whole frame is left out and pending work waits for the next.
    if (AXUserIsProtected()) {
        return;
    }
    for (CProgramObject& po : PlayedPrograms()) {
        if (po.m_uiSampleCount == 0) {
            continue;
        }
        for (uint32_t k = 0; k < po.m_uiSampleCount; ++k) {
            po.m_samples[k].FrameUpdate();
        }
    }
}
