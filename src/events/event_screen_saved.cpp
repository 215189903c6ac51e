// The screen around an event pull or the reminiscence: saved before, put back after.
#include "events/event_screen_saved.h"

#include "core/lowlib/sjis_string.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"

// Takes the mouse cursor, the view focus and the narration bar away from the running screen, keeps
// their state in the struct and later writes it back. Save has to run before Restore on the same
// object, because Restore applies whatever the fields hold. Both look the managers up anew and
// pass over one that is null.
void SEventScreenSaved::Save() {
    if (CMouseCursorManager* cursor = pGetMouseCursorManager(); cursor != nullptr) {
        nCursorShown = cursor->isShown() ? 1 : 0;
        nCursorFocusCheck = cursor->IsFocusCheck();
        ptCursor = cursor->ptGetCursorPos();
        rgCursor = cursor->rgGetCursorRange();
        // Restore tests the same flag, so a cursor that was not shown is neither released here nor
        // initialised there.
        if (nCursorShown != 0) {
            cursor->SetFocusCheck(0);
            cursor->ReleaseMouseCursor();
        }
    }
    pcFocus = g_WindowSystem.SetFocusView(nullptr, 0);
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        szStrNCpy(szKeyGuide, bar->pszGetKeyGuide(), kBarTextMax);
        szStrNCpy(szNarration, bar->pszGetOneNarration(), kBarTextMax);
        bBarShown = bar->isInManager();
        uiBarPriority = bar->GetPriority();
        bar->SetKeyGuide("");
        bar->SetOneNarration("");
    }
}

void SEventScreenSaved::Restore() const {
    if (nCursorShown != 0) {
        if (CMouseCursorManager* cursor = pGetMouseCursorManager(); cursor != nullptr) {
            cursor->InitializeMouseCursor(&ptCursor, &rgCursor);
            cursor->SetFocusCheck(nCursorFocusCheck);
        }
    }
    g_WindowSystem.SetFocusView(pcFocus, 0);
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetKeyGuide(szKeyGuide);
        bar->SetOneNarration(szNarration);
        // The bar is taken out even when it is to be shown, so it goes back in at the saved
        // priority and not at one it got meanwhile.
        if (bar->isInManager()) {
            bar->bRemoveFromManager();
        }
        if (bBarShown) {
            bar->bAddToManager(uiBarPriority, 0);
        }
    }
}
