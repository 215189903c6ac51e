// The strategy AI's decision on sorties.
#pragma once

#include "strategy/ai/strategy_base_algo.h"

class CCity;

class CStrategyShutsujinAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;

    // Asks an ally, by an envoy, to join an attack from source on target; at most one request per call.
    void ExecuteYouseinDecideShutsujinLoopCity(CCity* source, CCity* target);
};
