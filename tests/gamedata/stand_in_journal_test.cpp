// The stand-in journal: a full journal hands its calls to the overflow sink and records on, a drain
// moves what was kept in one step, and two threads recording at once lose nothing.
#include "gamedata/stand_in_journal.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Records calls in the global journal and collects them through a callback that keeps the first
// argument of each, so that a sequence number or thread tag shows which calls arrived and in what
// order. The same callback serves as overflow sink and as drain target. The fixture clears the
// journal before and after each test because all of them share it.
void Append(void* context, const SStandInCall* calls, uint32_t count)
{
    auto* seen = static_cast<std::vector<int32_t>*>(context);
    for (uint32_t i = 0; i < count; ++i) {
        seen->push_back(calls[i].anArg[0]);
    }
}

class StandInJournal : public ::testing::Test {
protected:
    void SetUp() override { g_StandInJournal.Clear(); }
    void TearDown() override
    {
        // The sink's context is a vector local to the test body and already destroyed here, and a
        // failed ASSERT can leave the body with the sink still set.
        g_StandInJournal.SetOverflowSink(nullptr, nullptr);
        g_StandInJournal.Clear();
    }
};

TEST_F(StandInJournal, AFullJournalKeepsEveryCallThroughItsSinkAndDropsThemWithout)
{
    // Two full loads go to the sink and the last 5 calls are left for the drain, so the two paths
    // must join without a gap or a swap.
    constexpr uint32_t kCalls = CStandInJournal::kCapacity * 2 + 5;
    std::vector<int32_t> seen;
    g_StandInJournal.SetOverflowSink(&Append, &seen);
    for (uint32_t i = 0; i < kCalls; ++i) {
        g_StandInJournal.Record("call", static_cast<int32_t>(i));
    }
    g_StandInJournal.Drain(&Append, &seen);
    ASSERT_EQ(seen.size(), kCalls);
    for (uint32_t i = 0; i < kCalls; ++i) {
        ASSERT_EQ(seen[i], static_cast<int32_t>(i));
    }
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);

    // Without a sink the calls past the capacity are counted and not kept.
    g_StandInJournal.SetOverflowSink(nullptr, nullptr);
    for (uint32_t i = 0; i < CStandInJournal::kCapacity + 3; ++i) {
        g_StandInJournal.Record("call", static_cast<int32_t>(i));
    }
    EXPECT_EQ(g_StandInJournal.uiGetCount(), CStandInJournal::kCapacity + 3);
    EXPECT_EQ(g_StandInJournal.pGetCall(CStandInJournal::kCapacity), nullptr);
    // The earliest calls are the ones kept: the last slot holds its own sequence number, not a
    // later one.
    EXPECT_EQ(g_StandInJournal.pGetCall(CStandInJournal::kCapacity - 1)->anArg[0],
              static_cast<int32_t>(CStandInJournal::kCapacity - 1));
}

TEST_F(StandInJournal, ADrainClearsTheScriptedFailuresWithTheCalls)
{
    g_StandInJournal.FailNext("open");
    g_StandInJournal.Record("open");
    std::vector<int32_t> seen;
    g_StandInJournal.Drain(&Append, &seen);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(g_StandInJournal.bTakeFailure("open"));
}

TEST_F(StandInJournal, TwoThreadsRecordingAtOnceLoseNoCall)
{
    constexpr int32_t kEach = 3000;
    auto record = [](int32_t tag) {
        for (int32_t i = 0; i < kEach; ++i) {
            g_StandInJournal.Record("call", tag);
        }
    };
    std::thread other(record, 2);
    record(1);
    other.join();
    // This count can include calls that were not kept, so the walk below also counts the stored
    // ones by tag.
    EXPECT_EQ(g_StandInJournal.uiGetCount(), static_cast<uint32_t>(2 * kEach));
    uint32_t ones = 0;
    for (uint32_t i = 0; g_StandInJournal.pGetCall(i) != nullptr; ++i) {
        ones += g_StandInJournal.pGetCall(i)->anArg[0] == 1 ? 1u : 0u;
    }
    EXPECT_EQ(ones, static_cast<uint32_t>(kEach));
}

}  // namespace
