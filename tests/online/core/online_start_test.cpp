// The online layer's start at start-up: a scripted failure leaves it stopped and uncounted, a
// second start keeps it running; the request layer's work data lives between Initialize and
// Destroy and goes back to its allocator.
#include <gtest/gtest.h>

#include <vector>

#include "core/system/safe_memory_allocator.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/online_main.h"
#include "online/core/quor_net.h"

namespace {

class OnlineStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        Online_Term();
        g_QuorNet.Destroy();
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        Online_Term();
        g_QuorNet.Destroy();
        g_StandInJournal.Clear();
    }
};

TEST_F(OnlineStartTest, AFailedStartLeavesTheLayerStoppedAndUnpolled) {
    g_StandInJournal.FailNext("Online_Init");
    EXPECT_FALSE(Online_Init(nullptr));
    EXPECT_FALSE(isOnlineInitialized());
    EXPECT_EQ(Online_Update(), 0);
    EXPECT_EQ(uiGetOnlinePollCount(), 0u);

    EXPECT_TRUE(Online_Init(nullptr));
    EXPECT_TRUE(isOnlineInitialized());
    EXPECT_EQ(Online_Update(), 0);
    EXPECT_EQ(Online_Update(), 0);
    EXPECT_EQ(uiGetOnlinePollCount(), 2u);

    // A second start while running starts nothing again: a failure scripted now is not taken.
    g_StandInJournal.FailNext("Online_Init");
    EXPECT_TRUE(Online_Init(nullptr));
    EXPECT_EQ(uiGetOnlinePollCount(), 2u);
    EXPECT_TRUE(g_StandInJournal.bTakeFailure("Online_Init"));

    EXPECT_EQ(g_StandInJournal.uiCountOf("Online_Init"), 3u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("Online_Update"), 3u);
}

TEST_F(OnlineStartTest, TheWorkDataLivesBetweenInitializeAndDestroy) {
    std::vector<uint8_t> memory(0x10000);
    ovra::CSafeMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(memory.data(), static_cast<uint32_t>(memory.size()), 4, 4, 16));
    const uint32_t usedBefore = heap.GetUsedSize();

    EXPECT_EQ(g_QuorNet.Initialize(nullptr), nullptr);
    EXPECT_EQ(g_QuorNet.pGetWorkData(), nullptr);

    CNetWorkData* work = g_QuorNet.Initialize(&heap);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(g_QuorNet.pGetWorkData(), work);
    EXPECT_GT(heap.GetUsedSize(), usedBefore);
    EXPECT_FALSE(work->isMatchInProgress());
    work->SetMatchInProgress(true);
    EXPECT_TRUE(g_QuorNet.pGetWorkData()->isMatchInProgress());
    // A second Initialize keeps the work data and its flag.
    EXPECT_EQ(g_QuorNet.Initialize(&heap), work);
    EXPECT_TRUE(work->isMatchInProgress());

    g_QuorNet.Destroy();
    EXPECT_EQ(g_QuorNet.pGetWorkData(), nullptr);
    EXPECT_EQ(heap.GetUsedSize(), usedBefore);
    g_QuorNet.Destroy();  // nothing left: nothing happens
    EXPECT_EQ(heap.GetUsedSize(), usedBefore);

    // A fresh work data starts with no match in progress.
    work = g_QuorNet.Initialize(&heap);
    ASSERT_NE(work, nullptr);
    EXPECT_FALSE(work->isMatchInProgress());
    g_QuorNet.Destroy();
    heap.Term();
}

}  // namespace
