// The officer columns of secret plans, temporary flags and the campaign over a realm laid out in
// memory: the temporary flag table and its two columns, the sixty plan columns (open, hidden, unknown,
// event officer), the bond a campaign formation needs with its colour (and the campaign's bond test
// behind it), the edited-in-game flag and the campaign rarity.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "catalogue_fixture.h"
#include "gamedata/kizuna.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "support/campaign_data_scope.h"
#include "text/str_enum_text.h"

namespace param_person_plan_flags_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;
using catalogue_test::kCircle;
using catalogue_test::PutText;

constexpr char kHiddenGlyph[] = "\xf0\xb3";
constexpr char kNashi[] = "\x82\xc8\x82\xb5";  // "なし"
constexpr int32_t kPlanColumn = 177;

EPerson P(int32_t n)
{
    return static_cast<EPerson>(n);
}

class ParamPersonPlanFlagsTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        g_GameData.cGetKizunaElement()->Bind();
        m_Campaign.emplace();
    }
    void TearDown() override
    {
        m_Campaign.reset();
        CCatalogueTest::TearDown();
    }

    // Campaign record 0 with an empty image.
    std::optional<CCampaignDataScope> m_Campaign;

    static std::vector<int32_t> SortedBy(std::initializer_list<int32_t> persons, int32_t column, bool ascending)
    {
        return Sorted(PersonRows(persons), &SParamPerson::GetListParam, column, ascending, &SParamPerson::i_index);
    }

    // Bond n of a name with its conditions (kind, value, skill) and its officers.
    static SKizunaSaveData* Bond(int32_t n, const char* name, std::initializer_list<int32_t> persons)
    {
        SKizunaSaveData* r = g_GameData.cGetKizunaElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SKizunaSaveData::kNumber>(n);
        PutText(r, SKizunaSaveData::kName, name);
        for (uint32_t c = 0; c < SKizunaSaveData::kParamNum; ++c) {
            r->SetAt<SKizunaSaveData::kParamKind>(c, KIZUNA_PARAM_NONE);
        }
        uint32_t slot = 0;
        for (int32_t p : persons) {
            r->SetAt<SKizunaSaveData::kPerson>(slot++, p);
        }
        for (; slot < SKizunaSaveData::kPersonNum; ++slot) {
            r->SetAt<SKizunaSaveData::kPerson>(slot, -1);
        }
        return r;
    }
    static void Condition(SKizunaSaveData* bond, uint32_t c, int32_t kind, int32_t value, int32_t skill)
    {
        bond->SetAt<SKizunaSaveData::kParamKind>(c, kind);
        bond->SetAt<SKizunaSaveData::kParamValue>(c, value);
        bond->SetAt<SKizunaSaveData::kSkill>(c, skill);
    }
    static SCampaignDataSaveData& Image() { return *CCampaignDataManager::pcGetCampaignDataSaveData(); }
};

// The table holds a word per officer 0 to 1,499: other numbers read 0 and write nothing; the columns
// show a set flag as a circle and sort by the word.
TEST_F(ParamPersonPlanFlagsTest, TemporaryFlags)
{
    SParamPerson::SetTmpFlag(P(1499), 1);
    SParamPerson::SetTmpFlag(P(0), 7);
    for (int32_t n : {1500, -1, 100000}) {
        SParamPerson::SetTmpFlag(P(n), 1);
        EXPECT_EQ(SParamPerson::bGetTmpFlag(P(n)), 0) << n;
    }
    EXPECT_EQ(SParamPerson::bGetTmpFlag(P(1499)), 1);
    EXPECT_EQ(SParamPerson::bGetTmpFlag(P(1498)), 0);
    EXPECT_EQ(SParamPerson::bGetTmpFlag(P(0)), 7);
    SParamPerson::ClearTmpFlag();
    EXPECT_EQ(SParamPerson::bGetTmpFlag(P(1499)), 0);
    EXPECT_EQ(SParamPerson::bGetTmpFlag(P(0)), 0);

    Person(10);
    Person(11);
    Person(12);
    SParamPerson::SetTmpFlag(P(10), 5);
    SParamPerson::SetTmpFlag(P(12), 1);
    for (int32_t column : {111, 154}) {
        ExpectPersonColumns({{10, column, kCircle, 5}, {11, column, kParamEmptyText, 0}});
        ExpectColumn(&SParamPerson::GetListParam, column, nullptr, kParamEmptyText, -1);
        EXPECT_EQ(SortedBy({11, 12, 10}, column, false), (std::vector<int32_t>{10, 12, 11})) << column;
    }
    // The catalogue's reset for tests clears the table.
    ResetCatalogueStateForTests();
    EXPECT_EQ(SParamPerson::bGetTmpFlag(P(10)), 0);
}

// The column of plan n: 2 and a circle when it is shown openly (a sovereign, a strategist, a list of
// open plans), 1 and the font's glyph when it is hidden, 0 and nothing when the officer lacks the
// plan, -1 and the none text for an event officer.
TEST_F(ParamPersonPlanFlagsTest, PlanColumns)
{
    AddRealm(1, 1, 1, 20).Hisaku(0, 3);
    Person(21).Hisaku(1, 3).Skill(18, 1);
    Person(22).Hisaku(4, 3);
    Person(23).Hisaku(0, 4);
    Person(1320).Hisaku(0, 3);
    Rebuild();
    const int32_t column = kPlanColumn + 3;
    ExpectPersonColumns({
        {20, column, kCircle, 2},
        {21, column, kCircle, 2},
        {22, column, kHiddenGlyph, 1},
        {23, column, kParamEmptyText, 0},
        {23, kPlanColumn + 4, kHiddenGlyph, 1},
        {1320, column, kParamNoneText, -1},
        {1320, kPlanColumn + 59, kParamNoneText, -1},
        {22, kPlanColumn, kParamEmptyText, 0},
    });
    EXPECT_EQ(SParamPerson::GetListParam(column)->pfnValue(nullptr), -1);
    // Ascending: without the plan, hidden, open, event officers last.
    EXPECT_EQ(SortedBy({1320, 20, 22, 23}, column, true), (std::vector<int32_t>{23, 22, 20, 1320}));

    CListCtrl open;
    open.SetFlag(CListCtrl::FLAG_VISIBLE_PERSON_HISAKU, 1);
    CListManager::SetActiveListCtrl(&open);
    ExpectPersonColumns({{22, column, kCircle, 2}, {23, column, kParamEmptyText, 0}});
}

// The campaign's bond test: abilities against the bond's thresholds in order, skills against its
// skills in order, a skill number of 20 or more passed over without taking the next.
TEST_F(ParamPersonPlanFlagsTest, CampaignBondTest)
{
    SCampaignDataSaveData& image = Image();
    image.Set<SCampaignDataSaveData::kTousotsu>(60);
    image.Set<SCampaignDataSaveData::kBuryoku>(80);
    image.Set<SCampaignDataSaveData::kChiryoku>(40);
    image.Set<SCampaignDataSaveData::kSeiji>(70);
    image.SetAt<SCampaignDataSaveData::kSkill>(4, 1);
    struct SCase {
        const char* pszName;
        int32_t anKind[3];
        int32_t anValue[3];
        int32_t anSkill[3];
        bool bMet;
    };
    const SCase cases[] = {
        {"war, skill, politics", {1, 4, 3}, {80, 70, 0}, {4, 0, 0}, true},
        {"politics takes the second threshold", {1, 4, 3}, {80, 71, 0}, {4, 0, 0}, false},
        {"a skill not held", {4, -1, -1}, {0, 0, 0}, {5, 0, 0}, false},
        {"a skill past the table passes every skill", {4, 4, 2}, {40, 0, 0}, {25, 5, 0}, true},
        {"an ability below", {2, -1, -1}, {41, 0, 0}, {0, 0, 0}, false},
        {"no condition", {-1, -1, 7}, {0, 0, 0}, {0, 0, 0}, true},
    };
    for (const SCase& c : cases) {
        SKizunaSaveData* bond = Bond(0, "K", {});
        for (uint32_t i = 0; i < 3; ++i) {
            Condition(bond, i, c.anKind[i], c.anValue[i], c.anSkill[i]);
        }
        const CKizuna* handle = g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(0));
        EXPECT_EQ(CAMPAIGN_DATA_UTIL::IsGetKizuna(handle, &image), c.bMet) << c.pszName;
        EXPECT_FALSE(CAMPAIGN_DATA_UTIL::IsGetKizuna(handle, nullptr));
    }
    EXPECT_FALSE(CAMPAIGN_DATA_UTIL::IsGetKizuna(nullptr, &image));
}

// The bond an officer's formation needs: its name while still to be obtained (colour 1), the name
// "(獲得済)" and the number + 255 once obtained, "なし" without a bond; nothing without campaign data.
TEST_F(ParamPersonPlanFlagsTest, BondOfTheCampaignFormation)
{
    Image().Set<SCampaignDataSaveData::kBuryoku>(90);
    Condition(Bond(3, "\x93\x92\x89\x80", {30, 31}), 0, KIZUNA_PARAM_BURYOKU, 80, 0);
    Condition(Bond(7, "\x8c\x5a\x92\xed", {32}), 0, KIZUNA_PARAM_BURYOKU, 95, 0);
    // A later bond takes over an officer an earlier one lists; officers past the table are passed over.
    Bond(9, "Z", {31, 1400});
    Condition(g_GameData.cGetKizunaElement()->pGetRecord(9), 0, KIZUNA_PARAM_BURYOKU, 99, 0);
    Person(30);
    Person(31);
    Person(32);
    Person(33);
    Person(1400);
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    data->CalcPersonKizuna();
    EXPECT_EQ(data->eGetPersonKizuna(P(31)), 9);
    EXPECT_EQ(data->eGetPersonKizuna(P(1400)), -1);
    EXPECT_EQ(data->eGetPersonKizuna(P(-1)), -1);
    ExpectPersonColumns({
        {30, 238, "\x93\x92\x89\x80(\x8a\x6c\x93\xbe\x8d\xcf)", 3 + 255},
        {32, 238, "\x8c\x5a\x92\xed", 7},
        {31, 238, "Z", 9},
        {33, 238, kNashi, -1},
        // An officer past the campaign's officer table has no bond.
        {1400, 238, kNashi, -1},
    });
    const LIST_PARAM* column = SParamPerson::GetListParam(238);
    EXPECT_EQ(column->pfnColour(pcPerson(30)), kListColourOfLine);
    EXPECT_EQ(column->pfnColour(pcPerson(32)), 1);
    EXPECT_EQ(column->pfnColour(pcPerson(33)), kListColourOfLine);
    EXPECT_EQ(column->pfnColour(nullptr), kListColourOfLine);
    ExpectColumn(&SParamPerson::GetListParam, 238, nullptr, kParamEmptyText, -1);
    // Ascending: bonds still to be obtained by number, then the obtained ones, then none.
    EXPECT_EQ(SortedBy({33, 30, 31, 32}, 238, true), (std::vector<int32_t>{32, 31, 30, 33}));
    EXPECT_EQ(SortedBy({33, 30, 31, 32}, 238, false), (std::vector<int32_t>{30, 31, 32, 33}));

    // Without the campaign data: nothing, and no colour of its own.
    m_Campaign.reset();
    ExpectPersonColumns({{30, 238, kParamEmptyText, -1}, {33, 238, kParamEmptyText, -1}});
    EXPECT_EQ(column->pfnColour(pcPerson(32)), kListColourOfLine);
}

// Edited in the game: 0 without an edit record, not -1. The campaign rarity as its text.
TEST_F(ParamPersonPlanFlagsTest, EditedFlagAndRarity)
{
    // The rarity thresholds of leadership: 90 for the rarest, 80, 60.
    SetParam(1424, 90);
    SetParam(1425, 80);
    SetParam(1426, 60);
    Person(40).Abilities(70, 10, 10, 10);
    Person(41).Abilities(10, 10, 10, 10);
    ExpectPersonColumns({
        {40, 237, kParamEmptyText, 0},
        {40, 239, str::strGetNetRarelity(static_cast<ENetRarelity>(1)), 1},
        {41, 239, str::strGetNetRarelity(static_cast<ENetRarelity>(0)), 0},
    });
    ExpectColumn(&SParamPerson::GetListParam, 239, nullptr, kParamEmptyText, -1);
}

}  // namespace param_person_plan_flags_test
