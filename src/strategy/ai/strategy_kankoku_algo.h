// The strategy AI's decision on surrender recommendations.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyKankokuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
