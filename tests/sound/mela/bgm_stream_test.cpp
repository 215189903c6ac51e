// The music back end's streams: damaged headers refused before anything plays, the rings kept ahead
// of the voices by the read thread, the loop back to the loop start, the end of a play-once stream,
// starving under a long lock and the restart after it, the stream read back by its tones, and the
// read thread woken once the frames that found a refill due are done.
#include "platform/ax/ax_state.h"
#include "str_fixture.h"

#include <atomic>
#include <cstring>

namespace {

using content_builder::BgmSampleHz;
using content_builder::SeBytes;
using melatest::CStrTest;
using melatest::dCrossingHz;
using melatest::kLargeWorkBytes;
using melatest::kStereoWorkBytes;
using melatest::nPeak;

void Put32(SeBytes& b, uint32_t at, uint32_t v)
{
    for (uint32_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
}

uint32_t Get32(const SeBytes& b, uint32_t at)
{
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16
        | static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

uint32_t uiAcquiredVoices()
{
    uint32_t count = 0;
    for (const AXVoice& v : plat::AxState().voices) {
        count += v.bAcquired ? 1 : 0;
    }
    return count;
}

TEST_F(CStrTest, DamagedHeadersAreRefusedAndPlayNothing)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    const SeBytes good = content_builder::BuildSampleBgmStream(content_builder::SampleBgmStreams()[0]);
    const uint32_t dataSize = Get32(good, content_builder::kBgmDataSizeField);
    const uint32_t length = Get32(good, content_builder::kBgmLengthField);
    struct SCase {
        const char* name;
        uint32_t uiField;  // 0: cut the file to uiValue bytes instead
        uint32_t uiValue;
    };
    const SCase cases[] = {
        {"cut inside the header", 0, 1000},
        {"cut inside the data", 0, static_cast<uint32_t>(good.size()) - 1},
        {"no channels", content_builder::kBgmChannelsField, 0},
        {"three channels", content_builder::kBgmChannelsField, 3},
        {"thirteen channels", content_builder::kBgmChannelsField, 13},
        {"channels past the file", content_builder::kBgmChannelsField, 0x40000000},
        {"six channels over a stereo ring", content_builder::kBgmChannelsField, 6},
        {"data past the file", content_builder::kBgmDataSizeField, dataSize + 8},
        {"data size wrapping", content_builder::kBgmDataSizeField, 0xFFFFFFF8u},
        {"data smaller than a frame", content_builder::kBgmDataSizeField, 7},
        {"no samples", content_builder::kBgmLengthField, 0},
        {"more samples than the data holds", content_builder::kBgmLengthField, dataSize / 8 * 14 + 15},
        {"loop start at the end", content_builder::kBgmLoopStartField, length},
        {"loop end before the loop start", content_builder::kBgmLoopEndField, 100},
        {"loop end past the end", content_builder::kBgmLoopEndField, length + 1},
        {"no rate", content_builder::kBgmRateField, 0},
        {"channel rate 0", content_builder::kBgmChannelHeaders + 0x08, 0},
        {"start address past the ring", content_builder::kBgmChannelHeaders + 0x60 + 0x18, 2 * 66560},
        {"no magic", 0x00, 0},
    };
    for (const SCase& c : cases) {
        SeBytes bent = good;
        if (c.uiField == 0 && std::strncmp(c.name, "no magic", 8) != 0) {
            bent.resize(c.uiValue);
        } else {
            Put32(bent, c.uiField, c.uiValue);
        }
        SBgmHeader header{};
        EXPECT_EQ(nBgmReadHeader(bent.data(), static_cast<uint32_t>(bent.size() < 2048 ? bent.size() : 2048),
                                 bent.size(), kStereoWorkBytes, &header),
                  -5)
            << c.name;
        melatest::SMemoryStream& stream = Stream(bent);
        ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
        Work(player);
        EXPECT_EQ(player->GetStatus(), 0u) << c.name;
        EXPECT_FALSE(stream.file.IsBusy()) << c.name;
        EXPECT_EQ(uiAcquiredVoices(), 0u) << c.name;
    }
    // The stream as built plays; the header's fields read back.
    SBgmHeader header{};
    ASSERT_EQ(nBgmReadHeader(good.data(), 2048, good.size(), kStereoWorkBytes, &header), 0);
    EXPECT_EQ(header.channels, 2u);
    EXPECT_EQ(header.loopStart, 18u * 1792u);
    EXPECT_EQ(header.channel[1].sampleRate, 32000u);
    melatest::SMemoryStream& stream = Stream(good);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x5u);
    EXPECT_EQ(uiAcquiredVoices(), 2u);
}

// The read wakes counted while a frame is made (from the frame's user callback, under the platform's
// lock).
std::atomic<uint32_t> g_uiWakesInFrame{0};
CWiiBgm* g_pWakesOf = nullptr;

void NoteWakesInFrame() { g_uiWakesInFrame.store(g_pWakesOf->uiGetReadWakes()); }

TEST_F(CStrTest, TheReadThreadIsWokenOnceTheFramesAreDoneAndOnceForThemAll)
{
    melatest::SMemoryStream* pStream = nullptr;
    CMelaStrPlayer* player = pPlaySample(&pStream, PlayParam(-1, MELA_STRPLAY_PLAIN_STEREO));
    g_pWakesOf = &BackEnd(player);
    AXRegisterCallback(&NoteWakesInFrame);
    uint32_t woken = 0;
    for (uint32_t round = 0; round < 120; ++round) {
        // Four frames under one hold of the lock: the wake they find due comes after the last of
        // them, and once.
        const uint32_t before = g_pWakesOf->uiGetReadWakes();
        plat::AxRenderFrames(4);
        const uint32_t after = g_pWakesOf->uiGetReadWakes();
        EXPECT_EQ(g_uiWakesInFrame.load(), before) << round;
        EXPECT_LE(after - before, 1u) << round;
        woken += after - before;
        CatchUp(player);
        Work(player);
    }
    AXRegisterCallback(nullptr);
    EXPECT_GE(woken, 2u);  // a refill every 110 frames or so
    EXPECT_EQ(player->GetStatus() & MELA_STRSTAT_STARVED, 0u);
}

// Seconds of the stereo sample that sound in turn while it loops from second 1.
TEST_F(CStrTest, RingsKeepAheadAndTheLoopComesBackToItsStart)
{
    melatest::SMemoryStream* pStream = nullptr;
    CMelaStrPlayer* player = pPlaySample(&pStream, PlayParam(-1, MELA_STRPLAY_PLAIN_STEREO));
    ASSERT_EQ(BackEnd(player).uiGetRingSize(), 66560u);
    std::vector<int16_t> left;
    std::vector<int16_t> right;
    // 12 seconds: 0 1 2 3 4, then 1 2 3 4 from the loop start, then 1 2 3 (each lap 3.976 s, so the
    // middles of the seconds stay within the seconds of the stream).
    const uint32_t frames = 12 * 32000 / 96;
    uint32_t starved = 0;
    for (uint32_t f = 0; f < frames; ++f) {
        Frames(player, 1, &left, &right);
        starved += (player->GetStatus() & MELA_STRSTAT_STARVED) != 0 ? 1 : 0;
    }
    EXPECT_EQ(starved, 0u);
    // The read thread is woken only for a refill: one about every 110 frames (6,144 bytes a channel
    // free at 55 bytes a frame), not every frame.
    EXPECT_GT(BackEnd(player).uiGetReadWakes(), frames / 200);
    EXPECT_LT(BackEnd(player).uiGetReadWakes(), frames / 50);
    const uint32_t seconds[12] = {0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3};
    for (uint32_t s = 0; s < 12; ++s) {
        // The middle of each second (the output runs a frame behind the stream).
        const size_t from = s * 32000 + 8000;
        EXPECT_NEAR(dCrossingHz(left, from, 16000), BgmSampleHz(0, seconds[s]), 3.0) << s;
        EXPECT_NEAR(dCrossingHz(right, from, 16000), BgmSampleHz(1, seconds[s]), 3.0) << s;
        // The tone keeps its level across ring wraps and the loop (0.4 of full scale, half power).
        EXPECT_NEAR(nPeak(left, from, 16000), 9267, 300) << s;
    }
    MELASTRSTATUS status{};
    ASSERT_EQ(player->GetStatus(&status), 0);
    EXPECT_EQ(status.status, 0x5u);
    EXPECT_EQ(status.channels, 2);
    EXPECT_EQ(status.length, 89u * 1792u);
    EXPECT_EQ(status.loopStart, 18u * 1792u);
    EXPECT_EQ(status.reserved1, -1);
    EXPECT_GT(status.bufferFill, 0.0f);
    // 12 s into a stream of 4.98 s looping from 1.01 s: the third lap 3.02 s on, 0.81 of its data.
    EXPECT_NEAR(status.position, (1.008f + 3.024f) / 4.984f, 0.01f);
    EXPECT_NEAR(static_cast<double>(status.samplesPlayed), 12.0 * 32000.0, 200.0);
}

TEST_F(CStrTest, APlayOnceStreamEndsAndLetsItsFileGo)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    melatest::SMemoryStream& stream = Sample(1);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(0)), 0);
    EXPECT_TRUE(stream.file.IsBusy());
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x1u);
    std::vector<int16_t> left;
    uint32_t frames = 0;
    while ((player->GetStatus() & MELA_STRSTAT_ACTIVE) != 0 && frames < 1000) {
        Frames(player, 1, &left);
        ++frames;
    }
    // Two seconds of 96-sample frames, and the file given back with the voices.
    EXPECT_NEAR(frames, 2 * 32000 / 96, 3);
    EXPECT_FALSE(stream.file.IsBusy());
    EXPECT_EQ(uiAcquiredVoices(), 0u);
    EXPECT_NEAR(dCrossingHz(left, 40000, 16000), BgmSampleHz(0, 1), 3.0);
    Frames(player, 20, &left);
    EXPECT_EQ(nPeak(left, left.size() - 20 * 96, 20 * 96), 0);
}

TEST_F(CStrTest, ALongLockStarvesTheStreamUntilItIsUnlocked)
{
    melatest::SMemoryStream* pStream = nullptr;
    CMelaStrPlayer* player = pPlaySample(&pStream, PlayParam(-1));
    ASSERT_EQ(player->Lock(0), 0);
    EXPECT_EQ(player->GetStatus(), 0x45u);
    // A ring of 66,560 bytes lasts about 1,200 frames without reads.
    uint32_t frames = 0;
    while ((player->GetStatus() & MELA_STRSTAT_STARVED) == 0 && frames < 2000) {
        Frames(player, 1);
        ++frames;
    }
    EXPECT_GT(frames, 1000u);
    EXPECT_EQ(player->GetStatus(), 0x8045u);
    std::vector<int16_t> left;
    Frames(player, 10, &left);
    EXPECT_EQ(nPeak(left, 0, left.size()), 0);
    ASSERT_EQ(player->Unlock(0), 0);
    Frames(player, 3);
    EXPECT_EQ(player->GetStatus(), 0x5u);
    left.clear();
    Frames(player, 10, &left);
    EXPECT_GT(nPeak(left, 0, left.size()), 5000);
}

TEST_F(CStrTest, LoopOffMakesALoopingStreamEndAtItsData)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kLargeWorkBytes);
    melatest::SMemoryStream& stream = Sample(2);  // six channels, 3 s, looping
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x5u);
    Frames(player, 100);
    // Loop on changes nothing; loop off ends the stream at the end of its data.
    ASSERT_EQ(player->SetLoop(1), 0);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x5u);
    ASSERT_EQ(player->SetLoop(0), 0);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x1u);
    uint32_t frames = 100;
    while ((player->GetStatus() & MELA_STRSTAT_ACTIVE) != 0 && frames < 2000) {
        Frames(player, 1);
        ++frames;
    }
    EXPECT_NEAR(frames, 54 * 1792 / 96, 3);
    EXPECT_FALSE(stream.file.IsBusy());
}

TEST_F(CStrTest, LoopOffEndsAStreamWhoseDataDoesNotFillWholeBlocks)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    // 101 frames a channel: header and data end 16 bytes short of a multiple of 32, at the file's end.
    content_builder::SBgmStreamSpec spec;
    for (uint32_t c = 0; c < 2; ++c) {
        spec.channels.push_back(content_builder::BgmSteppedTone(1, 32000, BgmSampleHz(c, 0), 100.0, 0.4));
        spec.channels.back().resize(101 * 14);
    }
    melatest::SMemoryStream& stream = Stream(content_builder::BuildBgmStream(spec));
    ASSERT_EQ(stream.bytes.size() % 32, 16u);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    Work(player);
    Frames(player, 40);
    EXPECT_EQ(player->GetStatus(), 0x5u);
    ASSERT_EQ(player->SetLoop(0), 0);
    Work(player);
    uint32_t frames = 0;
    while ((player->GetStatus() & MELA_STRSTAT_ACTIVE) != 0 && frames < 200) {
        Frames(player, 1);
        ++frames;
    }
    EXPECT_LT(frames, 200u);
    EXPECT_FALSE(stream.file.IsBusy());
}

}  // namespace
