// The game's production-boost settings (game block word +264) and the question whether a city's
// houses produce boosted.
#pragma once

#include <cstdint>

#include "gamedata/game_block.h"
#include "gamedata/realm/house_design.h"

// Who produces boosted, per type: 0 nobody, 1 the player's cities, 2 the others, 3 all.
inline constexpr SRawField kProductBoostGold = RawSignedBits(264, 31, 28);
inline constexpr SRawField kProductBoostFood = RawSignedBits(264, 27, 24);
inline constexpr SRawField kProductBoostSoldier = RawSignedBits(264, 23, 20);

// Whether the houses of the city produce type boosted; never for fame (or any type but 0..2), and
// never for a city that does not exist.
bool IsHouseProductBoosted(EProductionType type, ECity city);

class CForce;
// The cost after the force's construction plan: plan 21 active scales it by parameter 792 (less
// parameter 793 when boosted); unchanged without a force or that plan.
int32_t nApplyConstructionPlan(int32_t cost, const CForce* force);
