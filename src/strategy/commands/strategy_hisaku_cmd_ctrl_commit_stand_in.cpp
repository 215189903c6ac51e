// Least body of the secret-plan activation commit: the plan becomes active against its target and
// the points are paid; the target's guard, the presentation and the immediate effects come later.
#include <cstdint>

#include "gamedata/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/stand_in_journal.h"
#include "rules/force_util.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"

void CStrategyHisakuCmdCtrl::PostProcess(SStrategyHisakuCmdParam& param, CTacMainBase* screen) {
    static_cast<void>(screen);
    g_CommitJournal.Append("CStrategyHisakuCmdCtrl::PostProcess",
                           {param.eHisaku, param.eForce, param.eTargetForce, param.ePerson, param.nHisakuPoint});
    g_StandInJournal.Record("CStrategyHisakuCmdCtrl::PostProcess", param.eHisaku, param.eForce, param.eTargetForce,
                            param.ePerson);

    CForce* force = realm_lookup::pcValidForce(param.eForce);
    if (force == nullptr) {
        return;
    }
    const CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(param.eHisaku));
    if (plan == nullptr) {
        return;
    }
    if (static_cast<uint32_t>(param.eTargetForce) >= static_cast<uint32_t>(CForce::kForceNum) &&
        plan->eGetType() == HISAKU_TYPE_OWN) {
        param.eTargetForce = param.eForce;
    }
    if (realm_lookup::pcValidForce(param.eTargetForce) == nullptr ||
        realm_lookup::pcValidPerson(force->eGetSovereign()) == nullptr ||
        realm_lookup::pcValidPerson(param.ePerson) == nullptr) {
        return;
    }

    force->SetHisakuActive(param.eHisaku);
    force->SetHisakuCounter(plan->nGetTerm());
    force->SetHisakuTargetForce(param.eTargetForce);
    force_util::MakeAllAttackHisakuData();
    const int64_t left = static_cast<int64_t>(force->nGetHisakuPoint()) - param.nHisakuPoint;
    force->SetHisakuPoint(static_cast<int32_t>(FuncMinMax<int64_t>(0, left, CForce::kHisakuPointMax)));
}
