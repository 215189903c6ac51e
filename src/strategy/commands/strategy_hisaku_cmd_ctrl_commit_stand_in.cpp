// Least body of the secret-plan activation commit: the target's guard (a computer target guards
// whenever it can pay the guard point, the player is asked), the plan made active against its target
// unless blocked, the points paid by the acting force and, after a guard, by the target. The player's
// plan set off plays its movie in the secret-plan window; the rest of the presentation and the
// speeches are recorded only; the plans' immediate effects come later.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "core/system/cafe_system.h"
#include "for_cafe/video/movie_manager.h"
#include "for_cafe/video/movie_window.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/stand_in_journal.h"
#include "rules/force_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/framework/window_system.h"

namespace {

// The player's guard question: the guard, the plan, the rate, the guard point and the points held.
constexpr uint32_t kHisakuCommitMsgAskGuard = 10531;

bool bHisakuCommitAskGuard(const CPerson& guard, const CHisaku& plan, int32_t rate, int32_t guardPoint, int32_t held) {
    CMsgArgs question(kHisakuCommitMsgAskGuard);
    question.SetBase(0, &guard);
    question.SetBase(0, &plan);
    question.SetNum(0, rate);
    question.SetNum(1, guardPoint);
    question.SetNum(2, held);
    return bYesNoNarration(CreateMessage(question), nullptr);
}

// The player's plan set off: its movie under the force's banner, modally, with the focus taken from
// every view meanwhile. Nothing without the movie manager (the program makes it at start-up).
void PlayHisakuMovie(EHisaku plan, const char* forceName) {
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (CMovieManager::GetInstance() == nullptr || system == nullptr) {
        return;
    }
    CView* focus = g_WindowSystem.pGetFocusView();
    g_WindowSystem.SetFocusView(nullptr, 0);
    {
        CMovieHisakuGateWindow window(plan, forceName, 0, 1, 0);
        window.Initialize(SMovieWindowParam{system->pGetAllocator(), CMovieWindow::kDefaultPriority});
        window.DoModal();
    }
    g_WindowSystem.SetFocusView(focus, 0);
}

}  // namespace

void CStrategyHisakuCmdCtrl::PostProcess(SStrategyHisakuCmdParam& param, CTacMainBase* screen) {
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

    CForce* target = realm_lookup::pcValidForce(param.eTargetForce);
    const bool aimed = plan->eGetType() == HISAKU_TYPE_OTHER;
    const CPerson* guard = aimed ? realm_lookup::pcValidPerson(target->eCalcGuardHisaku(param.eHisaku)) : nullptr;
    const int32_t guardPoint = plan->nCalcGuardHisakuPoint();
    const int32_t targetPoints = target->nGetHisakuPoint();
    bool tried = false;
    if (guard != nullptr && guardPoint <= targetPoints) {
        // The player's target is asked whether to guard; a computer target always does.
        tried = !target->IsPlayers() ||
                bHisakuCommitAskGuard(*guard, *plan, target->nCalcGuardHisakuRate(param.eHisaku, param.ePerson),
                                      guardPoint, targetPoints);
    }
    int32_t rate = 0;
    bool blocked = false;
    if (tried) {
        rate = target->nCalcGuardHisakuRate(param.eHisaku, param.ePerson);
        blocked = rate > quorfunc::RandI(99, param.eForce, param.eHisaku, force->nGetHisakuPoint(), targetPoints);
    }
    if (aimed && (force->IsPlayers() || target->IsPlayers())) {
        // The plan's animation with the guard's outcome: plan, guard, rate, not blocked.
        g_StandInJournal.Record("CTacHisakuAnime::Action", param.eHisaku, guard != nullptr ? guard->eGetNumber() : -1,
                                rate, blocked ? 0 : 1);
    }
    if (force->IsPlayers() && !blocked) {
        PlayHisakuMovie(param.eHisaku, force->strGetName());
    }
    if (screen != nullptr && !force->IsPlayers()) {
        ShowHisakuSerifu(plan, force, target, tried ? 1 : 0, blocked ? 1 : 0);
    }

    if (!blocked) {
        force->SetHisakuActive(param.eHisaku);
        force->SetHisakuCounter(plan->nGetTerm());
        force->SetHisakuTargetForce(param.eTargetForce);
        force_util::MakeAllAttackHisakuData();
    }
    const int64_t left = static_cast<int64_t>(force->nGetHisakuPoint()) - param.nHisakuPoint;
    force->SetHisakuPoint(static_cast<int32_t>(FuncMinMax<int64_t>(0, left, CForce::kHisakuPointMax)));
    if (tried) {
        target->SetHisakuPoint(targetPoints - guardPoint);
    }
    if (!blocked) {
        quorfunc::AddHisakuCnt(param.eHisaku, param.eForce);
    }
}
