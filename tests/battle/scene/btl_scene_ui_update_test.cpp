// The battle UI's frame and the pop-ups' place: the president's decision consumed once, a friend lock
// whose unit has left dropped, the pause indicator pulsing between 127 and 255 while paused; a pop-up
// not at the cursor at its fixed places, one at the cursor within the band of y 100..H - h - 210 and,
// with no icon near, right of the cursor when it stands lower than the pop-up is tall, else left.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fire.h"
#include "battle/field/effect_anime_queue.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/scene/combo_sprite_manager.h"
#include "battle/ui/btl_fort_info.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"
#include "shell/game_system.h"
#include "ui/framework/window_system.h"

#include "battle/battle_fixture.h"
#include "support/battle_effects.h"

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

    // The pause indicator: brightest at the half second, shown only while the pause is shown (the
    // player's pause, from his asking for it on).
    struct SCase {
        uint32_t uiClock;
        uint8_t byAlpha;
    };
    m_Scene.SetShownPause(1);
    for (const SCase& c : {SCase{0, 127}, SCase{250, 191}, SCase{500, 255}, SCase{750, 191}, SCase{1999, 127}}) {
        m_Clock.uiNow = c.uiClock;
        m_Scene.ResetBaseTime();
        m_Scene.UpdateUI();
        EXPECT_EQ(m_Scene.byGetPauseAlpha(), c.byAlpha) << c.uiClock;
        EXPECT_EQ(m_Scene.isPauseIndicatorShown(), 1);
    }
    m_Scene.SetShownPause(0);
    m_Scene.UpdateUI();
    EXPECT_EQ(m_Scene.isPauseIndicatorShown(), 0);
    // A pause the battle holds by itself (a cut-in's) shows no sign.
    m_Scene.SetPaused(1);
    m_Scene.UpdateUI();
    EXPECT_EQ(m_Scene.isPauseIndicatorShown(), 0);
    m_Scene.SetPaused(0);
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

// The panels of an offline battle: one per headquarters and one per strengthening kind (the special
// fort's only when the map analysis names one). The panel of the object under the cursor shows while
// no unit window does: the player's headquarters always, the other side's only under plan 11 or when
// seen; a strengthening camp by its kind, not once it has fallen. A headquarters panel takes its
// numbers when it is shown and keeps them while it stays shown.
TEST_F(BtlUiUpdateTest, TheFortAndHeadquartersPanels)
{
    ASSERT_NE(m_Scene.pcGetHeadQuarterInfo(0), nullptr);
    ASSERT_NE(m_Scene.pcGetHeadQuarterInfo(1), nullptr);
    for (int32_t k = 0; k < CBtlSceneManager::kKyoukaInfoNum; ++k) {
        ASSERT_NE(m_Scene.pcGetKyoukaInfo(k), nullptr) << k;
    }
    EXPECT_EQ(m_Scene.pcGetSpecialFortInfo(), nullptr);
    m_Scene.SetCouncilView(0);
    CBtlObjHeadQuarters own;
    own.SetBattleSide(static_cast<EBTL_SIDE>(0));
    CBtlObjHeadQuarters other;
    other.SetBattleSide(static_cast<EBTL_SIDE>(1));
    CBtlObjFort& camp = m_aForts[0];
    camp.SetEffectKind(7);
    camp.SetEndurance(100);
    const auto shown = [&] {
        std::vector<int32_t> out;
        for (int32_t side = 0; side < 2; ++side) {
            out.push_back(m_Scene.pcGetHeadQuarterInfo(side)->rGetSprite().isVisible() ? 1 : 0);
        }
        for (int32_t k = 0; k < CBtlSceneManager::kKyoukaInfoNum; ++k) {
            out.push_back(m_Scene.pcGetKyoukaInfo(k)->rGetSprite().isVisible() ? 1 : 0);
        }
        return out;
    };
    struct SCase {
        const char* pszName;
        const CBtlBaseObj* pFocus;
        bool bSeen;
        int32_t nPlan;
        int32_t nCampDurability;
        std::vector<int32_t> expected;
    };
    const SCase cases[] = {
        {"nothing", nullptr, false, -1, 100, {0, 0, 0, 0, 0}},
        {"own headquarters", &own, false, -1, 100, {1, 0, 0, 0, 0}},
        {"other headquarters unseen", &other, false, -1, 100, {0, 0, 0, 0, 0}},
        {"other headquarters seen", &other, true, -1, 100, {0, 1, 0, 0, 0}},
        {"other headquarters under plan 11", &other, false, 11, 100, {0, 1, 0, 0, 0}},
        {"other headquarters under plan 12", &other, false, 12, 100, {0, 0, 0, 0, 0}},
        {"strengthening camp", &camp, false, -1, 100, {0, 0, 0, 1, 0}},
        {"fallen camp", &camp, false, -1, 0, {0, 0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        other.SetEnemyInSight(c.bSeen);
        m_Scene.SetHisakuEffected(0, static_cast<EHisaku>(c.nPlan));
        camp.SetEndurance(c.nCampDurability);
        m_Scene.UpdateFortInfoFor(c.pFocus);
        EXPECT_EQ(shown(), c.expected);
    }
    m_Scene.SetHisakuEffected(0, static_cast<EHisaku>(-1));

    // Shown, the numbers are the scene's at that moment, kept while the panel stays shown.
    m_Scene.UpdateFortInfoFor(nullptr);
    m_Scene.SetYobihei(500, 0);
    m_Scene.UpdateFortInfoFor(&own);
    EXPECT_EQ(m_Scene.pcGetHeadQuarterInfo(0)->nGetReserveShown(), 500);
    m_Scene.SetYobihei(700, 0);
    m_Scene.UpdateFortInfoFor(&own);
    EXPECT_EQ(m_Scene.pcGetHeadQuarterInfo(0)->nGetReserveShown(), 500);
    m_Scene.UpdateFortInfoFor(nullptr);
    m_Scene.UpdateFortInfoFor(&own);
    EXPECT_EQ(m_Scene.pcGetHeadQuarterInfo(0)->nGetReserveShown(), 700);
    // No panel while the unit window shows.
    CNPOINT at(300, 300);
    m_Scene.rGetUnitFocusWindow().Update(m_Units.pcGetUnit(0), at, 0);
    ASSERT_TRUE(m_Scene.rGetUnitFocusWindow().isVisible());
    m_Scene.UpdateFortInfoFor(&own);
    EXPECT_EQ(shown(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
}

// In the standard schemes the unit window shows the unit the player's camera is locked on, beside the
// cursor; it stays hidden while a face button is dragged and without a unit to show.
TEST_F(BtlUiUpdateTest, TheUnitWindowFollowsTheLockedUnit)
{
    pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(1));
    CBtlUnitFocusWindow& window = m_Scene.rGetUnitFocusWindow();
    g_WindowSystem.SetFocusView(&m_Scene, 0);
    m_Scene.HideMouse();
    m_Scene.rGetInput().ptSavedCursor = CNPOINT(640, 300);
    m_Scene.rGetInput().nDragButton = -1;
    CBtlCommandWindow& bar = m_Scene.rGetCommandWindow(CBtlSceneManager::eGetPlayerSide() & 1);
    CUnitFormation& unit = *m_Units.pcGetUnit(0);
    bar.SetFriendLock(1);
    bar.SetLockedFriend(&unit);
    m_Scene.UpdateUnitFocusWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pcGetLastUnit(), &unit);
    EXPECT_EQ(window.isCompact(), 0);
    // The cursor point (640, 300) is lower than the window is tall: it stands at the cursor.
    EXPECT_EQ(window.rcGetArea().x, CBtlUnitFocusWindow::ptSnap(CNPOINT(640, 300)).x);
    m_Scene.rGetInput().nDragButton = 2;
    m_Scene.UpdateUnitFocusWindow();
    EXPECT_FALSE(window.isVisible());
    m_Scene.rGetInput().nDragButton = -1;
    bar.SetFriendLock(0);
    bar.SetLockedFriend(nullptr);
    m_Scene.UpdateUnitFocusWindow();
    EXPECT_FALSE(window.isVisible());
    g_WindowSystem.SetFocusView(nullptr, 1);
}

// A battle starts with face button 0 taken as dragged: the frames the battle field runs beneath the war
// council and the deployment keep the unit pop-up hidden, though the scene has the focus and a unit to
// show, until the battle UI is first shown (the end of the opening cut-in).
TEST_F(BtlUiUpdateTest, TheUnitWindowStaysHiddenFromTheStartUntilTheBattleUIShows)
{
    pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(1));
    CBtlUnitFocusWindow& window = m_Scene.rGetUnitFocusWindow();
    EXPECT_EQ(m_Scene.nGetDruggingKaoButton(), 0);
    g_WindowSystem.SetFocusView(&m_Scene, 0);
    m_Scene.HideMouse();
    CBtlCommandWindow& bar = m_Scene.rGetCommandWindow(CBtlSceneManager::eGetPlayerSide() & 1);
    bar.SetFriendLock(1);
    bar.SetLockedFriend(m_Units.pcGetUnit(0));
    CNPOINT at(300, 300);
    window.Update(m_Units.pcGetUnit(0), at, 0);
    ASSERT_TRUE(window.isVisible());
    m_Scene.UpdateUnitFocusWindow();
    EXPECT_FALSE(window.isVisible());
    m_Scene.SetVisibleAllUI(1);
    EXPECT_EQ(m_Scene.nGetDruggingKaoButton(), -1);
    m_Scene.UpdateUnitFocusWindow();
    EXPECT_TRUE(window.isVisible());
    bar.SetFriendLock(0);
    bar.SetLockedFriend(nullptr);
    g_WindowSystem.SetFocusView(nullptr, 1);
}

// A cut-in that starts hides the unit pop-up, which the UI, held during the cut-in, would otherwise
// leave over it; the battle UI shown again after a cut-in shows the pop-up and the bars (a
// broken gate's bar stays hidden), and hiding it hides them all.
TEST_F(BtlUiUpdateTest, ACutInHidesThePopUpAndTheBattleUIHidesAndShowsWhole)
{
    CBtlUnitFocusWindow& window = m_Scene.rGetUnitFocusWindow();
    CNPOINT at(300, 300);
    window.Update(m_Units.pcGetUnit(0), at, 0);
    ASSERT_TRUE(window.isVisible());
    CBtlDirectionCameraMove cutin;
    SBtlDirectionData data;
    data.eKind = DIRECTION_CAMERA_MOVE;
    cutin.Execute(data);
    EXPECT_FALSE(window.isVisible());

    CBtlObjDoor standing;
    CBtlObjDoor broken;
    standing.SetEndurance(40);
    broken.SetEndurance(0);
    m_Objects.SetGate(0, &standing);
    m_Objects.SetGate(1, &broken);
    m_Scene.CreateFieldBars();
    for (const int32_t visible : {0, 1}) {
        SCOPED_TRACE(visible);
        m_Scene.SetVisibleAllUI(visible);
        EXPECT_EQ(window.isVisible(), visible != 0);
        EXPECT_EQ(m_Scene.rGetDoorBar(0).isVisible(), visible != 0);
        EXPECT_FALSE(m_Scene.rGetDoorBar(1).isVisible());
        EXPECT_EQ(m_Scene.rGetYobiheiBar(0).isVisible(), visible != 0);
    }
    m_Scene.DestroyFieldBars();
    m_Objects.SetGate(0, nullptr);
    m_Objects.SetGate(1, nullptr);
}

// The battle UI shown again is laid out again: a combo banner's lines, wherever they stood, go back
// to the start of their slide, half a screen right of their rest; hiding the UI leaves them.
TEST_F(BtlUiUpdateTest, ShowingTheBattleUIPutsTheComboBannersBackOnTheirSlide)
{
    CComboSpriteManager& banners = m_Scene.rGetComboManager().rGetBanners();
    ASSERT_TRUE(banners.bSetCombo(0, nullptr, nullptr, 100, 98));
    auto* line = const_cast<CComboSprite*>(banners.pcGetLine(0, 0));
    ASSERT_NE(line, nullptr);
    const CNPOINT start(CComboSpriteManager::kAnchorX + g_WindowSystem.nGetScreenWidth() / 2, CComboSpriteManager::kAnchorY);
    for (const int32_t visible : {0, 1}) {
        SCOPED_TRACE(visible);
        line->SetAreaPos(CNPOINT(3, 7));
        m_Scene.SetVisibleAllUI(visible);
        EXPECT_EQ(CNPOINT(line->rcGetArea().x, line->rcGetArea().y), visible != 0 ? start : CNPOINT(3, 7));
    }
}

// The battle UI hidden (for a cut-in, whose run stops the glows' own update) takes each side's plan
// glow away and disables both bars; shown again, the bars take input and the glow of a running plan
// starts anew.
TEST_F(BtlUiUpdateTest, HidingTheBattleUIDropsThePlanGlowsAndDisablesTheBars)
{
    battle_effects::CBattleEffects effects;
    ASSERT_TRUE(effects.bStart());
    m_Scene.SetVisibleAllUI(1);
    for (int32_t side = 0; side < 2; ++side) {
        m_Scene.SetHisakuEffected(side, static_cast<EHisaku>(3));
        m_Scene.SetHisakuTime(side, 5'000, 10'000);
    }
    m_Scene.UpdateHisakuEffect();
    ASSERT_NE(m_Scene.pcGetHisakuGlow(0), nullptr);
    ASSERT_NE(m_Scene.pcGetHisakuGlow(1), nullptr);
    ASSERT_EQ(effects.Active().size(), 2u);
    for (const int32_t visible : {0, 1}) {
        SCOPED_TRACE(visible);
        m_Scene.SetVisibleAllUI(visible);
        for (int32_t side = 0; side < 2; ++side) {
            EXPECT_EQ(m_Scene.rGetCommandWindow(side).isEnable(), visible != 0) << side;
            EXPECT_EQ(m_Scene.pcGetHisakuGlow(side), nullptr) << side;
        }
        EXPECT_TRUE(effects.Active().empty());
    }
    m_Scene.UpdateHisakuEffect();
    EXPECT_NE(m_Scene.pcGetHisakuGlow(0), nullptr);
    m_Scene.SetVisibleAllUI(0);
    for (int32_t side = 0; side < 2; ++side) {
        m_Scene.SetHisakuEffected(side, static_cast<EHisaku>(-1));
    }
}

// Hiding the battle UI ends every effect of the field, and their holders let them go: a burning gate's
// fire, a unit's queued effect and an effect nobody holds. Showing it again ends nothing. A holder that
// kept an ended effect would move or end whichever effect the slot is given to next.
TEST_F(BtlUiUpdateTest, HidingTheBattleUIEndsTheFieldsEffects)
{
    battle_effects::CBattleEffects effects;
    ASSERT_TRUE(effects.bStart());
    m_Scene.SetVisibleAllUI(1);
    CBtlObjDoor gate;
    gate.SetEndurance(40);
    gate.SetUnderAttack(true);
    m_Objects.SetGate(0, &gate);
    gate.ManagedUpdate();
    ASSERT_NE(gate.rGetFire().pcGetFire(0), nullptr) << "the gate burns";
    CEffectAnimeQueue& queue = *m_Units.pcGetEffectQueue(0, CUnitFormation::kEffectQueueNumbers);
    queue.Enqueue(btl_field::pcCreateEffect(0, CNPOINT()));
    ASSERT_NE(btl_field::pcCreateEffect(0, CNPOINT()), nullptr);
    ASSERT_EQ(queue.nGetPending(), 1);
    ASSERT_EQ(effects.Active().size(), 3u);
    m_Scene.SetVisibleAllUI(1);
    EXPECT_EQ(effects.Active().size(), 3u) << "showing ends nothing";
    m_Scene.SetVisibleAllUI(0);
    EXPECT_TRUE(effects.Active().empty());
    EXPECT_EQ(gate.rGetFire().pcGetFire(0), nullptr);
    EXPECT_EQ(queue.nGetPending(), 0);
    EXPECT_EQ(queue.pcGetCurrent(), nullptr);
    m_Objects.SetGate(0, nullptr);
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
