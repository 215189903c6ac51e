// The online card catalogue: the count word and LoadFromMemory over any count, the gainable bit
// table and its bounds, campaign categories, fields packed in the configuration, skills, names,
// biography, troop type and the items' clamped configuration entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "net_fixture.h"

namespace net_test {
namespace {

// Writes catalogue records by raw slot and reads them back as objects, so a test can tell the
// stored bytes from what the lookup admits. CardRecord reaches storage even past the loaded count,
// while Card goes through the lookup and gives null outside it. NumberedCard joins the two for
// readers that depend on the card's number and not on its slot. Gainable bits, packed fields and
// item values come from the configuration, so those tests call SetConfig before they read.
SNetCardSaveData* CardRecord(uint32_t slot) { return g_GameData.cGetNetCardElement()->pGetRecord(slot); }

// The cast lets a test ask for slots such as -1 or 808, which must come back as null.
const CNetCard* Card(int32_t slot) { return g_GameData.cGetNetCardElement()->pcGetNetCard(static_cast<ENetCard>(slot)); }

// Card slot's number field set to number.
const CNetCard* NumberedCard(uint32_t slot, int32_t number)
{
    CardRecord(slot)->Set<SNetCardSaveData::kNumber>(number);
    return Card(static_cast<int32_t>(slot));
}

// A refused list has to leave both the count and the records alone, so the tables are checked
// after each attempt.
TEST_F(NetTest, CatalogueCountsStartFullAndListsOfAnyCountStayInside)
{
    CGameData& gd = g_GameData;
    EXPECT_EQ(gd.cGetNetCardElement()->nGetCount(), 808);
    EXPECT_EQ(gd.cGetNetComposeElement()->nGetCount(), 16);
    EXPECT_EQ(gd.cGetNetPartsElement()->nGetCount(), 287);
    EXPECT_EQ(gd.cGetNetItemElement()->nGetCount(), 64);
    EXPECT_NE(Card(807), nullptr);
    EXPECT_EQ(Card(808), nullptr);
    EXPECT_EQ(Card(-1), nullptr);
    EXPECT_EQ(Card(807)->eGetObjectKind(), OBJECT_KIND_NET_CARD);

    CNetCardElement* cards = gd.cGetNetCardElement();
    // One record more than the 808 the catalogue holds, so the refused count of 809 still has a
    // full list behind it.
    std::vector<SNetCardSaveData> list(809);
    for (uint32_t i = 0; i < list.size(); ++i) {
        // Record i is marked 1000 + i, which shows later where a record came from: slot 807 must
        // read 1807.
        list[i].Set<SNetCardSaveData::kNumber>(static_cast<int32_t>(1000 + i));
    }
    struct SCase {
        int32_t n;
        bool bTaken;
    };
    // The order matters. After 5 is taken, the three refused counts must leave 5 standing; 808
    // then fills the table, and 0 empties it without touching the records.
    const SCase cases[] = {{5, true}, {-1, false}, {809, false}, {INT32_MIN, false}, {808, true}, {0, true}};
    int32_t count = 808;
    for (const SCase& c : cases) {
        EXPECT_EQ(cards->LoadFromMemory(list.data(), c.n), c.bTaken) << c.n;
        if (c.bTaken) {
            count = c.n;
        }
        EXPECT_EQ(cards->nGetCount(), count) << c.n;
    }
    // The last list taken was empty: nothing can be looked up, the records stay as the 808 list left them.
    EXPECT_EQ(Card(0), nullptr);
    EXPECT_EQ(CardRecord(807)->nGet<SNetCardSaveData::kNumber>(), 1807);
    // A list that overlaps the records moves as a whole.
    EXPECT_TRUE(cards->LoadFromMemory(CardRecord(1), 3));
    // Source records 1 to 3 held 1001 to 1003 and land one slot lower, in slots 0 to 2.
    EXPECT_EQ(CardRecord(0)->nGet<SNetCardSaveData::kNumber>(), 1001);
    EXPECT_EQ(CardRecord(2)->nGet<SNetCardSaveData::kNumber>(), 1003);
    EXPECT_EQ(Card(2)->eGetNumber(), 1003);
    EXPECT_EQ(Card(3), nullptr);
    // A null list is refused when records are asked for, but accepted with count 0, where there is
    // nothing to read.
    EXPECT_FALSE(cards->LoadFromMemory(nullptr, 2));
    EXPECT_TRUE(cards->LoadFromMemory(nullptr, 0));

    // The item table holds 64 records, so 65 is the first count past its end.
    std::vector<SNetItemSaveData> items(65);
    EXPECT_FALSE(gd.cGetNetItemElement()->LoadFromMemory(items.data(), 65));
    EXPECT_TRUE(gd.cGetNetItemElement()->LoadFromMemory(items.data(), 64));
    EXPECT_FALSE(gd.cGetNetPartsElement()->LoadFromMemory(nullptr, -3));
    EXPECT_EQ(gd.cGetNetPartsElement()->nGetCount(), 287);
}

// Number n is looked up as bit n % 32 of entry 362 + n / 32, and only numbers 0 to 807 are looked
// up at all.
TEST_F(NetTest, GainableCardsFollowTheBitTableWithinTheCardNumbers)
{
    // Entry 362 sets bits 0 and 31, entry 363 sets bit 0 for number 32, and entry 387 covers 800
    // to 831. Entries 361 and 388 lie on either side of the table and are filled with ones, so a
    // lookup that left the table would wrongly answer true.
    SetConfig({{362, static_cast<int32_t>(0x80000001u)}, {363, 0x1}, {387, -1}, {361, -1}, {388, -1}});
    struct SCase {
        int32_t nNumber;
        bool bGainable;
    };
    // 808 and 831 have their bits set in entry 387 and are still refused, because the catalogue
    // ends at 807. Numbers -1 and -32 would fall into entry 361.
    const SCase cases[] = {
        {0, true},    {1, false},   {31, true},   {32, true},  {33, false}, {800, true},
        {807, true},  {808, false}, {831, false}, {-1, false}, {-32, false}, {INT32_MIN, false},
    };
    for (const SCase& c : cases) {
        const CNetCard* card = NumberedCard(0, c.nNumber);
        EXPECT_EQ(card->bGainableCard(), c.bGainable) << c.nNumber;
        EXPECT_EQ(card->bMeikanCard(), c.bGainable) << c.nNumber;
    }
    // Number 31 is gainable, which alone does not make it a past campaign card.
    EXPECT_FALSE(NumberedCard(0, 31)->bPastCampaignCard(0));
}

// Category 0 carries the running campaign in its 0x80 bit. The bit is worked out on reading, so a
// stored one is dropped when the campaigns differ.
TEST_F(NetTest, CategoriesMarkTheRunningCampaignAndNeedAGainableCard)
{
    // Bits 0 and 1 make numbers 0 and 1 gainable; number 2, used at the end, is not.
    SetConfig({{362, 0x3}});
    SNetCardSaveData* r = CardRecord(1);
    r->Set<SNetCardSaveData::kNumber>(1);
    r->Set<SNetCardSaveData::kCampaign>(4);
    r->Set<SNetCardSaveData::kCategory1>(250);
    struct SCase {
        int32_t nCategory0;
        int32_t nCampaign;  // the server data's running campaign
        int32_t nExpected;
    };
    // With the card's campaign at 4, a stored 5 reads 5 + 128 = 133 while campaign 4 runs and 5
    // while 3 runs. A stored 0x85 gives the same two answers, so the bit is neither added twice
    // nor left behind.
    for (const SCase& c : {SCase{5, 4, 133}, SCase{5, 3, 5}, SCase{0x85, 3, 5}, SCase{0x85, 4, 133}, SCase{0, 4, 128}}) {
        r->Set<SNetCardSaveData::kCategory0>(c.nCategory0);
        g_NetSrvData.SetCampaign(c.nCampaign);
        EXPECT_EQ(Card(1)->bCampaignCard(), c.nCampaign == 4);
        EXPECT_EQ(Card(1)->nGetcategory_0(), c.nExpected) << c.nCategory0 << " " << c.nCampaign;
    }
    // 250 has the 0x80 bit set as well, but category 1 comes back as stored.
    EXPECT_EQ(Card(1)->nGetcategory_1(), 250);
    r->Set<SNetCardSaveData::kNumber>(2);  // not gainable
    EXPECT_EQ(Card(1)->nGetcategory_0(), 0);
    EXPECT_EQ(Card(1)->nGetcategory_1(), 0);
}

TEST_F(NetTest, DataFromConfigReadsPackedFieldsAndRefusesBadWidths)
{
    SetConfig({{400, static_cast<int32_t>(0x87654321u)}, {401, static_cast<int32_t>(0xCAFEBABEu)}, {402, 0x7}});
    struct SCase {
        int32_t nCard;
        int32_t nBits;
        int32_t nFirst;
        int32_t nLast;
        int32_t nExpected;
    };
    // A width of b bits packs 32 / b cards into an entry, lowest bits first, and leftover top bits
    // stay unused. Card 9 at 4 bits: 9 / 8 = 1 selects entry 401, the remainder 1 shifts by 4, and
    // 0xCAFEBABE yields 0xB.
    const SCase cases[] = {
        {0, 4, 400, 410, 0x1},            // 8 cards per entry: card 0 is the lowest nibble
        {7, 4, 400, 410, 0x8},            // the top nibble
        {9, 4, 400, 410, 0xB},            // second entry, second nibble
        {2, 32, 400, 410, 0x7},           // one card per entry
        {1, 32, 400, 410, static_cast<int32_t>(0xCAFEBABEu)},
        {8, 3, 400, 410, 0x7},            // 10 cards per entry: bits 24..26 of 0x87654321
        {9, 3, 400, 410, 0x0},            // bits 27..29
        {10, 3, 400, 410, 0x6},           // card 10 starts the second entry
        {16, 2, 400, 400, 0},             // entry 401 lies past the last entry
        {0, 0, 400, 410, 0},              // no width
        {0, -4, 400, 410, 0},
        {0, 33, 400, 410, 0},
        {-1, 4, 400, 410, 0},             // a card number outside the catalogue
        {808, 4, 400, 410, 0},
    };
    for (const SCase& c : cases) {
        // The card's number locates the field, so the one record in slot 0 serves for every case.
        EXPECT_EQ(NumberedCard(0, c.nCard)->nGetDataFromConfig(c.nBits, c.nFirst, c.nLast), c.nExpected)
            << c.nCard << " " << c.nBits;
    }
}

TEST_F(NetTest, CardSkillsNamesAndBiography)
{
    SNetCardSaveData* r = CardRecord(3);
    // Skills are stored as a value per skill index; here index 2 holds 1 and index 7 holds 5.
    r->SetAt<SNetCardSaveData::kSkill>(2, 1);
    r->SetAt<SNetCardSaveData::kSkill>(7, 5);
    const CNetCard* card = Card(3);
    struct SCase {
        int32_t n;
        int32_t nSkill;
    };
    // Counts through the nonzero skills in index order and answers the index plus 10: the first is
    // 2, giving 12, the second 7, giving 17. The stored values 1 and 5 play no part.
    for (const SCase& c : {SCase{0, 12}, SCase{1, 17}, SCase{2, -1}, SCase{-1, -1}}) {
        EXPECT_EQ(card->eGetCardSkill(c.n), c.nSkill) << c.n;
    }
    EXPECT_EQ(card->eGetskill(7), 5);
    EXPECT_EQ(card->eGetskill(10), 0);
    EXPECT_EQ(card->eGetskill(-1), 0);

    // Texts that fill their fields end at the field.
    std::memcpy(r->pbyGet<SNetCardSaveData::kFamilyName>(), "ABCDE", 5);
    std::memcpy(r->pbyGet<SNetCardSaveData::kGivenName>(), "fg\0", 3);
    std::memset(r->pbyGet<SNetCardSaveData::kRubi>(), 'r', 37);
    r->pbyGet<SNetCardSaveData::kRubi>()[37] = 'X';  // byte 60, just past the reading
    EXPECT_EQ(std::string(card->strGetFullName()), "ABCDEfg");
    EXPECT_EQ(std::string(card->strGetRubi()), std::string(37, 'r'));
    // An empty family name adds nothing, and the given name still follows.
    std::memset(r->pbyGet<SNetCardSaveData::kFamilyName>(), 0, 5);
    EXPECT_EQ(std::string(card->strGetFullName()), "fg");

    // The biography: only the officer's own (-1), and only for an officer that exists; it is the
    // officer's biography column (officer 750's is a written biography, record 150).
    CPersonBiographyElement* biographies = g_GameData.cGetPersonBiographyElement();
    // The fixture's own table list leaves the biographies out, so they are bound here before
    // record 150 is written.
    biographies->Bind();
    std::memcpy(biographies->pGetRecord(150)->pbyGet<SPersonBiographySaveData::kText>(), "Born in Zhuo", 13);
    g_GameData.cGetPersonElement()->pGetRecord(750)->Set<SPersonSaveData::kNumber>(750);
    r->Set<SNetCardSaveData::kPerson>(750);
    r->Set<SNetCardSaveData::kRetsuden>(0);
    EXPECT_STREQ(card->strGetRetsuden(), "");
    r->Set<SNetCardSaveData::kRetsuden>(-1);
    EXPECT_STREQ(card->strGetRetsuden(), "Born in Zhuo");
    // Officer 1500 does not exist, so the text is empty although the field still asks for the
    // officer's own biography.
    r->Set<SNetCardSaveData::kPerson>(1500);
    EXPECT_STREQ(card->strGetRetsuden(), "");
}

TEST_F(NetTest, TroopTypeTestNeedsAnExistingArm)
{
    CHeikaElement* heika = g_GameData.cGetHeikaElement();
    // Five loaded arms make 4 the last that exists. Record 6 gets the same equipment type below,
    // to show that a filled record past the count does not match.
    heika->SetLoadedCount(5);
    heika->pGetRecord(4)->Set<SHeikaSaveData::kEquipType>(3);
    heika->pGetRecord(6)->Set<SHeikaSaveData::kEquipType>(3);
    SNetCardSaveData* r = CardRecord(0);
    struct SCase {
        int32_t nHeika;
        int32_t nType;
        bool bExpected;
    };
    // Arm -1 is asked about type 0, so a missing arm cannot pass as one of type 0.
    for (const SCase& c : {SCase{4, 3, true}, SCase{4, 2, false}, SCase{6, 3, false}, SCase{-1, 0, false}}) {
        r->Set<SNetCardSaveData::kHeika>(c.nHeika);
        EXPECT_EQ(Card(0)->eGetHeika(), c.nHeika);
        EXPECT_EQ(Card(0)->bHeikaCard(c.nType), c.bExpected) << c.nHeika << " " << c.nType;
    }
    // The arm lives in the top bits of byte 67, beside the intelligence byte.
    r->Set<SNetCardSaveData::kChiryoku>(-2);
    r->Set<SNetCardSaveData::kHeika>(5);
    // The arm was written second, so a write that spilled over its bits would have changed the -2.
    EXPECT_EQ(Card(0)->nGetChiryoku(), -2);
    EXPECT_EQ(Card(0)->eGetHeika(), 5);
}

// The item's number n picks entry 92 + n for the cost, 127 + n for the parameter and 162 + n for
// the category, with n held to 0..34.
TEST_F(NetTest, ItemEntriesAreClampedToTheirRanges)
{
    std::map<int32_t, int32_t> values;
    // Valued at ten times its index, an entry names itself, and the filled stretch reaches past
    // the three ranges on both sides.
    for (int32_t e = 90; e < 200; ++e) {
        values[e] = e * 10;
    }
    SetConfig(values);
    struct SCase {
        int32_t nItem;
        int32_t nCost;
        int32_t nParameter;
        int32_t nCategory;
    };
    // The ranges adjoin, so the clamp keeps them apart: unclamped, item 40 would take its cost
    // from entry 132, a parameter, and read 1320 where 1260 is expected.
    for (const SCase& c : {SCase{0, 920, 1270, 1620}, SCase{3, 950, 1300, 1650}, SCase{34, 1260, 1610, 1960},
                           SCase{40, 1260, 1610, 1960}, SCase{-5, 920, 1270, 1620}}) {
        g_GameData.cGetNetItemElement()->pGetRecord(8)->Set<SNetItemSaveData::kNumber>(c.nItem);
        const CNetItem* item = g_GameData.cGetNetItemElement()->pcGetNetItem(static_cast<ENetItem>(8));
        EXPECT_EQ(item->nGetcost(), c.nCost) << c.nItem;
        EXPECT_EQ(item->nGetparameter(), c.nParameter) << c.nItem;
        EXPECT_EQ(item->nGetcategory(), c.nCategory) << c.nItem;
    }
    // No terminator is written after the 17 bytes; the name must still stop there.
    std::memset(g_GameData.cGetNetItemElement()->pGetRecord(8)->pbyGet<SNetItemSaveData::kName>(), 'n', 17);
    EXPECT_EQ(std::string(g_GameData.cGetNetItemElement()->pcGetNetItem(static_cast<ENetItem>(8))->strGetName()),
              std::string(17, 'n'));
}

}  // namespace
}  // namespace net_test
