// The command bar over a fixture battle whose player commands side 0's army 0: the face buttons laid
// out on it, their re-ordering by the units' condition, lost units leaving it, the army change, the
// focus moves and the selection in the three operation modes, the groups with their lines and badges,
// the other side's bar refusing the player's operations, and the face-button drag through the scene.
#include "battle/ui/btl_command_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/ui/btl_button.h"
#include "gamedata/tactics.h"
#include "shell/game_system.h"
#include "ui/framework/window_system.h"

#include "battle/battle_fixture.h"

namespace btl_command_window_test {

using battle_test::CBattleTest;
using U = CUnitFormation;

class BtlCommandWindowTest : public CBattleTest {
protected:
    void SetUp() override {
        CBattleTest::SetUp();
        m_eSavedMode = pGetGame()->eGetBtlOpeMode();
        Mode(0);
    }
    void TearDown() override {
        pGetGame()->SetBtlOpeMode(m_eSavedMode);
        CBattleTest::TearDown();
    }
    static void Mode(int32_t mode) { pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(mode)); }

    // A shown battle: side 0's army 0 with n0 units (the player's unless userArmy says otherwise), its
    // army 1 with n1, side 1's army 10 with one; every unit seen by the shown side 0.
    void Build(int32_t n0, int32_t n1 = 0, int32_t userArmy = 0) {
        m_Param = Record(1000, 1000, {0, 10});
        for (int32_t k = 1; k < n0; ++k) {
            ASSERT_TRUE(m_Param.psGetUnitSrc(0, k)->bCreate(static_cast<EPerson>(100), static_cast<EHeika>(0), 1000 + k, 0));
        }
        for (int32_t k = 0; k < n1; ++k) {
            ASSERT_TRUE(m_Param.psGetUnitSrc(1, k)->bCreate(static_cast<EPerson>(100), static_cast<EHeika>(0), 2000 + k, 0));
        }
        CreateScene(m_Param, 0, userArmy);
        m_Units.SetSeenMask(0, ~0u);
        m_Units.SetSeenMask(1, ~0u);
        m_Scene.SetSideMasks(1, 1);
    }
    CBtlCommandWindow& Bar() { return m_Scene.rGetCommandWindow(0); }
    CBtlCommandWindow& Enemy() { return m_Scene.rGetCommandWindow(1); }
    U& Unit(int32_t slot) { return *m_Units.pcGetUnit(slot); }
    bool bSelected(int32_t slot) { return (Unit(slot).dwGetDispFlags() & U::kDispSelected) != 0; }
    void Select(int32_t slot, bool on) {
        Unit(slot).SetDispFlags(on ? Unit(slot).dwGetDispFlags() | U::kDispSelected
                                   : Unit(slot).dwGetDispFlags() & ~U::kDispSelected);
    }
    void State(int32_t slot, uint32_t flags) { Unit(slot).SetState(flags); }
    // The positions of army a's six slots.
    std::vector<int32_t> Positions(int32_t a = 0) {
        std::vector<int32_t> out;
        for (int32_t s = 0; s < CBtlCommandWindow::kSlots; ++s) {
            out.push_back(Bar().rGetButtonData(a, s).nPos);
        }
        return out;
    }
    std::vector<int32_t> Groups(int32_t a = 0) {
        std::vector<int32_t> out;
        for (int32_t s = 0; s < CBtlCommandWindow::kSlots; ++s) {
            out.push_back(Bar().rGetButtonData(a, s).nGroup);
        }
        return out;
    }
    std::vector<int32_t> SelectedSlots() {
        std::vector<int32_t> out;
        for (int32_t slot = 0; slot < 16; ++slot) {
            if (m_Units.pcGetUnit(slot) != nullptr && m_Units.pcGetUnit(slot)->isCreated() && bSelected(slot)) {
                out.push_back(slot);
            }
        }
        return out;
    }

    CBtlSceneManager::SInitParam m_Param;
    EBtlOpeMode m_eSavedMode{};
};

// Each unit of the side gets a face button on its army's row in the order met, with the view id of its
// army and slot; the player's buttons start at their own positions and groups, 58 pixels apart on the
// player's bar, and a selected unit's button stands 16 pixels higher; the other side's units are on
// the other bar.
TEST_F(BtlCommandWindowTest, FaceButtonsAreLaidOutPerArmyAndSlot) {
    Build(6, 2);
    CBtlCommandWindow& bar = Bar();
    ASSERT_TRUE(bar.isCreated());
    EXPECT_EQ(bar.isOwnBar(), 1);
    EXPECT_EQ(bar.nGetButtonCount(0), 6);
    EXPECT_EQ(bar.nGetButtonCount(1), 2);
    EXPECT_EQ(Enemy().nGetButtonCount(0), 1);
    EXPECT_EQ(Enemy().isOwnBar(), 0);
    EXPECT_EQ(Positions(0), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Groups(0), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Positions(1), (std::vector<int32_t>(6, -1))) << "army 1 is not the player's";
    for (int32_t s = 0; s < 6; ++s) {
        CKaoButton& button = bar.rGetKaoButton(0, s);
        ASSERT_EQ(button.pcGetUnit(), &Unit(s));
        EXPECT_EQ(button.pcGetButton()->uiGetId(), 0x300u | static_cast<uint32_t>(s));
        EXPECT_EQ(button.ptGetPos().x, 91 + 58 * s);
    }
    EXPECT_EQ(bar.rGetKaoButton(1, 1).pcGetButton()->uiGetId(), 0x300u | 16u | 1u);
    Select(2, true);
    bar.UpdateKaoButtonPos();
    EXPECT_EQ(bar.rGetKaoButton(0, 2).ptGetPos().y, -16);
    EXPECT_EQ(bar.rGetKaoButton(0, 3).ptGetPos().y, 0);
    EXPECT_EQ(Enemy().ptGetKaoButtonPos(1, 1).x, 77 + 58);
    EXPECT_EQ(Enemy().ptGetKaoButtonPos(1, 1).y, -12);
}

// The bar raised to a priority lifts its parts above its own background: the plan name and label one
// step, the command-point gauge one step (its base plate above that, its pips above the plate), the
// group lines two and the badges three.
TEST_F(BtlCommandWindowTest, APriorityChangeKeepsThePartsAboveTheBar) {
    Build(6, 2);
    CBtlCommandWindow& bar = Bar();
    bar.ChangePriority(1'000);
    EXPECT_EQ(bar.uiGetPriority(), 1'000u);
    EXPECT_EQ(bar.rGetPlanName().uiGetPriority(), 1'001u);
    EXPECT_EQ(bar.rGetPlanLabel().uiGetPriority(), 1'001u);
    EXPECT_EQ(bar.rGetSaihaiGauge().rGetBase().uiGetPriority(), 1'002u);
}

// A unit that stops being commandable moves behind the commandable ones of its army (the order of the
// others kept); when it is commandable again the army is sorted back, groups together.
TEST_F(BtlCommandWindowTest, ReorderingByConditionIsStable) {
    Build(6);
    CBtlCommandWindow& bar = Bar();
    bar.UpdateKaoButtonPosByCondition();  // the first pass only takes the records
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    State(1, U::kUnitRouted);
    bar.UpdateKaoButtonPosByCondition();
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 5, 1, 2, 3, 4}));
    bar.UpdateKaoButtonPosByCondition();
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 5, 1, 2, 3, 4})) << "no change, no move";
    State(4, U::kUnitReawake);
    bar.UpdateKaoButtonPosByCondition();
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 4, 1, 2, 5, 3})) << "behind the earlier one";
    // Commandable again: all commandable, ordered by their group numbers of the last pass.
    State(1, 0);
    State(4, 0);
    bar.UpdateKaoButtonPosByCondition();
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 4, 1, 2, 5, 3}));
    EXPECT_EQ(Groups(), (std::vector<int32_t>{0, 4, 1, 2, 5, 3}));
    EXPECT_EQ(bar.nGetFocusSlot(0), 0);
}

// A lost unit leaves the bar and the buttons right of it close the gap; with the scene's flag its button
// stays, hidden, off the bar. A bar whose current army loses its last button shows the nearest army
// before it that has buttons.
TEST_F(BtlCommandWindowTest, LostUnitsLeaveTheBar) {
    Build(4, 1);
    CBtlCommandWindow& bar = Bar();
    State(1, U::kStateKilled);
    bar.UpdateKaoButton();
    EXPECT_EQ(bar.rGetKaoButton(0, 1).pcGetUnit(), nullptr);
    EXPECT_EQ(bar.nGetButtonCount(0), 3);
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, -1, 1, 2, -1, -1}));

    m_Scene.SetLostUnitsLeaveBar(1);
    bar.UpdateKaoButtonPosByCondition();
    State(2, U::kStateWithdrawn);
    bar.UpdateKaoButtonPosByCondition();
    bar.UpdateKaoButton();
    EXPECT_EQ(bar.rGetKaoButton(0, 2).pcGetUnit(), &Unit(2)) << "kept";
    EXPECT_EQ(bar.rGetButtonData(0, 2).nPos, -1);
    EXPECT_FALSE(bar.rGetKaoButton(0, 2).pcGetButton()->isVisible());

    // A player's army 1 (slot 8) loses its only unit while shown: the bar goes back to army 0.
    m_Scene.SetLostUnitsLeaveBar(0);
    m_Scene.SetUserArmies(0, 1);
    bar.SetCurrentGunzei(1);
    State(8, U::kStateCaptured);
    bar.UpdateKaoButton();
    EXPECT_EQ(bar.nGetCurrentGunzei(), 0);
}

// The army change: the next army with buttons, every other army's buttons hidden; with no other army
// nothing changes.
TEST_F(BtlCommandWindowTest, ToggleGunzeiShowsTheNextArmyWithButtons) {
    Build(2, 3);
    CBtlCommandWindow& bar = Bar();
    EXPECT_EQ(bar.nGetCurrentGunzei(), 0);
    bar.ToggleGunzei();
    EXPECT_EQ(bar.nGetCurrentGunzei(), 1);
    EXPECT_TRUE(bar.rGetKaoButton(1, 0).pcGetButton()->isVisible());
    EXPECT_FALSE(bar.rGetKaoButton(0, 0).pcGetButton()->isVisible());
    EXPECT_FALSE(bar.rGetKaoButton(0, 0).pcGetButton()->isEnable());
    bar.ToggleGunzei();
    EXPECT_EQ(bar.nGetCurrentGunzei(), 0);
    Enemy().ToggleGunzei();
    EXPECT_EQ(Enemy().nGetCurrentGunzei(), 0) << "the other side has one army";
}

// A side of ten armies of one unit each, the player's the first: the side's other armies share eight
// unit slots, so army 9's unit stays out of the battle. Every army with a unit has its row and button
// ids, the army change steps through those nine and wraps, skipping the empty army, and an army that
// loses its last unit hands the bar to the nearest army before it that still has one.
TEST_F(BtlCommandWindowTest, TenArmiesOfOneSide) {
    std::vector<int32_t> armies;
    for (int32_t a = 0; a <= 10; ++a) {
        armies.push_back(a);
    }
    m_Param = Record(1000, 1000, armies);
    CreateScene(m_Param, 0, 0);
    m_Units.SetSeenMask(0, ~0u);
    m_Units.SetSeenMask(1, ~0u);
    m_Scene.SetSideMasks(1, 1);
    CBtlCommandWindow& bar = Bar();
    for (int32_t a = 0; a < CBtlCommandWindow::kArmies; ++a) {
        SCOPED_TRACE(a);
        ASSERT_EQ(bar.nGetButtonCount(a), a < 9 ? 1 : 0);
        if (a < 9) {
            EXPECT_EQ(bar.rGetKaoButton(a, 0).pcGetButton()->uiGetId(), 0x300u | (static_cast<uint32_t>(a) << 4));
            EXPECT_EQ(bar.rGetButtonData(a, 0).nPos, a == 0 ? 0 : -1) << "only the player's army keeps positions";
        }
    }
    EXPECT_EQ(Enemy().nGetButtonCount(0), 1);
    std::vector<int32_t> shown;
    for (int32_t k = 0; k < 9; ++k) {
        bar.ToggleGunzei();
        shown.push_back(bar.nGetCurrentGunzei());
        EXPECT_TRUE(bar.rGetKaoButton(bar.nGetCurrentGunzei(), 0).pcGetButton()->isVisible());
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    // Army 5 shown, its only unit killed: the bar goes back to army 4.
    for (int32_t k = 0; k < 5; ++k) {
        bar.ToggleGunzei();
    }
    ASSERT_EQ(bar.nGetCurrentGunzei(), 5);
    CUnitFormation* lost = bar.rGetKaoButton(5, 0).pcGetUnit();
    ASSERT_NE(lost, nullptr);
    lost->SetState(lost->dwGetState() | 0x100u);
    bar.UpdateKaoButton();
    EXPECT_EQ(bar.rGetKaoButton(5, 0).pcGetUnit(), nullptr);
    EXPECT_EQ(bar.nGetCurrentGunzei(), 4);
}

// The focus steps through all the side's units in bar order, switching army on the way and wrapping.
TEST_F(BtlCommandWindowTest, FocusMovesWrapAcrossArmies) {
    Build(2, 2);
    CBtlCommandWindow& bar = Bar();
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (int32_t i = 0; i < 4; ++i) {
        bar.MoveFocusToRight();
        seen.emplace_back(bar.nGetCurrentGunzei(), bar.nGetCurrentKaoButton());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 0}, {1, 1}, {0, 0}}));
    bar.MoveFocusToLeft();
    EXPECT_EQ(bar.nGetCurrentGunzei(), 1);
    EXPECT_EQ(bar.nGetCurrentKaoButton(), 1);
}

// The selection per operation mode: select one, multi, all, the toggle and the clears. The other side's
// bar refuses them; units routed or waiting to re-awake are never selected.
TEST_F(BtlCommandWindowTest, SelectionFollowsTheOperationMode) {
    struct SCase {
        const char* pszName;
        int32_t nMode;
        void (*pfnRun)(CBtlCommandWindow& bar);
        std::vector<int32_t> selected;
    };
    const SCase cases[] = {
        {"mode 0: select the focused unit", 0, [](CBtlCommandWindow& b) { b.SelectFocusedUnit(); }, {0}},
        {"mode 0: select one, then another exclusively", 0,
         [](CBtlCommandWindow& b) {
             b.SelectFocusedUnit();
             b.MoveFocusToRight();
             b.SelectFocusedUnit();
         },
         {1}},
        {"mode 1: multi adds", 1,
         [](CBtlCommandWindow& b) {
             b.SelectFocusedUnit();
             b.MoveFocusToRight();
             b.MoveFocusToRight();
             b.SelectFocusedUnitMulti();
         },
         {0, 2}},
        {"mode 0: all of armies 0 and 1 that can be commanded", 0, [](CBtlCommandWindow& b) { b.SelectAllUnitWithChangeGunzei(); },
         {0, 1, 2}},
        {"mode 0: clear all", 0,
         [](CBtlCommandWindow& b) {
             b.SelectAllUnit();
             b.ClearAllUnit();
         },
         {}},
        {"mode 2: clear all keeps the focused unit", 2,
         [](CBtlCommandWindow& b) {
             b.SelectAllUnit();
             b.ClearAllUnit();
         },
         {0}},
        {"mode 0: the toggle keeps the only selected unit", 0,
         [](CBtlCommandWindow& b) {
             b.SelectFocusedUnit();
             b.ChangeFocusUnitSelect();
         },
         {0}},
        {"mode 0: the toggle drops one of two", 0,
         [](CBtlCommandWindow& b) {
             b.SelectAllUnit();
             b.ChangeFocusUnitSelect();
         },
         {1, 2}},
        {"mode 0: the neighbour of the focused unit when several are selected", 0,
         [](CBtlCommandWindow& b) {
             b.SelectAllUnit();
             b.ShiftSelectUnitPos(1);
         },
         {1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Build(4);
        Mode(c.nMode);
        State(3, U::kUnitRouted);
        c.pfnRun(Bar());
        EXPECT_EQ(SelectedSlots(), c.selected);
        // The other side's bar holds no army of the player: nothing it is asked changes a selection.
        const std::vector<int32_t> before = SelectedSlots();
        Enemy().SelectFocusedUnit();
        Enemy().SelectAllUnit();
        Enemy().DoGrouping();
        EXPECT_EQ(SelectedSlots(), before);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// The group of selected units: non-neighbours become neighbours behind the leftmost member, the lines
// and badges under the group show. The first grouping finds all six group numbers in use (each button
// its own group) and takes the group of the first selected unit; the next takes a free number.
TEST_F(BtlCommandWindowTest, GroupingMakesNeighboursAndShowsLines) {
    Build(6);
    CBtlCommandWindow& bar = Bar();
    bar.SetVisible(1);
    Select(1, true);
    Select(4, true);
    bar.DoGroupingAllGunzei();
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 1, 3, 4, 2, 5}));
    EXPECT_EQ(Groups(), (std::vector<int32_t>{0, 1, 2, 3, 1, 5}));
    for (int32_t p = 0; p < 6; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(bar.isGroupLineShown(p), p == 1 || p == 2);
        EXPECT_EQ(bar.isBadgeShown(p), p == 1 || p == 2);
    }
    EXPECT_TRUE(bar.isGroupLinkShown(1));
    EXPECT_FALSE(bar.isGroupLinkShown(2));

    // A third member joins: three neighbours under one group.
    Select(5, true);
    bar.DoGrouping();
    EXPECT_EQ(Groups()[5], Groups()[1]);
    EXPECT_EQ(Positions()[5], 3);

    // All six in one group, then the selection by group number.
    for (int32_t s = 0; s < 6; ++s) {
        Select(s, true);
    }
    bar.DoGrouping();
    EXPECT_EQ(Groups(), (std::vector<int32_t>(6, 0)));
    for (int32_t p = 0; p < 5; ++p) {
        EXPECT_TRUE(bar.isGroupLinkShown(p)) << p;
    }
    bar.ClearAllUnit();
    bar.SelectGroup(0);
    EXPECT_EQ(SelectedSlots(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

// Operations in mode 0 and 1 forget a last selection that is no longer selected: the focus stays where
// it is rather than going to slot id 0.
TEST_F(BtlCommandWindowTest, AnUnselectedLastSelectionLeavesTheFocus) {
    Build(4);
    CBtlCommandWindow& bar = Bar();
    bar.MoveFocusToRight();
    bar.MoveFocusToRight();
    bar.SelectFocusedUnit();
    EXPECT_EQ(bar.pcGetLastSelect(), &Unit(2));
    Select(2, false);
    bar.MoveFocusToRight();
    bar.SetFocusToLastSelect();
    EXPECT_EQ(bar.nGetCurrentKaoButton(), 3);
    Select(2, true);
    bar.SetFocusToLastSelect();
    EXPECT_EQ(bar.nGetCurrentKaoButton(), 2) << "a selected last selection takes the focus";
}

// The unit manager's pick on the field: in modes 0 and 1 the picked unit is selected and its army shown.
TEST_F(BtlCommandWindowTest, APickOnTheFieldShowsItsArmy) {
    Build(2, 0);
    CBtlCommandWindow& bar = Bar();
    bar.SetUnitLastSelect(1);
    EXPECT_EQ(bar.nGetCurrentKaoButton(), 1);
    EXPECT_TRUE(bSelected(1));
    EXPECT_EQ(bar.nGetJumpUnit(), 1);
    EXPECT_EQ(bar.nGetCurrentUnit(), 1) << "exactly one selected";
}

// A press on a face button of the player's army starts the scene's drag with that slot; a press on the
// other side's face button starts none, so moves and the release never reach the drag.
TEST_F(BtlCommandWindowTest, TheFaceButtonDragGoesThroughTheScene) {
    Build(3);
    EVENT_DATA event{};
    CBtlDruggableButton* own = Bar().rGetKaoButton(0, 2).pcGetButton();
    own->OnMouseLeftDown(&event);
    EXPECT_EQ(m_Scene.nGetDruggingKaoButton(), 2);
    event.ptPos = CNPOINT(300, 400);
    own->OnMouseMove(&event);
    EXPECT_EQ(m_Scene.rgGetDragPicture().width, CKaoButton::kFaceWidth);
    own->OnMouseLeftUp(&event);
    EXPECT_EQ(m_Scene.nGetDruggingKaoButton(), -1);
    Enemy().rGetKaoButton(0, 0).pcGetButton()->OnMouseLeftDown(&event);
    EXPECT_EQ(m_Scene.nGetDruggingKaoButton(), -1);
}

}  // namespace btl_command_window_test
