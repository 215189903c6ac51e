// Least body of the judgement commit: executions, releases and dismissals without their scenes.
#include <algorithm>
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"

// Journals the record, then applies the verdict to each listed officer in the order given, with
// the quiet flag set and no reports. The raw count is logged, while the held count limits both the
// logged list and the loop.
void CStrategyShobatsuCmdCtrl::PostProcess(SStrategyShobatsuCmdParam& param) {
    const int32_t count = std::clamp(param.nCount, 0, SStrategyShobatsuCmdParam::kPersonMax);
    CCommitFields()
        .Add(param.nVerdict)
        .Add(param.nCount)
        .Add(param.eCity)
        .AddList(param.aePerson, count)
        .Append("CStrategyShobatsuCmdCtrl::PostProcess");

    constexpr int32_t kQuiet = 1;
    for (int32_t i = 0; i < count; ++i) {
        CPerson* person = realm_lookup::pcValidPerson(param.aePerson[i]);
        // Numbers that name no valid person are skipped, and the rest of the list still runs.
        if (person == nullptr) {
            continue;
        }
        // The verdict is tested before captivity, so a captive is also killed under
        // kVerdictExecute.
        if (param.nVerdict == SStrategyShobatsuCmdParam::kVerdictExecute) {
            quorfunc::KillPerson(person->eGetNumber(), static_cast<EPerson>(-1), kQuiet, 0);
        } else if (person->IsHoryo()) {
            quorfunc::ReleaseHoryo(person->eGetNumber(), kQuiet);
        } else {
            person->DoGeya(static_cast<EForce>(-1), kQuiet);
        }
    }
}
