// The strategy AI's decision on withdrawal requests.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyTettaiYouseiAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
