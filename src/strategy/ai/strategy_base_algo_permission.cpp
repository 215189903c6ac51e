// The AI permission turn of a city: the month from which the decisions may act from it again.
#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "strategy/ai/strategy_base_algo.h"

namespace {

constexpr int32_t kAlgoPermissionTurnMax = 2047;

}  // namespace

void CStrategyBaseAlgo::SetAlgoPermissionTurn(CCity* city, int32_t delay) {
    if (city == nullptr) {
        return;
    }
    city->SetAiPermitTurn(FuncMin(g_GameData.nGetCurrentTurn() + delay, kAlgoPermissionTurnMax));
}

bool CStrategyBaseAlgo::bIsAlgoPermitted(const CCity* city) {
    return city != nullptr && g_GameData.nGetCurrentTurn() >= city->nGetAiPermitTurn();
}
