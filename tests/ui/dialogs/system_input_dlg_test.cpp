// The system keyboard's text input: the keyboard kind of each mode, the typed text taken after OK and
// the initial one kept after a cancel, a typed text that does not fit the buffer, a refused request
// that finishes as a cancel instead of taking another keyboard's result, and the texts' cuts.
#include <gtest/gtest.h>

#include <string>

#include "online/core/online_error.h"
#include "platform/swkbd/swkbd.h"
#include "ui/dialogs/system_input_dlg.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace system_input_dlg_test {

class SystemInputDlgTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    static constexpr int32_t kBudget = 200;

    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({});
        plat::SwkbdReset();
        ASSERT_EQ(CCafeSwkbdManager::bInitInstance(), 1);
        CCafeSwkbdManager::pGetInstance()->ClearString();
        s_nFrames = 0;
        s_bIgnoredSeen = false;
        CInpEvent::SetFrame(&Frame);
    }
    void TearDown() override
    {
        CInpEvent::SetFrame(nullptr);
        g_WindowSystem.SetFocusView(nullptr, 1);
        CCafeSwkbdManager::TermInstance();
        plat::SwkbdReset();
        WidgetScreenFixture::TearDown();
    }
    // One frame of the wait: the keyboard runs, then the open windows.
    static int32_t Frame()
    {
        if (++s_nFrames > kBudget) {
            CInpEvent::s_bCancel = 1;
        }
        s_bIgnoredSeen = s_bIgnoredSeen || COnlineError::isIgnoreError();
        CCafeSwkbdManager::pGetInstance()->Update();
        g_WindowSystem.UpdateView();
        return 0;
    }

    static inline int32_t s_nFrames = 0;
    static inline bool s_bIgnoredSeen = false;
};

// Modes 2 and 3 open the second keyboard kind, every other mode the first.
TEST(SystemInputDlgKinds, KeyboardKindOfEachMode)
{
    const int32_t kinds[] = {0, 0, 1, 1, 0, 0};
    for (int32_t mode = 0; mode < 6; ++mode) {
        EXPECT_EQ(CSystemInputDlg::eGetKeyboardType(mode), kinds[mode]) << mode;
    }
}

// OK takes the typed text (an empty one too), a cancel keeps the initial text; either way the dialog
// answers 1, gives the focus back and ends the error viewer's suppression.
TEST_F(SystemInputDlgTest, OkTakesTheTextAndCancelKeepsTheInitialOne)
{
    struct SCase {
        const char16_t* pszTyped;
        bool bOk;
        const char* pszExpected;
    };
    const SCase cases[] = {{u"Hakuro", true, "Hakuro"}, {u"Hakuro", false, "Kiri"}, {u"", true, ""}};
    CView focus;
    focus.Create(3, 10, CREGION(0, 0, 10, 10), nullptr, &m_Heap);
    for (const SCase& c : cases) {
        g_WindowSystem.SetFocusView(&focus, 0);
        plat::SwkbdScriptAnswer(c.pszTyped, c.bOk, 3);
        CSystemInputDlg dialog(4);
        dialog.SetMaxChar(8);
        dialog.SetCaption("Name");
        dialog.SetDefaultString("Kiri");
        s_nFrames = 0;
        EXPECT_EQ(dialog.DoModal(), 1);
        EXPECT_LT(s_nFrames, kBudget);
        EXPECT_EQ(std::string(dialog.pszGetText()), c.pszExpected);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), &focus);
        EXPECT_TRUE(s_bIgnoredSeen);
        EXPECT_FALSE(COnlineError::isIgnoreError());
        EXPECT_EQ(std::u16string(plat::GetSwkbdJournal().aszInitialText), u"Kiri");
        EXPECT_EQ(std::u16string(plat::GetSwkbdJournal().aszGuideText), u"Name");
    }
}

// A typed text that does not fit the 64-byte buffer keeps the initial text, terminated.
TEST_F(SystemInputDlgTest, ATextThatDoesNotFitKeepsTheInitialOne)
{
    const std::u16string wide(40, u'\u3042');  // 80 bytes in Shift-JIS
    plat::SwkbdScriptAnswer(wide.c_str(), true, 3);
    CSystemInputDlg dialog(4);
    dialog.SetMaxChar(40);
    dialog.SetDefaultString("Kiri");
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(std::string(dialog.pszGetText()), "Kiri");
}

// A request refused because another keyboard is pending finishes at once as a cancel: the dialog
// never takes the other keyboard's result.
TEST_F(SystemInputDlgTest, ARefusedRequestFinishesAsACancel)
{
    CCafeSwkbdManager* keyboard = CCafeSwkbdManager::pGetInstance();
    plat::SwkbdScriptAnswer(u"Other", true, 3);
    ASSERT_EQ(keyboard->bRequestOpenSwkbd(E_CAFE_SCREEN_DRC, KEYBOARD_TYPE_0), 1);
    CSystemInputDlg dialog(3);
    dialog.SetDefaultString("Kiri");
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_LE(s_nFrames, 2);
    EXPECT_EQ(std::string(dialog.pszGetText()), "Kiri");
}

// Texts given are cut to 63 bytes at a character boundary; a limit below 1 is ignored.
TEST_F(SystemInputDlgTest, TextsAreCutAtACharacterBoundary)
{
    std::string sjis;
    for (int32_t i = 0; i < 40; ++i) {
        sjis += "\x82\xa0";  // a two-byte character
    }
    CSystemInputDlg dialog(4);
    dialog.SetDefaultString(sjis.c_str());
    EXPECT_EQ(std::string(dialog.pszGetText()).size(), 62u);
    const std::string plain(100, 'a');
    dialog.SetDefaultString(plain.c_str());
    EXPECT_EQ(std::string(dialog.pszGetText()), std::string(63, 'a'));
    dialog.SetMaxChar(0);
    dialog.SetMaxChar(-3);
    plat::SwkbdScriptAnswer(u"ab", true, 3);
    dialog.SetDefaultString("");
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(std::string(dialog.pszGetText()), "") << "a limit of 1 refuses the two characters: cancel";
}

}  // namespace system_input_dlg_test
