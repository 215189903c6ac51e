// The strategy AI's decision on goods negotiation.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyBusshiKoushouAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
