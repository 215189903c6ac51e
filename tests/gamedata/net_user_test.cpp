// The online user records: construction, list loaders over any count, the obtained-card search, the
// ranking page and its 100 slots, the owned card's level arithmetic and catalogue values, the deck,
// the user records, and the online core's refreshes of the user record and the match history.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_config_value.h"
#include "net_fixture.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_util.h"
#include "platform/kernel/os_time.h"
#include "online/core/quor_net.h"
#include "online/core/read_srv_data.h"
#include "support/online/srv_data_fake_port.h"
#include "support/test_heap.h"

namespace net_test {
namespace {

// Loads a list of n records (n may be negative or past the capacity) whose records are marked by a
// first byte of 0x5A, into a table whose records start marked 0x11; checks that the table took the
// list exactly when n is 0..capacity and that no record past the taken ones changed.
template <class TTable, class FLoad>
void CheckListLoad(TTable& table, FLoad&& load, const char* name)
{
    using SRecord = typename TTable::SRecord;
    // Signed, because n may be negative: compared with an unsigned capacity, -1 would turn into a
    // huge number.
    constexpr int32_t cap = static_cast<int32_t>(TTable::kCapacity);
    // The three accepted counts run first, so each refused one meets a table filled by the count
    // before it and has something to damage.
    for (int32_t n : {3, 0, cap, cap + 1, -1, INT32_MIN}) {
        for (uint32_t i = 0; i < TTable::kCapacity; ++i) {
            // Marked afresh in each round; otherwise the 0x5A left by an earlier list would pass
            // for a record taken now.
            table.pGetRecord(i)->aby[0] = 0x11;
        }
        const int32_t before = table.nGetCount();
        // The list is exactly n records long when n is to be taken, so a loader has no spare
        // records to read. A refused count gets a single record, which means the loader must
        // decide on n before it touches the list.
        std::vector<SRecord> list(static_cast<size_t>(n > 0 && n <= cap ? n : 1));
        for (SRecord& r : list) {
            r.aby[0] = 0x5A;
        }
        const bool taken = n >= 0 && n <= cap;
        load(list.data(), n);
        // A refused list leaves the count as it was before the call, not at 0.
        EXPECT_EQ(table.nGetCount(), taken ? n : before) << name << " " << n;
        for (int32_t i = 0; i < cap; ++i) {
            const uint8_t expected = taken && i < n ? 0x5A : 0x11;
            // Stops at the first wrong record, since one bad load could otherwise report the whole
            // table.
            ASSERT_EQ(table.pGetRecord(static_cast<uint32_t>(i))->aby[0], expected) << name << " " << n << " " << i;
        }
    }
}

TEST_F(NetTest, ConstructionClearsRecordsAndSetsTheCountWords)
{
    CGameData& gd = g_GameData;
    // The owned cards start with a full count, so even blank slots can be looked up. The obtained
    // cards, history and ranking start at 0, and their slot 0 is null until something is loaded.
    EXPECT_EQ(gd.cGetNetUserCardElement()->nGetCount(), 1024);
    EXPECT_NE(gd.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(1023)), nullptr);
    EXPECT_EQ(gd.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(1024)), nullptr);
    EXPECT_EQ(gd.cGetNetUserCardGetElement()->nGetCount(), 0);
    EXPECT_EQ(gd.cGetNetHistoryElement()->pcGetNetHistory(static_cast<ENetHistory>(0)), nullptr);
    EXPECT_EQ(gd.cGetNetRankingElement()->pcGetNetRanking(static_cast<ENetRanking>(0)), nullptr);
    const SNetUserCard* card = gd.cGetNetUserCardElement()->pGetRecord(7);
    for (uint8_t b : card->aby) {
        EXPECT_EQ(b, 0);
    }
    for (uint8_t b : gd.pGetNetUser()->GetData().aby) {
        EXPECT_EQ(b, 0);
    }
    EXPECT_EQ(gd.pGetNetUser()->eGetObjectKind(), OBJECT_KIND_NET_USER);
    EXPECT_EQ(gd.pGetNetDeck()->eGetObjectKind(), OBJECT_KIND_NET_DECK);
    // The game data's Initialize clears the single records.
    gd.pGetNetUser()->GetData().aby[100] = 9;
    gd.pGetNetUser2()->GetData().aby[80] = 9;
    // Bytes 100 and 80 were set just before, so the zeros read afterwards come from this call and
    // not from construction.
    gd.Initialize();
    EXPECT_EQ(gd.pGetNetUser()->GetData().aby[100], 0);
    EXPECT_EQ(gd.pGetNetUser2()->GetData().aby[80], 0);
}

TEST_F(NetTest, ListLoadersTakeOnlyCountsFromZeroToTheCapacity)
{
    CGameData& gd = g_GameData;
    // The loaders differ in their record type and arguments, so each is wrapped to fit the common
    // check.
    CheckListLoad(*gd.cGetNetUserCardElement(), [&](const SNetUserCard* l, int32_t n) { gd.cGetNetUserCardElement()->LoadFromMemory(l, n); }, "cards");
    CheckListLoad(*gd.cGetNetUserCardGetElement(), [&](const SNetUserCardGet* l, int32_t n) { gd.cGetNetUserCardGetElement()->LoadFromMemory(l, n); }, "card get");
    CheckListLoad(*gd.cGetNetUserItemElement(), [&](const SNetUserItem* l, int32_t n) { gd.cGetNetUserItemElement()->LoadFromMemory(l, n); }, "items");
    CheckListLoad(*gd.cGetNetUserPartsElement(), [&](const SNetUserParts* l, int32_t n) { gd.cGetNetUserPartsElement()->LoadFromMemory(l, n); }, "parts");
    CheckListLoad(*gd.cGetNetHistoryElement(), [&](const SNetHistoryList* l, int32_t n) { gd.cGetNetHistoryElement()->LoadFromMemory(l, n); }, "history");
    // The plan loader takes a third argument, the last secret plan. It gets n here only to fill
    // the place; the check afterwards gives it a value of its own.
    CheckListLoad(*gd.cGetNetUserHisakuElement(), [&](const SNetUserSecretPlan* l, int32_t n) { gd.cGetNetUserHisakuElement()->LoadFromMemory(l, n, n); }, "plans");
    // The last secret plan is stored whether or not the list was taken.
    SNetUserSecretPlan plan;
    gd.cGetNetUserHisakuElement()->LoadFromMemory(&plan, 257, 42);
    // 42 can only have come from the third argument, as the list holds a single blank plan.
    EXPECT_EQ(gd.cGetNetUserHisakuElement()->nGetLast(), 42);
}

TEST_F(NetTest, ObtainedCardSearchLooksOnlyAmongTheLoadedRecords)
{
    CGameData& gd = g_GameData;
    std::vector<SNetUserCardGet> list(4);
    // Kind 5 appears twice to show that the first match wins. Kind 9 stands in the fourth record,
    // which is left out of the load.
    const int32_t kinds[] = {5, 807, 5, 9};
    for (uint32_t i = 0; i < 4; ++i) {
        list[i].Set<SNetUserCardGet::kPosition>(static_cast<int32_t>(i));
        list[i].Set<SNetUserCardGet::kCard>(kinds[i]);
    }
    CNetUserCardGetElement* got = gd.cGetNetUserCardGetElement();
    // Three of the four records are loaded; the rest of the test makes no sense without them,
    // hence the assertion.
    ASSERT_TRUE(got->LoadFromMemory(list.data(), 3));
    // The obtained record holds only a card kind. Its officer is read through the catalogue, so
    // the officer is set on catalogue record 5.
    gd.cGetNetCardElement()->pGetRecord(5)->Set<SNetCardSaveData::kPerson>(321);
    struct SCase {
        int32_t nKind;
        int32_t nSlot;  // -1: none
    };
    // Kind 9 was in the list but past the loaded count, and 808 is past the catalogue's last kind.
    // Neither those nor -1 and 0 match a loaded record.
    for (const SCase& c : {SCase{5, 0}, SCase{807, 1}, SCase{9, -1}, SCase{808, -1}, SCase{-1, -1}, SCase{0, -1}}) {
        const CNetUserCardGet* r = got->pcGetNetUserCardGet(static_cast<ENetCard>(c.nKind));
        // The distance from the first counted record gives the slot that matched, which tells the
        // two records of kind 5 apart.
        EXPECT_EQ(r == nullptr ? -1 : static_cast<int32_t>(r - got->pcGetCounted(0)), c.nSlot) << c.nKind;
        EXPECT_EQ(got->isNetCardGet(static_cast<ENetCard>(c.nKind)), c.nSlot != -1) << c.nKind;
    }
    EXPECT_EQ(got->pcGetNetUserCardGet(static_cast<ENetCard>(5))->nGetPersonID(), 321);
    // A kind in the list whose catalogue entry cannot be looked up has no officer.
    gd.cGetNetCardElement()->LoadFromMemory(gd.cGetNetCardElement()->pGetRecord(0), 100);
    // The catalogue was just cut to 100 entries by loading it onto itself. Kind 807 is still in
    // the obtained list, but its officer can no longer be found.
    EXPECT_EQ(got->pcGetNetUserCardGet(static_cast<ENetCard>(807))->nGetPersonID(), -1);
}

// The header goes in first and sets how many entries the page may take; entries then arrive one at
// a time. The count word changes only when an entry is accepted, not when the header is read.
TEST_F(NetTest, RankingPageKeepsAtMostItsHundredSlots)
{
    CNetRankingElement* ranking = g_GameData.cGetNetRankingElement();
    EXPECT_EQ(ranking->uGetTopIndex(), 0u);
    SNetRankingInfo header;
    // 150 is more than the page's 100 slots, so the limit becomes 100.
    header.Set<SNetRankingInfo::kEntries>(150);
    std::memcpy(header.pbyGet<SNetRankingInfo::kUpdateTime>(), "2026-01-02 03:04:05", 20);
    std::memset(header.pbyGet<SNetRankingInfo::kNextTime>(), '7', 23);  // runs over its field
    ranking->LoadFromNURO(&header);
    SNetRanking entry;
    entry.Set<SNetRanking::kPosition>(51);
    struct SCase {
        int32_t i;
        int32_t nCount;  // the count word afterwards
    };
    // Indexes 120 and 100 are within the header's 150 but past the slots, and are dropped with the
    // count still 0. Accepting entry 99 sets the count straight to 100, the page's full size,
    // although one slot has been filled so far.
    for (const SCase& c : {SCase{120, 0}, SCase{100, 0}, SCase{-1, 0}, SCase{99, 100}, SCase{0, 100}}) {
        ranking->LoadFromNURO(c.i, &entry);
        EXPECT_EQ(ranking->nGetCount(), c.nCount) << c.i;
    }
    EXPECT_EQ(ranking->pcGetNetRanking(static_cast<ENetRanking>(99))->uiGetPosition(), 51u);
    EXPECT_EQ(ranking->pcGetNetRanking(static_cast<ENetRanking>(100)), nullptr);
    // The top index was 0 on the empty page and now gives the position stored in the entries.
    EXPECT_EQ(ranking->uGetTopIndex(), 51u);
    EXPECT_STREQ(ranking->strGetUpdateTimeShort(), "01/02 03:04");
    // The short form takes two characters after the first five, a slash, and the eight characters
    // from the ninth on. Nothing checks them for being a date, so a field of sevens gives sevens,
    // and the length stays at eleven even though the text has no terminator inside its field.
    EXPECT_STREQ(ranking->strGetNextTimeShort(), "77/77777777");

    // A page of three entries takes entries 0..2 only, and counts three.
    header.Set<SNetRankingInfo::kEntries>(3);
    ranking->LoadFromNURO(&header);
    // Index 3 is the first one past a page of three. The count stays at the old page's 100,
    // because the new header alone does not change it.
    ranking->LoadFromNURO(3, &entry);
    EXPECT_EQ(ranking->nGetCount(), 100);
    // The first accepted entry brings the count down to the new page's three.
    ranking->LoadFromNURO(2, &entry);
    EXPECT_EQ(ranking->nGetCount(), 3);
    header.Set<SNetRankingInfo::kEntries>(-5);
    ranking->LoadFromNURO(&header);
    // A negative entry count leaves no index acceptable, so even entry 0 is dropped and the count
    // stays.
    ranking->LoadFromNURO(0, &entry);
    EXPECT_EQ(ranking->nGetCount(), 3);
    // A null header or entry is ignored, whatever the index.
    ranking->LoadFromNURO(nullptr);
    ranking->LoadFromNURO(1, nullptr);
    EXPECT_EQ(ranking->nGetCount(), 3);
}

// Adds one filled catalogue kind, 77, and level thresholds at even steps of 100, so that expected
// values can be worked out by hand.
class NetUserCardTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // T(0..7) = 100, 200, ..., 800; new cards reach level 5 at most.
        SetConfig({{24, 100}, {25, 200}, {26, 300}, {27, 400}, {28, 500}, {29, 600}, {30, 700}, {31, 800}, {89, 5}});
        // The tests give their owned cards this kind; the base values below are what a card shows
        // at level 1.
        SNetCardSaveData* kind = g_GameData.cGetNetCardElement()->pGetRecord(77);
        kind->Set<SNetCardSaveData::kTousotsu>(60);
        kind->Set<SNetCardSaveData::kBuryoku>(70);
        kind->Set<SNetCardSaveData::kChiryoku>(80);
        kind->Set<SNetCardSaveData::kPerson>(44);
        kind->Set<SNetCardSaveData::kSoldier>(3000);
        kind->Set<SNetCardSaveData::kCost>(4);
        kind->Set<SNetCardSaveData::kRarelity>(2);
        kind->Set<SNetCardSaveData::kValiant>(9);
        kind->Set<SNetCardSaveData::kFaceCG>(600);
        kind->Set<SNetCardSaveData::kTactics>(3);
        kind->SetAt<SNetCardSaveData::kSkill>(4, 1);
        CTacticsElement* tactics = g_GameData.cGetTacticsElement();
        // Four loaded tactics make 3 the last one that exists, and the card uses just that one.
        tactics->SetLoadedCount(4);
        tactics->pGetRecord(3)->Set<STacticsSaveData::kCost>(35);
        std::memcpy(tactics->pGetRecord(3)->pbyGet<STacticsSaveData::kName>(), "Fire", 5);
    }
    // Writes kind and experience straight into an owned slot and returns the object over it. The
    // other fields of the record keep what they held.
    CNetUserCard* Card(int32_t slot, int32_t kind, uint32_t experience)
    {
        SNetUserCard* r = g_GameData.cGetNetUserCardElement()->pGetRecord(static_cast<uint32_t>(slot));
        r->Set<SNetUserCard::kCard>(kind);
        // The field is signed, so the experience is cast on the way in.
        r->Set<SNetUserCard::kExperience>(static_cast<int32_t>(experience));
        return g_GameData.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(slot));
    }
};

TEST_F(NetUserCardTest, LevelArithmeticFollowsTheThresholds)
{
    struct SCase {
        uint32_t uiExperience;
        int32_t nLevel;
        int32_t nWithin;
        int32_t nSpan;
    };
    // An experience of 250 has reached 100 and 200, so the level is 3, with 250 - 200 = 50 gained
    // of the 300 - 200 = 100 it spans. Level 9 has no next threshold: its span is 0, while the
    // experience within it keeps growing, 5000 - 800 = 4200.
    for (const SCase& c : {SCase{0, 1, 0, 100}, SCase{99, 1, 99, 100}, SCase{100, 2, 0, 100}, SCase{250, 3, 50, 100},
                           SCase{799, 8, 99, 100}, SCase{800, 9, 0, 0}, SCase{5000, 9, 4200, 0}}) {
        const CNetUserCard* card = Card(0, 77, c.uiExperience);
        EXPECT_EQ(card->nGetCardLevel(), c.nLevel) << c.uiExperience;
        EXPECT_EQ(card->nGetExpThisLevel(), c.nWithin) << c.uiExperience;
        EXPECT_EQ(card->nGetMaxExpThisLevel(), c.nSpan) << c.uiExperience;
        // Each level above the first adds one point, so the 60 at level 1 becomes 68 at level 9.
        EXPECT_EQ(card->nGetCardTousotsu(), 60 + c.nLevel - 1);
        EXPECT_EQ(card->nGetCardBuryoku(), 70 + c.nLevel - 1);
        EXPECT_EQ(card->nGetCardChiryoku(), 80 + c.nLevel - 1);
    }
    CNetUserCard* card = Card(1, 77, 0);
    card->Initialize();  // an empty card: the new card's maximum level
    // An emptied card is marked by an id of all ones and by -1 for slot and kind, not by zeros,
    // since 0 is a valid kind and slot.
    EXPECT_EQ(card->ulGetUserCardID(), ~uint64_t{0});
    EXPECT_EQ(card->nGetSlot(), -1);
    EXPECT_EQ(card->eGetCard(), -1);
    // The limit comes from configuration entry 89, which the fixture set to 5.
    EXPECT_EQ(card->nGetMaxLevel(), 5);
    // The most experience is the threshold that ends the maximum level: level 5 uses T(4), which
    // is 500.
    EXPECT_EQ(card->nGetMaxExp(), 500);
}

TEST_F(NetUserCardTest, CardValuesComeFromTheCatalogueOrTheirNeutralValues)
{
    const CNetUserCard* card = Card(0, 77, 0);
    EXPECT_EQ(card->nGetPersonID(), 44);
    EXPECT_EQ(card->nGetCommandSoldier(), 3000);
    EXPECT_EQ(card->nGetCardCost(), 4);
    EXPECT_EQ(card->eGetCardRarelity(), 2);
    EXPECT_EQ(card->nGetValiant(), 9);
    EXPECT_EQ(card->nGetCardFaceCG(), 600);
    EXPECT_EQ(card->eGetCardTactics(), 3);
    EXPECT_STREQ(card->strGetCardTacticsName(), "Fire");
    EXPECT_EQ(card->nGetCardNeedPoint(), 35);
    // The kind has one skill, at index 4, which is reported as 4 + 10 = 14; asking for a second
    // gives -1.
    EXPECT_EQ(card->eGetCardSkill(0), 14);
    EXPECT_EQ(card->eGetCardSkill(1), -1);

    // A tactic past the loaded ones does not exist.
    g_GameData.cGetNetCardElement()->pGetRecord(77)->Set<SNetCardSaveData::kTactics>(4);
    EXPECT_STREQ(card->strGetCardTacticsName(), "");
    EXPECT_STREQ(card->strGetCardTacticsExplanation(), "");
    // The cost of 35 belonged to tactic 3. With a tactic that does not exist the need is 0, not
    // the last known value.
    EXPECT_EQ(card->nGetCardNeedPoint(), 0);

    // No catalogue entry: an empty slot, a kind past the catalogue, a kind past its count.
    g_GameData.cGetNetCardElement()->LoadFromMemory(g_GameData.cGetNetCardElement()->pGetRecord(0), 50);
    // Kind 77 is the telling one: its record still holds the values set up above, but the
    // catalogue's count is now 50, so the lookup must refuse it.
    for (int32_t kind : {-1, 808, 77}) {
        const CNetUserCard* none = Card(2, kind, 300);
        // An experience of 300 means level 4, yet the values are 1 and not 4: without a catalogue
        // entry, no level points are added.
        EXPECT_EQ(none->nGetCardTousotsu(), 1) << kind;
        EXPECT_EQ(none->nGetCardBuryoku(), 1) << kind;
        EXPECT_EQ(none->nGetCardChiryoku(), 1) << kind;
        EXPECT_EQ(none->nGetPersonID(), -1) << kind;
        EXPECT_STREQ(none->strGetCardName(), "") << kind;
        EXPECT_STREQ(none->strGetCardNameRubi(), "") << kind;
        EXPECT_STREQ(none->strGetCardRetsuden(), "") << kind;
        EXPECT_EQ(none->nGetCardFaceCG(), 0) << kind;
        EXPECT_EQ(none->eGetCardHeika(), 0) << kind;
        EXPECT_EQ(none->eGetCardTactics(), 0) << kind;
        EXPECT_EQ(none->nGetCommandSoldier(), 0) << kind;
        // The neutral values are not all zero. The cost falls back to 1, and the officer, the
        // valiant value and the skill to -1, so callers cannot test for a missing card with one
        // common value.
        EXPECT_EQ(none->nGetCardCost(), 1) << kind;
        EXPECT_EQ(none->eGetCardRarelity(), 0) << kind;
        EXPECT_EQ(none->nGetValiant(), -1) << kind;
        EXPECT_EQ(none->eGetCardSkill(0), -1) << kind;
    }
}

TEST_F(NetUserCardTest, DeckCardsOfBothArraysAndOutOfRangeIndexes)
{
    SNetDeck deck;
    // The id is a 64-bit value kept as bytes in the record, so it is written through the word
    // helper and not through Set.
    WriteNetWord64(deck.aFirst[5].pbyGet<SNetUserCard::kUserCardId>(), 0x0102030405060708ull);
    deck.aFirst[5].Set<SNetUserCard::kExperience>(250);
    deck.aFirst[5].Set<SNetUserCard::kCard>(77);
    deck.aFirst[5].Set<SNetUserCard::kMaxLevel>(3);
    deck.aSecond[0].Set<SNetUserCard::kCard>(12);
    CNetDeck* d = g_GameData.pGetNetDeck();
    d->LoadFromMemory(&deck);
    // The second argument chooses the array: nonzero reads the first, 0 the second.
    EXPECT_EQ(d->ulGetUserCardID(5, 1), 0x0102030405060708ull);
    // 7 reads the first array just as 1 does, so the argument works as a flag and not as an index.
    EXPECT_EQ(d->nGetExperience(5, 7), 250u);
    EXPECT_EQ(d->nGetCardID(5, 1), 77);
    // This answers with experience and not with a level: the stored maximum level 3 selects the
    // threshold T(2), which is 300.
    EXPECT_EQ(d->nGetMaxLevel(5, 1), 300u);
    EXPECT_EQ(d->nGetCardID(0, 0), 12);
    // The second array's slot 5 was left alone and reads 0, although the same slot of the first
    // holds card 77.
    EXPECT_EQ(d->nGetCardID(5, 0), 0);
    // Both arrays hold six cards, so 6 is the first index past the end. An index outside gives 0,
    // the same answer as a blank slot, so callers cannot tell the two apart.
    for (int32_t i : {6, -1, 1000}) {
        EXPECT_EQ(d->ulGetUserCardID(i, 1), 0u) << i;
        EXPECT_EQ(d->nGetExperience(i, 1), 0u) << i;
        EXPECT_EQ(d->nGetCardID(i, 0), 0) << i;
        EXPECT_EQ(d->nGetMaxLevel(i, 1), 0u) << i;
    }
    d->Clear();
    EXPECT_EQ(d->nGetCardID(5, 1), 0);
}

TEST_F(NetTest, UserRecordsLoadTheirPartsAndShortenNames)
{
    CNetUser* user = g_GameData.pGetNetUser();
    SNetUserData data;
    // The fill is the character 3, so a name read past its 17 bytes would visibly end in threes.
    // It also marks the bytes that the later partial load must leave alone.
    std::memset(data.aby, 0x33, sizeof(data.aby));
    // "\x82\xa0" is one double-byte character.
    std::memcpy(data.aby, "\x82\xa0" "bc\x82\xa2" "defghijklmn", 17);  // no terminator within the field
    for (uint32_t i = 0; i < 6; ++i) {
        // Slots 4 and 5 hold -1, the value for no card.
        data.SetAt<SNetUserData::kDeck>(i, i < 4 ? static_cast<int32_t>(100 + i) : -1);
    }
    user->LoadFromMemory(&data);
    struct SCase {
        int32_t i;
        int32_t nKind;
    };
    // Indexes 6 and -1 lie outside the deck and answer -1, just as an empty slot does.
    for (const SCase& c : {SCase{0, 100}, SCase{3, 103}, SCase{4, -1}, SCase{5, -1}, SCase{6, -1}, SCase{-1, -1}}) {
        EXPECT_EQ(user->eGetDeck(c.i), c.nKind) << c.i;
    }
    // The literals below are split after the double-byte characters because a hex escape swallows
    // any hex digits that follow it, and b to f are hex digits.
    struct SNameCase {
        uint32_t n;
        const char* pszName;
    };
    // The 17-byte name shortened to n bytes: whole from 17, else its first n - 2 bytes and "…".
    for (const SNameCase& c : {SNameCase{0, ""}, SNameCase{1, ""}, SNameCase{4, "\x82\xa0\x81\x63"},
                               SNameCase{8, "\x82\xa0" "bc\x82\xa2\x81\x63"},
                               SNameCase{16, "\x82\xa0" "bc\x82\xa2" "defghijk\x81\x63"},
                               SNameCase{17, "\x82\xa0" "bc\x82\xa2" "defghijklmn"},
                               SNameCase{100, "\x82\xa0" "bc\x82\xa2" "defghijklmn"}}) {
        // For n = 8, six bytes are kept (one double-byte character, bc, another double-byte
        // character) and the two-byte ellipsis fills up the rest.
        EXPECT_STREQ(user->strGetNameShort(c.n), c.pszName) << c.n;
    }

    // Only the record card data: the first 44 bytes change.
    SNetRecordCardData card;
    std::memset(card.aby, 0x44, sizeof(card.aby));
    user->LoadFromMemory(&card);
    // Byte 43 is the last one replaced and byte 44 the first one kept.
    EXPECT_EQ(user->GetData().aby[43], 0x44);
    EXPECT_EQ(user->GetData().aby[44], 0x33);
    // The cast picks one of the overloads for a null pointer. A null record is ignored, so the
    // bytes of the load before it remain.
    user->LoadFromMemory(static_cast<const SNetUserData*>(nullptr));
    EXPECT_EQ(user->GetData().aby[0], 0x44);

    CNetUser2* other = g_GameData.pGetNetUser2();
    SNetUserData2 data2;
    std::memcpy(data2.aby, "Other", 6);
    // Byte 87 lies far behind the name and shows that the load copies more than the text.
    data2.aby[87] = 0x77;
    other->LoadFromMemory(&data2);
    EXPECT_STREQ(other->strGetNameShort(5), "Other");
    // Five characters do not fit into 4 bytes, so two are kept and the ellipsis takes the other
    // two.
    EXPECT_STREQ(other->strGetNameShort(4), "Ot\x81\x63");
    EXPECT_EQ(other->GetData().aby[87], 0x77);
    other->Initialize();
    EXPECT_EQ(other->GetData().aby[87], 0);

    // The campaign answer follows the server data's period flag; nothing in the user record is
    // changed for it.
    g_NetSrvData.SetCampaignPeriod(true);
    EXPECT_TRUE(user->isCampaign());
}

// The Tokyo-time tick of 2026-month-03 04:05:06.
uint64_t BookedTick(int32_t month)
{
    // Starts zeroed, so the fields not set below, such as the milliseconds, add nothing to the
    // tick.
    SOSCalendarTime t{};
    t.year = 2026;
    // Months count from 0 in this structure, so December goes in as 11, while the year is given in
    // full.
    t.mon = month - 1;
    t.mday = 3;
    t.hour = 4;
    t.min = 5;
    t.sec = 6;
    return static_cast<uint64_t>(OSCalendarTimeToTicks(&t));
}

// The history ring: the newest match is just before the ring index.
void PutMatch(uint32_t slot, const char* name, bool forfeit, uint64_t tick, uint8_t result)
{
    using H = _SNetCSSrvHistory;
    H& h = *g_NetSrvData.psGetHistory(slot);
    // Clears the slot first, because tests write some slots twice and an old match must not show
    // through.
    h.MakeEmpty();
    h.Set<H::kValid>(1);
    h.Set<H::kForfeit>(forfeit ? 1 : 0);
    // Copies at most one byte less than the field holds, so a long name cannot run into the
    // field's last byte.
    std::strncpy(reinterpret_cast<char*>(h.aby + H::kName.uiOffset), name, H::kName.uiLength - 1);
    h.SetTime(tick);
    h.Set<H::kResult>(result);
    // The account, value and byte are all derived from the slot, so a rebuilt record reveals which
    // ring slot it came from.
    h.Set<H::kOtherAccountId>(static_cast<int32_t>(1000 + slot));
    h.Set<H::kEntryValue>(static_cast<int32_t>(slot));
    h.Set<H::kEntryByte>(static_cast<int32_t>(slot + 100));
}

TEST_F(NetTest, HistoryIsRebuiltNewestFirstUpToAnInvalidSlot)
{
    // With the index at 2, the walk goes back through slots 1 and 0 and then wraps to 19 and 18 of
    // the 20-slot ring.
    g_NetSrvData.GetData().Set<_SNetCsSrvData::kHistoryIndex>(2);
    PutMatch(1, "newest", false, BookedTick(12), 1);
    PutMatch(0, "abandoned", true, BookedTick(11), 0);
    PutMatch(19, "older", false, ~uint64_t{0}, 2);  // a time no calendar text can hold
    // Three matches should survive: slots 1, 19 and 18. The forfeited one in slot 0 is passed over
    // without ending the walk, whereas an invalid slot ends it.
    PutMatch(18, "oldest", false, BookedTick(1), 0);
    // Slot 17 is not valid: slots 16 and before are never reached.
    PutMatch(16, "unreached", false, BookedTick(1), 0);
    EXPECT_EQ(net_util::sql_storage_get_user_history(), 1);
    CNetHistoryElement* history = g_GameData.cGetNetHistoryElement();
    // Asserted because the lookups below would otherwise be null and then dereferenced.
    ASSERT_EQ(history->nGetCount(), 3);
    const CNetHistory* first = history->pcGetNetHistory(static_cast<ENetHistory>(0));
    EXPECT_STREQ(first->strGetUserNameShort(10), "newest");
    EXPECT_STREQ(first->strGetTimeShort(), "12/03 04:05");
    // Slot 1 gives account 1000 + 1, entry value 1 and entry byte 101.
    EXPECT_EQ(first->GetUserId(), 1001u);
    EXPECT_EQ(first->nGetResult(), 1);
    EXPECT_EQ(history->pGetRecord(0)->nGet<SNetHistoryList::kValue>(), 1);
    EXPECT_EQ(history->pGetRecord(0)->nGet<SNetHistoryList::kValue2>(), 101);
    EXPECT_EQ(ulReadNetWord64(history->pGetRecord(0)->pbyGet<SNetHistoryList::kSlot>()), 1u);
    EXPECT_STREQ(history->pcGetNetHistory(static_cast<ENetHistory>(1))->strGetUserNameShort(4), "ol\x81\x63");
    // The time that no calendar text can hold becomes an empty text, and the match itself is still
    // listed.
    EXPECT_STREQ(history->pcGetNetHistory(static_cast<ENetHistory>(1))->strGetTimeShort(), "");
    // Record 1 comes from slot 19, so the skipped slot 0 leaves no gap in the list.
    EXPECT_EQ(ulReadNetWord64(history->pGetRecord(1)->pbyGet<SNetHistoryList::kSlot>()), 19u);
    EXPECT_STREQ(history->pcGetNetHistory(static_cast<ENetHistory>(2))->strGetUserNameShort(10), "oldest");
    EXPECT_EQ(history->pcGetNetHistory(static_cast<ENetHistory>(3)), nullptr);

    // A full ring of kept matches fills all 20 records.
    for (uint32_t slot = 0; slot < 20; ++slot) {
        // With each slot valid, no invalid one ends the walk, so it must stop by itself after one
        // lap. The index still stands at 2, in the middle of the ring.
        PutMatch(slot, "x", false, BookedTick(1), 0);
    }
    net_util::sql_storage_get_user_history();
    EXPECT_EQ(history->nGetCount(), 20);
}

// Fills the server block by hand, refreshes the user record from it and compares the two. The
// refresh also saves the block when the rank differs from the one in the user record, which the
// save counter shows.
TEST_F(NetTest, UserDataRefreshCopiesTheBlockAndSavesOnARankChange)
{
    using S = _SNetCsSrvData;
    CNetSrvData& srv = g_NetSrvData;
    // Starts from a new block, so that fields not set below have the values of a fresh player.
    MakeNewSrvData(&srv.GetData());
    S& block = srv.GetData();
    srv.SetName("Player");
    block.Set<S::kCardLimit>(120);
    block.Set<S::kPlayPoint>(40);
    block.Set<S::kMaxPlayPoint>(50);
    block.Set<S::kBrave>(4321);
    block.Set<S::kBattles>(9);
    block.Set<S::kWins>(5);
    block.Set<S::kLosses>(3);
    block.SetAt<S::kParts>(1, 77);
    for (uint32_t i = 0; i < 30; ++i) {
        // Every third slot is used, up to slot 87, so counting the cards has to pass over the
        // empty slots between them.
        _SNetCSSrvUserCardData* card = srv.psGetSrvUserCard(i * 3);  // spread over the slots
        // Id i + 1 goes with kind 200 + i, so a deck id of 3 has to turn into kind 202.
        card->SetId(i + 1);
        card->Set<_SNetCSSrvUserCardData::kCard>(static_cast<int32_t>(200 + i));
    }
    // Deck: cards 3, (an id naming no card), 1, 5, (none), 2: the kinds close up.
    const uint64_t deck[6] = {3, 999, 1, 5, S::kNoCard, 2};
    for (uint32_t i = 0; i < 6; ++i) {
        srv.SetMainDeck(i, deck[i]);
    }
    block.Set<S::kRank>(17);
    block.Set<S::kActiveMatch>(1);
    block.Set<S::kHistoryIndex>(12);
    // Twelve matches with the index at 12: the last ten are slots 2 to 11. Slot 10 among them is
    // forfeited, which leaves nine to show.
    for (uint32_t slot = 0; slot < 12; ++slot) {
        PutMatch(slot, "m", slot == 10 || slot == 1, BookedTick(1), 0);  // slot 1 is outside the last ten
    }
    // The block's writes land in a stand-in world.
    srv_data_test::CFakeSrvDataWorld world;
    // The online core is started on this test heap; the Destroy at the end of the test comes while
    // the heap still exists.
    CTestHeapOf<ovra::CMemoryAllocator> heap(1u << 20);
    ASSERT_NE(g_QuorNet.Initialize(heap.pGet()), nullptr);
    EXPECT_EQ(net_util::sql_storage_get_user_data(), 1);
    const CNetUser* user = g_GameData.pGetNetUser();
    const SNetUserData& d = user->GetData();
    EXPECT_STREQ(user->strGetNameShort(20), "Player");
    EXPECT_EQ(d.nGet<SNetRecordCardData::kBrave>(), 4321);
    EXPECT_EQ(d.nGet<SNetRecordCardData::kPlay>(), 9);
    EXPECT_EQ(d.nGet<SNetRecordCardData::kWin>(), 5);
    EXPECT_EQ(d.nGet<SNetRecordCardData::kLose>(), 3);
    EXPECT_EQ(d.nGet<SNetRecordCardData::kPlate>(), 3);
    EXPECT_EQ(d.nGet<SNetRecordCardData::kBase>(), 77);
    // The number of cards is counted from the slots, as nothing above stores a total.
    EXPECT_EQ(d.nGet<SNetUserData::kCardNum>(), 30);
    EXPECT_EQ(d.nGet<SNetUserData::kCardLimit>(), 120);
    EXPECT_EQ(d.nGet<SNetUserData::kPlayPoint>(), 40);
    EXPECT_EQ(d.nGet<SNetUserData::kMaxPlayPoint>(), 50);
    // Ids 3, 1, 5 and 2 give kinds 202, 200, 204 and 201. The unknown id 999 and the empty place
    // are dropped and the later cards move forward, so the two free places end up at the back.
    const int32_t kinds[6] = {202, 200, 204, 201, -1, -1};
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(user->eGetDeck(i), kinds[i]) << i;
    }
    EXPECT_EQ(d.nGet<SNetUserData::kShownMatches>(), 9);
    EXPECT_EQ(d.nGet<SNetRecordCardData::kRank>(), 17);
    EXPECT_EQ(d.nGet<SNetUserData::kNotice>(), 1);       // the active-match flag
    EXPECT_EQ(d.nGet<SNetUserData::kAnniversary>(), 0);  // the card-draw flag
    // The user record had no rank of 17 before this refresh, so the change caused one save.
    EXPECT_EQ(world.uiSaves, 1u);
    net_util::sql_storage_get_user_data();
    // The rank is now the same on both sides, and a repeated refresh saves nothing.
    EXPECT_EQ(world.uiSaves, 1u);
    block.Set<S::kRank>(3);
    net_util::sql_storage_get_user_data();
    // Going from 17 down to 3 saves as well: any difference counts, not only a rise.
    EXPECT_EQ(world.uiSaves, 2u);
    EXPECT_EQ(world.uiUploads, 0u);  // saved locally only
    g_QuorNet.Destroy();
}

// Checks the answers given when nothing has been delivered and no match exists, and then the two
// text helpers used by the records' short forms.
TEST_F(NetTest, OnlineCoreLeastFormsAnswerWithoutAnyDelivery)
{
    SetConfig({{5, 55}});
    EXPECT_TRUE(bReadSrvDataCommon());
    // The common read reports success without a delivery and leaves the configuration from the
    // file as it was.
    EXPECT_EQ(nGetNetConfigValue(5), 55);
    EXPECT_EQ(net_util::eSearchCompose(1, 2, 3), -1);
    EXPECT_FALSE(net_util::isCampaign());
    // Null texts give an empty string, not a null pointer, so the result can be compared or shown
    // directly.
    EXPECT_STREQ(net_util::strGetShortString(nullptr, 3), "");
    EXPECT_STREQ(net_util::strGetAdjustTime(nullptr), "");
    // The display form: month/day hour:minute; a short text gives what it has of them.
    for (const auto& [stored, shown] : {std::pair<const char*, const char*>{"2014-05-12 13:45:00", "05/12 13:45"},
                                        {"2026-01-01 00:00:00", "01/01 00:00"},
                                        {"2026-05-1", "05/1"},
                                        {"2026-0", "0"},
                                        {"2026-", ""},
                                        {"", ""}}) {
        // The first five characters are skipped, and the slash appears only when a day follows:
        // 2026-0 gives a bare 0, while 2026-05-1 gives 05/1.
        EXPECT_STREQ(net_util::strGetAdjustTime(stored), shown) << stored;
    }
    // Shortened to n bytes: n below 2 or above 128 gives nothing; a text of at most n bytes stays
    // whole; a longer one keeps n - 2 bytes and the ellipsis "…", without halving a two-byte
    // character at the cut.
    const std::string longText(400, 'z');
    // 126 kept bytes and the two of the ellipsis make 128, the largest size that is accepted.
    const std::string z126(126, 'z');
    struct SShortCase {
        const char* pszText;
        uint32_t n;
        std::string expected;
    };
    // The limit counts bytes, the ellipsis included. With n = 12 ten bytes are kept, so a pair in
    // bytes 9 and 10 survives whole. A pair in bytes 10 and 11 would be split; it is dropped, and
    // the result is then only 11 bytes long.
    const SShortCase cases[] = {
        {"abc", 0, ""},
        {"abc", 1, ""},
        {"abc", 2, "\x81\x63"},
        {"ab", 2, "ab"},
        {longText.c_str(), 128, z126 + "\x81\x63"},
        {longText.c_str(), 129, ""},
        {longText.c_str(), 1000, ""},
        {"twelve bytes", 12, "twelve bytes"},
        {"thirteen byte", 12, "thirteen b\x81\x63"},
        // The 9th and 10th bytes are one character: cut before it.
        {"abcdefgh\x82\xa0xyz", 12, "abcdefgh\x82\xa0\x81\x63"},
        {"abcdefghi\x82\xa0yz", 12, "abcdefghi\x81\x63"},
        // A lead byte at the very end counts as one byte.
        {"ab\x82", 5, "ab\x82"},
    };
    for (const SShortCase& c : cases) {
        // Compared as strings, so the bytes must match exactly, including a lone lead byte at the
        // end.
        EXPECT_EQ(std::string(net_util::strGetShortString(c.pszText, c.n)), c.expected) << c.n;
    }
}

}  // namespace
}  // namespace net_test
