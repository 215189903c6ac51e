// The speeches of a secret plan's opening: the plan's announcement, the guard's outcome and the
// player's side.
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace strategy_hisaku_cmd_ctrl_serifu_cpp {

// Chooses who speaks, with which message and sound, when a secret plan opens, from the plan's
// type, the guard flags and which side the player holds. ShowHisakuSerifu announces the plan in a
// message window, ShowBousakuSerifu tells how a tried guard ended, and ShowUserHisakuSerifu covers
// the player's own-force plan and plans nobody tried to guard. They share no state and return
// silently when a person they require is missing. Helpers look up rulers, fill the message
// arguments and turn a plan number into the line index the messages take.
constexpr uint32_t kMsgAnnounce = 10539;
// The guard's outcome: the player's target blocked / let through, the player's plan blocked / let
// through, between two computer forces blocked / let through.
constexpr uint32_t kMsgTargetBlocked = 10533;
constexpr uint32_t kMsgTargetThrough = 10534;
constexpr uint32_t kMsgActingBlocked = 10535;
constexpr uint32_t kMsgActingThrough = 10536;
constexpr uint32_t kMsgOthersBlocked = 10537;
constexpr uint32_t kMsgOthersThrough = 10538;
// The player's side: his own-force plan, his plan unguarded, a plan against him without a guard.
constexpr uint32_t kMsgUserOwn = 10523;
constexpr uint32_t kMsgUserUnguarded = 10521;
constexpr uint32_t kMsgUserAdviser = 10525;
// Played when the guard's outcome favours the player: his guard held, or his plan got through.
constexpr int32_t kSeGuard = 22;
// Played when things go against the player: his guard failed, his plan was blocked, or a plan
// aimed at him met no guard officer.
constexpr int32_t kVoiceGuard = 10;
constexpr int32_t kVoiceOwnPlan = 9;
constexpr int32_t kVoiceUnguarded = 15;
constexpr int32_t kBunkanVoiceBase = 52;
// The announcer of the guards between two computer forces.
constexpr EPerson kAnnouncer = static_cast<EPerson>(1350);

// The line index of a plan: plans 0 to 9 and 20 to 24 in order, plans 2 and 3 swapped; 0 otherwise.
int32_t nLineIndex(const CHisaku* plan) {
    // A null plan becomes -1, which passes every range below and ends at 0, the same index as plan
    // 0.
    const int32_t h = plan != nullptr ? plan->eGetIndex() : -1;
    if (h == 2 || h == 3) {
        // 5 - h exchanges the two: 2 gives 3 and 3 gives 2. This test must stand before the 0 to 9
        // range, which would return them unchanged.
        return 5 - h;
    }
    if (h >= 0 && h <= 9) {
        return h;
    }
    if (h >= 20 && h <= 24) {
        // Closes the gap after 9: plan 20 gives 10 and plan 24 gives 14, while a plan between,
        // such as 15, falls to 0.
        return h - 10;
    }
    return 0;
}

// A missing force and a missing ruler both come back as null, so callers need a single test for
// the two.
CPerson* pcRuler(const CForce* force) {
    return force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
}

void Voice(const CPerson* speaker, const CPerson* listener, int32_t kind) {
    // The sound call takes non-const persons, while the speeches hold const ones; the casts are
    // kept in this one place.
    sndmgrPlaySenryakuVoice(const_cast<CPerson*>(speaker), const_cast<CPerson*>(listener),
                            static_cast<E_SENRYAKU_VOICE>(kind));
}

// Four officers and the plan.
CMsgArgs Args(uint32_t message, const CHisaku* plan, const CPerson* p0, const CPerson* p1, const CPerson* p2,
              const CPerson* p3) {
    CMsgArgs args(message);
    args.SetBase(0, p0);
    args.SetBase(1, p1);
    args.SetBase(2, p2);
    args.SetBase(3, p3);
    args.SetBase(0, plan);
    return args;
}

}  // namespace strategy_hisaku_cmd_ctrl_serifu_cpp

void CStrategyHisakuCmdCtrl::ShowHisakuSerifu(const CHisaku* plan, const CForce* force1, const CForce* force2,
                                              int32_t /*flag1*/, int32_t /*flag2*/) {
    using namespace strategy_hisaku_cmd_ctrl_serifu_cpp;
    // Only the acting ruler is required. The other force's ruler goes into place 1 even when
    // pcRuler finds none.
    const CPerson* ruler = pcRuler(force1);
    if (plan == nullptr || ruler == nullptr) {
        return;
    }
    CREGION region;
    CMesWin::CalcEvMsgWinRegion(region);
    CMsgArgs args(kMsgAnnounce);
    args.SetBase(0, ruler);
    args.SetBase(1, pcRuler(force2));
    args.SetBase(0, plan);
    args.SetNum(0, nLineIndex(plan));
    MessageWindow(CreateMessage(args), region);
}

void CStrategyHisakuCmdCtrl::ShowBousakuSerifu(const CHisaku* plan, const CForce* force1, const CForce* force2,
                                               const CPerson* person1, const CPerson* person2, int32_t flag1,
                                               int32_t flag2) {
    using namespace strategy_hisaku_cmd_ctrl_serifu_cpp;
    const CPerson* actingRuler = pcRuler(force1);
    const CPerson* targetRuler = pcRuler(force2);
    // A non-zero flag1 means a guard was tried and a non-zero flag2 that it blocked the plan. An
    // untried guard has no outcome to tell, so it ends here, as does a plan not aimed at another
    // force.
    if (plan == nullptr || actingRuler == nullptr || targetRuler == nullptr || person1 == nullptr ||
        person2 == nullptr || plan->eGetType() != HISAKU_TYPE_OTHER || flag1 == 0) {
        return;
    }
    const bool blocked = flag2 != 0;
    // The target's side is tested first, then the acting side; the last branch is left for plans
    // between two computer forces. The speaker is the player's own officer: person2 guarding, or
    // person1 who set the plan going.
    if (force2->IsPlayers()) {
        if (blocked) {
            turn_realm::PlaySE(kSeGuard);
        } else {
            Voice(person2, targetRuler, kVoiceGuard);
        }
        turn_realm::Speak(person2, Args(blocked ? kMsgTargetBlocked : kMsgTargetThrough, plan, person2, targetRuler,
                                        person1, nullptr));
    } else if (force1->IsPlayers()) {
        if (blocked) {
            Voice(person1, actingRuler, kVoiceGuard);
        } else {
            turn_realm::PlaySE(kSeGuard);
        }
        turn_realm::Speak(person1, Args(blocked ? kMsgActingBlocked : kMsgActingThrough, plan, person1, actingRuler,
                                        person2, nullptr));
    } else {
        const CForce* player = realm_lookup::pcValidForce(quorfunc::eGetUserForce());
        const CPerson* playerRuler = pcRuler(player);
        const CPerson* announcer = realm_lookup::pcBoundPerson(kAnnouncer);
        // The announcer addresses the player's ruler, so without a valid player force nothing is
        // played or spoken.
        if (playerRuler == nullptr) {
            return;
        }
        sndmgrPlayBunkanVoice(static_cast<E_SENRYAKU_VOICE_BASE>(kBunkanVoiceBase), 1);
        turn_realm::Speak(announcer, Args(blocked ? kMsgOthersBlocked : kMsgOthersThrough, plan, announcer,
                                          playerRuler, person1, person2));
    }
}

void CStrategyHisakuCmdCtrl::ShowUserHisakuSerifu(const CHisaku* plan, const CForce* force1, const CForce* force2,
                                                  const CPerson* person1, const CPerson* person2, int32_t flag1,
                                                  int32_t /*flag2*/) {
    using namespace strategy_hisaku_cmd_ctrl_serifu_cpp;
    const CPerson* actingRuler = pcRuler(force1);
    const CPerson* targetRuler = pcRuler(force2);
    // Both rulers are needed even for an own-force plan, so force2 must then be a force with a
    // valid ruler too; PostProcess arranges this by taking the acting force as target when none is
    // given. person2 may be null, which the last branch reads as no guard officer.
    if (plan == nullptr || actingRuler == nullptr || targetRuler == nullptr || person1 == nullptr) {
        return;
    }
    if (force1->IsPlayers()) {
        if (plan->eGetType() == HISAKU_TYPE_OWN) {
            Voice(person1, actingRuler, kVoiceOwnPlan);
            CMsgArgs args = turn_realm::MakeSpeechArgs(kMsgUserOwn, person1, actingRuler);
            args.SetNum(0, nLineIndex(plan));
            turn_realm::Speak(person1, args);
        } else if (plan->eGetType() == HISAKU_TYPE_OTHER && flag1 == 0) {
            // Here the target's ruler speaks, not the player's officer, because no guard was
            // tried. A tried guard gets no speech in this method; ShowBousakuSerifu handles it.
            Voice(targetRuler, actingRuler, kVoiceUnguarded);
            CMsgArgs args(kMsgUserUnguarded);
            args.SetBase(0, targetRuler);
            args.SetNum(0, nLineIndex(plan));
            turn_realm::Speak(targetRuler, args);
        }
    } else if (force2->IsPlayers() && plan->eGetType() == HISAKU_TYPE_OTHER && person2 == nullptr) {
        // With no guard officer to speak, the adviser of the player's force does; without an
        // adviser the player is told nothing here.
        const CPerson* adviser = realm_lookup::pcBoundPerson(quorfunc::eGetAdviserPerson(force2->eGetNumber()));
        if (adviser == nullptr) {
            return;
        }
        Voice(adviser, targetRuler, kVoiceGuard);
        CMsgArgs args(kMsgUserAdviser);
        args.SetBase(0, adviser);
        args.SetBase(1, targetRuler);
        args.SetBase(2, actingRuler);
        args.SetNum(0, nLineIndex(plan));
        turn_realm::Speak(adviser, args);
    }
}
