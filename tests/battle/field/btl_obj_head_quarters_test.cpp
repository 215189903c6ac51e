// Headquarters: the reach of the camp, the shots at enemy units standing at it (their damage, counters
// reset when a unit leaves, unlike a fort's), the alarms of a long attack and the alert after a quiet
// spell, the wait points ahead of the camp, and the siege's and the fighting's sounds in turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/scene/btl_record.h"
#include "field_objects_fixture.h"

namespace btl_obj_head_quarters_test {

using field_objects_test::CFieldObjectsTest;

class BtlObjHeadQuartersTest : public CFieldObjectsTest {
protected:
    // Side 0's camp (played here) at square (60, 100), damage factor 50, interval 200 ms.
    void SetUp() override
    {
        CFieldObjectsTest::SetUp();
        CBtlRecord::Initialize();
        SetParam(176, 50);
        SetParam(248, 200);
        m_Camp.SetSquarePos(CNPOINT(60, 100));
        m_Camp.ChangeBattleSide(static_cast<EBTL_SIDE>(0));
    }
    // The 2-D sounds and messages of n ticks (each "sound@tick" or "message m@tick").
    std::vector<std::string> Alarms(int32_t ticks, int32_t& tick)
    {
        std::vector<std::string> out;
        for (int32_t t = 0; t < ticks; ++t, ++tick) {
            g_StandInJournal.Clear();
            m_Camp.ManagedUpdate();
            for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
                const std::string name = call->pszName;
                if (name == "BtlSound::Play2D") {
                    out.push_back(std::to_string(call->anArg[0]) + "@" + std::to_string(tick));
                } else if (name == "CComboCombatManager::SetInfoMesDirection") {
                    out.push_back("message " + std::to_string(call->anArg[0]) + "@" + std::to_string(tick));
                }
            }
        }
        return out;
    }

    CBtlObjHeadQuarters m_Camp;
};

// The reach: no range reaches nothing, even at the centre; else any of the 8 x 8 square corners.
TEST_F(BtlObjHeadQuartersTest, RangeZeroNeverReaches)
{
    const CNPOINT c = m_Camp.ptGetCenter();
    EXPECT_EQ(c, CNPOINT(64 * 51'200, 104 * 51'200));
    EXPECT_FALSE(m_Camp.bIsInRange(c, 0));
    EXPECT_TRUE(m_Camp.bIsInRange(c, 1));
    EXPECT_TRUE(m_Camp.bIsInRange(CNPOINT(67 * 51'200 + 999, 107 * 51'200), 1'000)) << "the last corner";
    EXPECT_FALSE(m_Camp.bIsInRange(CNPOINT(68 * 51'200, 108 * 51'200), 51'200));
    EXPECT_TRUE(m_Camp.bIsInsideSquare(CNPOINT(67, 107)));
    EXPECT_FALSE(m_Camp.bIsInsideSquare(CNPOINT(68, 107)));
}

// A unit at the camp is shot at from the first shot on, every interval; once it leaves the camp its
// counters are reset and start again when it returns.
TEST_F(BtlObjHeadQuartersTest, CountersResetWhenAUnitLeavesTheCamp)
{
    CUnitFormation& unit = m_World.Unit(20);
    unit.SetHeiryoku(50'000);
    unit.SetMilliMeterPos(CNPOINT(m_Camp.ptGetCenter().x + 102'400, m_Camp.ptGetCenter().y));
    unit.SetState(CUnitFormation::kUnitNearEnemyHeadQuarters);
    m_World.Units().SetUnit(20, &unit);
    // The camp's side holds 2,000 headquarters troops; the unit's defence is 0 (below 1 counts as 1).
    Scene().SetYobihei(2'000, 0);
    std::vector<int32_t> hits;
    std::vector<int32_t> losses;
    for (int32_t t = 0; t < 6; ++t) {
        const int32_t before = unit.nGetHeiryoku();
        m_Camp.UpdateBattle();
        if (unit.nGetHeiryoku() < before) {
            hits.push_back(t);
            losses.push_back(before - unit.nGetHeiryoku());
        }
    }
    EXPECT_EQ(m_Camp.nGetFirstShot(20), 200) << "102,400 away";
    EXPECT_EQ(hits, (std::vector<int32_t>{2, 4}));
    // Each shot: 50 / 10 x (2,000 + the unit's troops + 1,000) / (1 x 30): 8,833 of 50,000, then 7,361
    // of 41,167; the camp's record adds them up.
    EXPECT_EQ(losses, (std::vector<int32_t>{8'833, 7'361}));
    EXPECT_EQ(CBtlRecord::psGetHeadQuartersRecord(0)->nAttackCount, 8'833 + 7'361);
    unit.SetState(0);
    m_Camp.UpdateBattle();
    EXPECT_EQ(m_Camp.nGetTimeInRange(20), 0);
    EXPECT_EQ(m_Camp.nGetFirstShot(20), 0);
    // A unit of the camp's own side is never shot at.
    CUnitFormation& own = m_World.Unit(1);
    own.SetHeiryoku(50'000);
    own.SetState(CUnitFormation::kUnitNearEnemyHeadQuarters);
    m_World.Units().SetUnit(1, &own);
    m_Camp.UpdateBattle();
    EXPECT_EQ(own.nGetHeiryoku(), 50'000);
}

// Twenty seconds of attack on the camp of the side played here: the short alarm at 5, 10 and 15
// seconds, then the long alarm with message 4 at 20 seconds (the short one restarting with it). The
// first alert needs 25 seconds without attack, later ones 30; only the side played here hears them.
TEST_F(BtlObjHeadQuartersTest, AlarmsAndAlertsOfTheCampPlayedHere)
{
    int32_t tick = 1;
    m_Camp.SetUnderAttack(true);
    EXPECT_EQ(Alarms(200, tick), (std::vector<std::string>{"140@50", "140@100", "140@150", "963@200", "message 4@200"}));
    EXPECT_EQ(m_Camp.nGetAlarmTimer(), 0);
    // 25 quiet seconds fill the alert timer from its start; the next attack is announced.
    m_Camp.SetUnderAttack(false);
    EXPECT_EQ(Alarms(250, tick), std::vector<std::string>{});
    m_Camp.SetUnderAttack(true);
    EXPECT_EQ(Alarms(1, tick), (std::vector<std::string>{"959@451", "message 0@451"}));
    // Later alerts need 30 quiet seconds.
    m_Camp.SetUnderAttack(false);
    Alarms(299, tick);
    m_Camp.SetUnderAttack(true);
    EXPECT_EQ(Alarms(1, tick), std::vector<std::string>{}) << "29.9 seconds";
    m_Camp.SetUnderAttack(false);
    Alarms(1, tick);
    m_Camp.SetUnderAttack(true);
    EXPECT_EQ(Alarms(1, tick), (std::vector<std::string>{"959@753", "message 0@753"}));
    // Another side's camp makes no alarms.
    Scene().SetSideMasks(0x2, 0x3);
    tick = 1;
    EXPECT_EQ(Alarms(200, tick), std::vector<std::string>{});
}

// The first alert after the battle starts: 25 seconds without attack.
TEST_F(BtlObjHeadQuartersTest, TheFirstAlertNeedsTwentyFiveSeconds)
{
    int32_t tick = 1;
    Alarms(249, tick);
    m_Camp.SetUnderAttack(true);
    EXPECT_EQ(Alarms(1, tick), std::vector<std::string>{});
    m_Camp.SetUnderAttack(false);
    Alarms(1, tick);
    m_Camp.SetUnderAttack(true);
    EXPECT_EQ(Alarms(1, tick), (std::vector<std::string>{"959@252", "message 0@252"}));
}

// Wait points: six squares ahead of the centre along the direction, then the lateral and forward steps
// of four squares; a zero direction makes none.
TEST_F(BtlObjHeadQuartersTest, WaitPointsLieAheadOfTheCamp)
{
    const CNPOINT c = m_Camp.ptGetCenter();
    m_Camp.CreateWaitPoint(CNPOINT(0, -32'768));
    EXPECT_EQ(m_Camp.ptGetWaitPoint(0), CNPOINT(c.x, c.y - 307'200));
    EXPECT_EQ(m_Camp.ptGetWaitPoint(1), CNPOINT(c.x, c.y - 307'200 - 204'800)) << "one step forward";
    EXPECT_EQ(m_Camp.ptGetWaitPoint(4), CNPOINT(c.x + 204'800, c.y - 307'200)) << "one step to the side";
    EXPECT_EQ(m_Camp.ptGetWaitFacing(9), CNPOINT(0, -32'768));
    CBtlObjHeadQuarters fresh;
    fresh.SetSquarePos(CNPOINT(60, 100));
    fresh.CreateWaitPoint(CNPOINT(0, 0));
    EXPECT_EQ(fresh.ptGetWaitPoint(0), CNPOINT(0, 0));
    EXPECT_EQ(fresh.nGetAlertTimer(), 5'000);
    EXPECT_EQ(fresh.eGetBattleSide(), 2);
}

// The camp's sounds on the castle's rendered grid, a 1,280 x 720 screen looking at it or far away: the
// siege's loop for another side's camp under attack, the fighting's sound while a unit stands in range,
// none in a time stop, off the screen or in a map war. A sound the camp holds is not asked for again
// while it plays; the fighting's sound starts at most once per 200 ms of the battle's clock.
class BtlObjHeadQuartersSoundTest : public BtlObjHeadQuartersTest {
protected:
    void SetUp() override
    {
        BtlObjHeadQuartersTest::SetUp();
        ASSERT_TRUE(battle_field_world::CBattleFieldWorld::bLoadCastleRenderd());
        m_pSavedMap = g_pBtlMapManager;
        g_pBtlMapManager = &m_Map;
        m_Map.Init(1280, 720);
        Look(m_Camp.ptGetCenterSquare());
        CBtlSceneManager::SetClock(&m_Clock);
    }
    void TearDown() override
    {
        CBtlSceneManager::SetClock(nullptr);
        g_pBtlMapManager = m_pSavedMap;
        battle_field_world::CBattleFieldWorld::ClearRenderd();
        BtlObjHeadQuartersTest::TearDown();
    }
    void Look(const CNPOINT& square)
    {
        CNPOINT focus;
        m_Map.MeterToMapBmp(static_cast<EZoomMode>(0), &focus, CNPOINT(square.x * 50, square.y * 50),
                            static_cast<EGridType>(0));
        m_Map.Update(focus);
    }
    // The 3-D sounds one tick asks for ("sound/loop").
    std::vector<std::string> Sounds()
    {
        g_StandInJournal.Clear();
        m_Camp.ManagedUpdate();
        std::vector<std::string> out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "BtlSound::Play3D") {
                EXPECT_EQ(call->anArg[1], m_Camp.ptGetCenter().x);
                out.push_back(std::to_string(call->anArg[0]) + "/" + std::to_string(call->anArg[3]));
            }
        }
        return out;
    }

    CBtlMapManager m_Map;
    CBtlMapManager* m_pSavedMap = nullptr;
    uint32_t m_uiNow = 10'000;
    const SBtlClock m_Clock{[](void* now) { return *static_cast<uint32_t*>(now); }, [](void*, uint32_t) {}, &m_uiNow};
};

TEST_F(BtlObjHeadQuartersSoundTest, TheSiegeAndTheFightingAreHeardOnScreenOnly)
{
    using V = std::vector<std::string>;
    m_Camp.SetUnderAttack(true);
    EXPECT_EQ(Sounds(), V{}) << "side 0's camp is played here: no siege loop";
    m_Camp.ChangeBattleSide(static_cast<EBTL_SIDE>(1));
    EXPECT_EQ(Sounds(), V{"156/1"});
    EXPECT_EQ(Sounds(), V{}) << "held while it plays";
    ASSERT_NE(m_Camp.pcGetSiegeSound(), nullptr);
    // A unit of side 0 at the camp.
    CUnitFormation& unit = m_World.Unit(3);
    unit.SetHeiryoku(50'000);
    unit.SetMilliMeterPos(m_Camp.ptGetCenter());
    unit.SetState(CUnitFormation::kUnitNearEnemyHeadQuarters);
    m_World.Units().SetUnit(3, &unit);
    m_Camp.UpdateBattle();
    ASSERT_NE(m_Camp.nGetTimeInRange(3), 0);
    EXPECT_EQ(Sounds(), V{"161/0"});
    Scene().SetPaused(1);
    EXPECT_EQ(Sounds(), V{}) << "time stopped";
    Scene().SetPaused(0);
    Scene().SetMapWar(1);
    EXPECT_EQ(Sounds(), V{}) << "a map war";
    Scene().SetMapWar(0);
    Look(CNPOINT(m_Camp.ptGetCenterSquare().x + 120, m_Camp.ptGetCenterSquare().y - 90));
    EXPECT_EQ(Sounds(), V{}) << "off the screen";
    Look(m_Camp.ptGetCenterSquare());
    m_Camp.SetUnderAttack(false);
    EXPECT_EQ(Sounds(), V{}) << "the same 200 ms as the last start";
    m_uiNow += 200;
    EXPECT_EQ(Sounds(), V{"161/0"});
    EXPECT_EQ(m_Camp.pcGetSiegeSound(), nullptr);
    EXPECT_NE(m_Camp.pcGetCombatSound(), nullptr);
}

// The fighting's sound takes turns: each one that has played more than 3,000 ms is let run out and the
// next of 161, 162, 163 starts, 161 again after 163.
TEST_F(BtlObjHeadQuartersSoundTest, TheFightingsSoundsTakeTurns)
{
    using V = std::vector<std::string>;
    // Side 1's camp with a unit of side 0 at it.
    m_Camp.ChangeBattleSide(static_cast<EBTL_SIDE>(1));
    CUnitFormation& unit = m_World.Unit(3);
    unit.SetHeiryoku(50'000);
    unit.SetMilliMeterPos(m_Camp.ptGetCenter());
    unit.SetState(CUnitFormation::kUnitNearEnemyHeadQuarters);
    m_World.Units().SetUnit(3, &unit);
    m_Camp.UpdateBattle();
    EXPECT_EQ(Sounds(), V{"161/0"});
    // The sound the camp holds has played as long as given (the battle's sounds count it per frame).
    const auto played = [this](int32_t ms) { const_cast<CBtlSEObject*>(m_Camp.pcGetCombatSound())->nRunMs = ms; };
    played(3'000);
    m_uiNow += 200;
    EXPECT_EQ(Sounds(), V{}) << "3,000 ms is not more than 3,000";
    for (const char* next : {"162/0", "163/0", "161/0"}) {
        played(3'001);
        m_uiNow += 200;
        EXPECT_EQ(Sounds(), V{next});
    }
}

}  // namespace btl_obj_head_quarters_test
