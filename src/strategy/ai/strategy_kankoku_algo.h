// The strategy AI's decision on surrender recommendations: a computer district sends an envoy to
// advise a neighbouring force to surrender.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_base_algo.h"

class CForce;
class CPerson;

class CStrategyKankokuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;

    // The start test: the gates, no envoy on the way, the neighbours narrowed in place to those that
    // may be advised (forces, room 40) and the envoy candidates (persons, room kGaikouPersonMax).
    bool bCheckExecute(EForce* forces, int32_t& forceCount, EPerson* persons, int32_t& personCount, CForce* force);
    // The provisional envoy: the best politician, the lower number among equals (sorts the list).
    CPerson* pcDecideTempPerson(EPerson* persons, int32_t& personCount);
    // Only the last force left is considered: the player's force directly, a computer force when the
    // judgement of the provisional envoy's advice succeeds. Null otherwise.
    CForce* pcDecideKankoku(const EForce* forces, int32_t forceCount, CForce* force, CPerson* provisional);
    // The envoy sent: the best politician the target's ruler does not hate.
    CPerson* pcDecidePerson(EPerson* persons, int32_t& personCount, CForce* target);
    // The commit with the surrender-recommendation purpose.
    void ExecuteKankoku(CForce* target, CPerson* envoy);
};
