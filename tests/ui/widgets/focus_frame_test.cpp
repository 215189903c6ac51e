// The focus frame on the stepped clock: its two legs past the target and back, a second move during
// either leg, its picture redrawn only when its size changes or a second leg ends, its pulse, and a
// glide across the wrap of the millisecond clock; the dialog's focus list, the piece of the cursor-focus
// view, the pad repeats that glide or jump the frame, and a frame the owner forgot to release taken out
// of the callbacks with the dialog.
#include "ui/widgets/focus_callback.h"

#include <gtest/gtest.h>

#include <memory>

#include "ui/framework/button.h"
#include "ui/framework/touch_press.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/sprite_kinds.h"
#include "widget_screen_fixture.h"

namespace focus_frame_test {

using LayoutHelper::SLayout;
using screen_test::CSteppedClock;

// A view whose cursor focus belongs to its parent.
class CParentFocusView : public CView {
public:
    CParentFocusView() { SetFlagBits(kFlagParentFocus, true); }
};

class FocusFrameTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({235});
    }
    void TearDown() override
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        WidgetScreenFixture::TearDown();
    }

    // A frame over the root, registered with the callbacks, resting on layout.
    // The draw journal is cleared between the frame's making and its placement.
    void Start(CFocusCallback& frame, const SLayout& layout, const CNPOINT& offset = CNPOINT(0, 0))
    {
        frame.InitializeFocus(&m_Root, offset, CNPOINT(120, 40), 50, &m_Heap);
        GetCallbackManager()->AddCallback(&frame);
        ClearDrawCalls();
        frame.SetFocus(&layout, CFocusCallbackBase::FOCUS_REST);
    }
    static void Stop(CFocusCallback& frame)
    {
        GetCallbackManager()->DeleteCallback(&frame);
        frame.ReleaseFocus();
    }
    // The clock moved on by ms, then one frame of the callbacks.
    static void After(uint32_t ms)
    {
        CSteppedClock::AdvanceMs(ms);
        UpdateCallbackManager();
    }
    static CREGION rcShown(const CFocusCallback& frame) { return frame.pcGetSprite()->rcGetArea(); }

    CView m_Root;
};

// Down by one piece: past the target by 5 pixels after 133 ms, on it 133 ms later; the frame's place at
// every frame of the glide, moved by the frame offset.
TEST_F(FocusFrameTest, AGlideOvershootsThenSettles)
{
    const SLayout from{10, 10, 100, 30};
    const SLayout to{10, 50, 100, 30};
    CFocusCallback frame;
    Start(frame, from, CNPOINT(-4, -2));
    EXPECT_EQ(rcShown(frame), CREGION(6, 8, 100, 30));
    EXPECT_TRUE(frame.pcGetSprite()->isVisible());
    frame.UpdateFocus(&to, 1);
    struct SStep {
        uint32_t uiMs;
        CREGION rcDrawn;
        CFocusCallbackBase::E_FOCUSSTATE eState;
    };
    const SStep steps[] = {
        {0, {10, 10, 100, 30}, CFocusCallbackBase::FOCUS_FIRST_LEG},
        {67, {10, 32, 100, 30}, CFocusCallbackBase::FOCUS_FIRST_LEG},
        {66, {10, 55, 100, 30}, CFocusCallbackBase::FOCUS_SECOND_LEG},
        {67, {10, 52, 100, 30}, CFocusCallbackBase::FOCUS_SECOND_LEG},
        {66, {10, 50, 100, 30}, CFocusCallbackBase::FOCUS_REST},
    };
    uint32_t at = 0;
    for (const SStep& step : steps) {
        at += step.uiMs;
        After(step.uiMs);
        EXPECT_EQ(frame.rcGetDrawn(), step.rcDrawn) << at << " ms";
        EXPECT_EQ(rcShown(frame), CREGION(step.rcDrawn.x - 4, step.rcDrawn.y - 2, 100, 30)) << at << " ms";
        EXPECT_EQ(frame.eGetState(), step.eState) << at << " ms";
    }
    Stop(frame);
}

// A frame placed at once in a moving state (2 or 3) and then moved glides from where it was placed:
// the placement sets the drawn region too, which the move starts from.
TEST_F(FocusFrameTest, APlacementInAMovingStateIsWhereTheNextMoveStarts)
{
    for (const auto state : {CFocusCallbackBase::FOCUS_SECOND_LEG, CFocusCallbackBase::FOCUS_REDIRECTED}) {
        SCOPED_TRACE(static_cast<int32_t>(state));
        const SLayout first{10, 10, 100, 30};
        const SLayout placed{10, 100, 100, 30};
        const SLayout next{10, 200, 100, 30};
        CFocusCallback frame;
        Start(frame, first);
        frame.SetFocus(&placed, state);
        EXPECT_EQ(frame.rcGetDrawn(), CREGION(10, 100, 100, 30));
        frame.UpdateFocus(&next, 1);
        After(67);
        // Half way from the placed region, not from the first.
        EXPECT_EQ(frame.rcGetDrawn(), CREGION(10, 150, 100, 30));
        After(66);
        EXPECT_EQ(frame.rcGetDrawn(), CREGION(10, 200, 100, 30));
        Stop(frame);
    }
}

// The overshoot follows the direction of travel along the glide's axis; none where the target lies
// level with the start, which still takes both legs.
TEST_F(FocusFrameTest, TheOvershootFollowsTheDirection)
{
    struct SCase {
        const char* pszName;
        SLayout to;
        int32_t nVertical;
        CREGION rcPast;
    };
    const SCase cases[] = {
        {"down", {10, 50, 100, 30}, 1, {10, 55, 100, 30}},
        {"up", {10, 0, 100, 30}, 1, {10, -5, 100, 30}},
        {"level, vertical", {60, 10, 100, 30}, 1, {60, 10, 100, 30}},
        {"right", {60, 10, 100, 30}, 0, {65, 10, 100, 30}},
        {"left", {0, 10, 100, 30}, 0, {-5, 10, 100, 30}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const SLayout from{10, 10, 100, 30};
        CFocusCallback frame;
        Start(frame, from);
        frame.UpdateFocus(&c.to, c.nVertical);
        After(133);
        EXPECT_EQ(frame.rcGetDrawn(), c.rcPast);
        EXPECT_EQ(frame.eGetState(), CFocusCallbackBase::FOCUS_SECOND_LEG);
        After(133);
        EXPECT_EQ(frame.rcGetDrawn(), CREGION(c.to.x, c.to.y, c.to.width, c.to.height));
        EXPECT_EQ(frame.eGetState(), CFocusCallbackBase::FOCUS_REST);
        Stop(frame);
    }
}

// A second move during the first leg starts again from the previous target; during the second leg the
// frame goes straight from where it is drawn to the new target, without overshoot.
TEST_F(FocusFrameTest, ASecondMoveRestartsOrRedirects)
{
    const SLayout a{10, 10, 100, 30};
    const SLayout b{10, 50, 100, 30};
    const SLayout c{10, 90, 100, 30};
    {
        CFocusCallback frame;
        Start(frame, a);
        frame.UpdateFocus(&b, 1);
        After(67);
        frame.UpdateFocus(&c, 1);
        After(0);
        EXPECT_EQ(frame.rcGetDrawn(), CREGION(10, 50, 100, 30));
        After(133);
        EXPECT_EQ(frame.rcGetDrawn(), CREGION(10, 95, 100, 30));
        Stop(frame);
    }
    {
        CFocusCallback frame;
        Start(frame, a);
        frame.UpdateFocus(&b, 1);
        After(133);
        After(67);
        EXPECT_EQ(frame.rcGetDrawn(), CREGION(10, 52, 100, 30));
        frame.UpdateFocus(&c, 1);
        EXPECT_EQ(frame.eGetState(), CFocusCallbackBase::FOCUS_REDIRECTED);
        After(67);
        EXPECT_EQ(frame.rcGetDrawn(), CREGION(10, 71, 100, 30));
        After(66);
        EXPECT_EQ(frame.rcGetDrawn(), CREGION(10, 90, 100, 30));
        EXPECT_EQ(frame.eGetState(), CFocusCallbackBase::FOCUS_REST);
        Stop(frame);
    }
}

// The picture is composed on the first placement and again only when the size changes or a second leg
// ends; a glide between pieces of one size moves the sprite without redrawing.
TEST_F(FocusFrameTest, ThePictureIsRedrawnOnlyWhenItsSizeChangesOrASecondLegEnds)
{
    const SLayout a{10, 10, 100, 30};
    const SLayout b{10, 50, 100, 30};
    const SLayout wide{10, 90, 120, 30};
    CFocusCallback frame;
    Start(frame, a);
    const CQuorSurface* surface = frame.pcGetSprite()->pGetSurface();
    EXPECT_EQ(nFillsOf(surface), 1);
    frame.UpdateFocus(&b, 1);
    for (int32_t i = 0; i < 7; ++i) {
        After(33);
    }
    EXPECT_EQ(frame.eGetState(), CFocusCallbackBase::FOCUS_SECOND_LEG);
    EXPECT_EQ(nFillsOf(surface), 1);
    After(133);
    EXPECT_EQ(frame.eGetState(), CFocusCallbackBase::FOCUS_REST);
    EXPECT_EQ(nFillsOf(surface), 2);
    // Towards a wider piece every frame whose width differs is drawn anew.
    frame.UpdateFocus(&wide, 1);
    After(0);
    EXPECT_EQ(nFillsOf(surface), 2);
    After(67);
    EXPECT_EQ(nFillsOf(surface), 3);
    After(66);
    EXPECT_EQ(nFillsOf(surface), 4);
    EXPECT_EQ(frame.pcGetSprite()->rcGetSrcRegion(), CREGION(0, 0, 120, 30));
    Stop(frame);
}

// The pulse runs from 255 down to 178 at half a second and back each second; switched off it leaves
// the last alpha. Its clock keeps within the second however long it runs.
TEST_F(FocusFrameTest, ThePulseRunsOnceASecond)
{
    const SLayout a{10, 10, 100, 30};
    CFocusCallback frame;
    Start(frame, a);
    frame.SetAnimationFlag(1);
    const struct {
        uint32_t uiMs;
        uint8_t byAlpha;
    } steps[] = {{0, 255}, {250, 216}, {250, 178}, {125, 197}, {125, 216}, {250, 255}, {100, 239}};
    for (const auto& step : steps) {
        After(step.uiMs);
        EXPECT_EQ(frame.pcGetSprite()->byGetAlpha(), step.byAlpha) << step.uiMs;
    }
    // Ten days later the pulse is where a tenth of a second more puts it.
    After(10u * 24u * 3600u * 1000u + 100u);
    EXPECT_EQ(frame.pcGetSprite()->byGetAlpha(), 224);
    frame.SetAnimationFlag(0);
    After(250);
    EXPECT_EQ(frame.pcGetSprite()->byGetAlpha(), 224);
    Stop(frame);
}

// A glide that starts just before the millisecond clock wraps takes its two legs of 133 ms as any other:
// the times compare by their signed distance.
TEST(FocusFrameClock, AGlideAcrossTheClocksWrapKeepsItsLegs)
{
    CSteppedClock clock(0xFFFFFFFFu - 100u);
    CFocusCallbackBase frame;
    frame.Enter();
    const SLayout from{0, 0, 10, 10};
    const SLayout to{0, 100, 10, 10};
    frame.SetFocus(&from, CFocusCallbackBase::FOCUS_REST);
    frame.UpdateFocus(&to, 1);
    CSteppedClock::AdvanceMs(67);
    frame.Update();
    EXPECT_EQ(frame.eGetState(), CFocusCallbackBase::FOCUS_FIRST_LEG);
    EXPECT_EQ(frame.rcGetDrawn(), CREGION(0, 52, 10, 10));
    CSteppedClock::AdvanceMs(66);
    frame.Update();
    EXPECT_EQ(frame.eGetState(), CFocusCallbackBase::FOCUS_SECOND_LEG);
    CSteppedClock::AdvanceMs(133);
    frame.Update();
    EXPECT_EQ(frame.eGetState(), CFocusCallbackBase::FOCUS_REST);
    EXPECT_EQ(frame.rcGetDrawn(), CREGION(0, 100, 10, 10));
}

// ---- the dialog ----

class DialogFocusTest : public FocusFrameTest {
protected:
    void SetUp() override
    {
        FocusFrameTest::SetUp();
        m_pDialog = std::make_unique<CDialog>(1, 100, CREGION(100, 100, 300, 200), nullptr, &m_Heap);
        for (int32_t i = 0; i < 3; ++i) {
            m_aPiece[i].Create(10 + static_cast<uint32_t>(i), 101, CREGION(20, 20 + 50 * i, 100, 30), m_pDialog.get(),
                               &m_Heap);
            m_pDialog->AddView(&m_aPiece[i]);
            m_aLayout[i] = SLayout{20, 20 + 50 * i, 100, 30};
            m_pDialog->AddFocusList(&m_aPiece[i], &m_aLayout[i]);
        }
        for (int32_t i = 0; i < 3; ++i) {
            m_pDialog->AddPadInfo(&m_aPiece[i], &m_aPiece[(i + 2) % 3], &m_aPiece[(i + 1) % 3], nullptr, nullptr, 0,
                                  0, 0, 0, 0);
        }
    }
    void TearDown() override
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        if (m_pDialog != nullptr) {
            m_pDialog->ReleaseFocus();
            for (CView& piece : m_aPiece) {
                m_pDialog->DelView(&piece);
            }
            m_pDialog.reset();
        }
        FocusFrameTest::TearDown();
    }
    // A pad repeat of a direction through the dialog, as the pad dispatch hands it up from the focus.
    int32_t Down()
    {
        uint32_t repeat = 0;
        EVENT_DATA event{};
        event.pdwRepeat = &repeat;
        return m_pDialog->on_ld_rdown(&event);
    }

    std::unique_ptr<CDialog> m_pDialog;
    CView m_aPiece[3];
    SLayout m_aLayout[3] = {};
};

// The list takes 128 pieces and ignores more; SetFocusList replaces a view's layout; the largest size is
// at least 1 by 1.
TEST_F(DialogFocusTest, TheFocusListHoldsUpTo128Pieces)
{
    CDialog dialog(2, 10, CREGION(0, 0, 10, 10), nullptr, &m_Heap);
    EXPECT_EQ(dialog.ptGetMaxFocusSize(), CNPOINT(1, 1));
    std::unique_ptr<CView[]> views(new CView[129]);
    SLayout small{0, 0, 0, 0};
    for (int32_t i = 0; i < 129; ++i) {
        dialog.AddFocusList(&views[i], &small);
    }
    EXPECT_EQ(dialog.nGetFocusCount(), 128);
    dialog.AddFocusList(nullptr, &small);
    dialog.AddFocusList(&views[0], nullptr);
    EXPECT_EQ(dialog.nGetFocusCount(), 128);
    EXPECT_EQ(dialog.ptGetMaxFocusSize(), CNPOINT(1, 1));
    SLayout big{0, 0, 60, 7};
    dialog.SetFocusList(&views[5], &big);
    EXPECT_EQ(dialog.nGetFocusCount(), 128);
    EXPECT_EQ(dialog.rGetFocusData(5).pLayout, &big);
    EXPECT_EQ(dialog.ptGetMaxFocusSize(), CNPOINT(60, 7));
    dialog.AllDeleteFocusList();
    EXPECT_EQ(dialog.nGetFocusCount(), 0);
    dialog.SetFocusList(&views[7], &big);
    EXPECT_EQ(dialog.nGetFocusCount(), 1);
}

// The piece of the focus: a child whose cursor focus belongs to its parent stands for the parent's
// piece; no focus, or a focus outside the list, is -1 and hides the frame, which shows again when the
// focus glides back onto a piece.
TEST_F(DialogFocusTest, TheCursorFocusPieceAndTheFrameOnIt)
{
    m_pDialog->InitializeFocus(m_pDialog.get(), nullptr, 5);
    EXPECT_EQ(m_pDialog->nGetCursorFocusIndex(), -1);
    CParentFocusView inner;
    inner.Create(40, 102, CREGION(0, 0, 10, 10), &m_aPiece[1], &m_Heap);
    m_aPiece[1].AddView(&inner);
    g_WindowSystem.SetFocusView(&inner, 0);
    EXPECT_EQ(m_pDialog->nGetCursorFocusIndex(), 1);
    m_pDialog->UpdateFocus(1);
    CFocusCallback* frame = m_pDialog->pcGetFocusCallback();
    EXPECT_EQ(frame->rcGetDrawn(), CREGION(20, 70, 100, 30));
    EXPECT_TRUE(frame->pcGetSprite()->isVisible());
    EXPECT_EQ(frame->pcGetSprite()->uiGetPriority(), 105u);
    g_WindowSystem.SetFocusView(m_pDialog.get(), 0);
    EXPECT_EQ(m_pDialog->nGetCursorFocusIndex(), -1);
    m_pDialog->UpdateFocus(1);
    EXPECT_FALSE(frame->pcGetSprite()->isVisible());
    // Back on a piece, the frame glides there and shows again.
    g_WindowSystem.SetFocusView(&m_aPiece[2], 0);
    m_pDialog->UpdateFocus(0);
    EXPECT_EQ(frame->eGetState(), CFocusCallbackBase::FOCUS_FIRST_LEG);
    EXPECT_TRUE(frame->pcGetSprite()->isVisible());
    g_WindowSystem.SetFocusView(nullptr, 0);
    m_aPiece[1].DelView(&inner);
}

// A pad move that changes the focus glides the frame there; with the pulse style it jumps; a move that
// finds no other piece leaves the frame alone.
TEST_F(DialogFocusTest, PadMovesGlideOrJumpTheFrame)
{
    m_pDialog->InitializeFocus(m_pDialog.get(), nullptr, 5);
    CFocusCallback* frame = m_pDialog->pcGetFocusCallback();
    g_WindowSystem.SetFocusView(&m_aPiece[0], 0);
    m_pDialog->UpdateFocus(1);
    Down();
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), &m_aPiece[1]);
    EXPECT_EQ(frame->eGetState(), CFocusCallbackBase::FOCUS_FIRST_LEG);
    After(133);
    After(133);
    EXPECT_EQ(frame->rcGetDrawn(), CREGION(20, 70, 100, 30));
    m_pDialog->SetPulseStyle(1);
    Down();
    EXPECT_EQ(frame->eGetState(), CFocusCallbackBase::FOCUS_REST);
    EXPECT_EQ(frame->rcGetDrawn(), CREGION(20, 120, 100, 30));
    // A focus that stays put: the only piece of its own.
    m_pDialog->AllDeletePadNode();
    Down();
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), &m_aPiece[2]);
    EXPECT_EQ(frame->rcGetDrawn(), CREGION(20, 120, 100, 30));
}

// A button that draws nothing of its own.
class CPlainButton : public CButton {
public:
    using CButton::CButton;
    void DrawButton(int32_t /*pushed*/) override {}
    void PlaySE(int32_t /*id*/) override {}
};

// A tap on a button of the dialog gives it the focus and places the frame on its piece at once, as the
// pad moves it; a tap on a button outside the focus list hides the frame, as a pad move there does.
TEST_F(DialogFocusTest, ATapMovesTheFrameOntoTheTappedButton)
{
    CPlainButton listed(20, 101, CREGION(20, 170, 100, 20), m_pDialog.get(), &m_Heap);
    CPlainButton unlisted(21, 101, CREGION(180, 20, 100, 30), m_pDialog.get(), &m_Heap);
    SLayout listedLayout{20, 170, 100, 20};
    for (CPlainButton* button : {&listed, &unlisted}) {
        m_pDialog->AddView(button);
        button->SetPushable(1);
    }
    m_pDialog->AddFocusList(&listed, &listedLayout);
    m_pDialog->InitializeFocus(m_pDialog.get(), nullptr, 5);
    CFocusCallback* frame = m_pDialog->pcGetFocusCallback();
    g_WindowSystem.SetModalView(m_pDialog.get());
    g_WindowSystem.SetFocusView(&m_aPiece[0], 0);
    m_pDialog->UpdateFocus(1);
    const auto tap = [](int32_t x, int32_t y) {
        EVENT_DATA event{};
        event.touch.x = x;
        event.touch.y = y;
        event.touch.xDown = x;
        event.touch.yDown = y;
        touch_press::PressAtTouchEnd(&event);
    };
    tap(150, 275);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), &listed);
    EXPECT_EQ(frame->eGetState(), CFocusCallbackBase::FOCUS_REST);
    EXPECT_EQ(frame->rcGetDrawn(), CREGION(20, 170, 100, 20));
    EXPECT_TRUE(frame->pcGetSprite()->isVisible());
    tap(300, 130);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), &unlisted);
    EXPECT_FALSE(frame->pcGetSprite()->isVisible());
    g_WindowSystem.SetFocusView(nullptr, 1);
    g_WindowSystem.SetCaptureView(nullptr);
    g_WindowSystem.SetModalView(nullptr);
    m_pDialog->AllDeleteFocusList();
    m_pDialog->DelView(&listed);
    m_pDialog->DelView(&unlisted);
}

// Without an allocator no frame is made; a second frame replaces the first; a frame released twice is
// released once.
TEST_F(DialogFocusTest, NoFrameWithoutAnAllocatorOneFrameAtATimeAndReleaseIsIdempotent)
{
    CDialog bare(3, 10, CREGION(0, 0, 10, 10), nullptr, nullptr);
    bare.InitializeFocus(&bare, nullptr, 1);
    EXPECT_EQ(bare.pcGetFocusCallback(), nullptr);
    bare.UpdateFocus(1);

    const int32_t groupRefs = nRefs(235);
    const uint32_t usedBefore = m_Heap.GetUsedSize();
    m_pDialog->InitializeFocus(m_pDialog.get(), nullptr, 5);
    const uint32_t usedByOne = m_Heap.GetUsedSize() - usedBefore;
    // A second frame takes the first one's place.
    m_pDialog->InitializeFocus(m_pDialog.get(), nullptr, 5);
    EXPECT_EQ(m_Heap.GetUsedSize() - usedBefore, usedByOne);
    EXPECT_EQ(nRefs(235), groupRefs + 1);
    EXPECT_EQ(GetCallbackManager()->uiGetCount(), 1u);
    m_pDialog->ReleaseFocus();
    m_pDialog->ReleaseFocus();
    EXPECT_EQ(m_pDialog->pcGetFocusCallback(), nullptr);
    EXPECT_EQ(GetCallbackManager()->uiGetCount(), 0u);
    EXPECT_EQ(nRefs(235), groupRefs);
}

// A dialog destroyed while its frame is still registered takes the frame out of the callbacks and gives
// its memory and part group back, so that the next frame runs no freed callback.
TEST_F(DialogFocusTest, ADialogGoneWithoutReleaseTakesItsFrameAlong)
{
    const int32_t groupRefs = nRefs(235);
    const uint32_t usedBefore = m_Heap.GetUsedSize();
    {
        CDialog dialog(4, 10, CREGION(0, 0, 200, 100), nullptr, &m_Heap);
        dialog.AddFocusList(&m_aPiece[0], &m_aLayout[0]);
        dialog.InitializeFocus(&dialog, nullptr, 1);
        EXPECT_EQ(GetCallbackManager()->uiGetCount(), 1u);
    }
    EXPECT_EQ(GetCallbackManager()->uiGetCount(), 0u);
    EXPECT_EQ(nRefs(235), groupRefs);
    EXPECT_EQ(m_Heap.GetUsedSize(), usedBefore);
    UpdateCallbackManager();
}

}  // namespace focus_frame_test
