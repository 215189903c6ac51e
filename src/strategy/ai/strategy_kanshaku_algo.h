// The strategy AI's decision on granting of ranks.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyKanshakuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
