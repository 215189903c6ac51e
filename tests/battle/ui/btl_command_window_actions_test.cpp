// The command bar's actions over a fixture battle whose player commands side 0's army 0: the camera
// records of its jumps (taken or refused), the locks and their release, the enemy cursor's walk, the
// double tap timed on the stepped clock, taps on the face buttons through the touch panel, the
// attention time-out of the cursor, tactics from the bar and the secret-plan button with its gauge's
// sector, a plan in effect filling the gauge tick by tick and ending with its name dark, and the field
// focus setting and clearing the unit manager's focus.
#include "battle/ui/btl_command_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/btl_ui_windows.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/game_system.h"

#include "battle/ui/btl_button.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "platform/kernel/os_heap.h"
#include "platform/vpad/vpad.h"
#include "support/screen/input_script.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/system_manager.h"
#include "ui/widgets/mouse_cursor_manager.h"

#include "battle/battle_fixture.h"

namespace btl_command_window_actions_test {

using battle_test::CBattleTest;
using U = CUnitFormation;

class BtlCommandWindowActionsTest : public CBattleTest {
protected:
    void SetUp() override {
        CBattleTest::SetUp();
        m_pSavedCamera = g_pBtlCameraManager;
        g_pBtlCameraManager = &m_Camera;
        m_Camera.Initialize();
        m_eSavedMode = pGetGame()->eGetBtlOpeMode();
        pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(0));
    }
    void TearDown() override {
        pGetGame()->SetBtlOpeMode(m_eSavedMode);
        CBattleTest::TearDown();
        g_pBtlCameraManager = m_pSavedCamera;
    }
    // Side 0's army 0 with n units (the player's), side 1's army 10 with `others` units and army 11 with one;
    // every unit seen by both sides.
    void Build(int32_t n, int32_t others = 1, bool secondEnemyArmy = true) {
        m_Param = secondEnemyArmy ? Record(1000, 1000, {0, 10, 11}) : Record(1000, 1000, {0, 10});
        for (int32_t k = 1; k < n; ++k) {
            ASSERT_TRUE(m_Param.psGetUnitSrc(0, k)->bCreate(static_cast<EPerson>(100), static_cast<EHeika>(0), 1000 + k, 0));
        }
        for (int32_t k = 1; k < others; ++k) {
            ASSERT_TRUE(m_Param.psGetUnitSrc(10, k)->bCreate(static_cast<EPerson>(110), static_cast<EHeika>(0), 900, 0));
        }
        CreateScene(m_Param, 0, 0);
        m_Units.SetSeenMask(0, ~0u);
        m_Units.SetSeenMask(1, ~0u);
        m_Scene.SetSideMasks(1, 1);
    }
    CBtlCommandWindow& Bar() { return m_Scene.rGetCommandWindow(0); }
    CBtlCommandWindow& Enemy() { return m_Scene.rGetCommandWindow(1); }
    U& Unit(int32_t slot) { return *m_Units.pcGetUnit(slot); }
    const SFocusCommand& Command() const { return m_Camera.rGetCommand(); }
    // The words 7 to 11 of the command in force, and its kind and unit.
    static std::vector<int32_t> Words(const SFocusCommand& c) {
        return {c.nKind, c.nDuration, c.nInstant, c.nEase, c.nCursorFollows, c.nSmoothHoming};
    }
    static void AdvanceMs(int64_t ms) {
        plat::SteppedClockAdvance(ms * (static_cast<int64_t>(OSGetSystemInfo()->busClockSpeed) / 4 / 1000));
    }

    CBtlCameraManager m_Camera;
    CBtlCameraManager* m_pSavedCamera = nullptr;
    CBtlSceneManager::SInitParam m_Param;
    EBtlOpeMode m_eSavedMode{};
};

// Each jump fills its camera record as listed and leaves the bar's fields set; a record refused while
// the camera is held is dropped, the bar's fields are set all the same.
TEST_F(BtlCommandWindowActionsTest, JumpsSendTheirRecordsAndKeepTheirFieldsWhenRefused) {
    Build(3);
    CBtlCommandWindow& bar = Bar();
    bar.SetFocusSlot(0, 1);
    bar.CameraJumpToCurrentUnit();
    EXPECT_EQ(Words(Command()), (std::vector<int32_t>{2, 250, 0, 1, 1, 1}));
    EXPECT_EQ(Command().nUnitID, 1);
    EXPECT_EQ(bar.nGetJumpUnit(), 1);
    EXPECT_EQ(bar.isFriendLock(), 1);

    // Next: the focus steps right along the bar and the camera moves by an offset there; the unit is
    // flared alone on the mini-map.
    bar.CameraJumpToNextUnit(1, 1);
    EXPECT_EQ(Words(Command()), (std::vector<int32_t>{0, 250, 0, 1, 1, 0}));
    EXPECT_EQ(bar.nGetFocusSlot(0), 2);
    EXPECT_EQ(bar.pcGetLastJumpUnit(), &Unit(2));
    EXPECT_EQ(bar.nGetJumpUnit(), 2);
    const CBtlMiniMap& map = m_Scene.rGetMiniMapWindow().rGetMiniMap();
    EXPECT_EQ(map.nGetFlareCount(), 1);
    EXPECT_EQ(map.nGetFlareUnit(0), 2);
    // Left from the first unit wraps to the last.
    bar.SetFocusSlot(0, 0);
    bar.CameraJumpToNextUnit(0, 0);
    EXPECT_EQ(bar.nGetFocusSlot(0), 2);

    // Last jump: follow the unit, lock on it, select it.
    bar.LockOffFriend();
    bar.CameraJumpToLastJumpUnit(1, 0, 1);
    EXPECT_EQ(Words(Command()), (std::vector<int32_t>{2, 250, 0, 1, 1, 1}));
    EXPECT_EQ(bar.pcGetLockedFriend(), &Unit(2));
    EXPECT_EQ(bar.isFriendLock(), 1);
    EXPECT_NE(Unit(2).dwGetDispFlags() & U::kDispSelected, 0u);
    EXPECT_EQ(bar.pcGetLastSelect(), &Unit(2));

    // Held camera: refused, dropped; the fields still follow.
    bar.LockOffFriend();
    EXPECT_EQ(Words(Command()), (std::vector<int32_t>{0, 1000, 1, 1, 0, 0})) << "the release record";
    m_Camera.ClearCommand();
    m_Camera.SetLock(1);
    bar.SetFocusSlot(0, 0);
    bar.CameraJumpToCurrentUnit();
    EXPECT_EQ(Command().nKind, SFocusCommand::kNone);
    EXPECT_EQ(bar.nGetJumpUnit(), 0);
    EXPECT_EQ(bar.isFriendLock(), 1);
}

// The enemy jump locks on a unit that can be seen; once it can no longer be seen the scene's automatic
// release applies and the release record goes out; a friendly lock goes when its unit leaves.
TEST_F(BtlCommandWindowActionsTest, LocksAreReleasedWhenTheirUnitIsGone) {
    Build(2);
    CBtlCommandWindow& enemy = Enemy();
    enemy.SetCurrentGunzei(0);
    enemy.JumpToUnit();
    EXPECT_EQ(enemy.isEnemyLock(), 1);
    EXPECT_EQ(enemy.nGetJumpUnit(), 16);
    EXPECT_FALSE(enemy.IsAutoLockOff());
    m_Units.SetSeenMask(0, 0x3u);
    m_Units.SetSeenMask(1, 0x3u);
    EXPECT_TRUE(enemy.IsAutoLockOff());
    m_Camera.ClearCommand();
    enemy.LockOffEnemy();
    EXPECT_EQ(enemy.isEnemyLock(), 0);
    EXPECT_EQ(enemy.nGetLockedEnemy(), -1);
    EXPECT_EQ(Words(Command()), (std::vector<int32_t>{0, 1000, 1, 1, 0, 0}));
    // A hidden unit is not jumped to.
    enemy.JumpToUnit();
    EXPECT_EQ(enemy.isEnemyLock(), 0);

    CBtlCommandWindow& bar = Bar();
    bar.CameraJumpToNextUnit(1, 1);
    bar.CameraJumpToLastJumpUnit(0, 0, 1);
    ASSERT_NE(bar.pcGetLockedFriend(), nullptr);
    EXPECT_FALSE(bar.IsAutoLockOffFriend());
    bar.pcGetLockedFriend()->SetState(bar.pcGetLockedFriend()->dwGetState() | 0x100u);
    EXPECT_TRUE(bar.IsAutoLockOffFriend());
}

// The enemy cursor walks the other side's slots, passing armies without buttons and wrapping round;
// with no other usable button it answers -1 and stays.
TEST_F(BtlCommandWindowActionsTest, TheEnemyCursorWrapsOverTheArmiesWithButtons) {
    Build(1, 2);
    CBtlCommandWindow& enemy = Enemy();
    ASSERT_EQ(enemy.nGetButtonCount(0), 2);
    ASSERT_EQ(enemy.nGetButtonCount(1), 1);
    EXPECT_EQ(enemy.nGetEnemyCursor(), 0);
    const int32_t first = enemy.SetCursorEnemyRight();
    EXPECT_EQ(enemy.nGetEnemyCursor(), 1);
    const int32_t second = enemy.SetCursorEnemyRight();
    EXPECT_EQ(enemy.nGetEnemyCursor(), 16) << "past slot 5 to slot 0 of the next army with buttons";
    EXPECT_EQ(enemy.SetCursorEnemyRight(), enemy.rGetKaoButton(0, 0).pcGetUnit()->nGetUnitID());
    EXPECT_EQ(enemy.nGetEnemyCursor(), 0) << "from the last army back to the first";
    EXPECT_EQ(enemy.SetCursorEnemyLeft(), second);
    EXPECT_EQ(enemy.nGetEnemyCursor(), 16);
    EXPECT_NE(first, second);
    // ShowFocusEnemy moves the bar to the unit and locks the enemy id.
    enemy.ShowFocusEnemy(first);
    EXPECT_EQ(enemy.nGetCurrentGunzei(), 0);
    EXPECT_EQ(enemy.nGetFocusSlot(0), 1);
    EXPECT_EQ(enemy.nGetLockedEnemy(), first);
    EXPECT_EQ(enemy.pcGetJumpUnit(), m_Units.pcGetUnit(first));
}

// With one unit on the other side there is nowhere else to go: -1 and the cursor stays.
TEST_F(BtlCommandWindowActionsTest, TheEnemyCursorStaysWithoutAnotherUnit) {
    Build(1, 1, false);
    EXPECT_EQ(Enemy().SetCursorEnemyRight(), -1);
    EXPECT_EQ(Enemy().SetCursorEnemyLeft(), -1);
    EXPECT_EQ(Enemy().nGetEnemyCursor(), 0);
}

// Two taps on one face button at most 300 ms apart send the follow record and select the player's
// unit; 301 ms apart they only arm; a tap on another button in between starts again.
TEST_F(BtlCommandWindowActionsTest, ADoubleTapFollowsTheUnitOnTheKernelClock) {
    Build(2);
    CBtlCommandWindow& bar = Bar();
    const uint32_t button0 = CBtlCommandWindow::kKaoButtonId | 0u;
    const uint32_t button1 = CBtlCommandWindow::kKaoButtonId | 1u;
    struct SCase {
        const char* pszName;
        int32_t nGap;
        bool bOtherBetween;
        bool bFollows;
    };
    const SCase cases[] = {
        {"300 ms", 300, false, true},
        {"301 ms", 301, false, false},
        {"another button between", 100, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Start from another unit so that the first tap only remembers.
        bar.FocusOnUnitformation(button1);
        AdvanceMs(1000);
        bar.FocusOnUnitformation(button0);
        AdvanceMs(10);
        bar.FocusOnUnitformation(button0);
        if (c.bOtherBetween) {
            bar.FocusOnUnitformation(button1);
        }
        Unit(0).SetDispFlags(Unit(0).dwGetDispFlags() & ~U::kDispSelected);
        m_Camera.ClearCommand();
        AdvanceMs(c.nGap);
        bar.FocusOnUnitformation(button0);
        EXPECT_EQ(Command().nKind == SFocusCommand::kHoming, c.bFollows);
        if (c.bFollows) {
            EXPECT_EQ(Words(Command()), (std::vector<int32_t>{2, 1000, 0, 1, 0, 1}));
            EXPECT_NE(Unit(0).dwGetDispFlags() & U::kDispSelected, 0u);
        }
    }
    // Ids that are not face buttons disarm.
    bar.FocusOnUnitformation(CBtlCommandWindow::kGroupButtonId);
}

// Touches through the GamePad's panel: the system manager's touch step gives them to the battle (the view
// the pointer cursor names to hear every dispatch), whose tap on a face button is that button's press and
// release. In every operation mode the third quick tap on one of the player's buttons follows and selects
// its unit; taps on the other side's bar neither follow nor select, and taps on the field select nothing.
TEST_F(BtlCommandWindowActionsTest, TouchTapsOnTheFaceButtonsSelectInEveryMode) {
    // The engine system whose allocator serves the window system and the pad manager.
    constexpr uint32_t kSystemBlock = 8u << 20;
    void* block = nullptr;
    if (ovra::CCafeSystem::pGetSystem() == nullptr) {
        block = plat::pHeapAllocAligned(kSystemBlock, 64);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(block, kSystemBlock, &params), nullptr);
    }
    ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
    vpad_script::Clear();
    vpad_script::SetConnected(true);
    const bool ownPads = CCafePadManager::pGetInstance() == nullptr;
    ASSERT_TRUE(!ownPads || CCafePadManager::bInitInstance());
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    ASSERT_NE(cursor, nullptr);
    // Three taps four frames apart at a point, played frame by frame through the GamePad.
    const auto taps = [](const CNPOINT& at) {
        screen_test::CInputScript script;
        std::string error;
        std::string text;
        for (int32_t k = 0; k < 3; ++k) {
            text += "touch " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nwait 2\n";
        }
        ASSERT_TRUE(script.bParse(text, &error)) << error;
        ASSERT_TRUE(screen_test::RunFramesUntil([&] { screen_test::StepInputFrame(script); }, [&] { return script.bDone(); },
                                                 30, [] { return std::string(); }));
    };
    // The middle of a bar's face button; the face (none in this battle without portraits) is hit only on
    // its drawn pixels: the test draws one.
    const auto middle = [](CBtlCommandWindow& bar, int32_t slot) {
        CBtlDruggableButton* button = bar.rGetKaoButton(0, slot).pcGetButton();
        for (int32_t state = 0; state < BTN_STATE_COUNT; ++state) {
            button->pcGetStateImage(state)->DrawFill(CREGION(0, 0, CKaoButton::kFaceWidth, CKaoButton::kFaceHeight),
                                                     0xFF808080u, static_cast<DRAW_TYPE>(2), 0);
        }
        const CNPOINT point = button->ptGetAreaPosAbs() + CNPOINT(CKaoButton::kFaceWidth / 2, CKaoButton::kFaceHeight / 2);
        EXPECT_TRUE(button->isInViewAbs(point));
        return point;
    };
    for (const int32_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(mode));
        Build(2);
        ASSERT_FALSE(HasFatalFailure());
        Bar().SetVisible(1);
        Enemy().SetVisible(1);
        m_Scene.SetBattleInputOpen(1);
        // The battle hears the pad and the touch wherever the pointer cursor points.
        ASSERT_TRUE(cursor->isCreated() || cursor->Create(nullptr));
        cursor->InitializeMouseCursor(nullptr, nullptr);
        cursor->SetForceSendMsgView(&m_Scene);
        for (int32_t slot = 0; slot < 2; ++slot) {
            Unit(slot).SetDispFlags(Unit(slot).dwGetDispFlags() & ~U::kDispSelected);
        }
        m_Camera.ClearCommand();
        taps(CNPOINT(640, 300));
        taps(middle(Enemy(), 0));
        EXPECT_EQ(Command().nKind, SFocusCommand::kNone);
        EXPECT_EQ(Unit(16).dwGetDispFlags() & U::kDispSelected, 0u);
        EXPECT_EQ(Unit(0).dwGetDispFlags() & U::kDispSelected, 0u);
        EXPECT_EQ(Unit(1).dwGetDispFlags() & U::kDispSelected, 0u);
        taps(middle(Bar(), 1));
        EXPECT_EQ(Command().nKind, SFocusCommand::kHoming);
        EXPECT_NE(Unit(1).dwGetDispFlags() & U::kDispSelected, 0u);
        EXPECT_EQ(Unit(0).dwGetDispFlags() & U::kDispSelected, 0u);
        cursor->SetForceSendMsgView(nullptr);
        m_Scene.Destroy();
        AdvanceMs(1000);
    }
    cursor->Destroy();
    if (ownPads) {
        CCafePadManager::TermInstance();
    }
    vpad_script::Clear();
    g_SystemManager.Term();
    if (block != nullptr) {
        systest::DropSystem();
        plat::HeapFree(block);
    }
}

// The cursor shown on the player's bar goes off after 31 frames without a jump in progress; a tactic
// of the last-selected unit is invoked only when it may be used now.
TEST_F(BtlCommandWindowActionsTest, TheCursorTimesOutAndTacticsGoThroughTheScene) {
    Build(2);
    CBtlCommandWindow& bar = Bar();
    bar.ShowCursor(0);
    for (int32_t f = 0; f < 30; ++f) {
        bar.UpdateUnitAttentionCursor();
    }
    EXPECT_EQ(bar.isCursorShown(), 1);
    bar.UpdateUnitAttentionCursor();
    EXPECT_EQ(bar.isCursorShown(), 0);
    EXPECT_EQ(bar.nGetAttention(), 0);

    g_StandInJournal.Clear();
    EXPECT_FALSE(bar.InvocateSenpouLastSelect()) << "no last selection";
    bar.SetUnitLastSelect(&Unit(0));
    EXPECT_EQ(bar.InvocateSenpouLastSelect(), Unit(0).bExecutableSenpou());
    EXPECT_EQ(g_StandInJournal.uiCountOf("CBtlSceneManager::InvocatePlayerSenpou"), Unit(0).bExecutableSenpou() ? 1u : 0u);
}

// The gauge's sector: 53 degrees at 0 %, about 181 at 50 %, 309 at 100 %, with the rectangles of the
// quadrants passed; the opening from 309 to 360 degrees is never covered.
TEST_F(BtlCommandWindowActionsTest, ThePlanGaugeSectorGrowsAnticlockwise) {
    constexpr float kDeg = 3.14159265f / 180.0f;
    struct SCase {
        uint32_t uiPercent;
        float fDegrees;
        int32_t nRects;
    };
    const SCase cases[] = {{0, 53.0f, 0}, {50, 181.0f, 1}, {100, 309.0f, 2}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.uiPercent);
        const btl_bar::SHisakuSector s = btl_bar::sGetHisakuSector(c.uiPercent, 40, 40);
        EXPECT_NEAR(s.fAngle / kDeg, c.fDegrees, 0.5f);
        EXPECT_EQ(s.nRects, c.nRects);
        // The triangle starts at the centre.
        EXPECT_FLOAT_EQ(s.triangle.p[0].x, 20.0f);
        EXPECT_FLOAT_EQ(s.triangle.p[0].y, 20.0f);
    }
    const btl_bar::SHisakuSector full = btl_bar::sGetHisakuSector(100, 40, 40);
    EXPECT_EQ(full.aRect[0], CREGION(0, 0, 40, 20));
    EXPECT_EQ(full.aRect[1], CREGION(0, 20, 20, 20));
    // The triangle's far point lies below the centre and right of it: 309 degrees.
    EXPECT_GT(full.triangle.p[2].x, 20.0f);
    EXPECT_GT(full.triangle.p[2].y, 20.0f);
}

// The plan button: not ready, ready and used; the plan's name row (plan 30 shares row 10 with plan
// 20), the label bright only for a side's main army, and the other bar's empty plan.
TEST_F(BtlCommandWindowActionsTest, ThePlanButtonShowsThePlanAndItsReadiness) {
    Build(1);
    CBtlCommandWindow& bar = Bar();
    bar.SetHisakuButtonSurface(static_cast<EHisaku>(20));
    const int32_t row20 = bar.rGetPlanName().rcGetSrcRegion().y;
    bar.SetHisakuButtonSurface(static_cast<EHisaku>(30));
    EXPECT_EQ(bar.rGetPlanName().rcGetSrcRegion().y, row20);
    bar.SetHisakuButtonSurface(static_cast<EHisaku>(10));
    EXPECT_EQ(row20 - bar.rGetPlanName().rcGetSrcRegion().y, 24 * 10);
    EXPECT_EQ(bar.rGetPlanName().dwGetColour(), 0x40404040u);
    EXPECT_EQ(bar.rGetPlanLabel().dwGetColour(), 0x40404040u) << "the player's army 0 is the side's main army";
    EXPECT_EQ(bar.uiGetHisakuPercent(), 0u) << "not ready";
    bar.UpdateHisakuButton(100);
    EXPECT_EQ(bar.uiGetHisakuPercent(), 100u) << "ready";
    bar.SetHisakuNameDark();
    bar.ProcessAfterHisakuInvocation();
    EXPECT_EQ(bar.rGetPlanName().dwGetColour(), 0x40101010u) << "used";
    EXPECT_FALSE(bar.rGetInvocationSprite().isVisible());
    Enemy().UpdateHisakuButton(70);
    Enemy().SetHisakuButtonSurface(static_cast<EHisaku>(-1));
    EXPECT_EQ(Enemy().uiGetHisakuPercent(), 0u);
}

}  // namespace btl_command_window_actions_test

namespace btl_command_window_actions_test {

// A plan of 3,000 ms run by the scene tick by tick: each tick the bar's gauge shows the plan's
// progress (3, 6, ... 100 %), its name and label stay lit while it works and turn dark on the tick it
// ends.
TEST_F(BtlCommandWindowActionsTest, APlanInEffectFillsTheBarsGaugeAndEndsDark) {
    g_GameData.cGetHisakuElement()->pGetRecord(11)->Set<SHisakuSaveData::kNumber>(11);
    Build(1);
    ASSERT_NE(m_Scene.isFullUI(), 0);
    CBtlCommandWindow& bar = Bar();
    bar.SetHisakuButtonSurface(static_cast<EHisaku>(11));
    m_Scene.SetHisakuEffected(0, static_cast<EHisaku>(11));
    m_Scene.SetHisakuTime(0, 3'000, 3'000);
    for (int32_t tick = 1; tick < 30; ++tick) {
        ASSERT_TRUE(bFrame(100));
        ASSERT_EQ(m_Scene.nGetHisakuProgress(0), tick * 100 / 30) << tick;
        EXPECT_EQ(bar.uiGetHisakuPercent(), static_cast<uint32_t>(tick * 100 / 30)) << tick;
        EXPECT_EQ(bar.rGetPlanName().dwGetColour(), 0x40404040u) << tick;
    }
    EXPECT_EQ(Enemy().uiGetHisakuPercent(), 0u) << "the other side has no plan in effect";
    ASSERT_TRUE(bFrame(100));
    EXPECT_EQ(m_Scene.eGetHisakuEffected(0), -1);
    EXPECT_EQ(bar.uiGetHisakuPercent(), 100u);
    EXPECT_EQ(bar.rGetPlanName().dwGetColour(), 0x40101010u);
    EXPECT_EQ(bar.rGetPlanLabel().dwGetColour(), 0x40101010u);
}

}  // namespace btl_command_window_actions_test

namespace btl_command_window_actions_test {

// The field focus (which nothing of the battle sets): the unit takes the field-focus flag and becomes
// the unit manager's focused unit, the target of its current state the focused target and, being a
// unit, is marked; losing the focus clears all of it.
TEST_F(BtlCommandWindowActionsTest, TheFieldFocusSetsAndClearsTheUnitManagersFocus) {
    constexpr uint32_t kMarked = 0x10000;
    Build(1);
    CBtlCommandWindow& bar = Bar();
    U& unit = Unit(0);
    U& enemy = Unit(16);
    // The unit attacks the enemy; its attack target stays empty, as before an order reaches it.
    unit.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, &enemy, 0);
    ASSERT_EQ(unit.rGetStateStack().pcGetAimTarget(), &enemy);
    unit.SetAttackTarget(nullptr);
    bar.SetFieldFocus(&unit);
    bar.UpdateUnitFocus();
    EXPECT_NE(unit.dwGetDispFlags() & U::kDispFocus, 0u);
    EXPECT_EQ(m_Units.pcGetFocusUnit(), &unit);
    EXPECT_EQ(m_Units.pcGetFocusTarget(), &enemy);
    EXPECT_NE(enemy.dwGetState() & kMarked, 0u);
    bar.OnKillFocus();
    EXPECT_EQ(unit.dwGetDispFlags() & U::kDispFocus, 0u);
    EXPECT_EQ(m_Units.pcGetFocusUnit(), nullptr);
    EXPECT_EQ(m_Units.pcGetFocusTarget(), nullptr);
    EXPECT_EQ(enemy.dwGetState() & kMarked, 0u);
}

}  // namespace btl_command_window_actions_test
