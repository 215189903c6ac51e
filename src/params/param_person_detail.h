// What the officer columns share: the officer of a column's object or row, the officer a number names,
// the troop arm and tactic they look up, and the officers the columns hide or show as none.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "params/list_param.h"

class CHeika;
class CPerson;
class CTactics;

namespace param_person_detail {

inline CPerson* pcOf(void* object)
{
    return static_cast<CPerson*>(object);
}
inline CPerson* pcRowOf(const CSelData* row)
{
    return static_cast<CPerson*>(row->pGetData());
}

// The officer numbered n: null when n names none of the 1,500 officers.
const CPerson* pcPersonNumbered(int32_t n);
// The troop arm of a number and the officer's tactic: null when they do not resolve.
const CHeika* pcHeikaOf(EHeika heika);
const CTactics* pcTacticsOf(const CPerson* person);
// The achievement test: the active list is an achievements list and the officer is not recorded as
// met in the officer directory.
bool IsHidden(const CPerson* person);

// The ability rule's outcome for an officer: shown, an event officer (the none text, -1) or hidden
// by the achievement test (the empty text, -1).
enum EAbilityShow : int32_t {
    ABILITY_SHOWN = 0,
    ABILITY_EVENT,
    ABILITY_HIDDEN,
};
EAbilityShow eAbilityShow(const CPerson* person);
// The value of an ability-rule column: the datum when shown, else -1.
inline int32_t nAbilityValue(EAbilityShow show, int32_t datum)
{
    return show == ABILITY_SHOWN ? datum : -1;
}
// The text of an ability-rule column for an officer not shown: the none text for an event officer,
// the empty text for a hidden one.
const char* strAbilityNone(EAbilityShow show);
// The text of an ability-rule column whose datum is a number: the number when shown.
const char* strAbilityNumber(EAbilityShow show, int32_t datum);

}  // namespace param_person_detail
