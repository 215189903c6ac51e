// Recruitment odds: the certain failures and successes of an attempt, its rated outcome, and the
// officers a force may approach from a city.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/design_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"

namespace {

// Judges one recruiter's attempt on one officer and, separately, lists the officers a city's owner
// may approach. IsTouyouSuccess tests the certain failures, then the certain successes, and only
// when neither applies works out a rate by one of three formulas (tribal, free or serving officer)
// and compares it with a roll. nGetTouyouTargetArray gathers candidates into a CTargetGather and
// passes them through IsTouyouAbsoluteFailedForList, a coarser test that knows no recruiter, so a
// listed officer can still be a certain failure once someone tries him.
constexpr int32_t kParamZaiyaAishou = 298;     // free officers: affinity distance that refuses ...
constexpr int32_t kParamZaiyaMeisei = 299;     // ... a force of less fame
constexpr int32_t kParamSpecialAishou = 374;   // the affinity weight of the special mode
constexpr int32_t kParamOtherCityAishou = 393; // the affinity weight outside the city's own force
constexpr int32_t kParamPlanGiriLimit = 451;   // no plan recruits this righteous an officer
constexpr int32_t kParamPlan0Aishou = 795;     // under plan 0: affinity factor,
constexpr int32_t kParamPlan0Keiryaku = 796;   // scheme-point factor,
constexpr int32_t kParamPlan0Bonus = 797;      // and bonus

// Both are compared with the force's active plan. The first changes the rate as well as the search
// for targets; the second only widens the search, and only when the list is asked for by plan.
constexpr EHisaku kPlanTouyouAll = static_cast<EHisaku>(0);   // recruits everywhere
constexpr EHisaku kPlanTouyouEnemy = static_cast<EHisaku>(1); // recruits the enemy's prisoners and men

// The recruiter who always counts at least this value.
constexpr EPerson kStrongRecruiter = static_cast<EPerson>(417);
// These are floors, not bonuses: a sovereign whose design value is 55 counts as 70, while one with
// 85 keeps his 85.
constexpr int32_t kStrongRecruiterBase = 100;
constexpr int32_t kSovereignBase = 70;
constexpr int32_t kPrisonerBonus = 10;

using realm_lookup::pcPerson;

using realm_lookup::pcValidForce;

// Parent or child, spouse, or close kin.
bool bIsCloseKin(int32_t relation) { return relation >= 2 && relation <= 4; }

// a is dereferenced and must not be null. The attempt tests pass 1 as otherForce, while the list
// test calls CalcBloodRelation itself with 0.
bool bIsCloseKin(const CPerson* a, EPerson b, int32_t otherForce) {
    return bIsCloseKin(quorfunc::CalcBloodRelation(a->eGetNumber(), b, otherForce));
}

// The active plan of the force is h (false without a force).
bool bIsActivePlan(const CForce* force, EHisaku h) { return force != nullptr && force->eGetHisakuActive() == h; }

// The recruiter's own value for the design, with the floors of the strong recruiter and of sovereigns.
int32_t nBaseValue(const CPerson* recruiter, const CHouseDesign* design) {
    const int32_t value = design_util::nGetKanrenValue(design, recruiter);
    // Tested before the sovereign floor, so this officer gets the floor of 100 even when he rules
    // a force.
    if (recruiter->eGetNumber() == kStrongRecruiter) {
        return FuncMax(value, kStrongRecruiterBase);
    }
    return recruiter->IsSovereign() ? FuncMax(value, kSovereignBase) : FuncMax(value, 0);
}

// The facility level of the attempt: the given design's, else that of the house the recruiter works
// in, 1 when he works in none.
int32_t nFacilityLevel(const CPerson* recruiter, const CHouseDesign* given) {
    // IsTouyouSuccess passes the caller's design here, not the default it picks for the base
    // value, so an attempt without a design still counts the level of the recruiter's house.
    if (given != nullptr) {
        return given->nGetLevel();
    }
    const CHouse* house = cGetHouseElement()->pcGetHouse(recruiter->eGetHouse());
    return house != nullptr ? house->nGetLevel() : 1;
}

// The certain failure of an attempt on an officer of a foreign tribe: he favours its chief.
bool bForeignerAbsoluteFailed(const CPerson* target) {
    const CForeignerForce* force = g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(target->eGetForeignerForce());
    // An officer whose tribe isn't found is no certain failure; his attempt goes on to the rate.
    return force != nullptr && target->IsFavorite(force->eGetSovereign());
}

// Collects officers once each, in the order met.
class CTargetGather {
public:
    void Add(const CPerson* p) {
        if (p == nullptr) {
            return;
        }
        const EPerson n = p->eGetNumber();
        // The unsigned comparison turns a negative number such as -1 into a huge one, so a single
        // test keeps both ends of m_abTaken in range.
        if (static_cast<uint32_t>(n) >= static_cast<uint32_t>(CPerson::kPersonNum) || m_abTaken[n]) {
            return;
        }
        m_abTaken[n] = true;
        // Each number gets in once, so m_nCount can't pass kPersonNum and the array needs no check
        // of its own.
        m_aePerson[m_nCount++] = n;
    }
    // Every officer of one of city's lists.
    void AddList(const CCity* city, CCity::ESTAYERSTYPE type) {
        for (int32_t i = 0; i < city->nGetStayerNum(type); ++i) {
            Add(city->pcGetStayer(type, i));
        }
    }
    int32_t nGetCount() const { return m_nCount; }
    // i is not checked; it must be below nGetCount().
    EPerson eGet(int32_t i) const { return m_aePerson[i]; }

private:
    bool m_abTaken[CPerson::kPersonNum] = {};
    EPerson m_aePerson[CPerson::kPersonNum] = {};
    int32_t m_nCount = 0;
};

// The fame of the recruiter's force, worked out once for the attempt (both its certain failure and
// its rate ask it of the same force).
struct SForceFame {
    // The cache is keyed by the force's address alone and doesn't notice a change of its fame, so
    // an object should live no longer than one attempt.
    const CForce* pForce = nullptr;  // the force whose fame nFame is; null until asked
    int32_t nFame = 0;
    int32_t nOf(const CForce& force) {
        if (pForce != &force) {
            pForce = &force;
            nFame = force.CalcMeisei();
        }
        return nFame;
    }
};

}  // namespace

namespace quorfunc {

namespace {

// IsTouyouAbsoluteFailed, the fame of the recruiter's force asked through fame.
bool bAbsoluteFailed(const CPerson* recruiter, const CPerson* target, SForceFame& fame) {
    if (recruiter == nullptr || target == nullptr) {
        return true;
    }
    const CForce* force = pcValidForce(recruiter->eGetForce());
    if (force == nullptr) {
        return true;
    }
    const EPerson sovereign = force->eGetSovereign();
    // Close kinship with the recruiter, not with his ruler, lifts the hatred, refusal and fame
    // tests below. It doesn't lift the target's devotion to his own ruler or the loyalty test at
    // the end.
    const bool closeKin = bIsCloseKin(recruiter, target->eGetNumber(), 1);
    if (!closeKin && target->IsHate(sovereign)) {
        return true;
    }
    if (!closeKin && target->eGetRefusalForce() == force->eGetNumber()) {
        return true;
    }
    const CForce* own = pcValidForce(target->eGetForce());
    if (own != nullptr && target->IsFavorite(own->eGetSovereign())) {
        return true;
    }
    // The fame test comes after the affinity test, so CalcMeisei runs here only for a free officer
    // whose affinity distance reaches the limit.
    if (target->IsZaiya() && target->GetAishou(pcPerson(sovereign)) >= nAdjustParam(kParamZaiyaAishou) &&
        fame.nOf(*force) < nAdjustParam(kParamZaiyaMeisei) && !closeKin) {
        return true;
    }
    // An officer without a valid force has no loyalty to overcome, so he leaves before the sum
    // below.
    if (own == nullptr) {
        return false;
    }
    // Loyalty and giri add up: 96 with giri 4 makes 100 and is a certain failure, 95 with giri 4
    // makes 99 and is still open to the roll.
    return target->nGetChuuseiBase() + target->nGetGiri() >= 100;
}

}  // namespace


bool IsTouyouAbsoluteFailed(const CPerson* recruiter, const CPerson* target) {
    // A throwaway cache: a caller who goes on to the rate should use bAbsoluteFailed with its own
    // SForceFame, as IsTouyouSuccess does.
    SForceFame fame;
    return bAbsoluteFailed(recruiter, target, fame);
}

bool IsTouyouAbsoluteSuccess(const CPerson* recruiter, const CPerson* target) {
    if (recruiter == nullptr || target == nullptr) {
        return false;
    }
    const CForce* force = pcValidForce(recruiter->eGetForce());
    if (force == nullptr) {
        return false;
    }
    const EPerson sovereign = force->eGetSovereign();
    // Here kinship counts toward the recruiter's ruler. The certain failures are not consulted, so
    // a caller must test those first, or a devoted officer could count as won.
    return target->IsFavorite(sovereign) || bIsCloseKin(target, sovereign, 1);
}

bool IsTouyouSuccess(const CPerson* recruiter, const CPerson* target, int32_t& rate, CHouseDesign* design,
                     int32_t special) {
    // Set before any test, so every early failure leaves the caller with the failure mark and not
    // an old rate.
    rate = kTouyouRateAbsoluteFailed;
    if (recruiter == nullptr || target == nullptr) {
        return false;
    }
    const bool foreigner = target->eGetForeignerForce() != -1;
    SForceFame fame;
    int32_t kp = 0;
    bool failed = false;
    if (!foreigner) {
        int32_t skillPoints = 0;
        // Fills kp with the scheme points of the target's city. For a tribal officer kp stays 0,
        // which does no harm because only the formula for serving officers reads it.
        CalcKeiryakuPoint(target->eGetLocationCity(), kp, skillPoints);
        failed = bAbsoluteFailed(recruiter, target, fame);
    } else {
        failed = bForeignerAbsoluteFailed(target);
    }
    if (failed) {
        return false;
    }
    // Comes after the failures, so an officer who meets both conditions is refused.
    if (IsTouyouAbsoluteSuccess(recruiter, target)) {
        rate = kTouyouRateAbsoluteSuccess;
        return true;
    }

    // Only a tribal target can get this far with a recruiter who has no valid force, since
    // bAbsoluteFailed already turns that case into a failure. The null tests on force below serve
    // that path.
    const CForce* force = pcValidForce(recruiter->eGetForce());
    const CPerson* sovereign = force != nullptr ? pcPerson(force->eGetSovereign()) : nullptr;
    const bool plan0 = bIsActivePlan(force, kPlanTouyouAll);
    // The default design supplies only the base value; nFacilityLevel further down still receives
    // the design as given.
    const CHouseDesign* used = design != nullptr ? design : pcGetHouseDesign(HOUSE_DESIGN_KIND_TANSAKU, 1);
    const int32_t base = nBaseValue(recruiter, used);
    // The factor is a percentage and the division drops the fraction: distance 25 at a factor of
    // 50 gives 12.
    const int32_t aff = target->GetAishou(sovereign) * (plan0 ? nAdjustParam(kParamPlan0Aishou) : 100) / 100;
    const int32_t prison = target->IsHoryo() ? kPrisonerBonus : 0;
    const int32_t level = nFacilityLevel(recruiter, design);
    const int32_t forceFame = force != nullptr ? fame.nOf(*force) : 0;
    // Held to at least 1, so a serving officer's rate loses a point even in a city without scheme
    // points.
    const int32_t kpAdj = FuncMax(kp * (plan0 ? nAdjustParam(kParamPlan0Keiryaku) : 100) / 100, 1);
    int32_t pen = 0;
    if (special != 0) {
        // The special mode replaces the city's weight instead of adding to it, so it also applies
        // in the force's own cities.
        pen = nAdjustParam(kParamSpecialAishou);
    } else {
        const CCity* city = cGetCityElement()->pcGetCity(target->eGetLocationCity());
        const bool ownCity = force != nullptr && city != nullptr && city->eGetForce() == force->eGetNumber();
        // In a city of the recruiter's force the weight is 0, which removes affinity from
        // approach; the free and serving formulas still subtract it on their own.
        pen = ownCity ? 0 : nAdjustParam(kParamOtherCityAishou);
    }
    const CPerson* ownSovereign = pcPerson(target->eGetSovereign());
    // How far the target's affinity lies from his own ruler's; a large gap helps the recruiter. It
    // is 0 when he has no ruler.
    const int32_t diff =
        ownSovereign != nullptr ? CalcAffinityDefference(target->nGetAffinity(), ownSovereign->nGetAffinity()) : 0;
    const int32_t roll = RandI(99, target->eGetNumber(), recruiter->eGetDistrict(), 0, 0);
    const int32_t bonus = plan0 ? nAdjustParam(kParamPlan0Bonus) : 0;

    // With base 70, aff 20, a weight of 50, no prisoner bonus and level 1: (210 - 99) / 2 = 55,
    // less 20 * 50 / 100 = 10, plus 1, gives 46. A base of 33 contributes 0 and a lower one counts
    // against the attempt.
    const int32_t approach = (3 * base - 99) / 2 - aff * pen / 100 + prison + level;
    if (foreigner) {
        // Fame adds a point per 50, at most 20, so it stops helping at 1000; for free officers
        // that point is reached at 5000.
        rate = approach + FuncMin(forceFame / 50, 20) + bonus;
    } else if (pcValidForce(target->eGetForce()) == nullptr) {
        // Only approach is held to 0..100, before the affinity is taken off. An approach of 46
        // with aff 20 and fame 2500 gives 46 - 20 + 10 = 36 before the plan's bonus.
        rate = FuncMinMax(0, approach, 100) - aff + FuncMin(forceFame / 250, 20) + bonus;
    } else {
        const int32_t b = FuncMax(base, 30);
        // Lower giri shrinks the loyalty that counts: loyalty 60 with giri 2 becomes 60 * (100 -
        // 3) / 100 = 58, while giri 4 leaves the full 60.
        const int32_t loyalty = target->nGetChuuseiBase() * (100 - (12 - 3 * target->nGetGiri()) / 2) / 100;
        // With b 70, loyalty 58, level 2, kpAdj 5, diff 50 and aff 15: 42 + 30 - 58 + 2 - 5 + 35 /
        // 7 = 16. Capping diff and aff at 50 keeps either from moving the rate by more than 7
        // points.
        rate = 3 * b / 5 + 30 - loyalty + prison + level - kpAdj + (FuncMin(diff, 50) - FuncMin(aff, 50)) / 7 + bonus;
    }
    // The comparison is strict, so a rate of 0 loses even to a roll of 0. The rate itself is not
    // clamped: callers can receive one below 0 or above 100.
    return rate > roll;
}

bool IsTouyouAbsoluteFailedForList(EPerson target, EForce f, int32_t byPlan, int32_t planNeedsEnemy) {
    const CPerson* person = pcPerson(target);
    if (person == nullptr) {
        return true;
    }
    const CForce* own = pcValidForce(person->eGetForce());
    // Free officers pass here, before any plan condition is looked at.
    if (own == nullptr) {
        return false;
    }
    const CPerson* ownSovereign = pcPerson(own->eGetSovereign());
    if (byPlan != 0) {
        const CForce* force = pcValidForce(f);
        if (force == nullptr) {
            return true;
        }
        if (planNeedsEnemy != 0) {
            // Such a plan reaches only officers whose force is both an enemy and a neighbour of f;
            // otherwise their force must be the very one f's plan is aimed at.
            if (!own->IsTeki(f) || !own->IsNearByForce(f)) {
                return true;
            }
        } else if (force->eGetHisakuTargetForce() != own->eGetNumber()) {
            return true;
        }
        if (person->nGetGiri() >= nAdjustParam(kParamPlanGiriLimit)) {
            return true;
        }
        // -1 stands for no blood line, so two officers without one don't count as related.
        if (ownSovereign != nullptr && person->nGetBloodRelation() != -1 &&
            person->nGetBloodRelation() == ownSovereign->nGetBloodRelation()) {
            return true;
        }
    }
    // Applies with or without a plan: a ruler and his close kin are never listed.
    if (own->eGetSovereign() == target || bIsCloseKin(CalcBloodRelation(own->eGetSovereign(), target, 0))) {
        return true;
    }
    // Full loyalty bars only officers in service and only outside a plan, so a fully loyal
    // prisoner stays on the list.
    if (person->nGetChuuseiBase() >= 100 && byPlan == 0 && person->IsGeneki()) {
        return true;
    }
    // What remains is barred only when he already belongs to f.
    return own->eGetNumber() == f;
}

// out needs room for every officer who may pass, at worst CPerson::kPersonNum. The result keeps
// the order free officers, prisoners, enemy officers, and is 0 when the city has no valid owner.
int32_t nGetTouyouTargetArray(EPerson* out, ECity c, EForce f, int32_t nearby, int32_t byPlan, int32_t planNeedsEnemy) {
    const CCityElement* cities = cGetCityElement();
    const CCity* origin = cities->pcGetCity(c);
    const CForce* owner = origin != nullptr ? pcValidForce(origin->eGetForce()) : nullptr;
    if (owner == nullptr || out == nullptr) {
        return 0;
    }
    const EForce ownerNumber = owner->eGetNumber();
    const bool plan0 = bIsActivePlan(owner, kPlanTouyouAll);
    const bool plan1 = bIsActivePlan(owner, kPlanTouyouEnemy);
    auto isNear = [&](const CCity& city) { return nearby != 0 && origin->IsNearbyCity(city.eGetNumber()); };

    CTargetGather gather;
    // Free officers.
    for (int32_t k = 0; byPlan == 0 && k < CCity::kCityNum; ++k) {
        const CCity* city = cities->pcGetCity(static_cast<ECity>(k));
        if (city != nullptr && (plan0 || k == c || isNear(*city))) {
            gather.AddList(city, CCity::STAYERS_ZAIYA);
        }
    }
    // Prisoners.
    for (int32_t k = 0; k < CCity::kCityNum; ++k) {
        const CCity* city = cities->pcGetCity(static_cast<ECity>(k));
        if (city == nullptr) {
            continue;
        }
        if (k != c) {
            // City c itself always counts. Elsewhere, prisoners count in near cities of the same
            // owner, or in any city when the enemy plan is active and the list is asked for by
            // plan; by plan, f must also be the owner.
            const bool taken = (isNear(*city) && city->eGetForce() == ownerNumber) || (byPlan != 0 && plan1);
            if (!taken || (byPlan != 0 && ownerNumber != f)) {
                continue;
            }
        }
        gather.AddList(city, CCity::STAYERS_HORYO);
    }
    // Enemy officers who serve there, neither sovereigns nor out with an army.
    const bool everywhere = plan0 || (plan1 && byPlan != 0);
    for (int32_t k = 0; k < CCity::kCityNum; ++k) {
        const CCity* city = cities->pcGetCity(static_cast<ECity>(k));
        // Uses IsNearbyCity directly, so the nearby argument has no say over enemy officers,
        // unlike the two searches above.
        if (city == nullptr || !(everywhere || origin->IsNearbyCity(city->eGetNumber())) ||
            pcValidForce(city->eGetForce()) == nullptr || !owner->IsTeki(city->eGetForce())) {
            continue;
        }
        for (int32_t i = 0; i < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++i) {
            const CPerson* p = city->pcGetStayer(CCity::STAYERS_GENEKI, i);
            if (p != nullptr && !p->IsSovereign() && p->pGetLocationGunzei() == nullptr) {
                gather.Add(p);
            }
        }
    }

    int32_t count = 0;
    for (int32_t i = 0; i < gather.nGetCount(); ++i) {
        const EPerson p = gather.eGet(i);
        // With f at -1 nothing is filtered and every gathered officer is returned.
        if (f == -1 || !IsTouyouAbsoluteFailedForList(p, f, byPlan, planNeedsEnemy)) {
            out[count++] = p;
        }
    }
    return count;
}

}  // namespace quorfunc
