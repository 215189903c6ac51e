// The battle set-up editor as the display shows it on the gl backend, over the sample content's realm
// with id-coded UI parts and the synthetic font: the dice thrown at a fixed time fill both sides'
// armies, the battlefield and the player's armies, and the editor's frame with its five rows, its
// buttons and its key guide is compared with tests/edit/golden/battle_setup.png (QUOR_UPDATE_GOLDEN=1
// rewrites it). Left by a cancel, the editor hands nothing over: the game's armies stay as they were.
#include <gtest/gtest.h>

#include <cstring>

#include "edit/mode/edit_battle.h"
#include "gamedata/realm/gunzei.h"
#include "person_edit_gl_fixture.h"

namespace battle_setup_gl_test {

uint32_t uiFixedTime() { return 424'242u; }

class BattleSetupGl : public person_edit_gl_fixture::PersonEditViewGl {
protected:
    void TearDown() override
    {
        CEditBattleDialog::SetNow(nullptr);
        PersonEditViewGl::TearDown();
    }
};

TEST_F(BattleSetupGl, TheDiceFillTheEditorAndACancelHandsNothingOver)
{
    CEditBattleDialog::SetNow(&uiFixedTime);
    SGunzeiSaveData before[4];
    for (uint32_t g = 0; g < 4; ++g) {
        before[g] = *g_GameData.cGetGunzeiElement()->pGetRecord(g);
    }
    CEditBattleCtrl ctrl;
    static SEditBattleParam s_Shown;
    static char s_szStage[40];
    bool decided = true;
    const plat::SGx2Frame picture = SteppedPicture(
        30, 20, [&] { decided = ctrl.DoEditBattle(&m_Heap, &m_Heap); },
        [] {
            auto* editor = dynamic_cast<CEditBattleDialog*>(g_WindowSystem.pGetModalView());
            ASSERT_NE(editor, nullptr);
            editor->DiceKey(0);
            s_Shown = editor->rGetSetup();
            std::strncpy(s_szStage, editor->pszGetButtonText(CEditBattleDialog::kButtonStage), sizeof(s_szStage) - 1);
        });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "battle_setup", picture));
    EXPECT_FALSE(decided);
    EXPECT_STREQ(s_szStage, edit_battle::strStageName(s_Shown.nStage));
    EXPECT_GE(s_Shown.aGunzei[2].aePerson[0], 0) << "the dice filled the defenders";
    for (uint32_t g = 0; g < 4; ++g) {
        EXPECT_EQ(std::memcmp(g_GameData.cGetGunzeiElement()->pGetRecord(g), &before[g], sizeof(SGunzeiSaveData)), 0) << g;
    }
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

}  // namespace battle_setup_gl_test
