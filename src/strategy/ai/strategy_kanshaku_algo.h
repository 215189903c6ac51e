// The strategy AI's decision on granting of ranks: the rank holders of the whole force are chosen
// anew and the changes committed.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_base_algo.h"

class CStrategyKanshakuAlgo : public CStrategyBaseAlgo {
public:
    static constexpr int32_t kListMax = 1500;

    void Update(CTacMainBase* screen) override;

    // The gate (not a player's district, wake turn, standing, some rank the force may grant) and the
    // force's officers other than its ruler; true when there is at least one.
    bool bCheckExecute(EPerson* list, int32_t& count);
    // Chooses the holder of every rank and commits the new holders and the holders who lose their
    // rank (also when nothing changes); nothing when a listed officer's record is missing.
    void ExecuteKanshaku(const EPerson* list, int32_t count);
};
