// District utilities of the rules library (district_util): a district's sovereign and the starting
// gold and food of a new force's seat.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CDistrict;

namespace district_util {

// The sovereign of d's force; -1 for a null district or when its force is missing.
EPerson eGetSovereign(const CDistrict* d);
// The starting gold and food of d, the sovereign's district of a force created before the game
// starts, by n, the number of cities that force owns: gold = min(tuning 511, tuning 512 + n x tuning
// 513) and food = min(tuning 515 + n x tuning 516, tuning 514), each held to 0..10,000,000.
void InitNewForceMoneyFood(CDistrict* d, uint32_t n);

}  // namespace district_util
