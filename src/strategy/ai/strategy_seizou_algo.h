// The strategy AI's decision on weapon production.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategySeizouAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
