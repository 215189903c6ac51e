// The strategy AI's decision on sorties.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyShutsujinAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
