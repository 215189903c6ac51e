// Edit mode's force editor as the display shows it on the gl backend, over the sample content's realm
// with id-coded UI parts and the synthetic font: the main dialog of the first force (its header and
// information rows, the plan row with a plan under way and its term, technology markers, page buttons
// and minimap), compared with
// tests/edit/golden/force_editor.png (QUOR_UPDATE_GOLDEN=1 rewrites it); then the "勢力" page and the
// two technology pages pushed, each run over the hidden editor, and the runs left by the waits'
// cancels, which leave the force as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "edit/mode/edit_panes.h"
#include "edit/mode/force_edit.h"
#include "person_edit_gl_fixture.h"
#include "ui/dialogs/slider_view.h"

namespace force_edit_gl_test {

class ForceEditGl : public person_edit_gl_fixture::PersonEditViewGl {
protected:
    void SetUp() override
    {
        PersonEditViewGl::SetUp();
        for (int32_t f = 0; f < CForce::kForceNum && m_nForce < 0; ++f) {
            if (pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f))) != nullptr) {
                m_nForce = f;
            }
        }
        ASSERT_GE(m_nForce, 0);
    }
    CForce* Force() const { return g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(m_nForce)); }
    int32_t m_nForce = -1;
};

TEST_F(ForceEditGl, TheMainDialogAndItsPages)
{
    // A plan under way, whose name and remaining term stand side by side on the plan row.
    const SForceSaveData original = *Force()->pGetRecord();
    Force()->SetHisakuActive(static_cast<EHisaku>(1));
    Force()->SetHisakuCounter(3);
    const SForceSaveData before = *Force()->pGetRecord();
    const SForceSaveData2 before2 = *Force()->pGetRecord2();
    const auto run = [this] { CForceEditCtrl::DoCommand(&m_Heap, &m_Heap, static_cast<EForce>(m_nForce), 0); };
    const plat::SGx2Frame picture = SteppedPicture(30, 0, run);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "force_editor", picture));
    EXPECT_TRUE(person_edit_gl_fixture::bMinimapAsLargeAsItsMap(picture, 600, 40));

    // What each page shows: "勢力" its base-fame slider, "軍略" nine rows, "政略" eight.
    static int32_t s_nPage;
    static int32_t s_nShown;
    const int32_t expected[] = {1, 9, 8};
    for (s_nPage = 0; s_nPage < 3; ++s_nPage) {
        s_nShown = 0;
        SteppedPicture(20, 20, run, [] {
            auto* editor = dynamic_cast<CForceEdit*>(g_WindowSystem.pGetModalView());
            ASSERT_NE(editor, nullptr);
            SEventRecord push{};
            push.nType = SEventRecord::kTypePush;
            push.uiId = editor->rGetPageButtonId(s_nPage);
            CInpEvent::SetFrame([]() -> int32_t {
                CView* modal = g_WindowSystem.pGetModalView();
                if (auto* page = dynamic_cast<CForceEditForceDlg*>(modal)) {
                    s_nShown = page->pcGetSlider(0) != nullptr ? 1 : 0;
                } else if (auto* tech = dynamic_cast<CForceEditTechnologyDlg*>(modal)) {
                    s_nShown = tech->isListsBuilt() ? tech->nGetRowCount() : 0;
                }
                CInpEvent::s_bCancel = 1;
                return 0;
            });
            editor->EventHandle(push);
        });
        EXPECT_EQ(s_nShown, expected[s_nPage]) << s_nPage;
    }
    EXPECT_EQ(std::memcmp(Force()->pGetRecord(), &before, sizeof(before)), 0);
    EXPECT_EQ(std::memcmp(Force()->pGetRecord2(), &before2, sizeof(before2)), 0);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    *Force()->pGetRecord() = original;
}

}  // namespace force_edit_gl_test
