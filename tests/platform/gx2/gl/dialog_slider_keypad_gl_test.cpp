// The slider dialog and the numeric key pad on the gl backend, drawn through the display as the game
// shows them, from id-coded UI parts: the slider dialog at a middle value (its frame, the value plate,
// the caption row, the range and value texts, the bar filled to the middle and the three key guides)
// and the key pad beside it with a typed number (its frame, the value box, the sixteen keys, the switch
// and cancel buttons). The presented TV frame, at half size, is compared with its golden.
#include <gtest/gtest.h>

#include "widget_gl_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/part_picture.h"
#include "ui/dialogs/abacus_input.h"
#include "ui/dialogs/slider_dialog.h"
#include "ui/dialogs/slider_view.h"

namespace dialog_slider_keypad_gl_test {

using widget_gl_fixture::kScreenHeight;
using widget_gl_fixture::kScreenWidth;
using part_picture::CPartPicture;

class DialogSliderKeypadGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The controls' own groups: the pop-up frame (64), the value box and row plate (68), the dialog
        // frame (69), the caption plate (70), the slider's frame (74) and focus frame (238), the value
        // plate (239), and the buttons, markers and the bar's fill (82, over its start-up archive).
        const std::vector<content_builder::SIdCodedPartSize> nine(9, {8, 8});
        const std::vector<content_builder::SIdCodedPartSize> strip = {{12, 36}, {8, 36}, {12, 36}};
        StartScreen({2, 3, 4, 5, 6, 95, 293},
                    {{64, 381, 631, 639, nine},
                     {68, 382, 667, 675, nine},
                     {69, 383, 676, 684, nine},
                     {70, 384, 685, 687, {{12, 30}, {8, 30}, {12, 30}}},
                     {74, 385, 697, 699, strip},
                     {238, 386, 790, 792, {{12, 30}, {8, 30}, {12, 30}}},
                     {239, 387, 793, 795, strip},
                     {82, 315, 817, 1011, {}}});
    }
};

TEST_F(DialogSliderKeypadGl, TheSliderDialogAtAMiddleValueAndTheKeyPadWithATypedNumber)
{
    CSliderDialog dialog;
    SQuorDialogParam param;
    param.pAllocator = &m_Heap;
    param.rgRequest = CREGION(0, 0, CSliderDialog::kWidth, CSliderDialog::kHeight);
    dialog.Initialize(param);
    dialog.m_dwMin = 0;
    dialog.m_dwMax = 1000;
    dialog.m_dwValue = 500;
    dialog.m_dwBaseValue = 10;
    dialog.m_nBaseValueMax = 1000;
    dialog.m_pszCaption = "Soldiers";
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel | CQuorDialog::kNoFog;
    dialog.Open();
    dialog.bAddToManager();
    ASSERT_NE(dialog.pcGetSlider(), nullptr);
    EXPECT_EQ(dialog.pcGetSlider()->dwVal2Dot(500), 257u);

    const CNPOINT padAt(1030, 420);
    CAbacusWin pad;
    pad.Create(0x3000, 0x70000, &m_Heap);
    pad.Initialize(250, 0, 500, 0);
    pad.SetPos(const_cast<CNPOINT*>(&padAt));
    pad.Open();
    for (int32_t digit : {4, 2, 7}) {
        pad.bButtonFunc(digit);
    }
    EXPECT_EQ(pad.dwGetValue(), 427u);

    const plat::SGx2Frame frame = Frame();
    const CPartPicture parts = CPartPicture::FromFrame(frame, CREGION(0, 0, kScreenWidth, kScreenHeight));
    const CREGION& dialogAt = dialog.rcGetDialogRegion();
    const CREGION& window = dialog.rcGetWindowRegion();
    const CNPOINT corner(window.x + dialogAt.x, window.y + dialogAt.y);
    // The dialog frame at its left edge, the slider's fill left of the middle and its frame beyond it,
    // the value plate's frame, the key pad's frame and its "7" key.
    EXPECT_TRUE(parts.bShows(corner.x + 2, corner.y + 60, 679));
    EXPECT_TRUE(parts.bShows(corner.x + 40 + 5 + 100, corner.y + 76 + 18, 892));
    EXPECT_TRUE(parts.bShows(corner.x + 40 + 5 + 400, corner.y + 76 + 2, 698));
    EXPECT_TRUE(parts.bShows(corner.x + 188 + 2, corner.y + 40 + 18, 793));
    EXPECT_TRUE(parts.bShows(padAt.x + 2, padAt.y + 150, 634));
    EXPECT_TRUE(parts.bShows(padAt.x + 13 + 10, padAt.y + 88 + 12, 291));
    plat::SGx2Frame picture = {kScreenWidth / 2, kScreenHeight / 2,
                               std::vector<uint8_t>(static_cast<size_t>(kScreenWidth / 2) * (kScreenHeight / 2) * 4)};
    CopyHalfSize(frame, picture, 0);
    EXPECT_TRUE(picture_golden::MatchesGolden("dialog_slider_keypad", picture));
    pad.Close();
    pad.Destroy();
    dialog.Close();
}

}  // namespace dialog_slider_keypad_gl_test
