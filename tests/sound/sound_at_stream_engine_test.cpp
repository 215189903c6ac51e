// The streamed-audio engine on the null sink: fragments played back to back without a silent frame,
// transitions with their alignments, fades and loops, players given back and lent, refusals of the
// sound library, the guards, the cached stream file's reads, and the idle worker on the program's clock.
#include "sound_at_stream_engine_fixture.h"

#include "core/system/cafe_critical_section.h"

#include <cstdio>
#include <cstring>

namespace at_stream_test {

namespace {

// Whether an audio frame of the mix holds only silence.
bool bSilentFrame(const std::vector<int16_t>& mix, size_t frame)
{
    for (size_t i = frame * kFrameSamples; i < (frame + 1) * kFrameSamples && i < mix.size(); ++i) {
        if (mix[i] != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST_F(CATStreamEngineTest, CreationRefusesBadPlayerCountsAndHandlesCountAcrossRecords)
{
    // 1 and 5 are refused; 3 fails at the third player, as the sound device attaches two stream
    // players at the most, and leaves nothing behind.
    for (int32_t count : {1, 5, 3}) {
        const ovra::S_SATSE_INIT_PARAMS params{m_pDevice, count, 1000, 0, 0, ovra::OVRA_SIMPLETHREAD_PRIO_6, 0};
        EXPECT_EQ(ovra::CSoundATStreamEngine::CreateSoundATStreamEngine(params, nullptr), nullptr) << count;
    }
    ASSERT_NE(pCreate(), nullptr);
    EXPECT_TRUE(m_pEngine->Pause());
    EXPECT_TRUE(m_pEngine->IsIdle());
    EXPECT_EQ(Enqueue(0, 0, kPieceMs, 7), 1u);
    EXPECT_EQ(Enqueue(1), 2u);
    EXPECT_FALSE(m_pEngine->CanEnqueue());
    EXPECT_EQ(Enqueue(0), 0u);  // two records, both scheduled
    EXPECT_EQ(m_pEngine->GetQueueData(1), 7u);
    EXPECT_EQ(m_pEngine->GetQueueHandle(0) + m_pEngine->GetQueueHandle(1), 3u);
    // A range the file system cannot open gives no fragment and keeps the record free.
    EXPECT_TRUE(m_pEngine->Stop());
    EXPECT_EQ(m_pEngine->EnqueueFragment(0, 0, 16, 0, 100, 0, 0), 0u);
    EXPECT_TRUE(m_pEngine->CanEnqueue());
    EXPECT_EQ(Enqueue(0), 4u);  // the failed open took handle 3
}

// The second fragment is started paused within the prepare time and resumed in the pass in which the
// first's remaining time falls to its lead plus 24 ms; the null sink's output has no silent frame from
// the first fragment's start to the second's end.
TEST_F(CATStreamEngineTest, TwoFragmentsPlayBackToBackWithoutASilentFrame)
{
    ASSERT_NE(pCreate(), nullptr);
    const uint32_t first = Enqueue(0);
    const uint32_t second = Enqueue(1);
    ASSERT_NE(second, 0u);
    std::vector<int16_t> mix;
    int32_t resumedAt = -1;
    uint32_t remainingAtResume = 0;
    uint32_t lastRemaining = kPieceMs;
    for (int32_t frame = 0; frame < 500 && m_pEngine->IsValidQueueHandle(second); ++frame) {
        Frame(&mix);
        const bool firstScheduled = m_pEngine->IsValidQueueHandle(first);
        const uint32_t time = firstScheduled ? m_pEngine->GetQueueTime(first) : kPieceMs;
        const uint32_t remaining = time >= kPieceMs ? 0 : kPieceMs - time;
        const uint32_t status = m_pEngine->GetQueueStatus(second);
        const bool resumed = status != 0 && (status & MELA_STRSTAT_PAUSED) == 0;
        if (resumed && resumedAt < 0) {
            resumedAt = frame;
            remainingAtResume = remaining;
            // Not resumed in any earlier pass: the remaining time seen before was still above the margin.
            EXPECT_GT(lastRemaining, 24u);
        }
        if (resumedAt < 0) {
            lastRemaining = remaining;
        }
    }
    ASSERT_GE(resumedAt, 0);
    EXPECT_LE(remainingAtResume, 24u);
    EXPECT_FALSE(m_pEngine->IsValidQueueHandle(second));
    // From the first sounding frame to the last, no frame is silent.
    size_t start = 0;
    while (start * kFrameSamples < mix.size() && bSilentFrame(mix, start)) {
        ++start;
    }
    size_t end = mix.size() / kFrameSamples;
    while (end > start && bSilentFrame(mix, end - 1)) {
        --end;
    }
    ASSERT_LT(start, end);
    EXPECT_GE((end - start) * 3, 2 * kPieceMs - 24 - 6);
    for (size_t f = start; f < end; ++f) {
        EXPECT_FALSE(bSilentFrame(mix, f)) << "frame " << f;
    }
    // The seam: the frame in which the second fragment joins the first.
    const size_t seam = static_cast<size_t>(resumedAt) + 1;
    std::printf("seam frame %zu of %zu sounding frames (%zu..%zu):", seam, end - start, start, end);
    for (size_t i = seam * kFrameSamples; i < seam * kFrameSamples + 12 && i < mix.size(); ++i) {
        std::printf(" %d", mix[i]);
    }
    std::printf("\n");
}

}  // namespace at_stream_test

namespace at_stream_test {

namespace {

struct SAlignmentCase {
    const char* name;
    uint32_t flags;
    uint32_t fadeIn;
    uint32_t fadeOut;
    uint32_t transitionTime;
    uint32_t fadeStart;    // expected: end + offset
    int32_t curve;         // expected fade-out curve kind
};

}  // namespace

// A transition from a fragment of 2,000 ms to a target with a lead of 100 ms: the previous fragment's
// end and the start, time and curve of its fade-out for each alignment.
TEST_F(CATStreamEngineTest, TransitionsSetThePreviousFragmentsEndAndFadeOutByAlignment)
{
    ASSERT_NE(pCreate(), nullptr);
    ASSERT_TRUE(m_pEngine->Pause());  // nothing starts while the schedule is looked at
    const SAlignmentCase cases[] = {
        {"fade-out begins 14 ms after the target starts", 0x000, 300, 1000, 1500, 1500 + 14 - 100, 1},
        {"fade-out ends with the fade-in", 0x010, 300, 1000, 1500, 1500 + 300 - 1000 - 100, 1},
        {"without fade-in, ends where the target starts", 0x010, 0, 1000, 1500, 1500 - 1000 - 100, 1},
        {"ends where the target starts, curve 3", 0x220, 0, 1000, 1500, 1500 - 1000 - 100, 3},
        {"offset kept", 0x130, 0, 1000, 1500, 1500, 2},
        {"offset raised to minus the end", 0x020, 0, 2000, 1500, 0, 1},
        {"cut without fade-out", 0x000, 0, 0, 1500, 1500, 1},
        {"relative transition time", 0x001, 0, 0, 700, 700, 1},
        {"immediate: end unchanged", 0x000, 0, 0, 0, 2000, 1},
    };
    for (const SAlignmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t previous = Enqueue(0, 0, 2000);
        const uint32_t target = m_pEngine->RequestTransition(c.flags | 0x2000, m_ullHandle, m_ranges[1].offset,
                                                             m_ranges[1].size, nullptr, 0, -100, 32000, 0, 0, c.fadeIn,
                                                             c.fadeOut, c.transitionTime, 0, 0);
        ASSERT_NE(target, 0u);
        uint32_t start = 0;
        uint32_t time = 0;
        int32_t curve = 0;
        ASSERT_TRUE(m_pEngine->GetQueueFadeOutInfo(previous, start, time, curve));
        EXPECT_EQ(start, c.fadeStart);
        EXPECT_EQ(time, c.fadeOut);
        EXPECT_EQ(curve, c.curve);
        // The target loops until a later transition; its fade-in as asked.
        EXPECT_TRUE(m_pEngine->GetQueueFadeInInfo(target, start, time, curve));
        EXPECT_EQ(time, c.fadeIn);
        EXPECT_EQ(curve, c.fadeIn != 0 ? 3 : -1);
        EXPECT_FALSE(m_pEngine->GetQueueFadeOutInfo(target, start, time, curve));
        EXPECT_EQ(curve, -1);
        ASSERT_TRUE(m_pEngine->Stop());
        EXPECT_TRUE(m_pEngine->IsIdle());
    }
}

// A looping fragment (the whole first stream, 504 ms) asked to leave at 50 ms after its time has passed
// 50 ms in its second lap leaves at the next transition point, 50 ms into its third lap: the target
// resumes when the fragment's time reaches 554 - 24 ms, and the fragment is cut in that device step.
TEST_F(CATStreamEngineTest, ALoopingFragmentLeavesAtTheNextTransitionPointAfterTheRequest)
{
    ASSERT_NE(pCreate(), nullptr);
    const uint32_t loop = m_pEngine->RequestTransition(0, m_ullHandle, m_ranges[0].offset, m_ranges[0].size, nullptr, 0,
                                                       0, 32000, 0, 9 * 1792, 0, 0, 0, 0, 0);
    ASSERT_NE(loop, 0u);
    uint32_t lapTime = 0;
    for (int32_t frame = 0; frame < 200; ++frame) {
        Frame();
        lapTime = m_pEngine->GetQueueTime(loop);
    }
    EXPECT_LT(lapTime, 504u);  // the time wrapped through the loop region
    EXPECT_GT(lapTime, 50u);
    EXPECT_FALSE(m_pEngine->ReenqueueFragment(loop, m_ullHandle, m_ranges[1].offset, m_ranges[1].size, 0, 100, 0, 0));
    const uint32_t target = m_pEngine->RequestTransition(0, m_ullHandle, m_ranges[1].offset, m_ranges[1].size, nullptr, 0,
                                                         0, 32000, 0, 9 * 1792, 0, 0, 50, 0, 0);
    ASSERT_NE(target, 0u);
    uint32_t start = 0;
    uint32_t time = 0;
    int32_t curve = 0;
    ASSERT_TRUE(m_pEngine->GetQueueFadeOutInfo(loop, start, time, curve));
    EXPECT_EQ(start, 50u + 504u);
    EXPECT_EQ(time, 0u);
    uint32_t timeAtResume = 0;
    bool resumed = false;
    for (int32_t frame = 0; frame < 400 && !resumed; ++frame) {
        const uint32_t before = m_pEngine->GetQueueTime(loop);
        Frame();
        const uint32_t status = m_pEngine->GetQueueStatus(target);
        resumed = status != 0 && (status & MELA_STRSTAT_PAUSED) == 0;
        if (resumed) {
            timeAtResume = before + 3;
        }
    }
    ASSERT_TRUE(resumed);
    EXPECT_GE(timeAtResume, 554u - 24u);
    EXPECT_LE(timeAtResume, 554u - 24u + 3u);
    // Cut in the resume's step: its player stops at once.
    EXPECT_FALSE(m_pEngine->GetQueueFadeOutInfo(loop, start, time, curve));
    for (int32_t frame = 0; frame < 4; ++frame) {
        Frame();
    }
    EXPECT_EQ(m_pEngine->GetQueueStatus(loop) & MELA_STRSTAT_ACTIVE, 0u);
}

// A transition with a fade-out of 1,000 ms: the fade is issued 14 ms after the target starts and the
// previous fragment stays in the schedule, sounding, until its fade has run out.
TEST_F(CATStreamEngineTest, AFadeOutOfOneSecondRunsOutBeforeThePreviousFragmentLeaves)
{
    ASSERT_NE(pCreate(), nullptr);
    const uint32_t loop = m_pEngine->RequestTransition(0, m_ullHandle, m_ranges[0].offset, m_ranges[0].size, nullptr, 0,
                                                       0, 32000, 0, 9 * 1792, 0, 0, 0, 0, 0);
    for (int32_t frame = 0; frame < 20; ++frame) {
        Frame();
    }
    const uint32_t target = m_pEngine->RequestTransition(0x001, m_ullHandle, m_ranges[1].offset, m_ranges[1].size,
                                                         nullptr, 0, 0, 32000, 0, 9 * 1792, 0, 1000, 100, 0, 0);
    ASSERT_NE(target, 0u);
    // The library fades on the system clock, which the threads' sleeps step: the fade's length is
    // measured from the clock before the frame that issued it to the clock after the frame in which the
    // fragment left.
    bool issued = false;
    bool stopping = false;
    bool left = false;
    uint32_t issuedBefore = 0;
    uint32_t leftAfter = 0;
    for (int32_t frame = 0; frame < 2000 && !left; ++frame) {
        const uint32_t before = ovra::CSoundATStreamEngine::GetTimerCount();
        Frame();
        uint32_t start = 0;
        uint32_t time = 0;
        int32_t curve = 0;
        const bool scheduled = m_pEngine->IsValidQueueHandle(loop);
        if (!issued && scheduled && !m_pEngine->GetQueueFadeOutInfo(loop, start, time, curve)) {
            issued = true;
            issuedBefore = before;
        }
        stopping = stopping || (issued && (m_pEngine->GetQueueStatus(loop) & MELA_STRSTAT_STOPPING) != 0);
        if (!scheduled) {
            left = true;
            leftAfter = ovra::CSoundATStreamEngine::GetTimerCount();
        }
    }
    ASSERT_TRUE(issued);
    ASSERT_TRUE(left);
    EXPECT_TRUE(stopping);
    EXPECT_GE(leftAfter - issuedBefore, 1000u);
    EXPECT_TRUE(m_pEngine->IsValidQueueHandle(target));
}

}  // namespace at_stream_test

namespace at_stream_test {

// With configuration values that differ only player record 0 is lent. The lent player plays a plain
// stream; given back while it plays on, it holds its record until it falls silent: meanwhile the one
// other player takes the first fragment and the second fragment finds no player to start on.
TEST_F(CATStreamEngineTest, PlayersAreLentAndGivenBackWhenSilentAndAnExhaustedPoolRefusesAStart)
{
    ASSERT_NE(pCreate(2, 0x80000, 0x40000), nullptr);
    ovra::CSoundStreamPlayer* simple = m_pEngine->LockSimplePlayer();
    ASSERT_EQ(simple, m_pEngine->pGetPlayerOf(0));
    EXPECT_EQ(Enqueue(0), 0u);  // the schedule is closed while a simple player is lent
    EXPECT_FALSE(m_pEngine->IsIdle());
    EXPECT_EQ(m_pEngine->GetQueueTime(1), 0xFFFFFFFFu);
    CMelaStrFile plain;
    ASSERT_EQ(plain.Open(m_file.data() + m_ranges[0].offset, static_cast<uint32_t>(m_ranges[0].size), nullptr), 0);
    MELASTRPLAYPARAM param{};
    param.volume = 1.0f;
    ASSERT_EQ(simple->pGetPlayer()->Play(&plain, 0, param), 0);
    m_pEngine->DoWork();
    std::vector<int16_t> mix;
    for (int32_t frame = 0; frame < 10; ++frame) {
        Frame(&mix);
    }
    EXPECT_FALSE(bSilentFrame(mix, 9));
    m_pEngine->UnlockSimplePlayer(true, nullptr);
    EXPECT_EQ(m_pEngine->LockSimplePlayer(), nullptr);  // record 0 still plays on
    const uint32_t first = Enqueue(1);
    const uint32_t second = Enqueue(1);
    ASSERT_NE(second, 0u);
    for (int32_t frame = 0; frame < 20; ++frame) {
        Frame();
    }
    EXPECT_NE(m_pEngine->GetQueueStatus(first), 0u);  // on record 1
    EXPECT_EQ(m_pEngine->GetQueueStatus(second), 0u);  // no player free
    EXPECT_NE(simple->pGetPlayer()->GetStatus() & MELA_STRSTAT_ACTIVE, 0u);
    // The plain stream has about 440 ms left; then record 0 goes back and the second fragment starts.
    int32_t waited = 20;
    while (waited < 400 && m_pEngine->GetQueueStatus(second) == 0) {
        Frame();
        ++waited;
    }
    EXPECT_GE(waited * 3, 400);
    EXPECT_NE(m_pEngine->GetQueueStatus(second), 0u);
}

// Values the sound library refuses (volume 1.5, pitch -3.0, a fade of 40,000 ms) change nothing in
// the players; the engine keeps its volume and pitch for later starts.
TEST_F(CATStreamEngineTest, ValuesTheLibraryRefusesChangeNothingInThePlayers)
{
    ASSERT_NE(pCreate(), nullptr);
    const uint32_t handle = Enqueue(0);
    for (int32_t frame = 0; frame < 10; ++frame) {
        Frame();
    }
    EXPECT_TRUE(m_pEngine->SetVolume(1.5f, 1.5f));
    EXPECT_TRUE(m_pEngine->SetPitch(-3.0f));
    EXPECT_TRUE(m_pEngine->SetMasterVolume(0.5f, 40000));
    EXPECT_FALSE(m_pEngine->SetSubTrackVolume(4, 0.5f));
    std::vector<int16_t> mix;
    for (int32_t frame = 0; frame < 4; ++frame) {
        Frame(&mix);
    }
    MELASTRSTATUS status{};
    ASSERT_TRUE(m_pEngine->GetQueueStatus(handle, &status));
    EXPECT_EQ(status.status & MELA_STRSTAT_ACTIVE, MELA_STRSTAT_ACTIVE);
    EXPECT_EQ(status.volume, 1.0f);
    EXPECT_EQ(status.pitch, 0.0f);
    EXPECT_EQ(status.masterVolume, 1.0f);
    EXPECT_EQ(m_pEngine->GetMasterVolume(), 1.0f);
    EXPECT_FALSE(bSilentFrame(mix, 3));
    // The engine keeps what it was given for later starts.
    EXPECT_EQ(m_pEngine->GetVolume(), 1.5f);
    EXPECT_EQ(m_pEngine->GetPitch(), -3.0f);
    // Accepted values reach the players.
    EXPECT_TRUE(m_pEngine->SetMasterVolume(0.5f, 0));
    Frame();
    ASSERT_TRUE(m_pEngine->GetQueueStatus(handle, &status));
    EXPECT_EQ(status.masterVolume, 0.5f);
    EXPECT_EQ(m_pEngine->GetMasterVolume(), 0.5f);
}

// Guards and queries of the schedule that need no sound.
TEST_F(CATStreamEngineTest, GuardsAndQueriesOfTheSchedule)
{
    ASSERT_NE(pCreate(), nullptr);
    EXPECT_FALSE(m_pEngine->SetPrepareTime(99));
    EXPECT_TRUE(m_pEngine->SetPrepareTime(100));
    EXPECT_EQ(m_pEngine->GetPrepareTime(), 100u);
    EXPECT_FALSE(m_pEngine->SetLoop(true));  // empty schedule
    ASSERT_TRUE(m_pEngine->Pause());
    EXPECT_FALSE(m_pEngine->Pause());
    const uint32_t handle = Enqueue(0, 0, kPieceMs, 9);
    EXPECT_EQ(m_pEngine->LockSimplePlayer(), nullptr);  // a fragment is scheduled
    uint32_t start = 1;
    uint32_t time = 1;
    int32_t curve = 0;
    EXPECT_TRUE(m_pEngine->GetQueueFadeInInfo(handle, start, time, curve));
    EXPECT_EQ(start + time, 0u);
    EXPECT_EQ(curve, -1);
    EXPECT_FALSE(m_pEngine->GetQueueFadeOutInfo(handle, start, time, curve));
    EXPECT_EQ(curve, -1);
    EXPECT_TRUE(m_pEngine->SetLoop(true));
    EXPECT_TRUE(m_pEngine->SetLoop(handle, false));
    EXPECT_FALSE(m_pEngine->SetLoop(handle + 1, false));
    // A waiting fragment is replaced and keeps its handle.
    EXPECT_TRUE(m_pEngine->ReenqueueFragment(handle, m_ullHandle, m_ranges[1].offset, m_ranges[1].size, 0, 300, 0, 5));
    EXPECT_EQ(m_pEngine->GetQueueData(handle), 5u);
    EXPECT_EQ(m_pEngine->GetQueueTime(handle), 0u);
    EXPECT_EQ(m_pEngine->GetQueueTime(handle + 7), 0u);
    EXPECT_TRUE(m_pEngine->StopWithOverlap(handle, 100));
    EXPECT_FALSE(m_pEngine->IsValidQueueHandle(handle));
    EXPECT_TRUE(m_pEngine->IsIdle());
    EXPECT_TRUE(m_pEngine->Resume());
    EXPECT_FALSE(m_pEngine->Resume());
}

// A transition target's first reads come from the caller's block: while it waits prepared, the block
// is still attached (also after it is taken out of the schedule, until its player is idle); once
// resumed or freed, the block may go.
TEST_F(CATStreamEngineTest, ACachedBlockStaysAttachedUntilTheFragmentIsResumedOrFreed)
{
    ASSERT_NE(pCreate(), nullptr);
    const std::vector<uint8_t> block(m_file.begin() + static_cast<std::ptrdiff_t>(m_ranges[1].offset),
                                     m_file.begin() + static_cast<std::ptrdiff_t>(m_ranges[1].offset + 4096));
    // The first fragment's transition point lies inside what its player plays (the worker's clock,
    // which the threads' sleeps step, never decides it).
    ASSERT_NE(Enqueue(0), 0u);
    uint32_t target = m_pEngine->RequestTransition(0, m_ullHandle, m_ranges[1].offset, m_ranges[1].size, block.data(),
                                                   block.size(), 0, 32000, 0, 0, 0, 0, 480, 0, 0);
    ASSERT_NE(target, 0u);
    for (int32_t frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_NE(m_pEngine->GetQueueStatus(target) & MELA_STRSTAT_PAUSED, 0u);  // prepared, waiting
    EXPECT_FALSE(m_pEngine->DetachCachedData(block.data()));
    ASSERT_TRUE(m_pEngine->StopWithOverlap(target, 0));
    EXPECT_FALSE(m_pEngine->DetachCachedData(block.data()));  // stopping, its player not idle yet
    for (int32_t frame = 0; frame < 10 && !m_pEngine->DetachCachedData(block.data()); ++frame) {
        Frame();
    }
    EXPECT_TRUE(m_pEngine->DetachCachedData(block.data()));
    // A target behind an immediate transition is resumed at once, and its block detached then.
    target = m_pEngine->RequestTransition(0, m_ullHandle, m_ranges[1].offset, m_ranges[1].size, block.data(),
                                          block.size(), 0, 32000, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(target, 0u);
    bool resumed = false;
    for (int32_t frame = 0; frame < 30 && !resumed; ++frame) {
        Frame();
        const uint32_t status = m_pEngine->GetQueueStatus(target);
        resumed = status != 0 && (status & MELA_STRSTAT_PAUSED) == 0;
    }
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(m_pEngine->DetachCachedData(block.data()));
}

namespace {

struct SCachedReadCase {
    const char* name;
    uint32_t size;
    uint64_t offset;
    uint32_t fromBlock;  // bytes expected from the block
};

}  // namespace

// The cached file serves what its block covers from memory and the rest from the file.
TEST_F(CATStreamEngineTest, CachedFileReadsFromTheBlockThenTheFile)
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    // The block differs from the file's bytes, so that each byte read shows where it came from.
    std::vector<uint8_t> block(2048);
    for (size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<uint8_t>(m_file[i] ^ 0xA5);
    }
    const SCachedReadCase cases[] = {
        {"across the block's end into the file", 4096, 1000, 1048},
        {"inside the block", 512, 100, 512},
        {"at the block's end: wholly in the file", 1024, 2048, 0},
        {"beyond the block", 1024, 5000, 0},
    };
    for (const SCachedReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ovra::CCafeCriticalSection* lock = system->CreateCriticalSection();
        ASSERT_NE(lock, nullptr);
        {
            ovra::CSoundATStreamEngine::CCachedSoundStreamFile file(lock);
            file.SetAllocator(system->pGetAllocator());
            EXPECT_FALSE(file.SetCachedData(block.data(), block.size()));  // not open
            ASSERT_EQ(file.Open(m_ullHandle, 0, m_file.size(), 1, ovra::OVRA_FS_PRIORITY_4, nullptr), 0);
            ASSERT_TRUE(file.SetCachedData(block.data(), block.size()));
            uint64_t size = 0;
            EXPECT_EQ(file.GetCachedData(&size), block.data());
            EXPECT_EQ(size, block.size());
            std::vector<uint8_t> out(c.size);
            ASSERT_EQ(file.Read(out.data(), c.size, c.offset, nullptr), 0);
            for (uint32_t i = 0; i < c.size; ++i) {
                const uint8_t expected = m_file[c.offset + i] ^ (i < c.fromBlock ? 0xA5 : 0x00);
                ASSERT_EQ(out[i], expected) << i;
            }
            EXPECT_EQ(file.uiGetEngineReads(), c.fromBlock == c.size ? 0u : 1u);
            EXPECT_EQ(file.Close(nullptr), 0);
            EXPECT_EQ(file.GetCachedData(nullptr), nullptr);
        }
        ovra::bReleaseResource(lock);
    }
}

}  // namespace at_stream_test

namespace at_stream_test {

// While the engine is paused nothing is started or timed; after the resume both go on.
TEST_F(CATStreamEngineTest, WhilePausedNoFragmentIsStartedOrTimed)
{
    ASSERT_NE(pCreate(), nullptr);
    const uint32_t first = Enqueue(0);
    for (int32_t frame = 0; frame < 20; ++frame) {
        Frame();
    }
    ASSERT_TRUE(m_pEngine->Pause());
    const uint32_t second = Enqueue(1);
    Frame();
    const uint32_t paused = m_pEngine->GetQueueTime(first);
    EXPECT_GT(paused, 0u);
    for (int32_t frame = 0; frame < 20; ++frame) {
        Frame();
    }
    EXPECT_EQ(m_pEngine->GetQueueTime(first), paused);
    EXPECT_EQ(m_pEngine->GetQueueStatus(second), 0u);  // within the prepare time, yet not started
    ASSERT_TRUE(m_pEngine->Resume());
    for (int32_t frame = 0; frame < 20; ++frame) {
        Frame();
    }
    EXPECT_GT(m_pEngine->GetQueueTime(first), paused);
    EXPECT_NE(m_pEngine->GetQueueStatus(second), 0u);
}

namespace {

struct SClockCase {
    float pitch;
    uint32_t time;
    uint32_t timeBase;
    uint32_t now;
    uint32_t expectedTime;
    uint32_t expectedBase;
};

}  // namespace

// The clock rule of fragments their players do not time, and the resume margin, by pitch.
TEST(ATStreamEngineClockTest, TheClockRuleScalesByThePitchAndKeepsTheRemainder)
{
    const SClockCase cases[] = {
        {0.0f, 100, 1000, 1010, 110, 1010},
        {1.0f, 100, 1000, 1010, 120, 1010},  // double rate: 20 ms of fragment time, the base 10 on
        {-1.0f, 0, 1000, 1010, 5, 1010},
        {0.5f, 0, 1000, 1010, 14, 1009},  // 14.14 ms taken as 14, which took 9.9 ms: the base 9 on
        {0.0f, 0, 0xFFFFFFF0u, 0x10, 0x20, 0x10},  // across the wrap of the ms counter
    };
    for (const SClockCase& c : cases) {
        SCOPED_TRACE(c.pitch);
        uint32_t time = c.time;
        uint32_t base = c.timeBase;
        ovra::CSoundATStreamEngine::AdvanceClock(time, base, c.now, c.pitch);
        EXPECT_EQ(time, c.expectedTime);
        EXPECT_EQ(base, c.expectedBase);
    }
    EXPECT_EQ(ovra::CSoundATStreamEngine::uiResumeMargin(0.0f), 24u);
    EXPECT_EQ(ovra::CSoundATStreamEngine::uiResumeMargin(1.0f), 48u);
    EXPECT_EQ(ovra::CSoundATStreamEngine::uiResumeMargin(-1.0f), 12u);
}

}  // namespace at_stream_test

namespace at_stream_test {

// On the program's clock (kept to this thread, the workers paced): a worker with nothing lent,
// scheduled or stopping waits for work instead of making a pass at every frame, and a fragment
// enqueued then is started at the next move of the clock, not before, as a pass due by the clock
// would have started it.
TEST_F(CATStreamEngineTest, OnTheProgramsClockAnIdleWorkerWaitsForWorkAndStartsItAtTheNextFrame)
{
    SetSoundWorkersDriveClock(false);
    plat::SteppedClockKeepToOwner();
    ASSERT_NE(pCreate(), nullptr);
    const auto frame = [] { plat::SteppedClockPacedAdvance(OSMillisecondsToTicks(17)); };
    frame();
    frame();
    const uint32_t idle = m_pEngine->uiGetPasses();
    EXPECT_GT(idle, 0u);
    for (int32_t i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_EQ(m_pEngine->uiGetPasses(), idle);

    const uint32_t handle = Enqueue(0);
    ASSERT_NE(handle, 0u);
    ASSERT_TRUE(plat::bSteppedClockSettlePaced());
    EXPECT_EQ(m_pEngine->uiGetPasses(), idle);
    EXPECT_EQ(m_pEngine->GetQueueStatus(handle), 0u);
    frame();
    EXPECT_GT(m_pEngine->uiGetPasses(), idle);
    EXPECT_NE(m_pEngine->GetQueueStatus(handle), 0u);
}

}  // namespace at_stream_test
