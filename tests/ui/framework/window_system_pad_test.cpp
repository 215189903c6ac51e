// The window system's pad and touch dispatch driven through the system manager's frame with the
// scripted GamePad: first press and repeat timing, the handler order and consumption up the parent
// chain, release suppression, injected pushes, sticks, nested dispatch and the touch gestures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/pad_test_fixture.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/view.h"
#include "ui/framework/window_system.h"

namespace window_system_pad_test {

// A view that logs its handler calls as "<name>:<handler>" and answers the consumed bit it is told.
class CLogView : public CView {
public:
    CLogView(const char* name, std::vector<std::string>* log) : m_pcName(name), m_pLog(log) {}
    using CView::SetFlagBits;

    int32_t Log(const char* handler) {
        m_pLog->push_back(std::string(m_pcName) + ":" + handler);
        return m_nResult;
    }
    int32_t on_rr_down(EVENT_DATA*) override {
        if (m_pNested != nullptr) {
            // A modal loop inside the handler pumps one frame.
            auto nested = m_pNested;
            m_pNested = nullptr;
            Log("rr_down(nested)");
            nested();
            return 0;
        }
        return Log("rr_down");
    }
    int32_t on_rr_rdown(EVENT_DATA*) override { return Log("rr_rdown"); }
    int32_t on_rr_up(EVENT_DATA*) override { return Log("rr_up"); }
    int32_t on_rr_ignore_up(EVENT_DATA*) override { return Log("rr_ignore_up"); }
    int32_t on_rd_down(EVENT_DATA*) override { return Log("rd_down"); }
    int32_t on_rd_rdown(EVENT_DATA*) override { return Log("rd_rdown"); }
    int32_t on_rd_up(EVENT_DATA*) override { return Log("rd_up"); }
    int32_t on_rd_ignore_up(EVENT_DATA*) override { return Log("rd_ignore_up"); }
    int32_t on_ll_down(EVENT_DATA*) override { return Log("ll_down"); }
    int32_t on_ll_up(EVENT_DATA*) override { return Log("ll_up"); }
    int32_t on_lu_down(EVENT_DATA*) override { return Log("lu_down"); }
    int32_t on_lu_rdown(EVENT_DATA*) override { return Log("lu_rdown"); }
    int32_t on_st_up(EVENT_DATA*) override { return Log("st_up"); }
    int32_t on_st_ignore_up(EVENT_DATA*) override { return Log("st_ignore_up"); }
    int32_t on_ls_down(EVENT_DATA* event) override {
        if (m_bLogSticks && (event->fLStickX != 0.0f || event->fLStickY != 0.0f)) {
            Log("ls_down");
        }
        return 0;
    }
    int32_t on_tap(EVENT_DATA*) override { return Log("tap"); }
    int32_t on_drag_start(EVENT_DATA*) override { return Log("drag_start"); }
    int32_t on_drag(EVENT_DATA*) override { return Log("drag"); }
    int32_t on_drag_end(EVENT_DATA*) override { return Log("drag_end"); }
    int32_t on_flick(EVENT_DATA*) override { return Log("flick"); }

    const char* m_pcName;
    std::vector<std::string>* m_pLog;
    int32_t m_nResult = 0;
    bool m_bLogSticks = false;
    void (*m_pNested)() = nullptr;
};

class WindowSystemPadTest : public pad_test_fixture::CPadFixture {
public:
    void SetUp() override {
        systest::SystemFixture::SetUp();
        StartPads(true);
        ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
        m_Root.AddView(&m_Parent);
        m_Parent.AddView(&m_Child);
        m_Root.AddView(&m_Other);
        g_WindowSystem.SetFocusView(&m_Child, 0);
        m_Log.clear();
    }
    void TearDown() override {
        g_WindowSystem.SetFocusView(nullptr, 1);
        m_Parent.DelView(&m_Child);
        m_Root.DelView(&m_Parent);
        m_Root.DelView(&m_Other);
        g_SystemManager.Term();
        StopPads();
        systest::SystemFixture::TearDown();
    }
    // One frame with the GamePad buttons (VPAD masks) held.
    void Frame(uint32_t hold, float stickX = 0.0f) {
        VPADStatus sample = vpad_script::MakeSample(hold);
        sample.leftStick.x = stickX;
        vpad_script::PushSample(sample);
        g_SystemManager.SystemEvent();
    }

    static constexpr uint32_t kA = 0x8000;
    static constexpr uint32_t kB = 0x4000;
    static constexpr uint32_t kLeft = 0x0800;
    static constexpr uint32_t kPlus = 0x0008;

    std::vector<std::string> m_Log;
    CLogView m_Root{"root", &m_Log};
    CLogView m_Parent{"parent", &m_Log};
    CLogView m_Child{"child", &m_Log};
    CLogView m_Other{"other", &m_Log};
};

// Held A: first press at frame 0, repeats at 21, 24, 27, 30; the repeat bit from 21 to the release.
TEST_F(WindowSystemPadTest, HeldButtonFirstPressThenRepeatsEveryThirdFrame) {
    m_Child.m_nResult = 1;  // the child consumes, so the log shows the child alone
    std::vector<int32_t> downs;
    std::vector<int32_t> rdowns;
    for (int32_t frame = 0; frame <= 31; ++frame) {
        m_Log.clear();
        Frame(kA);
        for (const std::string& call : m_Log) {
            (call == "child:rr_down" ? downs : rdowns).push_back(frame);
        }
        EXPECT_EQ((g_WindowSystem.dwGetPortRepeat(0) & WIDGET_PADFLAG_RR) != 0, frame >= 21) << frame;
    }
    EXPECT_EQ(downs, (std::vector<int32_t>{0}));
    EXPECT_EQ(rdowns, (std::vector<int32_t>{0, 21, 24, 27, 30}));
    m_Log.clear();
    Frame(0);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"child:rr_up"}));
    EXPECT_EQ(g_WindowSystem.dwGetPortRepeat(0), 0u);
    m_Log.clear();
    Frame(0);
    EXPECT_TRUE(m_Log.empty());
}

// Press and release handlers follow the chain while a view does not consume and passes events on to
// an enabled parent.
TEST_F(WindowSystemPadTest, PressesClimbTheChainUntilConsumed) {
    const struct {
        const char* pcName;
        int32_t nChildResult;
        bool bChildPasses;
        bool bParentEnabled;
        std::vector<std::string> expected;
    } cases[] = {
        {"consumed by the child", 1, true, true, {"child:rr_down", "child:rr_rdown", "child:rr_up"}},
        {"passed to the parent",
         0,
         true,
         true,
         {"child:rr_down", "child:rr_rdown", "parent:rr_down", "parent:rr_rdown", "root:rr_down", "root:rr_rdown",
          "child:rr_up", "parent:rr_up", "root:rr_up"}},
        {"child does not pass", 0, false, true, {"child:rr_down", "child:rr_rdown", "child:rr_up"}},
        {"parent disabled", 0, true, false, {"child:rr_down", "child:rr_rdown", "child:rr_up"}},
    };
    for (const auto& c : cases) {
        m_Child.m_nResult = c.nChildResult;
        m_Child.SetFlagBits(CView::kFlagPassEvent, c.bChildPasses);
        m_Parent.SetEnable(c.bParentEnabled ? 1 : 0);
        m_Log.clear();
        Frame(kA);
        Frame(0);
        EXPECT_EQ(m_Log, c.expected) << c.pcName;
    }
}

// One frame's presses and releases in the handler order; of several non-direction releases the
// first gets up and the others ignore-up, while directions always get up.
TEST_F(WindowSystemPadTest, SameFrameButtonsFollowTheHandlerOrder) {
    m_Child.m_nResult = 1;
    Frame(kA | kB | kLeft | kPlus);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"child:ll_down", "child:rr_down", "child:rr_rdown", "child:rd_down",
                                               "child:rd_rdown"}));
    m_Log.clear();
    m_Child.m_nResult = 0;
    m_Child.SetFlagBits(CView::kFlagPassEvent, false);
    Frame(0);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"child:ll_up", "child:rr_up", "child:rd_ignore_up",
                                               "child:st_ignore_up"}));
}

// The pointer cursor's forced message view hears every port besides the target: the walk up from
// the target stops at it, and it is served with its own parents afterwards; with no target it is
// served as the target would be.
class CForcingCursor : public IPointerCursor {
public:
    void Update(float) override {}
    int32_t IsFocusCheck() const override { return m_nFocusCheck; }
    CView* pcGetForceSendMsgView() const override { return m_pcForced; }
    void SetForceSendMsgView(CView* view) override { m_pcForced = view; }
    CView* m_pcForced = nullptr;
    int32_t m_nFocusCheck = 0;
};

TEST_F(WindowSystemPadTest, TheCursorsForcedViewHearsEveryPortBesidesTheTarget) {
    CForcingCursor cursor;
    cursor.m_pcForced = &m_Parent;
    g_WindowSystem.SetPointerCursorManager(&cursor);
    Frame(kA);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"child:rr_down", "child:rr_rdown", "parent:rr_down", "parent:rr_rdown",
                                               "root:rr_down", "root:rr_rdown"}));
    EXPECT_EQ(cursor.m_pcForced, &m_Parent);  // set back after its dispatch
    Frame(0);
    m_Log.clear();
    g_WindowSystem.SetFocusView(nullptr, 1);
    cursor.m_pcForced = &m_Other;
    Frame(kB);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"other:rd_down", "other:rd_rdown", "root:rd_down", "root:rd_rdown"}));
    Frame(0);
    g_WindowSystem.SetPointerCursorManager(nullptr);
}

// A release under another parent than the press's is not delivered; under the same one it is.
TEST_F(WindowSystemPadTest, ReleaseOnlyUnderTheParentThatSawThePress) {
    const struct {
        const char* pcName;
        bool bMoveToOtherParent;
        std::vector<std::string> release;
    } cases[] = {
        {"same parent", false, {"child:rr_up"}},
        {"focus moved to another parent", true, {}},
    };
    m_Child.m_nResult = 1;
    m_Other.m_nResult = 1;
    for (const auto& c : cases) {
        g_WindowSystem.SetFocusView(&m_Child, 0);
        Frame(kA);
        g_WindowSystem.SetFocusView(c.bMoveToOtherParent ? static_cast<CView*>(&m_Other) : &m_Child, 0);
        m_Log.clear();
        Frame(0);
        EXPECT_EQ(m_Log, c.release) << c.pcName;
    }
}

// set_pad_push makes the next frame see the button held: a first press, then nothing without it.
TEST_F(WindowSystemPadTest, InjectedPushIsHeldInTheNextFrame) {
    m_Child.m_nResult = 1;
    g_WindowSystem.set_pad_push(WIDGET_PADFLAG_LU);
    Frame(0);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"child:lu_down", "child:lu_rdown"}));
    EXPECT_EQ(g_WindowSystem.get_pad_push(), static_cast<uint32_t>(WIDGET_PADFLAG_LU));
    // Injected again while "held": no new press.
    m_Log.clear();
    g_WindowSystem.set_pad_push(WIDGET_PADFLAG_LU);
    Frame(0);
    EXPECT_TRUE(m_Log.empty());
}

// A stick at rest dispatches nothing; off rest it reaches the stick handlers every frame.
TEST_F(WindowSystemPadTest, SticksDispatchOnlyOffRest) {
    m_Child.m_bLogSticks = true;
    m_Child.SetFlagBits(CView::kFlagPassEvent, false);
    CView::bNoStickEmulate = 1;
    Frame(0, 0.0f);
    EXPECT_TRUE(m_Log.empty());
    Frame(0, 0.5f);
    Frame(0, -0.25f);
    CView::bNoStickEmulate = 0;
    EXPECT_EQ(m_Log, (std::vector<std::string>{"child:ls_down", "child:ls_down"}));
}

// A handler that pumps a frame stops its outer dispatch: the outer frame's later buttons get no call
// (the running button's repeat handler still does), and the nested frames do not re-enter the
// running handler of the same view.
TEST_F(WindowSystemPadTest, NestedFrameStopsTheOuterDispatch) {
    static WindowSystemPadTest* s_pTest = nullptr;
    s_pTest = this;
    m_Child.m_nResult = 1;
    // A and B pressed together; A's handler pumps a frame that releases B. That nested dispatch stops
    // the outer one: after A's repeat handler neither B nor the parents get a call.
    m_Child.m_pNested = [] { s_pTest->Frame(kA); };
    Frame(kA | kB);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"child:rr_down(nested)", "child:rd_up", "child:rr_rdown"}));
    Frame(0);
    m_Log.clear();
    // A's handler pumps a release and a new press of A: the press meets the busy down handler, so the
    // child's down handler is skipped (the parents, not consumed for, get theirs) and the nested
    // repeat handler's consumption holds for the rest of the outer frame.
    m_Child.m_pNested = [] {
        s_pTest->Frame(0);
        s_pTest->Frame(kA);
    };
    Frame(kA);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"child:rr_down(nested)", "child:rr_up", "child:rr_rdown",
                                               "parent:rr_down", "root:rr_down"}));
}

// A blocked pad step reads nothing and dispatches nothing; the next unblocked frame sees the press.
TEST_F(WindowSystemPadTest, BlockedPadStepDoesNothing) {
    m_Child.m_nResult = 1;
    g_WindowSystem.pad_block(1);
    g_WindowSystem.pad_block(1);
    Frame(kA);
    g_WindowSystem.pad_block(0);
    EXPECT_EQ(g_WindowSystem.get_pad_block(), 1u);
    EXPECT_TRUE(m_Log.empty());
    g_WindowSystem.pad_block(0);
    g_WindowSystem.pad_block(0);
    EXPECT_EQ(g_WindowSystem.get_pad_block(), 0u);
    // The queued sample was not read while blocked: it is read now, then A from this frame.
    Frame(kA);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"child:rr_down", "child:rr_rdown"}));
    EXPECT_EQ(g_WindowSystem.isLeftMouseDown(), 1);
    EXPECT_EQ(g_WindowSystem.isRightMouseDown(), 0);
    EXPECT_TRUE(g_WindowSystem.isMouseDown());
}

// Touches reach the focus view only: drag start and drags while down, then tap, flick or drag end.
TEST_F(WindowSystemPadTest, TouchGesturesGoToTheTarget) {
    const struct {
        int32_t nFrames;
        uint16_t usMove;
        const char* pcLast;
    } cases[] = {{2, 0, "child:tap"}, {3, 20, "child:flick"}, {3, 1, "child:drag_end"}, {12, 0, "child:drag_end"}};
    for (const auto& c : cases) {
        m_Log.clear();
        for (int32_t f = 0; f < c.nFrames; ++f) {
            VPADStatus sample = vpad_script::MakeSample(0);
            const uint16_t x = static_cast<uint16_t>(f + 1 == c.nFrames ? 300 + c.usMove : 300);
            sample.tpNormal = VPADTouchData{x, 400, 1, 0};
            vpad_script::PushSample(sample);
            g_SystemManager.SystemEvent();
        }
        Frame(0);
        std::vector<std::string> expected{"child:drag_start"};
        expected.insert(expected.end(), static_cast<size_t>(c.nFrames - 1), "child:drag");
        expected.push_back(c.pcLast);
        EXPECT_EQ(m_Log, expected) << c.nFrames << " frames";
        EXPECT_EQ(g_WindowSystem.pGetEvent()->touch.xDown, 300);
        EXPECT_EQ(g_WindowSystem.pGetEvent()->touch.yDown, 400);
    }
}

// The system manager's frame: the focus follows the pointer cursor only while its manager checks
// focus (the screen asks for it and the cursor is shown). A pointer that is off, or shown but not
// checking focus (a map's pointer parked by a modal window, or left shown by a loop that no longer
// uses it, resting over another view), leaves the focus where the pad put it; a checking pointer over
// a view gives it the focus, and one over nothing leaves the pad step no target and gives the touch
// step the root.
TEST_F(WindowSystemPadTest, SystemEventFocusFollowsThePointerOnlyWhileItChecksFocus) {
    m_Root.SetArea(CREGION(0, 0, 200, 200));
    m_Parent.SetArea(CREGION(0, 0, 100, 100));
    m_Child.SetArea(CREGION(10, 10, 20, 20));
    m_Other.SetArea(CREGION(150, 150, 20, 20));
    g_WindowSystem.SetModalView(&m_Root);
    m_Child.m_nResult = 1;
    m_Other.m_nResult = 1;
    m_Root.m_nResult = 1;
    CForcingCursor cursor;
    g_WindowSystem.SetPointerCursorManager(&cursor);
    const struct {
        const char* pcName;
        bool bPointer;
        int32_t nFocusCheck;
        CNPOINT ptPointer;
        CView* pExpectedFocus;
        std::vector<std::string> press;
    } cases[] = {
        {"pointer off: focus stays", false, 0, {155, 155}, &m_Child, {"child:rr_down", "child:rr_rdown"}},
        {"pointer shown, not checking focus, over a view: focus stays", true, 0, {155, 155}, &m_Child,
         {"child:rr_down", "child:rr_rdown"}},
        {"pointer shown, not checking focus, over nothing: focus stays", true, 0, {500, 500}, &m_Child,
         {"child:rr_down", "child:rr_rdown"}},
        {"pointer checking focus over a view", true, 1, {155, 155}, &m_Other, {"other:rr_down", "other:rr_rdown"}},
        {"pointer checking focus over nothing", true, 1, {500, 500}, &m_Root, {}},
    };
    for (const auto& c : cases) {
        g_WindowSystem.SetFocusView(&m_Child, 0);
        g_WindowSystem.SetPointerCursor(c.bPointer ? 1 : 0, c.ptPointer);
        cursor.m_nFocusCheck = c.nFocusCheck;
        m_Log.clear();
        Frame(kA);
        EXPECT_EQ(m_Log, c.press) << c.pcName;
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), c.pExpectedFocus) << c.pcName;
        // The touch step goes to the focus the frame ends with.
        m_Log.clear();
        VPADStatus touch = vpad_script::MakeSample(kA);
        touch.tpNormal = VPADTouchData{1, 1, 1, 0};
        vpad_script::PushSample(touch);
        g_SystemManager.SystemEvent();
        EXPECT_EQ(m_Log, (std::vector<std::string>{std::string(static_cast<CLogView*>(c.pExpectedFocus)->m_pcName) +
                                                   ":drag_start"}))
            << c.pcName;
        Frame(0);
        Frame(0);
    }
    // Without a cursor manager nothing checks focus, whatever the window system was last told.
    g_WindowSystem.SetPointerCursorManager(nullptr);
    g_WindowSystem.SetFocusView(&m_Child, 0);
    g_WindowSystem.SetPointerCursor(1, CNPOINT(155, 155));
    Frame(kA);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), &m_Child);
    Frame(0);
    g_WindowSystem.SetPointerCursor(0, CNPOINT(0, 0));
    g_WindowSystem.SetModalView(nullptr);
}

TEST_F(WindowSystemPadTest, AdjustPanValueKeepsTheDominantAxis) {
    const struct {
        CNPOINT in;
        CNPOINT out;
    } cases[] = {{{50, 4}, {50, 0}}, {{5, 60}, {0, 60}}, {{10, 8}, {10, 8}}, {{-50, 5}, {-50, 5}}, {{-51, 5}, {-51, 0}},
                 {{0, 0}, {0, 0}}};
    for (const auto& c : cases) {
        CNPOINT p = c.in;
        CWindowSystem::AdjustPanValue(p);
        EXPECT_EQ(p, c.out) << c.in.x << "," << c.in.y;
    }
}

}  // namespace window_system_pad_test
