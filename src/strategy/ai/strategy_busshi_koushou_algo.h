// The strategy AI's decision on goods negotiation: a computer-run district sends an envoy to another
// force to negotiate for one of its officers held prisoner, a technology, soldiers, food, gold or an
// item.
#pragma once

#include <cstdint>

#include "strategy/ai/strategy_base_algo.h"

enum EGaikouNaiyou : int32_t;

class CStrategyBusshiKoushouAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;

    // The gates; fills the forces that would receive the force's envoy (room kGaikouForceMax) and the
    // envoy candidates (room kGaikouPersonMax).
    bool bCheckExecute(CForce* force, EForce* forces, int32_t& forceCount, EPerson* envoys, int32_t& envoyCount);
    // The goods to ask for and the force to ask, tried kind by kind (prisoners, technologies,
    // soldiers, food, gold, items); null when no negotiation would settle.
    CForce* pcDecideKibouBusshi(CForce* force, const EForce* forces, int32_t forceCount, CPerson* tempPerson,
                                EGaikouNaiyou& kind);
    // The envoy to the force for goods of the kind; null when none.
    CPerson* pcDecidePerson(CForce* force, CForce* target, EGaikouNaiyou kind, EPerson* envoys, int32_t& envoyCount,
                            CPerson* tempPerson) const;
    // Sends the envoy to the target for goods of the kind.
    void ExecuteBusshiKoushou(CPerson* envoy, CForce* target, EGaikouNaiyou kind);
};
