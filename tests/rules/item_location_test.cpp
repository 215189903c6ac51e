// Item relocation: the precedence of the arguments, the fields written together, the officers' item
// chains, the keyed hiding city and items outside the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/item.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_mibun.h"
#include "realm_check.h"
#include "realm_fixture.h"

namespace {

using realm_test::kNone;

constexpr int32_t kItem = 42;
constexpr int32_t kHolder = 60;  // holds the item at the start of a case
constexpr int32_t kTaker = 120;  // may be given the item
constexpr int32_t kDrawn = -2;   // expected city: the keyed draw for the item

// Force 0 (sovereign 1) and force 5 (sovereign 50), both with officers 60 and 120 serving force 0,
// and a named item.
class ItemLocationTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        AddRealm(0, 0, 0, 1);
        AddRealm(5, 5, 5, 50);
        Officer(kHolder, 0, 0);
        Officer(kTaker, 0, 0);
        Rebuild();
        for (int32_t i : {kItem, kItem + 1}) {
            SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(i));
            r->Set<SItemSaveData::kNumber>(i);
            r->pbyGet<SItemSaveData::kName>()[0] = 'K';
            Put(i, kNone, kNone, kNone, ITEM_STATUS_LOST);
        }
    }

    static CItem* pcItem(int32_t i) { return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i)); }
    // Places an item by hand (the owner through the item chains).
    static void Put(int32_t i, int32_t force, int32_t owner, int32_t city, int32_t status) {
        CItem* item = pcItem(i);
        item->SetOwner(static_cast<EPerson>(owner));
        item->SetForce(static_cast<EForce>(force));
        item->SetCity(static_cast<ECity>(city));
        item->SetStatus(static_cast<EItemStatus>(status));
    }
    static std::vector<int32_t> Chain(int32_t p) {
        std::vector<int32_t> out;
        for (const CItem* k = pcPerson(p)->pcGetItemTop(); k != nullptr; k = k->pcGetNext()) {
            out.push_back(k->eGetNumber());
        }
        return out;
    }
};

TEST_F(ItemLocationTest, ArgumentsByPrecedence) {
    struct SStart {
        int32_t nForce, nOwner, nCity, nStatus;
    };
    struct SCase {
        const char* pszName;
        SStart start;
        int32_t nForceArg, nPersonArg, nLose;
        int32_t nForce, nOwner, nCity, nStatus;
    };
    const SStart held{kNone, kHolder, kNone, ITEM_STATUS_HELD};
    const SStart stored{0, kNone, kNone, ITEM_STATUS_HELD};
    const SStart hidden{kNone, kNone, 9, ITEM_STATUS_HIDDEN};
    const SCase cases[] = {
        {"to a force's store, the officer ignored", held, 5, kTaker, 0, 5, kNone, kNone, ITEM_STATUS_HELD},
        {"to an officer from a force's store", stored, kNone, kTaker, 0, kNone, kTaker, kNone, ITEM_STATUS_HELD},
        {"to an officer from another officer", held, kNone, kTaker, 0, kNone, kTaker, kNone, ITEM_STATUS_HELD},
        {"to an officer from a hiding place", hidden, kNone, kTaker, 0, kNone, kTaker, kNone, ITEM_STATUS_HELD},
        {"hidden from an officer", held, kNone, kNone, 0, kNone, kNone, kDrawn, ITEM_STATUS_HIDDEN},
        {"hidden from a force's store", stored, kNone, kNone, 0, kNone, kNone, kDrawn, ITEM_STATUS_HIDDEN},
        {"lost whatever the other arguments", held, 7, kTaker, 1, kNone, kNone, kNone, ITEM_STATUS_LOST},
        {"lost from a hiding place", hidden, kNone, kNone, -3, kNone, kNone, kNone, ITEM_STATUS_LOST},
        {"a force past 39 is held to 39", held, 50, kNone, 0, 39, kNone, kNone, ITEM_STATUS_HELD},
        {"a negative force other than -1 is held to 0", hidden, -7, kNone, 0, 0, kNone, kNone, ITEM_STATUS_HELD},
    };
    const int32_t drawn = quorfunc::RandI(39, kItem, 0, 0, 0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Put(kItem, c.start.nForce, c.start.nOwner, c.start.nCity, c.start.nStatus);
        quorfunc::ChangeItemLocation(static_cast<EItem>(kItem), static_cast<EForce>(c.nForceArg),
                                     static_cast<EPerson>(c.nPersonArg), c.nLose);
        const CItem* item = pcItem(kItem);
        EXPECT_EQ(item->eGetForce(), c.nForce);
        EXPECT_EQ(item->eGetOwner(), c.nOwner);
        EXPECT_EQ(item->eGetCity(), c.nCity == kDrawn ? drawn : c.nCity);
        EXPECT_EQ(item->eGetStatus(), c.nStatus);
        // The chains follow the owner: the previous holder lost it, the new one has it once.
        EXPECT_EQ(Chain(kHolder), std::vector<int32_t>{}) << "the previous holder keeps it in his chain";
        EXPECT_EQ(Chain(kTaker), c.nOwner == kTaker ? std::vector<int32_t>{kItem} : std::vector<int32_t>{});
        EXPECT_REALM_CONSISTENT();
        Put(kItem, kNone, kNone, kNone, ITEM_STATUS_LOST);
    }
}

// The hiding city is the keyed draw: the same item on the same turn and game key always picks the
// same city, another item may pick another, and a later turn draws afresh.
TEST_F(ItemLocationTest, HidingCityIsKeyedByItemAndTurn) {
    std::vector<int32_t> first;
    for (int32_t i : {kItem, kItem + 1}) {
        quorfunc::ChangeItemLocation(static_cast<EItem>(i), static_cast<EForce>(kNone), static_cast<EPerson>(kNone), 0);
        first.push_back(pcItem(i)->eGetCity());
        EXPECT_EQ(first.back(), quorfunc::RandI(39, i, 0, 0, 0));
        EXPECT_GE(first.back(), 0);
        EXPECT_LE(first.back(), 39);
    }
    quorfunc::RandI(1000, 3, 4, 5, 6);  // draws in between change nothing
    quorfunc::ChangeItemLocation(static_cast<EItem>(kItem), static_cast<EForce>(kNone), static_cast<EPerson>(kNone), 0);
    EXPECT_EQ(pcItem(kItem)->eGetCity(), first[0]);
    g_GameData.SetCurrentTurn(13);
    quorfunc::ChangeItemLocation(static_cast<EItem>(kItem), static_cast<EForce>(kNone), static_cast<EPerson>(kNone), 0);
    EXPECT_EQ(pcItem(kItem)->eGetCity(), quorfunc::RandI(39, kItem, 0, 0, 0));
    EXPECT_REALM_CONSISTENT();
}

// Giving an officer a second item appends it to his chain; a number past the table is held to the
// last officer, whose chain then takes the item.
TEST_F(ItemLocationTest, OfficerChains) {
    quorfunc::ChangeItemLocation(static_cast<EItem>(kItem), static_cast<EForce>(kNone), static_cast<EPerson>(kTaker), 0);
    quorfunc::ChangeItemLocation(static_cast<EItem>(kItem + 1), static_cast<EForce>(kNone), static_cast<EPerson>(kTaker), 0);
    EXPECT_EQ(Chain(kTaker), (std::vector<int32_t>{kItem, kItem + 1}));
    quorfunc::ChangeItemLocation(static_cast<EItem>(kItem), static_cast<EForce>(kNone), static_cast<EPerson>(kTaker), 0);
    EXPECT_EQ(Chain(kTaker), (std::vector<int32_t>{kItem + 1, kItem})) << "given again: once, at the end";

    Officer(1499, 0, 0);
    Rebuild();
    quorfunc::ChangeItemLocation(static_cast<EItem>(kItem), static_cast<EForce>(kNone), static_cast<EPerson>(4000), 0);
    EXPECT_EQ(pcItem(kItem)->eGetOwner(), 1499);
    EXPECT_EQ(Chain(1499), std::vector<int32_t>{kItem});
    EXPECT_EQ(Chain(kTaker), std::vector<int32_t>{kItem + 1});
    EXPECT_REALM_CONSISTENT();
}

// An item number outside the table changes nothing (and reads nothing out of bounds).
TEST_F(ItemLocationTest, ItemsOutsideTheTable) {
    Put(kItem, kNone, kHolder, kNone, ITEM_STATUS_HELD);
    for (int32_t i : {-1, 300, 301, 100000}) {
        quorfunc::ChangeItemLocation(static_cast<EItem>(i), static_cast<EForce>(kNone), static_cast<EPerson>(kTaker), 0);
        quorfunc::ChangeItemLocation(static_cast<EItem>(i), static_cast<EForce>(3), static_cast<EPerson>(kNone), 1);
    }
    EXPECT_EQ(pcItem(kItem)->eGetOwner(), kHolder);
    EXPECT_EQ(Chain(kHolder), std::vector<int32_t>{kItem});
    EXPECT_EQ(Chain(kTaker), std::vector<int32_t>{});
    EXPECT_REALM_CONSISTENT();
}

}  // namespace
