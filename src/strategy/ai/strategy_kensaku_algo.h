// The strategy AI's decision on search proposals.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyKensakuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
