// The effects a proposal of the plan's own kind carries out at once, one handler per plan number:
// damaged defences, healed or injured soldiers, food bought, loyalty raised, plans strengthened and
// officers won over, with the proposer's report and the warnings the player's side hears.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/force_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/quorfunc_other.h"
#include "rules/quorfunc_war.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"
#include "strategy/turn/cmd_action_talent_dialog.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

// Carries out the immediate result of a proposal once CStrategyKensakuCmdCtrl::PostProcess has
// paid for it and drawn its success. A handler first gathers proposer, district, force and ruler
// into a scope and returns silently when a record it needs is missing. Success changes the realm
// whoever proposed it, while failure changes nothing; toUser then decides whether the proposer
// reports to the player. Changes come before the speeches, because some reports quote the totals
// they produced. Warnings to the player's side come last and have conditions of their own. Six of
// the plans differ only in their messages and target rule and share BoostEffectKensaku.
constexpr int32_t kSeEffectKensaku = 22;
constexpr int32_t kSeEffectJoinKensaku = 23;
constexpr int32_t kSeEffectFailedKensaku = 25;
constexpr int32_t kSeWarningKensaku = 25;
constexpr int32_t kSeWarningRepairKensaku = 21;

// These are ids to look up with nAdjustParam, not the tuned values themselves. Most of the values
// are applied as amount * value / 100 in whole numbers, so fractions are dropped.
constexpr int32_t kParamDefenceLoss = 329;
constexpr int32_t kParamFoodPer100Gold = 330;
constexpr int32_t kParamSoldierLoss = 331;
constexpr int32_t kParamLoyaltyBase = 332;
constexpr int32_t kParamLoyaltyFactor = 333;
constexpr int32_t kParamHealing = 508;
constexpr int32_t kParamInjury = 854;
constexpr int32_t kParamInjuryCap = 855;
constexpr int32_t kParamGateRepair = 856;

// Serves as the limit of the food store and also as the upper clamp when plan 5 writes gold.
constexpr int32_t kGoldFoodMaxKensaku = 10'000'000;
constexpr int32_t kSoldierMaxKensaku = 999'999;
constexpr int32_t kLoyaltyMaxKensaku = 255;
// Both the size of the city lists the gather functions fill and the end of the scan over city
// numbers 0 to 39, so the two uses have to grow together.
constexpr int32_t kCityMaxKensaku = 40;
constexpr int32_t kGateNumKensaku = 3;
// Plan 9 scans officer numbers 0 to 1299; the announcer's number 1350 lies outside that range, so
// he is not touched by it.
constexpr int32_t kPersonNumKensaku = 1300;
// The announcer who tells the player that one of his officers went over.
constexpr EPerson kAnnouncerKensaku = static_cast<EPerson>(1350);
constexpr int32_t kVoiceJoinsKensaku = 11;
constexpr int32_t kVoiceAnnouncerKensaku = 22;
constexpr uint32_t kMsgJoinsRulerKensaku = 10162;
constexpr uint32_t kMsgDefectedKensaku = 10163;

// The records every handler needs: the district's force and its ruler (null when missing).
struct SEffectScopeKensaku {
    CPerson* pProposer = nullptr;
    CDistrict* pDistrict = nullptr;
    CForce* pForce = nullptr;
    CPerson* pRuler = nullptr;

    // The ruler is deliberately left out of this test. Plans 0 and 1 move an officer to the
    // ruler's side and therefore check pRuler separately, while the others run without that check.
    bool bValid() const { return pProposer != nullptr && pDistrict != nullptr && pForce != nullptr; }
};

SEffectScopeKensaku MakeScopeKensaku(CPerson* proposer, CDistrict* district) {
    SEffectScopeKensaku scope;
    scope.pProposer = proposer;
    scope.pDistrict = district;
    // Must precede the force lookup, which dereferences the district. The scope returned here has
    // a null force, so bValid is false and the handler stops.
    if (proposer == nullptr || district == nullptr) {
        return scope;
    }
    scope.pForce = realm_lookup::pcValidForce(district->eGetForce());
    if (scope.pForce != nullptr) {
        scope.pRuler = realm_lookup::pcValidPerson(scope.pForce->eGetSovereign());
    }
    return scope;
}

// Widened to 64 bits so that products with soldier counts or defences are formed without 32-bit
// overflow before the division by 100.
int64_t nParamKensaku(int32_t id) { return nAdjustParam(id); }

// Clamps while the value is still 64 bits wide and narrows afterwards; narrowing first could wrap
// a large value into the range. lo must not exceed hi, as std::clamp requires.
int32_t nClampToIntKensaku(int64_t v, int32_t lo, int32_t hi) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, lo, hi));
}

// The proposer reports the outcome (proposer and ruler as officers 0 and 1).
void ReportOutcomeKensaku(const SEffectScopeKensaku& scope, bool success, int32_t seSuccess, uint32_t successMsg,
                   uint32_t failureMsg, int32_t number = -1) {
    turn_realm::PlaySE(success ? seSuccess : kSeEffectFailedKensaku);
    CMsgArgs args = turn_realm::MakeSpeechArgs(success ? successMsg : failureMsg, scope.pProposer, scope.pRuler);
    // The default of -1 means the message takes no number. Zero is still passed on, so a success
    // that cost no soldiers reports 0.
    if (number >= 0) {
        args.SetNum(0, number);
    }
    turn_realm::Speak(scope.pProposer, args);
}

// The adviser of the warned force tells its ruler what the proposer did; nothing unless both exist.
void WarnForceKensaku(const CForce* warned, int32_t se, uint32_t message, const CPerson* proposer) {
    // Null is an ordinary argument here: callers pass the result of a force lookup straight in,
    // and no force to warn means no warning.
    if (warned == nullptr) {
        return;
    }
    const CPerson* adviser = realm_lookup::pcValidPerson(quorfunc::eGetAdviserPerson(warned->eGetNumber()));
    const CPerson* ruler = realm_lookup::pcValidPerson(warned->eGetSovereign());
    if (adviser == nullptr || ruler == nullptr) {
        return;
    }
    // Played only after adviser and ruler are both known, so a warning that cannot be spoken makes
    // no sound either.
    turn_realm::PlaySE(se);
    CMsgArgs args = turn_realm::MakeSpeechArgs(message, adviser, ruler);
    // Slots 0 and 1 already hold the adviser and the ruler, so the proposer goes into slot 2.
    args.SetBase(2, proposer);
    turn_realm::Speak(adviser, args);
}

// The player's force when it is an enemy and a neighbour of force f; null otherwise.
CForce* pcHostileUserNeighbourKensaku(const CForce& f) {
    CForce* user = realm_lookup::pcValidForce(quorfunc::eGetUserForce());
    // The null test has to come first, since the other two conditions read the player's force
    // number. Hostility is asked from the side of f.
    if (user == nullptr || !f.IsEnemy(user->eGetNumber()) ||
        !quorfunc::IsNearbyForce(f.eGetNumber(), user->eGetNumber())) {
        return nullptr;
    }
    return user;
}

// The plan's target force, null when it is missing.
CForce* pcPlanTargetKensaku(const CForce& force) { return realm_lookup::pcValidForce(force.eGetHisakuTargetForce()); }

// The plan strengthened: the boost flag and every force's attacking plans rebuilt.
void BoostPlanKensaku(CForce& force) {
    force.SetHisakuBoost(true);
    force_util::MakeAllAttackHisakuData();
}

// The boosting proposals (plans 4, 7, 8 and, with a target force, 22 to 24). warning: the line the
// target force's adviser says when the player is that target and did not propose; 0 for none.
void BoostEffectKensaku(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser, uint32_t successMsg,
                 uint32_t failureMsg, bool needsTarget, uint32_t warning) {
    const SEffectScopeKensaku scope = MakeScopeKensaku(proposer, district);
    if (!scope.bValid()) {
        return;
    }
    // Looked up even for plans that need no target, so it may be null further down; that is why
    // the warning condition tests it again.
    CForce* target = pcPlanTargetKensaku(*scope.pForce);
    // Leaving here skips the boost and the report alike: a plan that needs a target does nothing
    // at all, even for the player, when the target force is gone.
    if (needsTarget && target == nullptr) {
        return;
    }
    // The boost does not depend on toUser, so computer-ruled districts gain it as well; only the
    // speech below is reserved for the player.
    if (success != 0) {
        BoostPlanKensaku(*scope.pForce);
    }
    if (toUser != 0) {
        ReportOutcomeKensaku(scope, success != 0, kSeEffectKensaku, successMsg, failureMsg);
    }
    // Only a successful proposal is given away, and only to a player who did not make it. A failed
    // one against the player passes without a word.
    if (warning != 0 && success != 0 && toUser == 0 && target != nullptr && target->IsPlayers()) {
        WarnForceKensaku(target, kSeWarningKensaku, warning, proposer);
    }
}

// fn run on every bound city of the list gather fills (at most the city count), in its order.
template <typename Gather, typename Fn>
void ForEachListedCityKensaku(Gather&& gather, Fn&& fn) {
    // The gather function gets a bare pointer without a length, so it must not write more than
    // kCityMaxKensaku entries. The bound in the loop limits only how many are read back.
    ECity cities[kCityMaxKensaku];
    const int32_t count = gather(cities);
    for (int32_t i = 0; i < std::min(count, kCityMaxKensaku); ++i) {
        // An entry that resolves to no city is skipped and the rest of the list still runs, so fn
        // can rely on a valid reference.
        if (CCity* city = realm_lookup::pcBoundCity(cities[i]); city != nullptr) {
            fn(*city);
        }
    }
}

// One defence worn down through its getter and setter; true when it changed.
template <typename Get, typename Set>
bool bWearDownKensaku(Get&& get, Set&& set) {
    // The result compares the stored value before and after, not the computed one. A defence of 0
    // or 1 stays as it is, counts as unchanged and so raises no warning by itself.
    const int32_t before = get();
    set(nRetNewDeffence(before));
    return before != get();
}

// What fills the list of the cities the force's attacks on soldiers reach.
auto HeiKougekiTargetsKensaku(const SEffectScopeKensaku& scope) {
    // The force number is copied into the closure, so the returned function holds no reference to
    // the scope. Plans 6 and 20 both pick their cities through it.
    const EForce force = scope.pForce->eGetNumber();
    return [force](ECity* cities) { return quorfunc::nGetHeiKougekiTargetCityArray(cities, force); };
}

// The player's force's adviser warns of what the proposer did to it.
void WarnUserKensaku(uint32_t message, const CPerson* proposer) {
    WarnForceKensaku(realm_lookup::pcValidForce(quorfunc::eGetUserForce()), kSeWarningKensaku, message, proposer);
}

// The recruitment confirmation of an officer who joined through a proposal.
void ConfirmJoinedKensaku(CPerson* proposer, CPerson* joined, CPerson* ruler) {
    // Runs after the officer has changed sides. It fills a recruitment record as if the proposer
    // had recruited him, with no facility (-1) and the proposer's present city, so that the
    // recruitment command's own confirmation can be reused.
    SStrategyTouyouCmdParam param =
        talent_dialog::MakeParam(proposer, joined, static_cast<EHouse>(-1), pcBound(proposer->pGetLocationCity()));
    CStrategyTouyouCmdCtrl::DoKakunin(nullptr, param);
    sndmgrPlaySenryakuVoice(joined, ruler, static_cast<E_SENRYAKU_VOICE>(kVoiceJoinsKensaku));
    turn_realm::Speak(joined, turn_realm::MakeSpeechArgs(kMsgJoinsRulerKensaku, joined, ruler));
}

}  // namespace

int32_t nRetNewDeffence(int32_t v) {
    if (v < 1) {
        return v;
    }
    // With a parameter of 10, a defence of 500 loses 50 and becomes 450; 5 would lose 0 by
    // whole-number division, so the minimum of 1 applies and 4 remains.
    const int64_t loss = std::max<int64_t>(static_cast<int64_t>(v) * nParamKensaku(kParamDefenceLoss) / 100, 1);
    // The floor of 1 keeps a standing defence standing: repeated proposals wear it down but never
    // bring it to 0, the value that counts as destroyed.
    return static_cast<int32_t>(std::max<int64_t>(1, v - loss));
}

int32_t nGetAddFood(const CDistrict* district, int32_t reserve) {
    if (district == nullptr) {
        return 0;
    }
    const int64_t room = static_cast<int64_t>(kGoldFoodMaxKensaku) - district->nGetFood();
    // The reserve is taken off before the rate is applied: 1000 gold with a reserve of 200 at a
    // rate of 50 buys 800 * 50 / 100 = 400 food. If the store has room for only 100, the smaller
    // figure is returned.
    const int64_t bought = (static_cast<int64_t>(district->nGetGold()) - reserve) * nParamKensaku(kParamFoodPer100Gold) / 100;
    return nClampToIntKensaku(std::min(room, bought), INT32_MIN, INT32_MAX);
}

// Plan 0: an undiscovered officer found and taken into the force at the ruler's city.
void CStrategyKensakuCmdCtrl::PostProsessEnkakuTansaku(CPerson* proposer, CDistrict* district, int32_t success,
                                                       int32_t toUser) {
    const SEffectScopeKensaku scope = MakeScopeKensaku(proposer, district);
    // The ruler is required because the officer is placed in his city and the report is addressed
    // to him.
    if (!scope.bValid() || scope.pRuler == nullptr) {
        return;
    }
    // The candidate is determined again at commit time from the force alone. If there is none, the
    // handler ends without a report, even for a failed draw.
    CPerson* found = realm_lookup::pcValidPerson(cmdctrl_util::eGetEnakakuTansakuPerson(scope.pForce));
    // Kept from before the move: the report names the city where the officer was found, whereas
    // his own location afterwards is the ruler's city.
    CCity* foundCity = found != nullptr ? pcBound(found->pGetLocationCity()) : nullptr;
    if (foundCity == nullptr) {
        return;
    }
    constexpr uint32_t kMsgFound = 10446;
    constexpr uint32_t kMsgNotFound = 10447;
    CMsgArgs args = turn_realm::MakeSpeechArgs(success != 0 ? kMsgFound : kMsgNotFound, proposer, scope.pRuler);
    args.SetBase(2, found);
    args.SetCity(0, foundCity);
    // Failure is settled completely here, so everything below may assume success and is free to
    // move the officer.
    if (success == 0) {
        if (toUser != 0) {
            turn_realm::PlaySE(kSeEffectFailedKensaku);
            turn_realm::Speak(proposer, args);
        }
        return;
    }
    // Done whether or not the player is involved. The officer enters the proposer's district as
    // kMibunGeneki, but his place is the ruler's city, not the proposer's.
    quorfunc::ChangeBushouDistrict(found->eGetNumber(), district->eGetNumber(),
                                   static_cast<ELocation>(scope.pRuler->eGetLocationCity()),
                                   static_cast<EMibun>(kMibunGeneki), 1, 0, 0, static_cast<EForeignerDistrict>(-1));
    if (toUser != 0) {
        turn_realm::PlaySE(kSeEffectJoinKensaku);
        turn_realm::Speak(proposer, args);
        ConfirmJoinedKensaku(proposer, found, scope.pRuler);
    }
}

// Plan 1: an enemy officer goes over to the force at the ruler's location.
void CStrategyKensakuCmdCtrl::PostProsessTeigiriTouyou(CPerson* proposer, CDistrict* district, int32_t success,
                                                       int32_t toUser) {
    const SEffectScopeKensaku scope = MakeScopeKensaku(proposer, district);
    if (!scope.bValid() || scope.pRuler == nullptr) {
        return;
    }
    CPerson* target = realm_lookup::pcValidPerson(cmdctrl_util::eGetTeigiriTouyouPerson(scope.pForce));
    if (target == nullptr) {
        return;
    }
    // Handled before the former force is looked up, because the refusal line names only the target
    // and needs nothing about the side he serves.
    if (success == 0) {
        if (toUser != 0) {
            constexpr uint32_t kMsgRefused = 10449;
            CMsgArgs args = turn_realm::MakeSpeechArgs(kMsgRefused, proposer, scope.pRuler);
            args.SetBase(2, target);
            turn_realm::PlaySE(kSeEffectFailedKensaku);
            turn_realm::Speak(proposer, args);
        }
        return;
    }
    // Former force, its ruler and the city he leaves are read while the target still belongs
    // there. Once he has moved, the same queries would describe his new side, and the messages
    // below would name the wrong people and place.
    CForce* former = realm_lookup::pcValidForce(target->eGetForce());
    CPerson* formerRuler = former != nullptr ? realm_lookup::pcValidPerson(former->eGetSovereign()) : nullptr;
    CCity* left = pcBound(target->pGetLocationCity());
    // The last exit before anything changes: a target without a former ruler or a city stays where
    // he is, and no outcome is reported.
    if (formerRuler == nullptr || left == nullptr) {
        return;
    }
    const bool formerWasUsers = former->IsPlayers();
    // The destination is the ruler's eGetLocation, whereas plan 0 converts eGetLocationCity; the
    // two handlers do not share one way of choosing the place.
    quorfunc::ChangeBushouDistrict(target->eGetNumber(), district->eGetNumber(), scope.pRuler->eGetLocation(),
                                   static_cast<EMibun>(kMibunGeneki), 0, 0, 0, static_cast<EForeignerDistrict>(-1));
    if (toUser != 0) {
        constexpr uint32_t kMsgWonOver = 10448;
        CMsgArgs args = turn_realm::MakeSpeechArgs(kMsgWonOver, proposer, scope.pRuler);
        args.SetBase(2, target);
        args.SetBase(3, formerRuler);
        turn_realm::PlaySE(kSeEffectJoinKensaku);
        turn_realm::Speak(proposer, args);
        ConfirmJoinedKensaku(proposer, target, scope.pRuler);
    }
    CPerson* announcer = realm_lookup::pcValidPerson(kAnnouncerKensaku);
    // Independent of toUser: this tells the player of a loss, so it hangs on whose officer the
    // target was before the move.
    if (formerWasUsers && announcer != nullptr) {
        sndmgrPlaySenryakuVoice(announcer, scope.pRuler, static_cast<E_SENRYAKU_VOICE>(kVoiceAnnouncerKensaku));
        turn_realm::PlaySE(kSeWarningKensaku);
        CMsgArgs args = turn_realm::MakeSpeechArgs(kMsgDefectedKensaku, announcer, scope.pRuler);
        args.SetBase(2, target);
        // Looked up again after the move on purpose, to name the force he has joined; the city in
        // the next argument is the one he left.
        args.SetForce(0, realm_lookup::pcValidForce(target->eGetForce()));
        args.SetCity(0, left);
        turn_realm::Speak(announcer, args);
    }
}

// Plan 2: the defences of the target cities are worn down.
void CStrategyKensakuCmdCtrl::PostProsessToshiHakai(CPerson* proposer, CDistrict* district, int32_t success,
                                                    int32_t toUser) {
    const SEffectScopeKensaku scope = MakeScopeKensaku(proposer, district);
    if (!scope.bValid()) {
        return;
    }
    // Set only when a city of the player really lost defence, so a success against other forces,
    // or against defences already at their minimum, gives no warning.
    bool userHit = false;
    if (success != 0) {
        const EForce user = quorfunc::eGetUserForce();
        const EForce force = scope.pForce->eGetNumber();
        ForEachListedCityKensaku(
            [force](ECity* cities) { return quorfunc::nGetHakaiTargetCityArray(cities, force); },
            [&userHit, user](CCity& city) {
                // Eight values are treated per city: the barrier, three gates, the second barrier
                // and its three gates. Each is worn down on its own, so one already destroyed does
                // not spare the others.
                bool changed = bWearDownKensaku([&city] { return city.nGetBarrierDefense(); },
                                                [&city](int32_t v) { city.SetBarrierDefense(v); });
                for (uint32_t g = 0; g < kGateNumKensaku; ++g) {
                    // The |= form calls the function every time. Written as changed ||
                    // bWearDownKensaku(...), the first change would short-circuit the remaining
                    // gates and leave them undamaged.
                    changed |= bWearDownKensaku([&city, g] { return city.nGetGateDefense(g); },
                                                [&city, g](int32_t v) { city.SetGateDefense(g, v); });
                }
                changed |= bWearDownKensaku([&city] { return city.nGetBarrierDefense2(); },
                                            [&city](int32_t v) { city.SetBarrierDefense2(v); });
                for (uint32_t g = 0; g < kGateNumKensaku; ++g) {
                    changed |= bWearDownKensaku([&city, g] { return city.nGetGateDefense2(g); },
                                                [&city, g](int32_t v) { city.SetGateDefense2(g, v); });
                }
                // The test against -1 stops a city whose force is also -1 from counting as the
                // player's when there is no player force.
                userHit |= changed && user != -1 && city.eGetForce() == user;
            });
    }
    if (toUser != 0) {
        ReportOutcomeKensaku(scope, success != 0, kSeEffectKensaku, 10450, 10452);
    }
    if (userHit) {
        WarnUserKensaku(10451, proposer);
    }
}

// Plan 3: part of the wounded of every city of the force return to the ranks (at least one soldier).
void CStrategyKensakuCmdCtrl::PostProsessShoheiKaifuku(CPerson* proposer, CDistrict* district, int32_t success,
                                                       int32_t toUser) {
    const SEffectScopeKensaku scope = MakeScopeKensaku(proposer, district);
    if (!scope.bValid()) {
        return;
    }
    if (success != 0) {
        // Covers the force's cities throughout the realm, not just those of the proposer's
        // district.
        for (int32_t c = 0; c < kCityMaxKensaku; ++c) {
            CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
            if (city == nullptr || city->eGetForce() != scope.pForce->eGetNumber()) {
                continue;
            }
            const int64_t wounded = city->nGetWoundSoldier();
            // With a parameter of 20, 505 wounded give 101 healed, while 3 wounded give 0 by
            // division and are raised to the minimum of 1.
            const int64_t moved = std::max<int64_t>(wounded * nParamKensaku(kParamHealing) / 100, 1);
            city->SetSoldier(nClampToIntKensaku(city->nGetSoldier() + moved, 0, kSoldierMaxKensaku));
            // The inner maximum is needed because the minimum of 1 can exceed the number of
            // wounded; the count then stops at 0 instead of turning negative.
            city->SetWoundSoldier(nClampToIntKensaku(std::max<int64_t>(wounded - moved, 0), 0, kSoldierMaxKensaku));
        }
    }
    if (toUser != 0) {
        ReportOutcomeKensaku(scope, success != 0, kSeEffectKensaku, 10453, 10455);
    }
    // Unlike plan 21 this does not look at toUser; whether a warning is given rests on the helper
    // finding the player's force as a hostile neighbour.
    if (success != 0) {
        WarnForceKensaku(pcHostileUserNeighbourKensaku(*scope.pForce), kSeWarningKensaku, 10454, proposer);
    }
}

// Plan 4 boosts the active plan. It needs no target force, and the warning number 0 switches the
// warning branch off.
void CStrategyKensakuCmdCtrl::PostProsessYusouHyourou(CPerson* proposer, CDistrict* district, int32_t success,
                                                      int32_t toUser) {
    BoostEffectKensaku(proposer, district, success, toUser, 10422, 10425, false, 0);
}

// Plan 5: gold buys food at the tuned rate, up to the store's limit.
void CStrategyKensakuCmdCtrl::PostProsessHyourouKounyuu(CPerson* proposer, CDistrict* district, int32_t success,
                                                        int32_t toUser) {
    const SEffectScopeKensaku scope = MakeScopeKensaku(proposer, district);
    if (!scope.bValid()) {
        return;
    }
    if (success != 0) {
        // Computed once before either store is written, because nGetAddFood reads both gold and
        // food; a second call between the two setters would give a different amount. The reserve
        // of 0 puts the whole treasury up for the purchase.
        const int64_t add = nGetAddFood(district, 0);
        district->SetFood(nClampToIntKensaku(std::min<int64_t>(kGoldFoodMaxKensaku, district->nGetFood() + add), 0, kGoldFoodMaxKensaku));
        district->SetGold(nClampToIntKensaku(std::max<int64_t>(0, district->nGetGold() - add), 0, kGoldFoodMaxKensaku));
    }
    if (toUser != 0) {
        ReportOutcomeKensaku(scope, success != 0, kSeEffectKensaku, 10456, 10457);
    }
}

// Plan 6: the soldiers of the target cities are cut down by the tuned percentage.
void CStrategyKensakuCmdCtrl::PostProsessHeikougeki(CPerson* proposer, CDistrict* district, int32_t success,
                                                   int32_t toUser) {
    const SEffectScopeKensaku scope = MakeScopeKensaku(proposer, district);
    if (!scope.bValid()) {
        return;
    }
    // Sums the losses over the listed cities for the report. Forty cities at the limit of 999,999
    // soldiers make 39,999,960, well within 32 bits.
    int32_t total = 0;
    bool userHit = false;
    if (success != 0) {
        ForEachListedCityKensaku(HeiKougekiTargetsKensaku(scope), [&total, &userHit](CCity& city) {
            const int32_t soldiers = city.nGetSoldier();
            // Rounded down with no minimum, unlike plans 2 and 20: at a parameter of 10, 12,345
            // soldiers lose 1,234 and 9 soldiers lose none.
            const int32_t loss =
                nClampToIntKensaku(static_cast<int64_t>(soldiers) * nParamKensaku(kParamSoldierLoss) / 100, 0, soldiers);
            city.SetSoldier(soldiers - loss);
            total += loss;
            // A listed city of the player whose loss rounds to 0 does not trigger the warning.
            userHit |= loss > 0 && city.IsUserDistricts();
        });
    }
    if (toUser != 0) {
        // A failure passes -1, which keeps the number out of its message; a success passes the sum
        // even when it is 0.
        ReportOutcomeKensaku(scope, success != 0, kSeEffectKensaku, 10458, 10460, success != 0 ? total : -1);
    }
    if (userHit) {
        WarnUserKensaku(10461, proposer);
    }
}

// Plan 7 takes the same path as plan 4, boosting without a target and without a warning; only the
// report lines differ.
void CStrategyKensakuCmdCtrl::PostProsessShinsyouSaidai(CPerson* proposer, CDistrict* district, int32_t success,
                                                        int32_t toUser) {
    BoostEffectKensaku(proposer, district, success, toUser, 10423, 10426, false, 0);
}

// Plan 8 likewise only boosts the active plan, so no officer is changed here directly.
void CStrategyKensakuCmdCtrl::PostProsessChiryokuSeijiKyouka(CPerson* proposer, CDistrict* district,
                                                             int32_t success, int32_t toUser) {
    BoostEffectKensaku(proposer, district, success, toUser, 10444, 10445, false, 0);
}

// Plan 9: every officer of the force gains loyalty, more the less loyal he is.
void CStrategyKensakuCmdCtrl::PostProsessChuuseiJoushou(CPerson* proposer, CDistrict* district, int32_t success,
                                                        int32_t toUser) {
    const SEffectScopeKensaku scope = MakeScopeKensaku(proposer, district);
    if (!scope.bValid()) {
        return;
    }
    if (success != 0) {
        // The factor is taken in whole hundreds: 150 acts as 1, below 100 as 0.
        const int64_t factor = nParamKensaku(kParamLoyaltyFactor) / 100;
        for (int32_t p = 0; p < kPersonNumKensaku; ++p) {
            CPerson* person = realm_lookup::pcValidPerson(static_cast<EPerson>(p));
            if (person == nullptr || person->eGetForce() != scope.pForce->eGetNumber()) {
                continue;
            }
            const int64_t loyalty = person->nGetChuuseiBase();
            // With a base of 3 and a factor of 1, loyalty 73 gains (100 - 73) / 10 = 2 plus 3,
            // ending at 78. Capping loyalty at 100 keeps the first part from going negative, so
            // officers above 100 still gain the base.
            const int64_t gain = ((100 - std::min<int64_t>(loyalty, 100)) / 10 + nParamKensaku(kParamLoyaltyBase)) * factor;
            person->SetChuusei(nClampToIntKensaku(std::min<int64_t>(kLoyaltyMaxKensaku, loyalty + gain), 0, kLoyaltyMaxKensaku));
        }
    }
    if (toUser != 0) {
        ReportOutcomeKensaku(scope, success != 0, kSeEffectKensaku, 10473, 10474);
    }
}

// Plan 20: soldiers of the target force's cities are injured: a tuned share with a keyed spread,
// never more than the city holds and at least one soldier.
void CStrategyKensakuCmdCtrl::PostProsessHeiShougai(CPerson* proposer, CDistrict* district, int32_t success,
                                                    int32_t toUser) {
    const SEffectScopeKensaku scope = MakeScopeKensaku(proposer, district);
    if (!scope.bValid()) {
        return;
    }
    CForce* target = pcPlanTargetKensaku(*scope.pForce);
    // Checked although the city list is built from the acting force's number: without a target
    // force the handler neither injures anyone nor reports.
    if (target == nullptr) {
        return;
    }
    int32_t total = 0;
    if (success != 0) {
        ForEachListedCityKensaku(HeiKougekiTargetsKensaku(scope), [&total](CCity& city) {
            const int32_t s = city.nGetSoldier();
            // Two figures compete for the result: x, the tuned share, and y, the tuned cap. With
            // 8,000 soldiers and parameters of 5 and 10 they are 400 and 800, and the bound of the
            // first spread is floor(log10(400)) + 1 = 3.
            const int64_t x = static_cast<int64_t>(s) * nParamKensaku(kParamInjury) / 100;
            // The spread's bound grows with the digits of x; below one soldier it is 1.
            const int32_t bound = x >= 1 ? static_cast<int32_t>(std::floor(std::log10(static_cast<float>(x)))) + 1 : 1;
            const int64_t r1 = quorfunc::RandI(bound, s, 0, 0, 0);
            const int64_t y = static_cast<int64_t>(s) * nParamKensaku(kParamInjuryCap) / 100;
            const int64_t r2 = quorfunc::RandI(10, s, 0, 0, 0);
            // The smaller of the two spread figures wins, then the city's soldiers limit it.
            // Continuing with 400 and 800, draws of 2 and 7 give min(402, 807) = 402.
            const int64_t amount = std::max<int64_t>(std::min<int64_t>(std::min(x + r1, y + r2), s), 1);
            city.SetSoldier(nClampToIntKensaku(std::max<int64_t>(0, s - amount), 0, kSoldierMaxKensaku));
            city.SetWoundSoldier(nClampToIntKensaku(std::min<int64_t>(kSoldierMaxKensaku, city.nGetWoundSoldier() + amount),
                                                    0, kSoldierMaxKensaku));
            // Counts the soldiers that really left the ranks, not the amount, which is at least 1
            // even where a city has none to lose.
            total += s - city.nGetSoldier();
        });
    }
    if (toUser != 0) {
        ReportOutcomeKensaku(scope, success != 0, kSeEffectKensaku, 10462, 10464, success != 0 ? total : -1);
    }
    // The player hears of it only as the plan's target and only when he did not propose it, the
    // same rule BoostEffectKensaku applies.
    if (success != 0 && toUser == 0 && target->IsPlayers()) {
        WarnForceKensaku(target, kSeWarningKensaku, 10463, proposer);
    }
}

// Plan 21: the standing gates of every city the force manages are repaired; barriers are not.
void CStrategyKensakuCmdCtrl::PostProsessBougyoKaifuku(CPerson* proposer, CDistrict* district, int32_t success,
                                                       int32_t toUser) {
    const SEffectScopeKensaku scope = MakeScopeKensaku(proposer, district);
    if (!scope.bValid()) {
        return;
    }
    if (success != 0) {
        const EForce force = scope.pForce->eGetNumber();
        ForEachListedCityKensaku(
            [force](ECity* cities) { return quorfunc::GatherForceManagingCity(force, cities); }, [](CCity& city) {
                const int64_t max = city.CalcMaxGateDef();
                // The repair is a share of the maximum, not of the present value, so a badly
                // damaged gate regains as much as a lightly damaged one. With a maximum of 2,000
                // and a parameter of 25 it is 500: a gate at 900 rises to 1,400, one at 1,700
                // stops at 2,000.
                const int64_t repair = max * nParamKensaku(kParamGateRepair) / 100;
                for (uint32_t g = 0; g < kGateNumKensaku; ++g) {
                    // A gate at 0 is left alone, so this repairs damage but does not rebuild what
                    // has been destroyed.
                    if (const int32_t gate = city.nGetGateDefense(g); gate > 0) {
                        city.SetGateDefense(g, nClampToIntKensaku(std::min(max, gate + repair), 0, INT32_MAX));
                    }
                    if (const int32_t gate = city.nGetGateDefense2(g); gate > 0) {
                        city.SetGateDefense2(g, nClampToIntKensaku(std::min(max, gate + repair), 0, INT32_MAX));
                    }
                }
            });
    }
    if (toUser != 0) {
        ReportOutcomeKensaku(scope, success != 0, kSeEffectKensaku, 10465, 10467);
    }
    // Warns the player of an enemy neighbour's repairs, with a sound different from the other
    // warnings, and stays silent when the player made the proposal himself.
    if (success != 0 && toUser == 0) {
        WarnForceKensaku(pcHostileUserNeighbourKensaku(*scope.pForce), kSeWarningRepairKensaku, 10466, proposer);
    }
}

// Plan 22 boosts only while the plan's target force exists; the last argument is the line by which
// a targeted player is warned.
void CStrategyKensakuCmdCtrl::PostProsessTekiheiToubou(CPerson* proposer, CDistrict* district, int32_t success,
                                                       int32_t toUser) {
    BoostEffectKensaku(proposer, district, success, toUser, 10435, 10437, true, 10436);
}

// Plan 23 follows the same rule as plan 22, with its own report and warning lines.
void CStrategyKensakuCmdCtrl::PostProsessSeisanJyakutai(CPerson* proposer, CDistrict* district, int32_t success,
                                                        int32_t toUser) {
    BoostEffectKensaku(proposer, district, success, toUser, 10438, 10440, true, 10439);
}

// Plan 24 damages no facility here: success sets the boost and rebuilds the attack plans, again
// only with a target force.
void CStrategyKensakuCmdCtrl::PostProsessShisetsuHakai(CPerson* proposer, CDistrict* district, int32_t success,
                                                       int32_t toUser) {
    BoostEffectKensaku(proposer, district, success, toUser, 10441, 10443, true, 10442);
}
