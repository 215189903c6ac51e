// The state a modal dialog's run saves and restores.
#include "ui/dialogs/modal_state.h"

#include <cstdio>

#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"

// Save and Restore work as a pair around a modal run, with this object holding the cursor, focus
// and narration bar state between them.
void CModalState::Save()
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    m_bCursorShown = cursor != nullptr && cursor->isShown();
    if (cursor != nullptr) {
        m_nFocusCheck = cursor->IsFocusCheck();
        m_ptCursor = cursor->ptGetCursorPos();
        m_rgCursorRange = cursor->rgGetCursorRange();
    }
    // A cursor that was already hidden is left alone, and Restore uses the same flag to leave it
    // so.
    if (m_bCursorShown) {
        cursor->SetFocusCheck(0);
        cursor->ReleaseMouseCursor();
    }
    // SetFocusView hands back the view that had the focus, which Restore needs.
    m_pcFocus = g_WindowSystem.SetFocusView(nullptr, 1);
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    // Copied into own buffers before the bar is emptied below.
    std::snprintf(m_szKeyGuide, sizeof(m_szKeyGuide), "%s", bar->pszGetKeyGuide());
    std::snprintf(m_szNarration, sizeof(m_szNarration), "%s", bar->pszGetOneNarration());
    m_bBarShown = bar->isInManager();
    m_uiBarPriority = bar->GetPriority();
    bar->SetKeyGuide(nullptr);
    bar->SetOneNarration(nullptr);
}

void CModalState::Restore()
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (m_bCursorShown && cursor != nullptr) {
        cursor->InitializeMouseCursor(&m_ptCursor, &m_rgCursorRange);
        cursor->SetFocusCheck(m_nFocusCheck);
    }
    g_WindowSystem.SetFocusView(m_pcFocus, 0);
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    bar->SetKeyGuide(m_szKeyGuide);
    bar->SetOneNarration(m_szNarration);
    // Taken out first, so that the bar is added again at its saved priority, not the one the
    // dialog gave it.
    if (bar->isInManager()) {
        bar->bRemoveFromManager();
    }
    if (m_bBarShown) {
        bar->bAddToManager(m_uiBarPriority, 0);
    }
}
