// The strategy AI's decision on officer movement.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyIdouAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
