// The modal run shared by the data list and its specialised lists: what differs between their modal
// functions (the face cache, the dimming, a generated screen, the decide button's disabled text, a
// step before the wait) and the run itself over a constructed list and its data.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/lists/list_base.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/widget_alloc.h"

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

// The rows as a data list of class TList (made over the data and extra), run under the policy, whose
// parent, priority and window are filled in here; the background flag goes to the window. The result
// as nSelectListBaseMain's.
template <class TList, class... TExtra>
int32_t nRunDataList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                     PFN_GET_LIST_PARAM provider, LIST_TAB_PARAM* tabs, CListBase::eIMAGE_LIST_TYPE imageType,
                     uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator, uint32_t lineHeight,
                     int32_t background, SListRunPolicy policy, TExtra... extra)
{
    ovra::IMemoryAllocator* a = pWidgetAllocator(allocator);
    const uint32_t n = rows != nullptr ? count : 0;
    CListBaseData data(rows, n, static_cast<uint32_t>(minimum), static_cast<uint32_t>(maximum), mode, parent,
                       maximum > 1 || mode == LBMODE_MULTI ? 1 : 0, provider, tabs, nullptr);
    data.Initialize(a);
    TList list(&data, extra...);
    policy.pParent = parent;
    policy.uiPriority = priority;
    policy.create = [&](CListBase& l) {
        return l.Create(a, minimum, maximum, mode, parent, imageType, priority, cancel, lineHeight, 0xFFFFFFFFu,
                        background);
    };
    return nListBaseResult(nRunListBase(list, data, policy), rows, n);
}
