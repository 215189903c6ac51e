// The strategy AI's decision on stipend increases.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyKazouAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
