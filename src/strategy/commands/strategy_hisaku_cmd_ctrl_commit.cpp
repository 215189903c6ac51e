// The secret-plan activation commit: the target's guard (a computer target guards whenever it can
// pay the guard point, the player is asked), the plan made active against its target unless blocked,
// the points paid by the acting force and, after a guard, by the target, the plans' two immediate
// effects (plan 4 hastens moves and transports, plan 24 seals hindered city techniques) and the
// presentation: the animation when the player's force is involved, the player's gate movie, the
// computer's narration and opening effect; the guard and the effects kept in the plans' outcome record.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "rules/force_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/hisaku_outcome_journal.h"
#include "strategy/commands/hisaku_presentation.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/mapfx/tac_hisaku_anime.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/hisaku_effect.h"
#include "strategy/turn/tacs_bgm.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace strategy_hisaku_cmd_ctrl_commit_cpp {

// The player's guard: too few points, the guard officer's offer, the question.
constexpr uint32_t kMsgCannotGuard = 10219;
constexpr uint32_t kMsgOfferGuard = 10220;
constexpr uint32_t kMsgAskGuard = 10531;
// A computer force's plan told to the player: an own-force plan, a plan against another force.
constexpr uint32_t kMsgComputerOwnPlan = 10520;
constexpr uint32_t kMsgComputerOtherPlan = 10532;
constexpr int32_t kSeCannotGuard = 24;
constexpr int32_t kVoiceOfferGuard = 8;
constexpr int32_t kFadeMs = 2000;
constexpr uint32_t kAnimeFlags = 0x80000;
// The plans with an immediate effect: hastened moves, sealed city techniques.
constexpr int32_t kPlanHaste = 4;
constexpr int32_t kPlanFuuto = 24;
// The commands plan 4 hastens: transport and move.
constexpr int32_t kCmdYusou = 11;
constexpr int32_t kCmdIdou = 12;

// The player's target decides whether to guard: too few points are told (10219); otherwise the guard
// officer offers (10220) and the player is asked (10531). The music goes back to the map's first and
// fades out afterwards.
bool bAskPlayerGuard(CPerson* guard, const CForce& target, const CHisaku& plan, const CPerson* actingRuler,
                     EPerson officer, int32_t guardPoint, int32_t held) {
    ChangeMainBGM();
    bool tried = false;
    if (guard != nullptr) {
        CMsgArgs speech = turn_realm::MakeSpeechArgs(held < guardPoint ? kMsgCannotGuard : kMsgOfferGuard, guard,
                                                     actingRuler);
        speech.SetBase(0, &plan);
        if (held < guardPoint) {
            turn_realm::PlaySE(kSeCannotGuard);
            turn_realm::Speak(guard, speech);
        } else {
            CPerson* targetRuler = realm_lookup::pcValidPerson(target.eGetSovereign());
            sndmgrPlaySenryakuVoice(guard, targetRuler,
                                    static_cast<E_SENRYAKU_VOICE>(kVoiceOfferGuard));
            turn_realm::Speak(guard, speech);
            CMsgArgs question(kMsgAskGuard);
            question.SetBase(0, guard);
            question.SetBase(0, &plan);
            question.SetNum(0, target.nCalcGuardHisakuRate(plan.eGetIndex(), officer));
            question.SetNum(1, guardPoint);
            question.SetNum(2, held);
            tried = hisaku_presentation::bAsk(question);
        }
    }
    sndmgrFadeOutBGM(kFadeMs);
    return tried;
}

// A computer force's plan told to the player.
void NarrateComputerPlan(const CHisaku& plan, const CForce& target, const CPerson* actingRuler,
                         const CPerson* officer) {
    if (plan.eGetType() == HISAKU_TYPE_OWN) {
        CMsgArgs args(kMsgComputerOwnPlan);
        args.SetBase(0, actingRuler);
        args.SetBase(0, &plan);
        turn_realm::Narrate(args);
    } else if (!target.IsPlayers()) {
        CMsgArgs args(kMsgComputerOtherPlan);
        args.SetBase(0, officer);
        args.SetBase(1, realm_lookup::pcValidPerson(target.eGetSovereign()));
        args.SetBase(0, &plan);
        turn_realm::Narrate(args);
    }
}

// Plan 4: every move and transport of the force arrives at the next turn.
int32_t nHastenUnits(EForce force) {
    int32_t hastened = 0;
    CActionUnitElement* units = cGetActionUnitElement();
    for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
        CActionUnit* unit = units->pcGetActionUnit(static_cast<EActionUnit>(u));
        if (unit == nullptr || unit->eGetForce() != force) {
            continue;
        }
        if (unit->eGetCommand() == kCmdYusou || unit->eGetCommand() == kCmdIdou) {
            unit->SetCounter(1);
            ++hastened;
        }
    }
    return hastened;
}

}  // namespace strategy_hisaku_cmd_ctrl_commit_cpp

void CStrategyHisakuCmdCtrl::PostProcess(SStrategyHisakuCmdParam& param, CTacMainBase* screen) {
    using namespace strategy_hisaku_cmd_ctrl_commit_cpp;
    g_CommitJournal.Append("CStrategyHisakuCmdCtrl::PostProcess",
                           {param.eHisaku, param.eForce, param.eTargetForce, param.ePerson, param.nHisakuPoint});
    const hisaku_presentation::CCommitScope scope(screen);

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
    CForce* target = realm_lookup::pcValidForce(param.eTargetForce);
    CPerson* actingRuler = realm_lookup::pcValidPerson(force->eGetSovereign());
    CPerson* officer = realm_lookup::pcValidPerson(param.ePerson);
    if (target == nullptr || actingRuler == nullptr || officer == nullptr) {
        return;
    }

    const bool aimed = plan->eGetType() == HISAKU_TYPE_OTHER;
    const bool players = force->IsPlayers();
    const bool shown = aimed && (players || target->IsPlayers());
    CTacHisakuAnime anime;
    if (shown) {
        sndmgrFadeOutBGM(kFadeMs);
        anime.Create(kAnimeFlags, screen, nullptr);
        const STacHisakuAnimeData opening{param.ePerson, static_cast<EPerson>(-1), param.eHisaku, 0,
                                          players ? 1 : 0, 0, 0};
        anime.Action(0, &opening);
        if (target->IsPlayers()) {
            anime.SetVisible(0);
        }
    }

    // The guard.
    CPerson* guard = realm_lookup::pcValidPerson(target->eCalcGuardHisaku(param.eHisaku));
    const int32_t guardPoint = plan->nCalcGuardHisakuPoint();
    const int32_t targetPoints = target->nGetHisakuPoint();
    bool tried = false;
    bool blocked = false;
    int32_t rate = 0;
    int32_t draw = -1;
    if (aimed) {
        if (target->IsPlayers()) {
            tried = bAskPlayerGuard(guard, *target, *plan, actingRuler, param.ePerson, guardPoint, targetPoints);
        } else {
            tried = guard != nullptr && guardPoint <= targetPoints;
        }
        if (tried) {
            rate = target->nCalcGuardHisakuRate(param.eHisaku, param.ePerson);
            draw = quorfunc::RandI(99, param.eForce, param.eHisaku, force->nGetHisakuPoint(), targetPoints);
            blocked = rate > draw;
        }
    }
    const EPerson guardNumber = guard != nullptr ? guard->eGetNumber() : static_cast<EPerson>(-1);
    SHisakuOutcome outcome;
    outcome.eHisaku = param.eHisaku;
    outcome.eForce = param.eForce;
    outcome.eTargetForce = param.eTargetForce;
    if (aimed) {
        outcome.eGuard = guardNumber;
        outcome.bTried = tried ? 1 : 0;
        outcome.nRate = rate;
        outcome.nDraw = draw;
        outcome.bBlocked = blocked ? 1 : 0;
        hisaku_outcome_journal::Add(outcome);
    }
    if (shown) {
        const STacHisakuAnimeData shownOutcome{param.ePerson, guardNumber,      param.eHisaku,   rate,
                                          players ? 1 : 0, tried ? 1 : 0, blocked ? 0 : 1};
        anime.Action(1, &shownOutcome);
        anime.Destroy();
        if (tried && blocked) {
            ChangeMainBGM();
        }
    }

    // The report.
    if (players && !blocked) {
        hisaku_presentation::PlayGateMovie(param.eHisaku, force->strGetName());
    } else if (!players && screen != nullptr && realm_lookup::pcValidForce(quorfunc::eGetUserForce()) != nullptr) {
        // A computer's plan is told only to a player watching the strategy screen.
        NarrateComputerPlan(*plan, *target, actingRuler, officer);
    }
    if (screen != nullptr && !players) {
        doHisakuBiginningEffect_sub(param.eHisaku, screen, force, target, officer, guard, tried ? 1 : 0,
                                    blocked ? 1 : 0);
    }

    if (!blocked) {
        force->SetHisakuActive(param.eHisaku);
        force->SetHisakuCounter(plan->nGetTerm());
        force->SetHisakuTargetForce(param.eTargetForce);
        force_util::MakeAllAttackHisakuData();
        if (plan->eGetIndex() == kPlanFuuto) {
            outcome.eKind = SHisakuOutcome::KIND_SEAL;
            outcome.nCount = SetFuutoEffectCityTech(target);
            hisaku_outcome_journal::Add(outcome);
        }
    }
    const int64_t left = static_cast<int64_t>(force->nGetHisakuPoint()) - param.nHisakuPoint;
    force->SetHisakuPoint(static_cast<int32_t>(FuncMinMax<int64_t>(0, left, CForce::kHisakuPointMax)));
    if (players) {
        force->SetTemplateHisaku(CForce::kTemplateTarget, param.eTargetForce);
        force->SetTemplateHisaku(CForce::kTemplatePlan, param.eHisaku);
        force->SetTemplateHisaku(CForce::kTemplateOfficer, param.ePerson);
        force->SetTemplateHisaku(CForce::kTemplateGuard, guardNumber);
        force->SetTemplateHisaku(CForce::kTemplateTried, tried ? 1 : 0);
        force->SetTemplateHisaku(CForce::kTemplateBlocked, blocked ? 1 : 0);
    }
    if (tried) {
        target->SetHisakuPoint(targetPoints - guardPoint);
    }
    if (!blocked && plan->eGetIndex() == kPlanHaste) {
        outcome.eKind = SHisakuOutcome::KIND_HASTE;
        outcome.nCount = nHastenUnits(param.eForce);
        hisaku_outcome_journal::Add(outcome);
    }
    if (!blocked) {
        quorfunc::AddHisakuCnt(param.eHisaku, param.eForce);
    }
}
