// The view's default handlers: the records the desktop-style handlers send, focus, visibility and
// the pad-button families (directions move the focus along the pad-navigation records).
#include "ui/framework/view.h"

#include "platform/kernel/os_time.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/touch_press.h"
#include "ui/framework/window_system.h"

namespace view_handlers_cpp {

// A record of kind with the view's id and time now, the point in the region and, unless told
// otherwise, a copy of it in the second region.
SEventRecord MakeRecord(int32_t kind, uint32_t id, const CNPOINT& point, bool copyPoint) {
    SEventRecord record{};
    record.nType = kind;
    record.uiId = id;
    record.uiTime = uiOSGetTimeMs32();
    record.rgRegion = CREGION(point.x, point.y, 0, 0);
    if (copyPoint) {
        record.rgRegion2 = record.rgRegion;
    }
    return record;
}

// The event a handler was given; a zero record for none.
const EVENT_DATA& EventOf(const EVENT_DATA* event) {
    static const EVENT_DATA kNoEvent{};
    return event != nullptr ? *event : kNoEvent;
}

// Sends a record of kind from view while it is enabled: the id, the point (copied into the second
// region when asked), the parameter and the value.
void Send(CView& view, int32_t kind, uint32_t id, const CNPOINT& point, bool copyPoint, uint32_t param = 0,
          float value = 0.0f) {
    if (!view.isEnable()) {
        return;
    }
    SEventRecord record = MakeRecord(kind, id, point, copyPoint);
    record.dwParam = param;
    record.fValue = value;
    view.CallEventHandle(record);
}

// A gesture record: the event's parameter as id, its point (the distance, for a pan) and, for zoom
// and rotation, its value.
void SendGesture(CView& view, int32_t kind, const EVENT_DATA* event, bool withValue) {
    const EVENT_DATA& e = EventOf(event);
    Send(view, kind, e.dwParam, e.ptPos, true, 0, withValue ? e.fValue : 0.0f);
}

}  // namespace view_handlers_cpp

using view_handlers_cpp::EventOf;
using view_handlers_cpp::MakeRecord;
using view_handlers_cpp::Send;
using view_handlers_cpp::SendGesture;

// ---- settings ----

void CView::Update(float seconds) {
    for (CView* c = pcGetFirstChild(); c != nullptr; c = c->pcGetNextView()) {
        c->Update(seconds);
    }
}

void CView::SetVisible(int32_t visible) {
    SetFlagBits(kFlagVisible, visible != 0);
    if (CQuorSprite* sprite = pcGetBaseSprite(); sprite != nullptr) {
        sprite->SetVisible(visible);
    }
    for (CView* c = pcGetFirstChild(); c != nullptr; c = c->pcGetNextView()) {
        c->SetVisible(visible);
    }
}

void CView::SetEnable(int32_t enable) { SetFlagBits(kFlagEnable, enable != 0); }

void CView::SetVisibleBackup(int32_t visible) {
    if (visible == 0) {
        if (isVisible()) {
            SetVisible(0);
            SetFlagBits(kFlagBackupHidden, true);
        }
    } else if ((m_dwFlags & kFlagBackupHidden) != 0) {
        SetVisible(1);
        SetFlagBits(kFlagBackupHidden, false);
    }
}

void CView::SetParentView(CView* parent) { SetParentField(parent); }

bool CView::isView() const { return true; }

bool CView::isWindow() const { return false; }

void CView::SetAlpha(uint8_t alpha) {
    for (CView* c = pcGetFirstChild(); c != nullptr; c = c->pcGetNextView()) {
        c->SetAlpha(alpha);
    }
}

bool CView::isEnablePan(const CNPOINT& point) const {
    if (const CView* parent = pcGetParentView(); parent != nullptr) {
        return parent->isEnablePan(point);
    }
    return g_WindowSystem.isPanEnable() != 0;
}

// ---- focus ----

void CView::OnSetFocus() {
    if (!isEnable()) {
        return;
    }
    SetFlagBits(kFlagFocus, true);
    Send(*this, SEventRecord::kTypeFocus, uiGetId(), g_WindowSystem.pGetEvent()->ptPos, true);
}

void CView::OnKillFocus() {
    SetFlagBits(kFlagFocus, false);
    Send(*this, SEventRecord::kTypeKillFocus, uiGetId(), g_WindowSystem.pGetEvent()->ptPos, true);
}

// ---- desktop-style handlers ----

void CView::OnMouseMove(EVENT_DATA* event) {
    Send(*this, SEventRecord::kTypeMouseMove, uiGetId(), EventOf(event).ptPos, true, EventOf(event).dwParam);
}

void CView::OnMouseWheel(EVENT_DATA* /*event*/) {}

void CView::OnMouseLeftDown(EVENT_DATA* /*event*/) {}

void CView::OnMouseLeftUp(EVENT_DATA* event) {
    Send(*this, SEventRecord::kTypePush, uiGetId(), EventOf(event).ptPos, true, EventOf(event).dwParam);
}

// The auto-repeat click: at the pointer, without parameter or second region.
void CView::OnMouseLeftRepeat() {
    Send(*this, SEventRecord::kTypePush, uiGetId(), g_WindowSystem.ptGetMousePos(), false);
}

void CView::OnMouseLeftDouble(EVENT_DATA* event) {
    Send(*this, SEventRecord::kTypeLeftDouble, uiGetId(), EventOf(event).ptPos, true);
}

void CView::OnMouseRightDown(EVENT_DATA* /*event*/) {}

// The right-button records are not sent by the view holding the pointer.
void CView::OnMouseRightUp(EVENT_DATA* event) {
    if (g_WindowSystem.pcGetCaptureView() != this) {
        Send(*this, SEventRecord::kTypeRightUp, uiGetId(), EventOf(event).ptPos, true);
    }
}

void CView::OnMouseRightDouble(EVENT_DATA* event) {
    if (g_WindowSystem.pcGetCaptureView() != this) {
        Send(*this, SEventRecord::kTypeRightDouble, uiGetId(), EventOf(event).ptPos, true);
    }
}

// A key record: the key word as id, at the pointer, without second region.
void CView::OnKeyDown(EVENT_DATA* event) {
    Send(*this, SEventRecord::kTypeKeyDown, EventOf(event).dwKey, g_WindowSystem.ptGetMousePos(), false);
}

void CView::OnKeyUp(EVENT_DATA* /*event*/) {}

void CView::OnChar(EVENT_DATA* /*event*/) {}

void CView::OnSysKeyDown(EVENT_DATA* event) { CView::OnKeyDown(event); }

void CView::OnSyskeyUp(EVENT_DATA* /*event*/) {}

void CView::OnGestureBegin(EVENT_DATA* event) {
    Send(*this, SEventRecord::kTypeGestureBegin, SEventRecord::kGestureBeginId, EventOf(event).ptPos, true);
}

void CView::OnGestureZoom(EVENT_DATA* event) { SendGesture(*this, SEventRecord::kTypeZoom, event, true); }

void CView::OnGesturePan(EVENT_DATA* event) { SendGesture(*this, SEventRecord::kTypePan, event, false); }

void CView::OnGestureRorate(EVENT_DATA* event) { SendGesture(*this, SEventRecord::kTypeRotate, event, true); }

void CView::OnGestureTwoFingerTap(EVENT_DATA* event) {
    SendGesture(*this, SEventRecord::kTypeTwoFingerTap, event, false);
}

void CView::OnGesturePressAndTap(EVENT_DATA* event) {
    SendGesture(*this, SEventRecord::kTypePressAndTap, event, false);
}

void CView::OnTouchRange(EVENT_DATA* event) {
    if (!isEnable()) {
        return;
    }
    const EVENT_DATA& e = EventOf(event);
    SEventRecord record = MakeRecord(SEventRecord::kTypeTouchRange, e.dwParam, e.ptPos, false);
    record.rgRegion = CREGION(e.ptPos, e.ptExt);
    record.rgRegion2 = record.rgRegion;
    CallEventHandle(record);
}

// ---- pad-button families ----

int32_t CView::on_lu_down(EVENT_DATA* event) { return DirectionDown(event); }

int32_t CView::on_ld_down(EVENT_DATA* event) { return DirectionDown(event); }

int32_t CView::on_ll_down(EVENT_DATA* event) { return DirectionDown(event); }

int32_t CView::on_lr_down(EVENT_DATA* event) { return DirectionDown(event); }

int32_t CView::on_lu_rdown(EVENT_DATA* event) { return DirectionRepeat(PADINFODIR_UP, WIDGET_PADFLAG_LU, event); }

int32_t CView::on_ld_rdown(EVENT_DATA* event) { return DirectionRepeat(PADINFODIR_DOWN, WIDGET_PADFLAG_LD, event); }

int32_t CView::on_ll_rdown(EVENT_DATA* event) { return DirectionRepeat(PADINFODIR_LEFT, WIDGET_PADFLAG_LL, event); }

int32_t CView::on_lr_rdown(EVENT_DATA* event) { return DirectionRepeat(PADINFODIR_RIGHT, WIDGET_PADFLAG_LR, event); }

int32_t CView::DirectionDown(EVENT_DATA* event) {
    on_direction_down(event);
    return 0;
}

int32_t CView::DirectionRepeat(E_PADINFODIR dir, uint32_t code, EVENT_DATA* event) {
    const bool repeating = event != nullptr && event->pdwRepeat != nullptr && (*event->pdwRepeat & code) != 0;
    ChangeFocus(dir, repeating ? 1 : 0);
    on_direction_down(event);
    return 0;
}

// The handlers that only answer "not consumed": the face, shoulder, stick and system buttons' down and
// repeat handlers, every up and ignore-up handler.
#define QUOR_VIEW_UNCONSUMED(handler) \
    int32_t CView::handler(EVENT_DATA* /*event*/) { return 0; }
QUOR_VIEW_UNCONSUMED(on_ru_down)
QUOR_VIEW_UNCONSUMED(on_rd_down)
QUOR_VIEW_UNCONSUMED(on_rl_down)
QUOR_VIEW_UNCONSUMED(on_rr_down)
QUOR_VIEW_UNCONSUMED(on_st_down)
QUOR_VIEW_UNCONSUMED(on_se_down)
QUOR_VIEW_UNCONSUMED(on_l1_down)
QUOR_VIEW_UNCONSUMED(on_l2_down)
QUOR_VIEW_UNCONSUMED(on_l3_down)
QUOR_VIEW_UNCONSUMED(on_r1_down)
QUOR_VIEW_UNCONSUMED(on_r2_down)
QUOR_VIEW_UNCONSUMED(on_r3_down)
QUOR_VIEW_UNCONSUMED(on_ru_rdown)
QUOR_VIEW_UNCONSUMED(on_rd_rdown)
QUOR_VIEW_UNCONSUMED(on_rl_rdown)
QUOR_VIEW_UNCONSUMED(on_rr_rdown)
QUOR_VIEW_UNCONSUMED(on_st_rdown)
QUOR_VIEW_UNCONSUMED(on_se_rdown)
QUOR_VIEW_UNCONSUMED(on_l1_rdown)
QUOR_VIEW_UNCONSUMED(on_l2_rdown)
QUOR_VIEW_UNCONSUMED(on_l3_rdown)
QUOR_VIEW_UNCONSUMED(on_r1_rdown)
QUOR_VIEW_UNCONSUMED(on_r2_rdown)
QUOR_VIEW_UNCONSUMED(on_r3_rdown)
QUOR_VIEW_UNCONSUMED(on_lu_up)
QUOR_VIEW_UNCONSUMED(on_ld_up)
QUOR_VIEW_UNCONSUMED(on_ll_up)
QUOR_VIEW_UNCONSUMED(on_lr_up)
QUOR_VIEW_UNCONSUMED(on_ru_up)
QUOR_VIEW_UNCONSUMED(on_rd_up)
QUOR_VIEW_UNCONSUMED(on_rl_up)
QUOR_VIEW_UNCONSUMED(on_rr_up)
QUOR_VIEW_UNCONSUMED(on_st_up)
QUOR_VIEW_UNCONSUMED(on_se_up)
QUOR_VIEW_UNCONSUMED(on_l1_up)
QUOR_VIEW_UNCONSUMED(on_l2_up)
QUOR_VIEW_UNCONSUMED(on_l3_up)
QUOR_VIEW_UNCONSUMED(on_r1_up)
QUOR_VIEW_UNCONSUMED(on_r2_up)
QUOR_VIEW_UNCONSUMED(on_r3_up)
QUOR_VIEW_UNCONSUMED(on_ru_ignore_up)
QUOR_VIEW_UNCONSUMED(on_rd_ignore_up)
QUOR_VIEW_UNCONSUMED(on_rl_ignore_up)
QUOR_VIEW_UNCONSUMED(on_rr_ignore_up)
QUOR_VIEW_UNCONSUMED(on_st_ignore_up)
QUOR_VIEW_UNCONSUMED(on_se_ignore_up)
QUOR_VIEW_UNCONSUMED(on_l1_ignore_up)
QUOR_VIEW_UNCONSUMED(on_l2_ignore_up)
QUOR_VIEW_UNCONSUMED(on_l3_ignore_up)
QUOR_VIEW_UNCONSUMED(on_r1_ignore_up)
QUOR_VIEW_UNCONSUMED(on_r2_ignore_up)
QUOR_VIEW_UNCONSUMED(on_r3_ignore_up)
QUOR_VIEW_UNCONSUMED(on_rs_down)
QUOR_VIEW_UNCONSUMED(on_double_tap)
QUOR_VIEW_UNCONSUMED(on_drag_start)
QUOR_VIEW_UNCONSUMED(on_drag)
#undef QUOR_VIEW_UNCONSUMED

// A touch that ends (a tap, a flick or the end of a drag) presses the button under it, unless the
// view the touch went to handles touches itself.
int32_t CView::on_tap(EVENT_DATA* event) {
    touch_press::PressAtTouchEnd(event);
    return 0;
}

int32_t CView::on_drag_end(EVENT_DATA* event) {
    touch_press::PressAtTouchEnd(event);
    return 0;
}

int32_t CView::on_flick(EVENT_DATA* event) {
    touch_press::PressAtTouchEnd(event);
    return 0;
}

void CView::on_direction_down(EVENT_DATA* /*event*/) {}

// ---- notification, timer, drawing ----

void CView::EventHandle(SEventRecord& /*record*/) {}

void CView::TimerEventHandle(uint32_t /*id*/, uint32_t /*count*/) {}

void CView::DrawView() {
    for (CView* c = pcGetFirstChild(); c != nullptr; c = c->pcGetNextView()) {
        c->DrawView();
    }
}

void CView::DrawNarration(const char* text) {
    if (!isEnable() || !isPassEvent()) {
        return;
    }
    if (CView* parent = pcGetParentView(); parent != nullptr) {
        parent->DrawNarration(text);
    }
}

void CView::ChangePriority(uint32_t priority) {
    m_uiPriority = priority;
    if (CQuorSprite* sprite = pcGetBaseSprite(); sprite != nullptr) {
        sprite->ChangePriority(priority);
    }
}
