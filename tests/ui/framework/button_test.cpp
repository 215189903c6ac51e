// The button: presses by pointer, decide button and touch; the pushed look, the capture chain, the
// click record, drag-out while the decide input is held, refusals, check and switch buttons, decide
// on press, gesture cancel and the clean-up of a dying button.
#include "ui/framework/button.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/pad_test_fixture.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace button_test {

constexpr uint32_t kHeapSize = 0x10000;
// The two ids differ so that a recorded sound tells a press from a refusal.
constexpr int32_t kPushSE = 11;
constexpr int32_t kRefuseSE = 5;
constexpr uint32_t kButtonId = 0x4242;

// A parent that keeps the records reaching it.
class CRecordingParent : public CView {
public:
    using CView::CView;
    // The record is copied and not handed to the base class, so it ends here and later changes to
    // the caller's record do not show in the list.
    void EventHandle(SEventRecord& record) override { m_Records.push_back(record); }
    size_t CountOf(int32_t kind) const {
        size_t n = 0;
        for (const SEventRecord& r : m_Records) {
            n += r.nType == kind ? 1 : 0;
        }
        return n;
    }
    std::vector<SEventRecord> m_Records;
};

// A button that keeps the sounds it played and the looks it painted.
class CTestButton : public CButton {
public:
    using CButton::CButton;
    // Neither override calls its base, so no sound is played and nothing is drawn; the order of
    // the calls is what the tests compare. A look of 1 is the pushed one, 0 the released one.
    void PlaySE(int32_t id) override { m_Sounds.push_back(id); }
    void DrawButton(int32_t pushed) override { m_Looks.push_back(pushed); }
    // Opens SetFlagBits to the tests, which can then put a button into a state without going
    // through the handlers that normally lead there.
    void SetFlags(uint32_t bits, bool on) { SetFlagBits(bits, on); }
    std::vector<int32_t> m_Sounds;
    std::vector<int32_t> m_Looks;
};

// A 100 x 40 button at (10, 10) in a 400 x 300 parent at (0, 0); the pads start when a test holds
// one of their buttons.
class ButtonTest : public pad_test_fixture::CPadFixture {
protected:
    // The order matters: the heap must stand before the button is built on it, and the stepped
    // clock must run before the timers read it. The clock moves on only when a test advances it,
    // so due times are exact.
    void SetUp() override {
        CPadFixture::SetUp();
        ASSERT_TRUE(m_Heap.Init(m_Memory.get(), kHeapSize, 4, 4, 16));
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        g_StandInJournal.Clear();
        ASSERT_TRUE(g_SystemManager.bInit(nullptr));
        MakeButton();
    }
    // A fresh button in the parent, no focus, the capture with the previous view.
    void MakeButton() {
        // The old button is unlinked before it dies, since a focused button that dies while linked
        // still sends its focus-lost record to the parent.
        if (m_pButton != nullptr) {
            m_Parent.DelView(m_pButton.get());
            m_pButton.reset();
        }
        g_WindowSystem.SetFocusView(nullptr, 0);
        // This switch is static and shared by the buttons, so one case's setting would otherwise
        // reach the next button.
        CButton::bIgnoreButtonDecide = 0;
        // A real view holds the capture beforehand, so the tests can tell a capture that was given
        // back from one that was merely set to null.
        g_WindowSystem.SetCaptureView(&m_Previous);
        m_pButton = std::make_unique<CTestButton>(kButtonId, 10, CREGION(10, 10, 100, 40), nullptr, &m_Heap);
        m_Parent.AddView(m_pButton.get());
        // Records and looks caused by the set-up itself are dropped, so the lists start empty for
        // the test.
        m_Parent.m_Records.clear();
        m_pButton->SetPushSE(kPushSE);
        m_pButton->SetRefuseSE(kRefuseSE);
        m_pButton->m_Looks.clear();
    }
    void TearDown() override {
        // The pointer is already null when a test let its button die.
        if (m_pButton != nullptr) {
            m_Parent.DelView(m_pButton.get());
            m_pButton.reset();
        }
        // The capture usually rests on m_Previous, a member of this fixture, and the global window
        // system outlives it; the pointer is cleared so that it does not dangle.
        g_WindowSystem.SetCaptureView(nullptr);
        g_WindowSystem.SetMouseDown(false);
        CButton::bIgnoreButtonDecide = 0;
        g_SystemManager.Term();
        g_StandInJournal.Clear();
        plat::SteppedClockStop();
        StopPads();
        CPadFixture::TearDown();
    }

    EVENT_DATA At(int32_t x, int32_t y) {
        EVENT_DATA event{};
        event.ptPos = CNPOINT(x, y);
        return event;
    }
    void Focus() { g_WindowSystem.SetFocusView(m_pButton.get(), 0); }
    // The pad snapshot with the widget buttons of mask held.
    void HoldPad(uint32_t mask) {
        // The pads are started once; later calls only replace the mask, so HoldPad(0) releases
        // whatever was held.
        if (CCafePadManager::pGetInstance() == nullptr) {
            StartPads(false);
        }
        CCafePadManager* pads = CCafePadManager::pGetInstance();
        ASSERT_NE(pads, nullptr);
        pads->bValid = 1;
        pads->dwWidgetHold = mask;
    }
    CTestButton& B() { return *m_pButton; }

    // Members are destroyed in reverse order, so the declarations run from the memory block to the
    // heap, the parent and last the button, which uses those before it.
    std::unique_ptr<uint8_t[]> m_Memory{new uint8_t[kHeapSize]};
    ovra::CMemoryAllocator m_Heap;
    CRecordingParent m_Parent{1, 0, CREGION(0, 0, 400, 300), nullptr, nullptr};
    CView m_Previous;  // the capture view before the button takes it
    std::unique_ptr<CTestButton> m_pButton;
};

TEST_F(ButtonTest, PointerPressAndReleaseInsideClicksOnceAndGivesTheCaptureBack) {
    Focus();
    EVENT_DATA in = At(50, 20);
    B().OnMouseLeftDown(&in);
    // The press alone changes state, look, sound and capture, but sends no click record; that
    // waits for the release.
    EXPECT_TRUE(B().isPush());
    EXPECT_EQ(B().m_Looks, (std::vector<int32_t>{1}));
    EXPECT_EQ(B().m_Sounds, (std::vector<int32_t>{kPushSE}));
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &B());
    // The view that lost the capture is remembered so that the release can hand it back; after
    // that the link is dropped.
    EXPECT_EQ(B().pcGetPrevCaptureView(), &m_Previous);
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), 0u);

    B().OnMouseLeftUp(&in);
    EXPECT_FALSE(B().isPush());
    EXPECT_EQ(B().m_Looks, (std::vector<int32_t>{1, 0}));
    ASSERT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), 1u);
    EXPECT_EQ(m_Parent.m_Records.back().uiId, kButtonId);
    // The click record carries the point of the release as a region of no size.
    EXPECT_EQ(m_Parent.m_Records.back().rgRegion, CREGION(50, 20, 0, 0));
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &m_Previous);
    EXPECT_EQ(B().pcGetPrevCaptureView(), nullptr);
    EXPECT_EQ(B().m_Sounds.size(), 1u);

    // A release that matches no press sends no click.
    B().OnMouseLeftUp(&in);
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), 1u);
}

TEST_F(ButtonTest, DraggingOutWithTheDecideInputHeldUnpushesAndBackInPushesAgain) {
    Focus();
    EVENT_DATA in = At(50, 20);
    EVENT_DATA out = At(300, 200);
    B().OnMouseLeftDown(&in);
    // The handlers were called directly, so the window system has not seen a button go down.
    // Without this the first move would count as a release and let go of the capture.
    g_WindowSystem.SetMouseDown(true);

    // The button covers x from 10 to 110 and y from 10 to 50, so (300, 200) is outside it but
    // still inside the parent.
    B().OnMouseMove(&out);
    EXPECT_FALSE(B().isPush());
    // Dragging out takes the focus flag as well as the pushed state, while the capture stays so
    // that the way back in is still seen.
    EXPECT_EQ(B().dwGetFlag() & CView::kFlagFocus, 0u);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &B());  // still held
    B().OnMouseMove(&in);
    EXPECT_TRUE(B().isPush());
    EXPECT_EQ(B().m_Looks, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypeMouseMove), 2u);  // the view's move records run too

    B().OnMouseLeftUp(&in);
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), 1u);
}

TEST_F(ButtonTest, ReleasingOutsideOrAfterTheDecideInputWentAwaySendsNoClick) {
    Focus();
    EVENT_DATA in = At(50, 20);
    EVENT_DATA out = At(300, 200);
    B().OnMouseLeftDown(&in);
    // The release point decides: outside the button the press is undone and the capture returned,
    // without a click record.
    B().OnMouseLeftUp(&out);
    EXPECT_FALSE(B().isPush());
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), 0u);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &m_Previous);

    // A move with the decide input no longer held lets go of the capture: the release is no click.
    B().OnMouseLeftDown(&in);
    // SetMouseDown was not called, so the window system reports nothing held even though the point
    // is inside the button.
    B().OnMouseMove(&in);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &m_Previous);
    B().OnMouseLeftUp(&in);
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), 0u);
    EXPECT_FALSE(B().isPush());
}

TEST_F(ButtonTest, RefusedPressesPlayTheRefusalOnceAndChangeNothing) {
    struct Case {
        const char* what;
        void (*spoil)(CTestButton&, CRecordingParent&, CView&);
        CNPOINT point;
    };
    // The refusal is the same for the state of the button, the point and the views above it. Point
    // (5, 5) lies before the corner at (10, 10). The cover spans x from 40 to 70 and y from 10 to
    // 40, so (50, 20) hits it before the button.
    const Case cases[] = {
        {"disabled", [](CTestButton& b, CRecordingParent&, CView&) { b.SetEnable(0); }, CNPOINT(50, 20)},
        {"hidden", [](CTestButton& b, CRecordingParent&, CView&) { b.SetVisible(0); }, CNPOINT(50, 20)},
        {"unpushable", [](CTestButton& b, CRecordingParent&, CView&) { b.SetPushable(0); }, CNPOINT(50, 20)},
        {"outside", [](CTestButton&, CRecordingParent&, CView&) {}, CNPOINT(5, 5)},
        {"covered", [](CTestButton&, CRecordingParent& p, CView& cover) { p.AddView(&cover); }, CNPOINT(50, 20)},
    };
    for (const Case& c : cases) {
        MakeButton();
        CView cover(9, 20, CREGION(40, 10, 30, 30), nullptr, nullptr);
        c.spoil(B(), m_Parent, cover);
        // Changing enable, visibility or pushability can repaint; only looks painted by the press
        // itself should count.
        B().m_Looks.clear();
        EVENT_DATA event = At(c.point.x, c.point.y);
        B().OnMouseLeftDown(&event);
        EXPECT_EQ(B().m_Sounds, (std::vector<int32_t>{kRefuseSE})) << c.what;
        EXPECT_FALSE(B().isPush()) << c.what;
        EXPECT_TRUE(B().m_Looks.empty()) << c.what;
        EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &m_Previous) << c.what;

        // With the sound already played, the next refusal is silent and clears the mark.
        B().SetFlags(CButton::kFlagSoundPlayed, true);
        B().OnMouseLeftDown(&event);
        EXPECT_EQ(B().m_Sounds.size(), 1u) << c.what;
        EXPECT_EQ(B().dwGetFlag() & CButton::kFlagSoundPlayed, 0u) << c.what;
        // The cover lives on the stack of this pass and must leave the parent before it goes out
        // of scope. In the other cases it was not added, and removing it then has to do nothing.
        m_Parent.DelView(&cover);
    }
}

TEST_F(ButtonTest, ATouchAndThePointerPressItBringsPlayOnePressSound) {
    Focus();
    EVENT_DATA in = At(50, 20);
    // One tap reaches the button twice, first as a gesture and then as a pointer press. Only the
    // pointer press changes the state and leads to a click, but the sound belongs to the first of
    // the two.
    B().OnGestureBegin(&in);
    EXPECT_EQ(B().m_Looks, (std::vector<int32_t>{1}));  // the pushed look, no change of state
    EXPECT_FALSE(B().isPush());
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypeGestureBegin), 1u);
    B().OnMouseLeftDown(&in);
    B().OnMouseLeftUp(&in);
    EXPECT_EQ(B().m_Sounds, (std::vector<int32_t>{kPushSE}));
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), 1u);

    // A refused touch plays the refusal once for the touch and its pointer press together.
    B().SetEnable(0);
    B().OnGestureBegin(&in);
    B().OnMouseLeftDown(&in);
    // Two refused events add one refusal sound to the press sound from before.
    EXPECT_EQ(B().m_Sounds, (std::vector<int32_t>{kPushSE, kRefuseSE}));
}

TEST_F(ButtonTest, ACheckButtonFlipsOnEachFocusedClickAndShowsItsState) {
    B().SetFlags(CButton::kFlagCheck, true);
    EVENT_DATA in = At(50, 20);
    Focus();
    // The check starts off, so three full clicks leave it on, off and on.
    const bool expected[] = {true, false, true};
    for (bool state : expected) {
        B().OnMouseLeftDown(&in);
        B().OnMouseLeftUp(&in);
        EXPECT_EQ(B().isToggle(), state);
        // For a check button isPush answers with the toggled state, so it can be true after the
        // release.
        EXPECT_EQ(B().isPush(), state);  // the state, not the hold
    }
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), 3u);

    // Not focused: the click still goes out, and a check that is on stays on.
    g_WindowSystem.SetFocusView(nullptr, 0);
    // The check is on after the third click. Had the unfocused click flipped it, it would now be
    // off.
    B().OnMouseLeftDown(&in);
    B().OnMouseLeftUp(&in);
    EXPECT_TRUE(B().isToggle());
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), 4u);
}

TEST_F(ButtonTest, AToggledSwitchSoundsOnPressButShowsNoPushedLook) {
    B().SetFlags(CButton::kFlagSwitch | CButton::kFlagToggled, true);
    Focus();
    EVENT_DATA in = At(50, 20);
    B().OnMouseLeftDown(&in);
    EXPECT_EQ(B().m_Sounds, (std::vector<int32_t>{kPushSE}));
    // A switch that is already on takes the capture and sounds, but neither the pushed flag nor
    // the look changes on the press.
    EXPECT_EQ(B().dwGetFlag() & CButton::kFlagPushed, 0u);
    EXPECT_TRUE(B().m_Looks.empty());
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &B());
    B().OnMouseLeftUp(&in);
    EXPECT_FALSE(B().isToggle());  // the focused click switches it off
    // The only paint comes at the release, when the switch goes off.
    EXPECT_EQ(B().m_Looks, (std::vector<int32_t>{0}));

    // A touch on a toggled switch shows nothing.
    B().SetFlags(CButton::kFlagToggled, true);
    // The look painted by the release is dropped, so the list shows only what the touch does.
    B().m_Looks.clear();
    B().OnGestureBegin(&in);
    EXPECT_TRUE(B().m_Looks.empty());
}

TEST_F(ButtonTest, TheDecideButtonClicksOnReleaseOrOnPressAndCanBeIgnored) {
    struct Case {
        const char* what;
        bool decideOnPress;
        bool ignore;
        size_t clicksAfterDown;
        size_t clicksAfterUp;
    };
    // With decide on press the click goes out at once and the release must not send another, so
    // the count stays at 1. An ignored decide button sends nothing on either edge, but its
    // handlers still return 0.
    const Case cases[] = {
        {"on release", false, false, 0, 1},
        {"on press", true, false, 1, 1},
        {"ignored", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        MakeButton();
        Focus();
        B().SetFlags(CButton::kFlagDecideOnPress, c.decideOnPress);
        CButton::bIgnoreButtonDecide = c.ignore ? 1 : 0;
        // The zeroed point (0, 0) lies outside the button, so a pointer press there would be
        // refused.
        EVENT_DATA pad{};  // the decide button tests no point
        EXPECT_EQ(B().on_rr_down(&pad), 0) << c.what;
        EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), c.clicksAfterDown) << c.what;
        EXPECT_EQ(B().on_rr_up(&pad), 0) << c.what;
        EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), c.clicksAfterUp) << c.what;
        EXPECT_FALSE(B().isPush()) << c.what;
        EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &m_Previous) << c.what;
    }
}

TEST_F(ButtonTest, GesturesCancelAPressButOtherRecordsDoNot) {
    Focus();
    EVENT_DATA in = At(50, 20);
    B().OnMouseLeftDown(&in);
    // A click record from another view is no gesture and leaves the press alone.
    SEventRecord click{SEventRecord::kTypePush, 7};
    B().EventHandle(click);
    EXPECT_TRUE(B().isPush());

    // A pan means that the finger is scrolling: the press is undone and the capture returned, so
    // the release that follows finds nothing to click.
    SEventRecord pan{SEventRecord::kTypePan, 0};
    B().EventHandle(pan);
    EXPECT_FALSE(B().isPush());
    EXPECT_EQ(B().m_Looks, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &m_Previous);
    B().OnMouseLeftUp(&in);
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), 0u);

    // A check button that is on keeps its state through a gesture.
    B().SetFlags(CButton::kFlagCheck | CButton::kFlagToggled, true);
    SEventRecord zoom{SEventRecord::kTypeZoom, 0};
    B().EventHandle(zoom);
    EXPECT_TRUE(B().isToggle());
}

TEST_F(ButtonTest, LosingPushabilityOrBeingDisabledEndsThePress) {
    Focus();
    EVENT_DATA in = At(50, 20);
    B().OnMouseLeftDown(&in);
    // Disabling in the middle of a press ends it as a cancel does, so no capture stays with a
    // button that can no longer be pressed.
    B().SetEnable(0);
    EXPECT_FALSE(B().isPush());
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &m_Previous);
    // The button is enabled again so that the second press is accepted and SetPushable has a press
    // to end.
    B().SetEnable(1);

    B().OnMouseLeftDown(&in);
    // Looks of both presses are dropped; the single 0 that follows comes from SetPushable.
    B().m_Looks.clear();
    B().SetPushable(0);
    EXPECT_FALSE(B().isPush());
    EXPECT_EQ(B().m_Looks, (std::vector<int32_t>{0}));
    B().SetPushable(0);  // no change: no repaint
    EXPECT_EQ(B().m_Looks.size(), 1u);
}

TEST_F(ButtonTest, ADyingCapturedFocusedButtonLeavesThePreviousCaptureAndNoFocus) {
    Focus();
    EVENT_DATA in = At(50, 20);
    B().OnMouseLeftDown(&in);
    // Cleared so that the focus-lost record is counted from the button's death alone.
    m_Parent.m_Records.clear();
    m_pButton.reset();  // still linked while it dies: the focus-lost record reaches the parent
    // The window system keeps plain pointers to the capture and focus views, so the dying button
    // has to take itself out of both: the capture goes back along the chain and the focus becomes
    // null.
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &m_Previous);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), nullptr);
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypeKillFocus), 1u);
}

TEST_F(ButtonTest, ARepeatingPressRunsTheRepeatTimerAtItsPeriodUntilTheRelease) {
    Focus();
    B().SetFlags(CButton::kFlagRepeat, true);
    EVENT_DATA in = At(50, 20);
    B().OnMouseLeftDown(&in);
    TIMER_DATA* repeat = g_WindowSystem.GetTimer(&B(), CButton::kRepeatTimerId);
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(repeat->uiInterval, CButton::kRepeatTimerMs);
    // The due time is noted to show below that another press does not push it back.
    const uint32_t due = repeat->uiNext;

    // A derived button shortened it; the next press sets the period back and keeps the due time.
    g_WindowSystem.SetTimer(&B(), CButton::kRepeatTimerId, 50);
    // The capture is handed back directly because a release would also stop the timer. The next
    // press then takes the capture anew while the timer is still running.
    g_WindowSystem.SetCaptureView(&m_Previous);
    B().OnMouseLeftDown(&in);
    // The entry found earlier is read again: the running timer was changed in place and not
    // replaced by a second one.
    EXPECT_EQ(repeat->uiInterval, CButton::kRepeatTimerMs);
    EXPECT_EQ(repeat->uiNext, due);

    B().OnMouseLeftUp(&in);
    EXPECT_EQ(g_WindowSystem.GetTimer(&B(), CButton::kRepeatTimerId), nullptr);
}

TEST_F(ButtonTest, TheTouchTimerRepaintsTheTrueStateOnceAfterASecond) {
    EVENT_DATA in = At(50, 20);
    B().OnGestureBegin(&in);
    TIMER_DATA* touch = g_WindowSystem.GetTimer(&B(), CButton::kTouchTimerId);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->uiInterval, CButton::kTouchTimerMs);
    const uint32_t due = touch->uiNext;
    // The two advances make 1001 ms since the first touch, enough for its timer to fire. Had the
    // touch at 400 ms restarted it, only 601 ms would have passed and nothing would be repainted.
    plat::SteppedClockAdvance(OSMillisecondsToTicks(400));
    B().OnGestureBegin(&in);  // a running touch timer runs on unchanged
    EXPECT_EQ(touch->uiNext, due);

    B().m_Looks.clear();
    plat::SteppedClockAdvance(OSMillisecondsToTicks(601));
    g_WindowSystem.TimerEventCheck();
    // The touch painted the pushed look without changing the state, so the timer paints 0 from the
    // real state and then removes itself.
    EXPECT_EQ(B().m_Looks, (std::vector<int32_t>{0}));  // the pushed look was only shown
    EXPECT_EQ(g_WindowSystem.GetTimer(&B(), CButton::kTouchTimerId), nullptr);
}

TEST_F(ButtonTest, ACancelledPressOrADyingButtonLeavesNoTimer) {
    B().SetFlags(CButton::kFlagRepeat, true);
    EVENT_DATA in = At(50, 20);
    B().OnGestureBegin(&in);
    B().OnMouseLeftDown(&in);
    // Both timers must run before the pan, or their absence afterwards would prove nothing.
    ASSERT_NE(g_WindowSystem.GetTimer(&B(), CButton::kTouchTimerId), nullptr);
    ASSERT_NE(g_WindowSystem.GetTimer(&B(), CButton::kRepeatTimerId), nullptr);
    SEventRecord pan{SEventRecord::kTypePan, 0};
    B().EventHandle(pan);
    EXPECT_EQ(g_WindowSystem.GetTimer(&B(), CButton::kTouchTimerId), nullptr);
    EXPECT_EQ(g_WindowSystem.GetTimer(&B(), CButton::kRepeatTimerId), nullptr);

    // A new press starts the repeat timer again, so the button has one to leave behind when it
    // dies.
    B().OnMouseLeftDown(&in);
    // Kept only to compare with the slots; the view itself is gone by then.
    const CView* dying = m_pButton.get();
    m_Parent.DelView(m_pButton.get());
    m_pButton.reset();
    // The slots are searched directly because GetTimer looks for one view and id, while here no
    // entry of whatever id may name the dead button.
    for (uint32_t slot = 0; slot < CWindowSystem::kTimerMax; ++slot) {
        EXPECT_NE(g_WindowSystem.rGetTimerSlot(slot).pView, dying);
    }
}

TEST_F(ButtonTest, APanOverTheHeldButtonIsIgnoredOnlyWithTouchOn) {
    struct Case {
        const char* what;
        bool touchOn;
        CNPOINT pointer;
        bool stillPushed;
    };
    // With touch on, a small pan with the pointer still over the button counts as an unsteady
    // press and is ignored. The pointer has to be on the button and touch has to be on; one alone
    // does not keep the press.
    const Case cases[] = {
        {"touch off", false, CNPOINT(50, 20), false},
        {"touch on, pointer on the button", true, CNPOINT(50, 20), true},
        {"touch on, pointer elsewhere", true, CNPOINT(300, 200), false},
    };
    for (const Case& c : cases) {
        MakeButton();
        Focus();
        g_WindowSystem.SetFlags(c.touchOn ? CWindowSystem::kFlagTouch : 0);
        // The pan record carries no position here, so the button has to judge by the pointer of
        // the window system.
        g_WindowSystem.SetPointerCursor(1, c.pointer);
        EVENT_DATA in = At(50, 20);
        B().OnMouseLeftDown(&in);
        SEventRecord pan{SEventRecord::kTypePan, 0};
        B().EventHandle(pan);
        EXPECT_EQ(B().isPush(), c.stillPushed) << c.what;
        EXPECT_EQ(g_WindowSystem.pcGetCaptureView() == &B(), c.stillPushed) << c.what;
    }
    // Flags and pointer are global and MakeButton does not reset them, so they are put back by
    // hand.
    g_WindowSystem.SetFlags(0);
    g_WindowSystem.SetPointerCursor(0, CNPOINT());
}

TEST_F(ButtonTest, FocusChangesWhileCapturedFollowTheDecideInput) {
    struct Case {
        const char* what;
        bool kill;  // OnKillFocus, else OnSetFocus
        bool decideHeld;
        bool pushedAfter;
        bool capturedAfter;
    };
    // With the input held, losing the focus undoes the press and gaining it pushes again. With the
    // input gone both handlers only let go of the capture and leave the pushed state as they find
    // it, which is why the second case stays pushed and the last stays released.
    const Case cases[] = {
        {"lost while held", true, true, false, false},
        {"lost after the input went", true, false, true, false},
        {"gained while held", false, true, true, true},
        {"gained after the input went", false, false, false, false},
    };
    for (const Case& c : cases) {
        MakeButton();
        EVENT_DATA in = At(50, 20);
        B().OnMouseLeftDown(&in);
        g_WindowSystem.SetMouseDown(c.decideHeld);
        if (c.kill) {
            // The handlers are called directly, so the result depends on them alone and not on how
            // the window system moves the focus.
            B().OnKillFocus();
        } else {
            // Cleared first so that a pushed state afterwards can only come from OnSetFocus.
            B().SetFlags(CButton::kFlagPushed, false);  // dragged out before
            B().OnSetFocus();
        }
        EXPECT_EQ(B().isPush(), c.pushedAfter) << c.what;
        EXPECT_EQ(g_WindowSystem.pcGetCaptureView() == &B(), c.capturedAfter) << c.what;
        // MakeButton does not release the mouse button, so a held one would carry over into the
        // next case.
        g_WindowSystem.SetMouseDown(false);
    }
}

// The decide button or a scripted press keeps a captured press going; the cancel button alone does
// not: a drag out or a focus change then lets go as if nothing were held.
TEST_F(ButtonTest, DragAndFocusWhileCapturedFollowTheDecideInputNotTheCancelButton) {
    struct Input {
        const char* what;
        uint32_t pad;  // widget buttons held
        bool scripted;
        bool decide;  // whether the button sees the decide input held
    };
    const Input inputs[] = {
        {"decide button", WIDGET_PADFLAG_RR, false, true},
        {"scripted press", 0, true, true},
        {"cancel button", WIDGET_PADFLAG_RD, false, false},
        {"decide and cancel", WIDGET_PADFLAG_RR | WIDGET_PADFLAG_RD, false, true},
    };
    // A plain enum prints as a number in the failure text: 0 for the drag, 1 for the lost focus, 2
    // for the gained one.
    enum Handler { kDragOut, kKillFocus, kSetFocus };
    for (const Input& input : inputs) {
        for (const Handler handler : {kDragOut, kKillFocus, kSetFocus}) {
            MakeButton();
            // The press starts with nothing held on the pad, which also clears the mask left by
            // the previous pass.
            HoldPad(0);
            EVENT_DATA in = At(50, 20);
            EVENT_DATA out = At(300, 200);
            B().OnMouseLeftDown(&in);
            HoldPad(input.pad);
            g_WindowSystem.SetMouseDown(input.scripted);
            // These start values fit the drag out: with decide held the button is released but
            // keeps the capture, and with only cancel held it stays pushed and lets go of it. A
            // lost focus differs in giving up the capture in both cases, a gained one in being
            // pushed exactly when decide is held.
            bool pushed = !input.decide;
            bool captured = input.decide;
            if (handler == kDragOut) {
                B().OnMouseMove(&out);
            } else if (handler == kKillFocus) {
                B().OnKillFocus();
                captured = false;
            } else {
                B().SetFlags(CButton::kFlagPushed, false);  // dragged out before
                B().OnSetFocus();
                pushed = input.decide;
            }
            EXPECT_EQ(B().isPush(), pushed) << input.what << ", handler " << handler;
            EXPECT_EQ(g_WindowSystem.pcGetCaptureView() == &B(), captured) << input.what << ", handler " << handler;
            g_WindowSystem.SetMouseDown(false);
        }
    }
}

TEST_F(ButtonTest, RepeatAndDoubleClicksPassOnlyWithThePointerOnAPushableButton) {
    EVENT_DATA event{};
    // The repeat handler gets no event and the double click a zeroed one, so both must ask the
    // window system where the pointer is. At (300, 200) it is off the button and neither sends a
    // record.
    g_WindowSystem.SetPointerCursor(1, CNPOINT(300, 200));
    B().OnMouseLeftRepeat();
    B().OnMouseLeftDouble(&event);
    EXPECT_TRUE(m_Parent.m_Records.empty());
    g_WindowSystem.SetPointerCursor(1, CNPOINT(50, 20));
    // A repeat goes out as an ordinary click record, a double click as a kind of its own.
    B().OnMouseLeftRepeat();
    B().OnMouseLeftDouble(&event);
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), 1u);
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypeLeftDouble), 1u);
    // The pointer is still on the button, so it is the lost pushability alone that stops the
    // repeat and keeps the count at 1.
    B().SetPushable(0);
    B().OnMouseLeftRepeat();
    EXPECT_EQ(m_Parent.CountOf(SEventRecord::kTypePush), 1u);
    g_WindowSystem.SetPointerCursor(0, CNPOINT());
}

}  // namespace button_test
