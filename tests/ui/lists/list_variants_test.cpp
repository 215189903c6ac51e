// The specialised lists' rules: buildings chosen within the corps' gold (none with a maximum of 0, the
// rest locked once the sum reaches it), the technique-hall and strategy-office lines with their level
// shown as 99 at most, the card cost's colour at and past the maximum, one troop-type technology and
// three plans per group in the editors' lists, the dictionary's officer numbers and the gauges; and the
// card filter: the entries the cards can satisfy, the cards that pass it with chosen rows filtered,
// kept or dropped, the chosen flags carried back, and the words that end the filter loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gamedata/hisaku.h"
#include "gamedata/net_card.h"
#include "gamedata/net_user_card.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/house_fixture.h"
#include "params/catalogue_fixture.h"
#include "ui/lists/list_base_variants.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "support/tuning_params.h"
#include "gamedata/realm/force.h"

namespace list_variants_test {

// ======== buildings ========

class HouseListTest : public house_test::CHouseTest {
protected:
    void SetUp() override
    {
        CHouseTest::SetUp();
        ResetListManagerForTests();
        CListManager::SetActiveListCtrl(&m_Ctrl);
        // The next levels cost 200, 300 and 200.
        m_Rows = {CSelData(Build(0, 0, 0, 1)), CSelData(Build(0, 1, 0, 2)), CSelData(Build(0, 2, 1, 1))};
    }
    void TearDown() override
    {
        CListManager::SetActiveListCtrl(nullptr);
        CHouseTest::TearDown();
    }
    std::string Selectable(const CListHouseDL& source, bool continueAll = false) const
    {
        std::string out;
        for (uint32_t i = 0; i < m_Rows.size(); ++i) {
            out += (continueAll ? source.IsEnabledContinueAllCheck(i) : source.IsSelectable(i)) ? std::to_string(i)
                                                                                                : "";
        }
        return out;
    }

    CListCtrl m_Ctrl;
    std::vector<CSelData> m_Rows;
};

TEST_F(HouseListTest, BuildingsAreChosenWithinTheGold)
{
    ASSERT_EQ(House(0)->nGetToushiCost(), 200);
    ASSERT_EQ(House(1)->nGetToushiCost(), 300);
    CListBaseData data(m_Rows.data(), 3, 0, 3, LBMODE_MULTI, nullptr, 1, nullptr, nullptr, nullptr);
    data.Initialize(nullptr);
    CListHouseDL source(&data, 3);
    // A maximum of 0 leaves nothing to choose.
    m_Ctrl.SetMaxCost(0);
    EXPECT_EQ(Selectable(source), "");
    // 500: everything fits alone; after 200 and 300 nothing more fits and select-all stops.
    m_Ctrl.SetMaxCost(500);
    EXPECT_EQ(Selectable(source), "012");
    source.SetSelect(0, 1);
    EXPECT_EQ(Selectable(source), "012");
    source.SetSelect(1, 1);
    EXPECT_EQ(Selectable(source), "");
    EXPECT_EQ(Selectable(source, true), "");
    EXPECT_EQ(CListHouseDL::nChosenCost(m_Rows.data(), 3), 500);
    source.SetSelect(0, 0);
    EXPECT_EQ(Selectable(source), "02");
}

TEST(HouseListText, LevelsAreShownAsNinetyNineAtMost)
{
    char text[160] = {};
    CHouseListBase::GihoujyoText(120, text, sizeof(text));
    const std::string hall = text;
    EXPECT_NE(hall.find("99"), std::string::npos) << hall;
    EXPECT_EQ(hall.find("120"), std::string::npos) << hall;
    CHouseListBase::KeiryakufuText(120, text, sizeof(text));
    const std::string office = text;
    EXPECT_NE(office.find("99"), std::string::npos) << office;
    EXPECT_EQ(office.find("120"), std::string::npos) << office;
}

// The technique-hall line takes the message colour and a dash for the next level once the level sum
// reaches tuning parameter 502; the strategy-office line once the recovery (703 + the smaller of the
// sum x 704 and 705) reaches 705 + 703.
TEST(HouseListText, TheLinesTakeTheMessageColourAtTheirLimits)
{
    tuning_params::CTuningParams params;
    params.Set(502, 11);
    params.Set(703, 2);
    params.Set(704, 3);
    params.Set(705, 12);
    char text[160] = {};
    struct SCase {
        bool bHall;
        int32_t nSum;
        std::string strText;
    };
    const auto plainHall = [](int32_t level) {
        char out[160];
        std::snprintf(out, sizeof(out), "%2d(\x8c\xa4\x8b\x86\x92\x5a\x8f\x6b%d)  \x92\x5a\x8f\x6b\x91\x9d\x89\xc1\x82\xdc\x82\xc5%2d", level, CForce::GetKenkyuuShortenTurn(level),
                      CForce::GetNextKenkyuuShortenNeedLv(level));
        return std::string(out);
    };
    const std::string shorten = std::to_string(CForce::GetKenkyuuShortenTurn(11));
    const SCase cases[] = {
        {true, 10, plainHall(10)},
        {true, 11, "\x1b[41x11\x1b[0x(\x8c\xa4\x8b\x86\x92\x5a\x8f\x6b\x1b[41x" + shorten + "\x1b[0x)  \x92\x5a\x8f\x6b\x91\x9d\x89\xc1\x82\xdc\x82\xc5 -"},
        {false, 3, " 3 (\x94\xe9\x8d\xf4\x82\x6f\x89\xf1\x95\x9c  11)"},
        {false, 4, "\x1b[41x 4\x1b[0x (\x94\xe9\x8d\xf4\x82\x6f\x89\xf1\x95\x9c\x1b[41x  14\x1b[0x)"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.bHall ? "hall " : "office ") + std::to_string(c.nSum));
        if (c.bHall) {
            CHouseListBase::GihoujyoText(c.nSum, text, sizeof(text));
        } else {
            CHouseListBase::KeiryakufuText(c.nSum, text, sizeof(text));
        }
        EXPECT_EQ(std::string(text), c.strText);
    }
}

TEST(NetUserCardCost, TheTotalTurnsRedOnlyPastTheMaximum)
{
    EXPECT_EQ(CNetUserCardListBase::eCostColour(20, 20), static_cast<EFontColor>(0));
    EXPECT_EQ(CNetUserCardListBase::eCostColour(21, 20), static_cast<EFontColor>(1));
    EXPECT_EQ(CNetUserCardListBase::eCostColour(0, 0), static_cast<EFontColor>(0));
}

TEST(RecordCounts, DictionaryNumbersAndGauges)
{
    for (const int32_t n : {0, 749, 786, 1150, 1231, 1260, 1296, 1300, 1349}) {
        EXPECT_TRUE(CEditRecordListBase::IsDictionaryPerson(n)) << n;
    }
    for (const int32_t n : {750, 760, 785, 1232, 1259, 1297, 1299}) {
        EXPECT_FALSE(CEditRecordListBase::IsDictionaryPerson(n)) << n;
    }
    struct SCase {
        int32_t nRoom, nTotal, nPart, nWidth;
    };
    for (const SCase& c : {SCase{130, 40, 0, 0}, SCase{130, 40, 10, 32}, SCase{130, 3, 1, 43}, SCase{170, 99, 150, 170},
                           SCase{400, 0, 5, 0}, SCase{400, 700, 700, 400}}) {
        EXPECT_EQ(CEditRecordListBase::nGaugeWidth(c.nRoom, c.nTotal, c.nPart), c.nWidth)
            << c.nRoom << " " << c.nTotal << " " << c.nPart;
    }
}

// ======== the editors' lists and the card filter over the catalogue ========

class RecordListTest : public catalogue_test::CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        CGameData& gd = g_GameData;
        gd.cGetHisakuElement()->Bind();
        gd.cGetCityTechElement()->Bind();
        gd.cGetCityTechElement()->SetLoadedCount(8);
        gd.cGetNetCardElement()->Bind();
        gd.cGetNetUserCardElement()->Bind();
        CListManager::SetCardFilterWords({-1, -1, -1, 0, 0, 0, 0, 0, 0});
    }
    void TearDown() override
    {
        CNetUserCardElement* cards = g_GameData.cGetNetUserCardElement();
        EXPECT_TRUE(cards->LoadFromMemory(cards->pGetRecord(0), 1024));
        CCatalogueTest::TearDown();
    }
    static CHisaku* Plan(int32_t n, int32_t type)
    {
        SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SHisakuSaveData::kType>(type);
        return g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(n));
    }
    static CCityTech* Tech(int32_t n, int32_t type)
    {
        SCityTechSaveData* r = g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SCityTechSaveData::kType>(type);
        return g_GameData.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(n));
    }
    // Card kind n of cost, troop arm and rarity; the player's card i of kind n, its id i + 1.
    static CNetUserCard* Card(int32_t i, int32_t n, int32_t cost, int32_t arm, int32_t rarity)
    {
        using C = SNetCardSaveData;
        C* kind = g_GameData.cGetNetCardElement()->pGetRecord(static_cast<uint32_t>(n));
        *kind = C{};
        kind->Set<C::kNumber>(n);
        kind->Set<C::kCost>(cost);
        kind->Set<C::kHeika>(arm);
        kind->Set<C::kRarelity>(rarity);
        SNetUserCard* r = g_GameData.cGetNetUserCardElement()->pGetRecord(static_cast<uint32_t>(i));
        *r = SNetUserCard{};
        r->aby[7] = static_cast<uint8_t>(i + 1);
        r->Set<SNetUserCard::kCard>(n);
        return g_GameData.cGetNetUserCardElement()->pcGet(static_cast<uint32_t>(i));
    }
    static std::string Chosen(const std::vector<CSelData>& rows)
    {
        std::string out;
        for (uint32_t i = 0; i < rows.size(); ++i) {
            out += rows[i].isSelected() ? std::to_string(i) : "";
        }
        return out;
    }
    template <class TSource>
    static std::string Selectable(const TSource& source, uint32_t count)
    {
        std::string out;
        for (uint32_t i = 0; i < count; ++i) {
            out += source.IsSelectable(i) ? std::to_string(i) : "";
        }
        return out;
    }
};

TEST_F(RecordListTest, OneTroopTypeTechnologyAtMost)
{
    std::vector<CSelData> rows = {CSelData(Tech(0, 2)), CSelData(Tech(1, 2)), CSelData(Tech(2, 0)),
                                  CSelData(Tech(3, 1))};
    CListBaseData data(rows.data(), 4, 0, 4, LBMODE_MULTI, nullptr, 1, nullptr, nullptr, nullptr);
    data.Initialize(nullptr);
    CListCityTechDL source(&data, 4);
    EXPECT_EQ(Selectable(source, 4), "0123");
    source.SetSelect(0, 1);
    EXPECT_EQ(Selectable(source, 4), "023");
    source.SetSelect(0, 0);
    EXPECT_EQ(Selectable(source, 4), "0123");
}

TEST_F(RecordListTest, ThreePlansPerGroup)
{
    std::vector<CSelData> rows = {CSelData(Plan(0, 0)), CSelData(Plan(1, 0)), CSelData(Plan(2, 1)),
                                  CSelData(Plan(3, 1)), CSelData(Plan(4, 2)), CSelData(Plan(5, 3))};
    CListBaseData data(rows.data(), 6, 0, 9, LBMODE_MULTI, nullptr, 1, nullptr, nullptr, nullptr);
    data.Initialize(nullptr);
    CListHisakuDL source(&data, 6);
    source.SetSelect(0, 1);
    source.SetSelect(1, 1);
    source.SetSelect(2, 1);
    // Two own-force plans and one against other forces: no more of either, battle and defence still.
    EXPECT_EQ(Selectable(source, 6), "01245");
    EXPECT_FALSE(source.IsEnabledContinueAllCheck(3));
}

TEST_F(RecordListTest, TheFilterOfTheCardLists)
{
    Heika(0, 0, "a")->Set<SHeikaSaveData::kEquipType>(0);
    Heika(1, 1, "b")->Set<SHeikaSaveData::kEquipType>(1);
    Heika(2, 2, "c")->Set<SHeikaSaveData::kEquipType>(2);
    // Costs 1, 3, 3 and 13; spear, cavalry, bow, spear; rarities C, C, SR, UC.
    std::vector<CSelData> cards = {CSelData(Card(0, 10, 1, 0, 0)), CSelData(Card(1, 11, 3, 1, 0)),
                                   CSelData(Card(2, 12, 3, 2, 3)), CSelData(Card(3, 13, 13, 0, 1)),
                                   CSelData(nullptr)};
    CListCtrl ctrl;
    ctrl.ValidateLimit(cards.data(), static_cast<int32_t>(cards.size()));
    EXPECT_EQ(ctrl.IsCostLimit(), 1);
    EXPECT_FALSE(ctrl.IsEndLimitList());
    std::string disabled;
    for (int32_t row = 0; row < 3; ++row) {
        disabled += "|";
        for (int32_t column = 0; column < 13; ++column) {
            disabled += ctrl.IsLimitDisable(row, column) != 0 ? std::to_string(column) + " " : "";
        }
    }
    EXPECT_EQ(disabled, "|2 4 5 6 7 8 9 10 11 12 ||2 ");
    auto passing = [&](int32_t cost, int32_t family, int32_t rarity, CListCtrl::SelectedHandling handling) {
        CListManager::SetCardFilterWords({cost, family, rarity, 0, 0, 0, 0, 0, 0});
        std::vector<CSelData> passed(cards.size());
        int32_t count = -1;
        ctrl.ExcludeLimitCollide(cards.data(), static_cast<int32_t>(cards.size()), passed.data(), count, handling);
        std::string out;
        for (int32_t i = 0; i < count; ++i) {
            out += std::to_string(static_cast<const CNetUserCard*>(passed[i].pGetData())->ulGetUserCardID() - 1);
        }
        return out;
    };
    EXPECT_EQ(passing(0, 0, 0, CListCtrl::SELECTED_FILTER), "0123");
    EXPECT_EQ(passing(3, 0, 0, CListCtrl::SELECTED_FILTER), "12");
    EXPECT_EQ(passing(0, 2, 0, CListCtrl::SELECTED_FILTER), "03");  // spear
    EXPECT_EQ(passing(0, 0, 4, CListCtrl::SELECTED_FILTER), "01");  // common
    EXPECT_EQ(passing(3, 3, 1, CListCtrl::SELECTED_FILTER), "2");
    cards[0].SetSelected(true);
    EXPECT_EQ(passing(3, 0, 0, CListCtrl::SELECTED_FILTER), "12");
    EXPECT_EQ(passing(3, 0, 0, CListCtrl::SELECTED_KEEP), "012");
    EXPECT_EQ(passing(0, 0, 0, CListCtrl::SELECTED_DROP), "123");
    // The chosen flags of a filtered list carried back onto the full one.
    std::vector<CSelData> filtered = {cards[1], cards[3]};
    filtered[0].SetSelected(true);
    ctrl.SyncSelectedState(filtered.data(), 2, cards.data(), static_cast<int32_t>(cards.size()));
    EXPECT_EQ(Chosen(cards), "01");
    // The loop's end: the words -1 after a list without a filter request; 0 after SetNoLimit.
    CListManager::SetCardFilterWords({-1, -1, -1, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(ctrl.IsEndLimitList());
    ctrl.SetNoLimit();
    EXPECT_FALSE(ctrl.IsEndLimitList());
    EXPECT_EQ(CListManager::nGetCardFilterWord(0), 0);
}

// A cost-limited run hands the filter dialog's choice to the list manager's words; a run that ends
// without one leaves -1 in them.
TEST_F(RecordListTest, ACostLimitedRunHandsItsFilterOn)
{
    std::vector<CSelData> cards = {CSelData(Card(0, 10, 1, 0, 0))};
    CListCtrl ctrl;
    ctrl.ValidateLimit(cards.data(), 1);
    list_ctrl_script::PushChoice(-1);
    ctrl.nOpen(LISTTYPE_NORMAL, kListDataNetUserCard, cards.data(), 1, 0, 1, LBMODE_NORMAL, nullptr, nullptr, 0x1000,
               CANCEL_CLOSE, nullptr, nullptr, -1, -1, nullptr, -1);
    EXPECT_TRUE(ctrl.IsEndLimitList());
}

}  // namespace list_variants_test
