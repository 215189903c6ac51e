// Secret plan 24 on the target's city techniques: the hindered ones stopped while the plan runs, the
// enabled ones applied again when it ends.
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc_city_tech.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/hisaku_outcome_journal.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"

namespace strategy_hisaku_cmd_ctrl_fuuto_cpp {

// The city-technique entities the plan looks at, and the statuses it acts on.
constexpr int32_t kEntityNum = 9;
constexpr int32_t kStatusEnabled = 0;
constexpr int32_t kStatusHindered = 2;
constexpr int32_t kPlanFuuto = 24;

// For every city target manages, fn (city, slot) on each of the first nine slots in status; how many.
template <typename F>
int32_t nForEachSlotIn(const CForce* target, int32_t status, F fn) {
    int32_t done = 0;
    if (target == nullptr) {
        return done;
    }
    ECity cities[40];
    const int32_t count = quorfunc::GatherForceManagingCity(target->eGetNumber(), cities);
    for (int32_t i = 0; i < count && i < 40; ++i) {
        CCity* city = realm_lookup::pcBoundCity(cities[i]);
        for (int32_t slot = 0; city != nullptr && slot < kEntityNum; ++slot) {
            if (city->eGetCityTechStatus(slot) == status) {
                fn(city, slot);
                ++done;
            }
        }
    }
    return done;
}

}  // namespace strategy_hisaku_cmd_ctrl_fuuto_cpp

int32_t CStrategyHisakuCmdCtrl::SetFuutoEffectCityTech(const CForce* target) {
    using namespace strategy_hisaku_cmd_ctrl_fuuto_cpp;
    return nForEachSlotIn(target, kStatusHindered, [](CCity* city, int32_t slot) {
        quorfunc::ResetAfterLoseCityTechEntity(city, city->eGetCityTechEntity(slot));
        quorfunc::StopHeisouSeizou(city, city->eGetCityTech(static_cast<uint32_t>(slot)));
    });
}

int32_t CStrategyHisakuCmdCtrl::ResetFuutoEffectCityTech(const CForce* target) {
    using namespace strategy_hisaku_cmd_ctrl_fuuto_cpp;
    const int32_t done = nForEachSlotIn(target, kStatusEnabled, [](CCity* city, int32_t slot) {
        quorfunc::SetAfterGetCityTechEntity(city, city->eGetCityTechEntity(slot));
    });
    if (target != nullptr) {
        SHisakuOutcome outcome;
        outcome.eKind = SHisakuOutcome::KIND_UNSEAL;
        outcome.eHisaku = static_cast<EHisaku>(kPlanFuuto);
        outcome.eTargetForce = target->eGetNumber();
        outcome.nCount = done;
        hisaku_outcome_journal::Add(outcome);
    }
    return done;
}
