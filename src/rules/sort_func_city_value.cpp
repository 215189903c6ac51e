// City sort values. Least form until the full city keys exist: the number, the city type, the
// academies of the city's house slots and the temporary value; every other key gives 0.
#include <cstdint>

#include "gamedata/game_data.h"
#include "rules/sort_func_value.h"

namespace sort_func {

namespace {

// The academies (house kind 5) among the city's house slots: their number, or their design levels' sum.
int32_t nSumGakusha(const CCity& city, bool levels) {
    int32_t sum = 0;
    const int32_t base = city.eGetNumber() * CHouse::kHousePerCity;
    for (int32_t k = 0; k < city.nGetHouseSlotNum() && k < CHouse::kHousePerCity; ++k) {
        const CHouse* house = cGetHouseElement()->pcGetHouse(static_cast<EHouse>(base + k));
        if (house != nullptr && house->eGetKind() == HOUSE_DESIGN_KIND_GAKUSHA) {
            sum += levels ? house->nGetDesignLevel() : 1;
        }
    }
    return sum;
}

}  // namespace

int32_t nCityValue(const CCity* city, E_CITYSORT key) {
    if (city == nullptr || city->pGetRecord() == nullptr) {
        return 0;
    }
    switch (key) {
    case CITYSORT_NUMBER:
        return city->eGetNumber();
    case CITYSORT_TYPE_IS_0:
    case CITYSORT_TYPE_IS_1:
    case CITYSORT_TYPE_IS_2:
    case CITYSORT_TYPE_IS_3:
    case CITYSORT_TYPE_IS_4:
        return city->eGetCityType() == key - CITYSORT_TYPE_IS_0 ? 1 : 0;
    case CITYSORT_TYPE_IS_4_OR_5:
        return city->eGetCityType() == 4 || city->eGetCityType() == 5 ? 1 : 0;
    case CITYSORT_GAKUSHA_NUM:
        return nSumGakusha(*city, false);
    case CITYSORT_GAKUSHA_LEVEL_SUM:
        return nSumGakusha(*city, true);
    case CITYSORT_TMP_DATA:
        return nGetCityTmpData(city->eGetNumber());
    default:
        return 0;
    }
}

}  // namespace sort_func
