// The damage rules as vectors over one tuning table: the normal hit, the affinity table, the fixing by
// neighbours, the special hit with its factors and caps (and the products that overflowed 32 bits),
// the headquarters damage, the charge damage and the endurance blow.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_damage.h"
#include "battle/field/unit_formation.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_command_queue.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_event.h"
#include "battle/scene/btl_scene_manager.h"

#include "battle/field/unit_field_fixture.h"
#include "battle/formation_tables.h"
#include "content_builder/btl_formation_content.h"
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

namespace unit_damage_test {

using battle_test::CUnitFieldTest;
using U = CUnitFormation;

// A unit striking what its top state attacks, on the battle's own field with its record.
class UnitStrikeTest : public CUnitFieldTest {
protected:
    void SetUp() override
    {
        CUnitFieldTest::SetUp();
        battle_test::LoadFormations(content_builder::MakeSampleFormations());
        for (const auto& [param, value] : std::vector<std::pair<int32_t, int32_t>>{
                 {179, 20'000}, {229, 1'000}, {216, 100}, {217, 100}, {160, 0}, {174, 1'000}, {175, 1'000},
                 {177, 50}, {1165, 10}, {160, 20}, {609, 50}, {196, 150}}) {
            SetParam(param, value);
        }
        CBtlRecord::Initialize();
        m_pUnit = &Make(0, 10'000, ptNode(40, 40));
        m_pEnemy = &Make(16, 10'000, ptNode(41, 40), CNPOINT(-32'768, 0));
    }
    void TearDown() override
    {
        m_pWorld->Scene().SetMapWarBattle(0);
        CUnitFieldTest::TearDown();
    }
    // The unit attacks target from its top state, with fixed battle values and timing.
    void Attack(IBtlFocusableObj* target, int32_t startDelay, int32_t interval)
    {
        m_pUnit->rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, target, target, 0);
        m_pUnit->SetAttackTiming(startDelay, interval, 5'000, 2'147'483'647);
        for (U* unit : {m_pUnit, m_pEnemy}) {
            unit->SetBattleValue(U::BATTLE_VALUE_OFFENCE, 60);
            unit->SetBattleValue(U::BATTLE_VALUE_DEFENCE, 40);
            unit->SetBattleValue(U::BATTLE_VALUE_POWER, 200);
            unit->SetBattleValue(U::BATTLE_VALUE_DESTRUCTION, 30);
            unit->SetHeiryokuAtTick(unit->nGetHeiryoku());
        }
    }
    // The ticks (100 ms each, from 0) on which the enemy lost troops.
    // The ticks (100 ms each, from 0) on which what measure reads fell.
    template <class Measure>
    std::vector<int32_t> FallTicks(int32_t ticks, Measure measure)
    {
        std::vector<int32_t> hits;
        for (int32_t t = 0; t < ticks; ++t) {
            const int32_t before = measure();
            m_pUnit->UpdateBattle();
            if (measure() < before) {
                hits.push_back(t);
            }
        }
        return hits;
    }
    std::vector<int32_t> HitTicks(int32_t ticks)
    {
        return FallTicks(ticks, [this] { return m_pEnemy->nGetHeiryoku(); });
    }

    U* m_pUnit = nullptr;
    U* m_pEnemy = nullptr;
};

// The first strike when the clock reaches the start delay, then on every interval; a short loss of the
// target keeps the rhythm, another target restarts it; an interval of 0 strikes on every update.
TEST_F(UnitStrikeTest, BeatsOfTheEngagementClock)
{
    Attack(m_pEnemy, 1'200, 1'000);
    EXPECT_EQ(HitTicks(33), (std::vector<int32_t>{12, 22, 32}));
    m_pUnit->rGetStateStack().Reset();
    m_pUnit->SetGraceTime(500);
    HitTicks(3);
    EXPECT_EQ(m_pUnit->nGetEngageClock(), 3'300) << "kept within the grace time";
    m_pUnit->rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, m_pEnemy, m_pEnemy, 0);
    EXPECT_EQ(HitTicks(10), (std::vector<int32_t>{9})) << "the rhythm goes on at 4,200";
    Attack(m_pEnemy, 0, 0);
    EXPECT_EQ(HitTicks(3).size(), 3u);
}

// A normal hit: (20 + 50) x 21,000 / 20,000 + 20 = 93 soldiers, the attacker's troops removed and the
// target's troops lost counted; in a map war twice that; a hit that empties the target counts a rout
// in both rows, and a hit on an empty target counts none.
TEST_F(UnitStrikeTest, NormalHitAndItsRecord)
{
    Attack(m_pEnemy, 0, 1'000);
    m_pUnit->UpdateBattle();
    EXPECT_EQ(m_pEnemy->nGetHeiryoku(), 10'000 - 93);
    EXPECT_EQ(CBtlRecord::psGetUnitRecord(0)->nAttackCount, 93);
    EXPECT_EQ(CBtlRecord::psGetUnitRecord(16)->nDamageCount, 93);
    EXPECT_EQ(m_pEnemy->nGetDamageLog(), 93);
    m_pWorld->Scene().SetMapWarBattle(1);
    Attack(m_pEnemy, 0, 1'000);
    m_pEnemy->SetHeiryoku(100);
    m_pEnemy->SetHeiryokuAtTick(10'000 - 93);
    m_pUnit->SetEngageClock(1'000);
    m_pUnit->UpdateBattle();
    EXPECT_EQ(m_pEnemy->nGetHeiryoku(), 0);
    EXPECT_EQ(CBtlRecord::psGetUnitRecord(0)->nAttackCount, 93 + 100) << "only the troops it had";
    EXPECT_EQ(CBtlRecord::psGetUnitRecord(0)->byDebacle, 1);
    EXPECT_EQ(CBtlRecord::psGetUnitRecord(16)->byDebacled, 1);
    m_pUnit->SetEngageClock(2'000);
    m_pUnit->UpdateBattle();
    EXPECT_EQ(CBtlRecord::psGetUnitRecord(0)->byDebacle, 1) << "no troops before: no rout";
}

// A routed target loses officer endurance; at 0 the attacker is its captor and the record counts the
// officer once; under plan 34 (chosen and a plan in effect) the blow takes all 1,000 at once.
TEST_F(UnitStrikeTest, EnduranceBlowAtARoutedTarget)
{
    SetParam(205, 150);
    SetParam(206, 10);
    Attack(m_pEnemy, 0, 0);
    m_pEnemy->SetState(m_pEnemy->dwGetState() | U::kUnitRouted);
    m_pEnemy->SetOfficerEndurance(20);
    const int32_t blow = (150 - m_pEnemy->nGetBuryoku()) / 10;
    m_pUnit->UpdateBattle();
    EXPECT_EQ(m_pEnemy->nGetOfficerEndurance(), std::max(20 - std::max(blow, 5), 0));
    for (int32_t t = 0; t < 10; ++t) {
        m_pUnit->UpdateBattle();
    }
    EXPECT_EQ(m_pEnemy->nGetOfficerEndurance(), 0);
    EXPECT_EQ(m_pEnemy->pcGetCaptor(), m_pUnit);
    EXPECT_EQ(CBtlRecord::psGetUnitRecord(0)->byAnnihilate, 1);
    EXPECT_EQ(CBtlRecord::psGetUnitRecord(16)->byAnnihilated, 1);
    EXPECT_TRUE(CBtlRecord::IsAnnihilateBushouID(0, m_pEnemy->eGetBushouID()));
    m_pEnemy->SetOfficerEndurance(1'000);
    m_pWorld->Scene().SetHisaku(0, static_cast<EHisaku>(34));
    m_pWorld->Scene().SetHisakuEffected(0, static_cast<EHisaku>(34));
    m_pUnit->UpdateBattle();
    EXPECT_EQ(m_pEnemy->nGetOfficerEndurance(), 0);
    m_pWorld->Scene().SetHisaku(0, static_cast<EHisaku>(-1));
    m_pWorld->Scene().SetHisakuEffected(0, static_cast<EHisaku>(-1));
}

// A headquarters: offline S is the other side's reserve held at 100,000; the damage is lowered to the
// reserve, taken from it, a share booked as wounded, and counted in the headquarters' and attacker's
// rows; under plan 13 of the defender P196 applies.
TEST_F(UnitStrikeTest, HeadQuartersStrike)
{
    m_pWorld->PutHeadQuarters(1, CNPOINT(64 + 45, 64 + 40));
    CBtlObjHeadQuarters& hq = *m_pWorld->Objects().pcGetHeadQuartersBySide(1);
    CBtlSceneManager& scene = m_pWorld->Scene();
    scene.SetYobihei(250'000, 1);
    Attack(&hq, 0, 0);
    // (200 + 100 - 55) x (10,000 + 100,000 + 1,000) / 1,000 x 30 / 10.
    const int32_t damage = 245 * 111'000 / 1'000 * 30 / 10;
    EXPECT_EQ(m_pUnit->nGetDamageForHeadQuarters(), damage);
    m_pUnit->UpdateBattle();
    EXPECT_EQ(scene.nGetYobihei(1), 250'000 - damage);
    EXPECT_EQ(scene.nGetHeadQuartersDamagedHeiryoku(1), damage * 20 / 100);
    EXPECT_EQ(CBtlRecord::psGetHeadQuartersRecord(1)->nDamageCount, damage);
    EXPECT_EQ(CBtlRecord::psGetUnitRecord(0)->nAttackCount, damage);
    EXPECT_TRUE(CBtlRecord::IsHeadQuartersAttacked(1));
    EXPECT_TRUE(hq.isUnderAttack());
    scene.SetHisakuEffected(1, static_cast<EHisaku>(13));
    EXPECT_EQ(m_pUnit->nGetDamageForHeadQuarters(), damage * 150 / 100) << "the reserve still above 100,000";
    scene.SetHisakuEffected(1, static_cast<EHisaku>(-1));
    scene.SetYobihei(50, 1);
    m_pUnit->SetEngageClock(1'000);
    m_pUnit->UpdateBattle();
    EXPECT_EQ(scene.nGetYobihei(1), 0) << "lowered to the reserve";
    scene.SetYobihei(0, 1);
}

// P196 applies to a unit's strikes on a headquarters and a gate when the other side's plan 13 is in
// effect, or when a campaign's battle event gives the unit's own side plan 34 (not the other side's,
// and not outside a campaign).
TEST_F(UnitStrikeTest, ThePlanConditionOfHeadQuartersAndGateDamage)
{
    m_pWorld->PutHeadQuarters(1, CNPOINT(64 + 45, 64 + 40));
    CBtlObjHeadQuarters& hq = *m_pWorld->Objects().pcGetHeadQuartersBySide(1);
    CBtlSceneManager& scene = m_pWorld->Scene();
    scene.SetYobihei(250'000, 1);
    SetParam(626, 200);
    Attack(&hq, 0, 0);
    const int32_t plain = m_pUnit->nGetDamageForHeadQuarters();
    const int32_t plainGate = m_pUnit->nGetDamageForDoor(0);
    CBtlEvent event;
    struct SCase {
        const char* pszName;
        int32_t nOtherPlan;
        int32_t nEventSide;
        int32_t nCampaign;
        bool bFactor;
    };
    const SCase cases[] = {
        {"none", -1, -1, 1, false},
        {"the other side's plan 13", 13, -1, 0, true},
        {"this side's own plan 13", -1, -1, 0, false},
        {"an event's plan 34 for this side", -1, 0, 1, true},
        {"an event's plan 34 for the other side", -1, 1, 1, false},
        {"an event's plan 34 outside a campaign", -1, 0, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        scene.SetHisakuEffected(1, static_cast<EHisaku>(c.nOtherPlan));
        scene.SetHisakuEffected(0, static_cast<EHisaku>(std::string(c.pszName) == "this side's own plan 13" ? 13 : -1));
        event.SetSidePlan(0, c.nEventSide == 0 ? 34 : -1, 10'000);
        event.SetSidePlan(1, c.nEventSide == 1 ? 34 : -1, 10'000);
        scene.SetBtlEvent(&event);
        scene.SetCampaign(c.nCampaign);
        EXPECT_EQ(m_pUnit->nGetDamageForHeadQuarters(), c.bFactor ? plain * 150 / 100 : plain);
        // The gate's factor applies before its damage is rounded.
        EXPECT_EQ(m_pUnit->nGetDamageForDoor(0) > plainGate, c.bFactor);
    }
    scene.SetHisakuEffected(0, static_cast<EHisaku>(-1));
    scene.SetHisakuEffected(1, static_cast<EHisaku>(-1));
    scene.SetBtlEvent(nullptr);
    scene.SetCampaign(0);
    scene.SetYobihei(0, 1);
}

// Online S is 5 x the unit's troops at tick, with the online defence addend; siege arms 4 strike a
// headquarters every P174 - 400.
TEST_F(UnitStrikeTest, HeadQuartersOnlineAndSiegeInterval)
{
    m_pWorld->PutHeadQuarters(1, CNPOINT(64 + 45, 64 + 40));
    CBtlObjHeadQuarters& hq = *m_pWorld->Objects().pcGetHeadQuartersBySide(1);
    CBtlSceneManager& scene = m_pWorld->Scene();
    scene.SetYobihei(250'000, 1);
    SetParam(1167, 20);
    Attack(&hq, 0, 0);
    m_pWorld->Scene().SetOnlineType(1);
    // (200 + 100 - 60) x (10,000 + 50,000 + 1,000) / 1,000 x 30 / 10.
    EXPECT_EQ(m_pUnit->nGetDamageForHeadQuarters(), 240 * 61'000 / 1'000 * 30 / 10);
    m_pWorld->Scene().SetOnlineType(0);
    m_pUnit->SetHeika(static_cast<EHeika>(4));
    EXPECT_EQ(FallTicks(13, [&scene] { return scene.nGetYobihei(1); }), (std::vector<int32_t>{0, 6, 12}));
    scene.SetYobihei(0, 1);
}

// A fort: struck every P174 less 500 for arms 4; at 0 it falls, its effect ends and the units
// garrisoned in it are freed; a fallen fort is not struck.
TEST_F(UnitStrikeTest, FortFallsAndFreesItsGarrison)
{
    CBtlObjFort& fort = m_pWorld->PutFort(2, CNPOINT(64 + 44, 64 + 38), 1, 40);
    fort.SetIndex(2);
    fort.SetEffectKind(7);
    U& garrison = Make(17, 1'000, ptNode(60, 60));
    garrison.rGetStateStack().Push(UNIT_STATE_AT_FORT, nullptr, nullptr, nullptr, 0);
    garrison.SetGarrisonFort(2);
    Attack(&fort, 0, 0);
    const int32_t damage = m_pUnit->nGetDamageForFort(0);
    EXPECT_EQ(damage, 15) << "destruction 30 / 2";
    EXPECT_EQ(FallTicks(11, [&fort] { return fort.nGetEndurance(); }), (std::vector<int32_t>{0, 10}));
    EXPECT_EQ(fort.nGetEndurance(), 40 - 30);
    for (int32_t t = 11; t < 30; ++t) {
        m_pUnit->UpdateBattle();
    }
    EXPECT_EQ(fort.nGetEndurance(), 0);
    EXPECT_EQ(garrison.nGetGarrisonFort(), 6);
    EXPECT_TRUE(CBtlRecord::IsOrdinaryFortAttacked());
    EXPECT_FALSE(CBtlRecord::IsSpecialFortAttacked());
}

// A duel's result: a score of 150 costs troops x 75 / 200 without agitation, 200 costs half and
// agitates; the winner counts the troops removed, and the result applies once.
TEST_F(UnitStrikeTest, DuelResultAppliesOnce)
{
    SetParam(273, 8'000);
    for (const auto& [score, lost, agitated] : std::vector<std::tuple<int32_t, int32_t, bool>>{{150, 3'750, false},
                                                                                                {200, 5'000, true}}) {
        m_pEnemy->SetHeiryoku(10'000);
        m_pEnemy->SetState(m_pEnemy->dwGetState() & ~U::kUnitAgitated);
        *m_pEnemy->pcGetSingleCombatResult() = CSingleCombatResult{{0, 16, score, 0}};
        const int32_t counted = CBtlRecord::psGetUnitRecord(0)->nAttackCount;
        m_pEnemy->UpdateBattle();
        m_pEnemy->UpdateBattle();
        EXPECT_EQ(m_pEnemy->nGetHeiryoku(), 10'000 - lost) << score;
        EXPECT_EQ(CBtlRecord::psGetUnitRecord(0)->nAttackCount - counted, lost);
        EXPECT_EQ((m_pEnemy->dwGetState() & U::kUnitAgitated) != 0, agitated);
        EXPECT_EQ(m_pEnemy->pcGetSingleCombatResult()->anWord[1], -1);
    }
}

// The duel test of an attack beat: against a unit whose own target is the striker, with officers who
// may duel (war abilities 95 and 80) and the roll passing, the striker asks for the duel of the pair
// (order 11 with the two units, side 0, on the main queue) and marks the battle's duel done, so that his
// later beats ask for none; with the target's target elsewhere no beat asks.
TEST_F(UnitStrikeTest, AnAttackBeatAsksForTheDuelOnce)
{
    // The roll's draw from 0 (always 0) below v, lifted over 0 by P257.
    for (int32_t id = 253; id <= 259; ++id) {
        SetParam(id, 0);
    }
    SetParam(257, -1'000);
    const int32_t wars[2] = {95, 80};
    U* units[2] = {m_pUnit, m_pEnemy};
    for (int32_t k = 0; k < 2; ++k) {
        CUnitSrc& source = m_aSource[k * 16];
        source.nBuryoku = wars[k];
        source.nBravery = 4;
        units[k]->SetBuryoku(wars[k]);
    }
    CBtlCommandQueue& queue = m_pWorld->Units().rGetMainQueue();
    struct SCase {
        const char* pszName;
        bool bLocked;  // the target's own target is the striker
        uint32_t uiAsked;
    };
    for (const SCase& c : {SCase{"elsewhere", false, 0}, SCase{"locked on each other", true, 1}}) {
        SCOPED_TRACE(c.pszName);
        queue.Reset(0);
        m_pWorld->Scene().SetDoneSingleCombat(0);
        m_pEnemy->rGetStateStack().Reset();
        if (c.bLocked) {
            m_pEnemy->rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, m_pUnit, m_pUnit, 0);
        }
        Attack(m_pEnemy, 0, 1'000);
        HitTicks(31);
        ASSERT_EQ(queue.uiGetPending(0), c.uiAsked);
        EXPECT_EQ(m_pWorld->Scene().isDoneSingleCombat(), c.bLocked ? 1 : 0);
    }
    // The order as it runs (the pair no longer fit to duel, so that it stops at its check).
    std::vector<CBtlCommand> ran;
    queue.SetExecuteObserver([](void* context, const CBtlCommand& order, int32_t, char) {
        static_cast<std::vector<CBtlCommand>*>(context)->push_back(order);
    }, &ran);
    m_pEnemy->SetHeiryoku(999);
    queue.Execute(1'000'000, 0, 0);
    queue.SetExecuteObserver(nullptr, nullptr);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].eCommand, BTL_COMMAND_SINGLE_COMBAT_DO);
    EXPECT_EQ(ran[0].anParam[0], 0);
    EXPECT_EQ(ran[0].anParam[1], 16);
}

// A gate: (destruction / 2) x P626 / 100 offline, fixed, struck every P174; the record's gate flag; in
// a map war twice the damage.
TEST_F(UnitStrikeTest, GateStrike)
{
    SetParam(626, 200);
    CBtlObjDoor& gate = m_pWorld->PutGate(0, CNPOINT(64 + 42, 64 + 40), 1'000);
    Attack(&gate, 0, 0);
    EXPECT_EQ(m_pUnit->nGetDamageForDoor(0), 30);
    EXPECT_EQ(FallTicks(11, [&gate] { return gate.nGetEndurance(); }), (std::vector<int32_t>{0, 10}));
    EXPECT_EQ(gate.nGetEndurance(), 1'000 - 60);
    EXPECT_TRUE(CBtlRecord::IsGateAttacked());
    m_pWorld->Scene().SetMapWarBattle(1);
    EXPECT_EQ(m_pUnit->nGetDamageForDoor(0), 60);
}

TEST_F(UnitStrikeTest, AnEleventhWayPointIsIgnored)
{
    for (int32_t k = 0; k < 11; ++k) {
        m_pUnit->AddMiddleTarget(CNPOINT(k, k));
        m_pUnit->AddMiddleTargetVirtual(CNPOINT(k, k));
    }
    EXPECT_EQ(m_pUnit->nGetMiddleTargetNum(), 10);
    EXPECT_EQ(m_pUnit->nGetMiddleTargetVirtualNum(), 10);
    EXPECT_NE(m_pUnit->dwGetState() & U::kUnitWayPointsDrawn, 0u);
    m_pUnit->ClearMiddleTargetVirtual();
    EXPECT_EQ(m_pUnit->dwGetState() & U::kUnitWayPointsDrawn, 0u);
}

}  // namespace unit_damage_test
