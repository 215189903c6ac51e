// The strategy AI's decision on transport.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyYusouAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
