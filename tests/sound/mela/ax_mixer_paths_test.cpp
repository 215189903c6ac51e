// The mixer's short cuts against its full paths, over a table of voice states (silent, fading in and
// out, ending within a frame, looping, resampled, low-passed, at the floor of the 16-bit range) and
// each TV mode: an aux bus that no voice sent to and nobody works on is left out, which changes no
// sample of either output (the full path is forced by a callback on every bus that leaves its frame
// as it is); the main channels beyond an output's final ones are not mixed, and the table's outputs
// stay those the mixer gave before its short cuts (folded into one word); the final channels' peaks
// kept as the mix is made equal those of the final output read back, on the saturating path and
// through a final-mix callback. A second table runs ADPCM and PCM8 sources through every step of a
// voice's frame, its outputs likewise those of the mixer before it took samples several at a time.
#include "platform/ax/ax.h"
#include "platform/ax/ax_sink.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// Named, so that the unity build keeps these helpers apart from the other tests' own.
namespace ax_mixer_paths {
namespace {

// A voice of the table: its PCM16 samples, addresses, volume ramp, ratio, low-pass and the levels it
// sends (the same to every channel of a device, main and aux buses A, B, C).
struct SVoiceCase {
    std::vector<int16_t> samples;  // PCM16, unless bytes are given
    uint16_t loopFlag;
    uint32_t loopAddress;
    uint32_t endAddress;
    AXPBVE ve;
    float ratio;
    bool bLowPass;
    AXChannelMix tv;
    AXChannelMix drc;
    // Another source's bytes as they are (ADPCM with the table's coefficients, or PCM8).
    uint16_t format = AX_FORMAT_PCM16;
    std::vector<uint8_t> bytes = {};
};

struct SCase {
    const char* name;
    std::vector<SVoiceCase> voices;
};

std::vector<int16_t> Ramp(uint32_t count, int32_t from, int32_t step)
{
    std::vector<int16_t> samples;
    for (uint32_t i = 0; i < count; ++i) {
        const int32_t v = from + static_cast<int32_t>(i) * step;
        samples.push_back(static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v)));
    }
    return samples;
}

// The volume and levels both tables send with.
constexpr AXPBVE full{0x8000, 0};
constexpr AXChannelMix allBuses{0x6000, 0x2000, 0x3000, 0x4000, 0, 0, 0, 0};
constexpr AXChannelMix auxCOnly{0, 0, 0, 0x8000, 0, 0, 0, 0};

std::vector<SCase> Cases()
{
    const AXChannelMix mainOnly{0x8000, 0, 0, 0, 0, 0, 0, 0};
    const AXChannelMix none{0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<int16_t> floor(256, -32768);
    return {
        {"silent", {{Ramp(256, -9000, 37), 1, 0, 255, {0, 0}, 1.0f, false, allBuses, allBuses}}},
        {"fading in", {{Ramp(256, 12000, -91), 1, 0, 255, {0, 0x155}, 1.0f, false, mainOnly, allBuses}}},
        {"fading out", {{Ramp(256, -20000, 150), 1, 0, 255, {0x7FFF, -0x155}, 1.0f, false, allBuses, mainOnly}}},
        {"ending mid-frame", {{Ramp(150, 3000, -40), 0, 0, 149, full, 1.0f, false, mainOnly, auxCOnly}}},
        {"looping short", {{Ramp(40, -30000, 1500), 1, 10, 39, full, 1.0f, false, allBuses, allBuses}}},
        {"resampled", {{Ramp(400, 25000, -120), 1, 0, 399, full, 0.75f, false, auxCOnly, allBuses}}},
        {"low-passed", {{Ramp(256, -32768, 256), 1, 0, 255, full, 1.0f, true, allBuses, none}}},
        {"at the floor", {{floor, 1, 0, 255, full, 1.0f, false, mainOnly, mainOnly}}},
        {"two voices, one on the GamePad's aux C alone",
         {{Ramp(256, 100, 90), 1, 0, 255, full, 1.0f, false, mainOnly, mainOnly},
          {Ramp(256, -100, -90), 0, 0, 200, {0x4000, 0x40}, 1.0f, false, none, auxCOnly}}},
        {"nothing playing", {}},
    };
}

// ADPCM bytes of count frames: each header names a predictor and a scale up to 11 in turn, the
// nibbles follow a fixed walk.
std::vector<uint8_t> AdpcmBytes(uint32_t frames)
{
    std::vector<uint8_t> bytes;
    uint32_t walk = 0x2545F491u;
    for (uint32_t f = 0; f < frames; ++f) {
        bytes.push_back(static_cast<uint8_t>((f % 8) << 4 | (f * 5 % 12)));
        for (uint32_t i = 1; i < 8; ++i) {
            walk = walk * 1103515245u + 12345u;
            bytes.push_back(static_cast<uint8_t>(walk >> 24));
        }
    }
    return bytes;
}

// PCM8 bytes: a rising and falling wave through the whole range.
std::vector<uint8_t> Pcm8Bytes(uint32_t count)
{
    std::vector<uint8_t> bytes;
    for (uint32_t i = 0; i < count; ++i) {
        const int32_t v = static_cast<int32_t>(i * 11 % 256) - 128;
        bytes.push_back(static_cast<uint8_t>(static_cast<int8_t>(i / 64 % 2 == 0 ? v : -1 - v)));
    }
    return bytes;
}

// Every source format through every step of a voice's frame: rate ratios above and below 1, ramps
// both ways, the low-pass, loops inside ADPCM frames, an end within a frame, and several voices
// summed into the same buses at different levels.
std::vector<SCase> SourceCases()
{
    const AXChannelMix mainAndA{0x7000, 0x5000, 0, 0, 0, 0, 0, 0};
    const AXChannelMix quiet{0x1000, 0x800, 0x400, 0x200, 0, 0, 0, 0};
    const std::vector<uint8_t> adpcm = AdpcmBytes(40);
    const std::vector<uint8_t> pcm8 = Pcm8Bytes(700);
    return {
        {"adpcm looping inside its frames, fading out, low-passed",
         {{{}, 1, 35, 16 * 30 + 9, {0x7000, -0x60}, 1.0f, true, allBuses, mainAndA, AX_FORMAT_ADPCM, adpcm}}},
        {"adpcm resampled up", {{{}, 1, 2, 16 * 39 + 15, full, 1.5f, false, auxCOnly, allBuses, AX_FORMAT_ADPCM, adpcm}}},
        {"pcm8 resampled down, fading in",
         {{{}, 1, 100, 699, {0x1000, 0x200}, 0.6f, false, mainAndA, allBuses, AX_FORMAT_PCM8, pcm8}}},
        {"pcm8 ending within a frame, low-passed",
         {{{}, 0, 0, 130, full, 1.0f, true, allBuses, quiet, AX_FORMAT_PCM8, pcm8}}},
        {"three sources summed",
         {{{}, 1, 18, 16 * 20 + 3, {0xFFFF, 0}, 1.0f, false, allBuses, allBuses, AX_FORMAT_ADPCM, adpcm},
          {{}, 1, 0, 499, {0x9000, -0x100}, 0.85f, true, mainAndA, quiet, AX_FORMAT_PCM8, pcm8},
          {Ramp(300, 32767, -200), 1, 40, 299, full, 1.0f, false, quiet, mainAndA}}},
    };
}

void KeepFrame(int32_t*, uint32_t, void*) {}
void KeepFinalMix(AX_FINAL_MIX_CB_STRUCT*) {}

// The magnitude of each channel's largest sample of an output's final output, read back.
std::vector<int32_t> PeaksReadBack(uint32_t device)
{
    int16_t frame[kAxFrameSamples * kAxMaxChannels];
    AXDeviceFinalOutputInfo info{};
    EXPECT_EQ(AXGetDeviceFinalOutput(device, frame, sizeof(frame), &info), 0);
    std::vector<int32_t> peaks(info.channels, 0);
    for (uint32_t i = 0; i < info.samples; ++i) {
        for (uint32_t c = 0; c < info.channels; ++c) {
            const int32_t m = std::abs(static_cast<int32_t>(frame[i * info.channels + c]));
            peaks[c] = m > peaks[c] ? m : peaks[c];
        }
    }
    return peaks;
}

// Renders the case's frames with the TV in mode; bFullPaths puts a callback on every aux bus, and
// bFinalMixCallback one on both outputs' final mix. Returns both outputs' final output, frame after
// frame; each frame's kept peaks are checked against those read back.
std::vector<int16_t> Render(const SCase& c, uint32_t mode, bool bFullPaths, bool bFinalMixCallback)
{
    plat::AxSetDeviceMode(AX_DEVICE_TV, mode);
    AXInit();
    if (bFullPaths) {
        for (uint32_t d = 0; d < AX_DEVICE_COUNT; ++d) {
            for (uint32_t b = 0; b < AX_AUX_BUS_COUNT; ++b) {
                AXRegisterAuxCallback(d, b, &KeepFrame, nullptr);
            }
        }
    }
    if (bFinalMixCallback) {
        AXRegisterDeviceFinalMixCallback(AX_DEVICE_TV, &KeepFinalMix);
        AXRegisterDeviceFinalMixCallback(AX_DEVICE_DRC, &KeepFinalMix);
    }
    std::vector<std::vector<uint8_t>> data;
    for (const SVoiceCase& v : c.voices) {
        std::vector<uint8_t>& bytes = data.emplace_back(v.bytes);
        for (int16_t s : v.samples) {
            bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
            bytes.push_back(static_cast<uint8_t>(s));
        }
        AXVoice* voice = AXAcquireVoiceEx(16, nullptr, nullptr);
        EXPECT_NE(voice, nullptr);
        const AXVoiceOffsets offsets{v.format, v.loopFlag, v.loopAddress, v.endAddress, 0, bytes.data(),
                                     static_cast<uint32_t>(bytes.size())};
        AXSetVoiceOffsets(voice, &offsets);
        if (v.format == AX_FORMAT_ADPCM) {
            const AXPBADPCM adpcm{{2048, 0, 3584, -1536, 3072, -1024, 1800, -200, 4000, -2000, 1024, 512, 0, 0, 2600, -900},
                                  0, 0x23, 300, -120};
            const AXPBADPCMLOOP loop{0x35, -800, 450};
            AXSetVoiceAdpcm(voice, &adpcm);
            AXSetVoiceAdpcmLoop(voice, &loop);
        }
        AXSetVoiceVe(voice, &v.ve);
        AXSetVoiceSrcRatio(voice, v.ratio);
        if (v.bLowPass) {
            uint16_t a0 = 0;
            uint16_t b0 = 0;
            AXComputeLpfCoefs(2000, &a0, &b0);
            const AXPBLPF lpf{1, 0, a0, b0};
            AXSetVoiceLpf(voice, &lpf);
        }
        const AXChannelMix tv[kAxMaxChannels] = {v.tv, v.tv, v.tv, v.tv, v.tv, v.tv};
        const AXChannelMix drc[kAxMaxChannels] = {v.drc, v.drc, v.drc, v.drc};
        AXSetVoiceDeviceMix(voice, AX_DEVICE_TV, 0, tv);
        AXSetVoiceDeviceMix(voice, AX_DEVICE_DRC, 0, drc);
        AXSetVoiceState(voice, AX_VOICE_RUN);
    }
    std::vector<int16_t> out;
    for (uint32_t f = 0; f < 6; ++f) {
        plat::AxRenderFrames(1);
        for (uint32_t d = 0; d < AX_DEVICE_COUNT; ++d) {
            int16_t frame[kAxFrameSamples * kAxMaxChannels];
            AXDeviceFinalOutputInfo info{};
            EXPECT_EQ(AXGetDeviceFinalOutput(d, frame, sizeof(frame), &info), 0);
            out.insert(out.end(), frame, frame + info.channels * info.samples);
            int32_t kept[kAxMaxChannels] = {};
            const std::vector<int32_t> readBack = PeaksReadBack(d);
            EXPECT_EQ(plat::AxFinalPeaks(d, kept), readBack.size());
            EXPECT_EQ(std::vector<int32_t>(kept, kept + readBack.size()), readBack)
                << c.name << ", mode " << mode << ", device " << d << ", frame " << f;
        }
    }
    AXQuit();
    plat::AxSetDeviceMode(AX_DEVICE_TV, AX_TV_MODE_STEREO);
    return out;
}

TEST(AxMixerPaths, SkippedSilentBusesChangeNoSampleAndTheKeptPeaksAreTheOutputs)
{
    for (const SCase& c : Cases()) {
        for (uint32_t mode : {AX_TV_MODE_MONO, AX_TV_MODE_STEREO, AX_TV_MODE_6CH}) {
            for (bool bFinalMixCallback : {false, true}) {
                const std::vector<int16_t> full = Render(c, mode, true, bFinalMixCallback);
                const std::vector<int16_t> quick = Render(c, mode, false, bFinalMixCallback);
                ASSERT_EQ(full.size(), quick.size());
                EXPECT_EQ(full, quick) << c.name << ", mode " << mode << ", final-mix callback " << bFinalMixCallback;
            }
        }
    }
}

// Every sample of the table's outputs in every mode, with and without a final-mix callback, folded
// into one word (FNV-1a over the samples' bytes): the mixer's short cuts leave each of them as the
// mixer made it before it took any.
TEST(AxMixerPaths, TheTablesOutputsAreThoseOfTheMixerWithoutShortCuts)
{
    uint64_t hash = 14695981039346656037u;
    for (const SCase& c : Cases()) {
        for (uint32_t mode : {AX_TV_MODE_MONO, AX_TV_MODE_STEREO, AX_TV_MODE_6CH}) {
            for (bool bFinalMixCallback : {false, true}) {
                for (const int16_t sample : Render(c, mode, true, bFinalMixCallback)) {
                    for (const uint8_t byte : {static_cast<uint8_t>(sample), static_cast<uint8_t>(static_cast<uint16_t>(sample) >> 8)}) {
                        hash = (hash ^ byte) * 1099511628211u;
                    }
                }
            }
        }
    }
    EXPECT_EQ(hash, 16692079464414566209u);
}

// The same over every source format: the short cuts change no sample, and every sample is the one
// the mixer gave before the run of samples of each step was taken several at a time (folded as above).
TEST(AxMixerPaths, EverySourceFormatsMixIsThatOfThePlainMixer)
{
    uint64_t hash = 14695981039346656037u;
    for (const SCase& c : SourceCases()) {
        for (uint32_t mode : {AX_TV_MODE_MONO, AX_TV_MODE_STEREO, AX_TV_MODE_6CH}) {
            for (bool bFinalMixCallback : {false, true}) {
                const std::vector<int16_t> full = Render(c, mode, true, bFinalMixCallback);
                EXPECT_EQ(full, Render(c, mode, false, bFinalMixCallback))
                    << c.name << ", mode " << mode << ", final-mix callback " << bFinalMixCallback;
                for (const int16_t sample : full) {
                    for (const uint8_t byte : {static_cast<uint8_t>(sample), static_cast<uint8_t>(static_cast<uint16_t>(sample) >> 8)}) {
                        hash = (hash ^ byte) * 1099511628211u;
                    }
                }
            }
        }
    }
    EXPECT_EQ(hash, 4668508256524583157u);
}

TEST(AxMixerPaths, AnUnknownOutputHasNoPeaks)
{
    AXInit();
    int32_t peaks[kAxMaxChannels] = {7, 7, 7, 7, 7, 7};
    EXPECT_EQ(plat::AxFinalPeaks(AX_DEVICE_COUNT, peaks), 0u);
    EXPECT_EQ(peaks[0], 7);
    EXPECT_EQ(plat::AxFinalPeaks(AX_DEVICE_TV, nullptr), 0u);
    AXQuit();
}

}  // namespace
}  // namespace ax_mixer_paths
