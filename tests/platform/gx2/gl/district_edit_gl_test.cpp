// Edit mode's district editor as the display shows it on the gl backend, over the sample content's
// realm with id-coded UI parts and the synthetic font: the main dialog of the first district (its
// rows, the page button and the minimap), compared with tests/edit/golden/district_editor.png
// (QUOR_UPDATE_GOLDEN=1 rewrites it); then its page pushed, which runs over the hidden editor with its
// two sliders, and the run left by the waits' cancels, which leaves the district as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "edit/mode/district_edit.h"
#include "edit/mode/edit_panes.h"
#include "person_edit_gl_fixture.h"
#include "ui/dialogs/slider_view.h"

namespace district_edit_gl_test {

class DistrictEditGl : public person_edit_gl_fixture::PersonEditViewGl {
protected:
    void SetUp() override
    {
        PersonEditViewGl::SetUp();
        for (int32_t d = 0; d < CDistrict::kDistrictNum && m_nDistrict < 0; ++d) {
            if (pcValid(g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d))) != nullptr) {
                m_nDistrict = d;
            }
        }
        ASSERT_GE(m_nDistrict, 0);
    }
    SDistrictSaveData* Record() const
    {
        return g_GameData.cGetDistrictElement()->pGetRecord(static_cast<uint32_t>(m_nDistrict));
    }
    int32_t m_nDistrict = -1;
};

TEST_F(DistrictEditGl, TheMainDialogAndItsPage)
{
    const SDistrictSaveData before = *Record();
    const auto run = [this] { CDistrictEditCtrl::DoCommand(&m_Heap, &m_Heap, static_cast<EDistrict>(m_nDistrict), 0); };
    const plat::SGx2Frame picture = SteppedPicture(30, 0, run);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "district_editor", picture));
    EXPECT_TRUE(person_edit_gl_fixture::bMinimapAsLargeAsItsMap(picture, 600, 40));

    static bool s_bPage;
    s_bPage = false;
    SteppedPicture(20, 20, run, [] {
        auto* editor = dynamic_cast<CDistrictEdit*>(g_WindowSystem.pGetModalView());
        ASSERT_NE(editor, nullptr);
        SEventRecord push{};
        push.nType = SEventRecord::kTypePush;
        push.uiId = editor->rGetPageButtonId();
        // The page runs inside the push; its frames go on until the waits are cancelled.
        CInpEvent::SetFrame([]() -> int32_t {
            if (auto* page = dynamic_cast<CDistrictEditDistrictDlg*>(g_WindowSystem.pGetModalView())) {
                s_bPage = page->pcGetSlider(1) != nullptr;
            }
            CInpEvent::s_bCancel = 1;
            return 0;
        });
        editor->EventHandle(push);
    });
    EXPECT_TRUE(s_bPage);
    EXPECT_EQ(std::memcmp(Record(), &before, sizeof(before)), 0);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

}  // namespace district_edit_gl_test
