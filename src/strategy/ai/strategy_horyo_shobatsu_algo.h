// The strategy AI's decision on treatment of captives.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyHoryoShobatsuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
