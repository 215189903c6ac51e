// The select dialog and its controls on the gl backend, drawn through the display as the game shows
// them, from id-coded UI parts: a select dialog over two font select lists (its frame background, the
// heading row on its plate, the lists' plates, cursor frames and titles), two parameter rows with split
// values (the plain plate of five parts and the nine-part plate) and a key-guide strip. The presented
// TV frame, at half size, is compared with its golden.
#include <gtest/gtest.h>

#include "widget_gl_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/part_picture.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/select_dialog.h"
#include "ui/widgets/layout_helper.h"

namespace dialog_select_gl_test {

using widget_gl_fixture::kScreenHeight;
using widget_gl_fixture::kScreenWidth;
using part_picture::CPartPicture;

class DialogSelectGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The controls' own groups and the sizes of their parts: the plain row plate (46), the
        // nine-part plates of the lists and rows (68) and of the dialog (69), the heading plate (70),
        // the lists' cursor frame (237), the frame background (153) and the buttons, arrows and plates
        // (82, over its start-up archive) and the captions, id-coded (83, over the sample's lettered
        // titles).
        const std::vector<content_builder::SIdCodedPartSize> nine(9, {8, 8});
        StartScreen({79, 225, 226, 227, 228, 229, 293},
                          {{46, 381, 555, 559, {{40, 36}, {20, 36}, {30, 36}, {20, 36}, {20, 36}}},
                           {68, 382, 667, 675, nine},
                           {69, 383, 676, 684, nine},
                           {70, 384, 685, 687, {{12, 30}, {8, 30}, {12, 30}}},
                           {237, 385, 787, 789, {{12, 36}, {8, 36}, {12, 36}}},
                           {153, 386, 3044, 3044, {{16, 16}}},
                           {82, 315, 817, 1011, {}},
                           {83, 341, 1012, 1090, {}}});
    }
};

TEST_F(DialogSelectGl, ASelectDialogWithTwoListsParameterRowsAndAKeyGuide)
{
    // The select dialog: two lists under the heading, on the frame background.
    const char* kinds[] = {"Foot", "Horse", "Bow"};
    const char* paces[] = {"Slow", "Fast"};
    const CREGION kindRegions[] = {{120, 8, 160, 20}, {300, 8, 160, 20}, {480, 8, 160, 20}};
    const CREGION paceRegions[] = {{120, 8, 160, 20}, {300, 8, 160, 20}};
    SFontSelectData data[2];
    for (int32_t i = 0; i < 2; ++i) {
        data[i].rgView = CREGION(0, 44 + 48 * i, 700, 36);
        data[i].ptLeftArrow = CNPOINT(100, 4);
        data[i].ptRightArrow = CNPOINT(660, 4);
    }
    data[0].nCount = 3;
    data[0].ppText = kinds;
    data[0].pRegion = kindRegions;
    data[1].nCount = 2;
    data[1].ppText = paces;
    data[1].pRegion = paceRegions;
    const char* titles[] = {"Kind", "Pace"};
    int32_t selections[] = {1, 0};
    CSelectDialog dialog;
    SQuorDialogParam param;
    param.pAllocator = &m_Heap;
    param.rgRequest = CREGION(0, 0, 700, 150);
    dialog.Initialize(param);
    dialog.m_pszHeading = "Troops";
    dialog.m_nCount = 2;
    dialog.m_pData = data;
    dialog.m_ppTitle = titles;
    dialog.m_pnSelect = selections;
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel | CQuorDialog::kNoFog |
                             CSelectDialog::kFrameBackground;
    dialog.InitSelect();
    dialog.Open();
    dialog.bAddToManager();

    // Two parameter rows with split values: the plain plate and the nine-part plate.
    CParamView2 rows[2];
    const CParamView2::SLayoutParamBase regions[] = {{60, 560, 500, 36}, {640, 560, 500, 36}};
    for (int32_t i = 0; i < 2; ++i) {
        const CParamView2::SLayoutParam layout{10, 140, TEXT_LOCATE_LEFT, 200, 240, TEXT_LOCATE_RIGHT,
                                               CParamView2::kStyleSplit | (i == 1 ? CParamView2::kStylePlate68 : 0)};
        rows[i].Create(30 + i, 0x60000, &regions[i], &layout, nullptr, &m_Heap, 20);
        rows[i].set_left(i == 0 ? "Soldiers" : "Gold");
        rows[i].set_right(i == 0 ? "1200" : "300", i == 0 ? "1500" : "250");
    }
    // The key-guide strip.
    CKeyGuideHelper guide;
    ASSERT_TRUE(guide.bInitialize(CNPOINT(440, 640), 0x60000, CNPOINT(400, 40), nullptr, &m_Heap));
    guide.SetText(LISTTYPE_NORMAL);
    guide.SetVisible(1);
    guide.bAddToManager();

    const plat::SGx2Frame frame = Frame();
    const CPartPicture parts = CPartPicture::FromFrame(frame, CREGION(0, 0, kScreenWidth, kScreenHeight));
    // The dialog's frame at its corner, the first list's plate, the plain plate's left end and the
    // nine-part plate's corner, the key guide's frame.
    const CREGION& dialogAt = dialog.rcGetDialogRegion();
    const CREGION& window = dialog.rcGetWindowRegion();
    EXPECT_TRUE(parts.bShows(window.x + dialogAt.x + 2, window.y + dialogAt.y + 40, 676));
    EXPECT_TRUE(parts.bShows(60 + 2, 560 + 2, 555));
    EXPECT_TRUE(parts.bShows(640 + 2, 560 + 2, 667));
    EXPECT_TRUE(parts.bShows(440 + 2, 640 + 2, 5252));
    plat::SGx2Frame picture = {kScreenWidth / 2, kScreenHeight / 2,
                               std::vector<uint8_t>(static_cast<size_t>(kScreenWidth / 2) * (kScreenHeight / 2) * 4)};
    for (int32_t y = 0; y < kScreenHeight / 2; ++y) {
        for (int32_t x = 0; x < kScreenWidth / 2; ++x) {
            const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(x * 2), static_cast<uint32_t>(y * 2));
            std::copy(p, p + 4, picture.Pixels.begin() + (static_cast<size_t>(y) * (kScreenWidth / 2) + x) * 4);
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("dialog_select", picture));
    guide.Terminate();
    for (CParamView2& row : rows) {
        row.Destroy();
    }
    dialog.Close();
    dialog.DeleteButton();
}

// The simple frame's background: kind 4 paints no frame but draws the caption, kind 5 paints the frame
// part and no caption, kind 7 both.
TEST_F(DialogSelectGl, TheSimpleBackgroundKindsPaintTheFrameAndTheCaption)
{
    class CSimple : public CSimpleDialog {
    public:
        void Open() override
        {
            CreateBase();
            CreateButton();
            CQuorDialog::Open();
            bAddToManager();
        }
    };
    const struct {
        CQuorDialog::E_BG eKind;
        bool bFrame, bCaption;
    } cases[] = {
        {CQuorDialog::BG_STILL_1463, false, true},
        {CQuorDialog::BG_STILL_1464, true, false},
        {CQuorDialog::BG_NO_CAPTION, true, true},
    };
    const int32_t captionPart = LayoutHelper::eGetCaptionSurfaceParts(static_cast<E_DLGCAPTION>(0));
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.eKind));
        CSimple dialog;
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.eCaption = static_cast<E_DLGCAPTION>(0);
        param.rgRequest = CREGION(0, 0, 700, 150);
        dialog.Initialize(param);
        dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kNoFog;
        dialog.m_eBackground = c.eKind;
        dialog.Open();
        const CPartPicture parts = CPartPicture::FromFrame(Frame(), CREGION(0, 0, kScreenWidth, kScreenHeight));
        EXPECT_EQ(parts.bShows(4, 300, 3044), c.bFrame);
        EXPECT_EQ(parts.bShows((kScreenWidth - 232) / 2 + 8, 17 + 8, captionPart), c.bCaption);
        dialog.Close();
        dialog.DeleteButton();
    }
}

// The choice control over the sample content's own groups and the program's own group table, as the
// game loads them: the current line framed by the cursor frame's ends and middle (group 237) and, with
// the focus, the two arrows' pictures at their places (group 82), neither missing nor plain white.
class FontSelectSampleGl : public widget_gl_fixture::WidgetGlFixture {};

TEST_F(FontSelectSampleGl, TheSampleContentFramesTheCurrentChoiceAndDrawsItsArrows)
{
    StartScreen({82, 237}, {});
    ASSERT_FALSE(HasFatalFailure());
    const char* texts[] = {"Auto", "Hand"};
    const CREGION lines[] = {{70, 12, 60, 20}, {150, 12, 60, 20}};
    SFontSelectData data;
    data.rgView = CREGION(100, 100, 360, 44);
    data.ptLeftArrow = CNPOINT(40, 8);
    data.ptRightArrow = CNPOINT(220, 8);
    data.nCount = 2;
    data.ppText = texts;
    data.pRegion = lines;
    CFontSelectView view;
    view.Create(2, 0x60000, data, nullptr, &m_Heap, 1);
    view.bAddToManager();
    view.SetVisible(1);
    g_WindowSystem.SetFocusView(&view, 0);
    const CPartPicture parts = CPartPicture::FromFrame(Frame(), CREGION(0, 0, kScreenWidth, kScreenHeight));
    // The frame around "Hand" (4 half-width units): 80 x 36 from (100 + 150 + 30 - 40, 100 + 12 - 8).
    const CNPOINT frame(240, 104);
    EXPECT_TRUE(parts.bShows(frame.x + 4, frame.y + 18, 787));
    EXPECT_TRUE(parts.bShows(frame.x + 40, frame.y + 3, 788));
    EXPECT_TRUE(parts.bShows(frame.x + 76, frame.y + 18, 789));
    // Nothing of it around the other line.
    EXPECT_FALSE(parts.bShows(100 + 70 + 2, frame.y + 18, 787));
    // The arrows, 20 x 28 each.
    EXPECT_TRUE(parts.bShows(100 + 40 + 10, 100 + 8 + 14, 1009));
    EXPECT_TRUE(parts.bShows(100 + 220 + 10, 100 + 8 + 14, 1010));
    g_WindowSystem.SetFocusView(nullptr, 0);
    view.bRemoveFromManager();
}

}  // namespace dialog_select_gl_test
