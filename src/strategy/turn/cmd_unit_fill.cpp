// Filling an action unit for a command as it is given.
#include "strategy/turn/cmd_unit_fill.h"

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"

namespace cmd_unit_fill {

// Turns an order into a stored action unit: pMakeHouseUnit spreads one officer and his facility
// over five-slot arrays, and pMakeUnit writes such arrays into a free unit of the table.
CActionUnit* pMakeUnit(const SUnitFill& fill, const EPerson* persons, const EHouse* houses) {
    CActionUnit* unit = pcBound(cGetActionUnitElement()->pcGetEmptyActionUnit());
    if (unit == nullptr) {
        return nullptr;
    }
    unit->Clear();
    unit->MakeUnit(fill.eCommand, persons, fill.eDistrict, fill.eCity, fill.nTarget, fill.nCounter, 0, 0, 0, 0,
                   fill.nFlagA, 0, houses, kNoIndex, static_cast<ECity>(kNoIndex), kNoIndex);
    return unit;
}

CActionUnit* pMakeHouseUnit(EQuorCmd command, CPerson* person, EHouse house, int32_t target, int32_t counter,
                            int32_t flagA) {
    // Tested before a unit is taken, since the officer's number, district and city are read below.
    if (pcBound(person) == nullptr) {
        return nullptr;
    }
    constexpr EPerson kFree = kNoPerson;
    constexpr EHouse kNoHouse = static_cast<EHouse>(kNoIndex);
    const EPerson persons[CActionUnit::kPersonSlots] = {person->eGetNumber(), kFree, kFree, kFree, kFree};
    // Facilities pair with officers by slot, so this one stands beside the officer in slot 0.
    const EHouse houses[CActionUnit::kPersonSlots] = {house, kNoHouse, kNoHouse, kNoHouse, kNoHouse};
    const SUnitFill fill{command, person->eGetDistrict(), person->eGetLocationCity(), target, counter, flagA};
    return pMakeUnit(fill, persons, houses);
}

}  // namespace cmd_unit_fill
