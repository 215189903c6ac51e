// The sortie decision's secret plans and proposals before a sortie: whether plans may be used, the
// supply cut, the plan against the target's wounded, the choice among the plans that weaken the
// target, and the proposals that strengthen a running plan; a plan that cannot be paid or an attack
// still too weak makes the sortie wait a month.
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/quorfunc_kensaku.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/ai/strategy_shutsujin_algo.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"

namespace shutsujin_hisaku {

namespace {

// Secret plans by number.
constexpr EHisaku kYoushuu = static_cast<EHisaku>(3);
constexpr EHisaku kZetsudou = static_cast<EHisaku>(6);
constexpr EHisaku kFuuin = static_cast<EHisaku>(8);
constexpr EHisaku kDokusen = static_cast<EHisaku>(20);
constexpr EHisaku kUgou = static_cast<EHisaku>(22);
constexpr EHisaku kBougi = static_cast<EHisaku>(23);
constexpr EHisaku kFuuto = static_cast<EHisaku>(24);
// Serves both as the answer when no plan fits and as the value eGetHisakuActive is compared with
// to see whether a force runs a plan at all.
constexpr EHisaku kNoHisaku = static_cast<EHisaku>(-1);

// Tuning parameters read here.
constexpr int32_t kParamTokushuWounded = 508;
// Compared with 100 minus the target's guard rate, so it is the lowest chance in percent at which
// plans 22 to 24 are considered.
constexpr int32_t kParamDiceLeast = 765;
constexpr int32_t kParamDokusenWounded = 770;
constexpr int32_t kParamDokusenSoldier = 771;
constexpr int32_t kParamYoyuu = 772;
constexpr int32_t kParamBougiStrict = 774;
constexpr int32_t kParamBougiLoose = 1161;
constexpr int32_t kParamUgouTousotsu = 775;
constexpr int32_t kParamUgouStrict = 776;
constexpr int32_t kParamUgouLoose = 1162;
constexpr int32_t kParamTokushuShiki = 794;
constexpr int32_t kParamTokushuWorth = 801;
constexpr int32_t kParamBougiLevel = 806;
constexpr int32_t kParamZetsudouHelp = 1164;

// Ceiling for the turn stored by SetHisakuShiyou; 32'767 is the largest value of a signed 16-bit
// number.
constexpr int32_t kTurnMax = 32'767;
constexpr int32_t kShikiMax = 30'000;
constexpr int32_t kTokushuOfficers = 6;
// The technologies plan 23 takes levels from, and the defensive city technologies plan 24 switches off.
constexpr int32_t kaBougiTechnology[] = {0, 1, 3, 4, 6, 7, 17};
constexpr ECityTech kaBougyoCityTech[] = {static_cast<ECityTech>(17), static_cast<ECityTech>(23),
                                          static_cast<ECityTech>(24), static_cast<ECityTech>(25)};
// How many of the four defensive technologies the target city must have enabled: two in the strict
// pass, one in the loose pass.
constexpr int32_t kFuutoStrict = 2;
constexpr int32_t kFuutoLoose = 1;

int32_t nParam(int32_t id) { return nAdjustParam(id); }
int32_t nTurn() { return g_GameData.nGetCurrentTurn(); }

// A null city and a city without a valid force both give null, so once a caller has a non-null
// force it may also use the city pointer without another test.
CForce* pcForceOf(const CCity* city) {
    return city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
}
// The force's running plan when it aims at target (null: any target), else -1.
EHisaku eActiveAt(const CForce& force, const CForce* target) {
    // The answer does not tell "no plan" from "a plan aimed at someone else": with plan 23 running
    // against force 5, asking about force 7 gives -1.
    const EHisaku active = force.eGetHisakuActive();
    if (target != nullptr && force.eGetHisakuTargetForce() != target->eGetNumber()) {
        return kNoHisaku;
    }
    return active;
}
bool bOneOf(EHisaku plan, std::initializer_list<EHisaku> plans) {
    for (const EHisaku p : plans) {
        if (plan == p) {
            return true;
        }
    }
    return false;
}
// The test of one of plans 22 to 24 may go on: the force runs no plan 3, the target's force is not
// under the plan yet, and the force's plan aimed at it is neither of the two others.
bool bDiceOpen(const CCity* S, const CCity* T, EHisaku plan, EHisaku otherA, EHisaku otherB) {
    // Plan 3 closes the test whatever force it is aimed at, while the two other plans close it
    // only when aimed at G. For plan 22, a running plan 23 against G gives false, but plan 23
    // against another force does not.
    const CForce* F = pcForceOf(S);
    const CForce* G = pcForceOf(T);
    return F != nullptr && G != nullptr && F->eGetHisakuActive() != kYoushuu && !G->bHisakuTarget(plan) &&
           !bOneOf(eActiveAt(*F, G), {otherA, otherB});
}
// The unsigned comparison turns -1 into a huge number, so one test rejects both "no plan" and
// numbers past the end before executors is indexed.
bool bHasExecutor(const EPerson* executors, EHisaku plan) {
    return executors != nullptr && static_cast<uint32_t>(plan) < static_cast<uint32_t>(CForce::kHisakuNum) &&
           realm_lookup::pcValidPerson(executors[plan]) != nullptr;
}

}  // namespace

}  // namespace shutsujin_hisaku

// Gate shared by bCheckHisaku and DecideHisakuHatsudouLoopCity. A false answer means no new plan
// may start for this district now; it says nothing about cost or about which plan would suit.
bool CStrategyShutsujinAlgo::bCheckHisakuCommon(CForce* F, EShutsujinMethod method) const {
    using namespace shutsujin_hisaku;
    if (F == nullptr || m_pDistrict == nullptr || m_pDistrict->IsPlayers() || method == SHUTSUJIN_METHOD_SENRYOU ||
        method == SHUTSUJIN_METHOD_JAKU || quorfunc::ExpressHisakuActivatable(F, 1) != 0) {
        return false;
    }
    // The whole army table is scanned, and a single army in use by this district is enough to hold
    // back a new plan.
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        const CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)));
        if (army != nullptr && army->IsUsed() && army->eGetDistrict() == m_pDistrict->eGetNumber()) {
            return false;
        }
    }
    // While plan 8 is aimed at a force that itself runs plan 6, 22, 23 or 24, it is left in place.
    // ActivateHisaku would otherwise run down its counter to make room for the new plan.
    if (F->eGetHisakuActive() == kFuuin) {
        const CForce* target = realm_lookup::pcValidForce(F->eGetHisakuTargetForce());
        if (target != nullptr && bOneOf(target->eGetHisakuActive(), {kZetsudou, kUgou, kBougi, kFuuto})) {
            return false;
        }
    }
    return true;
}

// Plan 6 is worth starting when it would take enough help away from T and the attack does not yet
// have its margin over the defence. The parameters cast to void take no part in the decision.
bool CStrategyShutsujinAlgo::bCheckZetsudou(CCity* S, CCity* T, CCity* helpCity, const EPerson* executors,
                                            const int32_t* costs, int32_t attack, int32_t defence,
                                            int32_t defenceCut, int32_t helpNow, int32_t helpCut) const {
    using namespace shutsujin_hisaku;
    static_cast<void>(S);
    static_cast<void>(helpCity);
    static_cast<void>(costs);
    static_cast<void>(defenceCut);
    const CForce* G = pcForceOf(T);
    // The difference is the help that the cut would remove: 12,000 now and 4,000 after the cut
    // gives 8,000 to compare with the parameter. It is widened to 64 bits so the subtraction
    // cannot overflow.
    if (G == nullptr || G->bHisakuTarget(kZetsudou) || !bHasExecutor(executors, kZetsudou) || T->bZetsudouKouka() ||
        static_cast<int64_t>(helpNow) - helpCut < nParam(kParamZetsudouHelp)) {
        return false;
    }
    // An attack that already passes the margin test gains nothing it needs from the cut, so the
    // plan is refused then.
    return !bCheckYoyuu(attack, defence);
}

// Handles plan 20 alone, and true means it has been activated, not merely that it is possible. The
// refusals come first because activation changes the state of the force.
bool CStrategyShutsujinAlgo::bCheckHisaku(CCity* S, CCity* T, int32_t attack, EShutsujinMethod method,
                                          CTacMainBase* tac) {
    using namespace shutsujin_hisaku;
    CForce* F = pcForceOf(S);
    const CForce* G = pcForceOf(T);
    if (F == nullptr || G == nullptr || G->bHisakuTarget(kDokusen)) {
        return false;
    }
    if (eActiveAt(*F, G) == kDokusen) {
        // The plan already runs: not again while some neighbour of the force's cities still passes the
        // wounded test.
        ECity cities[CCity::kCityNum];
        // The count is held between 0 and the array size, so the loop below cannot read past the
        // gathered cities.
        const int32_t n = FuncMinMax(0, quorfunc::GatherForceManagingCity(F->eGetNumber(), cities), CCity::kCityNum);
        for (int32_t i = 0; i < n; ++i) {
            const CCity* city = realm_lookup::pcBoundCity(cities[i]);
            // The null test sits in the loop condition, so an invalid city skips its neighbours
            // altogether.
            for (uint32_t k = 0; city != nullptr && k < static_cast<uint32_t>(CCity::kNearbyNum); ++k) {
                if (bCheckDokusen(realm_lookup::pcBoundCity(city->eGetNearbyCity(k)), attack)) {
                    return false;
                }
            }
        }
    }
    if (!bCheckHisakuCommon(F, method)) {
        return false;
    }
    EPerson executors[CForce::kHisakuNum];
    int32_t costs[CForce::kHisakuNum] = {};
    F->nCalcExecHisaku(executors, costs, 0, 1, 1, 0, 0, nullptr, nullptr);
    if (!bHasExecutor(executors, kDokusen)) {
        return false;
    }
    // Second way in when T fails the usual test: enough wounded, enough soldiers, an attack below
    // a percentage of those soldiers, and an officer with the skill for plan 20. If the percentage
    // were 150 and T had 20,000 soldiers, an attack of 29,999 would qualify and 30,000 would not.
    // The product is taken in 64 bits.
    if (!bCheckDokusen(T, attack)) {
        const bool enough = T->nGetWoundSoldier() >= nParam(kParamDokusenWounded) &&
                            T->nGetSoldier() >= nParam(kParamDokusenSoldier) &&
                            attack < static_cast<int64_t>(T->nGetSoldier()) * nParam(kParamYoyuu) / 100 &&
                            bExistBushouEnableOrderAndHasKensakuSkill(kDokusen, F);
        if (!enough) {
            return false;
        }
    }
    ActivateHisaku(tac, F, kDokusen, G->eGetNumber(), executors[kDokusen], costs[kDokusen]);
    F->SetHisakuShiyou(FuncMin(nTurn(), kTurnMax));
    return true;
}

// Picks at most one plan, starts it if it can be paid, then settles whether the sortie goes ahead.
// The order is plan 6, plan 3 by its priority test, plans 22 to 24 strictly, plan 3 by its
// ordinary test, then plans 22 to 24 loosely. The early returns leave postponed as the caller set
// it.
void CStrategyShutsujinAlgo::DecideHisakuHatsudouLoopCity(CTacMainBase* tac, CCity* S, CCity* T, CForce* F,
                                                          CCity* helpCity, EShutsujinMethod method, int32_t attack,
                                                          int32_t attackOwn, int32_t defence, int32_t defenceCut,
                                                          int32_t helpNow, int32_t helpCut, ECity* src,
                                                          int32_t& srcCount, ECity (*targets)[kTargetNum],
                                                          int32_t* targetCount, CCity* reinforceCity,
                                                          CCity* allyCity, int32_t& postponed) {
    using namespace shutsujin_hisaku;
    static_cast<void>(allyCity);
    const CForce* G = pcForceOf(T);
    if (!bCheckHisakuCommon(F, method) || G == nullptr || S == nullptr) {
        return;
    }
    EPerson executors[CForce::kHisakuNum];
    int32_t costs[CForce::kHisakuNum] = {};
    F->nCalcExecHisaku(executors, costs, 1, 1, 1, 0, 0, nullptr, nullptr);

    EHisaku plan = kNoHisaku;
    if (bCheckZetsudou(S, T, helpCity, executors, costs, attack, defence, defenceCut, helpNow, helpCut)) {
        plan = kZetsudou;
    } else if (bCheckYuusenYoushuu(S, T, executors, costs, attack, attackOwn, defence, defenceCut)) {
        plan = kYoushuu;
    } else {
        // Plans 22 to 24 with a good enough chance, best chance first, ties 23, 22, 24.
        EHisaku dice[3];
        int32_t diceCount = 0;
        // At most three candidates are stored, which matches the size of dice. The executor must
        // be checked first because the guard rate is worked out for that officer.
        for (const EHisaku candidate : {kUgou, kBougi, kFuuto}) {
            if (!bHasExecutor(executors, candidate)) {
                continue;
            }
            // A guard rate of 35 leaves a chance of 65, which is then measured against the least
            // acceptable chance.
            const int32_t chance = 100 - G->nCalcGuardHisakuRate(candidate, executors[candidate]);
            if (chance >= nParam(kParamDiceLeast)) {
                // The first sort key reads this temporary value, so it must be set for each plan
                // kept before bHisakuSort runs.
                sort_func::SetHisakuTmpData(candidate, chance);
                dice[diceCount++] = candidate;
            }
        }
        static constexpr E_HISAKUSORT kKeys[] = {HISAKUSORT_TMP_DATA, HISAKUSORT_IS_23, HISAKUSORT_IS_22,
                                                 HISAKUSORT_IS_24};
        static constexpr int32_t kOrder[] = {0, 0, 0, 0};
        sort_func::bHisakuSort(dice, static_cast<uint32_t>(diceCount), kKeys, kOrder, 4, kNoHisaku);
        // All candidates get the strict test before any gets the loose one. A plan with a chance
        // of 70 that passes strictly therefore beats one with 90 that passes only loosely.
        for (int32_t i = 0; i < diceCount && plan == kNoHisaku; ++i) {
            plan = bCheckDice(dice[i], 1, S, T, attack, defence, defenceCut) ? dice[i] : kNoHisaku;
        }
        // Plan 3 stands between the two passes: it gives way to a strict match but goes ahead of a
        // loose one.
        if (plan == kNoHisaku && bCheckYoushuu(S, T, executors, costs, attack, attackOwn, defence, defenceCut)) {
            plan = kYoushuu;
        }
        for (int32_t i = 0; i < diceCount && plan == kNoHisaku; ++i) {
            plan = bCheckDice(dice[i], 0, S, T, attack, defence, defenceCut) ? dice[i] : kNoHisaku;
        }
        if (plan == kNoHisaku) {
            return;
        }
    }
    if (pcValid(cGetHisakuElement()->pcGetHisaku(plan)) == nullptr) {
        return;
    }
    // Affordable with the battle plan of the army to be formed.
    const int64_t formation = nGetHenseiHisakuPoint(F, S, T, attackOwn, method, 0);
    // The formation's points are added so that paying for the plan does not leave the army unable
    // to pay for its battle plan.
    int64_t need = static_cast<int64_t>(costs[plan]) + formation;
    // Plans 6 and 3 are the ones DecideKensakuLoopCity strengthens with a proposal, so the points
    // for one are kept back too. A plan of 300 with a formation of 120 and a proposal of 80 needs
    // 500; with 499 it is not started.
    if (plan == kZetsudou || plan == kYoushuu) {
        need += cmdctrl_util::nCalcKensakuShouhiPoint(executors[plan], plan, KENSAKU_KIND_NONE);
    }
    bool activated = false;
    if (F->nGetHisakuPoint() >= need) {
        ActivateHisaku(tac, F, plan, G->eGetNumber(), executors[plan], costs[plan]);
        activated = true;
    }
    // An unpaid plan does not end the sortie by itself: a last chance, a sufficient margin or the
    // wounded test still lets it go. Plans 3 and 22 to 24 need no further test once started,
    // because their checks already included the sortie test. Plan 6 must still pass it against the
    // full defence, as long as the cut has not taken effect on T.
    const bool goOn = bCheckLastChance(T) || (activated && bOneOf(plan, {kYoushuu, kUgou, kBougi, kFuuto})) ||
                      (activated && plan == kZetsudou && !T->bZetsudouKouka() &&
                       bShutsujinTuujouHantei(S, T, attack, defence)) ||
                      bCheckYoyuu(attack, defence) || bCheckDokusen(T, attack);
    if (goOn) {
        postponed = 0;
        return;
    }
    // The source and target lists are handed over together with their counts, so the caller should
    // not rely on their earlier contents after a postponement.
    bShutsujinEnki(S, T, src, srcCount, targets, targetCount, reinforceCity);
    postponed = 1;
}

// Sends the plan to its own test with the same strictness; a plan other than 22, 23 or 24 gives
// false.
bool CStrategyShutsujinAlgo::bCheckDice(EHisaku plan, int32_t strict, CCity* S, CCity* T, int32_t attack,
                                        int32_t defence, int32_t defenceCut) const {
    using namespace shutsujin_hisaku;
    if (plan == kUgou) {
        return bCheckUgou(strict, S, T, attack, defence, defenceCut);
    }
    if (plan == kBougi) {
        return bCheckBougi(strict, S, T, attack, defence, defenceCut);
    }
    if (plan == kFuuto) {
        return bCheckFuuto(strict, S, T, attack, defence, defenceCut);
    }
    return false;
}

// Plan 22 depends on the target city's officers: enough of them must reach the leadership
// threshold. Strictness changes only how many are needed, not the threshold itself.
bool CStrategyShutsujinAlgo::bCheckUgou(int32_t strict, CCity* S, CCity* T, int32_t attack, int32_t defence,
                                        int32_t defenceCut) const {
    using namespace shutsujin_hisaku;
    if (!bDiceOpen(S, T, kUgou, kBougi, kFuuto)) {
        return false;
    }
    EPerson officers[CCity::kStayerMax];
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(T, officers, count, 1, 0, 0);
    int32_t strong = 0;
    // The loop is limited to the array size even if a larger count is reported, and an invalid
    // officer counts as zero.
    for (int32_t i = 0; i < FuncMin(count, CCity::kStayerMax); ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(officers[i]);
        strong += person != nullptr && person->nGetTousotsu() >= nParam(kParamUgouTousotsu) ? 1 : 0;
    }
    if (strong < nParam(strict != 0 ? kParamUgouStrict : kParamUgouLoose)) {
        return false;
    }
    return bCheckBougiUgouFuutoYoushuuCommon(S, T, attack, defence, defenceCut);
}

bool CStrategyShutsujinAlgo::bCheckBougi(int32_t strict, CCity* S, CCity* T, int32_t attack, int32_t defence,
                                         int32_t defenceCut) const {
    using namespace shutsujin_hisaku;
    if (!bDiceOpen(S, T, kBougi, kUgou, kFuuto)) {
        return false;
    }
    // Not null here, because bDiceOpen has already refused a target without a valid force.
    const CForce* G = pcForceOf(T);
    int64_t sum = 0;
    // Each level is capped before it is added, so one very advanced technology cannot make up for
    // several missing ones. With a cap of 3, levels 5, 2, 0, 1, 3, 0 and 4 add up to 3+2+0+1+3+0+3
    // = 12.
    for (const int32_t technology : kaBougiTechnology) {
        sum += FuncMin(G->nGetTechnologyLevel(technology), nParam(kParamBougiLevel));
    }
    if (sum < nParam(strict != 0 ? kParamBougiStrict : kParamBougiLoose)) {
        return false;
    }
    return bCheckBougiUgouFuutoYoushuuCommon(S, T, attack, defence, defenceCut);
}

bool CStrategyShutsujinAlgo::bCheckFuuto(int32_t strict, CCity* S, CCity* T, int32_t attack, int32_t defence,
                                         int32_t defenceCut) const {
    using namespace shutsujin_hisaku;
    if (!bDiceOpen(S, T, kFuuto, kUgou, kBougi)) {
        return false;
    }
    // Sized from the same table that nGatherBougyoCityTech walks, so adding a technology there
    // enlarges this buffer as well. Only the count is used here.
    ECityTech techs[std::size(kaBougyoCityTech)];
    if (nGatherBougyoCityTech(T, techs) < (strict != 0 ? kFuutoStrict : kFuutoLoose)) {
        return false;
    }
    return bCheckBougiUgouFuutoYoushuuCommon(S, T, attack, defence, defenceCut);
}

// Writes the enabled technologies to the front of out in table order. The caller must provide room
// for the whole table; entries past the returned count are left untouched.
int32_t CStrategyShutsujinAlgo::nGatherBougyoCityTech(CCity* city, ECityTech* out) const {
    using namespace shutsujin_hisaku;
    if (city == nullptr || out == nullptr) {
        return 0;
    }
    int32_t count = 0;
    for (const ECityTech tech : kaBougyoCityTech) {
        if (city->IsCityTechEnabled(tech)) {
            out[count++] = tech;
        }
    }
    return count;
}

// Final test shared by plans 3 and 22 to 24: would the attack be good enough for a sortie? What
// varies is which defence it is measured against, depending on whether T's supply is cut and
// whether this force runs plan 6.
bool CStrategyShutsujinAlgo::bCheckBougiUgouFuutoYoushuuCommon(CCity* S, CCity* T, int32_t attack,
                                                               int32_t defence, int32_t defenceCut) const {
    using namespace shutsujin_hisaku;
    const CForce* F = pcForceOf(S);
    const CForce* G = pcForceOf(T);
    if (F == nullptr || G == nullptr) {
        return false;
    }
    // With the force's own plan 6 running, a sufficient margin over the full defence passes at
    // once. Otherwise a city already under the cut is measured against the reduced defence.
    if (eActiveAt(*F, G) == kZetsudou) {
        if (bCheckYoyuu(attack, defence)) {
            return true;
        }
    } else if (T->bZetsudouKouka() && bShutsujinTuujouHantei(S, T, attack, defenceCut)) {
        return true;
    }
    // The full defence counts only while T is not cut. For a city under the cut, a failure above
    // is therefore final.
    return !T->bZetsudouKouka() && bShutsujinTuujouHantei(S, T, attack, defence);
}

// Plan 3 ahead of plans 22 to 24. It needs either the stricter form of bDecideYoushuu or enough
// wounded and officers for a special proposal, and any of plans 22 to 24 aimed at the target
// blocks it.
bool CStrategyShutsujinAlgo::bCheckYuusenYoushuu(CCity* S, CCity* T, const EPerson* executors, const int32_t* costs,
                                                 int32_t attack, int32_t attackOwn, int32_t defence,
                                                 int32_t defenceCut) const {
    using namespace shutsujin_hisaku;
    static_cast<void>(costs);
    const CForce* F = pcForceOf(S);
    const CForce* G = pcForceOf(T);
    if (F == nullptr || G == nullptr || F->eGetHisakuActive() == kYoushuu ||
        bOneOf(eActiveAt(*F, G), {kUgou, kBougi, kFuuto}) || !bHasExecutor(executors, kYoushuu)) {
        return false;
    }
    if (!CStrategyAlgoUtil::bDecideYoushuu(S, attackOwn, 1, 0) && !bCheckYoushuuTokushuKensaku(S, attackOwn, 0)) {
        return false;
    }
    return bCheckBougiUgouFuutoYoushuuCommon(S, T, attack, defence, defenceCut);
}

// Ordinary test for plan 3, tried after the strict pass. Unlike bCheckYuusenYoushuu it has no
// special proposal route, and a running plan 24 against the target does not block it.
bool CStrategyShutsujinAlgo::bCheckYoushuu(CCity* S, CCity* T, const EPerson* executors, const int32_t* costs,
                                           int32_t attack, int32_t attackOwn, int32_t defence,
                                           int32_t defenceCut) const {
    using namespace shutsujin_hisaku;
    static_cast<void>(costs);
    const CForce* F = pcForceOf(S);
    const CForce* G = pcForceOf(T);
    if (F == nullptr || G == nullptr || bOneOf(eActiveAt(*F, G), {kBougi, kUgou})) {
        return false;
    }
    return F->eGetHisakuActive() != kYoushuu && bHasExecutor(executors, kYoushuu) &&
           CStrategyAlgoUtil::bDecideYoushuu(S, attackOwn, 0, 0) &&
           bCheckBougiUgouFuutoYoushuuCommon(S, T, attack, defence, defenceCut);
}

// Tells whether the wounded of S are worth bringing back and whether its officers could lead
// clearly more soldiers than the attack has now. With plain zero the command bonus is counted in;
// otherwise the officers' present values are used.
bool CStrategyShutsujinAlgo::bCheckYoushuuTokushuKensaku(CCity* S, int32_t attackOwn, int32_t plain) const {
    using namespace shutsujin_hisaku;
    if (S == nullptr ||
        static_cast<int64_t>(S->nGetWoundSoldier()) * nParam(kParamTokushuWounded) / 100 < nParam(kParamTokushuWorth)) {
        return false;
    }
    EPerson officers[CCity::kStayerMax];
    const int32_t count = CStrategyAlgoUtil::nGatherShikiHeiryokuOrder(S, officers);
    int64_t sum = 0;
    // The limit is one less than the number gathered, and at most six: four officers give the
    // first three, eight give the first six, and one or none leaves the sum at zero.
    for (int32_t i = 0; i < FuncMin(count - 1, kTokushuOfficers); ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(officers[i]);
        const int64_t shiki = person != nullptr ? person->nGetShikiHeiryoku() : 0;
        // The bonus is added per officer and capped per officer: 29,000 with a bonus of 2,000
        // counts as 30,000, not 31,000.
        sum += plain != 0 ? shiki : FuncMin<int64_t>(shiki + nParam(kParamTokushuShiki), kShikiMax);
    }
    // The officers' total must exceed the attack by more than half the required worth. With an
    // attack of 20,000 and a worth of 5,000, the total must be above 22,500.
    return static_cast<int64_t>(attackOwn) + nParam(kParamTokushuWorth) / 2 < sum;
}

// Gathers the possible proposals into parallel arrays, where one index describes one officer's
// proposal. It needs a running plan that has not been searched yet. Callers must go by the return
// value, since n can be above zero even when the answer is false.
bool CStrategyShutsujinAlgo::bCheckKensakuCommon(CForce* F, EShutsujinMethod method, int32_t& n, EPerson* officers,
                                                 EKensakuKind* kinds, int32_t* powers, int32_t* chances,
                                                 int32_t* costs) const {
    using namespace shutsujin_hisaku;
    n = 0;
    if (F == nullptr || officers == nullptr || kinds == nullptr || powers == nullptr || chances == nullptr ||
        costs == nullptr || m_pDistrict == nullptr || m_pDistrict->IsPlayers() ||
        method == SHUTSUJIN_METHOD_SENRYOU || method == SHUTSUJIN_METHOD_JAKU ||
        F->eGetHisakuActive() == kNoHisaku || F->IsHisakuSearched()) {
        return false;
    }
    // Every slot is reset, so those not filled below hold no officer and no cost. All five arrays
    // must have room for kKensakuPersonMax entries.
    for (int32_t i = 0; i < cmdctrl_util::kKensakuPersonMax; ++i) {
        officers[i] = static_cast<EPerson>(-1);
        kinds[i] = KENSAKU_KIND_NONE;
        powers[i] = 0;
        chances[i] = 0;
        costs[i] = 0;
    }
    const int32_t seed = quorfunc::RandI(65535, 0, 0, 0, 0);
    cmdctrl_util::GetAbleToKensaku(m_pDistrict->eGetNumber(), seed, n, officers, kinds, chances, costs, powers,
                                   kNoHisaku);
    // The count is held to the array size because callers use it as their loop limit.
    n = FuncMinMax(0, n, cmdctrl_util::kKensakuPersonMax);
    if (n < 1) {
        return false;
    }
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        const CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)));
        if (army != nullptr && army->IsUsed() && army->eGetDistrict() == m_pDistrict->eGetNumber()) {
            return false;
        }
    }
    return true;
}

// Looks for a proposal to support plan 20 while it is aimed at the target's force; with another
// plan running nothing is chosen. True means a proposal was carried out.
bool CStrategyShutsujinAlgo::bCheckKensaku(CCity* S, CCity* T, EShutsujinMethod method) {
    using namespace shutsujin_hisaku;
    CForce* F = pcForceOf(S);
    const CForce* G = pcForceOf(T);
    constexpr int32_t kMax = cmdctrl_util::kKensakuPersonMax;
    EPerson officers[kMax];
    EKensakuKind kinds[kMax];
    int32_t powers[kMax];
    int32_t chances[kMax];
    int32_t costs[kMax];
    int32_t n = 0;
    // A null F is refused inside bCheckKensakuCommon, which is why F can be dereferenced below
    // without its own test.
    if (G == nullptr || !bCheckKensakuCommon(F, method, n, officers, kinds, powers, chances, costs)) {
        return false;
    }
    EPerson chosen = static_cast<EPerson>(-1);
    const bool dokusen = eActiveAt(*F, G) == kDokusen;
    if (dokusen) {
        bCheckKensakuSub(F, KENSAKU_KIND_HISAKU, n, officers, kinds, powers, chances, costs, chosen, 1);
    }
    // Ordinary proposals are a fallback, tried only when no plan proposal was chosen and the
    // plan's counter stands at 1.
    if (chosen == -1 && dokusen && F->nGetHisakuCounter() == 1) {
        bCheckKensakuSub(F, KENSAKU_KIND_NORMAL, n, officers, kinds, powers, chances, costs, chosen, 1);
    }
    if (chosen == -1 || realm_lookup::pcValidPerson(chosen) == nullptr) {
        return false;
    }
    // The choice comes back as an officer rather than an index, so the matching row is searched
    // for to get its kind, power, chance and cost.
    for (int32_t i = 0; i < n; ++i) {
        if (officers[i] == chosen) {
            ExecuteKensaku(kinds[i], officers[i], powers[i], chances[i], costs[i], F);
            return true;
        }
    }
    return false;
}

// Strengthens a running plan 6 or 3 with at most one proposal. Suitable rows are marked first,
// then the best marked one is carried out; with no candidate nothing happens.
void CStrategyShutsujinAlgo::DecideKensakuLoopCity(CCity* S, CForce* F, CCity* T, int32_t attackOwn,
                                                   EShutsujinMethod method) {
    using namespace shutsujin_hisaku;
    constexpr int32_t kMax = cmdctrl_util::kKensakuPersonMax;
    EPerson officers[kMax];
    EKensakuKind kinds[kMax];
    int32_t powers[kMax];
    int32_t chances[kMax];
    int32_t costs[kMax];
    int32_t n = 0;
    if (!bCheckKensakuCommon(F, method, n, officers, kinds, powers, chances, costs)) {
        return;
    }
    const int64_t formation = nGetHenseiHisakuPoint(F, S, T, attackOwn, method, 0);
    const EHisaku active = F->eGetHisakuActive();
    bool candidate[kMax] = {};
    bool any = false;
    // Marks the proposals of one kind that can be paid while still leaving the formation's points.
    // If extra is false nothing is marked, so it switches the whole group on or off.
    auto consider = [&](EKensakuKind kind, bool extra) {
        for (int32_t i = 0; i < n; ++i) {
            if (kinds[i] == kind && extra && F->nGetHisakuPoint() >= costs[i] + formation) {
                candidate[i] = true;
                any = true;
            }
        }
    };
    if (active == kZetsudou) {
        consider(KENSAKU_KIND_HISAKU, true);
    }
    // For plan 3 the extra kind comes first, and plan proposals are considered only if no extra
    // one was suitable and affordable.
    if (!any && active == kYoushuu) {
        consider(KENSAKU_KIND_EXTRA, CStrategyAlgoUtil::bDecideYoushuu(S, attackOwn, 1, 1));
    }
    if (!any && active == kYoushuu) {
        // The officers' plain values are used because plan 3 is already running here, unlike in
        // bCheckYuusenYoushuu, which passes 0 before it starts.
        consider(KENSAKU_KIND_HISAKU, bCheckYoushuuTokushuKensaku(S, attackOwn, 1));
    }
    int32_t best = -1;
    // The first candidate is taken without comparison, and each later one replaces it only if
    // bCheckKensakuPriority prefers it.
    for (int32_t i = 0; i < n; ++i) {
        if (candidate[i] && (best == -1 || bCheckKensakuPriority(i, best, officers, chances, powers, 0))) {
            best = i;
        }
    }
    if (best != -1) {
        ExecuteKensaku(kinds[best], officers[best], powers[best], chances[best], costs[best], F);
    }
}

void CStrategyShutsujinAlgo::ActivateHisaku(CTacMainBase* tac, CForce* F, EHisaku plan, EForce target,
                                            EPerson executor, int32_t cost) {
    if (F == nullptr) {
        return;
    }
    // A force already running a plan has its counter set to 1 and stepped down before the new plan
    // is handed over. This must come before PostProcess, or the counter of the new plan would be
    // reduced instead.
    if (F->eGetHisakuActive() != shutsujin_hisaku::kNoHisaku) {
        F->SetHisakuCounter(1);
        F->ReduceHisakuCounter();
    }
    // The cost is only passed along here, so callers that care whether the force can pay must
    // compare it with the points beforehand.
    SStrategyHisakuCmdParam param{plan, F->eGetNumber(), target, executor, cost};
    CStrategyHisakuCmdCtrl::PostProcess(param, tac);
}

// Adapter that spreads the fields of one SHensei over the many output arguments of
// ExecuteHenseiLoopCity.
void CStrategyShutsujinAlgo::FormArmy(CForce* F, CCity* S, CCity* T, int32_t attackOwn, EShutsujinMethod method,
                                      SHensei& out, int32_t trial) {
    ExecuteHenseiLoopCity(F, S, T, attackOwn, method, out.aePerson, out.nPersonNum, out.aeHeika, out.anSoldier,
                          out.nReserve, out.nUnitNum, out.eStrategist, out.eBattlePlan, out.nPlanPoint, trial);
}

int32_t CStrategyShutsujinAlgo::nGetHenseiHisakuPoint(CForce* F, CCity* S, CCity* T, int32_t attackOwn,
                                                      EShutsujinMethod method, int32_t trial) {
    // The army is formed into a local result only to learn what its battle plan costs; everything
    // but the points is dropped on return.
    SHensei formed;
    FormArmy(F, S, T, attackOwn, method, formed, trial);
    return formed.nPlanPoint;
}
