// The strategy AI's decision on recruitment and search.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyTouyouTansakuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
