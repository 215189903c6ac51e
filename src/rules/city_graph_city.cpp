// Small city rules of the city utilities: the soldiers of a new force's city and whether a city is
// under the formation-breaking influence of an enemy neighbour.
#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "rules/city_graph_lookup.h"
#include "rules/city_util.h"

namespace city_util {

namespace {

// Soldiers a new force's city starts with.
constexpr EAdjustParam kParamNewForceCitySoldier = static_cast<EAdjustParam>(510);
// The technique whose working in a city breaks the formations of its enemy neighbours.
constexpr ECityTech kCityTechHeihoujinKanpa = static_cast<ECityTech>(32);

}  // namespace

int32_t InitNewForceCitySoldier(CCity* city, int32_t flag) {
    if (city == nullptr || city->pGetRecord() == nullptr) {
        return 0;
    }
    const int32_t soldiers = flag != 0 ? FuncMinMax(0, nGetAdjustParam(kParamNewForceCitySoldier), CCity::kSoldierMax) : 0;
    city->SetSoldier(soldiers);
    return soldiers;
}

bool bIsRecievedHeihoujinKanpa(const CCity* city) {
    const CForce* force = city != nullptr && city->pGetRecord() != nullptr ? graph::pcCityForce(*city) : nullptr;
    if (force == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(graph::kNearbyNum); ++i) {
        const int32_t n = city->eGetNearbyCity(i);
        if (graph::pcEnemyForceOfCity(*force, n) != nullptr && graph::pcCity(n)->IsCityTechEnabled(kCityTechHeihoujinKanpa)) {
            return true;
        }
    }
    return false;
}

}  // namespace city_util
