// Items moving between officers: the officers' item chains kept in step by SetOwner, officers that
// do not exist, and chains that stay finite whatever mix of owner changes they go through.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_data_fixture.h"

namespace {

using gd_test::CGameDataTest;

class ItemChainTest : public CGameDataTest {
protected:
    void SetUp() override {
        CGameDataTest::SetUp();
        for (int32_t n = 0; n < 300; ++n) {
            g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n))->Set<SItemSaveData::kNumber>(n);
            g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n))->Set<SItemSaveData::kOwner>(-1);
        }
        g_GameData.Initialize();
    }
    static CItem& Item(int32_t n) { return *g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(n)); }
    static void SetOwner(int32_t item, int32_t person) { Item(item).SetOwner(static_cast<EPerson>(person)); }
    // The item numbers of officer p's chain, in order; a chain longer than the table is a cycle.
    static std::vector<int32_t> Chain(int32_t p) {
        std::vector<int32_t> items;
        const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
        for (const CItem* item = person->pcGetItemTop(); item != nullptr; item = item->pcGetNext()) {
            if (items.size() > CItemElement::kCapacity) {
                ADD_FAILURE() << "the chain of officer " << p << " runs in a circle";
                break;
            }
            items.push_back(item->eGetNumber());
        }
        return items;
    }
};

struct SOwnerStep {
    int32_t nItem;
    int32_t nOwner;
    std::vector<int32_t> chain10;
    std::vector<int32_t> chain11;
    int32_t nStored;  // the owner field afterwards
};

TEST_F(ItemChainTest, SetOwnerMovesTheItemBetweenChains) {
    const std::vector<SOwnerStep> steps{
        {3, 10, {3}, {}, 10},
        {7, 10, {3, 7}, {}, 10},
        {5, 10, {3, 7, 5}, {}, 10},      // appended at the end, not in number order
        {7, 11, {3, 5}, {7}, 11},        // out of the middle
        {3, -1, {5}, {7}, -1},           // out of the head, to nobody
        {5, 10, {5}, {7}, 10},           // to its own holder again: still once
        {7, 2000, {5}, {}, 1499},        // no officer 2000: linked nowhere, stored clamped
        {7, 11, {5}, {7}, 11},           // from an owner whose chain never held it
        {9, -1, {5}, {7}, -1},           // unowned to nobody
    };
    for (uint32_t i = 0; i < steps.size(); ++i) {
        const SOwnerStep& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        SetOwner(s.nItem, s.nOwner);
        EXPECT_EQ(Chain(10), s.chain10);
        EXPECT_EQ(Chain(11), s.chain11);
        EXPECT_EQ(Item(s.nItem).eGetOwner(), s.nStored);
    }
    EXPECT_TRUE(Chain(1499).empty());
    // An item taken out of a chain keeps no link into it.
    EXPECT_EQ(Item(3).pcGetNext(), nullptr);
}

// A fixed pseudo-random run of owner changes: each chain holds exactly the items that name its
// officer, each item is in at most one chain, and no chain runs in a circle.
TEST_F(ItemChainTest, ChainsFollowTheOwnersThroughAnyOrderOfChanges) {
    const int32_t owners[] = {-1, 10, 11, 12, 2000};
    uint32_t seed = 12345;
    for (int32_t step = 0; step < 600; ++step) {
        seed = seed * 1103515245u + 12345u;
        const int32_t item = static_cast<int32_t>((seed >> 8) % 12);
        const int32_t owner = owners[(seed >> 20) % 5];
        SetOwner(item, owner);

        std::vector<int32_t> seen(12, 0);
        for (const int32_t p : {10, 11, 12, 1499}) {
            std::vector<int32_t> expected;
            for (const int32_t n : Chain(p)) {
                ASSERT_LT(n, 12);
                ++seen[static_cast<size_t>(n)];
                ASSERT_EQ(Item(n).eGetOwner(), p) << "step " << step;
            }
            for (int32_t n = 0; n < 12; ++n) {
                if (Item(n).eGetOwner() == p && p != 1499) {
                    expected.push_back(n);
                }
            }
            ASSERT_EQ(Chain(p).size(), expected.size()) << "officer " << p << " step " << step;
        }
        for (int32_t n = 0; n < 12; ++n) {
            ASSERT_LE(seen[static_cast<size_t>(n)], 1) << "item " << n << " step " << step;
        }
    }
}

// Owner fields changed behind the chains' back (an editor's SetOwnerOnlyStartup, InvalidateItem)
// followed by SetOwner never close a chain on itself, and binding the tables again rebuilds every
// chain from the owners in item order.
TEST_F(ItemChainTest, OwnersChangedBehindTheChainsNeverMakeACircle) {
    const int32_t owners[] = {-1, 10, 11};
    uint32_t seed = 777;
    for (int32_t step = 0; step < 600; ++step) {
        seed = seed * 1103515245u + 12345u;
        const int32_t item = 248 + static_cast<int32_t>((seed >> 8) % 6);  // 248..253: some registered
        const int32_t owner = owners[(seed >> 20) % 3];
        switch ((seed >> 16) % 4) {
        case 0: Item(item).SetOwnerOnlyStartup(static_cast<EPerson>(owner)); break;
        case 1: Item(item).InvalidateItem(); break;
        default: SetOwner(item, owner); break;
        }
        for (const int32_t p : {10, 11}) {
            const std::vector<int32_t> chain = Chain(p);
            ASSERT_LE(chain.size(), 6u) << "officer " << p << " step " << step;
        }
    }
    g_GameData.Initialize();
    for (const int32_t p : {10, 11}) {
        std::vector<int32_t> expected;
        for (int32_t n = 248; n < 254; ++n) {
            if (Item(n).eGetOwner() == p) {
                expected.push_back(n);
            }
        }
        EXPECT_EQ(Chain(p), expected) << "officer " << p;
    }
}

}  // namespace
