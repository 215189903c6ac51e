// The null sink on the real clock, as the program installs it there: its thread renders the frames
// the platform clock's time owes (a stepped clock here, which only the test moves) with nobody
// presenting, drops what a long hold-up missed beyond a tenth of a second, and leaves the rendering
// to the presents again once it is closed.
#include "platform/ax/ax.h"
#include "platform/ax/ax_sink.h"
#include "platform/ax/ax_timed_sink.h"
#include "platform/kernel/os_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace {

constexpr int64_t kFrameTicks = kTicksPerSecond * kAxFrameSamples / kAxSampleRate;

std::mutex g_lock;
std::condition_variable g_rendered;

void NoteFrames() { g_rendered.notify_all(); }

// Waits until frames rendered since `from` reach `count` (a failure guard of seconds on the wait);
// the frames rendered since `from`.
uint64_t uiFramesOnceThere(uint64_t from, uint64_t count)
{
    std::unique_lock<std::mutex> hold(g_lock);
    g_rendered.wait_for(hold, std::chrono::seconds(30), [&] { return plat::AxRenderedFrames() - from >= count; });
    return plat::AxRenderedFrames() - from;
}

TEST(AxTimedSink, RendersTheFramesTheClocksTimeOwesWithNobodyPresenting)
{
    AXQuit();
    plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    plat::SteppedClockSetDriven(true);
    plat::AxSetHostSink(&plat::bAxTimedSinkOpen, &plat::AxTimedSinkClose);
    AXInit();
    plat::AxSetAfterFramesHook(&NoteFrames);
    EXPECT_EQ(plat::AxPresent(), 0u);  // the sink renders: presents render nothing
    const uint64_t start = plat::AxRenderedFrames();
    // Thirty milliseconds: ten frames, and no more while the clock stands. Each step's frames are
    // waited for before the next step, so that the count does not hang on when the thread looked.
    plat::SteppedClockAdvance(10 * kFrameTicks);
    EXPECT_EQ(uiFramesOnceThere(start, 10), 10u);
    plat::SteppedClockAdvance(kFrameTicks / 2);
    plat::SteppedClockAdvance(kFrameTicks / 2);
    EXPECT_EQ(uiFramesOnceThere(start, 11), 11u);
    // A second's hold-up: a tenth of it is rendered at once, the rest dropped; the frames after it
    // come at the clock's pace again.
    plat::SteppedClockAdvance(kTicksPerSecond);
    EXPECT_EQ(uiFramesOnceThere(start, 11 + 34), 11u + 34u);
    plat::SteppedClockAdvance(3 * kFrameTicks);
    EXPECT_EQ(uiFramesOnceThere(start, 11 + 34 + 3), 11u + 34u + 3u);
    AXQuit();
    // Closed with the audio system: the presents render again.
    plat::AxSetHostSink(nullptr, nullptr);
    plat::SteppedClockSetDriven(false);
    plat::SteppedClockStop();
    AXInit();
    for (int i = 0; i < 3; ++i) {
        plat::AxPresent();
    }
    EXPECT_NE(plat::AxPresent(), 0u);
    AXQuit();
}

}  // namespace
