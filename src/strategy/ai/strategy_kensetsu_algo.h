// The strategy AI's decision on construction.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyKensetsuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
