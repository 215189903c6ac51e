// The system manager's start (the window system exists only after it) and the window system's
// windows, focus and modal views, which forget a view that goes away.
#include "ui/framework/system_manager.h"

#include <gtest/gtest.h>

#include "gamedata/stand_in_journal.h"
#include "ui/framework/view.h"
#include "ui/framework/window_system.h"

namespace {

class SystemManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_SystemManager.Term();
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        g_SystemManager.Term();
        g_StandInJournal.Clear();
    }
};

TEST_F(SystemManagerTest, WindowSystemExistsOnlyBetweenInitAndTerm) {
    EXPECT_EQ(g_SystemManager.pGetWindowSystem(), nullptr);

    // A refused start leaves no window system; the next one succeeds with one 1280 x 720 window.
    g_StandInJournal.FailNext("CSystemManager::bInit");
    EXPECT_FALSE(g_SystemManager.bInit(nullptr));
    EXPECT_EQ(g_SystemManager.pGetWindowSystem(), nullptr);
    ASSERT_TRUE(g_SystemManager.bInit(nullptr));
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    ASSERT_EQ(windows, &g_WindowSystem);
    EXPECT_EQ(windows->uiGetWindowCount(), 1u);
    EXPECT_EQ(windows->nGetScreenWidth(), 1280);
    EXPECT_EQ(windows->nGetScreenHeight(), 720);

    // A second start adds no window.
    EXPECT_TRUE(g_SystemManager.bInit(nullptr));
    EXPECT_EQ(windows->uiGetWindowCount(), 1u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CSystemManager::bInit"), 3u);

    g_SystemManager.Term();
    EXPECT_EQ(g_SystemManager.pGetWindowSystem(), nullptr);
    EXPECT_EQ(g_WindowSystem.uiGetWindowCount(), 0u);
}

TEST_F(SystemManagerTest, WindowsAreBoundedAndTheFirstSetsTheScreen) {
    CWindowSystem windows;
    EXPECT_FALSE(windows.bAddWindow(0, 720));
    EXPECT_FALSE(windows.bAddWindow(1280, -1));
    EXPECT_TRUE(windows.bAddWindow(640, 480));
    for (uint32_t i = 1; i < CWindowSystem::kWindowMax; ++i) {
        EXPECT_TRUE(windows.bAddWindow(1280, 720));
    }
    EXPECT_FALSE(windows.bAddWindow(1280, 720));
    EXPECT_EQ(windows.uiGetWindowCount(), CWindowSystem::kWindowMax);
    EXPECT_EQ(windows.ptGetScreenSize(), (CNPOINT{640, 480}));
}

TEST_F(SystemManagerTest, FocusMovesTheFocusedBitAndModalViewsSwap) {
    CWindowSystem windows;
    CView a;
    CView b;
    ASSERT_TRUE(a.Create(1, 0, CREGION(0, 0, 10, 10), nullptr, nullptr));
    ASSERT_TRUE(b.Create(2, 0, CREGION(0, 0, 10, 10), nullptr, nullptr));

    EXPECT_EQ(windows.SetFocusView(&a, 0), nullptr);
    EXPECT_NE(a.dwGetFlag() & CView::kFlagFocus, 0u);
    EXPECT_EQ(windows.SetFocusView(&b, 0), &a);
    EXPECT_EQ(a.dwGetFlag() & CView::kFlagFocus, 0u);
    EXPECT_NE(b.dwGetFlag() & CView::kFlagFocus, 0u);
    EXPECT_EQ(windows.SetFocusView(nullptr, 0), &b);
    EXPECT_EQ(b.dwGetFlag() & CView::kFlagFocus, 0u);
    EXPECT_EQ(windows.pGetFocusView(), nullptr);

    EXPECT_EQ(windows.SetModalView(&a), nullptr);
    EXPECT_EQ(windows.SetModalView(&b), &a);
    EXPECT_EQ(windows.SetModalView(nullptr), &b);
    EXPECT_EQ(windows.pGetModalView(), nullptr);

    // Headless: no pad trigger ever, no key held.
    EXPECT_FALSE(windows.is_pad_trigger(WIDGET_PADFLAG_MINUS | WIDGET_PADFLAG_PLUS));
    EXPECT_FALSE(windows.isKeyDown());
}

// A view deleted while it has the focus or is the modal view leaves neither behind: the next focus
// change does not touch it.
TEST_F(SystemManagerTest, ADeletedViewIsNoLongerFocusedOrModal) {
    CView kept;
    auto* gone = new CView();
    ASSERT_TRUE(gone->Create(1, 0, CREGION(0, 0, 10, 10), nullptr, nullptr));
    g_WindowSystem.SetFocusView(gone, 0);
    g_WindowSystem.SetModalView(gone);
    delete gone;
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), nullptr);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(g_WindowSystem.SetFocusView(&kept, 0), nullptr);

    // Another view's going leaves the focus where it is.
    delete new CView();
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), &kept);
    g_WindowSystem.SetFocusView(nullptr, 0);
}

}  // namespace
