// The start-up frame, the title and the download progress window as the display shows them on the gl
// backend, over the sample content's id-coded start-up parts and pictures and the synthetic font: a
// frame with its decide, cancel and help buttons, caption and decorations shown over the shared
// backdrop; the title at its prompt (sky, backdrop below the screen, logo and the prompt's blink at
// its hold), and the same title from the player's set; the progress window at 640 of 1,000. Each
// settled frame at half size is compared with its
// golden under tests/startup/golden/ (QUOR_UPDATE_GOLDEN=1 rewrites them).
#include <gtest/gtest.h>

#include "platform/gx2/gl/picture_golden.h"
#include "platform/vpad/vpad.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "startup/patch_dialog_view.h"
#include "startup/startup_base_dialog.h"
#include "startup/startup_test_dialog.h"
#include "startup/startup_title_dialog.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace startup_frame_gl_test {

// A dialog on the frame that puts on screen what the frame keeps hidden: its decide and cancel
// buttons, the bottom decoration, the help plate with its button; caption 3 on the title decoration.
class CShownFrameDialog : public startup_test::CTestDialog {
public:
    void Open() override
    {
        CTestDialog::Open();
        for (CView* button : {static_cast<CView*>(pcGetDecide()), static_cast<CView*>(pcGetCancel()),
                              static_cast<CView*>(pcGetHelp())}) {
            button->SetVisible(1);
        }
        pcGetDeco(STARTUP_BASE_DECO_BOTTOM)->SetVisible(1);
        pcGetHelpPlate()->SetVisible(1);
    }
};

class StartupFrameGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The system manager in use, as in the program: the title runs only where frames reach it.
        ASSERT_TRUE(g_SystemManager.bInit(nullptr));
        // The frame's and the title's groups (the bottom line's 278 among them), the captions, the
        // switch base, the focus frame, the narration bar, the progress window's button and gauge; its
        // panels (68, 69) as groups of the test's own.
        StartScreen({82, 86, 289, 290, 83, 88, 79, 235, 240, 6, 113, 278},
                    {{68, 1842, 667, 675, {}}, {69, 1845, 676, 684, {}}});
        m_bUp = true;
    }
    void TearDown() override
    {
        if (m_bUp) {
            CInpEvent::SetFrame(nullptr);
            g_WindowSystem.SetFocusView(nullptr, 1);
            CStartupBaseDialog::DeleteFromStreamBaseDialogBG();
        }
        WidgetGlFixture::TearDown();
        g_SystemManager.Term();
    }
    SQuorDialogParam Param()
    {
        SQuorDialogParam param = CStartupTitleDialog::UsualParam();
        param.pAllocator = &m_Heap;
        return param;
    }
    // The title at frame 40 of its wait with a controller connected, against golden.
    void ExpectTitleAtItsPrompt(const char* golden)
    {
        vpad_script::Clear();
        vpad_script::SetConnected(true);
        ASSERT_TRUE(CCafePadManager::bInitInstance());
        // The logo's group, resident in the program from start-up on.
        LoadDialogParts(289, 1);
        const plat::SGx2Frame picture = SteppedPicture(40, 0, [&] {
            CStartupTitleDialog title;
            SQuorDialogParam param = Param();
            title.Initialize(param);
            EXPECT_EQ(title.DoModal(), 0);
            EXPECT_EQ(title.uiGetTimeOutFlag(), 0u);
        });
        LoadDialogParts(289, 0);
        CCafePadManager::TermInstance();
        vpad_script::Clear();
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, golden, picture));
    }

    bool m_bUp = false;
};

TEST_F(StartupFrameGl, AFrameWithItsButtonsCaptionAndDecorationsOverTheBackdrop)
{
    CStartupBaseDialog::CreateFromStreamBaseDialogBG();
    ASSERT_NE(CStartupBaseDialog::pcGetSharedBackdrop(), nullptr);
    const plat::SGx2Frame picture = SteppedPicture(6, 0, [&] {
        CShownFrameDialog dialog;
        SQuorDialogParam param = Param();
        dialog.Initialize(param);
        dialog.m_dwFrameFlags = CStartupBaseDialog::kFlagDecide | CStartupBaseDialog::kFlagCancel |
                                CStartupBaseDialog::kFlagHelp;
        dialog.m_eHelpId = static_cast<EHelpId>(264);
        dialog.DoModal(nullptr);
    });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "startup_frame", picture));
}

// Frame 40 of the wait with a controller connected (so that the title waits for a press): the blink's
// phase 39, the prompt held at alpha 128.
TEST_F(StartupFrameGl, TheTitleAtItsPrompt) { ExpectTitleAtItsPrompt("startup_title"); }

// The same title from the player's set: the logo, the prompt and the bottom line's notice lettered.
class StartupFramePlayerGl : public StartupFrameGl {
protected:
    StartupFramePlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(StartupFramePlayerGl, TheTitleAtItsPrompt) { ExpectTitleAtItsPrompt("startup_title_player"); }

TEST_F(StartupFrameGl, TheProgressWindowAt640Of1000)
{
    // The panels' groups, which the window's owner holds.
    LoadDialogParts(68, 1);
    LoadDialogParts(69, 1);
    CPatchDialogView progress(&m_Heap);
    progress.Open();
    ASSERT_TRUE(progress.isOpen());
    progress.SetSizeLimit(1000);
    progress.SetSize(640);
    Frame();
    const plat::SGx2Frame picture = HalfSize(Frame());
    progress.Close();
    LoadDialogParts(69, 0);
    LoadDialogParts(68, 0);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "startup_progress", picture));
}

}  // namespace startup_frame_gl_test
