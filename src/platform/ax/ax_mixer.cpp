// The host audio system's start and stop, callbacks, outputs and the frame itself: each rendered
// frame mixes the running voices (volume ramp, low-pass, per-channel gains into each output's main
// bus and aux buses), hands every aux bus to its callback in place and adds it back at its return
// volume, keeps each output's final mix as 16-bit samples, then runs the frame callbacks.
#include "platform/ax/ax_peak.h"
#include "platform/ax/ax_sink.h"
#include "platform/ax/ax_state.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

SAxState& AxState()
{
    static SAxState* s_state = [] {
        static SAxState state{};
        MutexInit(&state.lock);
        state.dspLoadLimit = 100.0f;
        for (uint32_t i = 0; i < kAxVoiceCount; ++i) {
            state.voices[i].index = i;
            state.voices[i].ratio = 1.0f;
        }
        state.voicesUsed = kAxVoiceCount;
        return &state;
    }();
    return *s_state;
}

void AxJournal(const char* format, ...)
{
    if (!bAxJournalOn()) {
        return;  // nobody has asked for the journal: no line is formatted
    }
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    SAxState& s = AxState();
    const size_t slot = (s.journalFirst + s.journalCount) % kAxJournalLines;
    if (slot == s.journal.size()) {
        s.journal.emplace_back(line);
    } else {
        s.journal[slot].assign(line);
    }
    if (s.journalCount < kAxJournalLines) {
        ++s.journalCount;
    } else {
        s.journalFirst = (s.journalFirst + 1) % kAxJournalLines;  // the oldest line gives way
    }
}

uint32_t AxFinalChannels(uint32_t device)
{
    if (device == AX_DEVICE_TV) {
        const uint32_t mode = AxState().deviceMode[AX_DEVICE_TV];
        return mode == AX_TV_MODE_6CH ? 6u : (mode == AX_TV_MODE_MONO ? 1u : 2u);
    }
    return 2;
}

void AxSetDeviceMode(uint32_t device, uint32_t mode)
{
    CMutexLock lock(&AxState().lock);
    if (device < AX_DEVICE_COUNT) {
        AxState().deviceMode[device] = mode;
    }
}

namespace {

// Below this magnitude a sample's truncation is exact, and so is the fraction it leaves.
constexpr float kExactTruncation = 1073741824.0f;

// A sample within that range rounded half away from zero, as std::lround rounds it, without the
// library call or a branch.
inline int32_t nRoundExact(float v)
{
    const int32_t whole = static_cast<int32_t>(v);
    const float fraction = v - static_cast<float>(whole);
    return whole + (fraction >= 0.5f ? 1 : 0) - (fraction <= -0.5f ? 1 : 0);
}

}  // namespace

int32_t AxRoundSample(float v)
{
    if (!(std::fabs(v) < kExactTruncation)) {
        return static_cast<int32_t>(std::lround(v));
    }
    return nRoundExact(v);
}

int32_t AxSaturate16(float v)
{
    // Not above -32768 (or not a number, which lround answers with its lowest value): the floor.
    if (!(v > -32768.0f)) {
        return -32768;
    }
    return v >= 32767.0f ? 32767 : AxRoundSample(v);
}

int32_t AxRampVolume(float* out, int32_t start, int32_t delta)
{
    const auto held = [](int32_t volume) { return volume < 0 ? 0 : (volume > 0xFFFF ? 0xFFFF : volume); };
    if (delta == 0) {
        // A volume that holds: one scale for the whole frame.
        const float scale = static_cast<float>(held(start)) / 32768.0f;
        for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
            out[i] *= scale;
        }
        return held(start);
    }
    // From within 0 to 0xFFFF, a volume stepped by a constant delta and held to that range after each
    // step stays at the range's end once it gets there: sample i's volume is the start plus i deltas
    // held to the range, and each sample is scaled on its own, several at a time.
    int32_t stepped = start;
    for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
        out[i] *= static_cast<float>(held(stepped)) / 32768.0f;
        stepped += delta;
    }
    return held(stepped);
}

int32_t AxRampEnd(int32_t start, int32_t delta)
{
    const int32_t end = start + delta * static_cast<int32_t>(kAxFrameSamples);
    return end < 0 ? 0 : (end > 0xFFFF ? 0xFFFF : end);
}

void AxAddRamped(float* bus, const float* in, int32_t start, int32_t delta)
{
    if (delta == 0) {
        const float g = static_cast<float>(start) / 32768.0f;
        for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
            bus[i] += in[i] * g;
        }
        return;
    }
    // Sample i at the level the start plus i deltas gives, held to the 16-bit range.
    for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
        const int32_t level = start + delta * static_cast<int32_t>(i);
        const float g = static_cast<float>(level < 0 ? 0 : (level > 0xFFFF ? 0xFFFF : level)) / 32768.0f;
        bus[i] += in[i] * g;
    }
}

namespace {

#if defined(__SSE2__)
// Four values held to the 16-bit range and rounded as nRoundExact rounds them. The floor is maxps's
// (v > floor ? v : floor: not a number to the floor), the ceiling minps's (v < ceiling ? v : ceiling).
inline __m128i RoundHeldFour(__m128 v)
{
    v = _mm_min_ps(_mm_max_ps(v, _mm_set1_ps(-32768.0f)), _mm_set1_ps(32767.0f));
    const __m128i whole = _mm_cvttps_epi32(v);
    const __m128 fraction = _mm_sub_ps(v, _mm_cvtepi32_ps(whole));
    // The comparisons answer all ones (-1) where they hold.
    const __m128i up = _mm_castps_si128(_mm_cmpge_ps(fraction, _mm_set1_ps(0.5f)));
    const __m128i down = _mm_castps_si128(_mm_cmple_ps(fraction, _mm_set1_ps(-0.5f)));
    return _mm_add_epi32(_mm_sub_epi32(whole, up), down);
}
#endif

}  // namespace

int32_t AxSaturateRow(const float* from, int16_t* to)
{
#if defined(__SSE2__)
    // Eight samples at a time, packed into 16 bits (within the range already, so the pack's own
    // saturation changes none), the largest and smallest kept as they go.
    __m128i high = _mm_setzero_si128();
    __m128i low = _mm_setzero_si128();
    for (uint32_t i = 0; i < kAxFrameSamples; i += 8) {
        const __m128i packed =
            _mm_packs_epi32(RoundHeldFour(_mm_loadu_ps(from + i)), RoundHeldFour(_mm_loadu_ps(from + i + 4)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), packed);
        high = _mm_max_epi16(high, packed);
        low = _mm_min_epi16(low, packed);
    }
    // The eight lanes folded into the first: halves, then quarters, then the pair of words.
    high = _mm_max_epi16(high, _mm_shuffle_epi32(high, _MM_SHUFFLE(1, 0, 3, 2)));
    low = _mm_min_epi16(low, _mm_shuffle_epi32(low, _MM_SHUFFLE(1, 0, 3, 2)));
    high = _mm_max_epi16(high, _mm_shuffle_epi32(high, _MM_SHUFFLE(2, 3, 0, 1)));
    low = _mm_min_epi16(low, _mm_shuffle_epi32(low, _MM_SHUFFLE(2, 3, 0, 1)));
    high = _mm_max_epi16(high, _mm_shufflelo_epi16(high, _MM_SHUFFLE(2, 3, 0, 1)));
    low = _mm_min_epi16(low, _mm_shufflelo_epi16(low, _MM_SHUFFLE(2, 3, 0, 1)));
    const int32_t highest = static_cast<int16_t>(_mm_cvtsi128_si32(high));
    const int32_t lowest = static_cast<int16_t>(_mm_cvtsi128_si32(low));
    return -lowest > highest ? -lowest : highest;
#else
    // Each value held to the 16-bit range first (not a number to the floor), where it rounds exactly:
    // the floor, the ceiling and the rounding passes of their own, each without a branch.
    float held[kAxFrameSamples];
    for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
        held[i] = from[i] > -32768.0f ? from[i] : -32768.0f;
    }
    for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
        held[i] = held[i] < 32767.0f ? held[i] : 32767.0f;
    }
    for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
        to[i] = static_cast<int16_t>(nRoundExact(held[i]));
    }
    return nSamplesPeak(to, kAxFrameSamples);
#endif
}

namespace {

// The first channels of a frame interleaved, sample after sample (the count known to the compiler).
template <uint32_t channels>
void Interleave(const int16_t (&rows)[kAxMaxChannels][kAxFrameSamples], int16_t* to)
{
    for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
        for (uint32_t c = 0; c < channels; ++c) {
            to[i * channels + c] = rows[c][i];
        }
    }
}

#if defined(__SSE2__)
// A channel's samples cleared, four at a time, written out (a loop would be made a call of the
// library's fill, which costs a frame's few channels more than it saves).
template <size_t... quads>
inline void ClearChannel(int32_t* to, std::index_sequence<quads...>)
{
    const __m128i zero = _mm_setzero_si128();
    (_mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4 * quads), zero), ...);
}
#endif

// A frame's first channels cleared.
void ClearChannels(int32_t* frame, uint32_t channels)
{
#if defined(__SSE2__)
    static_assert(kAxFrameSamples % 4 == 0, "whole quads");
    for (uint32_t c = 0; c < channels; ++c) {
        ClearChannel(frame + c * kAxFrameSamples, std::make_index_sequence<kAxFrameSamples / 4>{});
    }
#else
    std::fill(frame, frame + channels * kAxFrameSamples, 0);
#endif
}

// AxRoundSample over count samples: several at a time when every one is within the range where the
// truncation is exact, one by one otherwise.
void RoundSamples(const float* from, int32_t* to, uint32_t count)
{
    bool inRange = true;
    for (uint32_t i = 0; i < count; ++i) {
        inRange &= std::fabs(from[i]) < kExactTruncation;
    }
    if (!inRange) {
        for (uint32_t i = 0; i < count; ++i) {
            to[i] = AxRoundSample(from[i]);
        }
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        to[i] = nRoundExact(from[i]);
    }
}

// The voice's one-pole low-pass over its frame: each sample (a0 x + b0 y) / 32768 of its input x and
// the previous output y. The input's shares first, several at a time; then the outputs in order, four
// to a step; the last one kept, saturated, for the next frame.
void LowPass(AXPBLPF* lpf, float* out)
{
    const float a0 = static_cast<float>(lpf->a0);
    const float b0 = static_cast<float>(lpf->b0);
    float share[kAxFrameSamples];
    for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
        share[i] = a0 * out[i];
    }
    static_assert(kAxFrameSamples % 4 == 0, "whole steps of four");
    float y = static_cast<float>(lpf->yn1);
    for (uint32_t i = 0; i < kAxFrameSamples; i += 4) {
        for (uint32_t k = i; k < i + 4; ++k) {
            y = (share[k] + b0 * y) / 32768.0f;
            out[k] = y;
        }
    }
    lpf->yn1 = static_cast<int16_t>(AxSaturate16(y));
}

void RenderFrame(SAxState& s)
{
    // A main channel is written by the first voice that sends to it (as silence plus its share) and
    // cleared after the voices if none did. Only an output's final channels are mixed: the main
    // channels beyond them (a six-channel bus on a stereo TV) are never read.
    float main[AX_DEVICE_COUNT][kAxMaxChannels][kAxFrameSamples];
    bool mainSent[AX_DEVICE_COUNT][kAxMaxChannels] = {};
    const uint32_t heard[AX_DEVICE_COUNT] = {AxFinalChannels(AX_DEVICE_TV), AxFinalChannels(AX_DEVICE_DRC)};
    // An aux bus is cleared when the first voice sends to it; the others are silent and never read.
    float aux[AX_DEVICE_COUNT][AX_AUX_BUS_COUNT][kAxMaxChannels][kAxFrameSamples];
    // The aux buses some voice sent to this frame.
    bool auxSent[AX_DEVICE_COUNT][AX_AUX_BUS_COUNT] = {};
    // Only the voices before the first of the free ones at the end are looked at; the walk finds
    // where they end now (no voice is taken during it: the frame callbacks come after).
    const uint32_t used = s.voicesUsed < kAxVoiceCount ? s.voicesUsed : kAxVoiceCount;
    uint32_t stillUsed = 0;
    for (uint32_t index = 0; index < used; ++index) {
        AXVoice& v = s.voices[index];
        if (!v.bAcquired) {
            continue;
        }
        stillUsed = index + 1;
        float out[kAxFrameSamples];
        if (!bAxVoiceRender(&v, out)) {
            continue;
        }
        // The volume ramps by its delta per sample over this frame, then holds.
        v.ve.volume = static_cast<uint16_t>(AxRampVolume(out, v.ve.volume, v.ve.volumeDelta));
        v.ve.volumeDelta = 0;
        if (v.lpf.on != 0) {
            LowPass(&v.lpf, out);
        }
        for (uint32_t d = 0; d < AX_DEVICE_COUNT; ++d) {
            for (uint32_t c = 0; c < kAxBusChannels[d]; ++c) {
                AXChannelMix& m = v.mix[d][c];
                uint16_t* const levels[4] = {&m.main, &m.auxA, &m.auxB, &m.auxC};
                int16_t* const deltas[4] = {&m.mainDelta, &m.auxADelta, &m.auxBDelta, &m.auxCDelta};
                for (uint32_t b = 0; b < 4; ++b) {
                    const int32_t level = *levels[b];
                    const int32_t delta = *deltas[b];
                    // A level ramps by its delta per sample over this frame, then holds.
                    if (delta != 0) {
                        *levels[b] = static_cast<uint16_t>(AxRampEnd(level, delta));
                        *deltas[b] = 0;
                    }
                    // A main channel beyond the output's final ones is never heard.
                    if ((b == 0 && c >= heard[d]) || (level == 0 && delta <= 0)) {
                        continue;
                    }
                    float* bus = b == 0 ? main[d][c] : aux[d][b - 1][c];
                    if (b == 0 && !mainSent[d][c]) {
                        mainSent[d][c] = true;
                        std::fill(bus, bus + kAxFrameSamples, 0.0f);
                    }
                    if (b != 0 && !auxSent[d][b - 1]) {
                        auxSent[d][b - 1] = true;
                        float* const first = &aux[d][b - 1][0][0];
                        std::fill(first, first + kAxMaxChannels * kAxFrameSamples, 0.0f);
                    }
                    AxAddRamped(bus, out, level, delta);
                }
            }
        }
    }
    s.voicesUsed = stillUsed;
    for (uint32_t d = 0; d < AX_DEVICE_COUNT; ++d) {
        const uint32_t channels = kAxBusChannels[d];
        const uint32_t finalChannels = heard[d];
        for (uint32_t c = 0; c < finalChannels; ++c) {
            if (!mainSent[d][c]) {
                std::fill(main[d][c], main[d][c] + kAxFrameSamples, 0.0f);
            }
        }
        for (uint32_t b = 0; b < AX_AUX_BUS_COUNT; ++b) {
            const float back = static_cast<float>(s.auxReturn[d][b]) / 32768.0f;
            if (s.auxCallback[d][b] == nullptr && (back == 0.0f || !auxSent[d][b])) {
                // Nobody hears this bus, or it is silent with nobody to work on it: its zeros added
                // back would change no sample's rounding.
                continue;
            }
            int32_t frame[kAxMaxChannels * kAxFrameSamples];
            if (auxSent[d][b]) {
                for (uint32_t c = 0; c < channels; ++c) {
                    RoundSamples(aux[d][b][c], frame + c * kAxFrameSamples, kAxFrameSamples);
                }
            } else {
                ClearChannels(frame, channels);
            }
            if (s.auxCallback[d][b] != nullptr) {
                s.auxCallback[d][b](frame, channels, s.auxContext[d][b]);
            }
            for (uint32_t c = 0; back != 0.0f && c < finalChannels; ++c) {
                float* const to = main[d][c];
                const int32_t* const from = frame + c * kAxFrameSamples;
                if (bSamplesSilent(from, kAxFrameSamples)) {
                    continue;  // zeros added would change at most a zero's sign, which rounds the same
                }
                for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
                    to[i] += static_cast<float>(from[i]) * back;
                }
            }
        }
        if (s.finalMixCallback[d] != nullptr) {
            // The callback sees the frame in 32-bit samples and may add to it before it is saturated.
            int32_t frame[kAxMaxChannels][kAxFrameSamples];
            int32_t* buffers[kAxMaxChannels];
            for (uint32_t c = 0; c < finalChannels; ++c) {
                buffers[c] = frame[c];
                RoundSamples(main[d][c], frame[c], kAxFrameSamples);
            }
            AX_FINAL_MIX_CB_STRUCT info{buffers, static_cast<uint16_t>(channels), static_cast<uint16_t>(finalChannels),
                                        static_cast<uint16_t>(kAxFrameSamples), 0};
            s.finalMixCallback[d](&info);
            int16_t saturated[kAxFrameSamples];
            for (uint32_t c = 0; c < finalChannels; ++c) {
                for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
                    const int32_t v = frame[c][i];
                    saturated[i] = static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
                    s.finalMix[d][i * finalChannels + c] = saturated[i];
                }
                s.finalPeaks[d][c] = nSamplesPeak(saturated, kAxFrameSamples);
            }
            continue;
        }
        // Each channel saturated on its own (its peak taken), then the channels interleaved.
        int16_t saturated[kAxMaxChannels][kAxFrameSamples];
        for (uint32_t c = 0; c < finalChannels; ++c) {
            s.finalPeaks[d][c] = AxSaturateRow(main[d][c], saturated[c]);
        }
        switch (finalChannels) {
        case 1:
            Interleave<1>(saturated, s.finalMix[d]);
            break;
        case 2:
            Interleave<2>(saturated, s.finalMix[d]);
            break;
        default:
            Interleave<kAxMaxChannels>(saturated, s.finalMix[d]);
            break;
        }
    }
    ++s.renderedFrames;
    AxDumpFrame();
    if (s.frameCallback != nullptr) {
        s.frameCallback();
    }
    if (s.userCallback != nullptr) {
        s.userCallback();
    }
}

// The frames under one hold of the lock (held by the caller): a thread waiting for it is woken once,
// not after each. Returns the hook to run once the lock is given back (null when no frame was made).
AxAfterFramesHook pfnRenderLocked(SAxState& s, uint32_t frames)
{
    uint32_t rendered = 0;
    for (; rendered < frames && s.bInit; ++rendered) {
        RenderFrame(s);
    }
    return rendered != 0 ? s.afterFrames : nullptr;
}

}  // namespace

void AxRenderFrames(uint32_t frames)
{
    SAxState& s = AxState();
    AxAfterFramesHook after = nullptr;
    {
        CMutexLock lock(&s.lock);
        after = pfnRenderLocked(s, frames);
    }
    if (after != nullptr) {
        after();
    }
}

uint32_t AxPresent(uint32_t maxFrames)
{
    // 32,000 / 60 samples a present, counted in sixtieths of a sample.
    SAxState& s = AxState();
    AxAfterFramesHook after = nullptr;
    uint32_t frames = 0;
    {
        CMutexLock lock(&s.lock);
        if (!s.bInit || s.bPulled) {
            return 0;
        }
        s.presentCarry += kAxSampleRate;
        frames = s.presentCarry / (kAxFrameSamples * 60);
        frames = frames < maxFrames ? frames : maxFrames;
        s.presentCarry -= frames * kAxFrameSamples * 60;
        after = pfnRenderLocked(s, frames);
    }
    if (after != nullptr) {
        after();
    }
    return frames;
}

void AxSetAfterFramesHook(AxAfterFramesHook hook)
{
    CMutexLock lock(&AxState().lock);
    AxState().afterFrames = hook;
}

namespace {

// Set at start-up, before any thread brings the audio system up.
AxHostSinkOpen g_hostSinkOpen = nullptr;
AxHostSinkClose g_hostSinkClose = nullptr;
bool g_bHostSinkOpen = false;

}  // namespace

void AxSetHostSink(AxHostSinkOpen open, AxHostSinkClose close)
{
    g_hostSinkOpen = open;
    g_hostSinkClose = close;
}

void AxSetPulled(bool bPulled)
{
    CMutexLock lock(&AxState().lock);
    AxState().bPulled = bPulled;
}

uint32_t AxFinalPeaks(uint32_t device, int32_t* peaks)
{
    CMutexLock lock(&AxState().lock);
    if (device >= AX_DEVICE_COUNT || peaks == nullptr) {
        return 0;
    }
    const uint32_t channels = AxFinalChannels(device);
    for (uint32_t c = 0; c < channels; ++c) {
        peaks[c] = AxState().finalPeaks[device][c];
    }
    return channels;
}

uint64_t AxRenderedFrames()
{
    CMutexLock lock(&AxState().lock);
    return AxState().renderedFrames;
}

}  // namespace plat

using plat::AxState;

bool AXIsInit()
{
    plat::CMutexLock lock(&AxState().lock);
    return AxState().bInit;
}

void AXInit()
{
    plat::SAxState& s = AxState();
    {
        plat::CMutexLock lock(&s.lock);
        if (s.bInit) {
            return;
        }
        s.bInit = true;
        s.frameCallback = nullptr;
        s.userCallback = nullptr;
        s.afterFrames = nullptr;
        s.finalMixCallback[AX_DEVICE_TV] = nullptr;
        s.finalMixCallback[AX_DEVICE_DRC] = nullptr;
        s.userDepth = 0;
        for (uint32_t d = 0; d < AX_DEVICE_COUNT; ++d) {
            for (uint32_t b = 0; b < AX_AUX_BUS_COUNT; ++b) {
                s.auxCallback[d][b] = nullptr;
                s.auxContext[d][b] = nullptr;
                s.auxReturn[d][b] = 0x8000;
            }
        }
        for (AXVoice& v : s.voices) {
            plat::AxVoiceReset(&v);
        }
        s.renderedFrames = 0;
        s.presentCarry = 0;
        for (auto& mix : s.finalMix) {
            for (int16_t& x : mix) {
                x = 0;
            }
        }
        for (auto& peaks : s.finalPeaks) {
            for (int32_t& peak : peaks) {
                peak = 0;
            }
        }
    }
    const char* dir = std::getenv("QUOR_AUDIO_DUMP");
    if (dir != nullptr && dir[0] != '\0' && !plat::bAxDumpOpen(dir)) {
        std::fprintf(stderr, "quor: audio dump: %s: cannot write\n", dir);
    }
    plat::g_bHostSinkOpen = plat::g_hostSinkOpen != nullptr && plat::g_hostSinkOpen();
}

void AXQuit()
{
    plat::SAxState& s = AxState();
    // The device's thread renders under the lock: it stops before the lock is taken here.
    if (plat::g_bHostSinkOpen) {
        plat::g_bHostSinkOpen = false;
        if (plat::g_hostSinkClose != nullptr) {
            plat::g_hostSinkClose();
        }
    }
    {
        plat::CMutexLock lock(&s.lock);
        if (!s.bInit) {
            return;
        }
        s.bInit = false;
        s.frameCallback = nullptr;
        s.userCallback = nullptr;
        s.afterFrames = nullptr;
        s.finalMixCallback[AX_DEVICE_TV] = nullptr;
        s.finalMixCallback[AX_DEVICE_DRC] = nullptr;
        for (AXVoice& v : s.voices) {
            plat::AxVoiceReset(&v);
            plat::AxVoiceFreeResampler(&v);
        }
    }
    plat::AxDumpClose();
}

void AXSetDspLoadLimit(float percent)
{
    plat::CMutexLock lock(&AxState().lock);
    AxState().dspLoadLimit = percent;
}

float AXGetDspLoadLimit()
{
    plat::CMutexLock lock(&AxState().lock);
    return AxState().dspLoadLimit;
}

// The host mixes on the calling thread: it reports no load of its own.
float AXGetPpcLoadLimit() { return 100.0f; }
uint32_t AXGetDspCycles() { return 0; }

AXFrameCallback AXRegisterFrameCallback(AXFrameCallback callback)
{
    plat::CMutexLock lock(&AxState().lock);
    const AXFrameCallback before = AxState().frameCallback;
    AxState().frameCallback = callback;
    return before;
}

void AXRegisterCallback(AXFrameCallback callback)
{
    plat::CMutexLock lock(&AxState().lock);
    AxState().userCallback = callback;
}

void AXRegisterAuxCallback(uint32_t device, uint32_t bus, AXAuxCallback callback, void* context)
{
    plat::CMutexLock lock(&AxState().lock);
    if (device < AX_DEVICE_COUNT && bus < AX_AUX_BUS_COUNT) {
        AxState().auxCallback[device][bus] = callback;
        AxState().auxContext[device][bus] = context;
    }
}

void AXGetAuxCallback(uint32_t device, uint32_t bus, AXAuxCallback* callback, void** context)
{
    plat::CMutexLock lock(&AxState().lock);
    const bool bKnown = device < AX_DEVICE_COUNT && bus < AX_AUX_BUS_COUNT;
    if (callback != nullptr) {
        *callback = bKnown ? AxState().auxCallback[device][bus] : nullptr;
    }
    if (context != nullptr) {
        *context = bKnown ? AxState().auxContext[device][bus] : nullptr;
    }
}

int32_t AXRegisterDeviceFinalMixCallback(uint32_t device, AXFinalMixCallback callback)
{
    if (device >= AX_DEVICE_COUNT) {
        return -1;
    }
    plat::CMutexLock lock(&AxState().lock);
    AxState().finalMixCallback[device] = callback;
    return 0;
}

int32_t AXGetDeviceFinalMixCallback(uint32_t device, AXFinalMixCallback* callback)
{
    if (device >= AX_DEVICE_COUNT || callback == nullptr) {
        return -1;
    }
    plat::CMutexLock lock(&AxState().lock);
    *callback = AxState().finalMixCallback[device];
    return 0;
}

void AXSetAuxReturnVolume(uint32_t device, uint32_t bus, uint16_t volume)
{
    plat::CMutexLock lock(&AxState().lock);
    if (device < AX_DEVICE_COUNT && bus < AX_AUX_BUS_COUNT) {
        AxState().auxReturn[device][bus] = volume;
    }
}

uint32_t AXGetDeviceMode(uint32_t device)
{
    plat::CMutexLock lock(&AxState().lock);
    return device < AX_DEVICE_COUNT ? AxState().deviceMode[device] : 0;
}

int32_t AXSetDeviceCompressor(uint32_t device, uint32_t on)
{
    plat::CMutexLock lock(&AxState().lock);
    if (device >= AX_DEVICE_COUNT) {
        return -1;
    }
    AxState().compressor[device] = on;
    return 0;
}

int32_t AXGetDeviceFinalOutput(uint32_t device, int16_t* buffer, uint32_t size, AXDeviceFinalOutputInfo* info)
{
    plat::CMutexLock lock(&AxState().lock);
    if (device >= AX_DEVICE_COUNT || buffer == nullptr) {
        return -1;
    }
    const uint32_t channels = plat::AxFinalChannels(device);
    const uint32_t count = channels * kAxFrameSamples;
    if (size < count * sizeof(int16_t)) {
        return -1;
    }
    for (uint32_t i = 0; i < count; ++i) {
        buffer[i] = AxState().finalMix[device][i];
    }
    if (info != nullptr) {
        info->channels = channels;
        info->samples = kAxFrameSamples;
    }
    return 0;
}

// The GamePad's virtual surround: the host plays the GamePad's two channels as they are mixed; the
// settings are accepted and kept nowhere.
int32_t AXSetDRCVSMode(uint32_t) { return 0; }
int32_t AXSetDRCVSLC(uint32_t) { return 0; }
int32_t AXSetDRCVSSpeakerPosition(uint32_t, uint32_t) { return 0; }
int32_t AXSetDRCVSSurroundDepth(uint32_t, float) { return 0; }
int32_t AXSetDRCVSDownmixBalance(uint32_t, float) { return 0; }
int32_t AXSetDRCVSOutputGain(uint32_t, float) { return 0; }
int32_t AXSetDRCVSSurroundLevelGain(uint32_t) { return 0; }
int32_t AXSetDRCVSLimiter(uint32_t) { return 0; }
int32_t AXSetDRCVSLimiterThreshold(float) { return 0; }

void AXComputeLpfCoefs(uint16_t cutoffHz, uint16_t* a0, uint16_t* b0)
{
    // One pole at the cutoff: b = c - sqrt(c^2 - 1) with c = 2 - cos(2 pi f / rate), a = 1 - b.
    const double w = 2.0 * 3.14159265358979323846 * static_cast<double>(cutoffHz) / kAxSampleRate;
    const double c = 2.0 - std::cos(w);
    const double b = c - std::sqrt(c * c - 1.0);
    const long qb = std::lround(b * 32768.0);
    const long clamped = qb < 0 ? 0 : (qb > 32767 ? 32767 : qb);
    if (b0 != nullptr) {
        *b0 = static_cast<uint16_t>(clamped);
    }
    if (a0 != nullptr) {
        *a0 = static_cast<uint16_t>(32768 - clamped);
    }
}

void AXUserBegin()
{
    MutexLock(&AxState().lock);
    ++AxState().userDepth;
}

void AXUserEnd()
{
    if (AxState().userDepth > 0) {
        --AxState().userDepth;
    }
    MutexUnlock(&AxState().lock);
}

bool AXUserIsProtected()
{
    plat::CMutexLock lock(&AxState().lock);
    return AxState().userDepth > 0;
}
