// Least body of the stipend commit: salary and loyalty rise by the tuned steps.
#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"
#include "strategy/turn/turn_officer_step_util.h"

// Journals the stipend decision and then raises each listed officer who can be found. The record
// holds the count as given, the district and the clamped list, and is appended before anything
// changes. Both steps are read once ahead of the loop, so every officer in the list gets the same
// raise.
void CStrategyKazouCmdCtrl::PostProcess(SStrategyKazouCmdParam& param) {
    const int32_t count = std::clamp(param.nCount, 0, SStrategyKazouCmdParam::kPersonMax);
    CCommitFields()
        .Add(param.nCount)
        .Add(param.nDistrict)
        .AddList(param.aePerson, count)
        .Append("CStrategyKazouCmdCtrl::PostProcess");

    constexpr int32_t kParamSalaryStep = 295;
    constexpr int32_t kParamLoyaltyStep = 296;
    const int64_t salaryStep = nAdjustParam(kParamSalaryStep);
    const int64_t loyaltyStep = nAdjustParam(kParamLoyaltyStep);
    for (int32_t i = 0; i < count; ++i) {
        CPerson* person = realm_lookup::pcValidPerson(param.aePerson[i]);
        if (person == nullptr) {
            continue;
        }
        // The new stipend is worked out in full here, held to 0 and the maximum, whereas loyalty
        // is passed on as a step for AddChuusei to apply.
        const int64_t salary = std::clamp<int64_t>(person->nGetHouroku() + salaryStep, 0, turn_officer_step::kHourokuMax);
        turn_officer_step::SetHourokuToWish(*person, static_cast<int32_t>(salary));
        turn_officer_step::AddChuusei(*person, loyaltyStep);
    }
}
