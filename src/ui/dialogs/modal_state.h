// What a modal dialog's run disturbs and gives back: the pointer cursor (shown, its focus checking,
// place and range), the input focus and the one-line narration bar (its two texts, whether it is in
// the sprite manager and at which priority).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "text/one_narration_view_manager.h"

class CView;

class CModalState {
public:
    // Notes everything, then hides the cursor, takes the focus from every view and empties the bar.
    void Save();
    // Puts everything back as noted: the cursor shown again only when it was, the focus, the texts,
    // and the bar in the sprite manager at its priority only when it was there.
    void Restore();

private:
    bool m_bCursorShown = false;
    int32_t m_nFocusCheck = 0;
    CNPOINT m_ptCursor{0, 0};
    CREGION m_rgCursorRange;
    CView* m_pcFocus = nullptr;
    bool m_bBarShown = false;
    uint32_t m_uiBarPriority = 0;
    char m_szKeyGuide[COneNarrationViewManager::kTextMax + 1] = {};
    char m_szNarration[COneNarrationViewManager::kTextMax + 1] = {};
};
