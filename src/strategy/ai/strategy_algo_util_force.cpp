// The strategy AI's view of a force's neighbours: which forces own cities next to its own.
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "strategy/ai/strategy_algo_util.h"

void CStrategyAlgoUtil::GatherNearbyForce(const CForce* force, EForce* out, int32_t& count, int32_t enemiesOnly) {
    count = 0;
    if (force == nullptr || force->pGetRecord() == nullptr) {
        return;
    }
    ECity cities[CCity::kCityNum];
    const int32_t n = force->GatherNearbyCities(cities, enemiesOnly);
    bool listed[CForce::kForceNum] = {};
    for (int32_t i = 0; i < n && i < CCity::kCityNum; ++i) {
        const CCity* city = g_GameData.cGetCityElement()->pcGetCity(cities[i]);
        const EForce owner = city != nullptr ? city->eGetForce() : static_cast<EForce>(-1);
        if (static_cast<uint32_t>(owner) >= static_cast<uint32_t>(CForce::kForceNum) || listed[owner]) {
            continue;
        }
        listed[owner] = true;
        if (out != nullptr) {
            out[count] = owner;
        }
        ++count;
    }
}
