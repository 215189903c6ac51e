// Action-unit utilities of the rules library (actionunit_util): command kinds, building release and
// alliance of units.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CActionUnit;
class CHouse;

namespace actionunit_util {

// Whether the command posts its officers to buildings: commands 0 and 6..9.
bool IsHaizokuType(int32_t command);
// Sets the house's worker to -1; nothing (null) for a house number of 480 or more.
CHouse* ClearHouse(EHouse house);

// Whether the unit belongs to or is allied with the district. Stand-in: the unit's district is the
// district; records the call.
bool IsAllyActionUnit(const CActionUnit* unit, EDistrict district);

}  // namespace actionunit_util
