// The battle UI's frame and the pop-ups' place: the president's decision consumed once, a friend lock
// whose unit has left dropped, the pause indicator pulsing between 127 and 255 while paused; a pop-up
// not at the cursor at its fixed places, one at the cursor within the band of y 100..H - h - 210 and,
// with no icon near, right of the cursor when it stands lower than the pop-up is tall, else left.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"
#include "shell/game_system.h"
#include "ui/framework/window_system.h"

#include "battle/battle_fixture.h"

namespace btl_scene_ui_update_test {

using battle_test::CBattleTest;

class BtlUiUpdateTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        m_Param = Record(1000, 1000, {0, 10});
        CreateScene(m_Param, 0, 0);
    }
    CBtlSceneManager::SInitParam m_Param;
};

TEST_F(BtlUiUpdateTest, TheFramesUIWork)
{
    pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(0));
    // The president's decision hides the player's cursor once; without one the cursor stays.
    CBtlCommandWindow& bar = m_Scene.rGetCommandWindow(0);
    m_Scene.rGetInput().nPresidentDecided = 1;
    bar.ShowCursor(0);
    m_Scene.UpdateUI();
    EXPECT_EQ(m_Scene.rGetInput().nPresidentDecided, 0);
    EXPECT_EQ(bar.isCursorShown(), 0);
    bar.ShowCursor(0);
    m_Scene.UpdateUI();
    EXPECT_EQ(bar.isCursorShown(), 1);

    // A friend lock on a unit that has left the field is dropped; on one in play it stays.
    CUnitFormation& unit = *m_Units.pcGetUnit(0);
    bar.SetFriendLock(1);
    bar.SetLockedFriend(&unit);
    bar.SetJumpUnit(0);
    m_Scene.UpdateUI();
    EXPECT_EQ(bar.isFriendLock(), 1);
    unit.SetState(unit.dwGetState() | CUnitFormation::kStateKilled);
    m_Scene.UpdateUI();
    EXPECT_EQ(bar.isFriendLock(), 0);

    // The pause indicator: brightest at the half second, shown only while paused.
    struct SCase {
        uint32_t uiClock;
        uint8_t byAlpha;
    };
    m_Scene.SetPaused(1);
    for (const SCase& c : {SCase{0, 127}, SCase{250, 191}, SCase{500, 255}, SCase{750, 191}, SCase{1999, 127}}) {
        m_Clock.uiNow = c.uiClock;
        m_Scene.ResetBaseTime();
        m_Scene.UpdateUI();
        EXPECT_EQ(m_Scene.byGetPauseAlpha(), c.byAlpha) << c.uiClock;
        EXPECT_EQ(m_Scene.isPauseIndicatorShown(), 1);
    }
    m_Scene.SetPaused(0);
    m_Scene.UpdateUI();
    EXPECT_EQ(m_Scene.isPauseIndicatorShown(), 0);
}

TEST_F(BtlUiUpdateTest, WhereAPopUpStands)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    ASSERT_EQ(screen, CNPOINT(1280, 720));
    const CNPOINT size(300, 200);
    struct SCase {
        const char* pszName;
        CNPOINT ptCursor;
        int32_t nAtCursor;
        int32_t nFixed;
        CNPOINT ptPos;
    };
    const SCase cases[] = {
        {"not at the cursor", {0, 0}, 0, 0, {980, 147}},
        {"not at the cursor, fixed", {0, 0}, 0, 1, {44, 291}},
        {"at the cursor, lower than tall: right", {640, 400}, 1, 0, {640, 310}},
        {"at the cursor, high: left", {640, 150}, 1, 0, {320, 150}},
        {"at the cursor, band top", {640, 0}, 1, 0, {320, 100}},
        {"at the cursor, fixed: the cursor's x kept", {1400, 50}, 1, 1, {1280, 50}},
    };
    // The pointer hidden: its saved place is the cursor.
    m_Scene.HideMouse();
    for (const SCase& c : cases) {
        m_Scene.rGetInput().ptSavedCursor = c.ptCursor;
        CNPOINT pos;
        m_Scene.GetFocusWindowPos(pos, size, c.nAtCursor, c.nFixed);
        EXPECT_EQ(pos, c.ptPos) << c.pszName;
    }
}

// The plan glow's grey: the base until t 6,553, falling to 16 at 26,213, rising to the peak at the end.
TEST(BtlPlanGlow, ItsGreyFollowsThePlansProgress)
{
    struct SCase {
        int32_t nT;
        int32_t nOwn;
        int32_t nOther;
    };
    for (const SCase& c : {SCase{0, 64, 32}, SCase{6552, 64, 32}, SCase{16000, 40, 24}, SCase{26212, 16, 16},
                           SCase{26213, 16, 16}, SCase{32767, 128, 96}}) {
        EXPECT_EQ(CBtlSceneManager::nHisakuGlowGrey(c.nT, 1), c.nOwn) << c.nT;
        EXPECT_EQ(CBtlSceneManager::nHisakuGlowGrey(c.nT, 0), c.nOther) << c.nT;
    }
}

}  // namespace btl_scene_ui_update_test
