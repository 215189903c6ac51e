// The address index of a backend's objects: every item whose range overlaps a query is gathered
// once, across page edges, after removals and for queries wider than the pages filed.
#include "platform/gx2/gx2_range_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using plat::CGx2RangeIndex;

struct SItem {
    uintptr_t uiStart;
    uint64_t ullSize;
    bool bFiled;
};

bool bOverlap(const SItem& item, uintptr_t start, uint64_t size)
{
    return item.ullSize != 0 && size != 0 && item.uiStart < start + size && start < item.uiStart + item.ullSize;
}

// The items the index gathers for a range, narrowed to true overlaps, against a walk of them all.
void ExpectSameAsWalk(const CGx2RangeIndex<SItem>& index, std::vector<SItem>& items, uintptr_t start, uint64_t size)
{
    // What the vector held before stays ahead of what is gathered.
    SItem before = {};
    std::vector<SItem*> gathered = {&before};
    index.Gather(start, size, &gathered);
    ASSERT_FALSE(gathered.empty());
    EXPECT_EQ(gathered.front(), &before);
    gathered.erase(gathered.begin());
    std::sort(gathered.begin(), gathered.end());
    EXPECT_TRUE(std::adjacent_find(gathered.begin(), gathered.end()) == gathered.end()) << "an item came twice";
    std::vector<SItem*> found;
    for (SItem* item : gathered) {
        if (bOverlap(*item, start, size)) {
            found.push_back(item);
        }
    }
    std::vector<SItem*> walked;
    for (SItem& item : items) {
        if (item.bFiled && bOverlap(item, start, size)) {
            walked.push_back(&item);
        }
    }
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(found, walked) << "query " << start << " + " << size;
}

TEST(Gx2RangeIndex, GathersWhatOverlapsAcrossPageEdges)
{
    constexpr uintptr_t kPage = uintptr_t{1} << CGx2RangeIndex<SItem>::kPageShift;
    constexpr uintptr_t kBase = 0x10000000u;
    std::vector<SItem> items = {
        {kBase, 1, true},                        // one byte at a page's start
        {kBase + kPage - 1, 2, true},            // two bytes across a page edge
        {kBase + 3 * kPage, 5 * kPage, true},    // five pages
        {kBase + 3 * kPage + 16, 64, true},      // inside the five pages
        {kBase + 20 * kPage, 0, true},           // empty: never found
    };
    CGx2RangeIndex<SItem> index;
    for (SItem& item : items) {
        index.Add(&item, item.uiStart, item.ullSize);
    }
    struct SQuery {
        uintptr_t uiStart;
        uint64_t ullSize;
    };
    const SQuery queries[] = {
        {kBase, 1},
        {kBase + kPage - 1, 1},
        {kBase + kPage, 1},
        {kBase + 1, kPage - 2},         // between the first byte and the edge pair
        {kBase + 8 * kPage - 1, 1},     // the last byte of the five pages
        {kBase + 8 * kPage, kPage},     // just past them
        {kBase + 3 * kPage + 80, 1},    // past the inner item, inside the large one
        {kBase + 20 * kPage, 4},        // over the empty item
        {kBase, 0},                     // an empty query
        {0, 0xFFFFFFFFu},               // wider than every page filed
    };
    for (const SQuery& q : queries) {
        ExpectSameAsWalk(index, items, q.uiStart, q.ullSize);
    }
    // Taken off, an item is gathered no more; the others stay.
    index.Remove(&items[2], items[2].uiStart, items[2].ullSize);
    items[2].bFiled = false;
    for (const SQuery& q : queries) {
        ExpectSameAsWalk(index, items, q.uiStart, q.ullSize);
    }
    for (SItem& item : items) {
        index.Remove(&item, item.uiStart, item.ullSize);
    }
    EXPECT_TRUE(index.bEmpty());
}

TEST(Gx2RangeIndex, AgreesWithAWalkOverManyRangesAddedAndRemoved)
{
    std::mt19937 random(7);
    std::vector<SItem> items(400);
    CGx2RangeIndex<SItem> index;
    const auto range = [&](SItem* item) {
        item->uiStart = 0x20000000u + random() % (64u << 20);
        const uint32_t kind = random() % 4;
        item->ullSize = kind == 0 ? random() % 256 : kind == 1 ? random() % (1u << 20) : random() % (64u << 10);
    };
    for (SItem& item : items) {
        range(&item);
        item.bFiled = true;
        index.Add(&item, item.uiStart, item.ullSize);
    }
    for (uint32_t round = 0; round < 2000; ++round) {
        SItem& item = items[random() % items.size()];
        if (item.bFiled) {
            index.Remove(&item, item.uiStart, item.ullSize);
            item.bFiled = false;
        } else {
            range(&item);
            index.Add(&item, item.uiStart, item.ullSize);
            item.bFiled = true;
        }
        SItem query;
        range(&query);
        ExpectSameAsWalk(index, items, query.uiStart, query.ullSize);
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
