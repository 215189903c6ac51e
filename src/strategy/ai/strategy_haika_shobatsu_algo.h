// The strategy AI's decision on punishment of subordinates.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyHaikaShobatsuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
