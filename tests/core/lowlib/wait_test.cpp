// Blocking waits: pump counts and stepped time of each wait, and the touch-driven waits.
#include "core/lowlib/wait.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/kernel/os_time.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace {

constexpr int64_t kTicksPerMs = kTicksPerSecond / 1000;

// What the pump hook does: advance the clock by a number of ms per pump, release the touch after
// pump releaseAt and press it at pump pressAt (0 = never).
struct SScript {
    int64_t msPerPump = 0;
    uint32_t releaseAt = 0;
    uint32_t pressAt = 0;
};

void ScriptHook(void* context, uint32_t pumpCount) {
    const SScript* script = static_cast<const SScript*>(context);
    if (script->msPerPump != 0) {
        plat::SteppedClockAdvance(script->msPerPump * kTicksPerMs);
    }
    if (pumpCount == script->releaseAt) {
        g_WindowSystem.SetMouseDown(false);
    }
    if (pumpCount == script->pressAt) {
        g_WindowSystem.SetMouseDown(true);
    }
}

class Wait : public ::testing::TestWithParam<int64_t> {
protected:
    void SetUp() override {
        m_start = GetParam();
        plat::SteppedClockStart(m_start);
        g_SystemManager.ResetSystemEventJournal();
        ASSERT_TRUE(g_SystemManager.bInit(nullptr));  // input is read through the window system
        g_WindowSystem.SetMouseDown(false);
    }
    void TearDown() override {
        g_SystemManager.ResetSystemEventJournal();
        g_SystemManager.Term();
        plat::SteppedClockStop();
    }

    void Run(const SScript& script) { m_script = script; g_SystemManager.SetSystemEventHook(ScriptHook, &m_script); }
    int64_t ElapsedMs() const { return (OSGetTime() - m_start) / kTicksPerMs; }
    uint32_t Pumps() const { return g_SystemManager.uiGetSystemEventCount(); }

    int64_t m_start = 0;
    SScript m_script;
};

TEST_P(Wait, XWaitPumpsOnceThenSixteenMillisecondsPerStep) {
    XWait(0);
    EXPECT_EQ(Pumps(), 1u);
    EXPECT_EQ(ElapsedMs(), 0);

    g_SystemManager.ResetSystemEventJournal();
    XWait(2);
    // One pump up front, then one pump and a 1 ms sleep until each 16 ms step is over.
    EXPECT_EQ(ElapsedMs(), 32);
    EXPECT_EQ(Pumps(), 1u + 32u);
}

TEST_P(Wait, FixWaitRunsSixStepsPerTenthAndIsNeverCut) {
    EXPECT_FALSE(bCheckCutWait());
    EXPECT_FALSE(bFixWait(0));
    EXPECT_EQ(Pumps(), 0u);
    EXPECT_EQ(ElapsedMs(), 0);

    EXPECT_FALSE(bFixWait(1));
    EXPECT_EQ(ElapsedMs(), 96);
    EXPECT_EQ(Pumps(), 6u * 17u);
}

TEST_P(Wait, InpWaitReturnsFalseAtOnceWhileInputIsHeld) {
    g_WindowSystem.SetMouseDown(true);
    EXPECT_FALSE(bInpWait(0));
    EXPECT_FALSE(bInpWait(100));
    EXPECT_EQ(Pumps(), 0u);
}

TEST_P(Wait, InpWaitSeesNoInputBeforeTheWindowSystemStarts) {
    g_SystemManager.Term();
    g_WindowSystem.SetMouseDown(true);
    Run({.msPerPump = 1});
    EXPECT_TRUE(bInpWait(0));
    EXPECT_EQ(Pumps(), 1u);
}

TEST_P(Wait, InpWaitTimesOutOnceMoreThanTheSpanHasPassed) {
    Run({.msPerPump = 1});
    EXPECT_TRUE(bInpWait(0));
    EXPECT_EQ(Pumps(), 1u);

    g_SystemManager.ResetSystemEventJournal();
    Run({.msPerPump = 1});
    EXPECT_TRUE(bInpWait(3));
    EXPECT_EQ(Pumps(), 31u);  // 30 ms is not yet more than 30 ms
    EXPECT_EQ(ElapsedMs(), 32);
}

TEST_P(Wait, InpWaitReturnsFalseWhenATouchComes) {
    Run({.msPerPump = 1, .pressAt = 7});
    EXPECT_FALSE(bInpWait(100));
    EXPECT_EQ(Pumps(), 7u);
}

TEST_P(Wait, TimeWaitPumpsUntilMoreThanTheSpanHasPassed) {
    Run({.msPerPump = 1});
    TimeWait(5);
    EXPECT_EQ(ElapsedMs(), 51);
    EXPECT_EQ(Pumps(), 51u);

    g_SystemManager.ResetSystemEventJournal();
    Run({.msPerPump = 1});
    TimeWait(0);
    EXPECT_EQ(Pumps(), 1u);
}

TEST_P(Wait, MouseWaitWaitsForReleaseThenForANewPress) {
    // Held at the start, released after 3 pumps, pressed again well past one 200 ms slice.
    g_WindowSystem.SetMouseDown(true);
    Run({.msPerPump = 1, .releaseAt = 3, .pressAt = 450});
    MouseWait();
    EXPECT_TRUE(g_WindowSystem.isMouseDown());
    EXPECT_EQ(Pumps(), 450u);

    // Nothing held: waits only for the press.
    g_SystemManager.ResetSystemEventJournal();
    g_WindowSystem.SetMouseDown(false);
    Run({.msPerPump = 1, .pressAt = 5});
    MouseWait();
    EXPECT_EQ(Pumps(), 5u);
}

// Start times: the platform epoch; a present-day clock; just before ticks x 1,000 passes the
// signed 64-bit range (so milliseconds must not be computed through that product); and just
// before the 32-bit millisecond counter wraps.
INSTANTIATE_TEST_SUITE_P(StartTimes, Wait,
                         ::testing::Values(int64_t{0}, int64_t{25} * 365 * 86400 * kTicksPerSecond,
                                           INT64_MAX / 1000 / kTicksPerMs * kTicksPerMs - 20 * kTicksPerMs,
                                           (int64_t{0xFFFFFFFF} - 20) * kTicksPerMs));

}  // namespace
