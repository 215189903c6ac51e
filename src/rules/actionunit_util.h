// Action-unit utilities of the rules library (actionunit_util): the classes of unit commands,
// releasing a building and whether a unit is on the side of a force or district.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CActionUnit;
class CHouse;

namespace actionunit_util {

// Sets the house's worker to -1 and returns the house; nothing (null) for a missing house.
CHouse* ClearHouse(EHouse house);

// Whether a command code lies in first..last; a free slot's code, -1, lies in no class.
constexpr bool IsCommandCodeIn(int32_t command, uint32_t first, uint32_t last) {
    return static_cast<uint32_t>(command) - first <= last - first;
}
// The code classes of the unit tests below, for walks that read each unit's code once.
constexpr bool IsTurnCommandCode(int32_t command) { return IsCommandCodeIn(command, 0, 1); }
constexpr bool IsForceCommandCode(int32_t command) { return IsCommandCodeIn(command, 2, 9); }
constexpr bool IsMoveCommandCode(int32_t command) { return IsCommandCodeIn(command, 10, 13); }

// Command classes of a unit (false for a null unit; a free unit, command -1, is in none):
// gold and food collection, which yield every turn (0, 1);
bool IsTurnCommand(const CActionUnit* unit);
// the force's commands from conscription to patrol (2..9);
bool IsForceCommand(const CActionUnit* unit);
// the commands that travel: diplomacy, transport, moving and returning (10..13);
bool IsMoveCommand(const CActionUnit* unit);
// the commands whose cancelling is reported: production, plan development and research (3, 5, 6).
bool IsCancelReport(const CActionUnit* unit);
// Whether the command posts its officers to buildings: 0..4 and 6..9.
bool IsHaizokuType(int32_t command);

// Whether the unit's top officer stands with force f: true when he has no district, false when his
// district is missing, else whether that district belongs to f. False for a null unit or one
// without officers.
bool IsAllyActionUnit(const CActionUnit* unit, EForce force);
// Whether the unit's top officer belongs to district d; false for a null unit or one without officers.
bool IsAllyActionUnit(const CActionUnit* unit, EDistrict district);

}  // namespace actionunit_util
