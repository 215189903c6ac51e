// The side's unit list of the council and the placement: counting, rows and the view list.
#include "battle/ui/side_unit_list.h"

#include <new>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/ui/btl_command_window_util.h"
#include "core/memory/memory_allocator_if.h"
#include "params/param_butai.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

namespace side_unit_list {

// The list above its dialog, its background picture and the kind of its rows (battle units).
constexpr uint32_t kListPriority = 0x1000;
constexpr int32_t kBackground = 154;
constexpr int32_t kUnitDataKind = 24;

// Walks the node chain once and returns 0 for a null list. Show sizes its block by this count and
// then fills it through MakeRows, so keep has to give the same answers in both walks; if it took
// fewer units the second time, default rows would stay at the end.
int32_t nCount(CFocusableObjList* list, PFN_KEEP keep)
{
    int32_t n = 0;
    for (const SFocusableObjNode* node = list != nullptr ? list->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        n += keep(btl_bar::pcAsUnit(node->pObj)) ? 1 : 0;
    }
    return n;
}

void MakeRows(CFocusableObjList* list, PFN_KEEP keep, CSelData* rows, int32_t capacity)
{
    int32_t n = 0;
    for (const SFocusableObjNode* node = list != nullptr ? list->psGetNodeAt(0) : nullptr; node != nullptr && n < capacity;
         node = node->pNext) {
        CUnitFormation* unit = btl_bar::pcAsUnit(node->pObj);
        if (keep(unit)) {
            rows[n++] = CSelData(unit, 1, 0);
        }
    }
}

void Show(CFocusableObjList* list, PFN_KEEP keep, uint32_t dialogPriority, ovra::IMemoryAllocator* allocator, bool open)
{
    const int32_t n = nCount(list, keep);
    // With no unit, or when Alloc gives null, rows stays null and the view still opens below, with
    // a row count of 0.
    CSelData* rows = n > 0 ? static_cast<CSelData*>(allocator->Alloc(sizeof(CSelData) * static_cast<uint32_t>(n),
                                                                    ovra::MakeAllocInfo(ovra::kAllocTagGame)))
                           : nullptr;
    if (rows != nullptr) {
        for (int32_t i = 0; i < n; ++i) {
            // Alloc returns raw memory, so each row is constructed here before MakeRows assigns to
            // it.
            new (&rows[i]) CSelData();
        }
        MakeRows(list, keep, rows, n);
    }
    if (open) {
        // The focus is read before the list opens, because it is given back once nOpen has
        // returned.
        CView* focus = g_WindowSystem.pGetFocusView();
        CListCtrl view;
        view.SetBGResID(kBackground);
        view.nOpen(static_cast<E_LISTTYPE>(0), static_cast<EDataKind>(kUnitDataKind), rows,
                   static_cast<uint32_t>(rows != nullptr ? n : 0), 1, 1, LBMODE_VIEW, nullptr, SParamButai::pGetTabSet(1),
                   dialogPriority + kListPriority, static_cast<ECancel>(2), allocator, nullptr, -1, 0, nullptr, 0);
        g_WindowSystem.SetFocusView(focus, 0);
    }
    // The view has gone out of scope by now, so nothing of it is left over the rows when their
    // block is freed.
    if (rows != nullptr) {
        allocator->Free(rows);
    }
}

}  // namespace side_unit_list
