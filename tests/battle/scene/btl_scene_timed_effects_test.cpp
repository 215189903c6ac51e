// The scene's timed effects: the recovery centre on the ticks whose remaining time is no whole
// multiple of its period, one soldier at least, none for a period of 0 and the whole wound at once for
// a divisor of 0 (never more than the wounded); and a plan's countdown that ends it on its thirtieth
// tick, taking the ambush's units out of hiding but those whose officer keeps hidden.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"

#include "battle/battle_fixture.h"

namespace btl_scene_timed_effects_test {

using battle_test::CBattleTest;

class BtlTimedEffectsTest : public CBattleTest {};

TEST_F(BtlTimedEffectsTest, TheRecoveryCentreReturnsTheWoundedToTheReserve) {
    struct SCase {
        const char* pszName;
        int32_t nPeriod;
        int32_t nDivisorTwice;
        int32_t nAfterTen;  // the reserve gained over ten ticks from 50 wounded
    };
    const SCase cases[] = {
        {"nine ticks of ten, one soldier each", 1000, 2'000'000'000, 9},
        {"a period of 0 recovers nothing", 0, 2'000'000'000, 0},
        {"a divisor of 0 counts as 1: the whole wound, no more", 1000, 0, 50},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(871, c.nPeriod);
        SetParam(561, c.nDivisorTwice);
        CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
        param.auiSideFlags[1] = CBtlSceneManager::SInitParam::kSideFlagRecovery;
        CreateScene(param);
        m_Scene.IncreaseHeadQuartersDamagedHeiryoku(50, 1);
        m_Scene.IncreaseHeadQuartersDamagedHeiryoku(50, 0);
        for (int32_t tick = 0; tick < 10; ++tick) {
            ASSERT_TRUE(bFrame(100));
        }
        EXPECT_EQ(m_Scene.nGetYobihei(1), 100 + c.nAfterTen);
        EXPECT_EQ(m_Scene.nGetHeadQuartersDamagedHeiryoku(1), 50 - c.nAfterTen);
        EXPECT_EQ(m_Scene.nGetYobihei(0), 100);  // side 0 has no recovery centre
        m_Scene.DecreaseHeadQuartersDamagedHeiryoku(1'000, 1);
        m_Scene.DecreaseHeadQuartersDamagedHeiryoku(1'000, 2);
        EXPECT_EQ(m_Scene.nGetHeadQuartersDamagedHeiryoku(1), 0);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

TEST_F(BtlTimedEffectsTest, AnAmbushPlanEndsOnItsThirtiethTick) {
    g_GameData.cGetHisakuElement()->pGetRecord(12)->Set<SHisakuSaveData::kNumber>(12);
    CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
    EXPECT_TRUE(param.psGetUnitSrc(0, 1)->bCreate(static_cast<EPerson>(101), static_cast<EHeika>(0), 1000, 0));
    param.aUnitSrc[0][1].auiSkill[19] = 1;
    CreateScene(param);
    for (const int32_t slot : {0, 1}) {
        CUnitFormation& unit = *m_Units.pcGetUnit(slot);
        unit.SetState(unit.dwGetState() | CUnitFormation::kUnitInAmbush);
    }
    m_Scene.SetHisakuEffected(0, static_cast<EHisaku>(12));
    m_Scene.SetHisakuTime(0, 3'000, 3'000);
    for (int32_t tick = 1; tick < 30; ++tick) {
        ASSERT_TRUE(bFrame(100));
        EXPECT_EQ(m_Scene.nGetHisakuProgress(0), tick * 100 / 30) << tick;
    }
    EXPECT_EQ(m_Scene.eGetHisakuEffected(0), 12);
    ASSERT_TRUE(bFrame(100));
    EXPECT_EQ(m_Scene.eGetHisakuEffected(0), -1);
    EXPECT_EQ(m_Scene.nGetHisakuProgress(0), 100);
    EXPECT_EQ(m_Units.pcGetUnit(0)->dwGetState() & CUnitFormation::kUnitInAmbush, 0u);
    EXPECT_NE(m_Units.pcGetUnit(1)->dwGetState() & CUnitFormation::kUnitInAmbush, 0u);
}

}  // namespace btl_scene_timed_effects_test
