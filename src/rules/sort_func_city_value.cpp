// City sort values: the integer each city key gives for a city (ownership, neighbours, front line,
// house slots, soldiers, the reference city's costs and distances, mission targets).
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func_value.h"
#include "strategy/ai/strategy_algo_manager.h"

namespace sort_func {

namespace {

constexpr int32_t kManySoldiers = 10000;

// The existing neighbour in slot i; null for an empty slot or a number naming no city.
const CCity* pcNeighbour(const CCity& city, uint32_t i) {
    return cGetCityElement()->pcGetCity(city.eGetNearbyCity(i));
}

// Whether b is one of the six neighbours of a.
bool IsNeighbourOf(const CCity& a, ECity b) {
    for (uint32_t i = 0; i < CCity::kNearbyNum; ++i) {
        const CCity* near = pcNeighbour(a, i);
        if (near != nullptr && near->eGetNumber() == b) {
            return true;
        }
    }
    return false;
}

// The houses of the city's slots (held to the 12 slots a city has) whose kind matches: their number,
// or the sum of their design levels. Kind -1 counts the empty slots.
int32_t nCountSlots(const CCity& city, EHouseDesignKind kind, bool levels) {
    int32_t sum = 0;
    for (int32_t k = 0; const CHouse* house = city.pcGetHouseSlot(k); ++k) {
        if (house->eGetKind() == kind) {
            sum += levels ? house->nGetDesignLevel() : 1;
        }
    }
    return sum;
}

// The reference city's entry for this city in one of its per-city tables; absent when there is no
// reference city or this city's number is outside the tables.
bool bRefTableEntry(const CCity& city, bool costTable, int32_t& value) {
    const uint32_t n = static_cast<uint32_t>(city.eGetNumber());
    if (pcSortRefCity == nullptr || pcSortRefCity->pGetRecord() == nullptr ||
        n >= static_cast<uint32_t>(CCity::kCityNum)) {
        return false;
    }
    const SCityCostData& data = costTable ? pcSortRefCity->GetCityCostData() : pcSortRefCity->GetCityDistanceData();
    value = data.anCost[n];
    return true;
}

// Whether some existing force runs a mission for the reference force against a city next to this one.
bool IsNearRefForceMissionTarget(const CCity& city) {
    if (pcSortRefForce == nullptr || pcSortRefForce->pGetRecord() == nullptr) {
        return false;
    }
    const EForce client = pcSortRefForce->eGetNumber();
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f));
        if (force == nullptr || force->eGetMissionClient() != client) {
            continue;
        }
        const CCity* target = cGetCityElement()->pcGetCity(force->eGetMissionCity());
        if (target != nullptr && IsNeighbourOf(*target, city.eGetNumber())) {
            return true;
        }
    }
    return false;
}

// The neighbours held by the city's own force: their number, or their largest soldiers (0 for none).
int32_t nSameForceNeighbours(const CCity& city, bool maxSoldiers) {
    const EForce force = city.eGetForce();
    int32_t count = 0;
    int32_t most = 0;
    for (uint32_t i = 0; i < CCity::kNearbyNum; ++i) {
        const CCity* near = pcNeighbour(city, i);
        if (near == nullptr || near->eGetForce() != force) {
            continue;
        }
        ++count;
        const int32_t soldiers = near->pGetRecord()->nGet<SCitySaveData::kSoldier>();
        most = count == 1 || soldiers > most ? soldiers : most;
    }
    return maxSoldiers ? most : count;
}

bool IsNeighbourOnFrontLine(const CCity& city) {
    for (uint32_t i = 0; i < CCity::kNearbyNum; ++i) {
        if (const CCity* near = pcNeighbour(city, i)) {
            int32_t enemyNear = 0;
            int32_t exposed = 0;
            near->IsFrontLine(enemyNear, exposed);
            if (enemyNear != 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int32_t nCityValue(const CCity* city, E_CITYSORT key) {
    if (city == nullptr || city->pGetRecord() == nullptr) {
        return 0;
    }
    const SCitySaveData& r = *city->pGetRecord();
    const ECity number = city->eGetNumber();
    switch (key) {
    case CITYSORT_NUMBER:
        return number;
    case CITYSORT_AKICHI:
        return nFlag(city->bIsAkichi());
    case CITYSORT_TYPE_IS_0:
    case CITYSORT_TYPE_IS_1:
    case CITYSORT_TYPE_IS_2:
    case CITYSORT_TYPE_IS_3:
    case CITYSORT_TYPE_IS_4:
        return nFlag(city->eGetCityType() == key - CITYSORT_TYPE_IS_0);
    case CITYSORT_TYPE_IS_4_OR_5:
        return nFlag(city->eGetCityType() == 4 || city->eGetCityType() == 5);
    case CITYSORT_NOT_FRONT_LINE:
    case CITYSORT_NOT_FRONT_LINE2: {
        int32_t enemyNear = 0;
        int32_t exposed = 0;
        city->IsFrontLine(enemyNear, exposed);
        return nFlag((key == CITYSORT_NOT_FRONT_LINE ? enemyNear : exposed) == 0);
    }
    case CITYSORT_NEAR_FRONT_LINE:
        return nFlag(IsNeighbourOnFrontLine(*city));
    case CITYSORT_SHADOW_STRIKER:
        return nFlag(g_pStrategyAlgoManager != nullptr && g_pStrategyAlgoManager->bIsShadowStriker(number));
    case CITYSORT_MID_FIELDER:
        return nFlag(g_pStrategyAlgoManager != nullptr && g_pStrategyAlgoManager->bIsMidFielder(number));
    case CITYSORT_ORDERABLE_PERSON_NUM: {
        int32_t count = 0;
        quorfunc::GetEnableOrderPersonArray(const_cast<CCity*>(city), nullptr, count, 1, 0, 0);
        return count;
    }
    case CITYSORT_SOLDIER:
        return r.nGet<SCitySaveData::kSoldier>();
    case CITYSORT_TOUSEKI:
        return r.nGet<SCitySaveData::kTouseki>();
    case CITYSORT_SHOUSHA:
        return r.nGet<SCitySaveData::kShousha>();
    case CITYSORT_KEIKAI_CITY_NUM: {
        ECity watch[CCity::kNearbyNum];
        return city->nGetKeikaiCity(watch, static_cast<ECity>(-1));
    }
    case CITYSORT_NONE_18:
    case CITYSORT_NONE_19:
        return 0;
    case CITYSORT_GAKUSHA_NUM:
        return nCountSlots(*city, HOUSE_DESIGN_KIND_GAKUSHA, false);
    case CITYSORT_GAKUSHA_LEVEL_SUM:
        return nCountSlots(*city, HOUSE_DESIGN_KIND_GAKUSHA, true);
    case CITYSORT_EMPTY_SLOT_NUM:
        return nCountSlots(*city, HOUSE_DESIGN_KIND_NONE, false);
    case CITYSORT_EMPTY_SLOT_NUM_OR_KIND5:
        // The slot count is held to the slots a city has, like the slot walks.
        return city->nGetHouseDesignKindNum(HOUSE_DESIGN_KIND_GAKUSHA, 1, 0, nullptr) >= 2
                   ? FuncMinMax(0, city->nGetHouseSlotNum(), CCity::kHouseSlotMax)
                   : nCountSlots(*city, HOUSE_DESIGN_KIND_NONE, false);
    case CITYSORT_PRINCIPAL:
        return nFlag(city->IsPrincipalCity());
    case CITYSORT_SOVEREIGN_CITY:
        return nFlag(city->IsSovereignCity());
    case CITYSORT_NOT_BUNDAN:
        return nFlag(city->nGetBundanFlag() == 0);
    case CITYSORT_FORCE:
        return city->eGetForce();
    case CITYSORT_IS_REF_CITY:
        // No reference city matches no city.
        return nFlag(pcSortRefCity != nullptr && pcSortRefCity->pGetRecord() != nullptr &&
                     pcSortRefCity->eGetNumber() == number);
    case CITYSORT_TMP_DATA:
        return nGetCityTmpData(number);
    case CITYSORT_SAME_FORCE_AS_REF:
        return nFlag(pcSortRefCity != nullptr && pcSortRefCity->pGetRecord() != nullptr &&
                     pcSortRefCity->eGetForce() == city->eGetForce());
    case CITYSORT_SAME_DISTRICT_AS_REF:
        return nFlag(pcSortRefCity != nullptr && pcSortRefCity->pGetRecord() != nullptr &&
                     pcSortRefCity->eGetDistrict() == city->eGetDistrict());
    case CITYSORT_IN_REF_DISTRICT:
        return nFlag(pcSortRefDistrict != nullptr && pcSortRefDistrict->pGetRecord() != nullptr &&
                     city->eGetDistrict() == pcSortRefDistrict->eGetNumber());
    case CITYSORT_COST_FROM_REF: {
        int32_t cost = 0;
        if (!bRefTableEntry(*city, true, cost)) {
            return 0;
        }
        // Unreachable cities come after every reachable one when sorting ascending.
        return cost < 0 ? kNoValue : cost;
    }
    case CITYSORT_DISTANCE_FROM_REF: {
        int32_t distance = 0;
        return bRefTableEntry(*city, false, distance) ? distance : 0;
    }
    case CITYSORT_NEAR_REF: {
        int32_t distance = 0;
        return nFlag(bRefTableEntry(*city, false, distance) && (distance == 0 || distance == 1));
    }
    case CITYSORT_IS_PLAYERS:
        return nFlag(city->IsPlayers());
    case CITYSORT_SOLDIER_OVER_10000:
        return nFlag(r.nGet<SCitySaveData::kSoldier>() > kManySoldiers);
    case CITYSORT_SAME_FORCE_NEIGHBOUR_NUM:
        return nSameForceNeighbours(*city, false);
    case CITYSORT_DEFENSE:
        return city->nCalcDefense();
    case CITYSORT_SOVEREIGN_DISTRICT: {
        const CDistrict* district = cGetDistrictElement()->pcGetDistrict(city->eGetDistrict());
        return nFlag(district != nullptr && district->IsSovereignDistrict());
    }
    case CITYSORT_NEAR_MISSION_TARGET:
        return nFlag(IsNearRefForceMissionTarget(*city));
    case CITYSORT_NEIGHBOUR_SOLDIER_MAX:
        return nSameForceNeighbours(*city, true);
    default:
        return 0;
    }
}

}  // namespace sort_func
