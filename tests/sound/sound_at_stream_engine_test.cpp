// The streamed-audio engine on the null sink: fragments played back to back without a silent frame,
// transitions with their alignments, fades and loops, players given back and lent, refusals of the
// sound library, the guards, and the cached stream file's reads.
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
    for (int32_t count : {1, 5}) {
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
