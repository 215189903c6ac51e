// The strategy AI's decision on raid requests to foreign tribes.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CStrategyShuugekiYouseiAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;
};
