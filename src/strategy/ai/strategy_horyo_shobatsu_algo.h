// The strategy AI's decision on treatment of captives: which prisoners of a computer force are
// executed and which released; the others stay captive.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_base_algo.h"

class CForce;

class CStrategyHoryoShobatsuAlgo : public CStrategyBaseAlgo {
public:
    // Room of each officer list of one run.
    static constexpr int32_t kListMax = 1500;

    void Update(CTacMainBase* screen) override;

    // The gate and the candidates: the prisoners in the cities of the force's managed districts, in
    // list order, who are not the ruler's favourites or close kin (nor, during the scripted surrender,
    // officers 67, 807 and 826). True when there is at least one.
    bool bCheckExecute(EPerson* candidates, int32_t& count, CForce* force);
    // The verdicts, candidates ranked by best ability and number; true when either list holds an
    // officer, false also when a candidate's record is missing.
    bool bLoopPerson(EPerson* candidates, int32_t count, EPerson* executeList, int32_t& executeCount,
                     EPerson* releaseList, int32_t& releaseCount, CForce* force);
    // Commits the executions, then the releases, in the ruler's city.
    void ExecuteShobatsu(const EPerson* executeList, int32_t executeCount, const EPerson* releaseList,
                         int32_t releaseCount, CForce* force);
};
