// The device's reverb and ducking: the reverb type and level requested by callers and applied at the
// work step (the aux-bus-A reverbs rebuilt per output mode, the level handed to the back ends), and
// the ducking compressor on aux bus B driven by the trigger on TV aux bus C with its hold time.
#include "platform/ax/ax_peak.h"
#include "platform/kernel/os_time.h"
#include "sound/mela/mela_device.h"
#include "sound/mela/wii_se.h"
#include "sound/mela/wii_voice.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Parameter rows of the stereo reverb per type; the multi-channel reverb takes preset type + 1.
struct SReverbRow {
    // In each row of the table preDelay stays at or below preDelayMax; type 3 uses the whole 0.05.
    uint32_t earlyMode;
    float preDelayMax;
    float preDelay;
    uint32_t lateMode;
    float lateTime;
    float coloration;
    float damping;
    float crosstalk;
    float earlyGain;
    float lateGain;
};
// Indexed directly by reverb type, so the five rows must match the range 0 to 4 that
// SetReverbParam lets through; a wider range there needs more rows here.
constexpr SReverbRow kReverbRows[5] = {
    {4, 0.05f, 0.01f, 2, 0.5f, 0.6f, 0.4f, 0.1f, 0.3f, 0.3f},
    {7, 0.05f, 0.03f, 3, 1.5f, 0.6f, 0.4f, 0.1f, 0.25f, 0.35f},
    {6, 0.05f, 0.02f, 4, 3.0f, 0.6f, 0.3f, 0.1f, 0.3f, 0.45f},
    {7, 0.05f, 0.05f, 5, 5.0f, 0.6f, 0.3f, 0.1f, 0.35f, 0.5f},
    {6, 0.05f, 0.03f, 1, 3.0f, 0.5f, 0.8f, 0.1f, 0.25f, 0.3f},
};

// A channel's peak; a channel of silence (a bus no voice sent to) is told by the cheaper pass.
int32_t ChannelPeak(const int32_t* samples)
{
    // The aux callbacks take an exact 0 as "nothing to clear", so a silent channel costs them no
    // write.
    return plat::bSamplesSilent(samples, kAxFrameSamples) ? 0 : MelaSamplesPeak(samples, kAxFrameSamples);
}

// The hold time in whole milliseconds; a negative or not-a-number hold holds for none, a hold beyond
// the clock's range for all of it.
uint32_t HoldMilliseconds(float hold)
{
    // The default hold of 0.5 s gives 500. The negated comparison also catches NaN, for which
    // every ordered comparison is false. A positive hold shorter than one millisecond is truncated
    // to 0 by the cast below.
    const float ms = hold * 1000.0f;
    if (!(ms > 0.0f)) {
        return 0;
    }
    // 4294967040 is the largest float below 2^32. Converting a float of 2^32 or more to uint32_t
    // is undefined, so such values take the saturated result without reaching the cast.
    return ms < 4294967040.0f ? static_cast<uint32_t>(ms) : 0xFFFFFFFFu;
}

void ClearChannel(int32_t* samples) { std::memset(samples, 0, kAxFrameSamples * sizeof(int32_t)); }

// The bus's channels from first on cleared; a channel that is silence already (as a bus no voice sent
// to is, frame after frame) is only read.
void ClearBus(int32_t* samples, uint32_t first, uint32_t channels)
{
    for (uint32_t c = first; c < channels; ++c) {
        // Channels lie one after another in the buffer, kAxFrameSamples samples each, not
        // interleaved.
        int32_t* const channel = samples + c * kAxFrameSamples;
        if (!plat::bSamplesSilent(channel, kAxFrameSamples)) {
            ClearChannel(channel);
        }
    }
}

}  // namespace

// Gives each output device at most one reverb on aux bus A, chosen by the output mode in force; a
// device whose mode matches neither test gets none. The type is not checked here, and the reverbs
// in place must already be down, which is why ApplyReverbRequests calls ShutDownReverbs first.
void CMelaDeviceCore::SetUpReverbs(int32_t type)
{
    const SReverbRow& row = kReverbRows[type];
    const uint32_t preset = static_cast<uint32_t>(type) + 1;
    for (uint32_t device = 0; device < AX_DEVICE_COUNT; ++device) {
        // The TV goes by the sound mode and the other device by the DRC mode, so the two can run
        // different kinds of reverb at the same time.
        const bool bMulti = device == AX_DEVICE_TV ? m_uiSoundMode == MELA_SOUND_MODE_6CH
                                                   : m_uiDrcMode == AX_DRC_MODE_SURROUND;
        const bool bStereo = device == AX_DEVICE_TV
            ? (m_uiSoundMode == MELA_SOUND_MODE_MONO || m_uiSoundMode == MELA_SOUND_MODE_STEREO)
            : (m_uiDrcMode == AX_DRC_MODE_STEREO || m_uiDrcMode == AX_DRC_MODE_MONO);
        if (bMulti) {
            AXFX_MULTI_CH_REVERB& reverb = m_multiReverb[device];
            // Starting from an empty struct keeps settings and state of an earlier reverb out of
            // the new one; the preset must then be in place before the init call reads the
            // parameters.
            reverb = AXFX_MULTI_CH_REVERB{};
            AXFXMultiChReverbParametersPreset(&reverb, preset);
            AXFXMultiChReverbInit(&reverb, device == AX_DEVICE_TV ? 4 : 3, 1);
            // Registered last, because from here on an audio frame may run the callback on this
            // struct, which must be set up by then.
            AXRegisterAuxCallback(device, AX_AUX_BUS_A, &AXFXMultiChReverbCallback, &reverb);
        } else if (bStereo) {
            AXFX_REVERBHI_EXP& reverb = m_stereoReverb[device];
            reverb = AXFX_REVERBHI_EXP{};
            reverb.earlyMode = row.earlyMode;
            reverb.preDelayTimeMax = row.preDelayMax;
            reverb.preDelayTime = row.preDelay;
            reverb.fusedMode = row.lateMode;
            reverb.fusedTime = row.lateTime;
            reverb.coloration = row.coloration;
            reverb.damping = row.damping;
            reverb.crosstalk = row.crosstalk;
            reverb.earlyGain = row.earlyGain;
            reverb.fusedGain = row.lateGain;
            reverb.outGain = 1.0f;
            reverb.sendGain = 0.0f;
            AXFXReverbHiExpInit(&reverb);
            // As above, the callback is handed over only once the parameters are filled in and the
            // init has run.
            AXRegisterAuxCallback(device, AX_AUX_BUS_A, &AXFXReverbHiExpCallback, &reverb);
        }
    }
}

// Goes by each struct's initialised flag and not by the current output modes, so it takes down
// whatever was really set up. Resetting the struct afterwards makes a repeated call do nothing.
void CMelaDeviceCore::ShutDownReverbs()
{
    for (uint32_t device = 0; device < AX_DEVICE_COUNT; ++device) {
        if (m_stereoReverb[device].initialised != 0) {
            // The callback is taken off the bus before the shutdown; otherwise a frame could still
            // run it on a reverb that is being torn down.
            AXRegisterAuxCallback(device, AX_AUX_BUS_A, nullptr, nullptr);
            AXFXReverbHiExpShutdown(&m_stereoReverb[device]);
            m_stereoReverb[device] = AXFX_REVERBHI_EXP{};
        }
        if (m_multiReverb[device].initialised != 0) {
            AXRegisterAuxCallback(device, AX_AUX_BUS_A, nullptr, nullptr);
            AXFXMultiChReverbShutdown(&m_multiReverb[device]);
            m_multiReverb[device] = AXFX_MULTI_CH_REVERB{};
        }
    }
}

// Compares the requests with what was last applied, so a step without a change costs two loads and
// two comparisons.
void CMelaDeviceCore::ApplyReverbRequests()
{
    // Each request is read once into a local, so the value compared is also the value applied,
    // even if a caller stores a new one meanwhile; the next step picks that one up.
    const int32_t type = m_nRequestedReverbType.load();
    const float level = m_fRequestedReverbLevel.load();
    // The reverbs are rebuilt for a new type only; a change of level leaves them running and keeps
    // their tails.
    if (type != m_nAppliedReverbType) {
        ShutDownReverbs();
        SetUpReverbs(type);
        m_nAppliedReverbType = type;
        ++m_uiReverbRebuilds;
    }
    if (level != m_fAppliedReverbLevel) {
        // The back end may not be initialised yet, and registry entries may be empty, so both
        // lookups are tested for null before use.
        if (CWiiSe* se = CWiiSe::pcGetInitialised()) {
            se->SetReverbMode(static_cast<uint32_t>(type), level);
        }
        for (uint32_t entry = 0; entry < CWiiVoice::kRegistrySize; ++entry) {
            if (CWiiVoice* voice = CWiiVoice::pcRegistered(entry)) {
                voice->SetReverbMode(static_cast<uint32_t>(type), level);
            }
        }
        m_fAppliedReverbLevel = level;
    }
}

int32_t CMelaDeviceCore::SetReverbParam(const MELAREVERBPARAM& param, float level)
{
    // The level test is written as a negated range so that NaN is refused too; 0 and 1 themselves
    // are allowed. On refusal neither request changes.
    if (param.type < 0 || param.type > 4 || !(level >= 0.0f && level <= 1.0f)) {
        return MELA_ERR_PARAM;
    }
    m_nRequestedReverbType = param.type;
    m_fRequestedReverbLevel = level;
    return MELA_OK;
}

// Returns the requested values, which may be ahead of what is heard until the next work step.
// Either pointer may be null when the caller wants only the other value.
int32_t CMelaDeviceCore::GetReverbParam(MELAREVERBPARAM* param, float* level) const
{
    if (param != nullptr) {
        param->type = m_nRequestedReverbType.load();
    }
    if (level != nullptr) {
        *level = m_fRequestedReverbLevel.load();
    }
    return MELA_OK;
}

int32_t CMelaDeviceCore::SetDuckingCompressorParam(uint8_t index, const MELADUCKINGCOMPPARAM* param)
{
    // There is a single compressor, so index 0 is the only one accepted.
    if (index != 0 || param == nullptr) {
        return MELA_ERR_PARAM;
    }
    m_duck.slope = param->slope;
    m_duck.threshold = param->threshold;
    m_duck.attack = param->attack;
    m_duck.release = param->release;
    m_duck.fifth = param->fifth;
    m_duck.sixth = param->sixth;
    return MELA_OK;
}

int32_t CMelaDeviceCore::GetDuckingCompressorParam(uint8_t index, MELADUCKINGCOMPPARAM* param,
                                                   MELALEVELINFO* levels) const
{
    if (index != 0 || param == nullptr) {
        return MELA_ERR_PARAM;
    }
    param->slope = m_duck.slope;
    param->threshold = m_duck.threshold;
    param->attack = m_duck.attack;
    param->release = m_duck.release;
    param->fifth = m_duck.fifth;
    param->sixth = m_duck.tvGain;
    // The levels are optional. They are the TV bus B peaks in dB stored by the latest
    // TVAuxBCallback, with -96 for channels it did not scan.
    if (levels != nullptr) {
        for (uint32_t c = 0; c < 6; ++c) {
            levels->level[c] = m_duck.tvLevels[c];
        }
    }
    return MELA_OK;
}

int32_t CMelaDeviceCore::SetDuckingTriggerParam(const MELADUCKINGTRIGPARAM* param)
{
    if (param == nullptr) {
        return MELA_ERR_PARAM;
    }
    m_duck.triggerThreshold = param->threshold;
    m_duck.triggerHold = param->hold;
    // Setting active by hand engages ducking without any trigger sound. If bus C stays below its
    // threshold, TVAuxCCallback then starts the hold on its next frame and ends the ducking once
    // the hold has run out.
    m_duck.triggerActive = param->active;
    return MELA_OK;
}

int32_t CMelaDeviceCore::GetDuckingTriggerParam(MELADUCKINGTRIGPARAM* param) const
{
    if (param == nullptr) {
        return MELA_ERR_PARAM;
    }
    param->threshold = m_duck.triggerThreshold;
    param->hold = m_duck.triggerHold;
    param->level = m_duck.triggerLevel;
    param->active = m_duck.triggerActive;
    return MELA_OK;
}

// The context handed over is this device, which the callbacks cast back, so they must be taken off
// before the device goes away. Turning them off passes null for both callback and context.
void CMelaDeviceCore::RegisterDuckingCallbacks(bool on)
{
    AXRegisterAuxCallback(AX_DEVICE_TV, AX_AUX_BUS_B, on ? &TVAuxBCallback : nullptr, on ? this : nullptr);
    AXRegisterAuxCallback(AX_DEVICE_TV, AX_AUX_BUS_C, on ? &TVAuxCCallback : nullptr, on ? this : nullptr);
    AXRegisterAuxCallback(AX_DEVICE_DRC, AX_AUX_BUS_B, on ? &MyDrcAuxBCallback : nullptr, on ? this : nullptr);
    if (on) {
        // The two TV buses serve only for measuring, so their return into the mix is set to 0.
        AXSetAuxReturnVolume(AX_DEVICE_TV, AX_AUX_BUS_B, 0);
        AXSetAuxReturnVolume(AX_DEVICE_TV, AX_AUX_BUS_C, 0);
    }
}

// The gain follows the compressor's target: the attack time while it falls, the release time while
// it rises, each 0.048 s frame closing 0.048 / time of the gap (at once for times up to 0.048 s).
void CMelaDeviceCore::SmoothGain(std::atomic<float>* gain, float overallPeak)
{
    const float level = MelaPeakToDb(static_cast<int32_t>(overallPeak));
    const float threshold = m_duck.threshold;
    float target = 1.0f;
    // Both conditions are needed to duck: the trigger on bus C and a bus B level above the
    // threshold. Otherwise the target stays 1 and the gain recovers.
    if (m_duck.triggerActive.load() != 0 && level > threshold) {
        // With slope 0.5, threshold -6 dB and a level of 0 dB the exponent is 0.5 * -6 / 20 =
        // -0.15, a target of about 0.71. A slope of 1 would give no reduction.
        target = std::pow(10.0f, (1.0f - m_duck.slope.load()) * (threshold - level) / 20.0f);
    }
    float g = gain->load(std::memory_order_relaxed);
    const float time = g > target ? m_duck.attack.load() : m_duck.release.load();
    // With the default release of 0.12 s each frame closes 0.4 of the gap: from 0.708 towards 1
    // the gain goes to 0.825, then 0.895. The default attack of 0.005 s lands on the target at
    // once. The comparison also keeps a time of zero out of the division.
    g = time > 0.048f ? g + (target - g) * 0.048f / time : target;
    gain->store(g, std::memory_order_relaxed);
}

void CMelaDeviceCore::TVAuxBCallback(int32_t* samples, uint32_t channels, void* context)
{
    CMelaDeviceCore* device = static_cast<CMelaDeviceCore*>(context);
    // Outside 6-channel mode only the first two channels are measured. The count is then limited
    // to the channels really delivered, so the loop stays inside the buffer.
    uint32_t scanned = device->m_uiSoundMode == MELA_SOUND_MODE_6CH ? 6u : 2u;
    scanned = scanned < channels ? scanned : channels;
    int32_t overall = 0;
    float levels[6] = {-96.0f, -96.0f, -96.0f, -96.0f, -96.0f, -96.0f};
    for (uint32_t c = 0; c < scanned; ++c) {
        // The peak has to be taken before the channel is cleared, as the clearing destroys the
        // samples.
        int32_t peak = ChannelPeak(samples + c * kAxFrameSamples);
        if (peak != 0) {
            ClearChannel(samples + c * kAxFrameSamples);  // measured: the bus is heard no further
        }
        peak = peak > 32768 ? 32768 : peak;
        levels[c] = MelaPeakToDb(peak);
        overall = peak > overall ? peak : overall;
    }
    // All six are written every frame, so channels outside the scan read -96 dB and not a level
    // left from an earlier frame.
    for (uint32_t c = 0; c < 6; ++c) {
        device->m_duck.tvLevels[c].store(levels[c], std::memory_order_relaxed);
    }
    // The loudest channel alone drives the gain, so all channels are ducked alike and the balance
    // between them holds.
    device->SmoothGain(&device->m_duck.tvGain, static_cast<float>(overall));
    ClearBus(samples, scanned, channels);
}

// Follows the same compressor settings and the same trigger as the TV, but smooths a gain of its
// own from its own loudest channel. No per-channel levels are kept for this output.
void CMelaDeviceCore::MyDrcAuxBCallback(int32_t* samples, uint32_t channels, void* context)
{
    CMelaDeviceCore* device = static_cast<CMelaDeviceCore*>(context);
    const uint32_t scanned = channels < 4 ? channels : 4;
    int32_t overall = 0;
    for (uint32_t c = 0; c < scanned; ++c) {
        const int32_t peak = ChannelPeak(samples + c * kAxFrameSamples);
        if (peak != 0) {
            ClearChannel(samples + c * kAxFrameSamples);
        }
        overall = peak > overall ? peak : overall;
    }
    device->SmoothGain(&device->m_duck.drcGain, static_cast<float>(overall));
    ClearBus(samples, scanned, channels);
}

// The trigger: above its threshold ducking engages at once; once it falls back, ducking holds for
// the hold time, measured as an unsigned difference of the 32-bit millisecond clock (so across its
// wrap as well).
void CMelaDeviceCore::TVAuxCCallback(int32_t* samples, uint32_t channels, void* context)
{
    CMelaDeviceCore* device = static_cast<CMelaDeviceCore*>(context);
    SDucking& duck = device->m_duck;
    // Only the first channel is the trigger; the others are cleared at the end without being
    // measured. A bus with no channels counts as silence at -96 dB.
    const int32_t peak = channels > 0 ? ChannelPeak(samples) : 0;
    const float level = channels > 0 ? MelaPeakToDb(peak) : -96.0f;
    if (peak != 0) {
        ClearChannel(samples);
    }
    duck.triggerLevel = level;
    if (level > duck.triggerThreshold.load()) {
        duck.triggerActive = 1;
        // A holdStart of 0 means that no hold is running. Resetting it on every loud frame makes
        // the hold count from the last time the level fell back, not from the first.
        duck.holdStart = 0;
    } else if (duck.triggerActive.load() != 0) {
        const float hold = duck.triggerHold.load();
        const uint32_t now = uiOSGetTimeMs32();
        // A hold of exactly 0 ends the ducking in this very frame; going through holdStart would
        // take at least one more.
        if (hold == 0.0f) {
            duck.triggerActive = 0;
            duck.holdStart = 0;
        } else if (duck.holdStart.load() == 0) {
            duck.holdStart = now;
        } else if (now - duck.holdStart.load() > HoldMilliseconds(hold)) {
            duck.triggerActive = 0;
            duck.holdStart = 0;
        }
    }
    ClearBus(samples, channels > 0 ? 1 : 0, channels);
}
