// The foreign tribes' events pointed out on the force map.
#include "strategy/turn/foreigner_report.h"

#include <cstdint>

#include "gamedata/realm/city.h"
#include "strategy/screen/force_map.h"

namespace foreigner_report {

namespace {
// The blink of a foreign event: three times, waiting for it to end.
constexpr int32_t kForeignerBlinkCount = 3;
constexpr int32_t kForeignerBlinkWait = 1;
}  // namespace

void PointOutCity(ECity city) {
    CForceMap* map = pGetForceMap();
    if (map == nullptr || static_cast<uint32_t>(city) >= static_cast<uint32_t>(CCity::kCityNum)) {
        return;
    }
    int32_t flags[CCity::kCityNum] = {};
    flags[city] = 1;
    map->BlinkCities(flags, kForeignerBlinkCount, kForeignerBlinkWait);
    map->UpdateUI();
}

}  // namespace foreigner_report
