// Least form of the envoy travel time of the city rules, until the city graph rules exist: the
// distance formula over the cities' fixed distance tables, with each call recorded.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"
#include "rules/city_util.h"

namespace city_util {

int32_t nGetIdouNeedTurnForGaikou(ECity dest, ECity source, int32_t extra) {
    g_StandInJournal.Record("city_util::nGetIdouNeedTurnForGaikou", dest, source, extra);
    const CCity* to = cGetCityElement()->pcGetCity(dest);
    const CCity* from = cGetCityElement()->pcGetCity(source);
    if (to == nullptr || from == nullptr) {
        return 0;
    }
    constexpr int32_t kParamMoveCostPerTurn = 48;
    const int32_t perTurn = FuncMax(nGetAdjustParam(static_cast<EAdjustParam>(kParamMoveCostPerTurn)), 1);
    const int32_t distance = from->GetCityDistanceData().anCost[dest] + (extra != 0 ? 1 : 0);
    return FuncMax((distance + perTurn - 1) / perTurn, 1);
}

}  // namespace city_util
