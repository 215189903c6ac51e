// The reverbs of the aux buses: SoX's reverb effect, run in place on each 96-sample frame through
// libsox. A stereo record's parameters set one stereo reverb; a multi-channel record's preset sets one
// stereo reverb per pair of channels (front, centre and LFE, surround). Without stereo depth (a
// crosstalk of 1 or more) SoX reverberates each channel on its own: each channel of the pair then has
// a reverb of its own. The bus comes back wet only, to be mixed in at its return volume. A reverb that
// cannot be made leaves the bus as it came.
#include "platform/ax/ax_peak.h"
#include "platform/ax/ax_state.h"

#include <sox.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <new>

namespace {

// SoX's reverb: reverberance %, high-frequency damping %, room scale %, stereo depth %, pre-delay in
// ms, wet gain in dB.
struct SSoxReverbParams {
    double reverberance;
    double damping;
    double roomScale;
    double stereoDepth;
    double preDelayMs;
    double wetGainDb;
};

// A channel pair's reverb (the second effect null), or without stereo depth one reverb for each of
// its channels; the pairs of a record are made when its first frame comes, for the channels it has.
constexpr uint32_t kMaxPairs = kAxMaxChannels / 2;
struct SHostReverb {
    SSoxReverbParams params;
    uint32_t channels;
    sox_effect_t* pairs[kMaxPairs][2];
    // Whether the pairs have been fed anything but silence since they were made: until then they
    // hold nothing and answer silence with silence, so a silent frame is not run through them.
    bool bHeard;
    sox_sample_t in[kAxFrameSamples * 2];
    sox_sample_t out[kAxFrameSamples * 2];
};

bool bSoxUp()
{
    static std::once_flag once;
    static bool bUp = false;
    std::call_once(once, [] {
        bUp = sox_init() == SOX_SUCCESS;
        if (bUp) {
            sox_get_globals()->verbosity = 1;  // failures only
        } else {
            std::fprintf(stderr, "quor: libsox did not start: the aux buses' reverbs are left dry\n");
        }
    });
    return bUp;
}

double Clamp(double value, double low, double high)
{
    return std::isfinite(value) ? std::min(high, std::max(low, value)) : low;
}

// The stereo record's parameters as SoX's: the late time over five seconds is the reverberance, the
// crosstalk narrows the stereo depth, the late gain (with the output gain) is the wet gain.
SSoxReverbParams StereoParams(const AXFX_REVERBHI_EXP& r)
{
    SSoxReverbParams p{};
    p.reverberance = Clamp(r.fusedTime * 20.0, 0.0, 100.0);
    p.damping = Clamp(r.damping * 100.0, 0.0, 100.0);
    p.roomScale = Clamp(r.coloration * 100.0, 0.0, 100.0);
    p.stereoDepth = Clamp((1.0 - r.crosstalk) * 100.0, 0.0, 100.0);
    const double preDelay = std::min(r.preDelayTime, r.preDelayTimeMax);
    p.preDelayMs = Clamp(preDelay * 1000.0, 0.0, 500.0);
    const double gain = static_cast<double>(r.fusedGain) * (r.outGain > 0.0f ? r.outGain : 1.0f);
    p.wetGainDb = gain > 0.0 ? Clamp(20.0 * std::log10(gain), -10.0, 10.0) : -10.0;
    return p;
}

// The multi-channel record's presets 1 to 5, from a small room to a large hall; others as the first.
SSoxReverbParams PresetParams(uint32_t preset)
{
    static constexpr SSoxReverbParams kPresets[5] = {
        {10.0, 40.0, 60.0, 90.0, 10.0, -10.0},
        {30.0, 40.0, 60.0, 90.0, 30.0, -9.0},
        {60.0, 30.0, 60.0, 90.0, 20.0, -7.0},
        {100.0, 30.0, 60.0, 90.0, 50.0, -6.0},
        {60.0, 80.0, 50.0, 90.0, 30.0, -10.0},
    };
    return kPresets[preset >= 1 && preset <= 5 ? preset - 1 : 0];
}

// A reverb over one or two interleaved channels; null when SoX refuses it, or when it would run its
// channels as separate flows (a two-channel reverb without stereo depth), which this single effect
// cannot hold: a chain gives each flow an effect of its own, and deleting this one would stop and
// free the flows past its end.
sox_effect_t* pMakeReverb(const SSoxReverbParams& p, uint32_t channels)
{
    const sox_effect_handler_t* handler = sox_find_effect("reverb");
    sox_effect_t* effect = handler != nullptr ? sox_create_effect(handler) : nullptr;
    if (effect == nullptr) {
        return nullptr;
    }
    // One flow, as a chain would give it: sox_delete_effect stops that many and frees their state.
    effect->flows = 1;
    char text[7][16];
    std::snprintf(text[0], sizeof text[0], "-w");
    const double values[6] = {p.reverberance, p.damping, p.roomScale, p.stereoDepth, p.preDelayMs, p.wetGainDb};
    for (int i = 0; i < 6; ++i) {
        std::snprintf(text[i + 1], sizeof text[i + 1], "%.3f", values[i]);
    }
    char* args[7] = {text[0], text[1], text[2], text[3], text[4], text[5], text[6]};
    const sox_signalinfo_t signal{static_cast<sox_rate_t>(kAxSampleRate), channels, 32, 0, nullptr};
    effect->in_signal = signal;
    effect->out_signal = signal;
    effect->global_info = sox_get_effects_globals();
    const bool bStarted =
        sox_effect_options(effect, 7, args) == SOX_SUCCESS && effect->handler.start(effect) == SOX_SUCCESS;
    if (!bStarted || effect->flows != 1 || effect->out_signal.channels != channels) {
        // Only the first flow was started, in this one effect.
        effect->flows = 1;
        sox_delete_effect(effect);
        return nullptr;
    }
    return effect;
}

// A pair's reverb: one over both channels, or (when SoX would run them as two flows) one for each,
// both or neither (a pair with its first effect alone is one over both channels).
void MakePair(const SSoxReverbParams& p, sox_effect_t* (&pair)[2])
{
    pair[0] = pMakeReverb(p, 2);
    pair[1] = nullptr;
    if (pair[0] != nullptr) {
        return;
    }
    pair[0] = pMakeReverb(p, 1);
    pair[1] = pair[0] != nullptr ? pMakeReverb(p, 1) : nullptr;
    if (pair[1] == nullptr && pair[0] != nullptr) {
        sox_delete_effect(pair[0]);
        pair[0] = nullptr;
    }
}

void DropPairs(SHostReverb* reverb)
{
    for (auto& pair : reverb->pairs) {
        for (sox_effect_t*& effect : pair) {
            if (effect != nullptr) {
                sox_delete_effect(effect);
                effect = nullptr;
            }
        }
    }
    reverb->channels = 0;
    reverb->bHeard = false;
}

void* pMakeHost(const SSoxReverbParams& params)
{
    if (!bSoxUp()) {
        return nullptr;
    }
    SHostReverb* reverb = new (std::nothrow) SHostReverb{};
    if (reverb != nullptr) {
        reverb->params = params;
    }
    return reverb;
}

void DropHost(void** host)
{
    SHostReverb* reverb = static_cast<SHostReverb*>(*host);
    if (reverb != nullptr) {
        DropPairs(reverb);
        delete reverb;
    }
    *host = nullptr;
}

sox_sample_t ToSox(int32_t sample)
{
    const int32_t s = std::min<int32_t>(32767, std::max<int32_t>(-32768, sample));
    return static_cast<sox_sample_t>(static_cast<uint32_t>(s) << 16);
}

// One frame of one channel (inRight null) or two through an effect over as many channels: the wet
// output to outLeft and outRight (when not null), silence for what it did not produce.
void RunEffect(SHostReverb* reverb, sox_effect_t* effect, const int32_t* inLeft, const int32_t* inRight,
               int32_t* outLeft, int32_t* outRight)
{
    const uint32_t width = inRight != nullptr ? 2 : 1;
    for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
        reverb->in[i * width] = ToSox(inLeft[i]);
        if (inRight != nullptr) {
            reverb->in[i * 2 + 1] = ToSox(inRight[i]);
        }
    }
    size_t inCount = kAxFrameSamples * width;
    size_t outCount = kAxFrameSamples * width;
    if (effect->handler.flow(effect, reverb->in, reverb->out, &inCount, &outCount) != SOX_SUCCESS) {
        outCount = 0;
    }
    const uint32_t produced = static_cast<uint32_t>(std::min<size_t>(outCount, kAxFrameSamples * width) / width);
    for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
        outLeft[i] = i < produced ? reverb->out[i * width] >> 16 : 0;
        if (outRight != nullptr) {
            outRight[i] = i < produced ? reverb->out[i * 2 + 1] >> 16 : 0;
        }
    }
}

// One frame of the bus (channel after channel, 96 samples each) through the reverb, in place.
void RunHost(void* host, int32_t* samples, uint32_t channels)
{
    SHostReverb* reverb = static_cast<SHostReverb*>(host);
    if (reverb == nullptr || samples == nullptr || channels == 0 || channels > kAxMaxChannels) {
        return;
    }
    if (reverb->channels != channels) {
        DropPairs(reverb);
        reverb->channels = channels;
        for (uint32_t pair = 0; pair * 2 < channels; ++pair) {
            MakePair(reverb->params, reverb->pairs[pair]);
        }
    }
    if (!reverb->bHeard) {
        bool bSilent = true;
        for (uint32_t c = 0; bSilent && c < channels; ++c) {
            bSilent = plat::bSamplesSilent(samples + c * kAxFrameSamples, kAxFrameSamples);  // a channel a pass
        }
        if (bSilent) {
            return;
        }
        reverb->bHeard = true;
    }
    for (uint32_t pair = 0; pair * 2 < channels; ++pair) {
        int32_t* left = samples + pair * 2 * kAxFrameSamples;
        int32_t* right = pair * 2 + 1 < channels ? left + kAxFrameSamples : nullptr;
        sox_effect_t* const* effects = reverb->pairs[pair];
        if (effects[1] == nullptr && effects[0] != nullptr) {
            RunEffect(reverb, effects[0], left, right != nullptr ? right : left, left, right);
        } else {
            if (effects[0] != nullptr) {
                RunEffect(reverb, effects[0], left, nullptr, left, nullptr);
            }
            if (effects[1] != nullptr && right != nullptr) {
                RunEffect(reverb, effects[1], right, nullptr, right, nullptr);
            }
        }
    }
}

}  // namespace

void AXFXSetHooks(AXFXAllocFunc alloc, AXFXFreeFunc free)
{
    plat::CMutexLock lock(&plat::AxState().lock);
    plat::AxState().fxAlloc = alloc;
    plat::AxState().fxFree = free;
}

bool AXFXReverbHiExpInit(AXFX_REVERBHI_EXP* reverb)
{
    if (reverb == nullptr) {
        return false;
    }
    DropHost(&reverb->host);
    reverb->host = pMakeHost(StereoParams(*reverb));
    reverb->initialised = 1;
    return true;
}

uint32_t AXFXReverbHiExpGetMemSize(const AXFX_REVERBHI_EXP*) { return 0; }

void AXFXReverbHiExpShutdown(AXFX_REVERBHI_EXP* reverb)
{
    if (reverb != nullptr) {
        DropHost(&reverb->host);
        reverb->initialised = 0;
    }
}

void AXFXReverbHiExpCallback(int32_t* samples, uint32_t channels, void* reverb)
{
    if (reverb != nullptr) {
        RunHost(static_cast<AXFX_REVERBHI_EXP*>(reverb)->host, samples, channels);
    }
}

bool AXFXMultiChReverbInit(AXFX_MULTI_CH_REVERB* reverb, uint32_t mode, uint32_t format)
{
    if (reverb == nullptr) {
        return false;
    }
    reverb->mode = mode;
    reverb->format = format;
    DropHost(&reverb->host);
    reverb->host = pMakeHost(PresetParams(reverb->preset));
    reverb->initialised = 1;
    return true;
}

uint32_t AXFXMultiChReverbGetMemSize(const AXFX_MULTI_CH_REVERB*) { return 0; }

void AXFXMultiChReverbParametersPreset(AXFX_MULTI_CH_REVERB* reverb, uint32_t preset)
{
    if (reverb != nullptr) {
        reverb->preset = preset;
        if (SHostReverb* host = static_cast<SHostReverb*>(reverb->host)) {
            host->params = PresetParams(preset);
            DropPairs(host);
        }
    }
}

void AXFXMultiChReverbShutdown(AXFX_MULTI_CH_REVERB* reverb)
{
    if (reverb != nullptr) {
        DropHost(&reverb->host);
        reverb->initialised = 0;
    }
}

void AXFXMultiChReverbCallback(int32_t* samples, uint32_t channels, void* reverb)
{
    if (reverb != nullptr) {
        RunHost(static_cast<AXFX_MULTI_CH_REVERB*>(reverb)->host, samples, channels);
    }
}
