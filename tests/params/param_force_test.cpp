// The force columns of identity and standing: name, ruler and reading with their order, districts,
// faith, the player flag, colour, the four kingdom labels, the coalition, fame, the ruler's rank, the
// emperor rule, type, validity and number; forces without a ruler or kingdom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/catalogue_fixture.h"
#include "params/param_force.h"

namespace param_force_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;
using catalogue_test::kCircle;
using catalogue_test::kCross;

constexpr char kArmy[] = "\x8c\x52";  // "軍"

class ParamForceTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        // Force 5, the player's, of kingdom 3 "Han", ruled by Dong Zhuo (rank 20) from city 12;
        // force 6 of no kingdom ruled by Yuan Shao from city 13; force 7 without a ruler.
        Kingdom(3, "Han");
        Rank(20, "General");
        AddRealm(5, 5, 12, 300, true).Rank(20);
        Named(300, "Dong", "Zhuo", "touta");
        AddRealm(6, 6, 13, 301);
        Named(301, "Yuan", "Shao", "enshou");
        AddForce(7, -1);
        g_GameData.cGetForceElement()->pGetRecord(5)->Set<SForceSaveData::kKingdom>(3);
        g_GameData.cGetForceElement()->pGetRecord(6)->Set<SForceSaveData::kKingdom>(-1);
        g_GameData.cGetForceElement()->pGetRecord(7)->Set<SForceSaveData::kKingdom>(-1);
        g_GameData.cGetForceElement()->pGetRecord(6)->Set<SForceSaveData::kColor>(-1);
        g_GameData.cGetForceElement()->pGetRecord(5)->Set<SForceSaveData::kColor>(4);
        g_GameData.cGetForceElement()->pGetRecord2(5)->Set<SForceSaveData2::kUnionMember>(1);
        g_GameData.cGetForceElement()->pGetRecord2(6)->Set<SForceSaveData2::kForceType>(3);
        pcForce(5)->SetFaith(120);
        pcForce(6)->SetFaith(0);
        pcForce(7)->SetFaith(10);
        Rebuild();
    }
    static std::vector<int32_t> SortedForces(std::initializer_list<int32_t> numbers, int32_t column, bool ascending)
    {
        return Sorted(ForceRows(numbers), &SParamForce::GetListParam, column, ascending, &SParamForce::i_index);
    }
    static void Expect(int32_t f, int32_t column, const char* text, int32_t value)
    {
        ExpectColumn(&SParamForce::GetListParam, column, pcForce(f), text, value);
    }
};

TEST_F(ParamForceTest, IdentityAndStanding)
{
    g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(6);
    ExpectForceColumns({
        {5, 0, "DongZhuo", 5},       {5, 1, "DongZhuo", 300},      {5, 47, "touta", 5},
        {5, 2, "1", 1},              {7, 2, "0", 0},
        {5, 18, "120", 120},         {6, 18, "0", 0},
        {5, 32, kCircle, 1},         {6, 32, kCross, 0},
        {5, 36, "4", 4},             {6, 36, "-1", -1},
        {5, 44, kCircle, 1},         {6, 44, kParamEmptyText, 0},
        {6, 45, kCircle, 1},         {5, 45, kParamEmptyText, 0},
        {5, 48, "General", 20},      {6, 48, kParamEmptyText, -1}, {7, 48, kParamEmptyText, -1},
        {6, 70, "3", 3},             {5, 70, "0", 0},
        {5, 71, kCircle, 1},         {7, 71, kCross, 0},
        {5, 72, "5", 5},             {7, 72, "7", 7},
        // Without a ruler: no name or reading, but the force's number.
        {7, 0, kParamEmptyText, 7},  {7, 1, kParamEmptyText, -1}, {7, 47, kParamEmptyText, 7},
    });
    const int32_t fame = pcForce(5)->CalcMeisei();
    Expect(5, 46, std::to_string(fame).c_str(), fame);
    // The columns that take a missing force.
    for (int32_t column : {0, 38, 39, 40, 41, 46, 47, 48, 49}) {
        ExpectColumn(&SParamForce::GetListParam, column, nullptr, kParamEmptyText, -1);
    }
    // Nothing targeted: no force is the target.
    g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(-1);
    Expect(6, 45, kParamEmptyText, 0);
    Expect(7, 45, kParamEmptyText, 0);
}

// Forces without a ruler sort after every ruled force by name, ruler and reading ascending, before
// them descending.
TEST_F(ParamForceTest, ReadingOrdersWithoutARuler)
{
    for (int32_t column : {0, 1, 47}) {
        EXPECT_EQ(SortedForces({7, 5, 6}, column, true), (std::vector<int32_t>{6, 5, 7})) << column;
        EXPECT_EQ(SortedForces({7, 5, 6}, column, false), (std::vector<int32_t>{7, 5, 6})) << column;
    }
}

TEST_F(ParamForceTest, KingdomLabels)
{
    const std::string forceArmy = std::string("YuanShao") + kArmy;
    struct SCase {
        int32_t nForce, nColumn;
        std::string strText;
        int32_t nValue;
    };
    const SCase cases[] = {
        {5, 38, std::string("Han") + kArmy, 3}, {5, 39, "Han", 3}, {5, 40, "Han", 3}, {5, 41, "Han", 3},
        {6, 38, forceArmy, -1},                 {6, 39, forceArmy, -1}, {6, 41, "YuanShao", -1},
    };
    for (const SCase& c : cases) {
        Expect(c.nForce, c.nColumn, c.strText.c_str(), c.nValue);
    }
    Expect(6, 40, kParamEmptyText, -1);
    // A kingdom that does not resolve sorts last both ways.
    Kingdom(1, "Wei");
    g_GameData.cGetForceElement()->pGetRecord(7)->Set<SForceSaveData::kKingdom>(1);
    for (int32_t column = 38; column <= 41; ++column) {
        EXPECT_EQ(SortedForces({6, 5, 7}, column, true), (std::vector<int32_t>{7, 5, 6})) << column;
        EXPECT_EQ(SortedForces({6, 5, 7}, column, false), (std::vector<int32_t>{5, 7, 6})) << column;
    }
}

TEST_F(ParamForceTest, TheEmperorRule)
{
    Named(310, "Liu", "Xie", "ryuukyou");
    g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(310);
    // In a city of force 5: his name and 1 there, 0 and nothing elsewhere.
    Person(310).Location(12);
    Expect(5, 49, "LiuXie", 1);
    Expect(6, 49, kParamEmptyText, 0);
    Expect(7, 49, kParamEmptyText, 0);
    // In no city: every force shows him, with -1.
    Person(310).Location(-1);
    for (int32_t f : {5, 6, 7}) {
        Expect(f, 49, "LiuXie", -1);
    }
    // In a city without a force: the same.
    AddCity(20, -1);
    Person(310).Location(20);
    Expect(6, 49, "LiuXie", -1);
    // No emperor: 0 everywhere.
    g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(-1);
    Expect(5, 49, kParamEmptyText, 0);
}

// Faith 0 before faith 10 ascending; a colour of -1 before every other; the valid forces with the
// highest fame first, as the edit mode lists them.
TEST_F(ParamForceTest, StandingOrders)
{
    EXPECT_EQ(SortedForces({5, 7, 6}, 18, true), (std::vector<int32_t>{6, 7, 5}));
    EXPECT_EQ(SortedForces({5, 7, 6}, 36, true), (std::vector<int32_t>{6, 7, 5}));
    EXPECT_EQ(SortedForces({6, 5}, 46, false), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(SortedForces({6, 7, 5}, 32, true), (std::vector<int32_t>{5, 6, 7}));
}

}  // namespace param_force_test
