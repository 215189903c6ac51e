// The strategy AI's decision on technique research.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyGihouKenkyuuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
