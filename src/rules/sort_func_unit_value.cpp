// Battle-unit sort values: the leading officer, the unit's abilities in battle, its troop arm, the
// leader's tactic and its command cost, the leadership strength and the unit's soldiers.
#include <cstdint>

#include "battle/field/unit_formation.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/tactics.h"
#include "rules/sort_func_value.h"

namespace sort_func {

namespace {

// The unit's leading officer; null when he cannot be found.
const CPerson* pcUnitLeader(const CUnitFormation* unit) {
    if (unit == nullptr) {
        return nullptr;
    }
    const CPerson* leader = cGetPersonElement()->pcGetPerson(unit->eGetBushouID());
    return leader != nullptr && leader->pGetRecord() != nullptr ? leader : nullptr;
}

}  // namespace

int32_t nUnitValue(const CUnitFormation* unit, E_UNITSORT key, int32_t /*position*/) {
    const CPerson* leader = pcUnitLeader(unit);
    if (leader == nullptr) {
        return kNoValue;
    }
    switch (key) {
    case UNITSORT_PERSON:
        return leader->eGetNumber();
    case UNITSORT_NAME:
        // Compared by the leader's name reading instead.
        return kNoValue;
    case UNITSORT_TOUSOTSU:
        return unit->nGetTousotsu();
    case UNITSORT_CHIRYOKU:
        return unit->nGetChiryoku();
    case UNITSORT_BURYOKU:
        return unit->nGetBuryoku();
    case UNITSORT_HEIKA:
        return unit->eGetHeika();
    case UNITSORT_TACTICS:
        return leader->eGetTactics();
    case UNITSORT_SAIHAI: {
        const CTactics* tactics = cGetTacticsElement()->pcGetTactics(leader->eGetTactics());
        if (tactics == nullptr || tactics->pGetRecord() == nullptr) {
            return kNoValue;
        }
        return tactics->pGetRecord()->nGet<STacticsSaveData::kCost>();
    }
    case UNITSORT_TOUSOTSU_STRENGTH:
        return unit->nGetTousotsuStatus();
    case UNITSORT_HEIRYOKU:
        return unit->nGetHeiryoku();
    case UNITSORT_SHOUHEI:
        return unit->nGetShouhei();
    default:
        return kNoValue;
    }
}

const char* strGetUnitSortRuby(const CUnitFormation* unit) {
    const CPerson* leader = pcUnitLeader(unit);
    return leader != nullptr ? leader->strGetFullNameRuby() : nullptr;
}

}  // namespace sort_func
