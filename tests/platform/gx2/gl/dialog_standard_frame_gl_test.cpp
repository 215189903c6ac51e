// The standard dialog frame on the gl backend, drawn through the display as the game shows it: the
// dialog with decide and cancel buttons and its caption over background kinds 0, 1 and 3 (the wide
// band, the caption plate at the dialog's place or at the start-up decoration), from id-coded UI
// parts. The three presented TV frames, each at half size, stand one above the other in the picture
// compared with its golden.
#include <gtest/gtest.h>

#include "support/part_picture.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/widgets/nar_button.h"
#include "widget_gl_fixture.h"

namespace dialog_standard_frame_gl_test {

using part_picture::CPartPicture;

using widget_gl_fixture::kScreenHeight;
using widget_gl_fixture::kScreenWidth;

class DialogStandardFrameGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The frame's own groups: the band (44), the menu frame (78), the backgrounds (153, 154) and
        // the buttons and plates (82, over its start-up archive).
        StartScreen({83, 79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 269, 270},
                    {{44, 377, 537, 545, {}}, {78, 378, 715, 723, {}}, {153, 379, 3044, 3044, {}},
                     {154, 380, 3045, 3045, {}}, {82, 315, 817, 1011, {}}});
    }
};

// A dialog as the game's dialogs open the frame: base, buttons, then shown.
class CFrameDialog : public CQuorDialog {
public:
    void Open() override
    {
        CreateBase();
        CreateButton();
        CQuorDialog::Open();
        bAddToManager();
    }
    void Close() override
    {
        CQuorDialog::Close();
        DeleteButton();
    }
};

TEST_F(DialogStandardFrameGl, TheFrameOverBackgroundKindsZeroOneAndThree)
{
    const CQuorDialog::E_BG kinds[] = {CQuorDialog::BG_PART_3044, CQuorDialog::BG_PART_3045, CQuorDialog::BG_STARTUP};
    constexpr int32_t kHalfWidth = kScreenWidth / 2;
    constexpr int32_t kHalfHeight = kScreenHeight / 2;
    plat::SGx2Frame picture = {kHalfWidth, kHalfHeight * 3,
                               std::vector<uint8_t>(static_cast<size_t>(kHalfWidth) * kHalfHeight * 3 * 4)};
    for (int32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(::testing::Message() << "kind " << kinds[k]);
        CFrameDialog dialog;
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.eCaption = static_cast<E_DLGCAPTION>(0);
        param.rgRequest = CREGION(0, 0, 800, 400);
        dialog.Initialize(param);
        dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel | CQuorDialog::kNoFog;
        dialog.m_eBackground = kinds[k];
        dialog.Open();
        ASSERT_NE(dialog.pcGetBackground(), nullptr);
        const plat::SGx2Frame frame = Frame();
        const CPartPicture parts = CPartPicture::FromFrame(frame, CREGION(0, 0, kScreenWidth, kScreenHeight));
        // The background's part shows in the window's corner, the plate at its place.
        EXPECT_TRUE(parts.bShows(4, 4, k == 1 ? 3045 : 3044));
        const CREGION& plate = dialog.rcGetCaptionPlate();
        EXPECT_TRUE(parts.bShows(plate.x + 4, plate.y + 4, 995)) << plate.x << "," << plate.y;
        CopyHalfSize(frame, picture, k * kHalfHeight);
        dialog.Close();
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("dialog_standard_frame", picture));
}

}  // namespace dialog_standard_frame_gl_test
