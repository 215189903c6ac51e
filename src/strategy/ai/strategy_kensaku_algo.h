// The strategy AI's decision on search proposals.
#pragma once

#include <cstdint>

#include "rules/quorfunc_kensaku.h"
#include "strategy/ai/strategy_base_algo.h"

class CStrategyKensakuAlgo : public CStrategyBaseAlgo {
public:
    // At most one search for the force's active plan per run: the plan's own effect when it is of
    // use, else the completion once the plan is far enough along, else a preparation.
    void Update(CTacMainBase* screen) override;

    // The start test: a computer district of a force with an active plan and no search made this
    // turn, past its gates; fills up to three candidates and their count (true when some).
    bool bCheckExecute(SKensakuCandidates& list, CForce* force);
    // The index of the chosen candidate, -1 for none.
    int32_t nDecideKensaku(const SKensakuCandidates& list, CForce* force);
};
