// The strategy AI's decision on facility extension.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyZouchikuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
