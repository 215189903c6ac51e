// Sound-effect banks written in the "SDWi" layout, the DSP-ADPCM encoder and the sample bank.
#include "content_builder/se_bank_content.h"

#include <cmath>

namespace content_builder {
namespace {

// The header chunk starts here. The sample table's offset is stored relative to this point, while
// the program table's entries count from the start of the block.
constexpr uint32_t kChunk = 16;
constexpr uint32_t kHeaderFixed = 80;
// A program's fixed part. Its list of 16-bit sample numbers runs from +8 up to the volume at +80,
// which leaves room for 36 parts.
constexpr uint32_t kProgramBytes = 144;
constexpr uint32_t kPartBytes = 64;
constexpr uint32_t kSampleBytes = 64;
constexpr uint32_t kDspHeaderBytes = 96;

// The fixed coefficient pairs of the encoder (Q11).
constexpr int16_t kCoefs[16] = {0, 0, 2048, 0, 0, 2048, 1024, 1024, 4096, -2048, 3584, -1536, 3072, -1024, 4608, -2560};

// Writes the low bytes of value, highest first, so 0x1234 in two bytes becomes 12 34. A buffer
// that is too short grows, with zeros in any gap; writing at b.size() therefore appends, which the
// PCM output relies on.
void Put(SeBytes& b, uint32_t at, uint32_t bytes, uint32_t value)
{
    if (b.size() < at + bytes) {
        b.resize(at + bytes);
    }
    for (uint32_t i = 0; i < bytes; ++i) {
        b[at + i] = static_cast<uint8_t>(value >> (8 * (bytes - 1 - i)));
    }
}

// Negative values go out in two's complement: -600 becomes FD A8.
void Put16(SeBytes& b, uint32_t at, int32_t v) { Put(b, at, 2, static_cast<uint32_t>(v) & 0xFFFF); }
void Put32(SeBytes& b, uint32_t at, int32_t v) { Put(b, at, 4, static_cast<uint32_t>(v)); }

int16_t Clamp16(int32_t v) { return static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v)); }

// The decoder's step, as the voices run it.
int16_t Decode(int32_t nibble, uint32_t ps, int16_t yn1, int16_t yn2)
{
    // Three bits of the high nibble are kept, so the index stays within the eight coefficient
    // pairs.
    const uint32_t p = (ps >> 4) & 7;
    const int32_t scale = 1 << (ps & 0xF);
    const int32_t predicted = kCoefs[p * 2] * yn1 + kCoefs[p * 2 + 1] * yn2;
    // The 1024 is half of the Q11 unit and rounds the shift. With coefficients 2048 and 0, yn1
    // 100, nibble 3 and scale 4, the sum is 230400, and the shift gives 112.
    return Clamp16((nibble * scale * 2048 + 1024 + predicted) >> 11);
}

// The nibble nearest v, halves away from zero (std::lround's rounding), within -8..7. Done in line:
// the encoder asks it for every sample of every predictor and scale. v is first held within -9..8,
// which leaves the held nibble as it was; the integer part is then exact, and so is the rest.
int32_t nNearestNibble(double v)
{
    const double held = v < -9.0 ? -9.0 : (v > 8.0 ? 8.0 : v);
    const int32_t whole = static_cast<int32_t>(held);
    const double rest = held - whole;
    // The cast truncates toward zero, so rest carries the sign of v and both directions need a
    // test: -2.5 splits into -2 and -0.5 and gives -3. A 7.6 rounds to 8 and is then cut to 7.
    const int32_t n = whole + (rest >= 0.5 ? 1 : (rest <= -0.5 ? -1 : 0));
    return n < -8 ? -8 : (n > 7 ? 7 : n);
}

// One encoded frame: ps holds the predictor in its high nibble and the scale's shift in the low
// one, and the nibbles are kept signed. yn1 is the last decoded sample and yn2 the one before it,
// the history the next frame starts from.
struct SFrame {
    uint8_t ps;
    int8_t nibbles[14];
    int16_t yn1;
    int16_t yn2;
};

// The predictor and scale of least squared error for one frame (a key frame only predictor 0, which
// reads no history, so that a decoder whose history is wrong agrees again from there).
SFrame EncodeFrame(const int16_t* x, uint32_t count, int16_t yn1, int16_t yn2, bool bKey)
{
    SFrame best{};
    // Negative means that no candidate has been kept yet; a real error is a sum of squares and
    // cannot be below zero.
    double bestError = -1.0;
    // A full search tries 8 predictors with 12 shifts, 96 candidates; a key frame tries 12. Every
    // candidate restarts from the same incoming history.
    for (uint32_t p = 0; p < (bKey ? 1u : 8u); ++p) {
        for (uint32_t shift = 0; shift < 12; ++shift) {
            SFrame f{};
            f.ps = static_cast<uint8_t>(p << 4 | shift);
            int16_t h1 = yn1;
            int16_t h2 = yn2;
            double error = 0.0;
            for (uint32_t i = 0; i < 14; ++i) {
                // A short last frame is filled up with zero targets, because a frame always
                // carries 14 nibbles. The test also keeps x from being read past its end, and the
                // filling does not count toward the error.
                const int32_t target = i < count ? x[i] : 0;
                const int32_t predicted = kCoefs[p * 2] * h1 + kCoefs[p * 2 + 1] * h2;
                // Decode solved for the nibble, including its rounding term. For target 12, shift
                // 2 and no prediction this is (24576 - 1024) / 8192 = 2.875, so nibble 3, which
                // decodes to 12 again.
                const double exact = (static_cast<double>(target) * 2048.0 - 1024.0 - predicted) / (2048.0 * (1 << shift));
                const int32_t n = nNearestNibble(exact);
                // The history continues with the decoded sample, not the wanted one. The decoder
                // only has its own output to predict from, so using the input here would let the
                // two drift apart.
                const int16_t y = Decode(n, f.ps, h1, h2);
                f.nibbles[i] = static_cast<int8_t>(n);
                if (i < count) {
                    error += (static_cast<double>(y) - target) * (static_cast<double>(y) - target);
                }
                h2 = h1;
                h1 = y;
                // A candidate already no better than the best cannot win: the rest of it is not tried.
                if (bestError >= 0.0 && error >= bestError) {
                    break;
                }
            }
            // A candidate left early fails this test, so a half-filled frame is never kept. The
            // comparison is strict: on a tie the lower predictor, then the smaller shift, stays.
            if (bestError < 0.0 || error < bestError) {
                bestError = error;
                f.yn1 = h1;
                f.yn2 = h2;
                best = f;
            }
        }
    }
    return best;
}

}  // namespace

// Sample 0 is at nibble 2, sample 13 at 15 and sample 14 at 18, since 16 and 17 are the second
// frame's header.
uint32_t uiAdpcmNibble(uint32_t sample) { return sample / 14 * 16 + sample % 14 + 2; }

// Encodes frame by frame, passing the decoded history along, and fills in the header last, because
// it needs the first frame's ps and the loop context found on the way. Empty input gives the
// header alone.
SeBytes EncodeDspAdpcm(const std::vector<int16_t>& pcm, uint32_t rate, bool bLoop, uint32_t loopStart, uint32_t keyEvery)
{
    const uint32_t count = static_cast<uint32_t>(pcm.size());
    const uint32_t frames = (count + 13) / 14;
    // The zero fill is needed: the nibbles are combined into their bytes with OR, and header bytes
    // not written below stay 0.
    SeBytes out(kDspHeaderBytes + frames * 8, 0);
    int16_t yn1 = 0;
    int16_t yn2 = 0;
    uint8_t firstPs = 0;
    uint8_t loopPs = 0;
    int16_t loopYn1 = 0;
    int16_t loopYn2 = 0;
    for (uint32_t f = 0; f < frames; ++f) {
        const uint32_t first = f * 14;
        // With keyEvery 0 there are no key frames, not even at the loop start. With keyEvery 4 and
        // a loop start of 30, frames 0, 4, 8 and so on are key frames, and so is frame 2 (30 /
        // 14).
        const bool bKey = keyEvery != 0 && (f % keyEvery == 0 || (bLoop && f == loopStart / 14));
        const SFrame frame = EncodeFrame(pcm.data() + first, count - first < 14 ? count - first : 14, yn1, yn2, bKey);
        uint8_t* bytes = out.data() + kDspHeaderBytes + f * 8;
        bytes[0] = frame.ps;
        firstPs = f == 0 ? frame.ps : firstPs;
        // The frame is decoded once more from its starting history, since EncodeFrame returns only
        // the history after its last sample and the loop start may lie in the middle.
        int16_t h1 = yn1;
        int16_t h2 = yn2;
        for (uint32_t i = 0; i < 14; ++i) {
            // Taken before this sample is decoded, so h1 and h2 are the two samples preceding the
            // loop start. For a loop start of 0 both are 0.
            if (first + i == loopStart) {
                loopPs = frame.ps;
                loopYn1 = h1;
                loopYn2 = h2;
            }
            const uint8_t nib = static_cast<uint8_t>(frame.nibbles[i]) & 0xF;
            // Even samples take the high half of a byte and odd ones the low half: samples 0 and 1
            // share byte 1, and 12 and 13 share byte 7.
            bytes[1 + i / 2] = static_cast<uint8_t>(bytes[1 + i / 2] | ((i & 1) != 0 ? nib : nib << 4));
            const int16_t y = Decode(frame.nibbles[i], frame.ps, h1, h2);
            h2 = h1;
            h1 = y;
        }
        yn1 = frame.yn1;
        yn2 = frame.yn2;
    }
    Put32(out, 0, static_cast<int32_t>(count));
    // The length in nibbles, frame headers included: 15 samples end at address 18, which makes 19.
    // Zero samples are handled apart because count - 1 would wrap.
    Put32(out, 4, static_cast<int32_t>(count == 0 ? 0 : uiAdpcmNibble(count - 1) + 1));
    Put32(out, 8, static_cast<int32_t>(rate));
    Put16(out, 12, bLoop ? 1 : 0);
    Put16(out, 14, 0);
    Put32(out, 16, static_cast<int32_t>(uiAdpcmNibble(bLoop ? loopStart : 0)));
    // The address of the last sample itself, not the one after it.
    Put32(out, 20, static_cast<int32_t>(count == 0 ? 2 : uiAdpcmNibble(count - 1)));
    Put32(out, 24, 2);
    for (uint32_t k = 0; k < 16; ++k) {
        // The table travels with the data, so a decoder reading it predicts with the same pairs as
        // the encoder.
        Put16(out, 28 + 2 * k, kCoefs[k]);
    }
    Put16(out, 60, 0);
    Put16(out, 62, firstPs);
    // The starting history is zero, as it is for the first frame encoded above.
    Put16(out, 64, 0);
    Put16(out, 66, 0);
    Put16(out, 68, bLoop ? loopPs : 0);
    Put16(out, 70, bLoop ? loopYn1 : 0);
    Put16(out, 72, bLoop ? loopYn2 : 0);
    return out;
}

// Builds both blocks in one pass: the program table is reserved first, each program is appended
// and its offset entered, then the sample records follow while their data goes to the second
// block. Fields that are not written remain zero.
SSeBankFiles BuildSeBank(const SSeBankSpec& spec)
{
    SSeBankFiles files;
    SeBytes& h = files.header;
    const uint32_t programs = static_cast<uint32_t>(spec.programs.size());
    h.assign(kHeaderFixed + 4 * programs, 0);
    h[0] = 'S';
    h[1] = 'D';
    h[2] = 'W';
    h[3] = 'i';
    Put32(h, kChunk + 28, static_cast<int32_t>(spec.uiBankPriority));
    Put32(h, kChunk + 32, spec.nBankVolume);
    Put32(h, 76, static_cast<int32_t>(programs));
    for (uint32_t p = 0; p < programs; ++p) {
        const SSeProgramSpec& prog = spec.programs[p];
        // An empty program takes its table entry but no record, so the numbers of the programs
        // after it do not shift.
        if (prog.bEmpty) {
            Put(h, kHeaderFixed + 4 * p, 4, 0xFFFFFFFFu);
            continue;
        }
        const uint32_t at = static_cast<uint32_t>(h.size());
        Put(h, kHeaderFixed + 4 * p, 4, at);
        // Must come before the direct h[...] writes below, which, unlike Put, do not grow the
        // block.
        h.resize(at + kProgramBytes + kPartBytes * prog.parts.size(), 0);
        h[at + 4] = static_cast<uint8_t>(prog.parts.size());
        h[at + 5] = prog.byPriority;
        h[at + 6] = prog.byHoldMode;
        h[at + 7] = prog.byReverbOn;
        for (uint32_t k = 0; k < prog.parts.size(); ++k) {
            Put16(h, at + 8 + 2 * k, prog.parts[k].sSample);
        }
        Put32(h, at + 80, prog.nVolume);
        Put32(h, at + 84, prog.nReverbSend);
        Put32(h, at + 88, static_cast<int32_t>(prog.uiFlagsA));
        Put32(h, at + 92, static_cast<int32_t>(prog.uiFlagsB));
        Put32(h, at + 96, prog.nMinDistance);
        Put32(h, at + 100, prog.nMaxDistance);
        for (uint32_t k = 0; k < 2; ++k) {
            Put16(h, at + 104 + 2 * k, prog.duration[k]);
            Put16(h, at + 108 + 2 * k, prog.fadeIn[k]);
            Put16(h, at + 112 + 2 * k, prog.release[k]);
            Put32(h, at + 128 + 4 * k, prog.cutoff[k]);
        }
        Put16(h, at + 116, prog.sGroup);
        Put16(h, at + 118, prog.sGroupLimit);
        Put32(h, at + 120, prog.nInstanceLimit);
        Put32(h, at + 124, static_cast<int32_t>(prog.uiCutoffRandom));
        Put32(h, at + 136, static_cast<int32_t>(prog.uiLpfDistance));
        Put32(h, at + 140, static_cast<int32_t>(prog.uiRandomGroups));
        for (uint32_t k = 0; k < prog.parts.size(); ++k) {
            const SSePartSpec& part = prog.parts[k];
            // Part records follow their program in the same order as the sample numbers at +8. The
            // record does not hold its sample number, so index k is what ties the two together.
            const uint32_t q = at + kProgramBytes + kPartBytes * k;
            Put32(h, q + 4, part.nVolume);
            Put32(h, q + 8, part.nTune);
            Put32(h, q + 12, part.nPan);
            Put32(h, q + 16, part.nFrontRear);
            h[q + 20] = part.bySpeakerMode;
            Put32(h, q + 24, static_cast<int32_t>(part.uiFlags));
            for (uint32_t j = 0; j < 2; ++j) {
                Put32(h, q + 28 + 4 * j, part.volumeVariation[j]);
                Put32(h, q + 36 + 4 * j, part.pitchVariation[j]);
                Put16(h, q + 44 + 2 * j, part.delay[j]);
            }
            Put32(h, q + 48, static_cast<int32_t>(part.uiRandomGroup));
            Put32(h, q + 52, part.nLfeSend);
        }
    }
    const uint32_t table = static_cast<uint32_t>(h.size());
    // Known only now that all programs are in place. In the sample bank, 6 programs with 11 parts
    // put the table at 104 + 864 + 704 = 1672, and the field holds 1656.
    Put32(h, kSeSampleTableField, static_cast<int32_t>(table - kChunk));
    h.resize(table + kSampleBytes * spec.samples.size(), 0);
    SeBytes& d = files.data;
    for (uint32_t s = 0; s < spec.samples.size(); ++s) {
        const SSeSampleSpec& sample = spec.samples[s];
        const uint32_t r = table + kSampleBytes * s;
        const uint32_t offset = static_cast<uint32_t>(d.size());
        Put32(h, r + 4, static_cast<int32_t>(offset));
        h[r + 8] = sample.bLoop ? 1 : 0;
        h[r + 9] = sample.bAdpcm ? 2 : 1;
        // Taken from the description and not worked out from the samples, so whoever fills the
        // description keeps the two in step.
        Put32(h, r + 44, sample.nLengthMs);
        if (sample.bAdpcm) {
            // Rate, loop and sample count are in the DSP header that leads the data, so the
            // record's fields from +16 to +36 are left zero. The loop ends at the last sample;
            // uiLoopEnd is read for PCM only.
            const SeBytes adpcm = EncodeDspAdpcm(sample.pcm, sample.uiRate, sample.bLoop, sample.uiLoopStart);
            d.insert(d.end(), adpcm.begin(), adpcm.end());
        } else {
            const uint32_t count = static_cast<uint32_t>(sample.pcm.size());
            Put32(h, r + 16, static_cast<int32_t>(sample.uiRate));
            Put32(h, r + 28, static_cast<int32_t>(sample.uiLoopStart));
            Put32(h, r + 32, static_cast<int32_t>(sample.uiLoopEnd != 0 ? sample.uiLoopEnd : count));
            Put32(h, r + 36, static_cast<int32_t>(count * 2));
            for (int16_t v : sample.pcm) {
                Put16(d, static_cast<uint32_t>(d.size()), v);
            }
        }
        // Sample data starts on 32-byte boundaries.
        d.resize((d.size() + 31) & ~size_t{31}, 0);
    }
    return files;
}

std::vector<int16_t> SeTone(double hz, uint32_t ms, uint32_t rate, double a)
{
    // The product is formed in 64 bits; at 32,000 Hz, 32 bits would overflow beyond about 134
    // seconds.
    const uint32_t count = static_cast<uint32_t>(uint64_t{rate} * ms / 1000);
    std::vector<int16_t> out(count);
    for (uint32_t i = 0; i < count; ++i) {
        // An amplitude of at most 1 keeps the result within 16 bits.
        out[i] = static_cast<int16_t>(std::lround(a * 32767.0 * std::sin(2.0 * M_PI * hz * i / rate)));
    }
    return out;
}

std::vector<int16_t> SeSweep(double fromHz, double toHz, uint32_t ms, uint32_t rate, double a)
{
    const uint32_t count = static_cast<uint32_t>(uint64_t{rate} * ms / 1000);
    std::vector<int16_t> out(count);
    double phase = 0.0;
    for (uint32_t i = 0; i < count; ++i) {
        // Dividing by count - 1 makes the last sample reach toHz; a single sample divides by 1
        // instead of 0.
        const double hz = fromHz + (toHz - fromHz) * i / (count > 1 ? count - 1 : 1);
        out[i] = static_cast<int16_t>(std::lround(a * 32767.0 * std::sin(phase)));
        // The phase is summed step by step so that the wave stays continuous while the frequency
        // changes.
        phase += 2.0 * M_PI * hz / rate;
    }
    return out;
}

std::vector<int16_t> SeNoise(uint32_t ms, uint32_t rate, double a, uint32_t seed)
{
    const uint32_t count = static_cast<uint32_t>(uint64_t{rate} * ms / 1000);
    std::vector<int16_t> out(count);
    uint32_t state = seed;
    for (uint32_t i = 0; i < count; ++i) {
        // The state wraps at 32 bits, and the same seed always yields the same noise.
        state = state * 1664525u + 1013904223u;
        // Uses the upper 24 bits, as the low bits of such a generator repeat after short periods.
        // The result runs from -1 up to just below 1.
        const double u = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        out[i] = static_cast<int16_t>(std::lround(a * 32767.0 * u));
    }
    return out;
}

SSeBankSpec SampleSeBankSpec()
{
    SSeBankSpec spec;
    spec.uiBankPriority = 0;
    // 0: a 440 Hz tone of 250 ms; 1: a sweep of 400 ms at 16,000 Hz; 2: a noise burst of 100 ms
    // (ADPCM); 3: a looped 500 Hz tone of 200 ms (ADPCM, the loop whole periods); 4: a looped
    // 320 Hz tone of 100 ms.
    spec.samples.resize(5);
    spec.samples[0].pcm = SeTone(440.0, 250, 32000, 0.5);
    spec.samples[0].nLengthMs = 250;
    spec.samples[1].pcm = SeSweep(200.0, 2000.0, 400, 16000, 0.5);
    // Has to match the rate the sweep was generated at; the other samples use the default of
    // 32,000.
    spec.samples[1].uiRate = 16000;
    spec.samples[1].nLengthMs = 400;
    spec.samples[2].pcm = SeNoise(100, 32000, 0.4, 7);
    spec.samples[2].bAdpcm = true;
    spec.samples[2].nLengthMs = 100;
    spec.samples[3].pcm = SeTone(500.0, 200, 32000, 0.5);
    // A period is 64 samples, so the 6,400 samples hold 100 whole ones and the loop from sample 0
    // joins without a step.
    spec.samples[3].bAdpcm = true;
    spec.samples[3].bLoop = true;
    spec.samples[3].nLengthMs = 200;
    // Here a period is 100 samples, and 3,200 samples make 32 periods.
    spec.samples[4].pcm = SeTone(320.0, 100, 32000, 0.4);
    spec.samples[4].bLoop = true;
    spec.samples[4].nLengthMs = 100;
    spec.programs.resize(6);
    spec.programs[0].parts = {SSePartSpec{}};
    spec.programs[1].parts = {SSePartSpec{}, SSePartSpec{}};
    spec.programs[1].parts[0].sSample = 1;
    spec.programs[1].parts[1].sSample = 2;
    spec.programs[1].parts[1].nPan = -600;
    // A part's sample number defaults to 0, so the first part, left as it is, refers to the 440 Hz
    // tone.
    spec.programs[2].parts = {SSePartSpec{}, SSePartSpec{}, SSePartSpec{}};
    spec.programs[2].parts[1].sSample = 2;
    spec.programs[2].parts[2].sSample = 4;
    spec.programs[2].parts[2].nVolume = -600;
    spec.programs[2].uiFlagsA = 0x10;
    spec.programs[2].duration[0] = spec.programs[2].duration[1] = 500;
    spec.programs[3].parts = {SSePartSpec{}};
    spec.programs[3].parts[0].sSample = 3;
    spec.programs[3].uiFlagsA = 0x10;
    spec.programs[3].duration[0] = spec.programs[3].duration[1] = 600;
    spec.programs[4].parts = {SSePartSpec{}, SSePartSpec{}, SSePartSpec{}};
    spec.programs[4].parts[1].sSample = 1;
    spec.programs[4].parts[2].sSample = 2;
    spec.programs[4].uiFlagsB = 0x10;
    spec.programs[5].parts = {SSePartSpec{}};
    spec.programs[5].parts[0].sSample = 3;
    spec.programs[5].nMinDistance = 100;
    spec.programs[5].nMaxDistance = 5000;
    spec.programs[5].uiLpfDistance = 0x10064;
    return spec;
}

SSeBankFiles BuildSampleSeBank() { return BuildSeBank(SampleSeBankSpec()); }

// Programs 0 to 3 in order: the tone's length, the longer of sweep and noise, then the two
// durations set above. The values are written by hand and must follow changes in SampleSeBankSpec.
std::vector<uint32_t> SampleSeProgramLengths() { return {250, 400, 500, 600}; }

}  // namespace content_builder
