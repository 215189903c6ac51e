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
class CItemEditCtrl {
public:
    static void DoCommand(ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane, EItem item, int32_t mode);
};
// The officer editor's least form records its call and changes nothing, unless a test scripted an
// apply (person_edit_ctrl_script), which is carried out as the history-mode decide does it: the
// officer's edited-officer record is changed and marked edited, reflected into the game's officer,
// and the save request of the active list control is set.
class CPersonEditCtrl {
public:
    static void DoCommand(ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane, EPerson person,
                          int32_t first, int32_t second);
};

class CEditPerson;

// The least officer editor's script, for tests.
namespace person_edit_ctrl_script {

using PFN_APPLY = void (*)(CEditPerson& edited);
// The next opening applies: apply changes the officer's edited-officer record as the player would.
void PushApply(PFN_APPLY apply);
void Clear();

}  // namespace person_edit_ctrl_script
