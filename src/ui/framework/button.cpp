// The button: presses, releases, drag-out, focus while captured, gesture cancel, timers and sounds.
#include "ui/framework/button.h"

#include "core/system/cafe_system.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace button_cpp {

// Brings pointer, touch and decide-button input onto one path: Press takes the capture and sets
// the pushed state, and Release gives the capture back and settles the state. Between the two,
// moves and focus changes can undo the push, and a gesture event can cancel it. A release counts
// as a click just when the button still held the capture, so giving up the capture is how a press
// is called off. kFlagSoundPlayed links a touch to the pointer press that follows it, so one tap
// sounds once.
ovra::IMemoryAllocator* pcAllocatorOrDefault(ovra::IMemoryAllocator* allocator) {
    if (allocator != nullptr) {
        return allocator;
    }
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

}  // namespace button_cpp

CButton::CButton() { SetPushable(1); }

CButton::CButton(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                 ovra::IMemoryAllocator* allocator)
    : CView(id, priority, area, parent, button_cpp::pcAllocatorOrDefault(allocator)) {
    CreateBaseSprite(CREGION(0, 0, area.width, area.height));
    // While the constructor runs, drawing ends in CButton's own empty DrawButton, so a derived
    // button has no picture painted from here.
    SetPushable(1);
}

CButton::~CButton() {
    // The cleanup below works through the window system, so it is skipped once that is gone.
    if (g_SystemManager.pGetWindowSystem() == nullptr) {
        return;
    }
    // Capture, focus and timers refer to this view by pointer, so they are let go before the
    // object disappears.
    ReleaseCapture();
    if (isFocusView(this)) {
        g_WindowSystem.SetFocusView(nullptr, 0);
    }
    KillAllTimer();
}

// ---- state ----

bool CButton::isPush() const {
    // A normal button is pushed while held down; the other kinds report their lasting toggled
    // state, whatever the pushed flag says.
    return isNormal() ? (m_dwFlags & kFlagPushed) != 0 : isToggle();
}

void CButton::SetPushable(int32_t pushable) {
    if (isPushable() == (pushable != 0)) {
        return;
    }
    SetFlagBits(kFlagPushable, pushable != 0);
    if (isNormal()) {
        SetNormal();
    }
    DrawView();
}

void CButton::SetEnable(int32_t enable) {
    if (enable == 0) {
        // A button disabled in the middle of a press gives up the capture, so the release that
        // follows is not taken as a click.
        ReleaseCapture();
        if (isNormal()) {
            SetNormal();
        }
    }
    CView::SetEnable(enable);
}

void CButton::DrawButton(int32_t /*pushed*/) {}

void CButton::DrawView() { DrawButton(isPush() ? 1 : 0); }

// The caller reads isPush() before changing flags and passes it in, so a change that leaves the
// look alone costs no redraw.
void CButton::RepaintIfChanged(bool before) {
    if (isPush() != before) {
        DrawView();
    }
}

// The flag is used up by each call, whether or not a sound plays: after a touch has sounded, the
// first press is silent and the next one sounds again.
void CButton::PlayOnce(int32_t id) {
    if ((m_dwFlags & kFlagSoundPlayed) == 0 && id != kNoSound) {
        PlaySE(id);
    }
    SetFlagBits(kFlagSoundPlayed, false);
}

// The decide button needs just the three state checks. A pointer must also lie inside the view at
// a spot no other view covers; a null event is tested with a default point.
bool CButton::isPressable(const EVENT_DATA* event, bool byPointer) const {
    if (!isEnable() || !isVisible() || !isPushable()) {
        return false;
    }
    if (!byPointer) {
        return true;
    }
    const CNPOINT point = event != nullptr ? event->ptPos : CNPOINT();
    return isInViewAbs(point) && !isOverlap(point);
}

// ---- capture ----

bool CButton::isCaptured() const { return g_WindowSystem.pcGetCaptureView() == this; }

void CButton::TakeCapture() {
    // Without this check a second call would record the button as its own predecessor, and
    // ReleaseCapture would hand the capture back to itself.
    if (!isCaptured()) {
        m_pcPrevCaptureView = g_WindowSystem.pcGetCaptureView();
        g_WindowSystem.SetCaptureView(this);
    }
}

void CButton::ReleaseCapture() {
    if (isCaptured()) {
        g_WindowSystem.SetCaptureView(m_pcPrevCaptureView);
        m_pcPrevCaptureView = nullptr;
    }
}

// ---- timers ----

void CButton::SetRepeatTimer() { g_WindowSystem.SetTimer(this, kRepeatTimerId, kRepeatTimerMs); }

void CButton::SetTouchTimer() {
    // A running touch timer is left alone, so further touches do not put off its repaint.
    if (g_WindowSystem.GetTimer(this, kTouchTimerId) == nullptr) {
        g_WindowSystem.SetTimer(this, kTouchTimerId, kTouchTimerMs);
    }
}

void CButton::KillRepeatTimer() { g_WindowSystem.KillTimer(this, kRepeatTimerId); }

void CButton::KillTouchTimer() { g_WindowSystem.KillTimer(this, kTouchTimerId); }

void CButton::KillAllTimer() { g_WindowSystem.KillTimer(this, CWindowSystem::kAllTimers); }

void CButton::TimerEventHandle(uint32_t id, uint32_t /*count*/) {
    if (id == kTouchTimerId) {
        // Works as a one-shot: it paints the real state over the look the touch gave, then stops
        // its timer.
        DrawView();
        KillTouchTimer();
    }
}

// ---- press ----

void CButton::Press(EVENT_DATA* event, bool byDecide) {
    if (!isPressable(event, !byDecide)) {
        PlayOnce(m_nRefuseSE);
        return;
    }
    // Taken even for a switch that is already on, because Release acts on a click just when it
    // finds the capture here.
    TakeCapture();
    const bool decideNow = byDecide && (m_dwFlags & kFlagDecideOnPress) != 0;
    if (isSwitch() && isToggle()) {
        // A switch that is on shows no pushed look.
        PlayOnce(m_nPushSE);
    } else {
        SetFlagBits(kFlagPushed, true);
        DrawView();
        PlayOnce(m_nPushSE);
        if ((m_dwFlags & kFlagRepeat) != 0) {
            SetRepeatTimer();
        }
        CView::OnMouseLeftDown(event);
    }
    // Press and release happen in one call here; on_rr_up then skips its own release for buttons
    // with this flag, so the click is not handled twice.
    if (decideNow) {
        ButtonUpSub(event);
    }
}

void CButton::OnMouseLeftDown(EVENT_DATA* event) { Press(event, false); }

int32_t CButton::on_rr_down(EVENT_DATA* event) {
    if (bIgnoreButtonDecide == 0) {
        Press(event, true);
    }
    return 0;
}

void CButton::OnGestureBegin(EVENT_DATA* event) {
    if (!isPressable(event, true)) {
        if (m_nRefuseSE != kNoSound) {
            PlaySE(m_nRefuseSE);
        }
        // The pointer press that follows a refused touch would sound the refusal again without
        // this.
        SetFlagBits(kFlagSoundPlayed, true);
        return;
    }
    // Returns with the sound flag untouched, so the press that follows plays the push sound
    // itself.
    if (isSwitch() && isToggle()) {
        return;
    }
    // The pushed look without a change of state; the pointer press this touch brings then finds the
    // sound played, and the touch timer paints the true state after a second.
    DrawButton(1);
    if (m_nPushSE != kNoSound) {
        PlaySE(m_nPushSE);
    }
    CView::OnGestureBegin(event);
    SetFlagBits(kFlagSoundPlayed, true);
    SetTouchTimer();
}

// ---- release ----

bool CButton::Release(EVENT_DATA* event, bool byPointer) {
    // Read before the capture is given back, since it decides below whether this release ends a
    // press of this button.
    const bool wasCaptured = isCaptured();
    ReleaseCapture();
    KillAllTimer();
    if (!isPressable(event, byPointer)) {
        if (isNormal()) {
            SetNormal();
        }
        DrawView();
        return false;
    }
    const bool before = isPush();
    // The press began elsewhere or was called off, so the base class is not told of a click. The
    // result is still true: false means the button could not be pressed.
    if (!wasCaptured) {
        if (isNormal()) {
            SetNormal();
        }
    } else if (isNormal()) {
        if (isFocusView(this)) {
            SetNormal();
        }
        CView::OnMouseLeftUp(event);
    } else if (isFocusView(this)) {
        // A focused check or switch flips here, off to on and on to off. The flip comes before the
        // base class call, so whatever that call triggers sees the new state.
        SetFlagBits(kFlagToggled, !isToggle());
        CView::OnMouseLeftUp(event);
    } else {
        // Without the focus the toggled state is kept, though the release is still passed on.
        if (!isToggle()) {
            SetNormal();
        }
        CView::OnMouseLeftUp(event);
    }
    RepaintIfChanged(before);
    return true;
}

void CButton::OnMouseLeftUp(EVENT_DATA* event) { Release(event, true); }

bool CButton::ButtonUpSub(EVENT_DATA* event) { return Release(event, false); }

int32_t CButton::on_rr_up(EVENT_DATA* event) {
    if (bIgnoreButtonDecide == 0 && (m_dwFlags & kFlagDecideOnPress) == 0) {
        ButtonUpSub(event);
    }
    return 0;
}

// ---- while captured ----

void CButton::OnMouseMove(EVENT_DATA* event) {
    if (isCaptured()) {
        const bool before = isPush();
        // While decide is held, dragging out lifts a normal button and dragging back in pushes it
        // again, as the capture stays. If decide is no longer held, the release went unseen and
        // the capture is dropped without a click.
        if (g_WindowSystem.isDecideHeld()) {
            const bool inside = event != nullptr && isInViewAbs(event->ptPos);
            if (inside && isNormal() && isEnable()) {
                SetFlagBits(kFlagPushed, true);
            } else if (!inside && isNormal()) {
                SetNormal();
                SetFlagBits(kFlagFocus, false);
            }
        } else {
            ReleaseCapture();
        }
        RepaintIfChanged(before);
    }
    CView::OnMouseMove(event);
}

void CButton::OnSetFocus() {
    if (isCaptured()) {
        const bool before = isPush();
        if (g_WindowSystem.isDecideHeld()) {
            if (isNormal() && isEnable()) {
                SetFlagBits(kFlagPushed, true);
            }
        } else {
            ReleaseCapture();
        }
        RepaintIfChanged(before);
    }
    CView::OnSetFocus();
}

void CButton::OnKillFocus() {
    if (isCaptured()) {
        const bool before = isPush();
        if (g_WindowSystem.isDecideHeld() && isNormal()) {
            SetNormal();
            SetFlagBits(kFlagFocus, false);
        }
        // Unlike dragging out, losing the focus ends the press for good, so a later release is not
        // a click.
        ReleaseCapture();
        RepaintIfChanged(before);
    }
    CView::OnKillFocus();
}

void CButton::OnMouseLeftRepeat() {
    // There is no event to read a position from, so the window system's current pointer position
    // is used; repeats pause while the pointer is outside.
    if (isEnable() && isVisible() && isPushable() && isInViewAbs(g_WindowSystem.ptGetMousePos())) {
        CView::OnMouseLeftRepeat();
    }
}

void CButton::OnMouseLeftDouble(EVENT_DATA* event) {
    if (isEnable() && isVisible() && isPushable() && isInViewAbs(g_WindowSystem.ptGetMousePos())) {
        CView::OnMouseLeftDouble(event);
    }
}

// ---- gestures cancel a press ----

void CButton::EventHandle(SEventRecord& record) {
    if (record.nType < SEventRecord::kTypeZoom || record.nType > SEventRecord::kTypeTouchRange) {
        return;
    }
    const bool touchEnabled = (g_WindowSystem.dwGetFlags() & CWindowSystem::kFlagTouch) != 0;
    // With touch enabled, a pan whose pointer is still over the button does not cancel, so a
    // finger may slide a little during a press.
    if (record.nType == SEventRecord::kTypePan && touchEnabled && isInViewAbs(g_WindowSystem.ptGetMousePos())) {
        return;
    }
    const bool before = isPush();
    // A check or switch that is on keeps its state; a cancelled gesture must not turn it off.
    if (!((isCheck() || isSwitch()) && isToggle())) {
        SetNormal();
    }
    RepaintIfChanged(before);
    // With the capture gone, the release that ends the gesture finds wasCaptured false and
    // triggers nothing.
    ReleaseCapture();
    KillAllTimer();
}
