// The modal run shared by the data list and its specialised lists: what differs between their modal
// functions (the face cache, the dimming, a generated screen, the decide button's disabled text, a
// step before the wait) and the run itself over a constructed list and its data.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/lists/list_base.h"

struct SListRunPolicy {
    // Empty the portrait cache of every size first.
    bool bClearFaces = false;
    // Dim the screen under the list (unless the list manager forbids the background).
    bool bDim = false;
    // Generate a second screen when fewer than two exist, destroyed again after the list.
    bool bGenerateScreen = false;
    // Hidden while the list is open when the list manager forbids the background.
    CView* pParent = nullptr;
    uint32_t uiPriority = 0;
    // The decide button's text while a choice is not allowed; null none.
    const char* pszDisabled = nullptr;
    // Builds the window; false when no list box exists afterwards (the run then does not wait).
    std::function<bool(CListBase&)> create;
    // Runs once the list shows, before the wait.
    std::function<void(CListBase&)> beforeWait;
};

// Runs the list modally under the policy: the wait's answer (-1 for a cancel, a navigation request, a
// list that could not be made or the end of the program). The list is destroyed and the data released.
int32_t nRunListBase(CListBase& list, CListBaseData& data, const SListRunPolicy& policy);
