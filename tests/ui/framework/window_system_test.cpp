// The window system: window slots and the active window with its activation records, focus and
// modal views, the pointer search under modal, capture and keep-focus rules, the per-frame update's
// frame time, a forgotten window leaving its slot, and the timers as they count late periods, keep
// their phase and survive the clock's wrap, their walks going over the slots in use only.
#include "ui/framework/window_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "support/case_draw.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window.h"

namespace window_system_test {

constexpr int64_t kTicksPerMs = kTicksPerSecond / 1000;

// A window that writes what reaches it to a shared log: "<name>:act", ":deact", ":draw", ":add",
// ":remove", ":upd <seconds>", ":timer <id> <count>".
class CLogWindow : public CWindow {
public:
    CLogWindow(const char* name, std::vector<std::string>* log, const CREGION& area = CREGION(0, 0, 100, 100),
               uint32_t priority = 0)
        : CWindow(0, priority, area, nullptr, nullptr), m_Name(name), m_pLog(log) {}
    void EventHandle(SEventRecord& record) override {
        if (record.nType == SEventRecord::kTypeActivate || record.nType == SEventRecord::kTypeDeactivate) {
            Log(record.nType == SEventRecord::kTypeActivate ? "act" : "deact");
            m_uiLastTime = record.uiTime;
        }
    }
    void DrawView() override { Log("draw"); }
    bool bAddToManager() override {
        Log("add");
        return true;
    }
    bool bRemoveFromManager() override {
        Log("remove");
        return true;
    }
    void Update(float seconds) override { Log("upd " + std::to_string(seconds)); }
    void TimerEventHandle(uint32_t id, uint32_t count) override {
        Log("timer " + std::to_string(id) + " " + std::to_string(count));
        if (m_pOnTimer != nullptr) {
            m_pOnTimer(this, id);
        }
    }
    void SetFlagBitsForTest(uint32_t bits, bool on) { SetFlagBits(bits, on); }
    void (*m_pOnTimer)(CLogWindow*, uint32_t) = nullptr;
    uint32_t m_uiLastTime = 0;
    CWindowSystem* m_pSystem = nullptr;

private:
    void Log(const std::string& what) { m_pLog->push_back(m_Name + ":" + what); }
    std::string m_Name;
    std::vector<std::string>* m_pLog;
};

using Log = std::vector<std::string>;

class WindowSystemTest : public ::testing::Test {
protected:
    void SetUp() override { ClockAtMs(5000); }
    void TearDown() override { plat::SteppedClockStop(); }

    static void ClockAtMs(uint32_t ms) {
        plat::SteppedClockStop();
        plat::SteppedClockStart(static_cast<int64_t>(ms) * kTicksPerMs);
        ASSERT_EQ(CWindowSystem::uiGetClockMs(), ms);
    }
    static void AdvanceMs(uint32_t ms) { plat::SteppedClockAdvance(static_cast<int64_t>(ms) * kTicksPerMs); }
    // The log since the last call.
    Log Take() {
        Log taken;
        taken.swap(m_Log);
        return taken;
    }

    Log m_Log;
    CWindowSystem m_System;
};

// Starting brings the display up at the screen size with its clock, makes the text areas' scratch
// surfaces and points the event record's stop flag at the root's.
TEST_F(WindowSystemTest, StartingBringsTheDisplayAndTheTextAreaSurfacesUp) {
    g_StandInJournal.Clear();
    m_System.Initialize("Quor", CNPOINT(854, 480), nullptr);
    EXPECT_EQ(m_System.nGetScreenWidth(), 854);
    EXPECT_EQ(m_System.nGetScreenHeight(), 480);
    EXPECT_EQ(m_System.dwGetElapseTime(), 0u);
    AdvanceMs(250);
    EXPECT_EQ(m_System.dwGetElapseTime(), 250u);
    EXPECT_NE(pGetTextAreaSurface(0), nullptr);
    g_StandInJournal.Clear();
}

TEST_F(WindowSystemTest, EnteringRemovingAndActivatingWindows) {
    CLogWindow a("a", &m_Log), b("b", &m_Log), c("c", &m_Log);
    m_System.EntryWindow(&a);
    EXPECT_EQ(Take(), (Log{"a:add", "a:act", "a:draw"}));
    EXPECT_EQ(a.m_uiLastTime, 5000u);  // the records carry the clock
    m_System.EntryWindow(&b);
    m_System.EntryWindow(&c);
    EXPECT_EQ(Take(), (Log{"a:deact", "b:add", "b:act", "b:draw", "b:deact", "c:add", "c:act", "c:draw"}));
    EXPECT_EQ(m_System.pcGetActiveWindow(), &c);

    m_System.ChangeActiveWindow(&c);  // already active: nothing
    EXPECT_TRUE(Take().empty());
    m_System.ChangeActiveWindow(&b);
    EXPECT_EQ(Take(), (Log{"c:deact", "b:act", "b:draw"}));

    // Closing the active window activates the first window of the list (not drawn), not the one
    // entered before it; the later slots move up.
    m_System.RemoveWindow(&b);
    EXPECT_EQ(Take(), (Log{"b:deact", "b:remove", "a:act"}));
    EXPECT_EQ(m_System.pcGetActiveWindow(), &a);
    EXPECT_EQ(m_System.pcGetWindow(0), &a);
    EXPECT_EQ(m_System.pcGetWindow(1), &c);
    EXPECT_EQ(m_System.pcGetWindow(2), nullptr);

    // A window that is not active leaves quietly; one not in the list changes only the manager.
    m_System.RemoveWindow(&c);
    EXPECT_EQ(Take(), (Log{"c:remove"}));
    m_System.RemoveWindow(&c);
    EXPECT_EQ(Take(), (Log{"c:remove"}));
    m_System.RemoveWindow(&a);
    EXPECT_EQ(Take(), (Log{"a:deact", "a:remove"}));
    EXPECT_EQ(m_System.pcGetActiveWindow(), nullptr);
    EXPECT_EQ(m_System.pcGetWindow(), nullptr);

    m_System.EntryWindow(nullptr);
    m_System.RemoveWindow(nullptr);
    m_System.ChangeActiveWindow(nullptr);
    EXPECT_TRUE(Take().empty());
}

TEST_F(WindowSystemTest, ANinthWindowIsActiveButNotListedAndNeverUpdated) {
    std::vector<std::unique_ptr<CLogWindow>> windows;
    for (int32_t i = 0; i < 9; ++i) {
        windows.push_back(std::make_unique<CLogWindow>(std::to_string(i).c_str(), &m_Log));
        m_System.EntryWindow(windows.back().get());
    }
    EXPECT_EQ(m_System.pcGetActiveWindow(), windows[8].get());
    for (uint32_t i = 0; i < CWindowSystem::kWindowMax; ++i) {
        EXPECT_EQ(m_System.pcGetWindow(i), windows[i].get());
    }
    Take();
    m_System.UpdateView();
    const Log updates = Take();
    ASSERT_EQ(updates.size(), 8u);
    EXPECT_EQ(updates.front(), "0:upd 0.000000");  // the first update passes 0 seconds
    EXPECT_EQ(updates.back(), "7:upd 0.000000");
    AdvanceMs(40);
    m_System.UpdateView();
    EXPECT_EQ(Take().front(), "0:upd 0.040000");
    for (auto& w : windows) {
        m_System.RemoveWindow(w.get());
    }
}

// The pointer cursor registered with the window system moves on after the windows, each frame, by
// the same frame time; once unregistered it is no longer called.
class CLogCursor : public IPointerCursor {
public:
    explicit CLogCursor(std::vector<std::string>* log) : m_pLog(log) {}
    void Update(float seconds) override { m_pLog->push_back("cursor:upd " + std::to_string(seconds)); }
    int32_t IsFocusCheck() const override { return 0; }
    CView* pcGetForceSendMsgView() const override { return nullptr; }
    void SetForceSendMsgView(CView*) override {}
    std::vector<std::string>* m_pLog;
};

TEST_F(WindowSystemTest, ThePointerCursorMovesOnAfterTheWindowsByTheFrameTime) {
    CLogWindow window("w", &m_Log);
    CLogCursor cursor(&m_Log);
    m_System.EntryWindow(&window);
    m_System.SetPointerCursorManager(&cursor);
    Take();
    m_System.UpdateView();
    AdvanceMs(33);
    m_System.UpdateView();
    EXPECT_EQ(Take(), (Log{"w:upd 0.000000", "cursor:upd 0.000000", "w:upd 0.033000", "cursor:upd 0.033000"}));
    m_System.SetPointerCursorManager(nullptr);
    m_System.UpdateView();
    EXPECT_EQ(Take(), (Log{"w:upd 0.000000"}));
    m_System.RemoveWindow(&window);
}

TEST_F(WindowSystemTest, FocusModalAndForgottenViews) {
    CView a, b;
    a.SetVisible(1);
    EXPECT_EQ(m_System.SetFocusView(&a, 0), nullptr);
    EXPECT_NE(a.dwGetFlag() & CView::kFlagFocus, 0u);
    EXPECT_EQ(m_System.SetFocusView(&b, 1), &a);  // clearing: no handler runs
    EXPECT_EQ(m_System.pGetFocusView(), nullptr);
    EXPECT_NE(a.dwGetFlag() & CView::kFlagFocus, 0u);
    EXPECT_EQ(m_System.SetFocusView(&b, 0), nullptr);
    EXPECT_EQ(m_System.SetFocusView(nullptr, 0), &b);  // null still tells the old focus
    EXPECT_EQ(b.dwGetFlag() & CView::kFlagFocus, 0u);

    EXPECT_EQ(m_System.SetModalView(&a), nullptr);
    EXPECT_EQ(m_System.SetModalView(&b), &a);
    m_System.SetCaptureView(&b);
    m_System.SetFocusView(&b, 0);
    m_System.SetTimer(&b, 7, 10);
    m_System.ForgetView(&b);
    EXPECT_EQ(m_System.pGetModalView(), nullptr);
    EXPECT_EQ(m_System.pcGetCaptureView(), nullptr);
    EXPECT_EQ(m_System.pGetFocusView(), nullptr);
    EXPECT_EQ(m_System.GetTimer(&b, 7), nullptr);
}

// The root of the search is the modal view or else the active window; a capture view wins wherever
// the pointer is; a pointer over nothing gives the root in mode 0 and, in mode 1, the root only when
// it is a window that keeps the focus.
TEST_F(WindowSystemTest, PointerSearchRules) {
    CLogWindow window("w", &m_Log, CREGION(100, 100, 400, 300));
    CView button(1, 5, CREGION(10, 10, 50, 20), &window, nullptr);  // (110, 110) to (159, 129)
    window.AddView(&button);
    CView modal(2, 0, CREGION(600, 0, 100, 100), nullptr, nullptr);
    CView capture;
    EVENT_DATA event{};
    m_System.Initialize(nullptr, CNPOINT(1280, 720), nullptr);
    m_System.EntryWindow(&window);

    struct SCase {
        const char* pName;
        CNPOINT cursor;
        int32_t nMode;
        bool bKeepFocus;
        bool bModal;
        bool bCapture;
        const CView* pExpected;
    };
    const SCase cases[] = {
        {"on the button", CNPOINT(120, 115), 0, false, false, false, &button},
        {"on the button, mode 1", CNPOINT(120, 115), 1, false, false, false, &button},
        {"in the window only", CNPOINT(300, 300), 1, false, false, false, &window},
        {"outside, mode 0", CNPOINT(900, 600), 0, false, false, false, &window},
        {"outside, mode 1", CNPOINT(900, 600), 1, false, false, false, nullptr},
        {"outside, mode 1, keeps focus", CNPOINT(900, 600), 1, true, false, false, &window},
        {"off the screen, mode 0", CNPOINT(1300, 10), 0, false, false, false, nullptr},
        {"off the screen, keeps focus", CNPOINT(-1, 10), 0, true, false, false, &window},
        {"modal root", CNPOINT(120, 115), 0, false, true, false, &modal},
        {"inside the modal view", CNPOINT(650, 50), 1, false, true, false, &modal},
        {"modal, not a window", CNPOINT(120, 115), 1, true, true, false, nullptr},
        {"capture", CNPOINT(1000, 700), 1, false, false, true, &capture},
    };
    for (const SCase& c : cases) {
        window.SetFlagBitsForTest(CWindow::kFlagKeepFocus, c.bKeepFocus);
        m_System.SetModalView(c.bModal ? &modal : nullptr);
        m_System.SetCaptureView(c.bCapture ? &capture : nullptr);
        m_System.SetPointerCursor(1, c.cursor);
        EXPECT_EQ(m_System.FocusViewCheck(c.nMode, &event), c.pExpected) << c.pName;
    }
    EXPECT_EQ(m_System.FocusViewCheck(0, nullptr), nullptr);
    m_System.SetModalView(nullptr);
    m_System.SetCaptureView(nullptr);
    m_System.RemoveWindow(&window);
    EXPECT_EQ(m_System.FocusViewCheck(0, &event), nullptr);  // no root
}

// The view under a point: a leaf that holds the point answers at once, disabled children are passed
// over, groups are searched inside, and a disabled or missed root gives nothing.
TEST_F(WindowSystemTest, ViewUnderAPoint) {
    CView root(0, 0, CREGION(0, 0, 300, 300), nullptr, nullptr);
    CView group(1, 2, CREGION(100, 100, 100, 100), &root, nullptr);  // (100, 100) to (199, 199)
    CView inner(2, 3, CREGION(10, 10, 20, 20), &group, nullptr);     // (110, 110) to (129, 129)
    CView top(3, 9, CREGION(0, 0, 50, 50), &root, nullptr);
    root.AddView(&group);
    group.AddView(&inner);
    root.AddView(&top);

    struct SCase {
        CNPOINT point;
        bool bTopEnabled;
        const CView* pExpected;
    };
    const SCase cases[] = {
        {CNPOINT(115, 115), true, &inner}, {CNPOINT(150, 150), true, &group}, {CNPOINT(250, 250), true, &root},
        {CNPOINT(10, 10), true, &top},     {CNPOINT(10, 10), false, &root},   {CNPOINT(300, 10), true, nullptr},
    };
    for (const SCase& c : cases) {
        top.SetEnable(c.bTopEnabled ? 1 : 0);
        EXPECT_EQ(pcGetMouseInView(&root, c.point), c.pExpected) << c.point.x << "," << c.point.y;
    }
    root.SetEnable(0);
    EXPECT_EQ(pcGetMouseInView(&root, CNPOINT(115, 115)), nullptr);
    top.SetEnable(0);
    EXPECT_EQ(pcGetMouseInView(&top, CNPOINT(10, 10)), nullptr);
    root.SetEnable(1);
    top.SetEnable(1);
    EXPECT_EQ(pcGetMouseInView(&top, CNPOINT(10, 10)), &top);  // a root without children
}

// ---- timers ----

// A timer fires once the clock has passed its due time, with the number of periods that have
// passed, and moves on by whole periods; the cases run with the clock far from and close to its wrap.
TEST_F(WindowSystemTest, TimersCountLatePeriodsAndKeepTheirPhaseAcrossTheWrap) {
    struct SCase {
        uint32_t uiStartMs;
    };
    const SCase cases[] = {{5000}, {0xFFFFFFFFu - 150}, {0xFFFFFFFFu - 100}, {0xFFFFFFFFu}};
    for (const SCase& c : cases) {
        ClockAtMs(c.uiStartMs);
        CLogWindow w("w", &m_Log);
        m_System.SetTimer(&w, 1, 100);
        const uint32_t due = c.uiStartMs + 100;
        ASSERT_NE(m_System.GetTimer(&w, 1), nullptr);
        EXPECT_EQ(m_System.GetTimer(&w, 1)->uiNext, due);

        m_System.TimerEventCheck();  // not due: no burst however the numbers wrap
        AdvanceMs(100);
        m_System.TimerEventCheck();  // due exactly now: waits one more frame
        EXPECT_TRUE(Take().empty()) << c.uiStartMs;
        AdvanceMs(1);
        m_System.TimerEventCheck();
        EXPECT_EQ(Take(), (Log{"w:timer 1 1"})) << c.uiStartMs;
        EXPECT_EQ(m_System.GetTimer(&w, 1)->uiNext, due + 100);

        // 350 ms late: one call counting 4 periods, the due time 400 ms on.
        AdvanceMs(449);
        m_System.TimerEventCheck();
        EXPECT_EQ(Take(), (Log{"w:timer 1 4"})) << c.uiStartMs;
        EXPECT_EQ(m_System.GetTimer(&w, 1)->uiNext, due + 500);
        m_System.KillTimer(&w, 1);
        EXPECT_EQ(m_System.GetTimer(&w, 1), nullptr);
    }
}

TEST_F(WindowSystemTest, TimerSlotsAndChanges) {
    CLogWindow a("a", &m_Log), b("b", &m_Log);
    m_System.SetTimer(&a, 1, 100);
    AdvanceMs(30);
    m_System.SetTimer(&a, 1, 10);  // the same timer: only the period changes, the due time stays
    EXPECT_EQ(m_System.GetTimer(&a, 1)->uiNext, 5100u);
    EXPECT_EQ(m_System.GetTimer(&a, 1)->uiInterval, 10u);
    m_System.SetTimer(nullptr, 1, 10);
    m_System.SetTimer(&a, CWindowSystem::kAllTimers, 10);
    EXPECT_EQ(m_System.GetTimer(nullptr, 1), nullptr);

    // Eight slots: a ninth timer is not started.
    for (uint32_t id = 2; id <= 8; ++id) {
        m_System.SetTimer(id % 2 == 0 ? &b : &a, id, 50);
    }
    m_System.SetTimer(&b, 9, 50);
    EXPECT_EQ(m_System.GetTimer(&b, 9), nullptr);
    m_System.KillTimer(&b, CWindowSystem::kAllTimers);  // all of b's timers, none of a's
    for (uint32_t id = 1; id <= 8; ++id) {
        EXPECT_EQ(m_System.GetTimer(&b, id), nullptr);
        EXPECT_EQ(m_System.GetTimer(&a, id) != nullptr, id % 2 == 1) << id;
    }
    m_System.SetTimer(&b, 9, 50);  // a freed slot is taken again
    EXPECT_NE(m_System.GetTimer(&b, 9), nullptr);
    m_System.KillTimer(&a, CWindowSystem::kAllTimers);
    m_System.KillTimer(&b, CWindowSystem::kAllTimers);

    // A period of 0 counts as 1 but never moves the due time: every frame fires, counting up.
    m_System.SetTimer(&a, 5, 0);
    AdvanceMs(3);
    m_System.TimerEventCheck();
    AdvanceMs(2);
    m_System.TimerEventCheck();
    EXPECT_EQ(Take(), (Log{"a:timer 5 4", "a:timer 5 6"}));
}

// A handler may kill or reset its own timer; the slot read again after the call decides.
TEST_F(WindowSystemTest, HandlersKillOrResetTheirOwnTimer) {
    CLogWindow killer("k", &m_Log), resetter("r", &m_Log), taker("t", &m_Log);
    static CWindowSystem* s_pSystem = nullptr;
    s_pSystem = &m_System;
    killer.m_pOnTimer = [](CLogWindow* self, uint32_t id) { s_pSystem->KillTimer(self, id); };
    resetter.m_pOnTimer = [](CLogWindow* self, uint32_t id) { s_pSystem->SetTimer(self, id, 300); };
    m_System.SetTimer(&killer, 1, 100);
    m_System.SetTimer(&resetter, 2, 100);
    AdvanceMs(101);
    m_System.TimerEventCheck();
    EXPECT_EQ(Take(), (Log{"k:timer 1 1", "r:timer 2 1"}));
    EXPECT_EQ(m_System.GetTimer(&killer, 1), nullptr);
    EXPECT_EQ(m_System.GetTimer(&resetter, 2)->uiNext, 5000u + 100 + 300);

    // A timer started in the freed slot is not moved by the check that freed it.
    taker.m_pOnTimer = nullptr;
    killer.m_pOnTimer = [](CLogWindow* self, uint32_t id) {
        s_pSystem->KillTimer(self, id);
        s_pSystem->SetTimer(self, id + 10, 1000);
    };
    m_System.SetTimer(&killer, 1, 50);
    AdvanceMs(51);
    const uint32_t now = CWindowSystem::uiGetClockMs();
    m_System.TimerEventCheck();
    ASSERT_NE(m_System.GetTimer(&killer, 11), nullptr);
    EXPECT_EQ(m_System.GetTimer(&killer, 11)->uiNext, now + 1000);
    m_System.KillTimer(&killer, CWindowSystem::kAllTimers);
    m_System.KillTimer(&resetter, CWindowSystem::kAllTimers);
}

// A window that goes away leaves its slot wherever it stands, the later windows moving up in order.
TEST_F(WindowSystemTest, AForgottenWindowLeavesItsSlotWhereverItStands) {
    for (uint32_t gone = 0; gone < 4; ++gone) {
        SCOPED_TRACE(gone);
        CWindowSystem system;
        CLogWindow w0("w0", &m_Log), w1("w1", &m_Log), w2("w2", &m_Log), w3("w3", &m_Log);
        CLogWindow* windows[] = {&w0, &w1, &w2, &w3};
        for (CLogWindow* w : windows) {
            system.EntryWindow(w);
        }
        system.ForgetView(windows[gone]);
        uint32_t slot = 0;
        for (uint32_t i = 0; i < 4; ++i) {
            if (i != gone) {
                EXPECT_EQ(system.pcGetWindow(slot++), windows[i]) << i;
            }
        }
        EXPECT_EQ(system.pcGetWindow(3), nullptr);
        for (CLogWindow* w : windows) {
            system.ForgetView(w);
        }
        Take();
    }
}

// The timer walks stop past the last slot in use: over many random starts, kills, forgotten views and
// checks (whose handlers kill their timer or start one in a later slot) every slot, every look-up and
// every firing stay those of a walk over all eight slots.
TEST_F(WindowSystemTest, TimerWalksStayThoseOverEverySlot) {
    constexpr uint32_t kViews = 3;
    // The walk over all slots, as a list of the eight slots and the views by index.
    struct SPlain {
        TIMER_DATA aSlot[CWindowSystem::kTimerMax];
        void Set(CView* view, uint32_t id, uint32_t period, uint32_t now) {
            for (TIMER_DATA& t : aSlot) {
                if (!t.isFree() && t.pView == view && t.uiID == id) {
                    t.uiInterval = period;
                    return;
                }
            }
            for (TIMER_DATA& t : aSlot) {
                if (t.isFree()) {
                    t = TIMER_DATA{id, period, now + period, view};
                    return;
                }
            }
        }
        void Kill(const CView* view, uint32_t id) {
            for (TIMER_DATA& t : aSlot) {
                if (!t.isFree() && t.pView == view && (id == CWindowSystem::kAllTimers || t.uiID == id)) {
                    t.Initialize();
                }
            }
        }
    };
    SPlain plain;
    Log plainLog;
    static CWindowSystem* s_pSystem = nullptr;
    static SPlain* s_pPlain = nullptr;
    static CLogWindow* s_apViews[kViews] = {};
    s_pSystem = &m_System;
    s_pPlain = &plain;
    CLogWindow v0("v0", &m_Log), v1("v1", &m_Log), v2("v2", &m_Log);
    const std::vector<CLogWindow*> views = {&v0, &v1, &v2};
    // v0 kills the timer that fired; v1 starts a timer of id + 10 (in the first free slot, maybe a
    // later one); v2 only logs. The same on the plain walk's side.
    static const auto handle = [](CLogWindow* self, uint32_t id, bool plainSide) {
        if (self == s_apViews[0]) {
            if (plainSide) {
                s_pPlain->Kill(self, id);
            } else {
                s_pSystem->KillTimer(self, id);
            }
        } else if (self == s_apViews[1] && id < 10) {
            if (plainSide) {
                s_pPlain->Set(self, id + 10, 40, CWindowSystem::uiGetClockMs());
            } else {
                s_pSystem->SetTimer(self, id + 10, 40);
            }
        }
    };
    for (uint32_t v = 0; v < kViews; ++v) {
        s_apViews[v] = views[v];
        views[v]->m_pOnTimer = [](CLogWindow* self, uint32_t id) { handle(self, id, false); };
    }
    testsupport::CCaseDraw draw(12345);
    const auto next = [&draw](uint32_t n) { return static_cast<uint32_t>(draw(static_cast<int32_t>(n))); };
    for (int32_t step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        CLogWindow* view = views[next(kViews)];
        const uint32_t id = 1 + next(6);
        switch (next(6)) {
        case 0:
        case 1: {
            const uint32_t period = 10 + next(60);
            m_System.SetTimer(view, id, period);
            plain.Set(view, id, period, CWindowSystem::uiGetClockMs());
            break;
        }
        case 2: {
            const uint32_t which = next(3) == 0 ? CWindowSystem::kAllTimers : id;
            m_System.KillTimer(view, which);
            plain.Kill(view, which);
            break;
        }
        case 3:
            m_System.ForgetView(view);
            plain.Kill(view, CWindowSystem::kAllTimers);
            break;
        default: {
            AdvanceMs(next(50));
            const uint32_t now = CWindowSystem::uiGetClockMs();
            m_System.TimerEventCheck();
            for (TIMER_DATA& t : plain.aSlot) {
                if (t.isFree() || static_cast<int32_t>(now - t.uiNext) <= 0) {
                    continue;
                }
                const uint32_t period = static_cast<int32_t>(t.uiInterval) < 1 ? 1u : t.uiInterval;
                const uint32_t count = (now - t.uiNext) / period + 1;
                CView* fired = t.pView;
                const uint32_t firedId = t.uiID;
                CLogWindow* window = static_cast<CLogWindow*>(fired);
                plainLog.push_back(std::string(window == &v0 ? "v0" : window == &v1 ? "v1" : "v2") + ":timer " +
                                   std::to_string(firedId) + " " + std::to_string(count));
                handle(window, firedId, true);
                if (!t.isFree() && t.pView == fired && t.uiID == firedId) {
                    t.uiNext += count * t.uiInterval;
                }
            }
            break;
        }
        }
        ASSERT_EQ(Take(), plainLog);
        plainLog.clear();
        for (uint32_t slot = 0; slot < CWindowSystem::kTimerMax; ++slot) {
            const TIMER_DATA& got = m_System.rGetTimerSlot(slot);
            const TIMER_DATA& want = plain.aSlot[slot];
            ASSERT_TRUE(got.uiID == want.uiID && got.uiInterval == want.uiInterval && got.uiNext == want.uiNext &&
                        got.pView == want.pView)
                << "slot " << slot;
        }
        for (CLogWindow* v : views) {
            for (uint32_t look = 1; look <= 16; ++look) {
                const TIMER_DATA* got = m_System.GetTimer(v, look);
                const TIMER_DATA* want = nullptr;
                for (const TIMER_DATA& t : plain.aSlot) {
                    if (!t.isFree() && t.pView == v && t.uiID == look) {
                        want = &t;
                        break;
                    }
                }
                ASSERT_EQ(got != nullptr, want != nullptr) << look;
                if (got != nullptr) {
                    ASSERT_EQ(got - &m_System.rGetTimerSlot(0), want - plain.aSlot) << look;
                }
            }
        }
    }
    for (CLogWindow* v : views) {
        m_System.KillTimer(v, CWindowSystem::kAllTimers);
    }
}

}  // namespace window_system_test
