// A touch lifted over a button presses it: the GamePad's taps and short touches reach the buttons
// as a touch begin, a pointer press and a pointer release at the touch point.
#pragma once

#include <iterator>

#include "ui/framework/event_record.h"

class CButton;
class CView;

namespace touch_press {

// The button a player touching the point sees on top: visible, enabled along its whole chain,
// containing the point and covered by no other view there; searched under the modal view if there is
// one, else under the active window and then the other open windows. Null when there is none.
CButton* pcButtonAt(const CNPOINT& point);

// Called with the button a touch has just given the focus, before it is pressed: the dialogs of the
// widgets above install it so that their focus frame follows a tap as it follows the pad.
using PFN_FOCUS_TAKEN = void (*)(CView* view);
void SetFocusTakenHook(PFN_FOCUS_TAKEN hook);

// The touch of the event ended (a tap, a flick or a drag's end): when its start point and its end
// point lie on the same button, that button takes the focus and then a touch begin, a pointer press
// and a pointer release at the end point, so it clicks as under the pointer (one press sound, a
// refusal where it cannot be pushed). Nothing for a null event or a touch that began elsewhere.
void PressAtTouchEnd(const EVENT_DATA* event);

// The focus view of the window system (null without one).
CView* pcFocusView();
// The focus goes on to view (null: to no view), the view that held it told it lost it.
void HandFocusTo(CView* view);

// A button a touch pressed keeps the focus, and a focused tab reads lit when plain and in the plain
// letters when chosen. A view that owns a row of tabs calls this when the choice moves, by the keys or
// by a touch: when one of group holds the focus, the focus goes on to to (null: to no view), so that
// every tab reads as chosen or plain and the keys act on to again.
template <typename Group>
void HandOnGroupFocus(const Group& group, CView* to)
{
    const CView* focus = pcFocusView();
    if (focus == nullptr) {
        return;
    }
    for (auto it = std::begin(group); it != std::end(group); ++it) {
        if (static_cast<const CView*>(*it) == focus) {
            HandFocusTo(to);
            return;
        }
    }
}

}  // namespace touch_press
