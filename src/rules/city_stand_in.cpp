// Stand-ins of the city rules the city records call: each records the call.
#include "gamedata/game_data.h"
#include "gamedata/realm/city_kinds.h"
#include "gamedata/stand_in_journal.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"

namespace city_util {

int32_t nGetEnableIdouCost(ECity city, SCityCostData& data, int32_t forceFree, int32_t arg) {
    g_StandInJournal.Record("city_util::nGetEnableIdouCost", city, forceFree, arg);
    const CCity* handle = cGetCityElement()->pcGetCity(city);
    if (handle == nullptr || (forceFree == 0 && handle->eGetForce() == -1)) {
        return 0;
    }
    for (int32_t& cost : data.anCost) {
        cost = -1;
    }
    data.anCost[city] = 0;
    return 1;
}

}  // namespace city_util
