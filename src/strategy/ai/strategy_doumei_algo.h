// The strategy AI's decision on alliance proposals: an envoy proposes an alliance to a neighbour.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyDoumeiAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
