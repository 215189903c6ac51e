// The edit panes of edit mode that a list run opens on one record: the city, district, force, item and
// officer editors (the tactic editor has its own header).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}

// Each runs its editor modally over the record with the list allocator and the pane allocator; the
// city, district, force and item editors also get the pane mode word, the officer editor the
// initial-values flag twice.
class CCityEditCtrl {
public:
    static void DoCommand(ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane, ECity city, int32_t mode);
};
class CDistrictEditCtrl {
public:
    static void DoCommand(ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane, EDistrict district,
                          int32_t mode);
};
class CForceEditCtrl {
public:
    static void DoCommand(ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane, EForce force, int32_t mode);
};
// The item editor (CItemEdit) over item; a non-zero mode selects the caption-less background.
class CItemEditCtrl {
public:
    static void DoCommand(ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane, EItem item, int32_t mode);
};
// The officer editor (CPersonEdit) over officer person: direct mode for the game in progress,
// history mode (non-zero historyMode) for the historical officers; initialData selects the plain
// background. Nothing for an officer without a record.
class CPersonEditCtrl {
public:
    static void DoCommand(ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane, EPerson person,
                          int32_t initialData, int32_t historyMode);
};
