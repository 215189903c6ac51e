// How a command action's ExecuteCommand fills an action unit: the first free unit of the table,
// cleared, then made with the command's officers, place, target and counter (every other field 0,
// purpose, second city and supply kind none).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CActionUnit;
class CPerson;

namespace cmd_unit_fill {

// What a command stores beside its officers.
struct SUnitFill {
    EQuorCmd eCommand;
    EDistrict eDistrict;
    ECity eCity;
    int32_t nTarget;
    int32_t nCounter;
    int32_t nFlagA;
};

// Takes the first free unit, clears it and makes it with the officers (five slots, -1 free) and the
// facility of each slot; null when all 1,300 units are in use (nothing else happens then).
CActionUnit* pMakeUnit(const SUnitFill& fill, const EPerson* persons, const EHouse* houses);
// One officer at his facility: his district from his record, his present city, the facility for
// slot 0. Null, and no unit taken, for a null officer.
CActionUnit* pMakeHouseUnit(EQuorCmd command, CPerson* person, EHouse house, int32_t target, int32_t counter,
                            int32_t flagA);

}  // namespace cmd_unit_fill
