// The cities a secret plan reaches, as the secret-plan command computes them for the maps.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;

// The colour word of a city the plan does not reach.
inline constexpr uint32_t kHisakuCityNotReached = 0x1000000u;

// Writes one word per city 0 to 39 into out: kHisakuCityNotReached for a city plan does not reach
// when force by runs it against target, another colour word for a reached city.
int32_t nCalcHisakuCities(EHisaku plan, const CForce* by, const CForce* target, int32_t a, int32_t b, uint32_t* out);
