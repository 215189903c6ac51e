// The movable window and view: the grab on a press, the capture handed back on the release and when
// the window goes, and the move that keeps the grab point under the pointer.
#include "ui/widgets/move_window.h"

#include "ui/framework/window_system.h"

// CMoveWindow and CMoveView share this grab and differ in the base press handler that a successful
// grab goes on to. Nothing moves on a mouse move: OnMouseMove only forwards to CView, and the
// place changes when MoveWindow or MoveView is called. Those calls belong between press and
// release, because the release overwrites the offset.
bool SMoveGrab::bPress(CView& view, const EVENT_DATA* event)
{
    if (event == nullptr || !view.isVisible() || !view.isEnable() || !view.isInViewAbs(event->ptPos) ||
        view.isOverlap(event->ptPos)) {
        return false;
    }
    CView* holder = g_WindowSystem.pcGetCaptureView();
    // A second press while the view already holds the capture keeps the first holder; otherwise
    // the view would be recorded as its own predecessor.
    if (holder != &view) {
        pPrevCapture = holder;
        g_WindowSystem.SetCaptureView(&view);
    }
    const CNPOINT at = view.ptGetAreaPosAbs();
    // Pointer (130, 75) on a view at (100, 50) gives (30, 25); ptPlace for pointer (200, 90) then
    // answers (170, 65).
    ptOffset = CNPOINT(event->ptPos.x - at.x, event->ptPos.y - at.y);
    return true;
}

void SMoveGrab::GiveBack(CView& view)
{
    // A view that has taken the capture since keeps it.
    if (g_WindowSystem.pcGetCaptureView() == &view) {
        g_WindowSystem.SetCaptureView(pPrevCapture);
        pPrevCapture = nullptr;
    }
}

void SMoveGrab::Release(CView& view)
{
    GiveBack(view);
    ptOffset = CNPOINT(-1, -1);
}

CNPOINT SMoveGrab::ptPlace(const EVENT_DATA* event) const
{
    const CNPOINT at = event != nullptr ? event->ptPos : CNPOINT(0, 0);
    return CNPOINT(at.x - ptOffset.x, at.y - ptOffset.y);
}

// ---- window ----

CMoveWindow::~CMoveWindow() { m_Grab.GiveBack(*this); }

void CMoveWindow::OnMouseMove(EVENT_DATA* event) { CView::OnMouseMove(event); }

void CMoveWindow::OnMouseLeftDown(EVENT_DATA* event)
{
    if (m_Grab.bPress(*this, event)) {
        CWindow::OnMouseLeftDown(event);
    }
}

void CMoveWindow::OnMouseLeftUp(EVENT_DATA* event)
{
    m_Grab.Release(*this);
    CView::OnMouseLeftUp(event);
}

void CMoveWindow::MoveWindow(EVENT_DATA* event) { SetAreaPos(m_Grab.ptPlace(event)); }

// ---- view ----

void CMoveView::OnMouseMove(EVENT_DATA* event) { CView::OnMouseMove(event); }

void CMoveView::OnMouseLeftDown(EVENT_DATA* event)
{
    if (m_Grab.bPress(*this, event)) {
        CView::OnMouseLeftDown(event);
    }
}

void CMoveView::OnMouseLeftUp(EVENT_DATA* event)
{
    m_Grab.Release(*this);
    CView::OnMouseLeftUp(event);
}

void CMoveView::MoveView(EVENT_DATA* event) { SetAreaPos(m_Grab.ptPlace(event)); }
