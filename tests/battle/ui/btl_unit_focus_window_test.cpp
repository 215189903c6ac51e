// The unit focus window over a battle laid out in memory: its numbers clamped and coloured by the
// unit's effects, the status icons from the unit's state (none for a unit hidden from the viewing
// side), the two layouts, the 3-pixel snap of its place, the unit's pictures redrawn only for another
// unit, and the text of what the unit fights.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_unit_focus_window.h"

#include "battle/battle_fixture.h"

namespace btl_unit_focus_window_test {

using battle_test::CBattleTest;
using W = CBtlUnitFocusWindow;

class BtlUnitFocusWindowTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        m_Param = Record(1000, 1000, {0, 10});
        ASSERT_TRUE(m_Param.psGetUnitSrc(0, 1)->bCreate(static_cast<EPerson>(100), static_cast<EHeika>(0), 1000, 0));
        CreateScene(m_Param, 0, 0);
        m_Units.SetSeenMask(0, ~0u);
        m_Units.SetSeenMask(1, ~0u);
        ASSERT_TRUE(Window().isCreated());
    }
    W& Window() { return m_Scene.rGetUnitFocusWindow(); }
    CUnitFormation& Unit(int32_t slot) { return *m_Units.pcGetUnit(slot); }
    // Shows unit slot at (300, 300) in the layout; the place it was given.
    CNPOINT Show(int32_t slot, int32_t compact = 0)
    {
        CNPOINT at(300, 300);
        Window().Update(&Unit(slot), at, compact);
        return at;
    }
    CBtlSceneManager::SInitParam m_Param;
};

// Abilities above 999 show 999 and troops above 99,999 show 99,999; a figure above its base is raised,
// below it lowered, and an agitated unit's attack, defence and siege are lowered whatever they are.
TEST_F(BtlUnitFocusWindowTest, NumbersAreClampedAndColouredByTheUnitsEffects)
{
    CUnitFormation& unit = Unit(0);
    unit.SetTousotsu(1200);
    unit.SetHeiryoku(123456);
    unit.SetHeiryokuMax(1000);
    using V = CUnitFormation::EBattleValue;
    const auto figure = [&](V now, int32_t v, V base, int32_t b) {
        unit.SetBattleValue(now, v);
        unit.SetBattleValue(base, b);
    };
    figure(CUnitFormation::BATTLE_VALUE_OFFENCE, 80, CUnitFormation::BATTLE_VALUE_BASE_OFFENCE, 60);
    figure(CUnitFormation::BATTLE_VALUE_DEFENCE, 40, CUnitFormation::BATTLE_VALUE_BASE_DEFENCE, 60);
    figure(CUnitFormation::BATTLE_VALUE_DESTRUCTION, 50, CUnitFormation::BATTLE_VALUE_BASE_DESTRUCTION, 50);
    Show(0);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().nGetNumber(W::NUMBER_TOUSOTSU), 999);
    EXPECT_EQ(Window().nGetNumber(W::NUMBER_TROOPS), 99999);
    EXPECT_EQ(Window().nGetNumber(W::NUMBER_TROOPS_MAX), 1000);
    EXPECT_EQ(Window().nGetNumber(W::NUMBER_ATTACK), 80);
    EXPECT_EQ(Window().uiGetNumberColour(W::NUMBER_ATTACK), W::kColourRaised);
    EXPECT_EQ(Window().uiGetNumberColour(W::NUMBER_DEFENCE), W::kColourLowered);
    EXPECT_EQ(Window().uiGetNumberColour(W::NUMBER_SIEGE), W::kColourNormal);
    EXPECT_EQ(Window().uiGetNumberColour(W::NUMBER_TOUSOTSU), W::kColourNormal);
    // The ranged figure while the unit fights at range.
    unit.SetBattleValue(CUnitFormation::BATTLE_VALUE_LR_OFFENCE, 33);
    unit.SetState(unit.dwGetState() | CUnitFormation::kUnitRangedMode | CUnitFormation::kUnitAgitated);
    Show(0);
    EXPECT_EQ(Window().nGetNumber(W::NUMBER_ATTACK), 33);
    for (const int32_t k : {W::NUMBER_ATTACK, W::NUMBER_DEFENCE, W::NUMBER_SIEGE}) {
        EXPECT_EQ(Window().uiGetNumberColour(k), W::kColourLowered) << k;
    }
}

// The status icons follow the unit's state: ambush, strengthening, agitation, weakening; a unit the
// viewing side cannot see shows none.
TEST_F(BtlUnitFocusWindowTest, StatusIconsFollowTheUnitsState)
{
    CUnitFormation& unit = Unit(16);
    struct SCase {
        const char* pszName;
        uint32_t uiState;
        int32_t anKind[3];
    };
    const SCase cases[] = {
        {"ambush", CUnitFormation::kUnitInAmbush, {0, -2, -2}},
        {"ambush, strengthened", CUnitFormation::kUnitInAmbush | CUnitFormation::kUnitStrengthened, {0, 4, -2}},
        {"strengthened, agitated", CUnitFormation::kUnitStrengthened | CUnitFormation::kUnitAgitated, {4, 2, -2}},
        {"weakened", CUnitFormation::kUnitWeakened, {3, -2, -2}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        unit.SetState(c.uiState);
        Show(16);
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Window().nGetStatusKind(i), c.anKind[i]) << i;
            EXPECT_EQ(Window().isStatusShown(i), c.anKind[i] != -2 ? 1 : 0) << i;
        }
    }
    m_Units.SetSeenMask(0, 0);
    unit.SetState(CUnitFormation::kUnitWeakened);
    Show(16);
    for (int32_t i = 0; i < W::kStatusNum; ++i) {
        EXPECT_EQ(Window().isStatusShown(i), 0) << i;
    }
}

// The compact layout is 36 pixels shorter, hides the tactic description and lifts the skill rows and
// the target text; the place snaps to the 3-pixel grid (y one below).
TEST_F(BtlUnitFocusWindowTest, LayoutsAndThePlacesSnap)
{
    struct SCase {
        int32_t nCompact;
        int32_t nHeight;
        int32_t nSkillY[2];
        int32_t nTextWidth;
    };
    for (const SCase& c : {SCase{0, 218, {155, 173}, 168}, SCase{1, 182, {119, 137}, 0}}) {
        SCOPED_TRACE(c.nCompact);
        Show(0, c.nCompact);
        CNPOINT size;
        ASSERT_TRUE(Window().bGetAreaSize(size));
        EXPECT_EQ(size, CNPOINT(196, c.nHeight));
        EXPECT_EQ(Window().isCompact(), c.nCompact);
        EXPECT_EQ(Window().rGetSprite(W::SPRITE_SKILL_FIRST).rcGetArea().y, c.nSkillY[0]);
        EXPECT_EQ(Window().rGetSprite(W::SPRITE_SKILL_FIRST + 5).rcGetArea().y, c.nSkillY[1]);
        EXPECT_EQ(Window().rGetSprite(W::SPRITE_TACTIC_TEXT).rcGetArea().width, c.nTextWidth);
    }
    EXPECT_EQ(W::ptSnap(CNPOINT(100, 50)), CNPOINT(99, 49));
    EXPECT_EQ(W::ptSnap(CNPOINT(-4, -4)), CNPOINT(-3, -2));
    CNPOINT at(100, 50);
    Window().Update(&Unit(0), at, 0);
    EXPECT_EQ(at, CNPOINT(99, 49));
    EXPECT_EQ(Window().rcGetArea().x, 99);
    EXPECT_EQ(Window().rcGetArea().y, 49);
}

// The unit's pictures and name are drawn once per unit: the same unit again redraws nothing, another
// unit redraws; the numbers are refreshed on every call.
TEST_F(BtlUnitFocusWindowTest, TheUnitsPicturesAreRedrawnOnlyForAnotherUnit)
{
    Show(0);
    EXPECT_EQ(Window().nGetUnitRedraws(), 1);
    EXPECT_EQ(Window().pcGetLastUnit(), &Unit(0));
    EXPECT_STRNE(Window().pszGetName(), "");
    Unit(0).SetHeiryoku(700);
    Show(0);
    EXPECT_EQ(Window().nGetUnitRedraws(), 1);
    EXPECT_EQ(Window().nGetNumber(W::NUMBER_TROOPS), 700);
    Show(16);
    EXPECT_EQ(Window().nGetUnitRedraws(), 2);
    EXPECT_EQ(Window().pcGetLastUnit(), &Unit(16));
    // A unit without officer record shows nothing.
    CUnitFormation stranger;
    CNPOINT at(0, 0);
    Window().Update(&stranger, at, 0);
    EXPECT_EQ(Window().pcGetLastUnit(), &Unit(16));
    EXPECT_EQ(at, CNPOINT(0, 0));
}

// What the unit fights: another unit by its officer's name, a headquarters, a gate, a tactic formation
// or a strengthening formation; nothing without a target.
TEST_F(BtlUnitFocusWindowTest, TheTargetsText)
{
    CBtlObjHeadQuarters headQuarters;
    CBtlObjDoor gate;
    CBtlObjFort& tacticFort = m_aForts[0];
    tacticFort.SetEffectKind(2);
    CBtlObjFort& strengthFort = m_aForts[1];
    strengthFort.SetEffectKind(7);
    const std::string enemy = std::string(Unit(16).pcGetSource()->strGetFullName()) + "\x91\xe0";
    struct SCase {
        const char* pszName;
        IBtlFocusableObj* pTarget;
        std::string text;
    };
    const SCase cases[] = {
        {"a unit", &Unit(16), enemy},
        {"a headquarters", &headQuarters, "\x96\x7b\x90\x77"},
        {"a gate", &gate, "\x8f\xe9\x96\xe5"},
        {"a tactic formation", &tacticFort, "\x95\xba\x96\x40\x90\x77"},
        {"a strengthening formation", &strengthFort, "\x8b\xad\x89\xbb\x90\x77"},
        {"nothing", nullptr, ""},
    };
    CUnitStateStack& stack = Unit(0).rGetStateStack();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        stack.Reset();
        if (c.pTarget != nullptr) {
            ASSERT_NE(stack.Push(UNIT_STATE_ATTACK, nullptr, c.pTarget, c.pTarget, 0), nullptr);
        }
        Show(0);
        EXPECT_EQ(Window().pcGetLastTarget(), c.pTarget);
        EXPECT_EQ(std::string(Window().pszGetTargetText()), c.text);
    }
    stack.Reset();
}

}  // namespace btl_unit_focus_window_test
