// The officer face button on the player's bar: troops or endurance, the half-bright face of a unit out
// of sight, the shade over a routed or annihilated unit's face with its re-awake period, and a unit
// whose tactic has no record ending the creation after the tactic plate.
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

}  // namespace kao_button_test
