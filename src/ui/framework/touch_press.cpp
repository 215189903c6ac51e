// A touch lifted over a button presses it: the button on top at the touch point takes the focus, a
// touch begin, a pointer press and a pointer release, as a pointer click would give it.
#include "ui/framework/touch_press.h"

#include "ui/framework/button.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/view.h"
#include "ui/framework/window.h"
#include "ui/framework/window_system.h"

namespace touch_press {

namespace {

PFN_FOCUS_TAKEN s_pfnFocusTaken = nullptr;

// The first visible button, from the highest child down, that holds the point and that no other view
// covers there; disabled views are passed over with all they hold (as the pointer's search does).
CButton* pcSearch(CView* view, const CNPOINT& point) {
    if (view == nullptr || !view->isEnable()) {
        return nullptr;
    }
    for (CView* child = view->pcGetLastChild(); child != nullptr; child = child->pcGetPrevView()) {
        if (CButton* found = pcSearch(child, point)) {
            return found;
        }
    }
    CButton* button = dynamic_cast<CButton*>(view);
    if (button != nullptr && button->isVisible() && button->isInViewAbs(point) && !button->isOverlap(point)) {
        return button;
    }
    return nullptr;
}

}  // namespace

CButton* pcButtonAt(const CNPOINT& point) {
    CWindowSystem* system = g_SystemManager.pGetWindowSystem();
    if (system == nullptr) {
        return nullptr;
    }
    if (CView* modal = system->pGetModalView(); modal != nullptr) {
        return pcSearch(modal, point);
    }
    CWindow* active = system->pcGetActiveWindow();
    if (CButton* found = pcSearch(active, point)) {
        return found;
    }
    for (uint32_t slot = CWindowSystem::kWindowMax; slot-- > 0;) {
        CWindow* window = system->pcGetWindow(slot);
        if (window != nullptr && window != active) {
            if (CButton* found = pcSearch(window, point)) {
                return found;
            }
        }
    }
    return nullptr;
}

void SetFocusTakenHook(PFN_FOCUS_TAKEN hook) { s_pfnFocusTaken = hook; }

CView* pcFocusView()
{
    CWindowSystem* system = g_SystemManager.pGetWindowSystem();
    return system != nullptr ? system->pGetFocusView() : nullptr;
}

void HandFocusTo(CView* view)
{
    if (CWindowSystem* system = g_SystemManager.pGetWindowSystem(); system != nullptr) {
        system->SetFocusView(view, 0);
    }
}

void PressAtTouchEnd(const EVENT_DATA* event) {
    CWindowSystem* system = g_SystemManager.pGetWindowSystem();
    if (event == nullptr || system == nullptr) {
        return;
    }
    const CNPOINT end(event->touch.x, event->touch.y);
    CButton* button = pcButtonAt(end);
    if (button == nullptr || pcButtonAt(CNPOINT(event->touch.xDown, event->touch.yDown)) != button) {
        return;
    }
    if (system->pGetFocusView() != button) {
        system->SetFocusView(button, 0);
        if (s_pfnFocusTaken != nullptr && system->pGetFocusView() == button) {
            s_pfnFocusTaken(button);
        }
    }
    EVENT_DATA press = *event;
    press.ptPos = end;
    button->OnGestureBegin(&press);
    button->OnMouseLeftDown(&press);
    // A press that decided at once, or a button that went away meanwhile, holds no capture: no
    // second release.
    if (system->pcGetCaptureView() == button) {
        button->OnMouseLeftUp(&press);
    }
}

}  // namespace touch_press
