// The skill columns (name, reading, explanations sorted by number from the highest, validity, number,
// the campaign's training points with skill 18's -1) with the campaign's training costs of tactics and
// skills, and the troop type columns (texts sorted by number, abilities, the stored-amount columns,
// branch and special-attack words).
#include <gtest/gtest.h>

#include <vector>

#include "gamedata/skill.h"
#include "modes/campaign/campaign_data_util.h"
#include "params/catalogue_fixture.h"
#include "params/param_heika.h"
#include "params/param_skill.h"

namespace param_skill_heika_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumns;
using catalogue_test::kCircle;
using catalogue_test::ObjectRows;
using catalogue_test::PutText;

constexpr char kSpear[] = "\x91\x84\x95\xba";     // "槍兵"
constexpr char kTotsugeki[] = "\x93\xcb\x8c\x82";  // "突撃"

class ParamSkillTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        g_GameData.cGetSkillElement()->Bind();
        for (int32_t s = 0; s < 20; ++s) {
            SSkillSaveData* r = g_GameData.cGetSkillElement()->pGetRecord(static_cast<uint32_t>(s));
            r->Set<SSkillSaveData::kNumber>(s);
            PutText(r, SSkillSaveData::kName, "S");
            PutText(r, SSkillSaveData::kRuby, s == 3 ? "a" : "b");
        }
        // Skill s costs 100 - s points, skill 19 costs 5.
        for (int32_t s = 0; s < 18; ++s) {
            SetParam(1244 + s, 100 - s);
        }
        SetParam(1243, 5);
    }
    static CSkill* pcSkill(int32_t s)
    {
        return g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(s));
    }
    static std::vector<int32_t> SortedSkills(std::initializer_list<int32_t> skills, int32_t column, bool ascending)
    {
        std::vector<CSelData> rows;
        for (int32_t s : skills) {
            rows.emplace_back(pcSkill(s));
        }
        return Sorted(rows, &SParamSkill::GetListParam, column, ascending, &SParamSkill::i_index);
    }
};

TEST_F(ParamSkillTest, TrainingCostsOfTacticsAndSkills)
{
    SetParam(1262, 11);
    SetParam(1330, 12);
    SetParam(1331, 13);
    SetParam(1340, 14);
    struct SCase {
        int32_t nNumber;
        int32_t nTactics;
        int32_t nSkill;
    };
    const SCase cases[] = {{0, 11, 100}, {17, 0, 83}, {18, 0, -1}, {19, 0, 5}, {20, 0, -1}, {-1, 0, -1},
                           {68, 12, -1}, {69, 0, -1}, {70, 0, -1}, {71, 13, -1}, {80, 14, -1}, {81, 0, -1}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(static_cast<ETactics>(c.nNumber)), c.nTactics) << c.nNumber;
        EXPECT_EQ(CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(static_cast<ESkill>(c.nNumber)), c.nSkill) << c.nNumber;
    }
}

TEST_F(ParamSkillTest, ColumnsAndOrders)
{
    ExpectColumns(&SParamSkill::GetListParam, pcSkill(0), {{0, "S", 0}, {1, "b", 0}, {4, kCircle, 1}, {5, "0", 0},
                                                           {6, "100", 100}});
    ExpectColumns(&SParamSkill::GetListParam, pcSkill(17), {{6, "83", 83}});
    ExpectColumns(&SParamSkill::GetListParam, pcSkill(18), {{6, "-1", -1}});
    ExpectColumns(&SParamSkill::GetListParam, pcSkill(19), {{6, "5", 5}});
    ExpectColumns(&SParamSkill::GetListParam, nullptr, {{6, kParamEmptyText, -1}});
    // Training points: the cheapest first, skill 18 last.
    EXPECT_EQ(SortedSkills({18, 0, 19, 17}, 6, true), (std::vector<int32_t>{19, 17, 0, 18}));
    // Name by number; the explanations from the highest number down; the reading by its text.
    EXPECT_EQ(SortedSkills({2, 0, 1}, 0, true), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(SortedSkills({0, 2, 1}, 2, true), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(SortedSkills({0, 2, 1}, 3, false), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(SortedSkills({0, 3}, 1, true), (std::vector<int32_t>{3, 0}));
}

// Troop types 0 to 2: spear, cavalry and bow, with abilities and special attacks.
class ParamHeikaTest : public CCatalogueTest {
protected:
    CHeika* Type(int32_t n, int32_t branch, int32_t attack, int32_t preattack, int32_t special)
    {
        SHeikaSaveData* r = Heika(n, n, "H");
        PutText(r, SHeikaSaveData::kRuby, n == 2 ? "a" : "b");
        r->Set<SHeikaSaveData::kEquipType>(branch);
        r->Set<SHeikaSaveData::kDirectAttack>(attack);
        r->Set<SHeikaSaveData::kPreAttackTime>(preattack);
        r->Set<SHeikaSaveData::kSpecialAttack>(special);
        return g_GameData.cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(n));
    }
    static std::vector<int32_t> SortedTypes(std::initializer_list<void*> types, int32_t column, bool ascending)
    {
        return Sorted(ObjectRows(types), &SParamHeika::GetListParam, column, ascending, &SParamHeika::i_index);
    }
};

TEST_F(ParamHeikaTest, ColumnsAndOrders)
{
    CHeika* spear = Type(0, 0, 70, 12, 1);
    CHeika* cavalry = Type(1, 5, -3, -2, -1);
    CHeika* bow = Type(2, 2, 50, 4, 9);
    spear->pGetRecord()->Set<SHeikaSaveData::kMobile>(8);
    ExpectColumns(&SParamHeika::GetListParam, spear, {{0, "H", 0}, {2, "70", 70}, {6, "8", 8}, {8, "12", 12},
                                                      {11, kSpear, 0}, {12, kTotsugeki, 1}, {13, kCircle, 1},
                                                      {14, "0", 0}});
    ExpectColumns(&SParamHeika::GetListParam, cavalry, {{11, kParamEmptyText, 5}, {12, kParamEmptyText, -1},
                                                        {2, "-3", -3}});
    ExpectColumns(&SParamHeika::GetListParam, bow, {{12, kParamEmptyText, 9}});
    ExpectColumns(&SParamHeika::GetListParam, nullptr, {{11, kParamEmptyText, -1}, {12, kParamEmptyText, -1}});
    // A negative ability last ascending, first descending; a negative stored value first ascending.
    EXPECT_EQ(SortedTypes({cavalry, spear, bow}, 2, true), (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(SortedTypes({spear, bow, cavalry}, 2, false), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(SortedTypes({spear, bow, cavalry}, 8, true), (std::vector<int32_t>{1, 2, 0}));
    // Name and explanation by number, reading by text.
    EXPECT_EQ(SortedTypes({bow, spear, cavalry}, 10, true), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(SortedTypes({spear, cavalry, bow}, 1, true), (std::vector<int32_t>{2, 0, 1}));
}

}  // namespace param_skill_heika_test
