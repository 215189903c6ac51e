// GamePad touches played through the system manager's frame: a touch that begins and ends on a
// button clicks it (focus, one press sound, one click) whether it is a tap, a flick or a long touch;
// a touch that leaves the button, lands on nothing, on a covered, hidden or unpushable button, or
// goes to a view that handles touches itself, clicks nothing.
#include "ui/framework/touch_press.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/button.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/pad_test_fixture.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace touch_press_test {

constexpr uint32_t kHeapSize = 0x10000;
constexpr int32_t kPushSE = 11;
constexpr int32_t kRefuseSE = 5;

// A parent that keeps the ids of the clicks reaching it.
class CClickParent : public CView {
public:
    using CView::CView;
    void EventHandle(SEventRecord& record) override {
        if (record.nType == SEventRecord::kTypePush) {
            m_Clicks.push_back(record.uiId);
        }
    }
    std::vector<uint32_t> m_Clicks;
};

// A button that keeps the sounds it played.
class CSoundButton : public CButton {
public:
    using CButton::CButton;
    void PlaySE(int32_t id) override { m_Sounds.push_back(id); }
    void DrawButton(int32_t /*pushed*/) override {}
    std::vector<int32_t> m_Sounds;
};

// A view that takes touches itself.
class CTouchView : public CView {
public:
    using CView::CView;
    int32_t on_tap(EVENT_DATA* /*event*/) override { return ++m_nTaps, 0; }
    int32_t on_drag_end(EVENT_DATA* /*event*/) override { return 0; }
    int32_t on_flick(EVENT_DATA* /*event*/) override { return 0; }
    int32_t m_nTaps = 0;
};

// In a 400 x 300 modal parent: button 1 at (10, 10) and button 2 at (10, 60), each 100 x 40; a
// panel over the right half of button 2's row from x 80; the focus on button 1.
class TouchPressTest : public pad_test_fixture::CPadFixture {
protected:
    void SetUp() override {
        CPadFixture::SetUp();
        StartPads(true);
        ASSERT_TRUE(m_Heap.Init(m_Memory.get(), kHeapSize, 4, 4, 16));
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
        m_pFirst = std::make_unique<CSoundButton>(1, 10, CREGION(10, 10, 100, 40), nullptr, &m_Heap);
        m_pSecond = std::make_unique<CSoundButton>(2, 10, CREGION(10, 60, 100, 40), nullptr, &m_Heap);
        for (CSoundButton* button : {m_pFirst.get(), m_pSecond.get()}) {
            m_Parent.AddView(button);
            button->SetPushSE(kPushSE);
            button->SetRefuseSE(kRefuseSE);
        }
        m_Parent.AddView(&m_Panel);
        m_Parent.AddView(&m_TouchView);
        g_WindowSystem.SetModalView(&m_Parent);
        g_WindowSystem.SetFocusView(m_pFirst.get(), 0);
    }
    void TearDown() override {
        g_WindowSystem.SetFocusView(nullptr, 1);
        g_WindowSystem.SetModalView(nullptr);
        g_WindowSystem.SetCaptureView(nullptr);
        m_Parent.DelView(&m_TouchView);
        m_Parent.DelView(&m_Panel);
        m_Parent.DelView(m_pFirst.get());
        m_Parent.DelView(m_pSecond.get());
        m_pFirst.reset();
        m_pSecond.reset();
        g_SystemManager.Term();
        plat::SteppedClockStop();
        StopPads();
        CPadFixture::TearDown();
    }
    // A touch of frames frames from one point to another (the last touched frame at the second),
    // then the frame of its release and an idle one.
    static void Touch(int32_t frames, CNPOINT from, CNPOINT to) {
        for (int32_t f = 0; f < frames; ++f) {
            const CNPOINT at = f + 1 == frames ? to : from;
            VPADStatus sample = vpad_script::MakeSample(0);
            sample.tpNormal = VPADTouchData{static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y), 1, 0};
            vpad_script::PushSample(sample);
            g_SystemManager.SystemEvent();
        }
        for (int32_t f = 0; f < 2; ++f) {
            vpad_script::PushSample(vpad_script::MakeSample(0));
            g_SystemManager.SystemEvent();
        }
    }

    std::unique_ptr<uint8_t[]> m_Memory{new uint8_t[kHeapSize]};
    ovra::CMemoryAllocator m_Heap;
    CClickParent m_Parent{100, 0, CREGION(0, 0, 400, 300), nullptr, nullptr};
    CView m_Panel{200, 20, CREGION(80, 60, 100, 40), nullptr, nullptr};
    CTouchView m_TouchView{300, 0, CREGION(300, 250, 50, 40), nullptr, nullptr};
    std::unique_ptr<CSoundButton> m_pFirst;
    std::unique_ptr<CSoundButton> m_pSecond;
};

TEST_F(TouchPressTest, ATouchThatBeginsAndEndsOnAButtonClicksIt) {
    const struct {
        const char* pcName;
        int32_t nFrames;
        CNPOINT ptFrom;
        CNPOINT ptTo;
        std::vector<uint32_t> clicks;
        int32_t nFocus;               // the button that has the focus after
        std::vector<int32_t> sounds;  // of button 2
    } cases[] = {
        {"a tap", 2, {40, 70}, {40, 70}, {2}, 2, {kPushSE}},
        {"a flick inside the button", 3, {20, 70}, {60, 70}, {2}, 2, {kPushSE}},
        {"a long touch", 12, {40, 70}, {40, 70}, {2}, 2, {kPushSE}},
        {"a drag from one button to the other", 12, {40, 70}, {40, 20}, {}, 1, {}},
        {"a tap on nothing", 2, {300, 150}, {300, 150}, {}, 1, {}},
        {"a tap where the panel covers the button", 2, {90, 70}, {90, 70}, {}, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pcName);
        g_WindowSystem.SetFocusView(m_pFirst.get(), 0);
        m_Parent.m_Clicks.clear();
        m_pSecond->m_Sounds.clear();
        Touch(c.nFrames, c.ptFrom, c.ptTo);
        EXPECT_EQ(m_Parent.m_Clicks, c.clicks);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), c.nFocus == 2 ? m_pSecond.get() : m_pFirst.get());
        EXPECT_EQ(m_pSecond->m_Sounds, c.sounds);
        EXPECT_FALSE(m_pSecond->isPush());
        EXPECT_NE(g_WindowSystem.pcGetCaptureView(), m_pSecond.get());
    }
}

TEST_F(TouchPressTest, ButtonsThatCannotBePushedOrAViewThatTakesTouchesClickNothing) {
    // Unpushable: the refusal once, for the touch and its pointer press together.
    m_pSecond->SetPushable(0);
    Touch(2, CNPOINT(40, 70), CNPOINT(40, 70));
    EXPECT_TRUE(m_Parent.m_Clicks.empty());
    EXPECT_EQ(m_pSecond->m_Sounds, (std::vector<int32_t>{kRefuseSE}));

    // Hidden: not there to be touched.
    m_pSecond->SetPushable(1);
    m_pSecond->m_Sounds.clear();
    m_pSecond->SetVisible(0);
    Touch(2, CNPOINT(40, 70), CNPOINT(40, 70));
    EXPECT_TRUE(m_Parent.m_Clicks.empty());
    EXPECT_TRUE(m_pSecond->m_Sounds.empty());
    EXPECT_EQ(touch_press::pcButtonAt(CNPOINT(40, 70)), nullptr);
    m_pSecond->SetVisible(1);
    EXPECT_EQ(touch_press::pcButtonAt(CNPOINT(40, 70)), m_pSecond.get());

    // The focus view handles its touches itself: the button under the touch is left alone.
    g_WindowSystem.SetFocusView(&m_TouchView, 0);
    Touch(2, CNPOINT(40, 70), CNPOINT(40, 70));
    EXPECT_EQ(m_TouchView.m_nTaps, 1);
    EXPECT_TRUE(m_Parent.m_Clicks.empty());
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), &m_TouchView);
}

}  // namespace touch_press_test
