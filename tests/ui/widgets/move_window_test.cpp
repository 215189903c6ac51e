// The movable window and the boxes' placing: a press on the window grabs it (not one on a view over
// it), the capture is handed back on the release and when the window goes, a move keeps the grab point
// under the pointer; nCalcWinPos centres and clamps, and a box moved off the screen keeps its overhang.
#include "ui/widgets/move_window.h"

#include <gtest/gtest.h>

#include "ui/widgets/yn_window.h"
#include "widget_screen_fixture.h"

namespace move_window_test {

class MoveWindowTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({});
        g_WindowSystem.SetCaptureView(nullptr);
    }
    void TearDown() override
    {
        g_WindowSystem.SetCaptureView(nullptr);
        WidgetScreenFixture::TearDown();
    }
    static EVENT_DATA At(int32_t x, int32_t y)
    {
        EVENT_DATA event{};
        event.ptPos = CNPOINT(x, y);
        return event;
    }
};

TEST_F(MoveWindowTest, APressGrabsTheWindowAndTheReleaseHandsTheCaptureBack)
{
    CView before;
    g_WindowSystem.SetCaptureView(&before);
    CView root(9, 10, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
    CMoveWindow window(1, 100, CREGION(100, 100, 200, 80), &root, &m_Heap);
    CView cover(2, 101, CREGION(110, 110, 40, 20), &root, &m_Heap);
    root.AddView(&window);
    root.AddView(&cover);

    // On a view lying over the window: neither capture nor offset.
    EVENT_DATA onCover = At(120, 120);
    window.OnMouseLeftDown(&onCover);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &before);
    EXPECT_EQ(window.rGetGrab().ptOffset, CNPOINT(0, 0));
    // Outside: nothing either.
    EVENT_DATA outside = At(20, 20);
    window.OnMouseLeftDown(&outside);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &before);

    EVENT_DATA press = At(230, 150);
    window.OnMouseLeftDown(&press);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &window);
    EXPECT_EQ(window.rGetGrab().ptOffset, CNPOINT(130, 50));
    // A second press while holding keeps the first holder remembered.
    window.OnMouseLeftDown(&press);
    EXPECT_EQ(window.rGetGrab().pPrevCapture, &before);

    // A move to the press point leaves the window; another keeps the grab point under the pointer.
    window.MoveWindow(&press);
    EXPECT_EQ(window.rcGetArea(), CREGION(100, 100, 200, 80));
    EVENT_DATA to = At(400, 300);
    window.MoveWindow(&to);
    EXPECT_EQ(window.rcGetArea(), CREGION(270, 250, 200, 80));

    window.OnMouseLeftUp(&to);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &before);
    EXPECT_EQ(window.rGetGrab().ptOffset, CNPOINT(-1, -1));
    root.DelView(&cover);
    root.DelView(&window);
}

TEST_F(MoveWindowTest, AWindowThatGoesWhileGrabbedHandsTheCaptureBack)
{
    CView before;
    g_WindowSystem.SetCaptureView(&before);
    {
        CMoveWindow window(1, 100, CREGION(0, 0, 100, 100), nullptr, &m_Heap);
        EVENT_DATA press = At(50, 50);
        window.OnMouseLeftDown(&press);
        ASSERT_EQ(g_WindowSystem.pcGetCaptureView(), &window);
    }
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &before);

    CView parent(5, 10, CREGION(40, 40, 300, 300), nullptr, &m_Heap);
    CMoveView view(6, 11, CREGION(10, 20, 50, 50), &parent, &m_Heap);
    parent.AddView(&view);
    EVENT_DATA press = At(55, 65);
    view.OnMouseLeftDown(&press);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &view);
    EXPECT_EQ(view.rGetGrab().ptOffset, CNPOINT(5, 5));
    EVENT_DATA to = At(105, 165);
    view.MoveView(&to);
    EXPECT_EQ(view.rcGetArea(), CREGION(100, 160, 50, 50));
    view.OnMouseLeftUp(&to);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &before);
    parent.DelView(&view);
}

TEST(CalcWinPos, CentresAndKeepsTheWindowOnTheScreen)
{
    const struct {
        int32_t nPos, nSize, nLimit, nCentre, nResult;
    } cases[] = {
        {-1, 360, 1280, 1, 460},   // centred
        {-1, 360, 1280, 0, 0},     // -1 without centring is below 0
        {-50, 100, 1280, 1, 0},    // not below 0
        {1000, 284, 1280, 1, 996}, // not past the limit
        {300, 100, 1280, 1, 300},
        {0, 2000, 1280, 1, -720},  // larger than the limit: the limit wins
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nCalcWinPos(c.nPos, c.nSize, c.nLimit, c.nCentre), c.nResult)
            << c.nPos << " " << c.nSize << " " << c.nLimit << " " << c.nCentre;
    }
    EXPECT_EQ(nCalcWinPosBottom(88, 22, 720), 610);
}

// A box placed past the screen keeps within it with its overhang: x from -64 to width - 284, y from 0
// to height - 66.
TEST_F(MoveWindowTest, ABoxMovesWithinTheScreenAndItsOverhang)
{
    EXPECT_EQ(CBoxWindow::ptPlace(CNPOINT(2000, 2000)), CNPOINT(996, 654));
    EXPECT_EQ(CBoxWindow::ptPlace(CNPOINT(-1, -1)), CNPOINT(498, 327));
    CNoticeWindow box(&m_Heap);
    box.Open(CNPOINT(100, 100), nullptr);
    const struct {
        CNPOINT ptTo;
        CNPOINT ptAt;
    } cases[] = {
        {{-500, -500}, {-64, 0}},
        {{5000, 5000}, {996, 654}},
        {{200, 300}, {200, 300}},
    };
    for (const auto& c : cases) {
        EVENT_DATA to{};
        to.ptPos = c.ptTo;
        box.MoveWindow(&to);
        EXPECT_EQ(box.ptGetAreaPosAbs(), c.ptAt);
    }
    box.Close();
}

}  // namespace move_window_test
