// The fort defence on constructed battles: units tied to the first sound special fort, who routes
// (the troop limit, the second force while the fort holds, the enemy's plan 19, a unit at no point),
// recovery at the headquarters, the matched counter-attack that stops once the weighted strength
// reaches the enemy's, and the relief of threatened DF forts, by the commander's nature rank.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/btl_algo_strategies.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_base_obj.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"

namespace algo_test {
namespace {

using Algo = CUnitFormation::SAlgoBlock;

class CAlgoFortTest : public CAlgoTest {
protected:
    void SetUp() override
    {
        CAlgoTest::SetUp();
        m_pWorld->PutHeadQuarters(0, CNPOINT(70, 100));
        m_pWorld->PutHeadQuarters(1, CNPOINT(140, 100));
        ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
        m_Manager.pcGetMapInfo()->SetCurrentLine(1, 1);
        ASSERT_TRUE(m_Fort.bCreate(0, &m_pWorld->Heap()));
    }
    void TearDown() override
    {
        m_Fort.Destroy();
        CAlgoTest::TearDown();
    }
    // Fort slot n of the kind and endurance; the map's special fort when asked.
    CBtlObjFort& Fort(int32_t n, int32_t kind, int32_t endurance, bool special)
    {
        CBtlObjFort& fort = m_pWorld->PutFort(n, CNPOINT(120 + n * 4, 100), 1, endurance);
        fort.SetEffectKind(kind);
        if (special) {
            m_Manager.pcGetMapInfo()->SetSpecialFort(n);
        }
        return fort;
    }
    IBtlFocusableObj* Home(int32_t side) { return m_pWorld->Objects().pcGetHeadQuartersBySide(side); }
    void Active(const std::vector<CUnitFormation*>& units)
    {
        m_Fort.pcGetActiveList()->ClearAll();
        for (auto it = units.rbegin(); it != units.rend(); ++it) {
            m_Fort.pcGetActiveList()->Add(*it, 0, 0);
        }
    }
    CBtlAlgoDefenceFort m_Fort;
};

TEST_F(CAlgoFortTest, UnitsAreTiedToTheFirstSoundSpecialFortAndARunningTimerIsLeftAlone)
{
    Fort(0, 2, 19, false);
    CBtlObjFort& sound = Fort(1, 3, 20, false);
    Fort(2, 6, 500, true);
    CUnitFormation& unit = Unit(16, 40, 60);
    CUnitFormation& timed = Unit(17, 42, 60);
    timed.rGetAlgo().dwFlags |= Algo::kTimerRunning;
    Active({&unit, &timed});
    m_Fort.ExecDeffenceFort(BTL_SIDE_DEFENCE);
    EXPECT_EQ(unit.rGetAlgo().pTarget, &sound);
    EXPECT_EQ(unit.rGetAlgo().nCancelTimer, CBtlAlgoDefenceFort::kFortMs);
    EXPECT_EQ(timed.rGetAlgo().pTarget, &sound);
    EXPECT_EQ(timed.rGetAlgo().nCancelTimer, 0);
}

TEST_F(CAlgoFortTest, RoutingFollowsTheTroopLimitTheFortsEnduranceAndThePlanOfTheEnemy)
{
    struct SCase {
        const char* name;
        int32_t slot;
        int32_t troops;
        int32_t fortEndurance;
        int32_t enemyPlan;
        bool routed;
    };
    // Tuning 523 (a sound special fort) is 100; every unit was formed with 20,000 troops, so a
    // weakened one (troops x 8 below that) carries the rout flag on side 0 at once.
    const SCase cases[] = {
        {"first force, 1,499", 0, 1'499, 500, -1, true},
        {"first force, 1,500", 0, 1'500, 500, -1, false},
        {"second force, fort holds", 8, 1'000, 500, -1, false},
        {"second force, fort weak", 8, 1'000, 50, -1, true},
        {"second force, fort weak, plan 19", 8, 1'000, 50, 19, false},
    };
    SetParam(523, 100);
    for (const SCase& c : cases) {
        Fort(0, 1, c.fortEndurance, true);
        Scene().SetHisakuEffected(1, static_cast<EHisaku>(c.enemyPlan));
        CUnitFormation& unit = Unit(c.slot, 40, 60);
        unit.SetSortieHeiryoku(20'000);
        unit.SetHeiryoku(c.troops);
        Active({&unit});
        m_Sent.clear();
        m_Fort.ExecRout(BTL_SIDE_ATTACK);
        EXPECT_EQ(m_Fort.pcGetActiveList()->psSearchObj(&unit) == nullptr, c.routed) << c.name;
        EXPECT_EQ(unit.rGetAlgo().pTarget == Home(0), c.routed) << c.name;
        EXPECT_EQ(m_Sent.size(), c.routed ? 1u : 0u) << c.name;
        EXPECT_EQ((unit.rGetAlgo().dwFlags & Algo::kRout) != 0, c.routed) << c.name;
        unit.rGetAlgo() = Algo{};
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
    Scene().SetHisakuEffected(1, static_cast<EHisaku>(-1));
}

TEST_F(CAlgoFortTest, ADefenderAtNoPointReadsNoPointFlagsAndWeakenedUnitsRecoverAtHome)
{
    Fort(0, 1, 500, true);
    CUnitFormation& unit = Unit(16, 40, 60);
    unit.SetSortieHeiryoku(20'000);
    unit.SetHeiryoku(1'000);
    unit.SetHeiryokuMax(4'000);
    // Defence point index 255: no point record is read, the flag test passes.
    unit.rGetAlgo().uiDefencePointIndex = Algo::kNoPoint;
    Active({&unit});
    m_Fort.ExecRout(BTL_SIDE_DEFENCE);
    EXPECT_EQ(m_Fort.pcGetActiveList()->nGetCount(), 0);
    EXPECT_EQ(unit.rGetAlgo().pTarget, Home(1));
    // Recovery needs a gate that is no barrier and is not attacked.
    m_pWorld->PutGate(0, CNPOINT(110, 100), 500);
    unit.rGetAlgo().dwFlags |= Algo::kRout;
    CFocusableObjList free;
    free.Add(&unit, -1, 0);
    m_Fort.ReflexGoForRecover(BTL_SIDE_DEFENCE, &free);
    EXPECT_EQ(unit.rGetAlgo().pDestination, Home(1));
    EXPECT_EQ(free.nGetCount(), 0);
}

TEST_F(CAlgoFortTest, TheCounterAttackStopsOnceTheWeightedStrengthReachesTheEnemysAndTakesEveryoneWithoutALimit)
{
    struct SCase {
        int32_t enough;
        int32_t sentToFirst;
    };
    // Three spearmen of 2,000 troops against a cavalry unit of 3,000: matched (class 2), each counts
    // 2,000 x 50 x 100 / 100; the enemy needs 3,000 x 50. With tuning 551 at 100 two suffice; at 0
    // the weighted sum never reaches the need and every candidate goes to the first enemy.
    const SCase cases[] = {{100, 2}, {0, 3}};
    SetParam(548, 100);
    SetParam(549, 100);
    SetParam(550, 100);
    for (const SCase& c : cases) {
        SetParam(551, c.enough);
        CUnitFormation& enemy = Unit(0, 50, 60);
        enemy.SetHeiryoku(3'000);
        enemy.SetHeikaCategory(1);
        CFocusableObjList free;
        std::vector<CUnitFormation*> own;
        for (int32_t slot = 16; slot < 19; ++slot) {
            CUnitFormation& unit = Unit(slot, 30 + slot, 60);
            unit.SetHeiryoku(2'000);
            unit.SetHeikaCategory(0);
            own.push_back(&unit);
        }
        for (auto it = own.rbegin(); it != own.rend(); ++it) {
            free.Add(*it, -1, 0);
        }
        CFocusableObjList enemies;
        enemies.Add(&enemy, -1, 0);
        m_Fort.ReflexAttackAroundFort(&free, &enemies, 0, 0, BTL_SIDE_DEFENCE);
        int32_t sent = 0;
        for (const CUnitFormation* unit : own) {
            sent += unit->rGetAlgo().pDestination == &enemy ? 1 : 0;
        }
        EXPECT_EQ(sent, c.sentToFirst) << c.enough;
        EXPECT_EQ(free.nGetCount(), 3 - c.sentToFirst) << c.enough;
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
}

TEST_F(CAlgoFortTest, InACampaignTheCounterAttackLeavesAnEnemyWaitingOnAnEventAlone)
{
    struct SCase {
        int32_t nCampaign;
        bool bWaits;
        bool bSent;
    };
    // Only the pair of a campaign battle and an enemy a battle event sent to wait removes the enemy.
    const SCase cases[] = {{1, true, false}, {0, true, true}, {1, false, true}};
    SetParam(551, 100);
    CBtlObjPoint point;
    point.SetMilliMeterPos(ptNode(40, 40));
    for (const SCase& c : cases) {
        Scene().SetCampaign(c.nCampaign);
        CUnitFormation& enemy = Unit(0, 50, 60);
        enemy.SetHeiryoku(3'000);
        enemy.SetWait(c.bWaits ? &point : nullptr, 1);
        CUnitFormation& unit = Unit(16, 46, 60);
        unit.SetHeiryoku(2'000);
        CFocusableObjList free;
        free.Add(&unit, -1, 0);
        CFocusableObjList enemies;
        enemies.Add(&enemy, -1, 0);
        m_Fort.ReflexAttackAroundFort(&free, &enemies, 0, 0, BTL_SIDE_DEFENCE);
        EXPECT_EQ(unit.rGetAlgo().pDestination == &enemy, c.bSent) << c.nCampaign << c.bWaits;
        enemy.SetWait(nullptr, 0);
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
    Scene().SetCampaign(0);
}

TEST_F(CAlgoFortTest, ThreatenedDfFortsAreRelievedUnlessHeldOrAnEnemyIsWithinTheSpecialFortsReach)
{
    struct SCase {
        const char* name;
        int32_t specialRange;
        bool held;
        bool relieved;
    };
    // Rank S (no commander: tuning 619 at 100 always passes): every free unit chose the threatened
    // DF fort (the enemy about 20,900 from it, within its reach of 102,400); the one valued least (the
    // slower) goes to the special fort and the others to the DF fort.
    const SCase cases[] = {
        {"relieved", 1, false, true},
        {"an enemy within the special fort's reach", 2'000, false, false},
        {"the DF fort already held", 1, true, false},
    };
    SetParam(619, 100);
    m_pWorld->PutGate(0, CNPOINT(110, 100), 500);
    for (const SCase& c : cases) {
        CBtlObjFort& special = Fort(0, 1, 500, true);
        special.SetEffectRange(c.specialRange);
        CBtlObjFort& df = Fort(5, 6, 500, false);
        df.SetEffectRange(100);
        const CNPOINT dfAt = btl_algo::ptTargetOf(df);
        CUnitFormation& enemy = Make(0, 1'000, CNPOINT(dfAt.x, dfAt.y + 4'096));
        std::vector<CUnitFormation*> own;
        for (int32_t slot = 16; slot < 18; ++slot) {
            CUnitFormation& unit = Unit(slot, 60 - 20 * (slot - 16), 60);
            unit.SetHeiryoku(2'000);
            unit.SetBattleValue(CUnitFormation::BATTLE_VALUE_MOBILITY, 100'000 / (slot - 15));
            own.push_back(&unit);
        }
        if (c.held) {
            own[0]->rGetAlgo().pDestination = &df;
        }
        CFocusableObjList free;
        for (auto it = own.rbegin(); it != own.rend(); ++it) {
            free.Add(*it, -1, 0);
        }
        m_Fort.ReflexGoToDFFort(BTL_SIDE_DEFENCE, &free);
        EXPECT_EQ(own[0]->rGetAlgo().pDestination, c.relieved || c.held ? &df : nullptr) << c.name;
        EXPECT_EQ(own[1]->rGetAlgo().pDestination, c.relieved ? &special : nullptr) << c.name;
        EXPECT_EQ(free.nGetCount(), c.relieved ? 0 : 2) << c.name;
        (void)enemy;
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
}

TEST_F(CAlgoFortTest, TheCommandersNatureRankChoosesItsChanceAndHowDfFortsAreRelieved)
{
    struct SCase {
        const char* name;
        int32_t nature;  // the commander's nature rank: 3 S, 2 A, 1 B, 0 C
        int32_t enemyTroops;
        IBtlFocusableObj* first;  // where the faster unit goes (the DF fort, the special fort or nowhere)
        int32_t firstMs;
        IBtlFocusableObj* second;
        int32_t secondMs;
    };
    // Two free units of 2,000 troops, the faster listed first, both choosing the threatened DF fort.
    // Only the rank's own chance (tuning 619 + rank) is 100, the others 0. Rank A sends both to the
    // DF fort unless their troops fall short of the enemy near it, then the last of them (the slower)
    // holds the special fort instead; ranks B and C send none when short, and otherwise send in list
    // order until the troops sent exceed the enemy's.
    constexpr int32_t kRelief = CBtlAlgoDefenceFort::kReliefMs;
    constexpr int32_t kHold = CBtlAlgoDefenceFort::kFortMs;
    IBtlFocusableObj* const df = &m_pWorld->PutFort(5, CNPOINT(140, 100), 1, 500);
    IBtlFocusableObj* const special = &m_pWorld->PutFort(0, CNPOINT(120, 100), 1, 500);
    const SCase cases[] = {
        {"A, enough", 2, 1'000, df, kRelief, df, kRelief},
        {"A, short", 2, 5'000, df, kRelief, special, kHold},
        {"A, exactly the enemy's troops", 2, 4'000, df, kRelief, special, kHold},
        {"B, one exceeds", 1, 1'000, df, kRelief, nullptr, 0},
        {"B, both needed", 1, 3'000, df, kRelief, df, kRelief},
        {"B, short", 1, 5'000, nullptr, 0, nullptr, 0},
        {"B, exactly the enemy's troops", 1, 4'000, nullptr, 0, nullptr, 0},
        {"C, one exceeds", 0, 1'000, df, kRelief, nullptr, 0},
        {"C, short", 0, 5'000, nullptr, 0, nullptr, 0},
        {"a rank out of the table reads S's chance", 7, 1'000, df, kRelief, special, kRelief},
    };
    auto param = std::make_unique<CBtlSceneManager::SInitParam>();
    param->aeCommander[0] = static_cast<EPerson>(-1);
    param->aeCommander[1] = static_cast<EPerson>(300);
    Scene().SetInitParam(param.get());
    m_pWorld->PutGate(0, CNPOINT(110, 100), 500);
    for (const SCase& c : cases) {
        Person(300).NatureRank(c.nature);
        const int32_t rank = c.nature >= 0 && c.nature <= 3 ? 3 - c.nature : 0;
        for (int32_t r = 0; r < 4; ++r) {
            SetParam(619 + r, r == rank ? 100 : 0);
        }
        Fort(0, 1, 500, true).SetEffectRange(1);
        CBtlObjFort& fort = Fort(5, 6, 500, false);
        fort.SetEffectRange(100);
        const CNPOINT dfAt = btl_algo::ptTargetOf(fort);
        Make(0, 1'000, CNPOINT(dfAt.x, dfAt.y + 4'096)).SetHeiryoku(c.enemyTroops);
        std::vector<CUnitFormation*> own;
        for (int32_t slot = 16; slot < 18; ++slot) {
            CUnitFormation& unit = Unit(slot, 60 - 20 * (slot - 16), 60);
            unit.SetHeiryoku(2'000);
            unit.SetBattleValue(CUnitFormation::BATTLE_VALUE_MOBILITY, 100'000 / (slot - 15));
            own.push_back(&unit);
        }
        CFocusableObjList free;
        for (auto it = own.rbegin(); it != own.rend(); ++it) {
            free.Add(*it, -1, 0);
        }
        m_Fort.ReflexGoToDFFort(BTL_SIDE_DEFENCE, &free);
        EXPECT_EQ(own[0]->rGetAlgo().pDestination, c.first) << c.name;
        EXPECT_EQ(own[0]->rGetAlgo().nCancelTimer, c.firstMs) << c.name;
        EXPECT_EQ(own[1]->rGetAlgo().pDestination, c.second) << c.name;
        EXPECT_EQ(own[1]->rGetAlgo().nCancelTimer, c.secondMs) << c.name;
        EXPECT_EQ(free.nGetCount(), (c.first == nullptr ? 1 : 0) + (c.second == nullptr ? 1 : 0)) << c.name;
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
    // A rank whose own chance is 0 relieves nothing, whatever the other ranks' chances.
    Person(300).NatureRank(2);
    SetParam(619, 100);
    SetParam(620, 0);
    Make(0, 1'000, CNPOINT(btl_algo::ptTargetOf(*df).x, btl_algo::ptTargetOf(*df).y + 4'096));
    CUnitFormation& unit = Unit(16, 60, 60);
    unit.SetHeiryoku(2'000);
    CFocusableObjList free;
    free.Add(&unit, -1, 0);
    m_Fort.ReflexGoToDFFort(BTL_SIDE_DEFENCE, &free);
    EXPECT_EQ(unit.rGetAlgo().pDestination, nullptr);
    EXPECT_EQ(free.nGetCount(), 1);
    Scene().SetInitParam(nullptr);
}

}  // namespace
}  // namespace algo_test
