// The tactic editor as the display shows it on the gl backend, over the sample content's realm with
// id-coded UI parts and the synthetic font: the first listed tactic with its cost slider raised one
// step by the pad (its name row, the effect row, the slider lines with their captions and values, the
// apply button now pushable). The settled frame at half size is compared with
// tests/edit/golden/tactic_editor.png (QUOR_UPDATE_GOLDEN=1 rewrites it). A run left without the
// apply changes nothing; the pad's apply writes the edited and the game's tactic and asks the list to
// save.
#include <gtest/gtest.h>

#include "edit/mode/tactics_edit.h"
#include "edit/mode/tactics_edit_ctrl.h"
#include "edit/mode/tactics_edit_manager.h"
#include "person_edit_gl_fixture.h"
#include "ui/dialogs/slider_view.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"

namespace tactics_edit_gl_test {

using ST = STacticsSaveData;

class TacticsEditGl : public person_edit_gl_fixture::PersonEditViewGl {
protected:
    void SetUp() override
    {
        PersonEditViewGl::SetUp();
        ASSERT_TRUE(g_TacticsEditManager.bCreateEditTactics(&m_Heap));
        CListManager::SetActiveListCtrl(&m_List);
        for (uint32_t i = 0; i < CTacticsEditManager::kEditTacticsNum && m_nTactic < 0; ++i) {
            const CTactics* t = g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(i));
            if (t != nullptr && t->pGetRecord() != nullptr && t->nGetCost() >= 10 && t->nGetCost() < 90) {
                m_nTactic = static_cast<int32_t>(i);
            }
        }
        ASSERT_GE(m_nTactic, 0);
    }
    void TearDown() override
    {
        CListManager::SetActiveListCtrl(nullptr);
        g_TacticsEditManager.DeleteEditTactics(&m_Heap);
        PersonEditViewGl::TearDown();
    }
    ST* Game() const { return g_GameData.cGetTacticsElement()->pGetRecord(static_cast<uint32_t>(m_nTactic)); }
    ST* Edited() const { return g_TacticsEditManager.pcGetEditTactics(static_cast<ETactics>(m_nTactic))->pGetRecord(); }
    // The editor run over the tactic: at frame 20 the cost slider (focused) steps right, and with apply
    // the pad's apply follows at once (which ends the run); else the frame kept at frame 45.
    plat::SGx2Frame Run(bool apply)
    {
        static bool s_bApply;
        s_bApply = apply;
        return SteppedPicture(apply ? 20 : 45, 20,
                              [this] {
                                  int32_t result = -1;
                                  CTacticsEditCtrl::DoCommand(&m_Heap, &m_Heap, nullptr, 0, nullptr,
                                                              static_cast<ETactics>(m_nTactic), result, 0);
                                  m_nResult = result;
                              },
                              [] {
                                  auto* editor = dynamic_cast<CTacticsEdit*>(g_WindowSystem.pGetModalView());
                                  ASSERT_NE(editor, nullptr);
                                  ASSERT_NE(editor->pcGetSlider(0), nullptr);
                                  EXPECT_FALSE(editor->isApplyPushable());
                                  editor->pcGetSlider(0)->on_lr_rdown(nullptr);
                                  EXPECT_TRUE(editor->isApplyPushable());
                                  if (s_bApply) {
                                      editor->on_ru_up(nullptr);
                                  }
                              });
    }
    CListCtrl m_List;
    int32_t m_nTactic = -1;
    int32_t m_nResult = -1;
};

TEST_F(TacticsEditGl, TheFirstTacticWithItsCostRaised)
{
    const int32_t cost = Game()->nGet<ST::kCost>();
    const plat::SGx2Frame picture = Run(false);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "tactic_editor", picture));
    // Left without the apply: nothing written, no save asked for.
    EXPECT_EQ(m_nResult, 0);
    EXPECT_EQ(Game()->nGet<ST::kCost>(), cost);
    EXPECT_EQ(Edited()->nGet<ST::kCost>(), cost);
    EXPECT_EQ(m_List.IsFlag(CListCtrl::FLAG_CHANGED), 0);

    // The pad's apply writes the raised cost at once and ends the editor for the list.
    Run(true);
    EXPECT_EQ(m_nResult, 0);
    EXPECT_EQ(Edited()->nGet<ST::kCost>(), (cost / 10 + 1) * 10);
    EXPECT_EQ(Game()->nGet<ST::kCost>(), (cost / 10 + 1) * 10);
    EXPECT_NE(m_List.IsFlag(CListCtrl::FLAG_CHANGED), 0);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

}  // namespace tactics_edit_gl_test
