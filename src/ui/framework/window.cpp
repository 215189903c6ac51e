// The window: opening, closing and activation through the window system.
#include "ui/framework/window.h"

#include "ui/framework/window_system.h"

CWindow::CWindow(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                 ovra::IMemoryAllocator* allocator)
    : CView(id, priority, area, parent, allocator) {
    // The sprite's region starts at 0, 0 and takes only the size from area: a window placed at
    // 100, 50 with size 300 x 200 gets the region 0, 0, 300, 200.
    CreateBaseSprite(CREGION(0, 0, area.width, area.height));
}

CWindow::~CWindow() { DestroyBaseSprite(); }

bool CWindow::Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                     ovra::IMemoryAllocator* allocator) {
    CView::Create(id, priority, area, parent, allocator);
    return CreateBaseSprite(CREGION(0, 0, area.width, area.height));
}

void CWindow::Open() {
    // An open window is only activated again, so a repeated Open() does not enter it twice.
    if (isOpen()) {
        g_WindowSystem.ChangeActiveWindow(this);
        return;
    }
    SetFlagBits(kFlagOpen, true);
    // CView::SetVisible passes the value on to the base sprite and every child, so a child hidden
    // on its own earlier is shown again here.
    SetVisible(1);
    SetEnable(1);
    g_WindowSystem.EntryWindow(this);
}

void CWindow::Close() {
    if (!isOpen()) {
        return;
    }
    g_WindowSystem.RemoveWindow(this);
    SetVisible(0);
    SetEnable(0);
    // Cleared last, so isOpen() still answers true while RemoveWindow runs.
    SetFlagBits(kFlagOpen, false);
}

void CWindow::Activate() {
    if (isOpen()) {
        g_WindowSystem.ChangeActiveWindow(this);
    }
}

bool CWindow::isWindow() const { return true; }

void CWindow::OnMouseWheel(EVENT_DATA* event) {
    Activate();
    CView::OnMouseWheel(event);
}

void CWindow::OnMouseLeftDown(EVENT_DATA* event) {
    Activate();
    // The view's own handler is empty, so activation is the whole effect of a left press here.
    CView::OnMouseLeftDown(event);
}

void CWindow::OnMouseRightDown(EVENT_DATA* event) {
    Activate();
    CView::OnMouseRightDown(event);
}

void CWindow::OnKeyDown(EVENT_DATA* event) {
    // Activation comes first, so the window system has handled it before the key record is sent.
    Activate();
    CView::OnKeyDown(event);
}

void CWindow::OnSysKeyDown(EVENT_DATA* event) {
    Activate();
    // The view's version calls CView::OnKeyDown by qualified name, so it sends the same key record
    // without running this class's OnKeyDown and activating twice.
    CView::OnSysKeyDown(event);
}

void CWindow::OnGestureZoom(EVENT_DATA* event) {
    Activate();
    CView::OnGestureZoom(event);
}

void CWindow::OnGesturePan(EVENT_DATA* event) {
    Activate();
    CView::OnGesturePan(event);
}

void CWindow::OnGestureRorate(EVENT_DATA* event) {
    Activate();
    CView::OnGestureRorate(event);
}

void CWindow::OnGestureTwoFingerTap(EVENT_DATA* event) {
    Activate();
    CView::OnGestureTwoFingerTap(event);
}

void CWindow::OnGesturePressAndTap(EVENT_DATA* event) {
    Activate();
    CView::OnGesturePressAndTap(event);
}
