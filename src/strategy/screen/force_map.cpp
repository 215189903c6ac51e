// The force map's city icon levels: how far a city has grown, by its facilities.
#include "strategy/screen/force_map.h"

#include "gamedata/game_data.h"

namespace {

constexpr int32_t kIconCityTechFirst = 12;  // city technologies 12..15 show the largest icon
constexpr int32_t kIconCityTechLast = 15;
constexpr int32_t kIconLevelSumSmall = 20;
constexpr int32_t kIconLevelSumMiddle = 40;

}  // namespace

int32_t CForceMap::nGetCityIconLevel(ECity city) {
    const CCity* handle = pcBound(cGetCityElement()->pcGetCity(city));
    if (handle == nullptr) {
        return 0;
    }
    for (int32_t tech = kIconCityTechFirst; tech <= kIconCityTechLast; ++tech) {
        if (handle->IsEnoughHouseForCityTech(static_cast<ECityTech>(tech))) {
            return 4;
        }
    }
    const int32_t sum = handle->nGetHouseDesignLevelSum(1);
    return sum < kIconLevelSumSmall ? 1 : (sum < kIconLevelSumMiddle ? 2 : 3);
}
