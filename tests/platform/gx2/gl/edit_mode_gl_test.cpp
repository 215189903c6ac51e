// The edit-mode main menu as the display shows it on the gl backend, over the sample content's base
// scenario with the synthetic font, with its five buttons (the officer and item editors' pictures are
// officer_edit_gl_test.cpp's). The settled frame at half size is compared with
// tests/edit/golden/edit_mode_menu.png (QUOR_UPDATE_GOLDEN=1 rewrites it); the wait is then cancelled.
#include <gtest/gtest.h>

#include <string>

#include "edit/mode/edit_panes.h"
#include "edit/mode/edit_ux_main.h"
#include "gamedata/game_data.h"
#include "platform/gx2/gl/gl_save_service.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/sample_realm_files.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "shell/game_system.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/inp_event.h"

namespace edit_mode_gl_test {

// The frame each picture is taken at: every opening fade over.
constexpr int32_t kPictureFrame = 40;

class EditModeGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        StartScreen({22, 23, 24, 26, 53, 79, 82, 83, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 240, 295},
                    ListBoxGroups());
        ResetListManagerForTests();
        sample_realm_files::Start(m_Folders.Content(), &m_Heap);
        m_bUp = true;
        m_Save.Start();
        ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    }
    void TearDown() override
    {
        if (m_bUp) {
            CInpEvent::SetFrame(nullptr);
            g_WindowSystem.SetFocusView(nullptr, 1);
            ResetListManagerForTests();
            m_Save.Stop();
            sample_realm_files::End();
        }
        WidgetGlFixture::TearDown();
    }
    bool m_bUp = false;
    gl_save_service::CSaveService m_Save;
};

TEST_F(EditModeGl, TheMainMenuWithItsFiveButtons)
{
    const plat::SGx2Frame picture =
        SteppedPicture(kPictureFrame, 0, [this] { EditUxMain(nullptr, &m_Heap, &m_Heap); });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "edit_mode_menu", picture));
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

}  // namespace edit_mode_gl_test
