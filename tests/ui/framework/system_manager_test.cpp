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

// The window system is added once and deleted once; the manager runs from bInit to Exit.
TEST_F(SystemManagerTest, WindowSystemIsAddedAndDeletedOnce) {
    EXPECT_EQ(g_SystemManager.bDelWindow(), 0);
    EXPECT_EQ(g_SystemManager.uiGetWheelScrollLines(), 3u);
    ASSERT_TRUE(g_SystemManager.bInit(nullptr));
    EXPECT_EQ(g_SystemManager.isRunning(), 1);
    g_SystemManager.AddWindow(nullptr, 640, 480);
    EXPECT_EQ(g_WindowSystem.ptGetScreenSize(), (CNPOINT{1280, 720}));
    EXPECT_EQ(g_WindowSystem.uiGetWindowCount(), 1u);
    EXPECT_EQ(g_SystemManager.bDelWindow(), 1);
    EXPECT_EQ(g_SystemManager.pGetWindowSystem(), nullptr);
    EXPECT_EQ(g_SystemManager.bDelWindow(), 0);
    g_SystemManager.Exit(5);
    EXPECT_EQ(g_SystemManager.isRunning(), 0);
    uint8_t mac[6] = {1, 2, 3, 4, 5, 6};
    g_SystemManager.GetMACData(mac);
    EXPECT_EQ(mac[0] | mac[1] | mac[2] | mac[3] | mac[4] | mac[5], 0);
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
