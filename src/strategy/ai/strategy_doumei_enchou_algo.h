// The strategy AI's decision on alliance extensions.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyDoumeiEnchouAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
