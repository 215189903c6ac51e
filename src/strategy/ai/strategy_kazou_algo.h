// The strategy AI's decision on stipend increases: officers of a computer district paid too little
// for their worth, or not loyal enough, are raised one step each while the money allows.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_base_algo.h"

class CStrategyKazouAlgo : public CStrategyBaseAlgo {
public:
    static constexpr int32_t kListMax = 1500;
    // The spare money (gold plus the month's balance) every raise needs.
    static constexpr int32_t kExtraMoney = 3000;

    void Update(CTacMainBase* screen) override;

    // The gate and the candidates of the district's cities, ordered so that the first to be raised
    // stands last; true when there is at least one.
    bool bCheckExecute(EPerson* list, int32_t& count);
    // Walks the candidates from the end and commits the raises; stops when the money runs short or a
    // record is missing.
    void LoopCity(EPerson* list, int32_t& count);
    // The salary the officer should reach: the larger of W + P and W + ((M - 60) / 10) x P, W the salary
    // he wants, M his best ability and P the raise step.
    static int32_t nCalcTargetHouroku(int32_t wish, int32_t bestAbility, int32_t step);
};
