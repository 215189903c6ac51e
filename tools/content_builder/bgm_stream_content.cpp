// The "WiiBGM" stream writer and the sample streams of stepped tones.
#include "content_builder/bgm_stream_content.h"

#include <cmath>

namespace content_builder {
namespace {

constexpr uint32_t kDspHeaderBytes = 96;

// Stores v big-endian, top byte first: 1792 (0x700) becomes 00 00 07 00. The four bytes from at
// must already exist in b.
void Put32(SeBytes& b, uint32_t at, uint32_t v)
{
    for (uint32_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
}

}  // namespace

SeBytes BuildBgmStream(const SBgmStreamSpec& spec)
{
    const uint32_t channels = static_cast<uint32_t>(spec.channels.size());
    const uint32_t length = channels == 0 ? 0 : static_cast<uint32_t>(spec.channels[0].size());
    std::vector<SeBytes> encoded;
    for (const std::vector<int16_t>& pcm : spec.channels) {
        encoded.push_back(EncodeDspAdpcm(pcm, spec.uiRate, spec.bLoop, spec.uiLoopStart, kBgmKeyFrameEvery));
    }
    // Channel 0 sets the size for all, so every channel must encode to the same length or the copy
    // below would read past a shorter one. With no channels the result is just the zero-filled
    // header area with its fields.
    const uint32_t dataSize = channels == 0 ? 0 : static_cast<uint32_t>(encoded[0].size()) - kDspHeaderBytes;
    SeBytes out(kBgmDataStart + static_cast<size_t>(dataSize) * channels, 0);
    const char magic[6] = {'W', 'i', 'i', 'B', 'G', 'M'};
    for (uint32_t i = 0; i < 6; ++i) {
        out[i] = static_cast<uint8_t>(magic[i]);
    }
    Put32(out, kBgmLengthField, length);
    Put32(out, kBgmLoopStartField, spec.uiLoopStart);
    Put32(out, kBgmLoopEndField, spec.uiLoopEnd);
    Put32(out, kBgmDataSizeField, dataSize);
    Put32(out, kBgmChannelsField, channels);
    Put32(out, kBgmRateField, spec.uiRate);
    for (uint32_t c = 0; c < channels && c < 12; ++c) {
        for (uint32_t i = 0; i < kDspHeaderBytes; ++i) {
            out[kBgmChannelHeaders + c * kDspHeaderBytes + i] = encoded[c][i];
        }
        for (uint32_t i = 0; i < dataSize; ++i) {
            // Byte i of each channel sits side by side: in stereo, channel 1's byte 3 lands at
            // 2048 + 3 * 2 + 1 = 2055.
            out[kBgmDataStart + static_cast<size_t>(i) * channels + c] = encoded[c][kDspHeaderBytes + i];
        }
    }
    return out;
}

std::vector<int16_t> BgmSteppedTone(uint32_t seconds, uint32_t rate, double baseHz, double stepHz, double a)
{
    std::vector<int16_t> out(static_cast<size_t>(seconds) * rate);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        // Keep a within 0 to 1, or the rounded sample no longer fits 16 bits.
        out[i] = static_cast<int16_t>(std::lround(a * 32767.0 * std::sin(phase)));
        // The integer division i / rate gives the whole second, so the pitch changes in steps.
        // Summing the phase, rather than computing it from i, keeps the wave unbroken at each
        // step.
        const double hz = baseHz + stepHz * static_cast<double>(i / rate);
        phase += 2.0 * M_PI * hz / rate;
    }
    return out;
}

// Channel 1 in second 2 gives 200 + 50 + 200 = 450 Hz. The 100 per second must match the step
// BuildSampleBgmStream passes to BgmSteppedTone.
double BgmSampleHz(uint32_t channel, uint32_t second) { return 200.0 + 50.0 * channel + 100.0 * second; }

std::vector<SBgmSample> SampleBgmStreams()
{
    constexpr uint32_t kBlock = 1792;
    return {{"sound\\bgm_stereo_loop.bgm", 2, 89 * kBlock, 18 * kBlock, true},
            {"sound\\bgm_stereo_once.bgm", 2, 64000, 0, false},
            {"sound\\bgm_6ch_loop.bgm", 6, 54 * kBlock, 0, true}};
}

SeBytes BuildSampleBgmStream(const SBgmSample& sample)
{
    constexpr uint32_t kRate = 32000;
    SBgmStreamSpec spec;
    spec.uiRate = kRate;
    // Rounds up to whole seconds, and the resize below trims the surplus: 159488 samples need 5
    // seconds, 160000 samples, of which 512 are cut.
    const uint32_t seconds = (sample.uiLength + kRate - 1) / kRate;
    for (uint32_t c = 0; c < sample.uiChannels; ++c) {
        std::vector<int16_t> tone = BgmSteppedTone(seconds, kRate, BgmSampleHz(c, 0), 100.0, 0.4);
        tone.resize(sample.uiLength);
        spec.channels.push_back(std::move(tone));
    }
    spec.uiLoopStart = sample.uiLoopStart;
    return BuildBgmStream(spec);
}

}  // namespace content_builder
