// The biography input window: its layout, the text button drawn empty for the new input in its
// colours, a click on the text button leaving the wait running and the confirm button ending it with
// 0 and sound 4, everything given back at the close; and the half-width test over byte ranges.
#include "ui/widgets/inp_retsuden_win.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/dialogs/modal_script_fixture.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace inp_retsuden_win_test {

// Half-width katakana bytes (0xA6 to 0xDF) among the first n bytes, up to the terminating zero.
TEST(HalfWidthTest, BytesAmongTheFirstN)
{
    struct SCase {
        const char* pszName;
        const char* pszText;
        int32_t n;
        bool bExpected;
    };
    const SCase cases[] = {
        {"three half-width bytes", "\xb1\xb2\xb3", 3, true},
        {"both ends of the range", "\xa6\xdf", 2, true},
        {"one below the range", "\xb1\xa5", 2, false},
        {"one above the range", "\xe0\xb1", 2, false},
        {"ASCII", "abc", 3, false},
        {"a full-width character", "\x83\x41", 2, false},
        {"a bad byte past n", "\xb1\xb2" "A", 2, true},
        {"a zero before n ends the test", "\xb1", 5, true},
        {"n of 0", "abc", 0, true},
        {"negative n", "abc", -1, true},
        {"empty", "", 4, true},
        {"null", nullptr, 4, true},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(bAllHankaku(c.pszText, c.n), c.bExpected) << c.pszName;
    }
}

class InpRetsudenWinTest : public modal_script_fixture::ModalScriptFixture {};

TEST_F(InpRetsudenWinTest, TheBiographyWindowIsConfirmed)
{
    char text[64] = "An old general of the north";
    CInpRetsudenWin window(&m_Heap);
    window.Open(text, 60, 0x6000);
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(window.rcGetArea(), CInpRetsudenWin::kWindowArea);
    EXPECT_EQ(window.nGetMaxLength(), 60);
    ASSERT_NE(window.pcGetConfirm(), nullptr);
    ASSERT_NE(window.pcGetTextButton(), nullptr);
    EXPECT_EQ(window.pcGetConfirm()->rcGetArea(), CInpRetsudenWin::kConfirmArea);
    EXPECT_EQ(window.pcGetConfirm()->uiGetPriority(), 0x6001u);
    EXPECT_EQ(window.pcGetTextButton()->rcGetArea(), CInpRetsudenWin::kTextArea);
    EXPECT_EQ(window.pcGetTextSprite()->uiGetPriority(), 0x6002u);
    EXPECT_STREQ(window.pcGetTextButton()->pszGetText(), "") << "the input mode starts an empty text";

    // The text button draws its text from its left edge in the pushed colour when pushed.
    window.pcGetTextButton()->SetText("Ab");
    ClearDrawCalls();
    window.pcGetTextButton()->DrawButton(1);
    const std::vector<const SDrawCall*> texts = TextsOn(window.pcGetTextButton()->pcGetSurface());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0]->uiColour, CImeBtn::kPushedColour);
    EXPECT_EQ(texts[0]->nX, 0);
    EXPECT_EQ(texts[0]->nY, (116 - 16) / 2);

    const auto click = [](CView* view) {
        EVENT_DATA event{};
        event.ptPos = CNPOINT(view->ptGetAreaPosAbs().x + 10, view->ptGetAreaPosAbs().y + 10);
        view->OnMouseLeftDown(&event);
        view->OnMouseLeftUp(&event);
    };
    int32_t confirmedAt = 0;
    const int32_t result = Run("wait 20\n", [&] { return g_InpEvent.dwInpEvent(1); },
                               {{2, [&] { click(window.pcGetTextButton()); }},
                                {4, [&] {
                                     Log("text button clicked, still waiting");
                                     click(window.pcGetConfirm());
                                     confirmedAt = m_nFrames;
                                 }}});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_nFrames, confirmedAt) << "the wait ends on the frame of the confirm";
    EXPECT_EQ(Sounds().back(), 4);
    window.Close();
    EXPECT_EQ(window.pcGetConfirm(), nullptr);
    EXPECT_EQ(window.pcGetTextButton(), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

}  // namespace inp_retsuden_win_test
