// The officer face button on the player's bar: troops or endurance, the half-bright face of a unit out
// of sight, the shade over a routed or annihilated unit's face with its re-awake period, a unit whose
// tactic has no record ending the creation after the tactic plate, the usable tactic's fade-in and the
// cut-in that turns it off, and a unit at its headquarters.
#include "battle/ui/kao_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/ui/btl_button.h"
#include "battle/ui/btl_command_window.h"
#include "gamedata/tactics.h"
#include "ui/framework/quor_sprite.h"

#include "battle/battle_fixture.h"

namespace kao_button_test {

using battle_test::CBattleTest;
using U = CUnitFormation;

class KaoButtonTest : public CBattleTest {
protected:
    static constexpr int32_t kTactic = 37;

    // A shown battle of one player's unit (slot 0) whose tactic has a record when withTactic is set.
    void Build(bool withTactic) {
        if (withTactic) {
            CTacticsElement* tactics = g_GameData.cGetTacticsElement();
            tactics->SetLoadedCount(std::max(tactics->nGetLoadedCount(), kTactic + 1));
            tactics->Bind();
            STacticsSaveData& r = *tactics->pGetRecord(static_cast<uint32_t>(kTactic));
            r.Set<STacticsSaveData::kNumber>(kTactic);
            r.Set<STacticsSaveData::kCost>(30);
        }
        m_Param = Record(1000, 1000, {0, 10});
        m_Param.psGetUnitSrc(0, 0)->eTactics = static_cast<ETactics>(withTactic ? kTactic : 250);
        CreateScene(m_Param, 0, 0);
        m_Units.SetSeenMask(0, ~0u);
        m_Scene.SetSideMasks(1, 1);
        m_Scene.rGetCommandWindow(0).SetVisible(1);
    }
    CKaoButton& Button() { return m_Scene.rGetCommandWindow(0).rGetKaoButton(0, 0); }
    U& Unit() { return *m_Units.pcGetUnit(0); }

    CBtlSceneManager::SInitParam m_Param;
};

// Troops while the unit has any; then its endurance / 10, at least 1; out of sight, no number and a
// half-bright face.
TEST_F(KaoButtonTest, TroopsOrEnduranceAndTheFaceOutOfSight) {
    Build(true);
    struct SCase {
        int32_t nTroops, nEndurance;
        bool bTroops;
        int32_t nShown;
    };
    const SCase cases[] = {{800, 1000, true, 800}, {0, 5, false, 1}, {0, 1000, false, 100}, {0, 0, false, 1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nTroops * 10000 + c.nEndurance);
        Unit().SetHeiryoku(c.nTroops);
        Unit().SetOfficerEndurance(c.nEndurance);
        Button().UpdateUnitInfo(0);
        EXPECT_EQ(Button().isTroopsVisible(), c.bTroops);
        EXPECT_EQ(Button().isEnduranceVisible(), !c.bTroops);
        EXPECT_EQ(c.bTroops ? Button().nGetTroopsShown() : Button().nGetEnduranceShown(), c.nShown);
        EXPECT_EQ(Button().pcGetButton()->pcGetBaseSprite()->dwGetColour(), CKaoButton::kNeutral);
    }
    m_Units.SetSeenMask(0, 0);
    Button().UpdateUnitInfo(0);
    EXPECT_FALSE(Button().isTroopsVisible());
    EXPECT_FALSE(Button().isEnduranceVisible());
    EXPECT_EQ(Button().pcGetButton()->pcGetBaseSprite()->dwGetColour(), CKaoButton::kHalfBright);
}

// A routed unit's face is shaded whole; an annihilated unit's shade is as high as its re-awake counter
// over the period: tuning parameter 208 / 100, or with the side's bit 0x8 parameter 873 / 100 when it
// is 1000 or more, else 10. The shade goes once the unit stands again.
TEST_F(KaoButtonTest, TheShadeFollowsTheReawakePeriod) {
    Build(true);
    ASSERT_NE(Button().rGetShade().pGetOwnSurface(), nullptr);
    Unit().SetState(U::kUnitRouted);
    Button().UpdateUnitInfo(0);
    EXPECT_FALSE(Button().rGetShade().isVisible()) << "a period of 0 (parameter 208 missing) leaves the shade";
    SetParam(208, 3000);
    Button().UpdateUnitInfo(0);
    EXPECT_EQ(Button().rGetShade().rcGetArea().height, 60);
    EXPECT_TRUE(Button().rGetShade().isVisible());
    struct SCase {
        const char* pszName;
        uint32_t uiSideFlags;
        int32_t n208, n873, nCounter, nHeight;
    };
    const SCase cases[] = {
        {"P208 period 30, full", 0, 3000, 0, 30, 60},
        {"P208 period 30, half", 0, 3000, 0, 15, 30},
        {"P208 period 30, done", 0, 3000, 0, 0, 0},
        {"P873 below 1000: period 10", 0x8, 3000, 500, 5, 30},
        {"P873 2500: period 25", 0x8, 3000, 2500, 5, 12},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(208, c.n208);
        SetParam(873, c.n873);
        m_Param.auiSideFlags[0] = c.uiSideFlags;
        Unit().SetState(U::kUnitReawake);
        Unit().SetReawakeCountdown(c.nCounter);
        Button().UpdateUnitInfo(0);
        const CREGION& area = Button().rGetShade().rcGetArea();
        EXPECT_EQ(area.height, c.nHeight);
        EXPECT_EQ(area.y, 20 + 60 - c.nHeight);
        EXPECT_FALSE(Button().isTroopsVisible());
    }
    Unit().SetState(0);
    Button().UpdateUnitInfo(0);
    EXPECT_FALSE(Button().rGetShade().isVisible());
}

// Without a tactic record the creation ends after the tactic plate: no shade, signs or cursor are made.
TEST_F(KaoButtonTest, ATacticWithoutRecordEndsTheCreation) {
    Build(false);
    ASSERT_EQ(Button().pcGetUnit(), &Unit());
    EXPECT_EQ(Button().rGetShade().pGetOwnSurface(), nullptr);
    Unit().SetState(U::kUnitRouted);
    Button().UpdateUnitInfo(0);  // touches only sprites never made
    EXPECT_EQ(Button().rGetShade().pGetOwnSurface(), nullptr);
}

// A tactic the unit can invoke (its own unit in its reach, the army's points above its cost) lights its
// name and fades its plate in over 1800 ms of frame time; while a cut-in plays the highlight is off, and
// once the points fall below the cost the fade starts again from 0.
TEST_F(KaoButtonTest, AUsableTacticFadesInAndACutInTurnsItOff) {
    Build(true);
    STacticsSaveData& r = *g_GameData.cGetTacticsElement()->pGetRecord(static_cast<uint32_t>(kTactic));
    r.Set<STacticsSaveData::kTarget>(3);  // the unit itself
    for (uint32_t arm = 0; arm < 4; ++arm) {
        r.SetAt<STacticsSaveData::kEffectHeika>(arm, 1);
    }
    m_Scene.SetSaihaiPoint(0, 1000);
    Unit().UpdateListUnitInSenpouRange(0);
    ASSERT_TRUE(Unit().bExecutableSenpou());
    const CImageSprite& plate = Button().rGetTacticPlate();
    // Each frame shows the fade time reached before it: 0, 450, 900, 1350 ms, then the whole 1800.
    for (const uint8_t alpha : {0, 63, 127, 191, 255, 255}) {
        ASSERT_TRUE(bFrame(450));
        SCOPED_TRACE(alpha);
        Unit().UpdateListUnitInSenpouRange(0);
        ASSERT_TRUE(Unit().bExecutableSenpou());
        EXPECT_EQ(plate.byGetAlpha(), alpha);
        EXPECT_EQ(Button().rGetTacticName().dwGetColour(), CKaoButton::kTacticLit);
    }
    m_Cutins.SetDirectionData(DIRECTION_WAIT, 2000);
    for (int32_t frames = 0; !m_Cutins.isActive(); ++frames) {
        ASSERT_LT(frames, 10);
        ASSERT_TRUE(bFrame(16));
    }
    ASSERT_TRUE(bFrame(16));
    ASSERT_TRUE(m_Cutins.isActive());
    EXPECT_EQ(plate.byGetAlpha(), 0);
    EXPECT_EQ(Button().rGetTacticName().dwGetColour(), CKaoButton::kTacticDark);
    for (int32_t frames = 0; m_Cutins.isActive(); ++frames) {
        ASSERT_LT(frames, 400);
        ASSERT_TRUE(bFrame(16));
    }
    // Below the cost the bar puts the fade back to 0: affordable again, the plate starts dark.
    m_Scene.SetSaihaiPoint(0, 0);
    ASSERT_TRUE(bFrame(16));
    EXPECT_EQ(Button().uiGetFadeTime(), 0u);
    m_Scene.SetSaihaiPoint(0, 1000);
    Unit().UpdateListUnitInSenpouRange(0);
    ASSERT_TRUE(bFrame(450));
    EXPECT_EQ(plate.byGetAlpha(), 0);
    EXPECT_EQ(Button().uiGetFadeTime(), 450u);
}

// A unit at its headquarters shows the headquarters sign while its side has reserve troops, and no
// troop number; on the field again the number comes back and the sign goes.
TEST_F(KaoButtonTest, AUnitAtItsHeadquarters) {
    Build(true);
    Unit().rGetStateStack().Push(UNIT_STATE_AT_HEADQUARTERS, nullptr, nullptr, nullptr, 0);
    ASSERT_EQ(Unit().eGetState(), UNIT_STATE_AT_HEADQUARTERS);
    Button().UpdateUnitInfo(0);
    EXPECT_TRUE(Button().rGetHeadQuartersSign().isVisible());
    EXPECT_FALSE(Button().isTroopsVisible());
    EXPECT_FALSE(Button().rGetReawakeSign().isVisible());
    Unit().rGetStateStack().Reset();
    Button().UpdateUnitInfo(0);
    EXPECT_FALSE(Button().rGetHeadQuartersSign().isVisible());
    EXPECT_TRUE(Button().isTroopsVisible());
}

}  // namespace kao_button_test
