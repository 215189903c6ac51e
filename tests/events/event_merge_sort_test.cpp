// The event id container and the stable merge sort: signed and unsigned orders against
// std::stable_sort on random arrays, equal keys kept in order with the moved arrays, the container's
// pick-out, copy and full pushes.
#include "events/event_merge_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "events/event_container.h"
#include "events/event_read_info.h"

namespace {

// The reference sorts indexes and leaves the keys where they are, so expected[i] is the original
// position of the key that belongs at place i. One list then checks the keys and both moved
// arrays. Order 0 is descending and order 1 ascending.
TEST(EventMergeSort, MatchesAStableSortInBothOrders) {
    // The seed is fixed, so each run sorts the same arrays and a failure can be repeated.
    std::mt19937 random(1234);
    for (const uint32_t count : {2u, 3u, 7u, 64u, 1000u, 1536u}) {
        for (const int order : {0, 1}) {
            SCOPED_TRACE(testing::Message() << count << " keys, order " << order);
            std::vector<int32_t> keys(count);
            for (int32_t& k : keys) {
                // The remainder is cast to signed before 20 is taken off, which gives -20 to 20.
                // Only 41 values exist, so from 64 keys on duplicates are certain.
                k = static_cast<int32_t>(random() % 41) - 20;  // many equal keys, both signs
            }
            std::vector<int16_t> ids(count);
            std::iota(ids.begin(), ids.end(), int16_t{0});
            std::vector<int32_t> third(count);
            // Starting at 5000 keeps these values apart from the ids, so mixing up the two moved
            // arrays would show.
            std::iota(third.begin(), third.end(), 5000);

            std::vector<size_t> expected(count);
            std::iota(expected.begin(), expected.end(), size_t{0});
            // Both comparisons are strict: equal keys compare false either way and stay in index
            // order.
            std::stable_sort(expected.begin(), expected.end(), [&](size_t a, size_t b) {
                return order == 0 ? keys[a] > keys[b] : keys[a] < keys[b];
            });

            std::vector<int32_t> sorted = keys;
            CContainerMergeSort sort;
            const bool moved = sort.bMain(order, count, chkMergeSortOrderSigned, sorted.data(), ids.data(), third.data());
            // The result tells whether anything moved. Indexes still in ascending order mean the
            // keys already stood right, which can easily happen with two keys.
            EXPECT_EQ(moved, !std::is_sorted(expected.begin(), expected.end()));
            for (uint32_t i = 0; i < count; ++i) {
                ASSERT_EQ(ids[i], static_cast<int16_t>(expected[i])) << i;
                ASSERT_EQ(sorted[i], keys[expected[i]]) << i;
                ASSERT_EQ(third[i], 5000 + static_cast<int32_t>(expected[i])) << i;
            }

            // Unsigned keys: the values above 2^31 sort as the largest.
            std::vector<uint32_t> ukeys(count);
            for (uint32_t& k : ukeys) {
                k = static_cast<uint32_t>(random());
            }
            std::vector<uint32_t> usorted = ukeys;
            CIdentifyMergeSort usort;
            // Null for both moved arrays sorts the keys alone. Equal bare keys look the same, so
            // this half checks order and not stability.
            usort.bMain(order, count, chkMergeSortOrder, usorted.data(), nullptr, nullptr);
            std::stable_sort(ukeys.begin(), ukeys.end(), [&](uint32_t a, uint32_t b) { return order == 0 ? a > b : a < b; });
            EXPECT_EQ(usorted, ukeys);
        }
    }
}

TEST(EventMergeSort, EqualKeysKeepTheirOrderAndShortListsDoNotMove) {
    int32_t keys[] = {3, 9, 9, 1};
    int16_t ids[] = {10, 11, 12, 13};
    CContainerMergeSort sort;
    // Descending, the two 9s go first with ids 11 and 12 in their old order, then 3 with 10 and 1
    // with 13.
    EXPECT_TRUE(sort.bMain(0, 4, chkMergeSortOrderSigned, keys, ids, nullptr));
    EXPECT_EQ((std::vector<int32_t>(keys, keys + 4)), (std::vector<int32_t>{9, 9, 3, 1}));
    EXPECT_EQ((std::vector<int16_t>(ids, ids + 4)), (std::vector<int16_t>{11, 12, 10, 13}));
    // This call starts from the arrays the first one left. Id 11 stays ahead of 12, so equal keys
    // are not reversed when the order is.
    EXPECT_TRUE(sort.bMain(1, 4, chkMergeSortOrderSigned, keys, ids, nullptr));
    EXPECT_EQ((std::vector<int32_t>(keys, keys + 4)), (std::vector<int32_t>{1, 3, 9, 9}));
    EXPECT_EQ((std::vector<int16_t>(ids, ids + 4)), (std::vector<int16_t>{13, 10, 11, 12}));
    EXPECT_FALSE(sort.bMain(1, 4, chkMergeSortOrderSigned, keys, ids, nullptr));
    EXPECT_FALSE(sort.bMain(0, 1, chkMergeSortOrderSigned, keys, ids, nullptr));
    EXPECT_EQ(keys[0], 1);
    // With a count of zero the arrays may be null.
    EXPECT_FALSE(sort.bMain(0, 0, chkMergeSortOrderSigned, nullptr, nullptr, nullptr));

    // Whole identifies, ascending: the low word decides between equal high words.
    EvFileIdentify identifies[] = {MakeEventFileIdentify(0, 0x0F00FFFF), MakeEventFileIdentify(1, 0),
                                   MakeEventFileIdentify(0, 0x0000FFFF)};
    CMergeSort<EvFileIdentify, int32_t, int32_t> identifySort;
    identifySort.bMain(1, 3, chkIdentifyOrder, identifies, nullptr, nullptr);
    // The first argument weighs more than the second: (1, 0) ends up last although its second part
    // is the smallest.
    EXPECT_EQ(identifies[0], MakeEventFileIdentify(0, 0x0000FFFF));
    EXPECT_EQ(identifies[1], MakeEventFileIdentify(0, 0x0F00FFFF));
    EXPECT_EQ(identifies[2], MakeEventFileIdentify(1, 0));
}

TEST(EventContainer, PickOutCopyAndAFullContainer) {
    CEventContainer a;
    EXPECT_EQ(a.nGetSelect(), -1);
    for (const int32_t kind : {0, 1, 2, 3}) {
        EXPECT_EQ(a.nPickOut(static_cast<EEventContainerPickOutKind>(kind)), -1);
    }
    a.Push(7);
    a.Push(-2);
    a.Push(30);
    // The first push moved the selection from -1 to entry 0, and the later ones left it there.
    EXPECT_EQ(a.nGetSelect(), 0);
    EXPECT_EQ(a.nPickOut(EVENT_CONTAINER_PICK_FIRST), 7);
    EXPECT_EQ(a.nPickOut(EVENT_CONTAINER_PICK_LAST), 30);
    // An unknown kind still yields an entry, not -1.
    EXPECT_EQ(a.nPickOut(static_cast<EEventContainerPickOutKind>(9)), 7);
    a.SetSelect(1);
    EXPECT_EQ(a.nPickOut(EVENT_CONTAINER_PICK_SELECTED), -2);
    a.SetSelect(3);  // past the entries: selected gives -1
    EXPECT_EQ(a.nPickOut(EVENT_CONTAINER_PICK_SELECTED), -1);
    a.SetSelect(2000);  // ignored
    EXPECT_EQ(a.nGetSelect(), 3);
    a.SetSelect(-1);
    EXPECT_EQ(a.nPickOut(EVENT_CONTAINER_PICK_SELECTED), -1);

    a.SetDataKind(78);
    CEventContainer b;
    b.SetDataKind(28);
    // Assignment copies the entries, but the target keeps its own data kind, 28 and not 78.
    b = a;
    EXPECT_EQ(b.uiGetDataKind(), 28u);
    EXPECT_EQ(b.nGetCount(), 3);
    EXPECT_EQ(b.shGetId(1), -2);
    // Reading past the last entry gives 0, unlike a pick-out, which gives -1.
    EXPECT_EQ(b.shGetId(3), 0);

    for (int32_t i = 0; i < CEventContainer::kCapacity + 10; ++i) {
        b.Push(static_cast<int16_t>(i));
    }
    EXPECT_EQ(b.nGetCount(), CEventContainer::kCapacity);
    // Three entries were there already, so value i lands at index i + 3 and the last index,
    // kCapacity - 1, holds kCapacity - 4. The 13 pushes after that are dropped.
    EXPECT_EQ(b.nPickOut(EVENT_CONTAINER_PICK_LAST), CEventContainer::kCapacity - 4);
    b.Reset();
    EXPECT_EQ(b.nGetCount(), 0);
    EXPECT_EQ(b.nGetSelect(), -1);
    EXPECT_EQ(b.uiGetDataKind(), 28u);
}

}  // namespace
