// The strategy AI's decision on goods purchase.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyBusshiKounyuuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
