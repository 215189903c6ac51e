// The strategy AI's decision on goods purchase: a computer-run district buys food or soldiers from a
// foreign tribe by sending an envoy with the gold asked.
#pragma once

#include <cstdint>

#include "strategy/ai/strategy_base_algo.h"

class CStrategyBusshiKounyuuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;

    // The gates; fills the foreign forces to deal with (room kGaikouForeignerMax) and the envoy
    // candidates (room kGaikouPersonMax).
    bool bCheckExecute(CForce* force, EForeignerForce* foreigners, int32_t& foreignerCount, EPerson* envoys,
                       int32_t& envoyCount);
    // Food is wanted and its reserve (tuning parameter 846) plus the promised gold is at hand.
    bool bCheckNeedFood(CForce* force) const;
    // Soldiers are wanted and their reserve (tuning parameter 847) plus the promised gold is at hand.
    bool bCheckNeedSoldier(CForce* force) const;
    // Buys food (when wanted) else soldiers from the first foreign force, in request order, whose
    // best envoy the district can afford; at most one purchase.
    void LoopForce(CForce* force, EForeignerForce* foreigners, int32_t foreignerCount, EPerson* envoys,
                   int32_t envoyCount);
};
