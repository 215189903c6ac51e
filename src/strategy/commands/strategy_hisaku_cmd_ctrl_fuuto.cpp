// Secret plan 24 on the target's city techniques: the hindered ones stopped while the plan runs, the
// enabled ones applied again when it ends.
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc_city_tech.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"

namespace strategy_hisaku_cmd_ctrl_fuuto_cpp {

// The city-technique entities the plan looks at, and the statuses it acts on.
constexpr int32_t kEntityNum = 9;
constexpr int32_t kStatusEnabled = 0;
constexpr int32_t kStatusHindered = 2;

// For every city target manages, fn (city, slot) on each of the first nine slots in status.
template <typename F>
void ForEachSlotIn(const CForce* target, int32_t status, F fn) {
    if (target == nullptr) {
        return;
    }
    ECity cities[40];
    const int32_t count = quorfunc::GatherForceManagingCity(target->eGetNumber(), cities);
    for (int32_t i = 0; i < count && i < 40; ++i) {
        CCity* city = realm_lookup::pcBoundCity(cities[i]);
        for (int32_t slot = 0; city != nullptr && slot < kEntityNum; ++slot) {
            if (city->eGetCityTechStatus(slot) == status) {
                fn(city, slot);
            }
        }
    }
}

}  // namespace strategy_hisaku_cmd_ctrl_fuuto_cpp

void CStrategyHisakuCmdCtrl::SetFuutoEffectCityTech(const CForce* target) {
    using namespace strategy_hisaku_cmd_ctrl_fuuto_cpp;
    ForEachSlotIn(target, kStatusHindered, [](CCity* city, int32_t slot) {
        quorfunc::ResetAfterLoseCityTechEntity(city, city->eGetCityTechEntity(slot));
        quorfunc::StopHeisouSeizou(city, city->eGetCityTech(static_cast<uint32_t>(slot)));
    });
}

void CStrategyHisakuCmdCtrl::ResetFuutoEffectCityTech(const CForce* target) {
    using namespace strategy_hisaku_cmd_ctrl_fuuto_cpp;
    ForEachSlotIn(target, kStatusEnabled, [](CCity* city, int32_t slot) {
        quorfunc::SetAfterGetCityTechEntity(city, city->eGetCityTechEntity(slot));
    });
}
