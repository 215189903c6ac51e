// The scene's frame and game tick on a clock of the test's own: a tick every 6 frames of 1/60 s with
// the fraction and the game time between, a slow frame that keeps its surplus and drops its whole
// ticks, battle speeds 1 and 2 at twice and four times the rate (the surplus kept in wall-clock time),
// a paused battle that still flags every frame, online order steps of two ticks, and a clock that
// wraps; then the per-tick rules: strength totals, remaining time, command points and forts held.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_simple_direction.h"
#include "core/lowlib/census.h"
#include "gamedata/stand_in_journal.h"

#include "battle/battle_fixture.h"

namespace btl_scene_tick_test {

using battle_test::CBattleTest;

class BtlSceneTickTest : public CBattleTest {
protected:
    // A running offline battle with reserves on both sides and armies 0 and 10.
    void Start(int32_t speed = 0, int32_t onlineType = 0) {
        pGetGame()->SetSpeedBattle(speed);
        m_Param = Record(5000, 5000, {0, 10});
        m_Param.eOnlineType = onlineType;
        CreateScene(m_Param);
    }
    // Frames of 1/60 s; the ticks they brought.
    int32_t nRunFrames(int32_t frames) {
        const int32_t before = m_Scene.nGetTick();
        for (int32_t i = 0; i < frames; ++i) {
            m_Clock.AdvanceFrame();
            EXPECT_TRUE(m_Scene.bUpdate(0));
            EXPECT_LE(m_Scene.nGetTick() - before, i + 1);
        }
        return m_Scene.nGetTick() - before;
    }

    CBtlSceneManager::SInitParam m_Param;
};

TEST_F(BtlSceneTickTest, ATickEverySixFramesWithTheFractionAndGameTimeBetween) {
    m_Clock.uiNow = 1000;
    Start();
    uint32_t sinceTick = 0;
    for (int32_t frame = 1; frame <= 60; ++frame) {
        const uint32_t before = m_Clock.uiNow;
        m_Clock.AdvanceFrame();
        sinceTick += m_Clock.uiNow - before;
        ASSERT_TRUE(m_Scene.bUpdate(0));
        const bool tick = frame % 6 == 0;
        EXPECT_EQ(m_Scene.nGetTickFlag(), tick ? 1 : 0) << frame;
        EXPECT_EQ(m_Scene.nGetStepFlag(), tick ? 1 : 0) << frame;
        EXPECT_EQ(m_Scene.nGetTick(), frame / 6) << frame;
        EXPECT_EQ(m_Scene.nGetOrderStep(), frame / 6) << frame;
        if (tick) {
            EXPECT_EQ(sinceTick, 100u);
            sinceTick = 0;
        }
        EXPECT_EQ(m_Scene.nGetFraction(), static_cast<int32_t>(sinceTick * 256 / 100)) << frame;
        EXPECT_EQ(m_Scene.nGetGameTime(), m_Scene.nGetTick() * 100 + ((m_Scene.nGetFraction() * 100) >> 8)) << frame;
        EXPECT_EQ(m_Scene.nGetRunningDelta(), static_cast<int32_t>(m_Clock.uiNow - before));
    }
    EXPECT_EQ(m_Scene.nGetRemainingTime(), 900'000 - 10 * 100);
}

TEST_F(BtlSceneTickTest, ASlowFrameRunsOneTickAndKeepsOnlyItsSurplus) {
    Start();
    ASSERT_TRUE(bFrame(350));
    EXPECT_EQ(m_Scene.nGetTick(), 1);
    EXPECT_EQ(m_Scene.nGetFraction(), 0);
    ASSERT_TRUE(bFrame(49));  // 50 kept + 49
    EXPECT_EQ(m_Scene.nGetTick(), 1);
    EXPECT_EQ(m_Scene.nGetFraction(), 99 * 256 / 100);
    ASSERT_TRUE(bFrame(1));
    EXPECT_EQ(m_Scene.nGetTick(), 2);
    EXPECT_EQ(m_Scene.nGetRemainingTime(), 900'000 - 2 * 100);
}

// At speeds 1 and 2 the time since the tick counts double and fourfold; the surplus a tick keeps is
// wall-clock time, so the rate is exactly twice and four times speed 0's.
TEST_F(BtlSceneTickTest, BattleSpeedsDoubleAndQuadrupleTheRate) {
    struct SCase {
        int32_t nSpeed;
        int32_t nPerSixtyFrames;  // of 1/60 s
        int32_t nPer6000Frames;   // of exactly 16 ms
    };
    for (const SCase& c : {SCase{0, 10, 960}, SCase{1, 20, 1920}, SCase{2, 40, 3840}}) {
        SCOPED_TRACE(c.nSpeed);
        m_Scene.Destroy();
        Start(c.nSpeed);
        ASSERT_EQ(m_Scene.nGetBattleSpeed(), c.nSpeed);
        EXPECT_EQ(nRunFrames(60), c.nPerSixtyFrames);
        const int32_t before = m_Scene.nGetTick();
        for (int32_t i = 0; i < 6000; ++i) {
            ASSERT_TRUE(bFrame(16));
        }
        EXPECT_EQ(m_Scene.nGetTick() - before, c.nPer6000Frames);
    }
}

TEST_F(BtlSceneTickTest, APausedBattleFlagsEveryFrameAndKeepsItsTime) {
    SetParam(161, 1);
    SetParam(162, 3);
    Start();
    ASSERT_EQ(nRunFrames(6), 1);
    const int32_t points = m_Scene.nGetSaihaiPoint(0);
    EXPECT_EQ(points, 3);
    m_Scene.SetPaused(1);
    for (const uint32_t d : {16u, 17u, 250u, 0u}) {
        ASSERT_TRUE(bFrame(d));
        EXPECT_EQ(m_Scene.nGetTickFlag(), 1);
        EXPECT_EQ(m_Scene.nGetStepFlag(), 1);
        EXPECT_EQ(m_Scene.nGetRunningDelta(), 0);
    }
    EXPECT_EQ(m_Scene.nGetTick(), 1);
    EXPECT_EQ(m_Scene.nGetRemainingTime(), 900'000 - 100);
    EXPECT_EQ(m_Scene.nGetSaihaiPoint(0), points);
    // Time stood still: on again, the next tick is a whole tick away.
    m_Scene.SetPaused(0);
    ASSERT_TRUE(bFrame(99));
    EXPECT_EQ(m_Scene.nGetTick(), 1);
    ASSERT_TRUE(bFrame(1));
    EXPECT_EQ(m_Scene.nGetTick(), 2);
}

// The field objects' update belongs to the tick: their alarms and alerts count 100 ms a call, so they
// are updated once for each tick that passes (a long attack's alarm after 5 seconds, not after 50
// frames), and not at all while the battle is paused.
TEST_F(BtlSceneTickTest, TheFieldObjectsAreUpdatedOnceATickAndNotWhilePaused) {
    Start();
    census::SetEnabled(true);
    const auto updates = [] { return census::Find("g_pBtlObjManager").uiUpdated; };
    ASSERT_EQ(nRunFrames(60), 10);
    EXPECT_EQ(updates(), 10u) << "one update a tick, not one a frame";
    m_Scene.SetPaused(1);
    for (const uint32_t d : {16u, 17u, 250u}) {
        ASSERT_TRUE(bFrame(d));
    }
    EXPECT_EQ(updates(), 10u) << "none while paused";
    m_Scene.SetPaused(0);
    ASSERT_EQ(nRunFrames(12), 2);
    EXPECT_EQ(updates(), 12u);
    census::SetEnabled(false);
}

// A pause asked for silences the battle at once (its own sounds, the positional ones fading over a
// second) and is shown at once (the button's state and, from the next UI pass, the pause indicator);
// it takes effect on the next frame that ends an order step; asked again while paused it is lifted at
// once, and so is its sign.
TEST_F(BtlSceneTickTest, APauseAskedForIsSilentAndShownAtOnceAndTakesAtTheStepsEnd) {
    Start();
    ASSERT_EQ(m_Scene.isFullUI(), 1);
    g_StandInJournal.Clear();
    m_Scene.ToggleTimeStop(1, 1);
    EXPECT_EQ(m_Scene.isPaused(), 0);
    EXPECT_EQ(m_Scene.isShownPause(), 1);
    EXPECT_EQ(Calls({"sndmgrStopAll3DSE"}).size(), 1u);
    const SStandInCall* fade = nullptr;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        fade = std::string(call->pszName) == "sndmgrStopAll3DSE" ? call : fade;
    }
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->anArg[0], 1000);
    // Frames without a tick keep asking, the sign already up; the tick's frame takes the pause.
    ASSERT_TRUE(bFrame(50));
    EXPECT_EQ(m_Scene.isPaused(), 0);
    EXPECT_EQ(m_Scene.isPauseIndicatorShown(), 1);
    ASSERT_TRUE(bFrame(50));
    EXPECT_EQ(m_Scene.isPaused(), 1);
    EXPECT_EQ(m_Scene.isPauseIndicatorShown(), 1);
    g_StandInJournal.Clear();
    m_Scene.ToggleTimeStop(1, 1);
    EXPECT_EQ(m_Scene.isPaused(), 0);
    EXPECT_EQ(m_Scene.isShownPause(), 0);
    EXPECT_EQ(Calls({"sndmgrStopAll3DSE"}).size(), 0u);
    ASSERT_TRUE(bFrame(50));
    EXPECT_EQ(m_Scene.isPauseIndicatorShown(), 0);
}

// With the wait-while-selecting option a selection stops time until nothing is selected; a selection
// made while the battle is paused leaves it paused afterwards; without the option nothing stops.
TEST_F(BtlSceneTickTest, ASelectionStopsTimeWhileTheOptionIsOn) {
    struct SCase {
        const char* pszName;
        int32_t nOption;
        int32_t nPausedBefore;
        int32_t nPausedWhileSelected;
        int32_t nPausedAfter;
    };
    const SCase cases[] = {
        {"select, deselect", 1, 0, 1, 0},
        {"select while paused", 1, 1, 1, 1},
        {"the option off", 0, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        pGetGame()->SetWaitSelect(c.nOption);
        Start();
        CUnitFormation& unit = *m_Units.pcGetUnit(0);
        m_Scene.SetPaused(c.nPausedBefore);
        unit.SetDispFlags(unit.dwGetDispFlags() | CUnitFormation::kDispSelected);
        for (int32_t frame = 0; frame < 7; ++frame) {
            ASSERT_TRUE(bFrame(17));
        }
        EXPECT_EQ(m_Scene.isPaused(), c.nPausedWhileSelected);
        unit.SetDispFlags(unit.dwGetDispFlags() & ~CUnitFormation::kDispSelected);
        ASSERT_TRUE(bFrame(17));
        EXPECT_EQ(m_Scene.isPaused(), c.nPausedAfter);
        EXPECT_EQ(m_Scene.isShownPause(), c.nPausedAfter);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
    pGetGame()->SetWaitSelect(0);
}

// The tactic banners move with the battle's running time, in the UI's pass: not while it is paused.
TEST_F(BtlSceneTickTest, TheTacticBannersStandStillWhileTheBattleIsPaused) {
    Start();
    CBtlSimpleDirectionManager& banners = m_Scene.rGetSimpleDirectionManager();
    banners.AddSenpouDirection(static_cast<EBTL_SIDE>(0), 0);
    ASSERT_TRUE(bFrame(17));
    const CBtlSimpleDirectionBase* banner = banners.pcGetBanner(0, 0);
    ASSERT_NE(banner, nullptr);
    m_Scene.SetPaused(1);
    const uint32_t before = banner->uiGetElapsed();
    for (int32_t frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(bFrame(17));
    }
    EXPECT_EQ(banner->uiGetElapsed(), before);
    m_Scene.SetPaused(0);
    ASSERT_TRUE(bFrame(17));
    EXPECT_GT(banner->uiGetElapsed(), before);
}

TEST_F(BtlSceneTickTest, OnlineOrderStepsAreTwoTicks) {
    Start(2, 5);  // against the computer; online battles run at speed 0
    EXPECT_EQ(m_Scene.nGetBattleSpeed(), 0);
    EXPECT_EQ(m_Scene.nGetRemainingTime(), 500'000);
    for (int32_t tick = 1; tick <= 8; ++tick) {
        ASSERT_TRUE(bFrame(100));
        EXPECT_EQ(m_Scene.nGetTick(), tick);
        // The frame that moves an odd tick on ends an order step.
        EXPECT_EQ(m_Scene.nGetStepFlag(), (tick - 1) % 2 == 1 ? 1 : 0) << tick;
        EXPECT_EQ(m_Scene.nGetOrderStep(), tick / 2);
    }
}

TEST_F(BtlSceneTickTest, AClockThatWrapsNeitherBurstsNorStalls) {
    m_Clock.uiNow = 0xFFFFFF00u;
    Start();
    EXPECT_EQ(nRunFrames(120), 20);
    EXPECT_LT(m_Clock.uiNow, 0x1000u);  // it did wrap
}

// Strength totals each tick: units out of play count for nothing; the side total is the field's
// soldiers and the reserve.
TEST_F(BtlSceneTickTest, StrengthTotalsCountTheUnitsInPlayAndTheReserve) {
    Start();
    CUnitFormation units[3];
    const int32_t slots[] = {0, 9, 16};
    for (int32_t i = 0; i < 3; ++i) {
        units[i].SetHeiryoku(1000 * (i + 1));
        units[i].SetShouhei(10 * (i + 1));
        m_Units.SetUnit(slots[i], &units[i]);
    }
    units[1].SetState(CUnitFormation::kStateCaptured);
    m_Scene.SetYobihei(-5, 0);
    ASSERT_EQ(nRunFrames(6), 1);
    EXPECT_EQ(m_Scene.nGetFieldSoldiers(0), 1000);
    EXPECT_EQ(m_Scene.nGetSideTotal(0), 1000);
    EXPECT_EQ(m_Scene.nGetWoundedTotal(0), 10);
    EXPECT_EQ(m_Scene.nGetSideTotal(1), 3000 + 5000);
    EXPECT_EQ(m_Scene.nGetInPlay(0), 1);
    EXPECT_EQ(m_Scene.nGetInPlay(1), 1);
    m_Units.Destroy();
}

// The units take the unit manager's slots by group (a side's main army, its other armies together),
// eight a group; a ninth stays out of the battle with a line in the error log.
TEST_F(BtlSceneTickTest, UnitsTakeTheirSlotsByArmyGroupAndAFullGroupRefuses) {
    std::vector<int32_t> armies = {0, 3, 10};
    for (int32_t army = 11; army < 20; ++army) {
        armies.push_back(army);
    }
    m_Param = Record(100, 200, armies);
    Person(150).Abilities(50, 50, 50, 50);
    ASSERT_TRUE(m_Param.psGetUnitSrc(0, 1)->bCreate(static_cast<EPerson>(150), static_cast<EHeika>(1), 700, 0));
    const battle_test::CErrLogCapture log;
    CreateScene(m_Param);
    const auto officer = [this](int32_t slot) {
        const CUnitFormation* unit = m_Units.pcGetUnit(slot);
        return unit != nullptr ? static_cast<int32_t>(unit->eGetBushouID()) : -1;
    };
    EXPECT_EQ(officer(0), 100);
    EXPECT_EQ(officer(1), 150);
    EXPECT_EQ(officer(2), -1);
    EXPECT_EQ(officer(8), 103);
    EXPECT_EQ(officer(16), 110);
    for (int32_t slot = 24; slot < 32; ++slot) {
        EXPECT_EQ(officer(slot), 111 + slot - 24) << slot;
    }
    EXPECT_EQ(log.Lines().size(), 1u);  // army 19's unit
    EXPECT_EQ(m_Scene.nGetSideTotal(0), 100 + 1000 + 700 + 1000);
    EXPECT_EQ(m_Scene.nGetSideTotal(1), 200 + 9 * 1000);
    EXPECT_EQ(m_Scene.nGetInPlay(1), 9);
    EXPECT_EQ(m_Units.pcGetUnit(24)->nGetGunzei(), 11);
    EXPECT_EQ(m_Units.pcGetUnit(24)->eGetBattleSide(), 1);
    ASSERT_TRUE(bFrame(100));
    EXPECT_EQ(m_Scene.nGetSideTotal(1), 200 + 9 * 1000);
}

// A second creation while a battle exists is refused and leaves that battle as it was.
TEST_F(BtlSceneTickTest, ASecondCreationLeavesTheBattleThatExists) {
    Start();
    ovra::IMemoryAllocator* main = CBtlSceneManager::pGetMainAllocator();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(m_Scene.bCreate(m_Param, m_Main.pGet(), m_Second.pGet(), m_Third.pGet()));
    EXPECT_EQ(CBtlSceneManager::pGetMainAllocator(), main);
    EXPECT_TRUE(m_Pool.isCreated());
    EXPECT_NE(m_Units.pcGetUnit(0), nullptr);
    EXPECT_EQ(nRunFrames(6), 1);
}

// Command points over the tuning tables: every I x 1 ms of remaining time for a main army and I x 2
// for the others, P162 each (with P870 for a defender whose city has the command-point technology),
// then every J x m the forts the side holds x P164; 120 at most; armies not in the battle 0.
TEST_F(BtlSceneTickTest, CommandPointsAndFortsFollowTheTuningTables) {
    struct SCase {
        const char* pszName;
        int32_t nI, nGain, nFortTech, nJ, nFortGain;
        bool bSideFlag;
        int32_t nTicks;
        int32_t anExpected[3];  // armies 0, 1 and 10 after the ticks
    };
    const SCase cases[] = {
        // I = 0 counts as 1: every tick for every army (the remaining time is a multiple of 100).
        {"every tick", 0, 2, 0, 0, 0, false, 5, {10, 10, 10}},
        // I = 200: main armies every second tick, the others every fourth.
        {"by the period", 200, 3, 0, 0, 0, false, 8, {12, 6, 12}},
        {"capped", 0, 50, 0, 0, 0, false, 3, {120, 120, 120}},
        {"command-point technology", 100, 1, 4, 0, 0, true, 2, {2, 1, 10}},
        // Forts: side 0 holds two, side 1 one; J = 0 counts as 1.
        {"forts", 0, 0, 0, 0, 5, false, 2, {20, 20, 10}},
        {"forts by their period", 0, 0, 0, 300, 5, false, 6, {20, 10, 10}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Scene.Destroy();
        SetParam(161, c.nI);
        SetParam(162, c.nGain);
        SetParam(870, c.nFortTech);
        SetParam(163, c.nJ);
        SetParam(164, c.nFortGain);
        ClearForts();
        SetFort(0, 0, 100, 0);
        SetFort(3, 1, 100, 0);
        SetFort(4, 0, 0, 0);  // fallen, still its side's
        SetFort(5, 2, 100, 0);
        m_Param = Record(5000, 5000, {0, 1, 10});
        m_Param.auiSideFlags[1] = c.bSideFlag ? CBtlSceneManager::SInitParam::kSideFlagCommandPoint : 0u;
        CreateScene(m_Param);
        m_Scene.SetSaihaiPoint(5, 40);  // army 5 is not in the battle
        for (int32_t t = 0; t < c.nTicks; ++t) {
            ASSERT_TRUE(bFrame(100));
        }
        EXPECT_EQ(m_Scene.nGetSaihaiPoint(0), c.anExpected[0]);
        EXPECT_EQ(m_Scene.nGetSaihaiPoint(1), c.anExpected[1]);
        EXPECT_EQ(m_Scene.nGetSaihaiPoint(10), c.anExpected[2]);
        EXPECT_EQ(m_Scene.nGetSaihaiPoint(5), 0);
        EXPECT_EQ(m_Scene.nGetFortsHeld(0), 2);
        EXPECT_EQ(m_Scene.nGetFortsHeld(1), 1);
    }
}

// An army is in the battle while a unit of it is still on the field: once its units are all captured,
// killed or withdrawn its points fall to 0 and gain no more; a unit of it back on the field (as a
// reinforcement is) lets it gain again from 0.
TEST_F(BtlSceneTickTest, AnArmyWithNoUnitLeftOnTheFieldHoldsNoCommandPoints) {
    SetParam(161, 0);
    SetParam(162, 2);
    ClearForts();
    m_Param = Record(5000, 5000, {0, 1, 10});
    CreateScene(m_Param);
    ASSERT_TRUE(bFrame(100));
    ASSERT_EQ(m_Scene.nGetSaihaiPoint(1), 2);
    std::vector<CUnitFormation*> armyOne;
    for (int32_t slot = 0; slot < 32; ++slot) {
        CUnitFormation* unit = m_Units.pcGetUnit(slot);
        if (unit != nullptr && unit->nGetGunzei() == 1) {
            armyOne.push_back(unit);
        }
    }
    ASSERT_FALSE(armyOne.empty());
    const uint32_t gone[] = {CUnitFormation::kStateCaptured, CUnitFormation::kStateKilled,
                             CUnitFormation::kStateWithdrawn};
    for (size_t i = 0; i < armyOne.size(); ++i) {
        armyOne[i]->SetState(armyOne[i]->dwGetState() | gone[i % 3]);
    }
    ASSERT_TRUE(bFrame(100));
    EXPECT_EQ(m_Scene.nGetSaihaiPoint(1), 0);
    EXPECT_EQ(m_Scene.nGetSaihaiPoint(0), 4) << "the main army still gains";
    ASSERT_TRUE(bFrame(100));
    EXPECT_EQ(m_Scene.nGetSaihaiPoint(1), 0);
    armyOne[0]->SetState(armyOne[0]->dwGetState() & ~CUnitFormation::kStateGone);
    ASSERT_TRUE(bFrame(100));
    EXPECT_EQ(m_Scene.nGetSaihaiPoint(1), 2);
}

TEST_F(BtlSceneTickTest, TheDoorDamageWordIsTheFirstStandingFortsThatHasOne) {
    SetFort(0, 0, 100, 0);
    SetFort(1, 1, 0, 7);  // fallen
    SetFort(2, 1, 30, 9);
    SetFort(4, 0, 50, 11);
    Start();
    ASSERT_TRUE(bFrame(100));
    EXPECT_EQ(m_Scene.nGetDoorDamage(), 9);
    ClearForts();
    ASSERT_TRUE(bFrame(100));
    EXPECT_EQ(m_Scene.nGetDoorDamage(), 0);
}

}  // namespace btl_scene_tick_test
