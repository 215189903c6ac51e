// The strategy AI's decision on secret-plan activation.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyHisakuHatsudouAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
