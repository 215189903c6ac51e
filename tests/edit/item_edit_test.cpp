// The made items: their application to a new game (the owner rule and the statuses), the cleared form,
// the owner candidates, the name rule and the backup.
#include <gtest/gtest.h>

#include <cstring>

#include "edit/creation/item_edit_manager.h"
#include "edit/edit_test_support.h"
#include "shell/game_system.h"

namespace {

using SI = SItemSaveData;
using SP = SPersonSaveData;

// Builds made items and officers in the global game data. The flag of officer 1200 belongs to the
// game object, so it is saved, cleared for the test and put back afterwards.
class ItemEditTest : public edit_test::CEditDataTest {
protected:
    void SetUp() override
    {
        CEditDataTest::SetUp();
        // Kept as 0 or 1, the form in which it is handed back to SetFlagInishie.
        m_nInishie = pGetGame()->IsFlagInishie(static_cast<EPerson>(1200)) ? 1 : 0;
        pGetGame()->SetFlagInishie(static_cast<EPerson>(1200), 0);
    }
    void TearDown() override
    {
        pGetGame()->SetFlagInishie(static_cast<EPerson>(1200), m_nInishie);
        CEditDataTest::TearDown();
    }
    // Made item slot n (item 250 + n), named, owned by owner.
    static CItem* MadeItem(int32_t slot, int32_t owner)
    {
        SI* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(CItem::kTourokuFirst + slot));
        r->Set<SI::kNumber>(CItem::kTourokuFirst + slot);
        // Three bytes: one two-byte character and the terminator.
        std::memcpy(r->pbyGet<SI::kName>(), "\x96\xbc", 3);
        r->Set<SI::kOwner>(owner);
        // No case expects status 3 for a made item, so a status of 0, 1 or 2 afterwards must come
        // from the reflection.
        r->Set<SI::kStatus>(3);
        return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(CItem::kTourokuFirst + slot));
    }
    // Follows the officer's own chain of items and compares addresses. The owner number in the
    // item and this chain are separate, so a test has to check both.
    static bool bHolds(int32_t officer, const CItem* item)
    {
        for (const CItem* it = pcPerson(officer)->pcGetItemTop(); it != nullptr; it = it->pcGetNext()) {
            if (it == item) {
                return true;
            }
        }
        return false;
    }

private:
    int32_t m_nInishie = 0;
};

TEST_F(ItemEditTest, TheReflectionGivesEachMadeItemItsOwnerOrNoneWithItsStatus)
{
    // Officer 13 is left out on purpose: his slot stays empty for the case that names him as
    // owner.
    Officer(10, kMibunGeneki);
    Officer(11, kMibunShibou);
    Officer(12, kMibunMitoujou);
    Officer(1200, kMibunGeneki);
    Officer(1298, kMibunGeneki);
    struct SCase {
        const char* pcName;
        int32_t nOwner;
        int32_t nStatus;
        int32_t nOwnerAfter;
        bool bHeld;
    };
    // A serving owner gives status 1, a dead or not yet appeared one 0, and an item whose owner is
    // missing or refused gets owner -1 and status 2.
    const SCase cases[] = {
        {"serving owner", 10, 1, 10, true},
        {"dead owner keeps it", 11, 0, 11, true},
        {"owner not appeared yet", 12, 0, 12, true},
        {"no owner", -1, 2, -1, false},
        {"owner slot empty", 13, 2, -1, false},
        {"ancient officer without his flag", 1200, 2, -1, false},
        {"officer 1298 needs no flag", 1298, 1, 1298, true},
    };
    for (uint32_t i = 0; i < std::size(cases); ++i) {
        // Case i uses slot i, which is item 250 + i. The checking loop below relies on this order.
        MadeItem(static_cast<int32_t>(i), cases[i].nOwner);
    }
    // Slot 49 is empty and left alone.
    SI* unused = g_GameData.cGetItemElement()->pGetRecord(299);
    unused->Set<SI::kStatus>(3);
    // An argument of 1 applies the made items to the game, while 0 empties them.
    CItemEditManager::ReflectEditItem(1);
    for (uint32_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        SCOPED_TRACE(c.pcName);
        const CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(250 + i));
        EXPECT_EQ(item->eGetStatus(), c.nStatus);
        EXPECT_EQ(item->eGetOwner(), c.nOwnerAfter);
        // Skips the cases without an officer to look at: -1 and the empty slot 13. The refused
        // officer 1200 is still checked, and must not hold the item.
        if (c.nOwner >= 0 && c.nOwner != 13) {
            EXPECT_EQ(bHolds(c.nOwner, item), c.bHeld);
        }
    }
    EXPECT_EQ(unused->nGet<SI::kStatus>(), 3);
    // With the flag set, officer 1200 is accepted.
    pGetGame()->SetFlagInishie(static_cast<EPerson>(1200), 1);
    // Slot 5 is filled again because the first pass has already replaced its owner 1200 with -1.
    CItem* ancient = MadeItem(5, 1200);
    CItemEditManager::ReflectEditItem(1);
    EXPECT_EQ(ancient->eGetOwner(), 1200);
    EXPECT_EQ(ancient->eGetStatus(), 1);

    // The cleared form: every made item emptied with no owner, force or city.
    CItemEditManager::ReflectEditItem(0);
    EXPECT_FALSE(ancient->IsDataValid());
    EXPECT_EQ(ancient->eGetOwner(), -1);
    EXPECT_EQ(ancient->eGetForce(), -1);
    EXPECT_EQ(ancient->eGetCity(), -1);
}

TEST_F(ItemEditTest, OwnerCandidatesAndNameCharacters)
{
    CItem* item = MadeItem(0, -1);
    // Officers are created for all these numbers, so a refusal below cannot be put down to an
    // empty slot.
    for (int32_t p : {0, 899, 900, 999, 1000, 1149, 1200, 1298, 1299, 1300}) {
        Officer(p);
    }
    // The numbers sit on both sides of the limits: 899 is accepted and 900 refused, 999 refused
    // and 1000 accepted, 1299 accepted and 1300 refused. The fixture has cleared the flag of
    // officer 1200.
    const struct {
        int32_t nOfficer;
        bool bCandidate;
    } owners[] = {{0, true},    {899, true},   {900, false},  {999, false},  {1000, true},
                  {1149, true}, {1200, false}, {1298, true},  {1299, true},  {1300, false}};
    for (const auto& o : owners) {
        EXPECT_EQ(ITEM_EDIT_UTIL::IsOwnerCandidate(item, pcPerson(o.nOfficer)), o.bCandidate) << o.nOfficer;
    }
    EXPECT_FALSE(ITEM_EDIT_UTIL::IsOwnerCandidate(nullptr, pcPerson(0)));
    EXPECT_FALSE(ITEM_EDIT_UTIL::IsOwnerCandidate(item, nullptr));
    // An empty officer slot is no candidate.
    EXPECT_FALSE(ITEM_EDIT_UTIL::IsOwnerCandidate(item, pcPerson(5)));

    // The length bounds how many bytes are looked at. Two characters of two bytes fill a length of
    // 4 exactly, and with a length of 0 the half-width letter is never reached, so the name is
    // allowed.
    const struct {
        const char* pcText;
        uint32_t uiLength;
        bool bAllowed;
    } names[] = {
        {"\x96\xbc\x95\x69", 12, true},   // two full-width characters
        {"\x96\xbc" "A", 12, false},       // a half-width letter
        {"\x96\xbc\x81\x40", 12, false},  // the full-width space
        {"\x96\xbc\x95\x69", 4, true},    // fills the length without a terminator
        {"", 12, true},
        {"A", 0, true},
    };
    for (const auto& n : names) {
        EXPECT_EQ(ITEM_EDIT_UTIL::bNameStringsCheck(n.pcText, n.uiLength), n.bAllowed) << n.pcText;
    }
}

TEST_F(ItemEditTest, TheBackupPutsItemsLinksAndBiographiesBack)
{
    CItem* item = MadeItem(3, -1);
    // Item, link and biography are separate stores. Each gets its own marker, so a store left out
    // of the backup shows up by itself.
    g_GameData.cGetMakeItemElement()->pGetRecord(3)->aby[3] = 0x12;
    g_GameData.cGetItemBiographyElement()->pGetRecord(3)->aby[9] = 0x34;
    g_ItemEditManager.BackUp();
    // All three stores are changed after the backup, so the values checked at the end can only
    // come from Restore.
    item->pGetRecord()->pbyGet<SI::kName>()[0] = 0;
    g_GameData.cGetMakeItemElement()->pGetRecord(3)->aby[3] = 0x56;
    g_GameData.cGetItemBiographyElement()->pGetRecord(3)->aby[9] = 0x78;
    g_ItemEditManager.Restore();
    EXPECT_TRUE(item->IsDataValid());
    EXPECT_EQ(g_GameData.cGetMakeItemElement()->pGetRecord(3)->aby[3], 0x12);
    EXPECT_EQ(g_GameData.cGetItemBiographyElement()->pGetRecord(3)->aby[9], 0x34);
}

}  // namespace
