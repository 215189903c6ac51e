// The window system's pad and touch dispatch: the per-frame pad step with its per-button history
// (first press, automatic repeats, release), the walk of a press through the target view and its
// parents, the per-view handler calls with consumed and busy bits, and the touch gestures.
#include "shell/cafe_error_manager.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/view.h"
#include "ui/framework/window_system.h"

namespace window_system_pad {

using PadHandler = int32_t (CView::*)(EVENT_DATA*);

// The handlers of one logical button; directions have no ignore-up handler.
struct SButtonHandlers {
    // Picks both the button's flag in the pad masks and its bit in the done and busy masks.
    EPadButton eButton;
    // Called for a fresh press only, not while the button is in automatic repeat.
    PadHandler pDown;
    // Called for the fresh press as well as for each automatic repeat, so a handler that acts on
    // both needs only this one.
    PadHandler pRepeat;
    PadHandler pUp;
    // Takes the place of pUp when the same view has already had the release of another
    // non-direction button in this pass.
    PadHandler pIgnoreUp;
};

// The order in which one view's handlers are called.
constexpr SButtonHandlers kaSendOrder[PAD_BUTTON_NUM] = {
    {PAD_BUTTON_LL, &CView::on_ll_down, &CView::on_ll_rdown, &CView::on_ll_up, nullptr},
    {PAD_BUTTON_LR, &CView::on_lr_down, &CView::on_lr_rdown, &CView::on_lr_up, nullptr},
    {PAD_BUTTON_LU, &CView::on_lu_down, &CView::on_lu_rdown, &CView::on_lu_up, nullptr},
    {PAD_BUTTON_LD, &CView::on_ld_down, &CView::on_ld_rdown, &CView::on_ld_up, nullptr},
    {PAD_BUTTON_RR, &CView::on_rr_down, &CView::on_rr_rdown, &CView::on_rr_up, &CView::on_rr_ignore_up},
    {PAD_BUTTON_RU, &CView::on_ru_down, &CView::on_ru_rdown, &CView::on_ru_up, &CView::on_ru_ignore_up},
    {PAD_BUTTON_RD, &CView::on_rd_down, &CView::on_rd_rdown, &CView::on_rd_up, &CView::on_rd_ignore_up},
    {PAD_BUTTON_RL, &CView::on_rl_down, &CView::on_rl_rdown, &CView::on_rl_up, &CView::on_rl_ignore_up},
    {PAD_BUTTON_L1, &CView::on_l1_down, &CView::on_l1_rdown, &CView::on_l1_up, &CView::on_l1_ignore_up},
    {PAD_BUTTON_L2, &CView::on_l2_down, &CView::on_l2_rdown, &CView::on_l2_up, &CView::on_l2_ignore_up},
    {PAD_BUTTON_L3, &CView::on_l3_down, &CView::on_l3_rdown, &CView::on_l3_up, &CView::on_l3_ignore_up},
    {PAD_BUTTON_R1, &CView::on_r1_down, &CView::on_r1_rdown, &CView::on_r1_up, &CView::on_r1_ignore_up},
    {PAD_BUTTON_R2, &CView::on_r2_down, &CView::on_r2_rdown, &CView::on_r2_up, &CView::on_r2_ignore_up},
    {PAD_BUTTON_R3, &CView::on_r3_down, &CView::on_r3_rdown, &CView::on_r3_up, &CView::on_r3_ignore_up},
    {PAD_BUTTON_ST, &CView::on_st_down, &CView::on_st_rdown, &CView::on_st_up, &CView::on_st_ignore_up},
    {PAD_BUTTON_SE, &CView::on_se_down, &CView::on_se_rdown, &CView::on_se_up, &CView::on_se_ignore_up},
};

// Whether the platform's error viewer or the software keyboard is showing (input is then not
// dispatched).
bool bPlatformOverlayShown() {
    // A manager that does not exist counts as not showing.
    if (const CCafeErrorManager* errors = CCafeErrorManager::pGetInstance();
        errors != nullptr && errors->IsDisplayMsg() != 0) {
        return true;
    }
    const CCafeSwkbdManager* keyboard = CCafeSwkbdManager::pGetInstance();
    return keyboard != nullptr && keyboard->IsDisplay() != 0;
}

// A stick of the pad manager into x and y; both 0 while no controller answers.
template <typename T>
void ReadStick(void (CCafePadManager::*get)(T*, T*) const, T* x, T* y) {
    *x = 0;
    *y = 0;
    // Both values are set before the manager is looked up, so the caller gets defined numbers in
    // either case.
    if (const CCafePadManager* pads = CCafePadManager::pGetInstance(); pads != nullptr) {
        (pads->*get)(x, y);
    }
}

}  // namespace window_system_pad

// Turns held buttons into masks in three stages: the controller and the injected pushes are
// gathered per button, the history decides between press, repeat and release, and bServePort sends
// the result. The return value tells of activity, not of delivery: it can be 1 with no target at
// all.
uint8_t CWindowSystem::update_padinfo(CView* target) {
    if (m_uiPadBlock != 0) {
        return 0;
    }
    // The stop pointer has to survive the clearing. When a handler runs a loop that pumps this
    // step, it points at the flag of the dispatch still in progress, and send_widget needs it to
    // halt that one.
    uint8_t* stop = m_Event.pbStop;
    m_Event = EVENT_DATA{};
    m_Event.pbStop = stop;
    // sender_msg reads this word through the pointer, so it also sees repeat bits set further down
    // in this step.
    m_Event.pdwRepeat = &m_adwRepeat[nPortIndex(m_nCurrentPort)];
    update_pad();
    // Without a target this only copies the touch state into the event; no gesture handler is
    // called.
    update_touch(nullptr);
    // Masks and histories stay as they were. A button let go while the overlay shows is therefore
    // found as released in the first step after it closes.
    if (window_system_pad::bPlatformOverlayShown()) {
        return 0;
    }
    if (target == nullptr) {
        target = m_pcFocusView;
    }
    const CCafePadManager* pads = CCafePadManager::pGetInstance();
    uint8_t active = 0;
    for (int32_t p = 0; p < kPortMax; ++p) {
        if (m_abPortEnable[p] == 0) {
            continue;
        }
        m_adwDown[p] = 0;
        m_adwUp[p] = 0;
        for (int32_t b = 0; b < PAD_BUTTON_NUM; ++b) {
            const uint32_t code = CHECK2PAD(b, false);
            uint32_t& history = m_adwHistory[p][b];
            history <<= 1;
            // The controller is asked with the physical code and the answer is stored under the
            // logical one, so a decide/cancel swap ends here. Pushes injected through set_pad_push
            // are already in the mask and are treated alike, but do not count as activity.
            if (pads != nullptr && pads->IsPushKey(CHECK2PAD(b, true))) {
                m_adwPush[p] |= code;
                active = 1;
            }
            if ((m_adwPush[p] & code) != 0) {
                history |= 1u;
                if ((m_adwRepeat[p] & code) == 0) {
                    // A press is fresh only if the button was not held in the previous step.
                    if ((m_adwPrevPush[p] & code) == 0) {
                        m_adwDown[p] |= code;
                    }
                    // The history has one bit per step, and the mask asks for 22 held steps in a
                    // row. A button pressed in step 1 first repeats in step 22. Clearing the
                    // newest bit restarts the shorter count for the next repeat.
                    if ((history & kRepeatFirstMask) == kRepeatFirstMask) {
                        m_adwRepeat[p] |= code;
                        history &= ~1u;
                        m_adwDown[p] |= code;
                    }
                } else if ((history & kRepeatNextMask) == kRepeatNextMask) {
                    // Three set bits are needed since the last cleared one, so repeats come every
                    // third step: 22, 25, 28 and so on.
                    history &= ~1u;
                    m_adwDown[p] |= code;
                }
            } else if ((m_adwPrevPush[p] & code) != 0) {
                // The repeat bit has to go with the release, or the next press would be taken for
                // a repeat and its down handler left out.
                m_adwUp[p] |= code;
                m_adwRepeat[p] &= ~code;
            }
        }
        // The push mask is emptied before the dispatch, so buttons a handler injects during it are
        // kept for the next step.
        m_adwPrevPush[p] = m_adwPush[p];
        m_adwPush[p] = 0;
        if (pads != nullptr && pads->bValid != 0) {
            m_Event.fLStickX += pads->fLStickX;
            m_Event.fLStickY += pads->fLStickY;
            m_Event.fRStickX += pads->fRStickX;
            m_Event.fRStickY += pads->fRStickY;
        }
        const bool stickMoved =
            m_Event.fLStickX != 0.0f || m_Event.fLStickY != 0.0f || m_Event.fRStickX != 0.0f || m_Event.fRStickY != 0.0f;
        if (stickMoved) {
            active = 1;
        }
        bool served = target != nullptr && bServePort(target, p, stickMoved);
        // The cursor's forced message view hears the port too; cleared meanwhile, so that the walk up
        // from it does not stop at once.
        IPointerCursor* cursor = m_pPointerCursor;
        if (CView* forced = cursor != nullptr ? cursor->pcGetForceSendMsgView() : nullptr; forced != nullptr) {
            cursor->SetForceSendMsgView(nullptr);
            // Without a target, the forced view is served like one, including the rule about the
            // parent of the press. With a target, it is sent the masks directly, so the remembered
            // parent stays that of the target. Buttons the target has consumed stay consumed,
            // since both dispatches share the event record.
            if (target == nullptr) {
                served = bServePort(forced, p, stickMoved) || served;
            } else if (m_adwDown[p] != 0 || m_adwUp[p] != 0 || stickMoved) {
                m_nCurrentPort = p;
                send_widget(forced, m_adwDown[p], m_adwUp[p]);
                served = true;
            }
            cursor->SetForceSendMsgView(forced);
        }
        // The first served port ends the step, so later ports cannot send to the views in the same
        // frame.
        if (served) {
            return active;
        }
    }
    return active;
}

bool CWindowSystem::bServePort(CView* target, int32_t p, bool stickMoved) {
    bool served = false;
    // The parent, not the view, is remembered, so the focus may move between siblings while a
    // button is held. If a press moves the focus to a view under another parent, the release is
    // dropped and the new view does not react to a press it never got. A null parent is compared
    // like any other.
    CView* parent = target->pcGetParentView();
    if (m_adwDown[p] != 0) {
        m_pcWidgetDownParent = parent;
    }
    if (m_pcWidgetDownParent != parent) {
        // A release is delivered only under the parent that saw the press.
        m_adwUp[p] = 0;
    }
    if (m_adwDown[p] != 0 || m_adwUp[p] != 0 || stickMoved) {
        m_nCurrentPort = p;
        send_widget(target, m_adwDown[p], m_adwUp[p]);
        served = true;
    }
    // By now this mask holds the buttons of the current step, so a button that is merely held,
    // with nothing to send, still keeps its port served and current.
    if (m_adwPrevPush[p] != 0) {
        m_nCurrentPort = p;
        served = true;
    }
    return served;
}

void CWindowSystem::update_pad() {
    // The swap is reset before the step asks for any button code.
    update_decide_cross();
    m_abPortEnable[0] = 1;
    if (CCafePadManager* pads = CCafePadManager::pGetInstance(); pads != nullptr) {
        pads->Update();
    }
}

void CWindowSystem::update_touch(CView* target) {
    if (const CCafePadManager* pads = CCafePadManager::pGetInstance(); pads != nullptr) {
        const CCafePadManager::TOUCH_INFO& info = pads->info;
        m_Event.touch.x = info.x;
        m_Event.touch.y = info.y;
        // The difference is previous minus current, so its sign is opposite to the movement: a
        // touch going from x 100 to x 90 gives dx 10.
        m_Event.touch.dx = info.xPrev - info.x;
        m_Event.touch.dy = info.yPrev - info.y;
        m_Event.touch.xDown = info.xDown;
        m_Event.touch.yDown = info.yDown;
    }
    update_tap(target);
    update_drag(target);
}

void CWindowSystem::update_tap(CView* target) {
    const CCafePadManager* pads = CCafePadManager::pGetInstance();
    if (target != nullptr && pads != nullptr && pads->IsTap()) {
        target->on_tap(&m_Event);
    }
}

void CWindowSystem::update_drag(CView* target) {
    const CCafePadManager* pads = CCafePadManager::pGetInstance();
    if (target == nullptr || pads == nullptr) {
        return;
    }
    // The first frame of a touch starts the drag and the following ones continue it. On release a
    // flick replaces the drag end, and a tap gets neither, so a started drag is not always
    // followed by on_drag_end.
    if (pads->info.bTouch != 0) {
        if (pads->info.bTrigger != 0) {
            target->on_drag_start(&m_Event);
        } else {
            target->on_drag(&m_Event);
        }
    } else if (pads->info.bRelease != 0 && !pads->IsTap()) {
        if (pads->IsFlick()) {
            target->on_flick(&m_Event);
        } else {
            target->on_drag_end(&m_Event);
        }
    }
}

void CWindowSystem::send_widget(CView* view, uint32_t down, uint32_t up) {
    // Stops a dispatch in progress further out (a handler's modal loop pumped this frame).
    uint8_t* outer = m_Event.pbStop;
    if (outer != nullptr) {
        *outer = 1;
    }
    // Each dispatch has its own flag on the stack. A nested dispatch sets it through the event
    // record, and sender_msg here then stops before its next button. The outer pointer must be put
    // back before returning, as this flag ends with the call.
    uint8_t stop = 0;
    m_Event.pbStop = &stop;
    send_widget_sub(view, down, true, &stop);
    send_widget_sub(view, up, false, &stop);
    // The root flag belongs to no running dispatch, so it is cleared again here. The flag of an
    // outer dispatch stays set, which is what ends that dispatch.
    if (outer == &m_bRootStop) {
        m_bRootStop = 0;
    }
    m_Event.pbStop = outer;
}

void CWindowSystem::send_widget_sub(CView* view, uint32_t mask, bool down, uint8_t* stop) {
    const CView* forced = m_pPointerCursor != nullptr ? m_pPointerCursor->pcGetForceSendMsgView() : nullptr;
    for (CView* v = view; v != nullptr; v = v->pcGetParentView()) {
        // The enabled test spares the starting view and applies to its parents only. The walk also
        // ends at the cursor's forced view, which update_padinfo serves separately and which would
        // otherwise hear the same buttons twice.
        if ((v != view && !v->isEnable()) || v == forced) {
            return;
        }
        sender_msg(v, mask, down, stop);
        if (!v->isPassEvent()) {
            return;
        }
    }
}

// A handler consumes a button by returning a value with bit 0 set. The done bits are kept in the
// event record, so they also hold for the parents that the walk reaches next.
void CWindowSystem::sender_msg(CView* view, uint32_t mask, bool down, uint8_t* stop) {
    using namespace window_system_pad;
    EVENT_DATA* event = &m_Event;
    const uint32_t repeat = event->pdwRepeat != nullptr ? *event->pdwRepeat : 0;
    bool upDelivered = false;
    for (const SButtonHandlers& entry : kaSendOrder) {
        const uint32_t code = kaPadFlagOfButton[entry.eButton];
        if ((mask & code) == 0) {
            continue;
        }
        if (stop != nullptr && *stop != 0) {
            return;
        }
        const uint16_t bit = wPadDoneBit(entry.eButton);
        if (down) {
            // The busy bit is set around the call. If the handler pumps another pad step, the same
            // view is not entered again for this button while it is still in its handler.
            if ((event->wDoneMask & bit) == 0 && (repeat & code) == 0 && (view->wGetDownBusy() & bit) == 0) {
                view->SetDownBusy(static_cast<uint16_t>(view->wGetDownBusy() | bit));
                const int32_t result = (view->*entry.pDown)(event);
                view->SetDownBusy(static_cast<uint16_t>(view->wGetDownBusy() & ~bit));
                if ((result & 1) != 0) {
                    event->wDoneMask |= bit;
                }
            }
            // Repeats have a done mask of their own, so consuming the press does not hold back the
            // repeat handler of the same view or of its parents.
            if ((event->wRepeatDoneMask & bit) == 0 && (view->wGetRepeatBusy() & bit) == 0) {
                view->SetRepeatBusy(static_cast<uint16_t>(view->wGetRepeatBusy() | bit));
                const int32_t result = (view->*entry.pRepeat)(event);
                view->SetRepeatBusy(static_cast<uint16_t>(view->wGetRepeatBusy() & ~bit));
                if ((result & 1) != 0) {
                    event->wRepeatDoneMask |= bit;
                }
            }
            continue;
        }
        if ((event->wDoneMask & bit) != 0) {
            continue;
        }
        // When RR and RD are released together, the table order gives on_rr_up first and then
        // on_rd_ignore_up. Directions have no such handler, so they get their normal release and
        // do not silence other buttons. The ignore-up call cannot consume the button.
        if (entry.pIgnoreUp != nullptr && upDelivered) {
            (view->*entry.pIgnoreUp)(event);
            continue;
        }
        if ((view->wGetUpBusy() & bit) != 0) {
            continue;
        }
        view->SetUpBusy(static_cast<uint16_t>(view->wGetUpBusy() | bit));
        const int32_t result = (view->*entry.pUp)(event);
        view->SetUpBusy(static_cast<uint16_t>(view->wGetUpBusy() & ~bit));
        if ((result & 1) != 0) {
            event->wDoneMask |= bit;
        }
        if (entry.pIgnoreUp != nullptr) {
            upDelivered = true;
        }
    }
    // This is reached with an empty mask too, which is how a stick moved without any button gets
    // to the views. A dispatch stopped in the loop above does not come here.
    if (down) {
        view->on_ls_down(event);
        view->on_rs_down(event);
    }
}

void CWindowSystem::flush_key_buffer() {
    uint8_t* stop = m_Event.pbStop;
    uint32_t* repeat = m_Event.pdwRepeat;
    // Both pointers lead to state outside the record and are carried over the clearing.
    m_Event = EVENT_DATA{};
    m_Event.pbStop = stop;
    m_Event.pdwRepeat = repeat;
    for (int32_t p = 0; p < kPortMax; ++p) {
        // With the previous pushes cleared, a button held across the flush counts as a fresh press
        // in the next step, and one let go meanwhile gives no release. Its history goes on, so the
        // steps held before still count towards the first repeat.
        m_adwDown[p] = m_adwUp[p] = m_adwPush[p] = m_adwPrevPush[p] = m_adwRepeat[p] = 0;
    }
    m_pcWidgetDownParent = nullptr;
}

uint32_t CWindowSystem::CHECK2PAD(int32_t index, bool physical) const {
    // An index out of range gives 0, a mask without any button.
    if (index < 0 || index >= PAD_BUTTON_NUM) {
        return 0;
    }
    if (physical && m_bSwapDecideCancel != 0) {
        if (index == PAD_BUTTON_RD) {
            index = PAD_BUTTON_RR;
        } else if (index == PAD_BUTTON_RR) {
            index = PAD_BUTTON_RD;
        }
    }
    return kaPadFlagOfButton[index];
}

void CWindowSystem::set_pad_push(uint32_t mask) {
    if (m_nCurrentPort >= 0 && m_nCurrentPort < kPortMax) {
        // Added to what is already waiting, so several injections before the next step are
        // combined.
        m_adwPush[m_nCurrentPort] |= mask;
    }
}

void CWindowSystem::pad_block(int32_t block) {
    // Blocks are counted: after two blocking calls, two releases are needed before update_padinfo
    // works again. A release too many is ignored.
    if (block != 0) {
        ++m_uiPadBlock;
    } else if (m_uiPadBlock > 0) {
        --m_uiPadBlock;
    }
}

// Gives the buttons held in the last step, controller and injected ones together, not those
// waiting for the next step; dwGetPadPush reads the latter.
uint32_t CWindowSystem::get_pad_push() const { return m_adwPrevPush[nPortIndex(m_nCurrentPort)]; }

void CWindowSystem::set_pad_systemevent(int32_t request) {
    if (CCafePadManager* pads = CCafePadManager::pGetInstance(); pads != nullptr) {
        pads->bSystemEvent = request != 0 ? 1 : 0;
    }
}

// Asks the manager's snapshot directly, so neither injected pushes nor the pad block have any
// effect here. Without a manager nothing counts as held.
int32_t CWindowSystem::is_pad_down(uint32_t mask) const {
    const CCafePadManager* pads = CCafePadManager::pGetInstance();
    return pads != nullptr && pads->IsPushKey(mask) ? 1 : 0;
}

int32_t CWindowSystem::is_pad_trigger(uint32_t mask) const {
    const CCafePadManager* pads = CCafePadManager::pGetInstance();
    return pads != nullptr && pads->IsPushKeyOneShot(mask) ? 1 : 0;
}

int32_t CWindowSystem::is_pad_decide() const {
    // Without the swap, RR decides and RD cancels; with it the two change places.
    return is_pad_down(m_bSwapDecideCancel != 0 ? WIDGET_PADFLAG_RD : WIDGET_PADFLAG_RR);
}

int32_t CWindowSystem::is_pad_cancel() const {
    return is_pad_down(m_bSwapDecideCancel != 0 ? WIDGET_PADFLAG_RR : WIDGET_PADFLAG_RD);
}

int32_t CWindowSystem::get_multi_pad_down() const {
    int32_t held = 0;
    // Each table entry adds 0 or 1, so three held buttons give 3.
    for (const uint32_t code : kaPadFlagOfButton) {
        held += is_pad_down(code);
    }
    return held;
}

int32_t CWindowSystem::is_pad_down_exclusion(uint32_t mask) const {
    for (const uint32_t code : kaPadFlagOfButton) {
        // The mask is compared as a whole with each code. It should therefore be a single button:
        // a mask joining two codes equals neither, and its own buttons would count as others.
        if (code != mask && is_pad_down(code) != 0) {
            return 1;
        }
    }
    return 0;
}

void CWindowSystem::get_left_stick(int32_t* x, int32_t* y) {
    // The types of x and y select the matching overload of the manager's getter.
    window_system_pad::ReadStick(&CCafePadManager::GetLeftAnalogStick, x, y);
}

void CWindowSystem::get_left_stick(float* x, float* y) {
    window_system_pad::ReadStick(&CCafePadManager::GetLeftAnalogStick, x, y);
}

void CWindowSystem::get_right_stick(int32_t* x, int32_t* y) {
    window_system_pad::ReadStick(&CCafePadManager::GetRightAnalogStick, x, y);
}

void CWindowSystem::get_right_stick(float* x, float* y) {
    window_system_pad::ReadStick(&CCafePadManager::GetRightAnalogStick, x, y);
}

void CWindowSystem::AdjustPanValue(CNPOINT& point) {
    // Widened to 64 bits so that neither negating the smallest 32-bit value nor multiplying by ten
    // can overflow.
    const int64_t ax = point.x < 0 ? -static_cast<int64_t>(point.x) : point.x;
    const int64_t ay = point.y < 0 ? -static_cast<int64_t>(point.y) : point.y;
    // One axis must be more than ten times the other: (30, 2) becomes (30, 0), while (20, 2)
    // stays, as 20 is not above 20. A zero pan is left alone.
    if (ax > ay * 10) {
        point.y = 0;
    } else if (ay > ax * 10) {
        point.x = 0;
    }
}
