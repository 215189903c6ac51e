// The strategy AI's choice of the technology a force researches next.
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/record_table.h"
#include "gamedata/technology.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_wish.h"
#include "strategy/ai/strategy_algo_util.h"

// Gathers the technologies that reasons, indexed by technology number with kTechnologyNum entries,
// marks as available, has them sorted for the force and returns the first one's record.
CTechnology* CStrategyAlgoUtil::pcDecideTechnology(CForce* force, const EResultExpAvailTechno* reasons) {
    if (force == nullptr || reasons == nullptr) {
        return nullptr;
    }
    ETechnology candidates[CTechnology::kTechnologyNum];
    int32_t count = 0;
    for (int32_t t = 0; t < CTechnology::kTechnologyNum; ++t) {
        if (reasons[t] == RESULT_EXP_AVAIL_TECHNO_OK) {
            // Packs the hits in ascending number: OK at 3 and 7 only gives {3, 7} and count 2.
            candidates[count++] = static_cast<ETechnology>(t);
        }
    }
    // Past here candidates[0] is always set; with count 0 it would be read uninitialised.
    if (count == 0) {
        return nullptr;
    }
    quorfunc::SortDesireTechnology(force, candidates, count, 0);
    return pcBound(cGetTechnologyElement()->pcGetTechnology(candidates[0]));
}
