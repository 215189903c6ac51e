// The card-mode columns over fixture records: the card kinds' columns (the troop arm's glyphs, the
// tactic's cost, the rarity texts and orders, the skill rule over the first five skills, ownership and
// the card-get flag), the player's cards (a kind without a record, the deck rule against the deck
// being edited, the special composition before and after a base card, the skill tables, the
// replacement first tabs), the match history (result and time texts, orders on the stored texts) and
// the ranking; null objects answer the empty text and -1.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "core/system/safe_memory_allocator.h"
#include "gamedata/net_card.h"
#include "gamedata/net_history.h"
#include "gamedata/net_ranking.h"
#include "gamedata/net_user_card.h"
#include "gamedata/skill.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "params/param_net_card.h"
#include "params/param_net_history.h"
#include "params/param_net_ranking.h"
#include "params/param_net_user_card.h"
#include "params/net_card_sel_compare.h"

namespace param_net_card_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;
using catalogue_test::ExpectColumns;
using catalogue_test::kCircle;
using catalogue_test::kCross;
using catalogue_test::PutText;
using C = SNetCardSaveData;

constexpr char kGlyphs[] = "\xf0\xb1\xf0\xb2";

class ParamNetCardTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        CGameData& gd = g_GameData;
        gd.cGetSkillElement()->Bind();
        gd.cGetNetCardElement()->Bind();
        gd.cGetNetUserCardElement()->Bind();
        gd.cGetNetHistoryElement()->Bind();
        gd.cGetNetRankingElement()->Bind();
        Heika(4, 9, "\x95\xba\x8a\xed");
        Heika(2, 2, "\x8b\x7c\x95\xba")->Set<SHeikaSaveData::kEquipType>(2);
        Tactics(7, "\x90\xed", "\x90\xe0")->Set<STacticsSaveData::kCost>(25);
        SetUserCards(0);
    }
    void TearDown() override
    {
        for (int32_t n = 0; n < 1024; ++n) {
            pGetNetSrvData()->SetCardGet(n, false);
        }
        SetUserCards(1024);
        g_QuorNet.Destroy();
        CCatalogueTest::TearDown();
    }

    // Card kind n: its names, reading, cost, abilities, arm, soldiers, tactic, rarity and skills.
    static CNetCard* Card(int32_t n, const char* family, const char* given, const char* rubi, int32_t rarity,
                          std::initializer_list<int32_t> skills = {}, int32_t tactics = 7)
    {
        C* r = g_GameData.cGetNetCardElement()->pGetRecord(static_cast<uint32_t>(n));
        *r = C{};
        r->Set<C::kNumber>(n);
        PutText(r, C::kFamilyName, family);
        PutText(r, C::kGivenName, given);
        PutText(r, C::kRubi, rubi);
        r->Set<C::kCost>(3);
        r->Set<C::kTousotsu>(70);
        r->Set<C::kBuryoku>(60);
        r->Set<C::kChiryoku>(50);
        r->Set<C::kHeika>(4);
        r->Set<C::kSoldier>(5000);
        r->Set<C::kTactics>(tactics);
        r->Set<C::kRarelity>(rarity);
        for (const int32_t s : skills) {
            r->SetAt<C::kSkill>(static_cast<uint32_t>(s) - C::kSkillFirst, 1);
        }
        return g_GameData.cGetNetCardElement()->pcGetNetCard(static_cast<ENetCard>(n));
    }
    // The player's card i, a copy of card kind kind.
    static CNetUserCard* UserCard(int32_t i, int32_t kind)
    {
        SNetUserCard* r = g_GameData.cGetNetUserCardElement()->pGetRecord(static_cast<uint32_t>(i));
        *r = SNetUserCard{};
        r->Set<SNetUserCard::kCard>(kind);
        return g_GameData.cGetNetUserCardElement()->pcGet(static_cast<uint32_t>(i));
    }
    static void SetUserCards(int32_t count)
    {
        CNetUserCardElement* cards = g_GameData.cGetNetUserCardElement();
        ASSERT_TRUE(cards->LoadFromMemory(cards->pGetRecord(0), count));
    }
    template <class T>
    static std::vector<CSelData> Rows(std::initializer_list<T*> objects)
    {
        std::vector<CSelData> rows;
        for (T* object : objects) {
            rows.emplace_back(object);
        }
        return rows;
    }
};

// A card kind's columns: names, abilities, the glyph arm, the tactic and its cost in whole points,
// the rarity, and the skill rule: skills 10 to 14 and 19, of which only the first five are asked.
TEST_F(ParamNetCardTest, CardKindColumns)
{
    CNetCard* card = Card(5, "\x8a\x40", "\x94\xf5", "ryuubi", 3, {10, 11, 12, 13, 14, 19});
    for (int32_t s = 10; s < 20; ++s) {
        g_GameData.cGetSkillElement()->pGetRecord(static_cast<uint32_t>(s))->aby[0] = static_cast<uint8_t>(s);
    }
    const std::string name = "\x8a\x40\x94\xf5";
    ExpectColumns(&SParamNetCard::GetListParam, card,
                  {{0, name.c_str(), 5}, {1, "ryuubi", 5}, {2, "3", 3}, {3, "70", 70}, {4, "60", 60},
                   {5, "50", 50}, {6, kGlyphs, 9}, {7, "5000", 5000}, {8, "\x90\xed", 7}, {9, "\x90\xe0", 7},
                   {10, name.c_str(), 5}, {11, kCircle, 1}, {12, kCircle, 1}, {13, kCircle, 1},
                   {14, kCircle, 1}, {15, kCircle, 1}, {16, kParamEmptyText, 0}, {19, kParamEmptyText, 0},
                   {20, "SR", 3}, {21, "2", 2}, {22, kParamEmptyText, 0}, {23, kParamEmptyText, 0}});

    // A tactic without a record: nothing in the tactic columns, which sort it last.
    CNetCard* plain = Card(6, "a", "b", "a", 4, {}, 120);
    ExpectColumns(&SParamNetCard::GetListParam, plain,
                  {{8, kParamEmptyText, -1}, {9, kParamEmptyText, -1}, {21, kParamEmptyText, -1},
                   {20, kParamEmptyText, 4}});
    CNetCard* common = Card(7, "a", "b", "b", -1);
    const std::vector<int32_t> byTactic =
        Sorted(Rows<CNetCard>({plain, card}), &SParamNetCard::GetListParam, 8, true, &SParamNetCard::i_name);
    EXPECT_EQ(byTactic, (std::vector<int32_t>{5, 6}));
    // Rarity 4 after 3; a negative rarity after every valid one.
    EXPECT_EQ(Sorted(Rows<CNetCard>({common, plain, card}), &SParamNetCard::GetListParam, 20, true,
                     &SParamNetCard::i_name),
              (std::vector<int32_t>{5, 6, 7}));
    // Cards of the same name by their readings.
    EXPECT_EQ(Sorted(Rows<CNetCard>({common, plain}), &SParamNetCard::GetListParam, 0, true, &SParamNetCard::i_name),
              (std::vector<int32_t>{6, 7}));

    // No card: the empty text, and -1 where a value would be (0 for the yes-or-no columns).
    for (int32_t column = 0; column < SParamNetCard::kColumnNum; ++column) {
        const LIST_PARAM* row = SParamNetCard::GetListParam(column);
        EXPECT_STREQ(row->pfnText(nullptr), "") << column;
        const bool flag = (column >= 11 && column <= 19) || column == 22 || column == 23;
        EXPECT_EQ(row->pfnValue(nullptr), flag ? 0 : -1) << column;
    }
}

// Ownership: a copy among the player's cards below the count; the first index without a card ends
// the search. The card-get flag of the card's number.
TEST_F(ParamNetCardTest, OwnershipAndCardGetFlag)
{
    CNetCard* card = Card(5, "a", "b", "c", 0);
    ExpectColumns(&SParamNetCard::GetListParam, card, {{22, kParamEmptyText, 0}, {23, kParamEmptyText, 0}});
    UserCard(0, 9);
    UserCard(1, 5);
    SetUserCards(2);
    ExpectColumns(&SParamNetCard::GetListParam, card, {{22, kCircle, 1}});
    SetUserCards(1);
    ExpectColumns(&SParamNetCard::GetListParam, card, {{22, kParamEmptyText, 0}});
    pGetNetSrvData()->SetCardGet(5, true);
    ExpectColumns(&SParamNetCard::GetListParam, card, {{23, kCircle, 1}});
    EXPECT_EQ(pGetNetSrvData()->bCardGet(1024), 0);
    EXPECT_EQ(pGetNetSrvData()->bCardGet(-1), 0);
}

// The player's cards: a kind without a record, the deck rule over the deck being edited, the special
// composition before and after a base card is set, and null cards.
TEST_F(ParamNetCardTest, PlayersCards)
{
    Card(5, "\x8a\x40", "\x94\xf5", "ryuubi", 2, {12});
    CNetUserCard* own = UserCard(3, 5);
    CNetUserCard* unknown = UserCard(4, 900);
    SetUserCards(6);
    const int32_t level = own->nGetCardLevel();
    ExpectColumns(&SParamNetUserCard::GetListParam, own,
                  {{0, "\x8a\x40\x94\xf5", 3}, {1, "ryuubi", 3}, {2, "3", 3}, {5, std::to_string(69 + level).c_str(), 69 + level},
                   {8, kGlyphs, 9}, {9, "5000", 5000}, {10, "\x90\xed", 7}, {11, "2", 2}, {13, "R", 2},
                   {17, kCircle, 1}, {15, kParamEmptyText, 0}, {24, kParamEmptyText, 0}});
    // A kind without a record: empty name, cost 1, rarity C, arm 0 and tactic 0, abilities 1.
    ExpectColumns(&SParamNetUserCard::GetListParam, unknown,
                  {{0, "", 4}, {1, "", 4}, {2, "1", 1}, {5, "1", 1}, {13, "C", 0}});

    // The deck rule reads the deck being edited; none without the card mode's work data.
    std::vector<uint8_t> memory(0x10000);
    ovra::CSafeMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(memory.data(), static_cast<uint32_t>(memory.size()), 4, 4, 16));
    CNetWorkData* work = g_QuorNet.Initialize(&heap);
    ASSERT_NE(work, nullptr);
    work->rGetDeckForEdit().SetMainDeck(5, 3);
    ExpectColumns(&SParamNetUserCard::GetListParam, own, {{24, kCircle, 1}});
    ExpectColumns(&SParamNetUserCard::GetListParam, unknown, {{24, kParamEmptyText, 0}});
    EXPECT_EQ(work->rGetDeckForEdit().nGetMainDeck(6), -1);
    work->rGetDeckForEdit().SetMainDeck(5, -1);
    ExpectColumns(&SParamNetUserCard::GetListParam, own, {{24, kParamEmptyText, 0}});
    g_QuorNet.Destroy();

    // Special composition: nothing while no base card is set, then "×" as the search finds none.
    ExpectColumns(&SParamNetUserCard::GetListParam, own, {{14, kParamEmptyText, -1}});
    SParamNetUserCard::pcComposeBaseCard = unknown;
    ExpectColumns(&SParamNetUserCard::GetListParam, own, {{14, kCross, 0}});

    for (int32_t column = 0; column < SParamNetUserCard::kColumnNum; ++column) {
        EXPECT_STREQ(SParamNetUserCard::GetListParam(column)->pfnText(nullptr), "") << column;
    }
}

// The list comparators over rows: the column's comparison turned into 1 for "before" (a positive
// one for the reading), and the compose screen's base kind first.
TEST_F(ParamNetCardTest, SelectionRowComparators)
{
    Card(5, "\x8a\x40", "\x94\xf5", "aaa", 2);
    Card(6, "\x8a\x40", "\x94\xf6", "bbb", 0);
    g_GameData.cGetNetCardElement()->pGetRecord(6)->Set<C::kCost>(1);
    CNetUserCard* first = UserCard(0, 5);
    CNetUserCard* second = UserCard(1, 6);
    CNetUserCard* third = UserCard(2, 5);
    SetUserCards(3);
    std::vector<CSelData> rows = Rows<CNetUserCard>({first, second, third});
    using F = int32_t (*)(void*, const void*, const void*);
    struct SCase {
        F pfn;
        int32_t a;
        int32_t b;
        int32_t nExpected;
    };
    const SCase cases[] = {
        {net_util::nNetUserCardSelDataCompareCost, 1, 0, 1},    // cost 1 before 3
        {net_util::nNetUserCardSelDataCompareCost, 0, 1, 0},
        {net_util::nNetUserCardSelDataCompareCost, 0, 2, 0},    // equal
        {net_util::nNetUserCardSelDataCompareRarity, 1, 0, 1},  // rarity 0 before 2
        {net_util::nNetUserCardSelDataCompareRubi, 1, 0, static_cast<int32_t>(SParamNetUserCard::less_rubi(&rows[1], &rows[0]) > 0)},
        {net_util::nNetUserCardSelDataCompareRubi, 0, 1, static_cast<int32_t>(SParamNetUserCard::less_rubi(&rows[0], &rows[1]) > 0)},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.pfn(nullptr, &rows[c.a], &rows[c.b]), c.nExpected) << c.a << " " << c.b;
    }
    EXPECT_NE(net_util::nNetUserCardSelDataCompareRubi(nullptr, &rows[1], &rows[0]),
              net_util::nNetUserCardSelDataCompareRubi(nullptr, &rows[0], &rows[1]));

    // Base kind first: nothing without a base card; then kind 5 before kind 6, a missing card last.
    SParamNetUserCard::pcComposeBaseCard = nullptr;
    EXPECT_EQ(net_util::nNetUserCardSelDataCompareSameCard(nullptr, &rows[1], &rows[0]), 0);
    SParamNetUserCard::pcComposeBaseCard = first;
    CSelData none(nullptr);
    EXPECT_EQ(net_util::nNetUserCardSelDataCompareSameCard(nullptr, &rows[1], &rows[0]), 1);
    EXPECT_EQ(net_util::nNetUserCardSelDataCompareSameCard(nullptr, &rows[0], &rows[1]), -1);
    EXPECT_EQ(net_util::nNetUserCardSelDataCompareSameCard(nullptr, &rows[0], &rows[2]), 0);
    EXPECT_EQ(net_util::nNetUserCardSelDataCompareSameCard(nullptr, &none, &rows[0]), 1);
    EXPECT_EQ(net_util::nNetUserCardSelDataCompareSameCard(nullptr, &rows[0], &none), -1);
    SParamNetUserCard::pcComposeBaseCard = nullptr;
}

// The skill tables and the replacement first tabs of the five-tab set.
TEST_F(ParamNetCardTest, SkillTablesAndReplacementTabs)
{
    struct SIndex {
        int32_t nIndex;
        int32_t nSkill;
    };
    for (const SIndex& c : {SIndex{0, -1}, SIndex{1, 10}, SIndex{6, 15}, SIndex{7, 17}, SIndex{9, 19},
                            SIndex{10, -1}, SIndex{-1, -1}}) {
        EXPECT_EQ(SParamNetUserCard::eGetSkillByArrayIndex(c.nIndex), c.nSkill) << c.nIndex;
    }
    struct SMessage {
        int32_t nSkill;
        uint32_t uiMessage;
    };
    for (const SMessage& c : {SMessage{9, 0}, SMessage{10, 6725}, SMessage{15, 6730}, SMessage{16, 0},
                              SMessage{17, 6731}, SMessage{19, 6733}, SMessage{20, 0}, SMessage{-1, 0}}) {
        EXPECT_EQ(SParamNetUserCard::uiGetSkillExplanationMsgID(static_cast<ESkill>(c.nSkill)), c.uiMessage)
            << c.nSkill;
    }
    LIST_TAB_PARAM* five = SParamNetUserCard::pGetTabSet(SParamNetUserCard::kTabSetFive);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five[0].pnColumns[1], -1);
    five[0] = *SParamNetUserCard::pcGetRelatedTab(SParamNetUserCard::kRelatedComposeBase);
    EXPECT_EQ(five[0].pnColumns[1], 24);
    SParamNetUserCard::ResetTabSets();
    EXPECT_EQ(five[0].pnColumns[1], -1);
    EXPECT_EQ(SParamNetUserCard::pcGetRelatedTab(5), nullptr);
}

// The match history: result and time texts, the names' and times' orders on the stored texts with
// empty texts last, and the ranking's columns.
TEST_F(ParamNetCardTest, HistoryAndRanking)
{
    CNetHistoryElement* history = g_GameData.cGetNetHistoryElement();
    struct SEntry {
        const char* pszName;
        const char* pszTime;
        int32_t nResult;
    };
    const SEntry entries[] = {
        {"opponent-Z", "2014-05-12 13:45:00", 2},
        {"opponent-A", "", 3},
        {"", "2013-01-01 00:00:00", 1},
    };
    std::vector<SNetHistoryList> list(std::size(entries));
    for (size_t i = 0; i < list.size(); ++i) {
        PutText(&list[i], SNetHistoryList::kName, entries[i].pszName);
        PutText(&list[i], SNetHistoryList::kTime, entries[i].pszTime);
        list[i].Set<SNetHistoryList::kResult>(entries[i].nResult);
    }
    ASSERT_TRUE(history->LoadFromMemory(list.data(), static_cast<int32_t>(list.size())));
    auto* dated = history->pcGetNetHistory(static_cast<ENetHistory>(0));
    auto* undated = history->pcGetNetHistory(static_cast<ENetHistory>(1));
    auto* nameless = history->pcGetNetHistory(static_cast<ENetHistory>(2));
    ExpectColumns(&SParamNetHistory::GetListParam, dated, {{1, "\x88\xf8\x95\xaa", 2}, {2, "05/12 13:45", 0}});
    ExpectColumns(&SParamNetHistory::GetListParam, undated, {{1, kParamEmptyText, 3}, {2, "", 0}});
    ExpectColumns(&SParamNetHistory::GetListParam, nameless, {{1, "\x8f\x9f\x97\x98", 1}});
    ExpectColumns(&SParamNetHistory::GetListParam, nullptr, {{0, kParamEmptyText, -1}, {2, kParamEmptyText, -1}});
    auto order = [&](int32_t column) {
        std::vector<CSelData> rows = Rows<CNetHistory>({dated, undated, nameless});
        EXPECT_TRUE(sort_func::bParamSort(rows.data(), 3, &SParamNetHistory::GetListParam, column, 1));
        std::vector<int32_t> out;
        for (const CSelData& row : rows) {
            out.push_back(static_cast<int32_t>(static_cast<const CNetHistory*>(row.pGetData()) - dated));
        }
        return out;
    };
    // Result 3 after the draw; the names by their stored texts, the empty one last; the earliest
    // time first and the empty one last.
    EXPECT_EQ(order(1), (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(order(0), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(order(2), (std::vector<int32_t>{2, 0, 1}));

    SNetRanking entry{};
    PutText(&entry, SNetRecordCardData::kName, "twelve-bytes");
    entry.Set<SNetRecordCardData::kBrave>(12000);
    entry.Set<SNetRecordCardData::kRank>(4);
    entry.Set<SNetRecordCardData::kPlay>(30);
    entry.Set<SNetRecordCardData::kWin>(20);
    entry.Set<SNetRecordCardData::kLose>(10);
    entry.Set<SNetRanking::kPosition>(7);
    CNetRankingElement* ranking = g_GameData.cGetNetRankingElement();
    ASSERT_TRUE(ranking->LoadFromMemory(&entry, 1));
    ExpectColumns(&SParamNetRanking::GetListParam, ranking->pcGetNetRanking(static_cast<ENetRanking>(0)),
                  {{0, "twelve-bytes", 7}, {1, "4", 4}, {2, "12000", 12000}, {3, "30", 30}, {4, "20", 20},
                   {5, "10", 10}, {6, "7", 7}});
    ExpectColumns(&SParamNetRanking::GetListParam, nullptr, {{0, kParamEmptyText, -1}, {2, kParamEmptyText, -1}});
    // A name of thirteen bytes shows its first ten and "…".
    PutText(&entry, SNetRecordCardData::kName, "thirteenbytes");
    ASSERT_TRUE(ranking->LoadFromMemory(&entry, 1));
    ExpectColumns(&SParamNetRanking::GetListParam, ranking->pcGetNetRanking(static_cast<ENetRanking>(0)),
                  {{0, "thirteenby\x81\x63", 7}});
}

}  // namespace param_net_card_test
