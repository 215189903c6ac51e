// The adviser's secret-plan topic: the plan worth proposing (each plan's test of whether it has
// something to work on) and the month's chance of proposing it.
#include <algorithm>

#include "gamedata/adjust_param.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house_design.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/quorfunc_recruit.h"
#include "strategy/turn/jogen.h"
#include "strategy/turn/jogen_detail.h"

namespace jogen_hisaku {

using jogen_detail::pcJogenCity;
using jogen_detail::pcJogenForce;

constexpr int32_t kPlanForces = 40;
constexpr int32_t kPlanCities = 40;
constexpr int32_t kPlanNearby = 6;
constexpr int32_t kPlanCityTechSlots = 12;
// Plans 0 to 24 are considered. The who array in eGetJogenTurnBeginning_hisaku is indexed up to
// this bound, so CForce::kHisakuNum must not be smaller, and a plan added here also needs a case
// in the switch there to be proposed.
constexpr int32_t kProposedPlans = 25;
// An executor number from here up, like a negative one, means that nobody can carry out the plan.
constexpr int32_t kNoExecutorFrom = 1500;
// The plan kind that needs a target force.
constexpr int32_t kTargetedPlanType = 1;

constexpr int32_t kZetsudouSoldiers = 4000;
constexpr int32_t kDokusenWounded = 2000;
constexpr int32_t kShukuchiTurns = 2;

constexpr uint32_t kMsgHisaku = 11076;
constexpr int32_t kHisakuMonthMin = 6;
constexpr int32_t kParamHisakuChance = 934;

// The force's cities (valid ones).
int32_t nForceCities(EForce f, CCity* (&out)[kPlanCities]) {
    ECity all[kPlanCities];
    // The count is clamped before it bounds the loop, so only entries inside the array are read.
    // Invalid cities are dropped and the rest move up, which keeps the returned count within the
    // size of out.
    const int32_t n = std::clamp(quorfunc::GatherForceManagingCity(f, all), 0, kPlanCities);
    int32_t m = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (CCity* city = pcJogenCity(all[i])) {
            out[m++] = city;
        }
    }
    return m;
}

// Whether some city of the force passes the test.
template <typename TTest>
bool bAnyForceCity(EForce f, TTest test) {
    CCity* cities[kPlanCities];
    const int32_t n = nForceCities(f, cities);
    return std::any_of(cities, cities + n, [&test](const CCity* city) { return test(*city); });
}

// The distinct recruitment targets over the force's cities with a worked search facility.
int32_t nCountTouyouTargets(EForce f, int32_t byPlan, int32_t planNeedsEnemy) {
    // Both buffers are static and shared by all calls, so this function must not run twice at the
    // same time or call itself.
    static EPerson s_aeList[quorfunc::kTouyouTargetMax];
    static bool s_abSeen[CPerson::kPersonNum];
    // The marks must be cleared on every call: the Kyuuken test counts twice in a row, and old
    // marks would hide in the second count everyone found in the first.
    std::fill(std::begin(s_abSeen), std::end(s_abSeen), false);
    CCity* cities[kPlanCities];
    const int32_t n = nForceCities(f, cities);
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (!cities[i]->IsWorkHouseKind(HOUSE_DESIGN_KIND_TANSAKU)) {
            continue;
        }
        const int32_t listed =
            std::clamp(quorfunc::nGetTouyouTargetArray(s_aeList, cities[i]->eGetNumber(), f, 0, byPlan, planNeedsEnemy),
                       0, quorfunc::kTouyouTargetMax);
        for (int32_t k = 0; k < listed; ++k) {
            const uint32_t p = static_cast<uint32_t>(s_aeList[k]);
            // The cast turns a negative number into a huge one, so one comparison rejects both
            // ends. An officer listed by several cities counts once: lists {3, 7} and {7, 9} give
            // 3.
            if (p < static_cast<uint32_t>(CPerson::kPersonNum) && !s_abSeen[p]) {
                s_abSeen[p] = true;
                ++count;
            }
        }
    }
    return count;
}

// The target forces of the force's plans (enemies with a city next to it); their number.
int32_t nTargets(const CForce& force, int32_t (&isTarget)[kPlanForces]) {
    // Cleared here because callers pass an uninitialised array and read every entry afterwards.
    std::fill(std::begin(isTarget), std::end(isTarget), 0);
    return force.nCalcTargetHisaku(isTarget);
}

// Whether some city of a valid target force passes the test.
template <typename TTest>
bool bAnyTargetCity(const CForce& force, TTest test) {
    int32_t isTarget[kPlanForces];
    nTargets(force, isTarget);
    for (int32_t c = 0; c < kPlanCities; ++c) {
        const CCity* city = pcJogenCity(c);
        const EForce owner = city != nullptr ? city->eGetForce() : static_cast<EForce>(-1);
        // The range test must come before isTarget is indexed, since a missing city gives the
        // owner -1.
        if (owner >= 0 && owner < kPlanForces && isTarget[owner] != 0 && pcJogenForce(owner) != nullptr &&
            test(*city)) {
            return true;
        }
    }
    return false;
}

}  // namespace jogen_hisaku

int32_t nCalcJogenTurnBeginning_hisaku_Kyuuken(EForce force) {
    using namespace jogen_hisaku;
    CForce* f = pcJogenForce(force);
    if (f == nullptr) {
        return 0;
    }
    // Counted under whatever plan is active now. If plan 0 is already running, both counts are
    // taken under the same state and there is no gain to report.
    const int32_t without = nCountTouyouTargets(force, 0, 0);
    // The count as if the plan ran, then the force's own active plan back as it was.
    const EHisaku previous = f->eGetHisakuActiveRaw();
    // This changes the live force record for the length of one count. Nothing may return between
    // here and the call that puts the previous plan back, or the force would be left with plan 0
    // active.
    f->SetHisakuActive(static_cast<EHisaku>(0));
    const int32_t with = nCountTouyouTargets(force, 0, 0);
    f->SetHisakuActive(previous);
    // The gain, not a total: 4 targets now and 6 under the plan give 2. The caller proposes the
    // plan only when this is above 0.
    return with - without;
}

int32_t nCalcJogenTurnBeginning_hisaku_Rikan(EForce force) {
    // Unlike the Kyuuken test this is a plain total, taken with both plan arguments set and
    // without touching the force's active plan.
    return jogen_hisaku::pcJogenForce(force) != nullptr ? jogen_hisaku::nCountTouyouTargets(force, 1, 1) : 0;
}

int32_t bCheckJogenTurnBeginning_hisaku_Youshuu(EForce force) {
    using namespace jogen_hisaku;
    const CForce* f = pcJogenForce(force);
    // The force is tested first, so the lambda runs only with a valid f.
    return f != nullptr && bAnyForceCity(force,
                                         [f, force](const CCity& city) {
                                             for (uint32_t k = 0; k < kPlanNearby; ++k) {
                                                 const CCity* near = pcJogenCity(city.eGetNearbyCity(k));
                                                 // A neighbour slot without a valid city gives -1 and
                                                 // fails the owner test below, as a city without an
                                                 // owning force would.
                                                 const EForce owner =
                                                     near != nullptr ? near->eGetForce() : static_cast<EForce>(-1);
                                                 if (owner >= 0 && owner != force && f->IsTeki(owner)) {
                                                     return true;
                                                 }
                                             }
                                             return false;
                                         })
               ? 1
               : 0;
}

int32_t bCheckJogenTurnBeginning_hisaku_Shukuchi(EForce force) {
    using namespace jogen_hisaku;
    // A single city with a non-zero flag rules the plan out, however far apart the cities are, so
    // this is settled before any distances are measured.
    if (pcJogenForce(force) == nullptr ||
        bAnyForceCity(force, [](const CCity& city) { return city.nGetBundanFlag() != 0; })) {
        return 0;
    }
    CCity* cities[kPlanCities];
    const int32_t n = nForceCities(force, cities);
    // Every ordered pair is asked, so one direction that takes 2 turns or more is enough. A force
    // with fewer than two cities has no pair and gets 0.
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            if (i != j && city_util::nGetYusouNeedTurn(cities[i], cities[j]) >= kShukuchiTurns) {
                return 1;
            }
        }
    }
    return 0;
}

int32_t bCheckJogenTurnBeginning_hisaku_Senryou(EForce force) {
    using namespace jogen_hisaku;
    return pcJogenForce(force) != nullptr &&
                   bAnyForceCity(force,
                                 [](const CCity& city) {
                                     for (int32_t k = 0; k < city.nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
                                         const CPerson* p = pcValid(city.pcGetStayer(CCity::STAYERS_GENEKI, k));
                                         // One officer above 0 in one city is enough; neither the
                                         // amount nor the number of such officers matters.
                                         if (p != nullptr && p->nGetHouroku() > 0) {
                                             return true;
                                         }
                                     }
                                     return false;
                                 })
               ? 1
               : 0;
}

int32_t bCheckJogenTurnBeginning_hisaku_Zetsudou(EForce force) {
    using namespace jogen_hisaku;
    const CForce* f = pcJogenForce(force);
    if (f == nullptr) {
        return 0;
    }
    return bAnyTargetCity(*f,
                          [force](const CCity& city) {
                              // The target city itself must border the force, but the soldiers are
                              // looked for in a neighbouring city of the same owner. A target
                              // holding 9000 whose friendly neighbours hold 3999 at most does not
                              // qualify; one neighbour with 4000 does.
                              if (!city.IsNearByForce(force)) {
                                  return false;
                              }
                              for (uint32_t k = 0; k < kPlanNearby; ++k) {
                                  const CCity* near = pcJogenCity(city.eGetNearbyCity(k));
                                  if (near != nullptr && near->eGetForce() == city.eGetForce() &&
                                      near->nGetSoldier() >= kZetsudouSoldiers) {
                                      return true;
                                  }
                              }
                              return false;
                          })
               ? 1
               : 0;
}

int32_t bCheckJogenTurnBeginning_hisaku_Fuuin(EForce force) {
    using namespace jogen_hisaku;
    const CForce* f = pcJogenForce(force);
    if (f == nullptr) {
        return 0;
    }
    for (int32_t g = 0; g < kPlanForces; ++g) {
        const CForce* other = pcJogenForce(g);
        // Plan 0 is a real plan, so an active plan is recognised by the range from 0 up and not by
        // a non-zero value.
        const int32_t active = other != nullptr ? other->eGetHisakuActiveRaw() : -1;
        // There is no test of enmity: any other force next to this one with an active plan counts,
        // an ally included.
        if (other != nullptr && other != f && active >= 0 && active < CForce::kHisakuNum &&
            f->IsNearByForce(static_cast<EForce>(g))) {
            return 1;
        }
    }
    return 0;
}

int32_t bCheckJogenTurnBeginning_hisaku_Dokusen(EForce force) {
    using namespace jogen_hisaku;
    const CForce* f = pcJogenForce(force);
    return f != nullptr &&
                   bAnyTargetCity(*f, [](const CCity& city) { return city.nGetWoundSoldier() >= kDokusenWounded; })
               ? 1
               : 0;
}

int32_t bCheckJogenTurnBeginning_hisaku_Bougi(EForce force) {
    using namespace jogen_hisaku;
    const CForce* f = pcJogenForce(force);
    if (f == nullptr) {
        return 0;
    }
    int32_t isTarget[kPlanForces];
    nTargets(*f, isTarget);
    for (int32_t g = 0; g < kPlanForces; ++g) {
        const CForce* target = isTarget[g] != 0 ? pcJogenForce(g) : nullptr;
        // A force that is not a target, or whose record is invalid, leaves target null and the
        // loop ends at once.
        for (int32_t t = 0; target != nullptr && t < CForce::kTechnologyNum; ++t) {
            if (target->nGetTechnologyLevelBase(t) > 0) {
                return 1;
            }
        }
    }
    return 0;
}

int32_t bCheckJogenTurnBeginning_hisaku_Fuuto(EForce force) {
    using namespace jogen_hisaku;
    const CForce* f = pcJogenForce(force);
    return f != nullptr && bAnyTargetCity(*f,
                                          [](const CCity& city) {
                                              for (int32_t s = 0; s < kPlanCityTechSlots; ++s) {
                                                  // A negative technology number marks a slot that
                                                  // does not count, and its status is then not asked.
                                                  // One slot with a technology and status 0 is enough.
                                                  if (city.eGetCityTech(static_cast<uint32_t>(s)) >= 0 &&
                                                      city.eGetCityTechStatus(s) == 0) {
                                                      return true;
                                                  }
                                              }
                                              return false;
                                          })
               ? 1
               : 0;
}

EHisaku eGetJogenTurnBeginning_hisaku(EForce force, EPerson& executor) {
    using namespace jogen_hisaku;
    const CForce* f = pcJogenForce(force);
    // All failing returns leave executor untouched, so the caller must set it to an invalid number
    // beforehand.
    if (f == nullptr || pcValid(cGetDistrictElement()->pcGetDistrict(f->eGetSovereignDistrict())) == nullptr) {
        return static_cast<EHisaku>(-1);
    }
    EPerson who[CForce::kHisakuNum];
    int32_t cost[CForce::kHisakuNum];
    f->nCalcExecHisaku(who, cost, 1, 1, 1, 0, 0, nullptr, nullptr);
    int32_t isTarget[kPlanForces];
    const int32_t targetNum = nTargets(*f, isTarget);
    EHisaku candidates[kProposedPlans];
    int32_t n = 0;
    for (int32_t h = 0; h < kProposedPlans; ++h) {
        const CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h)));
        // Tested before the switch, so the costlier searches over cities and officers run only for
        // plans somebody can carry out. A plan of the targeted type also falls out here when no
        // target force exists.
        if (who[h] < 0 || who[h] >= kNoExecutorFrom || plan == nullptr ||
            (plan->eGetType() == kTargetedPlanType && targetNum == 0)) {
            continue;
        }
        bool candidate = false;
        switch (h) {
            case 0:
                candidate = nCalcJogenTurnBeginning_hisaku_Kyuuken(force) > 0;
                break;
            case 1:
                candidate = nCalcJogenTurnBeginning_hisaku_Rikan(force) > 0;
                break;
            // These plans have no test of their own: an executor and, for the targeted type, a
            // target force are enough.
            case 2:
            case 7:
            case 9:
            case 21:
            case 22:
                candidate = true;
                break;
            case 3:
                candidate = bCheckJogenTurnBeginning_hisaku_Youshuu(force) != 0;
                break;
            case 4:
                candidate = bCheckJogenTurnBeginning_hisaku_Shukuchi(force) != 0;
                break;
            case 5:
                candidate = bCheckJogenTurnBeginning_hisaku_Senryou(force) != 0;
                break;
            case 6:
                candidate = bCheckJogenTurnBeginning_hisaku_Zetsudou(force) != 0;
                break;
            case 8:
                candidate = bCheckJogenTurnBeginning_hisaku_Fuuin(force) != 0;
                break;
            case 20:
                candidate = bCheckJogenTurnBeginning_hisaku_Dokusen(force) != 0;
                break;
            case 23:
                candidate = bCheckJogenTurnBeginning_hisaku_Bougi(force) != 0;
                break;
            case 24:
                candidate = bCheckJogenTurnBeginning_hisaku_Fuuto(force) != 0;
                break;
            // Plans 10 to 19 end here and are not proposed, even when an executor exists.
            default:
                break;
        }
        if (candidate) {
            candidates[n++] = static_cast<EHisaku>(h);
        }
    }
    // Must come before the draw: with no candidates the upper bound would be -1, and std::clamp is
    // undefined when its upper bound lies below the lower one.
    if (n == 0) {
        return static_cast<EHisaku>(-1);
    }
    const int32_t k = std::clamp(quorfunc::RandI(n - 1, f->nGetHisakuPoint(), 0, 0, 0), 0, n - 1);
    // The who array is indexed by plan number, not by position among the candidates: with
    // candidates {2, 5, 20} and k = 1, the plan is 5 and the executor who[5].
    executor = who[candidates[k]];
    return candidates[k];
}

int32_t DoJogenTurnBeginning_hisaku(EForce force, const CPerson* adviser) {
    using namespace jogen_hisaku;
    jogen_detail::STopic t;
    // bBeginTopic must stay first, because the later conditions use t.pForce and t.pRuler. Month
    // values 1, 4, 7 and 10 pass the remainder test. A draw passes below the parameter: at 30, a
    // 29 goes on and a 30 stops. No month gate is read or closed in this topic; these conditions
    // alone space out the proposals.
    if (!jogen_detail::bBeginTopic(force, adviser, t) || jogen_detail::nGetMonthCounter() < kHisakuMonthMin ||
        t.pForce->nGetHisakuCounter() > 0 || static_cast<int32_t>(g_GameData.eGetCurrentMonth()) % 3 != 1 ||
        quorfunc::RandI(99, t.pRuler->eGetNumber(), t.pForce->nGetHisakuPoint(), 0, 0) >=
            nAdjustParam(kParamHisakuChance)) {
        return 0;
    }
    // Stays -1 when no plan is found, so the lookup of the doer fails along with that of the
    // record.
    EPerson executor = static_cast<EPerson>(-1);
    const EHisaku plan = eGetJogenTurnBeginning_hisaku(force, executor);
    const CHisaku* record = plan >= 0 ? pcValid(cGetHisakuElement()->pcGetHisaku(plan)) : nullptr;
    const CPerson* doer = jogen_detail::pcJogenPerson(executor);
    if (record == nullptr || doer == nullptr) {
        return 0;
    }
    // The speech is addressed to the ruler, so the adviser takes over when the ruler himself would
    // carry out the plan; otherwise the executor proposes it in person.
    const CPerson* speaker = doer->IsSovereign() ? adviser : doer;
    CMsgArgs args = turn_realm::MakeSpeechArgs(kMsgHisaku, speaker, t.pRuler);
    args.SetBase(0, record);
    turn_realm::Speak(speaker, args);
    return 1;
}
