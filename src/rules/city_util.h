// City utilities of the rules library (city_util): movement costs and city distances.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
struct SCityCostData;

namespace city_util {

// Loads the 40 x 40 city distances from their resource (computing them when it cannot be read);
// returns whether the resource was read. Stand-in: records the call and returns false.
bool bLoadCityDistanceData();

// Fills the first cost array with the movement cost from the city to every city (-1 unreachable);
// returns 0 when the city does not exist or, unless force-free is set, has no force. Stand-in:
// records the call, sets -1 everywhere and 0 at the city itself, and returns 1 for an existing city.
int32_t nGetEnableIdouCost(ECity city, SCityCostData& data, int32_t forceFree, int32_t arg);

// The turns an envoy needs from source to dest: the source's fixed distance to dest, plus 1 when
// extra is not 0, over tuning parameter 48 (held to at least 1), rounded up and at least 1; 0 when
// either city is missing. Least form until the city graph rules exist: also records the call.
int32_t nGetIdouNeedTurnForGaikou(ECity dest, ECity source, int32_t extra);

// The months a transport from one city to another needs: 0 when a city is missing, -1 when the
// destination cannot be reached, 1 while the source force's active secret plan is 4, otherwise the
// cost over tuning parameter 49 (held to at least 1), rounded up and at least 1. Least form until the
// city graph rules exist: the cost is the source's fixed distance to the destination, and the call is
// recorded.
int32_t nGetYusouNeedTurn(const CCity* from, const CCity* to);

}  // namespace city_util
