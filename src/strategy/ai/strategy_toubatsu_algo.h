// The strategy AI's decision on subjugation of foreign tribes.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyToubatsuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
