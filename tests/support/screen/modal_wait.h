// A modal wait under a frame budget: the frame pump's hook counts the frames a wait (and every wait
// nested in it) runs and moves the stepped clock on by a frame each time; past the budget it posts a
// cancel every frame, so that every running wait ends, and the run fails with the screen's state
// instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "shell/frame_pump.h"
#include "support/screen/screen_test_harness.h"
#include "ui/framework/system_manager.h"
#include "ui/widgets/inp_event.h"

namespace screen_test {

class CModalWaitBudget {
public:
    explicit CModalWaitBudget(int32_t budget) : m_nBudget(budget) { SetRenderSceneHook(&CModalWaitBudget::Frame, this); }
    ~CModalWaitBudget() { SetRenderSceneHook(nullptr, nullptr); }
    CModalWaitBudget(const CModalWaitBudget&) = delete;
    CModalWaitBudget& operator=(const CModalWaitBudget&) = delete;

    int32_t nFrames() const { return m_nFrames; }
    bool bOverrun() const { return m_nFrames > m_nBudget; }

private:
    static void Frame(void* context)
    {
        CModalWaitBudget& self = *static_cast<CModalWaitBudget*>(context);
        ++self.m_nFrames;
        CSteppedClock::AdvanceMs(kFrameMs);
        if (self.bOverrun()) {
            CInpEvent::s_bCancel = 1;
        }
    }

    int32_t m_nBudget;
    int32_t m_nFrames = 0;
};

// Runs wait() (code that blocks in modal waits) with at most budget frames; an overrun ends every
// wait with a cancel and fails with "frame budget of N frames overrun", the frames run and the screen.
inline ::testing::AssertionResult RunModalWait(const std::function<void()>& wait, int32_t budget,
                                               int32_t* frames = nullptr)
{
    CModalWaitBudget counter(budget);
    wait();
    if (frames != nullptr) {
        *frames = counter.nFrames();
    }
    if (!counter.bOverrun()) {
        return ::testing::AssertionSuccess();
    }
    const CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    return ::testing::AssertionFailure() << "frame budget of " << budget << " frames overrun after "
                                         << counter.nFrames() << " frames\n"
                                         << (windows != nullptr ? strDumpScreen(*windows) : std::string());
}

}  // namespace screen_test
