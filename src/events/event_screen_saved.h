// What an event pull and the reminiscence save of the screen around them and put back at their end:
// the pointer cursor (released while they run), the focused view, and the narration bar's key guide
// and text, whether it was shown and at which priority.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CView;

struct SEventScreenSaved {
    static constexpr uint32_t kBarTextMax = 127;

    int32_t nCursorShown = 0;
    int32_t nCursorFocusCheck = 0;
    CNPOINT ptCursor;
    CREGION rgCursor;
    CView* pcFocus = nullptr;
    char szKeyGuide[kBarTextMax + 1] = {};
    char szNarration[kBarTextMax + 1] = {};
    bool bBarShown = false;
    uint32_t uiBarPriority = 0;

    // Saves them, releases the cursor, clears the focus and empties the bar.
    void Save();
    // Puts them back; the bar shown again at its old priority, or taken off when it was not shown.
    void Restore() const;
};
