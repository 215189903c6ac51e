// The strategy AI's decision on rewards.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyHoubiAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
