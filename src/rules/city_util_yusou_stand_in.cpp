// Least form of the transport travel time of the city rules, until the city graph rules exist: the
// cost is the cities' fixed distance, with each call recorded.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"
#include "rules/city_util.h"

namespace city_util {

int32_t nGetYusouNeedTurn(const CCity* from, const CCity* to) {
    g_StandInJournal.Record("city_util::nGetYusouNeedTurn", from != nullptr ? from->eGetNumber() : -1,
                            to != nullptr ? to->eGetNumber() : -1);
    if (from == nullptr || to == nullptr) {
        return 0;
    }
    const int32_t cost = from->GetCityDistanceData().anCost[to->eGetNumber()];
    if (cost < 0) {
        return -1;
    }
    constexpr int32_t kHisakuMuteiYusou = 4;  // transports arrive the next month
    const CForce* force = cGetForceElement()->pcGetForce(from->eGetForce());
    if (force != nullptr && force->IsDataValid() && force->eGetHisakuActive() == kHisakuMuteiYusou) {
        return 1;
    }
    constexpr int32_t kParamYusouCostPerTurn = 49;
    const int32_t perTurn = FuncMax(nGetAdjustParam(static_cast<EAdjustParam>(kParamYusouCostPerTurn)), 1);
    return FuncMax((cost + perTurn - 1) / perTurn, 1);
}

}  // namespace city_util
