// The promotion screens' tests played by input scripts: a script's pad samples fed into the modal
// waits of a run, one a frame, on the stepped clock, within a frame budget.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/kernel/os_time.h"
#include "platform/vpad/vpad.h"
#include "shell/frame_pump.h"
#include "support/screen/input_script.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

namespace promotion_test {

// Plays an input script into the modal waits of run(): one pad sample a frame through the window
// system to the focus view, 33 ms on the clock; each frame first calls watch (when set). Past the
// budget every wait is cancelled and the run fails.
class CScriptedRun {
public:
    CScriptedRun(const std::string& lines, int32_t budget, std::function<void(int32_t)> watch = {})
        : m_nBudget(budget), m_Watch(std::move(watch)) {
        std::string error;
        EXPECT_TRUE(m_Script.bParse(lines, &error)) << error;
    }
    template <class F>
    auto operator()(F run) {
        s_pRun = this;
        CInpEvent::SetFrame(&Frame);
        // The fades' waits pump frames of their own: the clock and the views go on there too.
        SetRenderSceneHook(&PumpedFrame, nullptr);
        auto result = run();
        SetRenderSceneHook(nullptr, nullptr);
        CInpEvent::SetFrame(nullptr);
        s_pRun = nullptr;
        EXPECT_LE(m_nFrames, m_nBudget) << "frame budget overrun";
        EXPECT_TRUE(m_Script.bDone()) << "script not played out";
        return result;
    }
    int32_t nFrames() const { return m_nFrames; }

private:
    static int32_t Frame() {
        CScriptedRun& self = *s_pRun;
        if (++self.m_nFrames > self.m_nBudget) {
            CInpEvent::s_bCancel = 1;
            return 0;
        }
        if (self.m_Watch) {
            self.m_Watch(self.m_nFrames);
        }
        vpad_script::PushSample(self.m_Script.NextSample());
        plat::SteppedClockAdvance(OSMillisecondsToTicks(screen_test::kFrameMs));
        if (CCafeSwkbdManager* keyboard = CCafeSwkbdManager::pGetInstance()) {
            keyboard->Update();
        }
        CWindowSystem::set_pad_systemevent(1);
        g_WindowSystem.update_padinfo(g_WindowSystem.pGetFocusView());
        g_WindowSystem.UpdateView();
        g_WindowSystem.TimerEventCheck();
        return 0;
    }

    static void PumpedFrame(void* /*context*/) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(screen_test::kFrameMs));
        // The fade's level moves as the screen is drawn.
        g_WindowSystem.ManagedUpdateOffScreen();
        g_WindowSystem.UpdateView();
        g_WindowSystem.TimerEventCheck();
    }

    static inline CScriptedRun* s_pRun = nullptr;
    screen_test::CInputScript m_Script;
    int32_t m_nBudget;
    int32_t m_nFrames = 0;
    std::function<void(int32_t)> m_Watch;
};

}  // namespace promotion_test
