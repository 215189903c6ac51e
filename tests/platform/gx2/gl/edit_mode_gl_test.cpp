// The in-game editors as the display shows them on the gl backend, over the sample content's base
// scenario with the synthetic font: the edit-mode main menu with its five buttons and the item editor
// on the first item (the officer editor's picture is officer_edit_gl_test.cpp's). Each settled frame at half size is compared with its golden under tests/edit/golden/
// (QUOR_UPDATE_GOLDEN=1 rewrites them); the waits are then cancelled, so that nothing is written.
#include <gtest/gtest.h>

#include <string>

#include "edit/mode/edit_panes.h"
#include "edit/mode/edit_ux_main.h"
#include "edit/mode/item_edit.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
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
    // The first item of the scenario with a record in use.
    static EItem eFirstItem()
    {
        for (int32_t n = 0; n < 300; ++n) {
            if (pcValid(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(n))) != nullptr) {
                return static_cast<EItem>(n);
            }
        }
        return static_cast<EItem>(-1);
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

TEST_F(EditModeGl, TheItemEditorOnTheFirstItem)
{
    const EItem first = eFirstItem();
    ASSERT_GE(static_cast<int32_t>(first), 0);
    const plat::SGx2Frame picture =
        SteppedPicture(kPictureFrame, 0, [this, first] { CItemEditCtrl::DoCommand(&m_Heap, &m_Heap, first, 0); });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "item_editor", picture));
}

}  // namespace edit_mode_gl_test
