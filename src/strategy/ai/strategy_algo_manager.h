// The strategy AI's manager: the tally of soldiers committed in action units and the per-city roles
// of its turn analysis. (The AI's shared helpers, CStrategyAlgoUtil, are declared in
// strategy/ai/strategy_algo_util.h.)
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CActionUnit;

class CStrategyAlgoManager {
public:
    // Updates the AI's tally of the soldiers committed in action units (made: 1 when the unit is made,
    // 0 when it ends). Stand-in until the AI exists: records the call with the unit's slot and made.
    static void UpdateJissitsuHeisou(CActionUnit* unit, int32_t made);

    // Per-city roles from the AI's turn analysis: a shadow striker (a city that strikes from behind
    // the front) and a midfielder (a city between the front and the rear). Least form until the turn
    // analysis exists: no city has a role (false), and each call is recorded with the city.
    static bool bIsShadowStriker(ECity city);
    static bool bIsMidFielder(ECity city);
};
