// The strategy AI's test of whether a secret plan counts as available to a force.
#include <cstdint>

#include "gamedata/game_data.h"
#include "strategy/ai/strategy_algo_util.h"

bool CStrategyAlgoUtil::bCheckEffectiveHisaku(CForce* force, EHisaku plan, int32_t a, int32_t b, int32_t c) {
    if (force == nullptr) {
        return false;
    }
    if (a != 0 || b != 0 || c != 0 || force->eGetKaihatsuchuuHisaku() == plan || force->IsHaveHisaku(plan)) {
        return true;
    }
    return force->eGetHisakuActive() == plan;
}
