// The damage rules as vectors over one tuning table: the normal hit, the affinity table, the fixing by
// neighbours, the special hit with its factors and caps (and the products that overflowed 32 bits),
// the headquarters damage, the charge damage and the endurance blow.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "battle/field/unit_damage.h"

#include "rules/realm_fixture.h"

namespace unit_damage_test {

namespace D = btl_damage;

class UnitDamageTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        for (const auto& [param, value] : std::vector<std::pair<int32_t, int32_t>>{
                 {179, 20'000}, {229, 1'000}, {216, 100}, {217, 100}, {218, 20}, {250, 120}, {251, 130},
                 {252, 140}, {228, 2'000}, {189, 10}, {190, 8}, {191, 12}, {192, 120}, {194, 10},
                 {181, 2'000'000'000}, {230, 100}, {714, 130}, {820, 140}, {566, 110}, {567, 115},
                 {568, 125}, {157, 5}, {158, 3}, {175, 1'000}, {177, 50}, {1165, 10}, {1167, 20}, {715, 150},
                 {196, 150}, {205, 150}, {206, 10}, {207, 2}}) {
            SetParam(param, value);
        }
    }
};

// (A + 50) x (B + 1000) / P179 + B / P229, at least 1; a large A against 60,000 troops needs more than
// 32 bits on the way.
TEST_F(UnitDamageTest, NormalHit)
{
    struct SCase {
        int64_t llA;
        int64_t llB;
        int32_t nHit;
    };
    for (const SCase& c : std::vector<SCase>{{-100, 10'000, 1},
                                             {0, 10'000, 37},
                                             {10, 0, 3},
                                             {10, 60'000, 243},
                                             {1'000'000, 60'000, 3'050'212}}) {
        EXPECT_EQ(D::nNormalHit(c.llA, c.llB), c.nHit) << c.llA << " " << c.llB;
    }
    SetParam(179, 0);
    EXPECT_EQ(D::nNormalHit(0, 10'000), 50 * 11'000 + 10) << "a divisor of 0 divides by 1";
}

// Every cell of the affinity table: three from parameters, the rest 100.
TEST_F(UnitDamageTest, AffinityTable)
{
    const int32_t expected[4][4] = {{100, 100, 140, 100}, {130, 100, 100, 100}, {100, 120, 100, 100}, {100, 100, 100, 100}};
    for (int32_t a = 0; a < 4; ++a) {
        for (int32_t t = 0; t < 4; ++t) {
            EXPECT_EQ(D::nAffinity(a, t), expected[a][t]) << a << " against " << t;
        }
    }
}

// d x P216 / (P217 + neighbours x P218), at least 1; at range d itself (at least 1); a divisor of 0 is 1.
TEST_F(UnitDamageTest, FixingByNeighbours)
{
    struct SCase {
        int32_t nDamage;
        bool bRanged;
        int32_t nNeighbours;
        int32_t nFixed;
    };
    for (const SCase& c : std::vector<SCase>{{600, false, 0, 600},
                                             {600, false, 1, 500},
                                             {600, false, 5, 300},
                                             {0, false, 0, 1},
                                             {600, true, 5, 600},
                                             {0, true, 0, 1}}) {
        EXPECT_EQ(D::nFix(c.nDamage, c.bRanged, c.nNeighbours), c.nFixed) << c.nDamage << " " << c.nNeighbours;
    }
    SetParam(217, 0);
    SetParam(218, 0);
    EXPECT_EQ(D::nFix(6, false, 3), 600);
}

// ((A^2/10 + W^2/5) x (B + 1000) / P228 + B / P229) x K, then (+ W x P194) x T / 100 x S / 100 x R / 100;
// A = 20, W = 80, B = 10,000 give 7,270 before K.
TEST_F(UnitDamageTest, SpecialHitFactors)
{
    struct SCase {
        const char* pszName;
        int32_t nCategory;
        int32_t nTech;
        bool bTerrain;
        bool bFortBoost;
        int32_t nType;
        int32_t nHit;
    };
    const std::vector<SCase> cases = {
        {"spears", 0, 0, false, false, -1, 73'500},      {"spears tech 17", 0, 17, false, false, -1, 80'770},
        {"cavalry", 1, 0, false, false, -1, 88'040},     {"cavalry tech 17", 1, 17, false, false, -1, 102'580},
        {"bows", 2, 0, false, false, -1, 58'960},        {"bows tech 17", 2, 17, false, false, -1, 66'230},
        {"siege", 3, 0, false, false, -1, 8'070},        {"siege tech 17", 3, 17, false, false, -1, 8'070},
        {"high ground", 0, 0, true, false, -1, 88'200},  {"fort boost spears", 0, 0, false, true, -1, 80'850},
        {"fort boost cavalry", 1, 0, false, true, -1, 101'246}, {"fort boost bows", 2, 0, false, true, -1, 73'700},
        {"fort boost siege", 3, 0, false, true, -1, 8'070}, {"special type 3", 0, 0, false, false, 3, 95'550},
        {"special type 7", 0, 0, false, false, 7, 102'900},
    };
    for (const SCase& c : cases) {
        D::SSpecialHit terms;
        terms.llAttack = 20;
        terms.llTroops = 10'000;
        terms.llBuryoku = 80;
        terms.nCategory = c.nCategory;
        terms.nTech = c.nTech;
        terms.bTerrain = c.bTerrain;
        terms.bFortBoost = c.bFortBoost;
        terms.nSpecialType = c.nType;
        terms.nTargetTroops = INT32_MAX;
        EXPECT_EQ(D::nSpecialHit(terms), c.nHit) << c.pszName;
    }
}

// The caps in order: at most P181, at least P230, at most the target's troops; a negative A counts 0;
// products beyond 32 bits are exact in 64 (the 32-bit form overflowed), and beyond 64 bits end at P181.
TEST_F(UnitDamageTest, SpecialHitCapsAndLargeUnits)
{
    D::SSpecialHit terms;
    terms.llAttack = 20;
    terms.llTroops = 10'000;
    terms.llBuryoku = 80;
    terms.nTargetTroops = INT32_MAX;
    SetParam(181, 3'000);
    EXPECT_EQ(D::nSpecialHit(terms), 3'000);
    terms.nTargetTroops = 50;
    EXPECT_EQ(D::nSpecialHit(terms), 50);
    terms = D::SSpecialHit{};
    terms.llAttack = -500;
    terms.llBuryoku = 1;
    terms.nTargetTroops = INT32_MAX;
    EXPECT_EQ(D::nSpecialHit(terms), 100) << "10 raised to P230";

    SetParam(181, 2'000'000'000);
    terms = D::SSpecialHit{};
    terms.llAttack = 5'000;
    terms.llBuryoku = 100;
    terms.llTroops = 60'000;
    terms.nTargetTroops = INT32_MAX;
    // (2,500,000 + 2,000) x 61,000 / 2,000 + 60 = 76,311,060; x 10 + 1,000.
    EXPECT_EQ(D::nSpecialHit(terms), 763'111'600);
    terms.llAttack = 2'000'000'000;
    EXPECT_EQ(D::nSpecialHit(terms), 2'000'000'000);
    SetParam(181, 3'000);
    EXPECT_EQ(D::nSpecialHit(terms), 3'000);
}

TEST_F(UnitDamageTest, LatentExtraChargeAndEnduranceBlow)
{
    EXPECT_EQ(D::nLatentExtra(3'000, true), 1'500) << "P157";
    EXPECT_EQ(D::nLatentExtra(3'000, false), 900) << "P158";
    EXPECT_EQ(D::nRush(300), 150);
    EXPECT_EQ(D::nRush(60), 50);
    struct SCase {
        int32_t nAttacker;
        int32_t nTarget;
        bool bRouted;
        bool bRanged;
        bool bPlan;
        int32_t nBlow;
    };
    for (const SCase& c : std::vector<SCase>{{85, 200, true, false, false, 8},
                                             {85, 60, false, false, false, 9},
                                             {85, 60, false, true, false, 5},
                                             {85, 150, false, false, false, 5},
                                             {85, 60, false, false, true, 1'000},
                                             {85, 60, true, false, true, 1'000}}) {
        EXPECT_EQ(D::nEnduranceBlow(c.nAttacker, c.nTarget, c.bRouted, c.bRanged, c.bPlan), c.nBlow)
            << c.nAttacker << " " << c.nTarget << " " << c.bRouted;
    }
}

// (power + 100 - w x (tech + base + 100) / 100) x (troops + S + P175) / P175 x destruction / 10 x p / 100,
// then x P196 / 100 under the plan; beyond 32 bits it is held at the largest value (the strike lowers it
// to the reserve).
TEST_F(UnitDamageTest, HeadQuartersDamage)
{
    D::SHeadQuartersHit terms;
    terms.llPower = 200;
    terms.llTroops = 10'000;
    terms.llStrength = 30'000;
    terms.llDestruction = 30;
    EXPECT_EQ(D::nHeadQuartersHit(terms), 30'135);
    terms.bPlan = true;
    EXPECT_EQ(D::nHeadQuartersHit(terms), 45'202);
    terms.bPlan = false;
    terms.bCharge = true;
    EXPECT_EQ(D::nHeadQuartersHit(terms), 45'202) << "P715 on a charge";
    terms.bCharge = false;
    terms.bOnline = true;
    terms.llStrength = 50'000;
    EXPECT_EQ(D::nHeadQuartersHit(terms), 43'920);
    terms.llPower = -1'000;
    EXPECT_EQ(D::nHeadQuartersHit(terms), 0) << "raised to 0";
    terms.llPower = 1'000'000;
    terms.llTroops = 60'000;
    terms.llDestruction = 100'000;
    EXPECT_EQ(D::nHeadQuartersHit(terms), INT32_MAX);
}

}  // namespace unit_damage_test
