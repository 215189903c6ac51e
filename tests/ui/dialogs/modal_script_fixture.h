// The screen of the modal tests: the widget screen with the pad, and the modal wait's frame replaced by
// one that plays a scripted input frame, runs the actions due at that frame (an action may run a
// nested wait, whose frames count on) and cancels every wait past a frame budget. A transcript collects
// lines with the sounds played before each. The scripting part rides on other screen fixtures too (the
// list box's sessions run it over the list fixture).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/screen/input_script.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace modal_script_fixture {

// The scripted frames over a screen fixture TScreen whose own SetUp starts the screen: StartScript after
// it, StopScript before its TearDown.
template <class TScreen>
class TModalScript : public TScreen {
protected:
    static constexpr int32_t kBudget = 120;
    using Action = std::function<void()>;

    void StartScript()
    {
        vpad_script::Clear();
        vpad_script::SetConnected(true);
        ASSERT_TRUE(CCafePadManager::bInitInstance());
        s_pFixture = this;
        CInpEvent::SetFrame(&Frame);
    }
    void StopScript()
    {
        CInpEvent::SetFrame(nullptr);
        s_pFixture = nullptr;
        g_WindowSystem.SetFocusView(nullptr, 1);
        CCafePadManager::TermInstance();
        vpad_script::Clear();
    }

    // Plays the script's lines while run() waits, with the actions at their frames; the frames run are
    // counted from 1 and must stay within the budget.
    template <class F>
    auto Run(const std::string& lines, F run, std::vector<std::pair<int32_t, Action>> actions = {})
    {
        std::string error;
        m_Script = screen_test::CInputScript();
        EXPECT_TRUE(m_Script.bParse(lines, &error)) << error;
        m_nFrames = 0;
        m_Actions = std::move(actions);
        auto result = run();
        EXPECT_LE(m_nFrames, m_nBudget) << "frame budget overrun\n" << m_strLog;
        return result;
    }

    // A line of the transcript, after the sounds played since the last line.
    void Log(const std::string& line)
    {
        const std::vector<int32_t> sounds = TScreen::Sounds();
        for (; m_nSoundsLogged < sounds.size(); ++m_nSoundsLogged) {
            m_strLog += "sound " + std::to_string(sounds[m_nSoundsLogged]) + "\n";
        }
        m_strLog += line + "\n";
    }
    // The stand-in journal emptied, which keeps a bounded number of calls; the sounds played since the
    // last line are logged first.
    void ClearJournal()
    {
        const std::vector<int32_t> sounds = TScreen::Sounds();
        for (; m_nSoundsLogged < sounds.size(); ++m_nSoundsLogged) {
            m_strLog += "sound " + std::to_string(sounds[m_nSoundsLogged]) + "\n";
        }
        g_StandInJournal.Clear();
        m_nSoundsLogged = 0;
    }
    static std::string At(const CNPOINT& point)
    {
        return "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
    }

    int32_t m_nFrames = 0;
    // The frames a run may take (a long walk through several screens may raise it).
    int32_t m_nBudget = kBudget;
    std::string m_strLog;
    // Runs at every frame before its input, when set.
    Action m_EveryFrame;

private:
    static int32_t Frame()
    {
        TModalScript& self = *s_pFixture;
        if (++self.m_nFrames > self.m_nBudget) {
            CInpEvent::s_bCancel = 1;
        }
        const int32_t frame = self.m_nFrames;
        if (self.m_EveryFrame) {
            self.m_EveryFrame();
        }
        for (size_t i = 0; i < self.m_Actions.size(); ++i) {
            if (self.m_Actions[i].first == frame) {
                const Action action = self.m_Actions[i].second;
                action();
            }
        }
        screen_test::StepInputFrame(self.m_Script, self.m_strLog);
        return 0;
    }

    static inline TModalScript* s_pFixture = nullptr;
    screen_test::CInputScript m_Script;
    std::vector<std::pair<int32_t, Action>> m_Actions;
    size_t m_nSoundsLogged = 0;
};

class ModalScriptFixture : public TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    // The UI-part groups of the buttons, the focus frame and the boxes.
    static constexpr std::initializer_list<int32_t> kGroups = {82, 79, 225, 226, 227, 228, 229, 230,
                                                               231, 232, 233, 234, 235, 269, 270};

    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen(kGroups);
        StartScript();
        m_uiHeapBefore = m_Heap.GetUsedSize();
    }
    void TearDown() override
    {
        StopScript();
        WidgetScreenFixture::TearDown();
    }

    uint32_t m_uiHeapBefore = 0;
};

}  // namespace modal_script_fixture
