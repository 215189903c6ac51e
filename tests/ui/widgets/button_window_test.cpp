// A window of text buttons played through the screen harness: the pad moves the focus down the buttons
// (wrapping on a fresh press) and the focus frame glides after it; the decide button presses the focused
// button; a tap presses the button under it as the touch and the pointer press a button together, with
// one press sound; the narration bar shows each focused button's narration, or why it cannot be used,
// and the empty text when it loses the focus; the shoulder keys page the tabs. The transcript (what
// happened, then the view tree and the sprite list) is kept as a golden.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vpad/vpad.h"
#include "support/screen/input_script.h"
#include "support/text_golden.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/event_record.h"
#include "ui/framework/sprite_list_dump.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/focus_callback.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/tab.h"
#include "widget_screen_fixture.h"

namespace button_window_test {

using LayoutHelper::SLayout;

// A button of the window: a tap on the focused button goes to the window, which presses what lies under it.
class CWindowButton : public CQuorStrNarButton {
public:
    int32_t on_tap(EVENT_DATA* event) override
    {
        CView* parent = pcGetParentView();
        return parent != nullptr ? parent->on_tap(event) : 0;
    }
};

// The window: three text buttons with their narrations (the third cannot be used), a tab row of two
// tabs with their pages, the focus frame; what it is told goes into the transcript through log.
class CButtonWindow : public CDialog {
public:
    static constexpr int32_t kButtons = 3;
    static constexpr CREGION kArea{200, 100, 400, 220};

    explicit CButtonWindow(std::function<void(const std::string&)> log) : m_Log(std::move(log)) {}

    void Build(ovra::IMemoryAllocator* heap)
    {
        Create(1, 100, kArea, nullptr, heap);
        const char* captions[kButtons] = {"March", "Trade", "Rest"};
        const char* narrations[kButtons] = {"Sends an army out", "Opens the market", "Rests the troops"};
        for (int32_t i = 0; i < kButtons; ++i) {
            CWindowButton& button = m_aButton[i];
            m_aLayout[i] = SLayout{20, 60 + 40 * i, 160, 28};
            button.Create(static_cast<uint32_t>(101 + i), 101, CREGION(20, 60 + 40 * i, 160, 28), this, heap);
            AddView(&button);
            LayoutHelper::SetButtonMultiParts(&button, static_cast<ESurfaceParts>(739));
            button.SetString(captions[i], nullptr, TEXT_LOCATE_CENTER);
            button.SetNarrationMsg(narrations[i], "No troops are tired");
            AddFocusList(&button, &m_aLayout[i]);
        }
        m_aButton[2].SetPushable(0);
        for (int32_t i = 0; i < kButtons; ++i) {
            AddPadInfo(&m_aButton[i], &m_aButton[(i + kButtons - 1) % kButtons], &m_aButton[(i + 1) % kButtons],
                       nullptr, nullptr, i == 0 ? 1 : 0, i == kButtons - 1 ? 1 : 0, 0, 0, 0);
        }
        m_Tab.Initialize(101, CREGION(20, 10, 240, 32), TKSTRBUTTON_TYPE_TAB, 2, this, heap);
        AddView(&m_Tab);
        const char* tabs[2] = {"Orders", "Realm"};
        for (int32_t i = 0; i < 2; ++i) {
            m_aPage[i].Create(static_cast<uint32_t>(201 + i), 101, CREGION(200, 60, 180, 108), this, heap);
            AddView(&m_aPage[i]);
            CQuorStrButton* tab = m_Tab.Insert(&m_aPage[i], static_cast<uint32_t>(301 + i), tabs[i], 120, 32);
            LayoutHelper::SetButtonMultiParts(tab, static_cast<ESurfaceParts>(754));
        }
        m_Tab.Create(0);
        Open();
        InitializeFocus(this, nullptr, 5);
        g_WindowSystem.SetFocusView(&m_aButton[0], 0);
        UpdateFocus(1);
    }
    void Teardown()
    {
        ReleaseFocus();
        Close();
        m_Tab.Destroy();
        for (CWindowButton& button : m_aButton) {
            button.Destroy();
        }
    }

    void DrawNarration(const char* text) override { m_Log("narration \"" + std::string(text) + "\""); }
    void EventHandle(SEventRecord& record) override
    {
        if (record.nType == SEventRecord::kTypePush) {
            m_Log("click " + std::to_string(record.uiId));
        }
    }
    // A tap on a button: it takes the focus (the frame jumps there), then the touch's begin and the
    // pointer's press and release reach it.
    int32_t on_tap(EVENT_DATA* event) override
    {
        const CNPOINT point(event->touch.x, event->touch.y);
        for (CWindowButton& button : m_aButton) {
            if (!button.isInViewAbs(point)) {
                continue;
            }
            m_Log("tap " + std::to_string(button.uiGetId()));
            g_WindowSystem.SetFocusView(&button, 0);
            UpdateFocus(1);
            EVENT_DATA press = *event;
            press.ptPos = point;
            button.OnGestureBegin(&press);
            button.OnMouseLeftDown(&press);
            button.OnMouseLeftUp(&press);
            return 1;
        }
        return 0;
    }
    // The shoulder keys page the tabs.
    int32_t on_l1_down(EVENT_DATA* /*event*/) override { return Page(-1); }
    int32_t on_r1_down(EVENT_DATA* /*event*/) override { return Page(1); }

    CFocusCallback* pcFrame() const { return pcGetFocusCallback(); }

private:
    int32_t Page(int32_t step)
    {
        const int32_t next = m_Tab.GetActiveIndex() + step;
        if (next >= 0 && next < m_Tab.GetCount()) {
            m_Tab.SetActiveIndex(next);
            m_Log("page " + std::to_string(m_Tab.GetActiveIndex()) + " (page view " +
                  std::to_string(m_Tab.GetIndexView(m_Tab.GetActiveIndex())->uiGetId()) + " shown)");
        }
        return 1;
    }

    std::function<void(const std::string&)> m_Log;
    CWindowButton m_aButton[kButtons];
    SLayout m_aLayout[kButtons] = {};
    CTab m_Tab;
    CView m_aPage[2];
};

class ButtonWindowTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 269, 270});
        vpad_script::Clear();
        vpad_script::SetConnected(true);
        ASSERT_TRUE(CCafePadManager::bInitInstance());
    }
    void TearDown() override
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        CCafePadManager::TermInstance();
        vpad_script::Clear();
        WidgetScreenFixture::TearDown();
    }

    // A line of the transcript, after the sounds played since the last line.
    void Log(const std::string& line)
    {
        const std::vector<int32_t> sounds = Sounds();
        for (; m_nSoundsLogged < sounds.size(); ++m_nSoundsLogged) {
            m_strLog += "sound " + std::to_string(sounds[m_nSoundsLogged]) + "\n";
        }
        m_strLog += line + "\n";
    }
    // Once a frame: a new focus, the frame starting a glide, turning past its target, and resting at a new
    // place.
    void Watch(const CButtonWindow& window)
    {
        const CView* focus = g_WindowSystem.pGetFocusView();
        if (focus != m_pcFocus) {
            m_pcFocus = focus;
            Log("focus " + (focus != nullptr ? std::to_string(focus->uiGetId()) : std::string("-")));
        }
        const CFocusCallback* frame = window.pcFrame();
        const CREGION& at = frame->rcGetDrawn();
        const std::string place = "(" + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
                                  std::to_string(at.width) + "," + std::to_string(at.height) + ")";
        const CFocusCallbackBase::E_FOCUSSTATE state = frame->eGetState();
        const bool resting = state == CFocusCallbackBase::FOCUS_REST;
        if (!resting && m_bFrameResting) {
            Log("frame glides from " + place);
        } else if (state == CFocusCallbackBase::FOCUS_SECOND_LEG && m_eFrameState == CFocusCallbackBase::FOCUS_FIRST_LEG) {
            Log("frame turns at " + place);
        } else if (resting && !(m_bFrameResting && at == m_rcFrameRest)) {
            Log("frame rests at " + place + (frame->pcGetSprite()->isVisible() ? "" : ", hidden"));
            m_rcFrameRest = at;
        }
        m_bFrameResting = resting;
        m_eFrameState = state;
    }

    std::string m_strLog;
    size_t m_nSoundsLogged = 0;
    const CView* m_pcFocus = nullptr;
    bool m_bFrameResting = false;
    CFocusCallbackBase::E_FOCUSSTATE m_eFrameState = CFocusCallbackBase::FOCUS_REST;
    CREGION m_rcFrameRest;
};

TEST_F(ButtonWindowTest, PadTouchNarrationAndTabs)
{
    CButtonWindow window([this](const std::string& line) { Log(line); });
    window.Build(&m_Heap);
    screen_test::CInputScript script;
    std::string error;
    ASSERT_TRUE(script.bParse("wait 2\n"
                              "press DOWN\n"
                              "wait 10\n"
                              "press A\n"
                              "wait 2\n"
                              "press DOWN\n"
                              "wait 10\n"
                              "press A\n"
                              "wait 2\n"
                              "press DOWN      # a fresh press wraps to the first button\n"
                              "wait 10\n"
                              "touch 300 254   # the third button: refused\n"
                              "wait 2\n"
                              "touch 300 214   # the second button\n"
                              "wait 2\n"
                              "press R\n"
                              "wait 2\n"
                              "press L\n"
                              "wait 2\n",
                              &error))
        << error;
    ASSERT_TRUE(screen_test::RunScript(
        script, [&] { return script.bDone(); }, 200,
        [&] {
            Watch(window);
            return m_strLog;
        }));
    Log("end");
    const std::string transcript = m_strLog + "\n== view tree ==\n" + screen_test::strDumpScreen(g_WindowSystem) +
                                   "\n== sprites ==\n" + strFormatSpriteListDump(SpriteListDump());

    // What the golden holds, checked here as well: a cursor sound per pad move, one press sound per
    // press, touch and pointer together.
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{6, 1, 6, 5, 6, 5, 1}));
    EXPECT_NE(m_strLog.find("narration \"No troops are tired\""), std::string::npos);
    EXPECT_NE(m_strLog.find("narration \"\""), std::string::npos);
    EXPECT_NE(m_strLog.find("click 102"), std::string::npos);
    EXPECT_EQ(m_strLog.find("click 103"), std::string::npos);
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_WIDGET_GOLDEN_DIR) + "/button_window.txt", transcript));

    window.Teardown();
}

}  // namespace button_window_test
