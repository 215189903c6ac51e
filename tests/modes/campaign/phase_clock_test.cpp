// The timed presentations' phase clock: the frames' milliseconds truncated one by one, a step's first
// call only starting its phase, and the linear formulas held at their end.
#include <gtest/gtest.h>

#include "modes/phase_clock.h"

namespace phase_clock_test {

TEST(PhaseClockTest, AStepsFirstCallStartsItsPhaseAndFramesCountTruncatedMilliseconds)
{
    CPhaseClock clock;
    clock.Advance(0.5f);
    EXPECT_TRUE(clock.bStartPhase());
    EXPECT_EQ(clock.uiGetElapsed(), 0u);
    EXPECT_FALSE(clock.bStartPhase());
    // 1/60 s is 16.67 ms: each frame adds 16.
    for (int32_t i = 0; i < 3; ++i) {
        clock.Advance(1.0f / 60.0f);
    }
    EXPECT_EQ(clock.uiGetElapsed(), 48u);
    EXPECT_TRUE(clock.isElapsed(48));
    EXPECT_FALSE(clock.isElapsed(49));
    clock.Advance(-1.0f);
    EXPECT_EQ(clock.uiGetElapsed(), 48u);
    clock.SetPhase(3);
    EXPECT_EQ(clock.nGetPhase(), 3);
    EXPECT_FALSE(clock.isElapsed(0));
    EXPECT_TRUE(clock.bStartPhase());
    EXPECT_EQ(clock.uiGetElapsed(), 0u);
    clock.Reset();
    EXPECT_EQ(clock.nGetPhase(), 0);
    EXPECT_TRUE(clock.bStartPhase());
}

TEST(PhaseClockTest, LinearFormulasTruncateAndHoldAtTheirEnd)
{
    struct SCase {
        int32_t nFrom, nTo;
        uint32_t uiElapsed, uiDuration;
        int32_t nExpected;
    };
    const SCase cases[] = {
        {0, 255, 0, 300, 0},     {0, 255, 100, 300, 85},  {0, 255, 299, 300, 254}, {0, 255, 300, 300, 255},
        {0, 255, 900, 300, 255}, {255, 0, 100, 300, 170}, {-100, 100, 1, 3, -34},  {7, 9, 0, 0, 9},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CPhaseClock::nLinear(c.nFrom, c.nTo, c.uiElapsed, c.uiDuration), c.nExpected)
            << c.nFrom << ".." << c.nTo << " at " << c.uiElapsed << "/" << c.uiDuration;
    }
}

}  // namespace phase_clock_test
