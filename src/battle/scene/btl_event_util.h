// What the battle events' conditions and effects share: the parameter checks (a parameter outside
// its range makes a condition false or an effect nothing, with a line in the error log), the unit
// states they test, and the walk over a unit manager list.
#pragma once

#include <cstdint>

#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"

class CFocusableObjList;

namespace btl_event {

// Whether value lies in lo..hi; otherwise a line in the error log naming the record's id and what.
bool bParam(int32_t value, int32_t lo, int32_t hi, int32_t id, const char* what);

// None of the out-of-battle flags (captured, killed, withdrawn).
inline bool bInBattle(const CUnitFormation& unit) { return (unit.dwGetState() & CUnitFormation::kStateGone) == 0; }
inline bool bRouted(const CUnitFormation& unit) { return (unit.dwGetState() & CUnitFormation::kUnitRouted) != 0; }
inline bool bSpotted(const CUnitFormation& unit) { return (unit.dwGetState() & CUnitFormation::kUnitSpotted) != 0; }
// The top of the unit's state stack is AtHeadQuarters (6), Reawake (14) or AtFort (20).
bool bAtHeadQuarters(const CUnitFormation& unit);
bool bReawake(const CUnitFormation& unit);
bool bAtHomeOrFort(const CUnitFormation& unit);
// The unit's source is valid.
bool bValidSource(const CUnitFormation& unit);
// The unit stands near the point (below 260,000 position units).
bool bNear(const CUnitFormation& unit, const CNPOINT& point);

// The unit manager's list of side 0 or 1; null otherwise.
CFocusableObjList* pcSideList(int32_t side);

// Each unit of a list, in list order.
template <class Work>
void EachUnit(CFocusableObjList* list, Work work);

}  // namespace btl_event

#include "battle/field/focusable_obj_list.h"

template <class Work>
void btl_event::EachUnit(CFocusableObjList* list, Work work)
{
    for (const SFocusableObjNode* node = list != nullptr ? list->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        if (node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_UNIT) {
            work(*static_cast<CUnitFormation*>(node->pObj));
        }
    }
}
