// Screen-test harness: steps frames on the stepped clock through the window system's update, its
// timers and the per-frame callbacks; runs a modal wait under a frame budget that fails with the view
// tree instead of hanging; and writes the view tree with the window system's state as text.
#pragma once

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "platform/kernel/os_time.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/view.h"
#include "ui/framework/window.h"
#include "ui/framework/window_system.h"

namespace screen_test {

inline constexpr uint32_t kFrameMs = 33;
inline constexpr int64_t kTicksPerMs = kTicksPerSecond / 1000;

// The stepped clock for one test: started at a millisecond value, stopped when the object goes.
class CSteppedClock {
public:
    explicit CSteppedClock(uint32_t startMs = 1000) { plat::SteppedClockStart(int64_t{startMs} * kTicksPerMs); }
    ~CSteppedClock() { plat::SteppedClockStop(); }
    CSteppedClock(const CSteppedClock&) = delete;
    CSteppedClock& operator=(const CSteppedClock&) = delete;
    // The clock moves on by ms; while a pacer of other threads drives it (a movie playing), the test's
    // thread waits for that much of it to pass instead.
    static void AdvanceMs(uint32_t ms)
    {
        if (plat::bSteppedClockDriven()) {
            OSSleepTicks(int64_t{ms} * kTicksPerMs);
        } else {
            plat::SteppedClockAdvance(int64_t{ms} * kTicksPerMs);
        }
    }
};

// The readable class name of a view.
inline std::string strClassOf(const CView& view) {
    int status = 0;
    const char* mangled = typeid(view).name();
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : mangled;
    std::free(readable);
    return name;
}

// One line per view, children indented under their parent in list order:
// "<id> <class> flags=<hex> area=(x,y,w,h)" with " FOCUS", " MODAL", " CAPTURE", " ACTIVE" marks.
inline void DumpView(std::ostringstream& out, const CWindowSystem& system, const CView& view, int32_t depth) {
    const CREGION& area = view.rcGetArea();
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << view.uiGetId() << ' ' << strClassOf(view)
        << " flags=0x" << std::hex << view.dwGetFlag() << std::dec << " area=(" << area.x << ',' << area.y << ','
        << area.width << ',' << area.height << ')';
    if (system.pGetFocusView() == &view) {
        out << " FOCUS";
    }
    if (system.pGetModalView() == &view) {
        out << " MODAL";
    }
    if (system.pcGetCaptureView() == &view) {
        out << " CAPTURE";
    }
    if (static_cast<const CView*>(system.pcGetActiveWindow()) == &view) {
        out << " ACTIVE";
    }
    out << '\n';
    if (depth >= 32) {
        out << std::string(static_cast<size_t>(depth + 1) * 2, ' ') << "...\n";
        return;
    }
    for (const CView* child = view.pcGetFirstChild(); child != nullptr; child = child->pcGetNextView()) {
        DumpView(out, system, *child, depth + 1);
    }
}

// The window system's state and the tree of every window slot and of the modal view.
inline std::string strDumpScreen(const CWindowSystem& system) {
    std::ostringstream out;
    auto idOf = [](const CView* v) { return v != nullptr ? std::to_string(v->uiGetId()) : std::string("-"); };
    out << "focus=" << idOf(system.pGetFocusView()) << " modal=" << idOf(system.pGetModalView())
        << " capture=" << idOf(system.pcGetCaptureView()) << " active=" << idOf(system.pcGetActiveWindow()) << '\n';
    for (uint32_t i = 0; i < CWindowSystem::kTimerMax; ++i) {
        const TIMER_DATA& timer = system.rGetTimerSlot(i);
        if (!timer.isFree()) {
            out << "timer " << i << ": view=" << idOf(timer.pView) << " id=0x" << std::hex << timer.uiID << std::dec
                << " period=" << timer.uiInterval << " due=" << timer.uiNext << '\n';
        }
    }
    for (uint32_t i = 0; i < CWindowSystem::kWindowMax; ++i) {
        if (const CWindow* w = system.pcGetWindow(i)) {
            out << "slot " << i << ":\n";
            DumpView(out, system, *w, 1);
        }
    }
    if (const CView* modal = system.pGetModalView()) {
        out << "modal:\n";
        DumpView(out, system, *modal, 1);
    }
    return out.str();
}

// One frame: the clock moves on, then the window system updates its windows, fires its timers, and
// the per-frame callbacks run.
inline void StepFrame(CWindowSystem& system, uint32_t ms = kFrameMs) {
    CSteppedClock::AdvanceMs(ms);
    system.UpdateView();
    system.TimerEventCheck();
    UpdateCallbackManager();
}

// Runs step() frame by frame until done() answers true, at most budget frames; an overrun fails with
// "frame budget of N frames overrun" and what report() says (the screen's state at that moment).
inline ::testing::AssertionResult RunFramesUntil(const std::function<void()>& step, const std::function<bool()>& done,
                                                 int32_t budget, const std::function<std::string()>& report) {
    for (int32_t frame = 0; frame < budget; ++frame) {
        if (done()) {
            return ::testing::AssertionSuccess();
        }
        step();
    }
    if (done()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "frame budget of " << budget << " frames overrun\n" << report();
}

// Steps frames until done() answers true, at most budget frames; an overrun fails with the screen's
// state and the transcript (the caller's notes of what happened so far).
inline ::testing::AssertionResult RunUntil(CWindowSystem& system, const std::function<bool()>& done, int32_t budget,
                                           const std::string& transcript = std::string()) {
    return RunFramesUntil([&] { StepFrame(system); }, done, budget,
                          [&] { return strDumpScreen(system) + "transcript:\n" + transcript; });
}

}  // namespace screen_test
