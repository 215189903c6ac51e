// The strategy AI's decision on raid requests: a computer-run district pays a foreign tribe's force to
// raid a city of a neighbouring rival.
#pragma once

#include <cstdint>

#include "strategy/ai/strategy_base_algo.h"

class CStrategyShuugekiYouseiAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;

    // The gates; fills the foreign forces that may be asked (room kGaikouForeignerMax) and the envoy
    // candidates (room kGaikouPersonMax).
    bool bCheckExecute(CForce* force, EForeignerForce* list, int32_t& count, EPerson* envoys, int32_t& envoyCount);
    // The foreign forces the force may ask now: able to take its request, with a tribe whose counter
    // is within this month's limit, and no envoy of the force on the way to them. Returns the count.
    int32_t nGetTargetFForce(CForce* force, EForeignerForce* list, int32_t& count) const;
    // The city the foreign force would be asked to raid for the force, best first; null when none.
    CCity* pcGetShuugekiTargetCity(CForce* force, CForeignerForce* foreign) const;
    // Picks the foreign force, its envoy and its target and commits the first affordable request.
    void LoopFForce(CForce* force, EForeignerForce* list, int32_t count, EPerson* envoys, int32_t& envoyCount);
};
