// The strategy AI's manager: the tally of soldiers committed in action units. (The AI's shared
// helpers, CStrategyAlgoUtil, are declared in strategy/ai/strategy_algo_util.h.)
#pragma once

#include <cstdint>

class CActionUnit;

class CStrategyAlgoManager {
public:
    // Updates the AI's tally of the soldiers committed in action units (made: 1 when the unit is made,
    // 0 when it ends). Stand-in until the AI exists: records the call with the unit's slot and made.
    static void UpdateJissitsuHeisou(CActionUnit* unit, int32_t made);
};
