// The host audio voices rendered through the null sink: PCM16 and DSP-ADPCM sources against
// reference samples (ADPCM decoded frame by frame across a loop), the rate ratio (0 freezes, other
// ratios resample), the one-frame volume ramp, the per-channel mix of a six-channel TV, the aux
// buses' return, voice stealing by priority, the journal (kept from its first take on) and the WAV
// dump.
#include "platform/ax/ax.h"
#include "platform/ax/ax_sink.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct SSourceCase;

class CAxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::AxSetDeviceMode(AX_DEVICE_TV, AX_TV_MODE_STEREO);
        AXInit();
        plat::AxJournalTake();
    }
    void TearDown() override
    {
        AXQuit();
        plat::AxSetDeviceMode(AX_DEVICE_TV, AX_TV_MODE_STEREO);
        plat::AxJournalTake();
    }

    // Renders frames and returns the TV's final output of them, interleaved.
    std::vector<int16_t> Render(uint32_t frames)
    {
        std::vector<int16_t> out;
        for (uint32_t f = 0; f < frames; ++f) {
            plat::AxRenderFrames(1);
            int16_t frame[kAxFrameSamples * kAxMaxChannels];
            AXDeviceFinalOutputInfo info{};
            EXPECT_EQ(AXGetDeviceFinalOutput(AX_DEVICE_TV, frame, sizeof(frame), &info), 0);
            out.insert(out.end(), frame, frame + info.channels * info.samples);
        }
        return out;
    }

    // A voice on the TV's channel 0 main bus at full level.
    AXVoice* Voice(const AXVoiceOffsets& offsets, uint16_t channel0 = 0x8000)
    {
        AXVoice* voice = AXAcquireVoiceEx(16, nullptr, nullptr);
        EXPECT_NE(voice, nullptr);
        AXSetVoiceOffsets(voice, &offsets);
        AXChannelMix mix[6] = {};
        mix[0].main = channel0;
        AXSetVoiceDeviceMix(voice, AX_DEVICE_TV, 0, mix);
        return voice;
    }
    // Plays the case's source from the bytes with the decoder's history yn1, yn2 for four frames and
    // expects every sample, the address after them and the voice's state to be the reference's.
    void ExpectSourceAsItsReference(const SSourceCase& c, const std::vector<uint8_t>& bytes, int16_t yn1, int16_t yn2);
};

std::vector<uint8_t> BigEndian16(const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> bytes;
    for (int16_t s : samples) {
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
        bytes.push_back(static_cast<uint8_t>(s));
    }
    return bytes;
}

// In a process that has not read the journal yet: a voice's start and mix leave no line until the
// first take, and the same calls after it leave theirs. The count of what went otherwise.
int nJournalFaultsFromAFreshProcess()
{
    static const uint8_t data[2 * 64] = {};
    int faults = 0;
    plat::AxSetDeviceMode(AX_DEVICE_TV, AX_TV_MODE_STEREO);
    AXInit();
    for (int round = 0; round < 2; ++round) {
        AXVoice* voice = AXAcquireVoiceEx(16, nullptr, nullptr);
        const AXVoiceOffsets offsets{AX_FORMAT_PCM16, 0, 0, 63, 0, data, sizeof(data)};
        AXSetVoiceOffsets(voice, &offsets);
        AXChannelMix mix[6] = {};
        mix[0].main = 0x8000;
        AXSetVoiceDeviceMix(voice, AX_DEVICE_TV, 0, mix);
        AXSetVoiceState(voice, AX_VOICE_RUN);
        const std::vector<std::string> journal = plat::AxJournalTake();
        const bool bMix = std::any_of(journal.begin(), journal.end(),
                                      [](const std::string& line) { return line.rfind("mix v", 0) == 0; });
        const bool bStart = std::any_of(journal.begin(), journal.end(),
                                        [](const std::string& line) { return line.rfind("start v", 0) == 0; });
        faults += round == 0 ? (journal.empty() ? 0 : 1) : (bMix && bStart ? 0 : 1);
        AXFreeVoice(voice);
    }
    AXQuit();
    return faults;
}

TEST(CAxJournalTest, LinesAreKeptFromTheFirstTakeOn)
{
    // The other tests of this program have taken the journal already: a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(nJournalFaultsFromAFreshProcess() == 0 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(CAxTest, Pcm16ToneEqualsItsSamplesThenStops)
{
    std::vector<int16_t> tone;
    for (int i = 0; i < 150; ++i) {
        tone.push_back(static_cast<int16_t>((i * 7919) % 60000 - 30000));
    }
    const std::vector<uint8_t> data = BigEndian16(tone);
    AXVoice* voice = Voice({AX_FORMAT_PCM16, 0, 0, 149, 0, data.data(), static_cast<uint32_t>(data.size())});
    AXSetVoiceState(voice, AX_VOICE_RUN);
    const std::vector<int16_t> out = Render(2);
    ASSERT_EQ(out.size(), 2u * 2u * kAxFrameSamples);
    for (uint32_t i = 0; i < 2 * kAxFrameSamples; ++i) {
        EXPECT_EQ(out[i * 2], i < 150 ? tone[i] : 0) << i;
        EXPECT_EQ(out[i * 2 + 1], 0) << i;
    }
    EXPECT_EQ(AXGetVoiceState(voice), AX_VOICE_STOP);
    const std::vector<std::string> journal = plat::AxJournalTake();
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal.back(), "end v" + std::to_string(AXGetVoiceIndex(voice)) + " at 149");
    bool bStart = false;
    for (const std::string& line : journal) {
        bStart = bStart || line.rfind("start v", 0) == 0;
    }
    EXPECT_TRUE(bStart);
    AXFreeVoice(voice);
}

// A reference decoder of one DSP-ADPCM frame: 8 bytes, the header then 14 nibbles, from sample first.
struct SAdpcmRef {
    int16_t coefs[16];
    int32_t yn1;
    int32_t yn2;

    void Decode(const uint8_t* frame, uint32_t predScale, int first, std::vector<int16_t>* out)
    {
        const int32_t c1 = coefs[(predScale >> 4) * 2];
        const int32_t c2 = coefs[(predScale >> 4) * 2 + 1];
        const int32_t scale = 1 << (predScale & 15);
        for (int i = first; i < 14; ++i) {
            int32_t n = (i % 2 == 0) ? frame[1 + i / 2] >> 4 : frame[1 + i / 2] & 15;
            n = n >= 8 ? n - 16 : n;
            int32_t s = (n * scale * 2048 + 1024 + c1 * yn1 + c2 * yn2) >> 11;
            s = s > 32767 ? 32767 : (s < -32768 ? -32768 : s);
            yn2 = yn1;
            yn1 = s;
            out->push_back(static_cast<int16_t>(s));
        }
    }
};

TEST_F(CAxTest, AdpcmDecodesFrameByFrameAcrossItsLoop)
{
    const uint8_t data[16] = {0x23, 0x17, 0xF2, 0x8C, 0x45, 0x9A, 0x0E, 0x71,
                              0x52, 0xE3, 0x1F, 0x60, 0xB4, 0x2D, 0x87, 0xC9};
    AXPBADPCM adpcm{};
    const int16_t coefs[16] = {2048, 0, 3584, -1536, 3072, -1024, 1800, -200, 4000, -2000, 1024, 512, 0, 0, 2600, -900};
    for (int i = 0; i < 16; ++i) {
        adpcm.coefs[i] = coefs[i];
    }
    adpcm.yn1 = 120;
    adpcm.yn2 = -40;
    const AXPBADPCMLOOP loop{0x52, 900, -300};
    // Two frames; the loop starts at the second frame's fourth sample (nibble 16 + 2 + 3).
    AXVoice* voice = Voice({AX_FORMAT_ADPCM, 1, 21, 31, 0, data, sizeof(data)});
    AXSetVoiceAdpcm(voice, &adpcm);
    AXSetVoiceAdpcmLoop(voice, &loop);
    AXSetVoiceState(voice, AX_VOICE_RUN);

    SAdpcmRef ref{};
    for (int i = 0; i < 16; ++i) {
        ref.coefs[i] = coefs[i];
    }
    ref.yn1 = 120;
    ref.yn2 = -40;
    std::vector<int16_t> expected;
    ref.Decode(data, data[0], 0, &expected);
    ref.Decode(data + 8, data[8], 0, &expected);
    while (expected.size() < 2 * kAxFrameSamples) {
        ref.yn1 = loop.loopYn1;
        ref.yn2 = loop.loopYn2;
        ref.Decode(data + 8, loop.loopPredScale, 3, &expected);
    }
    const std::vector<int16_t> out = Render(2);
    for (uint32_t i = 0; i < 2 * kAxFrameSamples; ++i) {
        ASSERT_EQ(out[i * 2], expected[i]) << i;
    }
    AXVoiceOffsets offsets{};
    AXGetVoiceOffsets(voice, &offsets);
    EXPECT_GE(offsets.currentAddress, 21u);
    EXPECT_LE(offsets.currentAddress, 31u);
    AXFreeVoice(voice);
}

// A source read one sample at a time as the formats define it: PCM16 big-endian, PCM8, ADPCM with a
// frame header at every 16th nibble address; bytes past the data read as silence (an ADPCM nibble 0);
// the sample at or past the end address loops back (with the ADPCM loop context) or stops the voice.
struct SSourceRef {
    AXVoiceOffsets o;
    SAdpcmRef adpcm;
    uint32_t predScale;
    AXPBADPCMLOOP loop;
    bool bRunning = true;

    bool bByte(uint32_t at, uint8_t* value) const
    {
        if (at >= o.dataBytes) {
            return false;
        }
        *value = static_cast<const uint8_t*>(o.data)[at];
        return true;
    }
    int16_t Next()
    {
        if (!bRunning) {
            return 0;
        }
        uint32_t a = o.currentAddress;
        int32_t sample = 0;
        uint8_t hi = 0;
        uint8_t lo = 0;
        if (o.format == AX_FORMAT_PCM16) {
            sample = bByte(a * 2, &hi) && bByte(a * 2 + 1, &lo) ? static_cast<int16_t>(hi << 8 | lo) : 0;
        } else if (o.format == AX_FORMAT_PCM8) {
            sample = bByte(a, &hi) ? static_cast<int8_t>(hi) * 256 : 0;
        } else {
            if (a % 16 == 0) {
                predScale = bByte(a / 2, &hi) ? hi : predScale;
                a += 2;
            }
            // The nibble as sample i of a frame whose byte holds it (a pad nibble as the low one).
            uint8_t frame[8] = {};
            const uint32_t i = a % 16 >= 2 ? a % 16 - 2 : 1;
            frame[1 + i / 2] = bByte(a / 2, &hi) ? hi : 0;
            SAdpcmRef step = adpcm;
            std::vector<int16_t> decoded;
            step.Decode(frame, predScale & 0x7F, static_cast<int>(i), &decoded);
            sample = decoded[0];
            adpcm.yn2 = adpcm.yn1;
            adpcm.yn1 = sample;
        }
        if (a >= o.endAddress) {
            if (o.loopFlag != 0) {
                a = o.loopAddress;
                predScale = o.format == AX_FORMAT_ADPCM ? loop.loopPredScale : predScale;
                adpcm.yn1 = o.format == AX_FORMAT_ADPCM ? loop.loopYn1 : adpcm.yn1;
                adpcm.yn2 = o.format == AX_FORMAT_ADPCM ? loop.loopYn2 : adpcm.yn2;
            } else {
                bRunning = false;
            }
        } else {
            ++a;
        }
        o.currentAddress = a;
        return static_cast<int16_t>(sample);
    }
};

// The sources' bytes: every predictor, scales up to 11 in the frame headers.
std::vector<uint8_t> SourceBytes()
{
    std::vector<uint8_t> bytes(203);
    for (uint32_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    }
    for (uint32_t f = 0; f < bytes.size(); f += 8) {
        bytes[f] = static_cast<uint8_t>((f / 8 % 8) << 4 | (f / 8 % 12));
    }
    return bytes;
}

struct SSourceCase {
    const char* name;
    uint16_t format;
    uint16_t loopFlag;
    uint32_t loop;
    uint32_t end;
    uint32_t current;
    uint32_t dataBytes;
};

const SSourceCase kSourceCases[] = {
    {"adpcm loop inside frames", AX_FORMAT_ADPCM, 1, 37, 205, 2, 203},
    {"adpcm end in the middle of a frame", AX_FORMAT_ADPCM, 0, 0, 90, 5, 203},
    {"adpcm from a pad nibble", AX_FORMAT_ADPCM, 1, 17, 120, 17, 203},
    {"adpcm data ends before the end address", AX_FORMAT_ADPCM, 1, 300, 500, 290, 161},
    {"adpcm end right before a header", AX_FORMAT_ADPCM, 1, 3, 47, 0, 203},
    {"adpcm end on a header", AX_FORMAT_ADPCM, 1, 33, 96, 0, 203},
    {"adpcm end on a pad nibble", AX_FORMAT_ADPCM, 1, 18, 113, 4, 203},
    {"adpcm end on a frame's first sample", AX_FORMAT_ADPCM, 0, 0, 98, 0, 203},
    {"adpcm data ends on a header byte", AX_FORMAT_ADPCM, 1, 7, 400, 0, 161},
    {"adpcm data ends in the middle of a frame", AX_FORMAT_ADPCM, 1, 9, 400, 300, 165},
    {"adpcm from the last sample of a frame", AX_FORMAT_ADPCM, 1, 31, 250, 15, 203},
    {"pcm16 data ends on an odd byte", AX_FORMAT_PCM16, 1, 10, 150, 60, 203},
    {"pcm16 end and stop", AX_FORMAT_PCM16, 0, 0, 77, 0, 203},
    {"pcm8 loop past the data", AX_FORMAT_PCM8, 1, 150, 260, 100, 203},
    {"pcm8 start past the end", AX_FORMAT_PCM8, 0, 0, 20, 40, 203},
};

const int16_t kSourceCoefs[16] = {2048, 0, 3584, -1536, 3072, -1024, 1800, -200,
                                  4000, -2000, 1024, 512, 0, 0, 2600, -900};

void CAxTest::ExpectSourceAsItsReference(const SSourceCase& c, const std::vector<uint8_t>& bytes, int16_t yn1,
                                         int16_t yn2)
{
    const AXVoiceOffsets offsets{c.format, c.loopFlag, c.loop, c.end, c.current, bytes.data(), c.dataBytes};
    AXVoice* voice = Voice(offsets);
    AXPBADPCM adpcm{};
    std::copy(kSourceCoefs, kSourceCoefs + 16, adpcm.coefs);
    adpcm.predScale = 0x35;
    adpcm.yn1 = yn1;
    adpcm.yn2 = yn2;
    const AXPBADPCMLOOP loop{0x41, -1200, 300};
    AXSetVoiceAdpcm(voice, &adpcm);
    AXSetVoiceAdpcmLoop(voice, &loop);
    AXSetVoiceState(voice, AX_VOICE_RUN);
    SSourceRef ref{offsets, {}, 0x35, loop};
    std::copy(kSourceCoefs, kSourceCoefs + 16, ref.adpcm.coefs);
    ref.adpcm.yn1 = yn1;
    ref.adpcm.yn2 = yn2;
    const std::vector<int16_t> out = Render(4);
    for (uint32_t i = 0; i < 4 * kAxFrameSamples; ++i) {
        ASSERT_EQ(out[i * 2], ref.Next()) << i;
    }
    AXVoiceOffsets after{};
    AXGetVoiceOffsets(voice, &after);
    EXPECT_EQ(after.currentAddress, ref.o.currentAddress);
    EXPECT_EQ(AXGetVoiceState(voice), ref.bRunning ? AX_VOICE_RUN : AX_VOICE_STOP);
    AXFreeVoice(voice);
}

TEST_F(CAxTest, SourcesReadAsTheirFormatsDefineThemAtFramesEndsAndTheDataEnd)
{
    const std::vector<uint8_t> bytes = SourceBytes();
    for (const SSourceCase& c : kSourceCases) {
        SCOPED_TRACE(c.name);
        ExpectSourceAsItsReference(c, bytes, 700, -260);
    }
    // The journal's mix line: each channel's four levels as decimals.
    AXVoice* voice = Voice({AX_FORMAT_PCM16, 0, 0, 1, 0, bytes.data(), 4});
    plat::AxJournalTake();
    const AXChannelMix mix[4] = {{65535, 0, 10, 9, 0, 0, 0, 0}, {100, 1000, 10000, 32768, 0, 0, 0, 0}, {}, {1, 2, 3, 4, 0, 0, 0, 0}};
    AXSetVoiceDeviceMix(voice, AX_DEVICE_DRC, 0, mix);
    const std::vector<std::string> journal = plat::AxJournalTake();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0], "mix v" + std::to_string(AXGetVoiceIndex(voice))
                              + " device 1 65535/0/10/9 100/1000/10000/32768 0/0/0/0 1/2/3/4");
    AXFreeVoice(voice);
}

// A source played again reads as it did the first time (decoded ADPCM runs come back from a memo):
// each case played three times over the same bytes; then, at the same place, over bytes with a sample
// byte of every frame and every third frame's header changed (the memo must look at the bytes, not
// only at where they are); then from another decoder history; then over the first bytes again. Every
// play against the reference.
TEST_F(CAxTest, SourcesPlayedAgainOverTheSameOrChangedBytesReadAsTheirReference)
{
    std::vector<uint8_t> bytes = SourceBytes();
    const std::vector<uint8_t> first = bytes;
    for (const SSourceCase& c : kSourceCases) {
        SCOPED_TRACE(c.name);
        for (int play = 0; play < 3; ++play) {
            ExpectSourceAsItsReference(c, bytes, 700, -260);
        }
        for (size_t i = 0; i < bytes.size(); i += 8) {
            bytes[i] ^= i % 24 == 0 ? 0x21 : 0x00;
            if (i + 3 < bytes.size()) {
                bytes[i + 3] ^= 0x5A;
            }
        }
        ExpectSourceAsItsReference(c, bytes, 700, -260);
        ExpectSourceAsItsReference(c, bytes, -1500, 90);
        bytes = first;
        ExpectSourceAsItsReference(c, bytes, 700, -260);
    }
}

TEST_F(CAxTest, RatioZeroFreezesAndOtherRatiosResample)
{
    std::vector<int16_t> ramp;
    for (int i = 0; i < 4000; ++i) {
        ramp.push_back(static_cast<int16_t>(i));
    }
    const std::vector<uint8_t> data = BigEndian16(ramp);
    AXVoice* voice = Voice({AX_FORMAT_PCM16, 0, 0, 3999, 0, data.data(), static_cast<uint32_t>(data.size())});
    AXSetVoiceState(voice, AX_VOICE_RUN);
    Render(1);
    AXSetVoiceSrcRatio(voice, 0.0f);
    const std::vector<int16_t> frozen = Render(3);
    for (int16_t s : frozen) {
        EXPECT_EQ(s, 0);
    }
    AXVoiceOffsets offsets{};
    AXGetVoiceOffsets(voice, &offsets);
    EXPECT_EQ(offsets.currentAddress, kAxFrameSamples);
    EXPECT_EQ(AXGetVoiceState(voice), AX_VOICE_RUN);
    AXSetVoiceSrcRatio(voice, 1.0f);
    EXPECT_EQ(Render(1)[0], static_cast<int16_t>(kAxFrameSamples));  // on from where it froze
    // Half the rate (16.16: 0x8000): the source moves half as fast (the resampler's look-ahead aside).
    const AXPBSRC half{0, 0x8000};
    AXSetVoiceSrc(voice, &half);
    Render(20);
    AXGetVoiceOffsets(voice, &offsets);
    const uint32_t moved = offsets.currentAddress - 2 * kAxFrameSamples;
    EXPECT_GT(moved, 20 * kAxFrameSamples / 2 - 64);
    EXPECT_LT(moved, 20 * kAxFrameSamples / 2 + 128);
    AXFreeVoice(voice);
}

// Two stereo frames of a voice of samples 16384 whose level rises by 341 a sample from 0: the first
// frame sample by sample (rounded to the nearest sample value, halves away from zero), the second held
// at 341 x 96.
void ExpectRampThenHold(const std::vector<int16_t>& out)
{
    ASSERT_GE(out.size(), 4u * kAxFrameSamples);
    for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
        EXPECT_EQ(out[i * 2], static_cast<int16_t>((16384 * 341 * static_cast<int32_t>(i) + 16384) / 32768)) << i;
    }
    for (uint32_t i = kAxFrameSamples; i < 2 * kAxFrameSamples; ++i) {
        EXPECT_EQ(out[i * 2], static_cast<int16_t>(16384 * 341 * 96 / 32768)) << i;
    }
}

TEST_F(CAxTest, VolumeRampsOverOneFrameThenHolds)
{
    const std::vector<uint8_t> data = BigEndian16(std::vector<int16_t>(64, 16384));
    AXVoice* voice = Voice({AX_FORMAT_PCM16, 1, 0, 63, 0, data.data(), static_cast<uint32_t>(data.size())});
    const AXPBVE ve{0, 341};
    AXSetVoiceVe(voice, &ve);
    AXSetVoiceState(voice, AX_VOICE_RUN);
    const std::vector<int16_t> out = Render(2);
    ExpectRampThenHold(out);
    AXFreeVoice(voice);
}

// A device mix level ramps by its delta per sample over the next frame and holds where the ramp ended:
// 0 to 32767 with a step of 341 rises sample by sample, then holds 341 x 96; the voice keeps that level
// with no step. Its effect send ramps alike into aux bus A.
TEST_F(CAxTest, DeviceMixLevelsRampOverOneFrameThenHold)
{
    const std::vector<uint8_t> data = BigEndian16(std::vector<int16_t>(64, 16384));
    AXVoice* voice = Voice({AX_FORMAT_PCM16, 1, 0, 63, 0, data.data(), static_cast<uint32_t>(data.size())}, 0);
    AXChannelMix mix[6] = {};
    mix[0].mainDelta = 341;
    AXSetVoiceDeviceMix(voice, AX_DEVICE_TV, 0, mix);
    AXSetVoiceState(voice, AX_VOICE_RUN);
    const std::vector<int16_t> out = Render(2);
    ExpectRampThenHold(out);
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][0].main, 341 * 96);
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][0].mainDelta, 0);
    // Falling from there to 0 by -341 a sample; a step that would pass 0 holds at 0.
    mix[0].main = 341 * 96;
    mix[0].mainDelta = -400;
    AXSetVoiceDeviceMix(voice, AX_DEVICE_TV, 0, mix);
    const std::vector<int16_t> fall = Render(1);
    EXPECT_EQ(fall[0], static_cast<int16_t>(16384 * 341 * 96 / 32768));
    EXPECT_EQ(fall[90 * 2], 0);
    EXPECT_EQ(voice->mix[AX_DEVICE_TV][0].main, 0);
    AXFreeVoice(voice);
}

TEST_F(CAxTest, PerChannelMixIntoASixChannelTv)
{
    AXQuit();
    plat::AxSetDeviceMode(AX_DEVICE_TV, AX_TV_MODE_6CH);
    AXInit();
    const std::vector<uint8_t> data = BigEndian16(std::vector<int16_t>(32, 20000));
    AXVoice* voice = Voice({AX_FORMAT_PCM16, 1, 0, 31, 0, data.data(), static_cast<uint32_t>(data.size())});
    const uint16_t levels[6] = {0x8000, 0x4000, 0, 0x2000, 0x1000, 0x6000};
    AXChannelMix mix[6] = {};
    for (int c = 0; c < 6; ++c) {
        mix[c].main = levels[c];
        mix[c].auxA = c == 2 ? 0x8000 : 0;  // aux A returns at full level by default
    }
    AXSetVoiceDeviceMix(voice, AX_DEVICE_TV, 0, mix);
    AXSetVoiceState(voice, AX_VOICE_RUN);
    const std::vector<int16_t> out = Render(1);
    ASSERT_EQ(out.size(), 6u * kAxFrameSamples);
    for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
        for (uint32_t c = 0; c < 6; ++c) {
            const int32_t expected = c == 2 ? 20000 : 20000 * levels[c] / 0x8000;
            EXPECT_EQ(out[i * 6 + c], expected) << i << " " << c;
        }
    }
    // A bus with return volume 0 is consumed.
    AXSetAuxReturnVolume(AX_DEVICE_TV, AX_AUX_BUS_A, 0);
    EXPECT_EQ(Render(1)[2], 0);
    AXFreeVoice(voice);
}

TEST_F(CAxTest, LowPassPassesTheLevelAndSlowsTheRise)
{
    const std::vector<uint8_t> data = BigEndian16(std::vector<int16_t>(64, 10000));
    uint16_t a0 = 0;
    uint16_t b0 = 0;
    AXComputeLpfCoefs(1000, &a0, &b0);
    EXPECT_EQ(a0 + b0, 32768);
    EXPECT_GT(b0, 0);
    AXVoice* voice = Voice({AX_FORMAT_PCM16, 1, 0, 63, 0, data.data(), static_cast<uint32_t>(data.size())});
    const AXPBLPF lpf{1, 0, a0, b0};
    AXSetVoiceLpf(voice, &lpf);
    AXSetVoiceState(voice, AX_VOICE_RUN);
    const std::vector<int16_t> out = Render(3);
    EXPECT_EQ(out[0], static_cast<int16_t>((10000 * a0 + 16384) / 32768));
    for (uint32_t i = 1; i < 3 * kAxFrameSamples; ++i) {
        EXPECT_GE(out[i * 2], out[(i - 1) * 2]) << i;
    }
    EXPECT_NEAR(out[(3 * kAxFrameSamples - 1) * 2], 10000, 2);  // the level passes
    // A higher cutoff rises faster.
    uint16_t a1 = 0;
    AXComputeLpfCoefs(8000, &a1, nullptr);
    EXPECT_GT(a1, a0);
    AXFreeVoice(voice);
}

struct SDropLog {
    std::vector<AXVoice*> dropped;
    static void Drop(AXVoice* voice, void* context) { static_cast<SDropLog*>(context)->dropped.push_back(voice); }
};

TEST_F(CAxTest, AVoiceOfLowerPriorityIsTakenBackThroughItsDropCallback)
{
    SDropLog log;
    std::vector<AXVoice*> voices;
    for (uint32_t i = 0; i < kAxVoiceCount; ++i) {
        voices.push_back(AXAcquireVoiceEx(i == 40 ? 3 : 5, &SDropLog::Drop, &log));
        ASSERT_NE(voices.back(), nullptr);
    }
    EXPECT_EQ(AXAcquireVoiceEx(3, &SDropLog::Drop, &log), nullptr);  // none of a lower priority
    EXPECT_EQ(AXAcquireVoiceEx(0, nullptr, nullptr), nullptr);
    AXVoice* taken = AXAcquireVoiceEx(10, nullptr, nullptr);
    EXPECT_EQ(taken, voices[40]);  // the lowest priority goes first
    ASSERT_EQ(log.dropped.size(), 1u);
    EXPECT_EQ(log.dropped[0], voices[40]);
    const std::vector<std::string> journal = plat::AxJournalTake();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "drop v40 priority 3 for 10");
    // The journal keeps its latest lines only, however long nobody takes them.
    for (uint32_t i = 0; i < 70000; ++i) {
        AXSetVoiceSrcRatio(taken, 1.0f + static_cast<float>(i % 2));
    }
    const std::vector<std::string> kept = plat::AxJournalTake();
    EXPECT_EQ(kept.size(), 65536u);
    EXPECT_EQ(kept.back(), "ratio v40 2.0000");
    for (AXVoice* v : voices) {
        AXFreeVoice(v);
    }
}

TEST_F(CAxTest, PresentsRenderTheirShareOfFramesAndTheDumpWritesWavFiles)
{
    testsupport::CTempDir dir("quor_ax");
    ASSERT_TRUE(plat::bAxDumpOpen(dir.str().c_str()));
    const uint64_t before = plat::AxRenderedFrames();
    for (int i = 0; i < 60; ++i) {
        plat::AxPresent();
    }
    // One second: 32,000 samples, 333 frames and a third carried.
    EXPECT_EQ(plat::AxRenderedFrames() - before, 333u);
    // While a sink pulls frames from its own thread, presents render none.
    plat::AxSetPulled(true);
    EXPECT_EQ(plat::AxPresent(), 0u);
    plat::AxSetPulled(false);
    EXPECT_EQ(plat::AxPresent(2), 2u);  // capped: 5 owed, 2 rendered
    EXPECT_EQ(plat::AxPresent(), 9u);   // what stayed owed and this present's share
    // Before the dump is closed, the headers already give the sizes of the first 256 frames (a program
    // may end without closing it).
    for (const char* name : {"tv.wav", "drc.wav"}) {
        std::ifstream open((std::filesystem::path(dir.str()) / name).string(), std::ios::binary);
        uint8_t header[44] = {};
        open.read(reinterpret_cast<char*>(header), sizeof(header));
        const uint32_t data = header[40] | header[41] << 8 | header[42] << 16 | uint32_t{header[43]} << 24;
        EXPECT_EQ(data, 256u * kAxFrameSamples * 2 * 2) << name;
    }
    plat::AxDumpClose();
    for (const char* name : {"tv.wav", "drc.wav"}) {
        const std::filesystem::path path = std::filesystem::path(dir.str()) / name;
        ASSERT_TRUE(std::filesystem::exists(path)) << name;
        EXPECT_EQ(std::filesystem::file_size(path), 44u + 344u * kAxFrameSamples * 2 * 2) << name;
    }
    // No folder to write in: refused.
    EXPECT_FALSE(plat::bAxDumpOpen((dir.str() + "/missing/deeper").c_str()));
}

// The host's audio device, as the desktop installs it: opened once the voices are up, closed before
// they go down; a device that will not open leaves the null sink.
struct SHostSinkCalls {
    int opens = 0;
    int closes = 0;
    bool bOpens = true;
    bool bInitAtOpen = false;
};
SHostSinkCalls g_sinkCalls;

bool bFakeSinkOpen()
{
    ++g_sinkCalls.opens;
    g_sinkCalls.bInitAtOpen = AXIsInit();
    if (g_sinkCalls.bOpens) {
        plat::AxSetPulled(true);
    }
    return g_sinkCalls.bOpens;
}

void FakeSinkClose()
{
    ++g_sinkCalls.closes;
    plat::AxSetPulled(false);
}

TEST(AxHostSink, OpensWithTheVoicesAndClosesBeforeThemOrLeavesTheNullSink)
{
    AXQuit();
    for (const bool bOpens : {true, false}) {
        g_sinkCalls = SHostSinkCalls{};
        g_sinkCalls.bOpens = bOpens;
        plat::AxSetHostSink(&bFakeSinkOpen, &FakeSinkClose);
        AXInit();
        EXPECT_EQ(g_sinkCalls.opens, 1);
        EXPECT_TRUE(g_sinkCalls.bInitAtOpen);
        // The device pulls: presents render nothing; without it presents go on rendering.
        for (int i = 0; i < 3; ++i) {
            plat::AxPresent();
        }
        EXPECT_EQ(plat::AxPresent() == 0u, bOpens) << bOpens;
        AXQuit();
        EXPECT_EQ(g_sinkCalls.closes, bOpens ? 1 : 0);
        AXQuit();
        EXPECT_EQ(g_sinkCalls.closes, bOpens ? 1 : 0);
    }
    plat::AxSetHostSink(nullptr, nullptr);
    AXInit();
    EXPECT_EQ(g_sinkCalls.opens, 1);
    for (int i = 0; i < 3; ++i) {
        plat::AxPresent();
    }
    EXPECT_NE(plat::AxPresent(), 0u);
    AXQuit();
}

}  // namespace
