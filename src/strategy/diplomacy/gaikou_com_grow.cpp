// An envoy's chance to grow in politics after a successful negotiation.
#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_growth.h"
#include "strategy/diplomacy/gaikou_com.h"

namespace gaikou_com_grow {

// Lets an envoy grow in person parameter 3 when the negotiation succeeded, the envoy can still
// grow in it, and adjust parameter 477 exceeds a number drawn with the force and the envoy among
// its arguments.
constexpr EParamPerson kGrowSeiji = static_cast<EParamPerson>(3);
constexpr ESkill kGrowNoSkill = static_cast<ESkill>(-1);
constexpr EGrowUpTrigger kGrowTriggerGaikou = static_cast<EGrowUpTrigger>(5);
constexpr EAdjustParam kParamGrowChance = static_cast<EAdjustParam>(477);

}  // namespace gaikou_com_grow

void DoGaikouGrowUp(CPerson* envoy, CForce* force, int32_t success) {
    namespace g = gaikou_com_grow;
    if (envoy == nullptr || force == nullptr) {
        return;
    }
    // Drawn before success is looked at, so a failed negotiation makes the draw too.
    const int32_t r = quorfunc::RandI(99, force->eGetNumber(), force->CalcMeisei(), envoy->eGetNumber(), 0);
    // The comparison is strict: with a parameter of 30, a draw of 29 grows and a draw of 30 does
    // not.
    if (success > 0 && envoy->IsEnableGrow(g::kGrowSeiji) && nGetAdjustParam(g::kParamGrowChance) > r) {
        const int32_t isPlayer = force->IsPlayers() ? 1 : 0;
        quorfunc::DoBushouGrowUp(envoy->eGetNumber(), g::kGrowSeiji, 1, g::kGrowNoSkill, g::kGrowTriggerGaikou,
                                 isPlayer, isPlayer);
    }
}
