// The screen-test harness: frames step the stepped clock, the windows, their timers and the per-frame
// callbacks; a wait that ends within its budget passes, one that overruns fails with the view tree,
// the window system's state and the transcript.
#include "support/screen/screen_test_harness.h"

#include <gtest/gtest.h>

namespace screen_test_harness_test {

// A window that counts its timer calls.
class CTimedWindow : public CWindow {
public:
    CTimedWindow() : CWindow(7, 1, CREGION(10, 20, 300, 200), nullptr, nullptr) {}
    void TimerEventHandle(uint32_t /*id*/, uint32_t count) override { m_uiFired += count; }
    uint32_t m_uiFired = 0;
};

TEST(ScreenTestHarnessTest, WaitsWithinTheBudgetAndDumpsTheScreenOnOverrun) {
    screen_test::CSteppedClock clock;
    CWindowSystem system;
    CTimedWindow window;
    CView button(8, 2, CREGION(5, 5, 40, 20), &window, nullptr);
    window.AddView(&button);
    system.EntryWindow(&window);
    system.SetFocusView(&button, 0);
    system.SetTimer(&window, 0x51, 100);

    EXPECT_TRUE(screen_test::RunUntil(system, [&] { return window.m_uiFired >= 2; }, 10));
    EXPECT_EQ(system.uiGetUpdateViewCount(), 7u);  // 7 frames of 33 ms pass 200 ms

    const ::testing::AssertionResult overrun =
        screen_test::RunUntil(system, [] { return false; }, 3, "pressed A\n");
    ASSERT_FALSE(overrun);
    const std::string message = overrun.message();
    for (const char* part : {"frame budget of 3 frames overrun", "focus=8 modal=- capture=- active=7",
                             "timer 0: view=7 id=0x51 period=100", "slot 0:",
                             "  7 screen_test_harness_test::CTimedWindow flags=0x", "area=(10,20,300,200) ACTIVE",
                             "    8 CView flags=0x", " FOCUS", "transcript:\npressed A"}) {
        EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << message;
    }
    system.KillTimer(&window, CWindowSystem::kAllTimers);
    system.RemoveWindow(&window);
}

}  // namespace screen_test_harness_test
