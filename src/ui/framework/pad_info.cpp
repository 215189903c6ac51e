// Pad navigation between views: the records of a view's pad-navigation list, rows and columns that
// wrap, moving the focus with link-back learning and skipping of hidden controls, and the left
// stick's emulation of the direction pad.
#include "ui/framework/pad_info.h"

#include "core/memory/memory_allocator_if.h"
#include "sound/sound_manager.h"
#include "ui/framework/window_system.h"

// Appends one record to this view's list. A second record for the same control is stored too, but
// pcGetPadNode walks from the top and stops at the first match, so the earlier one stays in force.
void CView::AddPadInfo(CView* view, CView* up, CView* down, CView* left, CView* right, int32_t loopUp,
                       int32_t loopDown, int32_t loopLeft, int32_t loopRight, int32_t linkBack) {
    if (view == nullptr || m_pcAllocator == nullptr) {
        return;
    }
    // The end of the list, and room for one more record.
    S_PADNODE* last = nullptr;
    int32_t count = 0;
    for (S_PADNODE* node = m_pcPadNodeTop; node != nullptr && count < kPadInfoMax; node = node->pNext) {
        last = node;
        ++count;
    }
    // A full list drops the new record without a sign to the caller; the lookup stops at the same
    // limit.
    if (count >= kPadInfoMax) {
        return;
    }
    void* infoMemory = m_pcAllocator->Alloc(sizeof(S_PADINFO), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (infoMemory == nullptr) {
        return;
    }
    void* nodeMemory = m_pcAllocator->Alloc(sizeof(S_PADNODE), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (nodeMemory == nullptr) {
        // The record is not linked to anything yet, so it is given back here or it would be lost.
        m_pcAllocator->Free(infoMemory);
        return;
    }
    S_PADINFO* info = static_cast<S_PADINFO*>(infoMemory);
    *info = S_PADINFO{};
    info->pView = view;
    SetPadInfo(info, up, down, left, right, loopUp, loopDown, loopLeft, loopRight, linkBack);
    S_PADNODE* node = static_cast<S_PADNODE*>(nodeMemory);
    *node = S_PADNODE{info, last, nullptr};
    if (last != nullptr) {
        last->pNext = node;
    } else {
        m_pcPadNodeTop = node;
    }
}

void CView::SetPadInfo(S_PADINFO* info, E_PADINFODIR dir, CView* next, int32_t loop) {
    if (info == nullptr || static_cast<uint32_t>(dir) >= PADINFODIR_NUM) {
        return;
    }
    info->apNextView[dir] = next;
    info->abLoop[dir] = loop;
}

void CView::SetPadInfo(S_PADINFO* info, CView* up, CView* down, CView* left, CView* right, int32_t loopUp,
                       int32_t loopDown, int32_t loopLeft, int32_t loopRight, int32_t linkBack) {
    if (info == nullptr) {
        return;
    }
    SetPadInfo(info, PADINFODIR_UP, up, loopUp);
    SetPadInfo(info, PADINFODIR_DOWN, down, loopDown);
    SetPadInfo(info, PADINFODIR_LEFT, left, loopLeft);
    SetPadInfo(info, PADINFODIR_RIGHT, right, loopRight);
    info->bLinkBack = linkBack;
}

// For a row of three, index 0 gets back = row[2] with the loop mark and forth = row[1]; index 2
// gets back = row[1] and forth = row[0] with the loop mark. In a row of one, both neighbours are
// the control itself and only the backward link is marked.
void CView::AddPadInfoLoopArray(CView* view, int32_t index, CView** row, int32_t count, int32_t vertical) {
    if (view == nullptr || row == nullptr || index < 0 || index >= count) {
        return;
    }
    const int32_t last = count - 1;
    const int32_t prev = index > 0 ? index - 1 : 0;
    const int32_t next = index < last ? index + 1 : last;
    // Backwards and forwards along the row: the first element wraps to the last, the last to the first.
    CView* back = index == 0 ? row[last] : row[prev];
    CView* forth = index == last && index > 0 ? row[0] : row[next];
    const int32_t loopBack = index == 0 ? 1 : 0;
    const int32_t loopForth = index == last && index > 0 ? 1 : 0;
    if (vertical != 0) {
        AddPadInfo(view, back, forth, nullptr, nullptr, loopBack, loopForth, 0, 0, 1);
    } else {
        AddPadInfo(view, nullptr, nullptr, back, forth, 0, 0, loopBack, loopForth, 1);
    }
}

S_PADNODE* CView::pcGetPadNode(CView* v) {
    if (v == nullptr) {
        return nullptr;
    }
    // The search goes by the view that v names as its cursor focus, so a record is found only if
    // it was added for that view and not for a container around it.
    const CView* described = v->pcGetCursorFocusView();
    int32_t steps = 0;
    for (S_PADNODE* node = m_pcPadNodeTop; node != nullptr && steps < kPadInfoMax; node = node->pNext, ++steps) {
        if (node->pInfo != nullptr && node->pInfo->pView == described) {
            return node;
        }
    }
    return nullptr;
}

S_PADINFO* CView::pcGetPadInfo(CView* v) {
    S_PADNODE* node = pcGetPadNode(v);
    return node != nullptr ? node->pInfo : nullptr;
}

void CView::ChangeFocus(E_PADINFODIR dir, int32_t autoRepeating) {
    if (static_cast<uint32_t>(dir) >= PADINFODIR_NUM || m_pcPadNodeTop == nullptr) {
        return;
    }
    CView* focus = g_WindowSystem.pGetFocusView();
    if (focus == nullptr) {
        return;
    }
    // With this flag the focused view only stands for another one, and the records belong to the
    // view it names.
    if ((focus->dwGetFlag() & kFlagParentFocus) != 0) {
        focus = focus->pcGetCursorFocusView();
        if (focus == nullptr) {
            return;
        }
    }
    S_PADINFO* from = pcGetPadInfo(focus);
    if (from == nullptr) {
        return;
    }
    // A held direction stops at the end of a row or column; only a fresh press wraps.
    if (autoRepeating != 0 && from->abLoop[dir] != 0) {
        return;
    }
    CView* target = from->apNextView[dir];
    // The bound ends the walk when hidden controls link to each other in a ring.
    for (int32_t steps = 0; steps < kPadInfoMax; ++steps) {
        if (target == nullptr) {
            return;
        }
        if (!target->isVisible()) {
            // A hidden control is passed over along its own record.
            S_PADINFO* hidden = pcGetPadInfo(target);
            if (hidden == nullptr || (autoRepeating != 0 && hidden->abLoop[dir] != 0)) {
                return;
            }
            // From here the hidden control's record counts as the one being left, so its bLinkBack
            // decides whether the arrival learns the way back.
            from = hidden;
            target = hidden->apNextView[dir];
            continue;
        }
        // The links led round to the start: the focus is set again, but no sound plays and no link
        // is changed.
        if (target == focus) {
            g_WindowSystem.SetFocusView(focus, 0);
            return;
        }
        // The arrival learns to return to the control the player really left, even if hidden ones
        // were passed: going down from A over hidden B to C makes C's up neighbour A.
        if (from->bLinkBack != 0) {
            if (S_PADINFO* arrival = pcGetPadInfo(target)) {
                const E_PADINFODIR back = eOppositePadInfoDir(dir);
                // Compared before the backward link is overwritten. Equal neighbours on both
                // sides, as in a ring of two or when both are null, are both turned to the control
                // just left. The loop marks stay as they were.
                const bool bSymmetric = arrival->apNextView[dir] == arrival->apNextView[back];
                arrival->apNextView[back] = focus;
                if (bSymmetric) {
                    arrival->apNextView[dir] = focus;
                }
            }
        }
        sndmgrPlaySE(static_cast<eSE_ID>(kPadInfoMoveSe), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        g_WindowSystem.SetFocusView(target, 0);
        return;
    }
}

// Turns the stick into direction-pad flags. Each axis is tested by itself, so a diagonal sets two
// flags; a deflection of exactly the threshold sets none, and positive Y is up.
int32_t CView::on_ls_down(EVENT_DATA* event) {
    if (bNoStickEmulate != 0 || m_bStickNaviOff != 0 || event == nullptr) {
        return 0;
    }
    if (event->fLStickX < -kPadInfoStickThreshold) {
        g_WindowSystem.set_pad_push(WIDGET_PADFLAG_LL);
    } else if (event->fLStickX > kPadInfoStickThreshold) {
        g_WindowSystem.set_pad_push(WIDGET_PADFLAG_LR);
    }
    if (event->fLStickY > kPadInfoStickThreshold) {
        g_WindowSystem.set_pad_push(WIDGET_PADFLAG_LU);
    } else if (event->fLStickY < -kPadInfoStickThreshold) {
        g_WindowSystem.set_pad_push(WIDGET_PADFLAG_LD);
    }
    // Runs after the flags are set, and also when the stick stayed within the threshold on both
    // axes.
    on_direction_down(event);
    return 0;
}
