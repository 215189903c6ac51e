// Text buttons on the gl backend, drawn through the display as a frame of the game shows them: a row of
// green text buttons in their six states (normal, focus, push, push and focus, off, off and focus) with
// their captions in the synthetic test font and the highlights of the focused ones, and below them a
// dialog's focus frame half way through the first leg of its glide from one button to the next. The
// presented TV frame is decoded at the pieces that show unblended and compared with its golden.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/kernel/os_time.h"
#include "support/part_picture.h"
#include "ui/framework/font_content_fixture.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/focus_callback.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/widget_parts_fixture.h"

namespace widget_buttons_gl_test {

using part_picture::CPartPicture;

constexpr int32_t kWidth = 768;
constexpr int32_t kHeight = 160;
constexpr int32_t kButtonWidth = 112;
constexpr int32_t kButtonHeight = 28;
constexpr int32_t kStep = 124;
constexpr int32_t kMargin = 12;

// A text button put into one of the six states directly: its pushable, held and focus flags.
class CStateButton : public CQuorStrButton {
public:
    void Show(EButtonState state)
    {
        SetPushable(state == BTN_STATE_OFF || state == BTN_STATE_OFF_FOCUS ? 0 : 1);
        SetHeld(state == BTN_STATE_PUSH || state == BTN_STATE_PUSH_FOCUS);
        SetFlagBits(kFlagFocus, state == BTN_STATE_FOCUS || state == BTN_STATE_PUSH_FOCUS || state == BTN_STATE_OFF_FOCUS);
        DrawView();
        Update(0.0f);
    }
};

class WidgetButtonsGl : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void SetUp() override
    {
        WidgetPartsFixture::SetUp();
        for (const content_builder::SContentFile& file : font_content_fixture::SyntheticFontFiles()) {
            fstest::WriteHostFile(m_Folders.Content() / file.strName, file.data.data(), file.data.size());
        }
        StartGlDevice();
        WriteGroups({79, 225, 226, 227, 228, 229, 269});
        // The dialogs' focus frame id-coded (the sample draws it as the wide band's edge).
        WriteOwnGroups({{235, 374, 769, 777, {}}});
        StartParts();
        plat::SteppedClockStart(OSMillisecondsToTicks(5000));
        ASSERT_TRUE(g_WindowSystem.bCreate("display", CNPOINT(1280, 720), nullptr));
        CreateTextAreaSurface(&m_Heap);
        plat::Gx2SetFrameCapture(true);
    }
    void TearDown() override
    {
        plat::Gx2SetFrameCapture(false);
        DestroyTextAreaSurface();
        g_WindowSystem.Destroy();
        plat::SteppedClockStop();
        WidgetPartsFixture::TearDown();
    }

    // One frame of the display; the presented TV frame cut to the picture the test draws.
    static plat::SGx2Frame Frame()
    {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
        g_WindowSystem.ManagedUpdateOffScreen();
        plat::SGx2Frame frame = {};
        EXPECT_TRUE(plat::bGx2PresentedFrame(1, &frame));
        return picture_golden::Crop(frame, kWidth, kHeight);
    }

    // A green text button of the row at x, y with its caption, its sprites in the sprite manager.
    void Place(CStateButton& button, uint32_t id, int32_t x, int32_t y, const char* caption)
    {
        button.Create(id, 20, CREGION(x, y, kButtonWidth, kButtonHeight), &m_Root, &m_Heap);
        m_Root.AddView(&button);
        button.bAddToManager();
        LayoutHelper::SetButtonMultiParts(&button, static_cast<ESurfaceParts>(739));
        button.SetString(caption, nullptr, TEXT_LOCATE_CENTER);
    }

    CView m_Root;
};

TEST_F(WidgetButtonsGl, TextButtonsInTheirSixStatesAndAFocusFrameMidGlide)
{
    CQuorSurface* backdrop = pSurface(8, 8);
    backdrop->DrawFill(CREGION(0, 0, 8, 8), 0xFF182028u, static_cast<DRAW_TYPE>(0), 0);
    CQuorSprite ground;
    ASSERT_TRUE(ground.bCreate(backdrop, 1, nullptr, static_cast<DRAW_TYPE>(0)));
    ground.SetArea(CREGION(0, 0, kWidth, kHeight));
    ground.SetSrcRegion(CREGION(0, 0, 8, 8));
    ground.SetVisible(1);
    ASSERT_TRUE(ground.bAddToManager());

    const char* captions[BTN_STATE_COUNT] = {"Normal", "Focus", "Push", "Push+Focus", "Off", "Off+Focus"};
    std::unique_ptr<CStateButton[]> row(new CStateButton[BTN_STATE_COUNT]);
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        Place(row[s], static_cast<uint32_t>(10 + s), kMargin + kStep * s, 16, captions[s]);
        row[s].Show(static_cast<EButtonState>(s));
    }
    // Two buttons of a dialog, the frame gliding from the upper one down to the lower one.
    CStateButton upper;
    CStateButton lower;
    Place(upper, 20, kMargin + 6, 72, "March");
    Place(lower, 21, kMargin + 6, 116, "Trade");
    upper.Show(BTN_STATE_NORMAL);
    lower.Show(BTN_STATE_NORMAL);
    const LayoutHelper::SLayout from{kMargin, 66, kButtonWidth + 12, kButtonHeight + 12};
    const LayoutHelper::SLayout to{kMargin, 110, kButtonWidth + 12, kButtonHeight + 12};
    CFocusCallback frame;
    frame.InitializeFocus(&m_Root, CNPOINT(0, 0), CNPOINT(from.width, from.height), 30, &m_Heap);
    frame.Enter();
    frame.SetFocus(&from, CFocusCallbackBase::FOCUS_REST);
    frame.UpdateFocus(&to, 1);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(67));
    frame.Update();
    ASSERT_EQ(frame.eGetState(), CFocusCallbackBase::FOCUS_FIRST_LEG);
    ASSERT_EQ(frame.rcGetDrawn(), CREGION(kMargin, 90, kButtonWidth + 12, kButtonHeight + 12));

    const plat::SGx2Frame picture = Frame();
    const CPartPicture parts = CPartPicture::FromFrame(picture, CREGION(0, 0, kWidth, kHeight));
    // The unfocused states' left ends (their images unblended), and the frame's corners and edges.
    EXPECT_TRUE(parts.bShows(kMargin + 4, 18, 739));
    EXPECT_TRUE(parts.bShows(kMargin + 2 * kStep + 4, 18, 745));
    EXPECT_TRUE(parts.bShows(kMargin + 4 * kStep + 4, 18, 748));
    EXPECT_TRUE(parts.bShows(kMargin + 2, 92, 769));
    EXPECT_TRUE(parts.bShows(kMargin + kButtonWidth + 9, 92, 771));
    EXPECT_TRUE(parts.bShows(kMargin + 2, 90 + kButtonHeight + 9, 775));
    EXPECT_TRUE(picture_golden::MatchesGolden("widget_buttons", picture));

    frame.ReleaseFocus();
    for (CStateButton* button : {&upper, &lower}) {
        m_Root.DelView(button);
        button->Destroy();
    }
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        m_Root.DelView(&row[s]);
        row[s].Destroy();
    }
    ground.Destroy();
    backdrop->Clear();
}

}  // namespace widget_buttons_gl_test
