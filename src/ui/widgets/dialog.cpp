// The dialog window's focus list and the focus frame that follows the focus over it.
#include "ui/widgets/dialog.h"

#include <algorithm>

#include "ui/framework/system_manager.h"
#include "ui/framework/touch_press.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/focus_callback.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// A tap gave view the focus: the nearest dialog above it that has a focus frame places the frame on
// view's piece at once, as a jumping pad move would.
void FollowTouchedFocus(CView* view)
{
    // The walk begins at the view itself, so a tapped dialog with a frame serves itself; a dialog
    // without a frame is passed over for one further up.
    for (CView* up = view; up != nullptr; up = up->pcGetParentView()) {
        CDialog* dialog = dynamic_cast<CDialog*>(up);
        if (dialog != nullptr && dialog->pcGetFocusCallback() != nullptr) {
            dialog->UpdateFocus(view, 1);
            return;
        }
    }
}

// Installed as the program starts, before any touch can arrive.
[[maybe_unused]] const bool s_bTouchHookInstalled = (touch_press::SetFocusTakenHook(&FollowTouchedFocus), true);

}  // namespace

CDialog::CDialog(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                 ovra::IMemoryAllocator* allocator)
    : CWindow(id, priority, area, parent, allocator)
{
}

CDialog::~CDialog()
{
    // A frame left registered would be run by the next frame after the dialog is gone.
    ReleaseFocus();
    AllDeleteFocusList();
}

// ---- the focus list ----

void CDialog::AddFocusList(CView* view, LayoutHelper::SLayout* layout)
{
    // A full list drops the new entry silently. Duplicates are not looked for here: the first
    // entry of a view is the one found later, and SetFocusList is the way to change its layout.
    if (view == nullptr || layout == nullptr || m_nFocusCount >= kFocusMax) {
        return;
    }
    m_aFocus[m_nFocusCount++] = S_FOCUSDATA{view, layout};
}

void CDialog::SetFocusList(CView* view, LayoutHelper::SLayout* layout)
{
    if (view == nullptr || layout == nullptr) {
        return;
    }
    for (int32_t i = 0; i < m_nFocusCount; ++i) {
        if (m_aFocus[i].pView == view) {
            // Replaced in place, so the view keeps its index in the list.
            m_aFocus[i].pLayout = layout;
            return;
        }
    }
    AddFocusList(view, layout);
}

void CDialog::AllDeleteFocusList()
{
    // Only the pointers are forgotten; the views and layouts belong to others and are not deleted.
    m_nFocusCount = 0;
    std::fill(std::begin(m_aFocus), std::end(m_aFocus), S_FOCUSDATA{});
}

CNPOINT CDialog::ptGetMaxFocusSize() const
{
    // An empty list gives 1 by 1. Width and height are taken separately: layouts of 200 by 30 and
    // 80 by 60 give 200 by 60, a size that no single entry needs to have.
    CNPOINT size(1, 1);
    for (int32_t i = 0; i < m_nFocusCount; ++i) {
        if (const LayoutHelper::SLayout* layout = m_aFocus[i].pLayout; layout != nullptr) {
            size.x = std::max(size.x, layout->width);
            size.y = std::max(size.y, layout->height);
        }
    }
    return size;
}

const S_FOCUSDATA* CDialog::pcFindFocus(CView* view) const
{
    // The search is for the view that takes the cursor on behalf of the given one, so the list has
    // to hold that view for a match.
    CView* target = view != nullptr ? view->pcGetCursorFocusView() : nullptr;
    if (target == nullptr) {
        return nullptr;
    }
    for (int32_t i = 0; i < m_nFocusCount; ++i) {
        if (m_aFocus[i].pView == target) {
            return &m_aFocus[i];
        }
    }
    return nullptr;
}

int32_t CDialog::nGetCursorFocusIndex() const
{
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    const S_FOCUSDATA* found = windows != nullptr ? pcFindFocus(windows->pGetFocusView()) : nullptr;
    // The distance from the start of the array is the index, which follows the order in which
    // views were added.
    return found != nullptr ? static_cast<int32_t>(found - m_aFocus) : -1;
}

// ---- the frame ----

void CDialog::InitializeFocus(CView* view, const CNPOINT* offset, int32_t priorityOffset, EG1T group,
                              ESurfaceParts partA, ESurfaceParts partB)
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    if (allocator == nullptr) {
        return;
    }
    // A frame made before would stay registered and its memory and part group kept: it goes first.
    ReleaseFocus();
    CFocusCallback* callback = pNewWidgetObject<CFocusCallback>(allocator);
    if (callback == nullptr) {
        return;
    }
    m_pcFocusCallback = callback;
    // The largest size is read from the list as it stands now, so the focus list should be filled
    // before this call.
    callback->InitializeFocus(view, offset != nullptr ? *offset : CNPOINT(0, 0), ptGetMaxFocusSize(),
                              uiGetPriority() + priorityOffset, allocator, group, partA, partB);
    // Marks the frame as made here, which makes ReleaseFocus delete it.
    m_nOwnsCallback = 1;
    if (CCallbackManager* manager = GetCallbackManager(); manager != nullptr) {
        // Registered last, so the manager is not handed a frame that is still being set up.
        manager->AddCallback(callback);
    }
}

void CDialog::InitializeFocus(CView* view, const CNPOINT* offset, int32_t priorityOffset)
{
    InitializeFocus(view, offset, priorityOffset, CFocusCallback::kDefaultGroup, CFocusCallback::kDefaultPartA,
                    CFocusCallback::kDefaultPartB);
}

void CDialog::SetFocusCallback(CFocusCallback* callback)
{
    m_pcFocusCallback = callback;
    // A frame handed in stays its owner's: ReleaseFocus takes it off the manager and releases it
    // but does not delete it.
    m_nOwnsCallback = 0;
}

void CDialog::UpdateFocus(CView* view, int32_t jump)
{
    const S_FOCUSDATA* found = pcFindFocus(view);
    if (m_pcFocusCallback == nullptr) {
        return;
    }
    // A view that is not in the list has no layout, so the frame is given null whether or not a
    // jump was asked for.
    if (found == nullptr) {
        m_pcFocusCallback->SetFocus(nullptr, CFocusCallbackBase::FOCUS_REST);
    } else if (jump != 0) {
        m_pcFocusCallback->SetFocus(found->pLayout, CFocusCallbackBase::FOCUS_REST);
    } else {
        m_pcFocusCallback->UpdateFocus(found->pLayout, 1);
    }
}

void CDialog::UpdateFocus(int32_t jump)
{
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    UpdateFocus(windows != nullptr ? windows->pGetFocusView() : nullptr, jump);
}

void CDialog::ReleaseFocus()
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    if (allocator == nullptr) {
        return;
    }
    CFocusCallback* callback = m_pcFocusCallback;
    if (callback == nullptr) {
        return;
    }
    // Taken off the manager before it is released and deleted, or the manager could run a frame
    // that no longer exists.
    if (CCallbackManager* manager = GetCallbackManager(); manager != nullptr) {
        manager->DeleteCallback(callback);
    }
    callback->ReleaseFocus();
    if (m_nOwnsCallback != 0) {
        DeleteWidgetObject(callback, allocator);
        m_nOwnsCallback = 0;
    }
    // With the pointer cleared a second call returns early, so the destructor may follow an
    // explicit release.
    m_pcFocusCallback = nullptr;
}

// ---- pad repeats ----

template <class F>
int32_t CDialog::FollowFocus(F handler)
{
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    // Kept only to be compared by address after the handler, so it does not matter if the handler
    // destroys that view.
    const CView* before = windows != nullptr ? windows->pGetFocusView() : nullptr;
    const int32_t result = handler();
    // The frame is touched only when the handler really moved the focus; a repeat at the end of a
    // row leaves it alone.
    if (windows != nullptr && windows->pGetFocusView() != before) {
        UpdateFocus(m_nPulseStyle != 0 ? 1 : 0);
    }
    return result;
}

int32_t CDialog::on_lu_rdown(EVENT_DATA* event)
{
    // The qualified name runs the window's own handler; an unqualified call would come back to
    // this override without end. The three handlers below work the same way.
    return FollowFocus([&] { return CWindow::on_lu_rdown(event); });
}

int32_t CDialog::on_ld_rdown(EVENT_DATA* event)
{
    return FollowFocus([&] { return CWindow::on_ld_rdown(event); });
}

int32_t CDialog::on_ll_rdown(EVENT_DATA* event)
{
    return FollowFocus([&] { return CWindow::on_ll_rdown(event); });
}

int32_t CDialog::on_lr_rdown(EVENT_DATA* event)
{
    return FollowFocus([&] { return CWindow::on_lr_rdown(event); });
}
