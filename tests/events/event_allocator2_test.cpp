// The event manager's second allocator: a block held between its start and its release, taken from
// and given back to the pool, and every refusal taking and freeing nothing.
#include <gtest/gtest.h>

#include <vector>

#include "core/system/safe_memory_allocator.h"
#include "events/event_manager.h"

namespace {

class EventAllocator2Test : public ::testing::Test {
protected:
    static constexpr uint32_t kPoolBytes = 0x80000;

    void SetUp() override {
        m_Memory.resize(kPoolBytes);
        ASSERT_TRUE(m_Pool.Init(m_Memory.data(), kPoolBytes, 4, 4, 16));
        // The one event manager starts without a block, whatever an earlier test left it holding.
        Event()->TermEventAllocator2();
        ASSERT_FALSE(Event()->IsActiveEventAllocator2());
    }
    void TearDown() override {
        // Leave the one event manager without a block, whatever a failed check left behind.
        Event()->TermEventAllocator2();
        m_Pool.Term();
    }

    std::vector<uint8_t> m_Memory;
    ovra::CSafeMemoryAllocator m_Pool;
};

TEST_F(EventAllocator2Test, APoolBlockIsHeldUntilReleased) {
    CEventManager* events = Event();
    const uint32_t usedBefore = m_Pool.GetUsedSize();

    // Refusals before anything is held: no pool, nothing to release.
    EXPECT_FALSE(events->bInitializeEventAllocator2(nullptr));
    EXPECT_FALSE(events->bReleaseEventAllocator2(&m_Pool));
    EXPECT_FALSE(events->IsActiveEventAllocator2());

    ASSERT_TRUE(events->bInitializeEventAllocator2(&m_Pool));
    EXPECT_TRUE(events->IsActiveEventAllocator2());
    EXPECT_EQ(events->uiGetEventAllocator2Size(), CEventManager::kAllocator2Bytes);
    const uint8_t* block = events->pbyGetEventAllocator2Block();
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block >= m_Memory.data() && block + CEventManager::kAllocator2Bytes <= m_Memory.data() + kPoolBytes);
    const uint32_t usedHolding = m_Pool.GetUsedSize();
    EXPECT_GE(usedHolding, usedBefore + CEventManager::kAllocator2Bytes);

    // A second start while one is held takes nothing; a release without a pool frees nothing.
    EXPECT_FALSE(events->bInitializeEventAllocator2(&m_Pool));
    EXPECT_FALSE(events->bReleaseEventAllocator2(nullptr));
    EXPECT_EQ(m_Pool.GetUsedSize(), usedHolding);
    EXPECT_EQ(events->pbyGetEventAllocator2Block(), block);

    EXPECT_TRUE(events->bReleaseEventAllocator2(&m_Pool));
    EXPECT_FALSE(events->IsActiveEventAllocator2());
    EXPECT_EQ(events->pbyGetEventAllocator2Block(), nullptr);
    EXPECT_EQ(m_Pool.GetUsedSize(), usedBefore);
    EXPECT_FALSE(events->bReleaseEventAllocator2(&m_Pool));
}

TEST_F(EventAllocator2Test, APoolTooSmallGivesNoBlock) {
    ovra::CSafeMemoryAllocator small;
    std::vector<uint8_t> memory(CEventManager::kAllocator2Bytes / 2);
    ASSERT_TRUE(small.Init(memory.data(), static_cast<uint32_t>(memory.size()), 4, 4, 16));
    const uint32_t usedBefore = small.GetUsedSize();
    EXPECT_FALSE(Event()->bInitializeEventAllocator2(&small));
    EXPECT_FALSE(Event()->IsActiveEventAllocator2());
    EXPECT_EQ(small.GetUsedSize(), usedBefore);
    small.Term();
}

TEST_F(EventAllocator2Test, ACallersBlockIsHeldAndForgottenNotFreed) {
    CEventManager* events = Event();
    alignas(16) uint8_t block[4096] = {};
    EXPECT_FALSE(events->bInitEventAllocator2(nullptr, sizeof block));
    EXPECT_FALSE(events->bInitEventAllocator2(block, 0));
    // A block too small for the allocator's own table is refused rather than held without a pool.
    EXPECT_FALSE(events->bInitEventAllocator2(block, 64));
    EXPECT_FALSE(events->IsActiveEventAllocator2());

    ASSERT_TRUE(events->bInitEventAllocator2(block, sizeof block));
    EXPECT_EQ(events->pbyGetEventAllocator2Block(), block);
    EXPECT_EQ(events->uiGetEventAllocator2Size(), sizeof block);
    // A pool start while the caller's block is held is refused.
    EXPECT_FALSE(events->bInitializeEventAllocator2(&m_Pool));

    events->TermEventAllocator2();
    EXPECT_FALSE(events->IsActiveEventAllocator2());
    EXPECT_EQ(events->uiGetEventAllocator2Size(), 0u);
    events->TermEventAllocator2();  // nothing held: nothing happens
    EXPECT_FALSE(events->IsActiveEventAllocator2());
}

}  // namespace
