// City utilities of the rules library (city_util): movement costs and city distances.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

struct SCityCostData;

namespace city_util {

// Loads the 40 x 40 city distances from their resource (computing them when it cannot be read);
// returns whether the resource was read. Stand-in: records the call and returns false.
bool bLoadCityDistanceData();

// Fills the first cost array with the movement cost from the city to every city (-1 unreachable);
// returns 0 when the city does not exist or, unless force-free is set, has no force. Stand-in:
// records the call, sets -1 everywhere and 0 at the city itself, and returns 1 for an existing city.
int32_t nGetEnableIdouCost(ECity city, SCityCostData& data, int32_t forceFree, int32_t arg);

}  // namespace city_util
