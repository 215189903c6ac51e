// The one window system: windows, focus and modal views, the per-frame view update and timers.
#include "ui/framework/window_system.h"

#include "gamedata/stand_in_journal.h"
#include "ui/framework/view.h"

constinit CWindowSystem g_WindowSystem;

bool CWindowSystem::bAddWindow(int32_t width, int32_t height) {
    if (m_uiWindowCount >= kWindowMax || width <= 0 || height <= 0) {
        return false;
    }
    if (m_uiWindowCount == 0) {
        SetScreenSize(width, height);
    }
    ++m_uiWindowCount;
    return true;
}

void CWindowSystem::Reset() {
    *this = CWindowSystem();
}

void CWindowSystem::UpdateView() { ++m_uiUpdateViewCount; }

void CWindowSystem::TimerEventCheck() { ++m_uiTimerEventCheckCount; }

CView* CWindowSystem::SetFocusView(CView* view, int32_t /*focus*/) {
    CView* previous = m_pFocusView;
    if (previous != nullptr && previous != view) {
        previous->OnKillFocus();
    }
    m_pFocusView = view;
    if (view != nullptr) {
        view->OnSetFocus();
    }
    return previous;
}

void CWindowSystem::ForgetView(const CView* view) {
    if (view == nullptr) {
        return;
    }
    if (m_pFocusView == view) {
        m_pFocusView = nullptr;
    }
    if (m_pModalView == view) {
        m_pModalView = nullptr;
    }
}

CView* CWindowSystem::SetModalView(CView* view) {
    CView* previous = m_pModalView;
    m_pModalView = view;
    return previous;
}

void CWindowSystem::EnableFlick(int32_t enable) { g_StandInJournal.Record("CWindowSystem::EnableFlick", enable); }
