// A unit's derived status: the attack intervals (the attack interval at least 1, the special one at
// least 5,000, the latent one equal, twice or never), the values from the officer and the arms, the
// speed's bounds and scale, and the sums that pass 32 bits held at the largest value.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "battle/field/btl_obj_fort.h"
#include "battle/field/unit_formation.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/technology.h"

#include "battle/field/unit_field_fixture.h"

namespace unit_status_test {

using battle_test::CUnitFieldTest;
using U = CUnitFormation;
using H = SHeikaSaveData;

class UnitStatusTest : public CUnitFieldTest {
protected:
    // Arms 0's record, the arms of the units made here.
    static H& Arms() { return CUnitFieldTest::Arms(0); }
};

TEST_F(UnitStatusTest, TheIntervals)
{
    struct SCase {
        int32_t nAttackBase;
        int32_t nSpecialBase;
        uint32_t uiLatent;
        int32_t nAttack, nSpecial, nLatent;
    };
    const SCase cases[] = {
        {800, 6'000, 0x0, 800, 6'000, INT_MAX},  {0, 0, 0x8, 1, 5'000, 5'000},
        {-50, 4'999, 0x4, 1, 5'000, 10'000},     {1, 131'071, 0xC, 1, 131'071, 131'071},
        {131'071, 5'001, 0x4, 131'071, 5'001, 10'002},
    };
    U& unit = Make(0, 1'000, ptNode(40, 40));
    for (const SCase& c : cases) {
        Arms().Set<H::kPostAttackTime>(c.nAttackBase);
        Arms().Set<H::kSpecialAttackTime>(c.nSpecialBase);
        unit.SetLatent(c.uiLatent);
        unit.UpdateStatus();
        EXPECT_EQ(unit.nGetAttackInterval(), c.nAttack) << c.nAttackBase;
        EXPECT_EQ(unit.nGetSpecialInterval(), c.nSpecial) << c.nSpecialBase;
        EXPECT_EQ(unit.nGetLatentInterval(), c.nLatent) << c.uiLatent;
    }
}

// The values from leadership 60 and the arms' coefficients, the speed between its least value and
// its cap, scaled by 1,024, and the start delay only in ranged mode.
TEST_F(UnitStatusTest, TheValuesFromTheOfficerAndTheArms)
{
    Arms().Set<H::kDirectAttack>(100);
    Arms().Set<H::kIndirectAttack>(50);
    Arms().Set<H::kHakai>(200);
    Arms().Set<H::kProtection>(120);
    Arms().Set<H::kRange>(2);
    Arms().Set<H::kPreAttackTime>(700);
    struct SCase {
        int32_t nMobile;
        int32_t nSpeed;
    };
    const SCase speeds[] = {{5, kLeastSpeed * 1'024}, {40, 40 * 1'024}, {120, 100 * 1'024}};
    for (const SCase& c : speeds) {
        Arms().Set<H::kMobile>(c.nMobile);
        U& unit = Make(0, 20'000, ptNode(40, 40));
        EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_MOBILITY), c.nSpeed) << c.nMobile;
        EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_POWER), 60);
        EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_OFFENCE), 600);
        EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_LR_OFFENCE), 300);
        EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_DEFENCE), 720);
        EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_DESTRUCTION), 60 * 200 / 100 + 20'000 / 5'000);
        EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_RANGE), 2 * 50 / 10 * 10 * 10 * 1'024 / 10);
        EXPECT_EQ(unit.nGetAlertRange(), (60 * 60 / 20 + 400) * 10 / 10);
        EXPECT_EQ(unit.nGetAttackStartDelay(), 0);
        unit.SetState(unit.dwGetState() | U::kUnitRangedMode);
        unit.UpdateStatus();
        EXPECT_EQ(unit.nGetAttackStartDelay(), 700);
        m_pWorld->Units().DestroyFormation(&unit);
    }
}

// Sums and products beyond 32 bits (an agitation factor near the largest value) are held at the
// largest value: the power and what is built on it never wrap negative; the same unit calm keeps the
// plain values.
TEST_F(UnitStatusTest, SumsBeyond32BitsAreHeld)
{
    Arms().Set<H::kDirectAttack>(1'000);
    Arms().Set<H::kProtection>(1'000);
    SetParam(183, 1 << 30);
    U& unit = Make(0, 1'000, ptNode(40, 40));
    const int32_t calm = unit.nGetBattleValue(U::BATTLE_VALUE_POWER);
    EXPECT_EQ(calm, 60);
    unit.SetState(unit.dwGetState() | U::kUnitAgitated);
    unit.UpdateStatus();
    EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_POWER), INT_MAX);
    EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_OFFENCE), INT_MAX);
    EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_DEFENCE), INT_MAX);
    EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_BASE_POWER), INT_MAX);
    EXPECT_GT(unit.nGetBattleValue(U::BATTLE_VALUE_DESTRUCTION), 0);
}

// Troops lost add their wounded share (parameter 160 in percent) and never go below 0; wounded come
// back at most up to the troops maximum and never more than there are.
TEST_F(UnitStatusTest, TroopsLostAndWonBack)
{
    SetParam(160, 50);
    U& unit = Make(0, 300, ptNode(40, 40));
    unit.SetShouhei(0);
    EXPECT_EQ(unit.nReduceHeiryoku(500), 300);
    EXPECT_EQ(unit.nGetHeiryoku(), 0);
    EXPECT_EQ(unit.nGetShouhei(), 150);
    EXPECT_EQ(unit.nReduceHeiryoku(-5), 0);
    unit.RecoveryHeiryokuFromDamaged(100);
    EXPECT_EQ(unit.nGetHeiryoku(), 100);
    EXPECT_EQ(unit.nGetShouhei(), 50);
    unit.RecoveryHeiryokuFromDamaged(1'000);
    EXPECT_EQ(unit.nGetHeiryoku(), 150);
    EXPECT_EQ(unit.nGetShouhei(), 0);
    unit.SetShouhei(1'000);
    unit.RecoveryHeiryokuFromDamaged(1'000);
    EXPECT_EQ(unit.nGetHeiryoku(), 300) << "held at the troops maximum";
    EXPECT_EQ(unit.nGetShouhei(), 850);
}

// The forts' effects: an own small fort's words reach the unit wherever it is (and mark it as in a
// small fort), an own fort of kind 6 or more only within its reach, an enemy fort only its attrition
// (not for siege arms); a fallen fort gives nothing. Attrition then takes troops at its ticks.
TEST_F(UnitStatusTest, FortEffectsMerge)
{
    SetParam(551, 7);
    SetParam(552, 150);
    Arms().Set<H::kDirectAttack>(100);
    const auto effect = [](CBtlObjFort& fort, std::initializer_list<int32_t> words) {
        fort.ResetFortEffect();
        SFortEffect& e = const_cast<SFortEffect&>(fort.rGetFortEffect());
        for (int32_t w : words) {
            e.anFlag[w] = 1;
        }
    };
    U& unit = Make(0, 1'000, ptNode(40, 40));
    const int32_t plainAttack = unit.nGetBattleValue(U::BATTLE_VALUE_OFFENCE);
    const int32_t plainAlert = unit.nGetAlertRange();
    CBtlObjFort& small = m_pWorld->PutFort(0, CNPOINT(64 + 10, 64 + 10), 0, 100);
    small.SetEffectKind(2);
    effect(small, {0, 8});
    CBtlObjFort& far = m_pWorld->PutFort(1, CNPOINT(64 + 100, 64 + 100), 0, 100);
    far.SetEffectKind(7);
    effect(far, {7});
    CBtlObjFort& enemy = m_pWorld->PutFort(2, CNPOINT(64 + 100, 64 + 10), 1, 100);
    enemy.SetEffectKind(7);
    effect(enemy, {0, 6});
    SFortEffect merged;
    unit.GetFortEffectMerged(merged);
    EXPECT_EQ(merged.anFlag[0], 1);
    EXPECT_EQ(merged.anFlag[8], 1);
    EXPECT_EQ(merged.anFlag[7], 0) << "out of the far fort's reach";
    EXPECT_EQ(merged.anFlag[6], 1) << "the enemy fort's attrition";
    EXPECT_TRUE(unit.isInSmallFort());
    EXPECT_TRUE(unit.isFortCategoryBoost()) << "spears under word 8";
    EXPECT_TRUE(unit.isFortBoostStarted());
    unit.UpdateStatus();
    EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_OFFENCE), plainAttack + 7);
    EXPECT_EQ(unit.nGetAlertRange(), plainAlert);
    EXPECT_TRUE(unit.isAttritionActive());
    EXPECT_FALSE(unit.isFortBoostStarted()) << "started once";

    small.SetEndurance(0);
    enemy.SetEndurance(0);
    unit.UpdateStatus();
    EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_OFFENCE), plainAttack);
    EXPECT_FALSE(unit.isAttritionActive());
    EXPECT_FALSE(unit.isInSmallFort());
}

// Poison wears a unit down like an enemy fort's attrition, at the ticks of parameter 554: a share of
// its troops by the side's strength (parameters 562, 561 and 179). A routed unit loses nothing, and
// neither does one with nothing on it.
TEST_F(UnitStatusTest, PoisonWearsTheUnitDown)
{
    SetParam(554, 10);
    SetParam(562, 1);
    SetParam(561, 1'000);
    SetParam(179, 100);
    m_pWorld->Scene().SetSideTotalsForTest(0, 2'000, 2'000);
    struct SCase {
        const char* pszName;
        int32_t nPoisonMs;
        uint32_t uiFlags;
        bool bActive;
        int32_t nTroopsAfter;
    };
    // One tick's loss: max(1, ((1 x 2,000 / 1,000) / 2) x 1,000 / 100) = 10.
    const SCase cases[] = {
        {"poisoned", 5'000, 0u, true, 990},
        {"poisoned and routed", 5'000, U::kUnitRouted, false, 1'000},
        {"nothing on it", 0, 0u, false, 1'000},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        U& unit = Make(0, 1'000, ptNode(40, 40));
        unit.SetPoisonTimer(c.nPoisonMs);
        unit.SetState(unit.dwGetState() | c.uiFlags);
        m_pWorld->Scene().SetTick(20);
        unit.UpdateStatus();
        EXPECT_EQ(unit.isAttritionActive(), c.bActive);
        EXPECT_EQ(unit.nGetHeiryoku(), c.nTroopsAfter);
        m_pWorld->Units().DestroyFormation(&unit);
    }
}

// The side's technologies raise a unit's values by their battle factors, each by the unit's arms
// category: attack (melee and ranged) by technologies 0, 3, 6 and defence by 1, 4, 7 for spears,
// cavalry and bows; destruction by 2 for spears and by 9 for siege arms, which have no technology of
// attack or defence. Technology k is given the factor k + 1 at level 1.
TEST_F(UnitStatusTest, TheSidesTechnologiesRaiseTheValues)
{
    Arms().Set<H::kDirectAttack>(100);
    Arms().Set<H::kIndirectAttack>(50);
    Arms().Set<H::kProtection>(100);
    Arms().Set<H::kHakai>(200);
    CTechnologyElement* technologies = g_GameData.cGetTechnologyElement();
    technologies->Bind();
    for (int32_t k = 0; k < 10; ++k) {
        STechnologySaveData* record = technologies->pGetRecord(static_cast<uint32_t>(k));
        record->Set<STechnologySaveData::kNumber>(k);
        record->Set<STechnologySaveData::kBattleBase>(k + 1);
    }
    CBtlSceneManager::SInitParam param;
    CBtlSceneManager& scene = m_pWorld->Scene();
    scene.SetInitParam(&param);
    U& unit = Make(0, 1'000, ptNode(40, 40));
    struct SCase {
        int32_t nCategory;
        int32_t nAttack, nDefence, nDestruction;
    };
    const SCase cases[] = {{0, 1, 2, 3}, {1, 4, 5, 0}, {2, 7, 8, 0}, {3, 0, 0, 10}};
    const U::EBattleValue values[] = {U::BATTLE_VALUE_OFFENCE, U::BATTLE_VALUE_LR_OFFENCE, U::BATTLE_VALUE_DEFENCE,
                                      U::BATTLE_VALUE_DESTRUCTION};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nCategory);
        unit.SetHeikaCategory(c.nCategory);
        int32_t before[4] = {};
        for (int32_t level : {0, 1}) {
            for (int32_t k = 0; k < 10; ++k) {
                param.anTechnologyLevel[0][k] = level;
            }
            unit.UpdateStatus();
            for (int32_t v = 0; v < 4 && level == 0; ++v) {
                before[v] = unit.nGetBattleValue(values[v]);
            }
        }
        EXPECT_EQ(unit.nGetBattleValue(values[0]) - before[0], c.nAttack) << "melee";
        EXPECT_EQ(unit.nGetBattleValue(values[1]) - before[1], c.nAttack) << "ranged";
        EXPECT_EQ(unit.nGetBattleValue(values[2]) - before[2], c.nDefence) << "defence";
        EXPECT_EQ(unit.nGetBattleValue(values[3]) - before[3], c.nDestruction) << "destruction";
    }
    scene.SetInitParam(nullptr);
}

}  // namespace unit_status_test
