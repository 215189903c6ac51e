// The merge sort: stable order for odd element sizes and counts, the comparator's arguments, the
// early returns, and the order kept (and the failure answered) when no scratch memory can be had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "platform/kernel/os_heap.h"
#include "rules/quorfunc.h"

namespace {

// A 3-byte element: a key byte and a 16-bit serial (the input position).
struct SItem3 {
    uint8_t key;
    uint8_t serialHi;
    uint8_t serialLo;
    int32_t nSerial() const { return serialHi * 256 + serialLo; }
};
static_assert(sizeof(SItem3) == 3);

int32_t s_nCalls = 0;
const void* s_pContextSeen = nullptr;

int32_t nByKey(void* context, const void* left, const void* right) {
    ++s_nCalls;
    s_pContextSeen = context;
    return static_cast<int32_t>(static_cast<const SItem3*>(left)->key) - static_cast<const SItem3*>(right)->key;
}

std::vector<SItem3> MakeItems(uint32_t count, uint32_t keys, std::mt19937& random) {
    std::vector<SItem3> items(count);
    for (uint32_t i = 0; i < count; ++i) {
        items[i] = SItem3{static_cast<uint8_t>(random() % keys), static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)};
    }
    return items;
}

TEST(MargeSortTest, StableForEverySize) {
    std::mt19937 random(7);
    for (uint32_t count = 1; count <= 130; ++count) {
        for (const uint32_t keys : {1u, 3u, 200u}) {
            std::vector<SItem3> items = MakeItems(count, keys, random);
            std::vector<SItem3> expected = items;
            std::stable_sort(expected.begin(), expected.end(),
                             [](const SItem3& a, const SItem3& b) { return a.key < b.key; });
            quorfunc::MargeSort(items.data(), count, sizeof(SItem3), &nByKey, items.data());
            for (uint32_t i = 0; i < count; ++i) {
                ASSERT_EQ(items[i].key, expected[i].key) << count << " " << i;
                ASSERT_EQ(items[i].nSerial(), expected[i].nSerial()) << count << " " << i;
            }
        }
    }
}

TEST(MargeSortTest, PassesTheContextAndPlacesLeftAfterRightOnlyAbove0) {
    // A comparator that always answers 0 keeps the input; one that always answers 1 takes the right
    // run first at every merge, which for two elements swaps them.
    int32_t pair[2] = {1, 2};
    quorfunc::MargeSort(pair, 2, sizeof(int32_t), [](void*, const void*, const void*) { return 0; }, pair);
    EXPECT_EQ(pair[0], 1);
    quorfunc::MargeSort(pair, 2, sizeof(int32_t), [](void*, const void*, const void*) { return -5; }, pair);
    EXPECT_EQ(pair[0], 1);
    quorfunc::MargeSort(pair, 2, sizeof(int32_t), [](void*, const void*, const void*) { return 1; }, pair);
    EXPECT_EQ(pair[0], 2);
    EXPECT_EQ(pair[1], 1);

    std::vector<SItem3> items = {{3, 0, 0}, {1, 0, 1}, {2, 0, 2}};
    int32_t marker = 0;
    s_pContextSeen = nullptr;
    quorfunc::MargeSort(items.data(), 3, sizeof(SItem3), &nByKey, &marker);
    EXPECT_EQ(s_pContextSeen, &marker);
    EXPECT_EQ(items[0].key, 1);
}

TEST(MargeSortTest, NothingToSortCallsNoComparator) {
    SItem3 item{5, 0, 0};
    struct Case {
        void* array;
        uint32_t count, size;
    };
    for (const Case& c : {Case{&item, 0, 3}, Case{&item, 1, 0}, Case{&item, 1, 3}, Case{nullptr, 0, 0}}) {
        s_nCalls = 0;
        EXPECT_TRUE(quorfunc::MargeSort(c.array, c.count, c.size, &nByKey, c.array)) << c.count << " " << c.size;
        EXPECT_EQ(s_nCalls, 0) << c.count << " " << c.size;
    }
    EXPECT_EQ(item.key, 5);
}

TEST(MargeSortTest, ScratchTooLargeForThirtyTwoBitsLeavesTheArray) {
    // count x size is 8 GiB: no scratch block can be asked for, and nothing is read or written.
    SItem3 items[2] = {{9, 0, 0}, {1, 0, 1}};
    s_nCalls = 0;
    EXPECT_FALSE(quorfunc::MargeSort(items, 0x40000000u, 8u, &nByKey, items));
    EXPECT_EQ(s_nCalls, 0);
    EXPECT_EQ(items[0].key, 9);
}

class MargeSortSystemTest : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 4u << 20;

    void SetUp() override {
        systest::DropSystem();
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
    }
    void TearDown() override {
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }
    void* m_pBlock = nullptr;
};

TEST_F(MargeSortSystemTest, ScratchComesFromTheEngineAllocatorAndIsReturned) {
    ovra::IMemoryAllocator* allocator = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    const uint32_t usedBefore = allocator->GetUsedSize();
    std::mt19937 random(3);
    std::vector<SItem3> items = MakeItems(5000, 50, random);
    EXPECT_TRUE(quorfunc::MargeSort(items.data(), 5000, sizeof(SItem3), &nByKey, items.data()));
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(),
                               [](const SItem3& a, const SItem3& b) { return a.key < b.key; }));
    EXPECT_EQ(allocator->GetUsedSize(), usedBefore);
}

TEST_F(MargeSortSystemTest, NoScratchLeavesTheOrder) {
    // More scratch than the engine's whole pool: the array keeps its order and the sort says so.
    const uint32_t count = (kBlockSize / sizeof(int32_t)) + 16;
    std::vector<int32_t> values(count);
    for (uint32_t i = 0; i < count; ++i) {
        values[i] = static_cast<int32_t>(count - i);
    }
    const std::vector<int32_t> before = values;
    const bool sorted = quorfunc::MargeSort(
        values.data(), count, sizeof(int32_t),
        [](void*, const void* a, const void* b) {
            return *static_cast<const int32_t*>(a) > *static_cast<const int32_t*>(b) ? 1 : 0;
        },
        values.data());
    EXPECT_FALSE(sorted);
    EXPECT_EQ(values, before);
}

}  // namespace
