// The strategy AI's view of a force's neighbours: which forces own cities next to its own.
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "strategy/ai/strategy_algo_util.h"

// Walks district by district through the cities the force manages and looks up the owner of every
// neighbouring city. Owners go to out in the order first met, each once, with count as their
// number; a null force or record leaves count at 0.
void CStrategyAlgoUtil::GatherNearbyForce(const CForce* force, EForce* out, int32_t& count, int32_t enemiesOnly) {
    count = 0;
    if (force == nullptr || force->pGetRecord() == nullptr) {
        return;
    }
    const EForce self = force->eGetNumber();
    bool listed[CForce::kForceNum] = {};
    int32_t districtNum = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtNum);
    for (int32_t d = 0; d < districtNum; ++d) {
        const CDistrict* district = districts[d];
        for (int32_t k = 0; district != nullptr && k < district->nGetManagingCityNum(); ++k) {
            const CCity* city = district->pcGetManagingCity(k);
            for (uint32_t n = 0; city != nullptr && n < static_cast<uint32_t>(CCity::kNearbyNum); ++n) {
                const CCity* nearby = pcBound(cGetCityElement()->pcGetCity(city->eGetNearbyCity(n)));
                const EForce owner = nearby != nullptr ? nearby->eGetForce() : static_cast<EForce>(-1);
                // The range test must come first, since owner indexes listed: the -1 of a missing
                // city becomes 4294967295 as unsigned and is skipped here.
                if (static_cast<uint32_t>(owner) >= static_cast<uint32_t>(CForce::kForceNum) || owner == self ||
                    listed[owner] || (enemiesOnly != 0 && !force->IsEnemy(owner))) {
                    continue;
                }
                listed[owner] = true;
                // A null out still yields the count; otherwise the caller's array needs room for
                // each owner found, at most kForceNum.
                if (out != nullptr) {
                    out[count] = owner;
                }
                ++count;
            }
        }
    }
}
