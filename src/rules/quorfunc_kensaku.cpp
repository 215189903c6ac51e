// Proposals for the active secret plan: choosing the proposers of a district, the kind of each
// proposal with the plans' situation tests, and its probability, cost and power.
#include "rules/quorfunc_kensaku.h"

#include <algorithm>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "params/param_person.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_other.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"

namespace cmdctrl_util {

namespace {

// The base cost of the plan's own proposal: the word at byte 112, bits 23..8.
constexpr SRawField kKensakuCost0 = RawSignedBits(112, 23, 8);
// The skill that makes an officer a proposer of every kind (and raises his chances).
constexpr int32_t kSkillShinsan = 18;
// Candidates picked by seed among the first entries of the proposal order.
constexpr int32_t kPickRange = 11;
constexpr int32_t kPickRangeClever = 9;
using realm_lookup::pcBoundPerson;

bool IsHasSkill(const CPerson& p, int32_t skill) {
    return p.IsGetSkills(static_cast<ESkill>(skill));
}

// Plan h's record; null when it is missing or nameless (no plan).
const CHisaku* pcHisaku(EHisaku h) {
    const CHisaku* record = pcBound(cGetHisakuElement()->pcGetHisaku(h));
    return record != nullptr && record->IsDataValid() ? record : nullptr;
}

// The plan a force's proposals are for: the given one, or its active plan for -1.
const CHisaku* pcPlan(const CForce* f, EHisaku plan) {
    // An explicit plan is used even without a force; the force matters for -1 alone.
    return pcHisaku(plan != -1 ? plan : (f != nullptr ? f->eGetHisakuActive() : static_cast<EHisaku>(-1)));
}

// Sorts the officers in proposal order: proposal value descending, the distance of their affinity to
// the sovereign's ascending, officer number ascending.
void SortKensaku(EPerson* list, uint32_t n, const CPerson& sovereign) {
    const E_PERSONSORT keys[3] = {PERSONSORT_HOOK, PERSONSORT_AFFINITY_DIFFERENCE, PERSONSORT_NUMBER};
    const int32_t ascending[3] = {0, 1, 1};
    // The arguments line up with the keys by position, so the sovereign's affinity must stay in
    // the second slot, beside the affinity key.
    const uint32_t args[3] = {0, static_cast<uint32_t>(sovereign.nGetAffinity()), 0};
    // The hook is a global read by the PERSONSORT_HOOK key, so it has to be set before the sort
    // runs.
    sort_func::pfnSortPersonHook = ProtectPersonValue;
    sort_func::bPersonSort(list, n, keys, ascending, 3, static_cast<EPerson>(-1), args, nullptr);
}

// Entry seed mod k of the list, as a non-negative remainder so that a negative seed picks too.
EPerson ePickBySeed(const std::vector<EPerson>& list, int32_t seed, int32_t range) {
    // The list must not be empty, or the remainder would divide by zero. With 4 entries and range
    // 11, k is 4; seed -3 leaves -3, adding 4 gives 1, and entry 1 is picked.
    const int32_t k = std::min(static_cast<int32_t>(list.size()), range);
    const int32_t r = ((seed % k) + k) % k;
    return list[static_cast<uint32_t>(r)];
}

// Sorts the candidates that pass the test in proposal order and picks one by seed among the first
// range; -1 when none passes.
template <class Test>
EPerson ePickCandidate(const std::vector<EPerson>& candidates, const CPerson& sovereign, int32_t seed, int32_t range,
                       Test pass) {
    // Works on a filtered copy, so candidates keeps its order and contents; the caller has to
    // remove the officer it accepts.
    std::vector<EPerson> list;
    for (const EPerson p : candidates) {
        const CPerson* person = pcBoundPerson(p);
        if (person != nullptr && pass(*person)) {
            list.push_back(p);
        }
    }
    if (list.empty()) {
        return static_cast<EPerson>(-1);
    }
    SortKensaku(list.data(), static_cast<uint32_t>(list.size()), sovereign);
    return ePickBySeed(list, seed, range);
}

// An officer serving force f whose loyalty, as shown, lies in 1..99.
bool IsChuuseiShownBelow100(const CPerson& p, EForce f) {
    if (!p.IsGeneki() || p.eGetForce() != f) {
        return false;
    }
    // Both ends are excluded: a shown loyalty of 0 fails just as 100 does.
    const int32_t loyalty = SParamPerson::i_chuusei(&p);
    return loyalty >= 1 && loyalty <= 99;
}

// Calls test for every city of the districts force f manages until it answers true.
template <class Test>
bool IsAnyManagedCity(const CForce* f, Test test) {
    // A null force simply answers false, which lets callers pass the result of a target force
    // lookup unchecked.
    if (f == nullptr) {
        return false;
    }
    for (int32_t i = 0; i < f->nGetManagingDistrictNum(); ++i) {
        const CDistrict* d = f->pGetManagingDistrictsArray(nullptr)[i];
        if (d == nullptr) {
            continue;
        }
        for (int32_t k = 0; k < d->nGetManagingCityNum(); ++k) {
            const CCity* city = d->pcGetManagingCity(k);
            if (city != nullptr && test(*city)) {
                return true;
            }
        }
    }
    return false;
}

// A worker of one of the city's designed houses stands in a production unit whose count is above 1.
bool IsSeizouWorkerInCity(const CCity& city) {
    constexpr int32_t kCmdSeizou = 3;
    // The slot lookup ends the loop by returning null. Houses without a design are skipped before
    // their worker is looked at.
    for (int32_t k = 0; const CHouse* house = city.pcGetHouseSlot(k); ++k) {
        if (house->pGetDesign() == nullptr) {
            continue;
        }
        const CPerson* worker = pcBoundPerson(house->eGetWorker());
        const CActionUnit* unit = worker != nullptr ? worker->pGetLocationActionUnit() : nullptr;
        if (unit != nullptr && unit->eGetCommand() == kCmdSeizou && unit->nGetTarget() > 1) {
            return true;
        }
    }
    return false;
}

// Whether the situation suits plan number n for force f of district d.
bool IsKensakuSituation(int32_t n, const CDistrict* d, CForce* f) {
    // f is dereferenced at once and must not be null, while d may be null and is read by plan 5
    // alone. The cities array is scratch space: the plans that fill it use just the returned
    // count. Plan numbers without a case count as suitable.
    const EForce self = f->eGetNumber();
    ECity cities[quorfunc::kTargetCityMax];
    switch (n) {
    case 0:
        // What matters is whether anyone can be found; the officer picked by the lookup is
        // dropped. Plan 1 below works the same way.
        return eGetEnakakuTansakuPerson(f) != -1;
    case 1:
        return eGetTeigiriTouyouPerson(f) != -1;
    case 2:
        return quorfunc::nGetHakaiTargetCityArray(cities, self) >= 1;
    case 3:
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
            // The wounded and the room for more soldiers must be found in the same city; a full
            // city with wounded does not count.
            if (city != nullptr && city->eGetForce() == self && city->nGetWoundSoldier() > 0 &&
                city->nGetSoldier() < CCity::kSoldierMax) {
                return true;
            }
        }
        return false;
    case 5:
        return d != nullptr && d->nGetGold() >= 10000 && d->nGetFood() < CDistrict::kGoldMax;
    case 6:
    case 20:
        return quorfunc::nGetHeiKougekiTargetCityArray(cities, self) >= 1;
    case 7:
        for (int32_t g = 0; g < CForce::kForceNum; ++g) {
            const CForce* other = realm_lookup::pcValidForce(static_cast<EForce>(g));
            // One other valid force whose friendship towards this one is still below 9999 is
            // enough.
            if (g != self && other != nullptr && other->nGetFriendship(self) < 9999) {
                return true;
            }
        }
        return false;
    case 9:
        for (int32_t p = 0; p < CPerson::kSearchPersonNum; ++p) {
            const CPerson* person = pcBoundPerson(static_cast<EPerson>(p));
            if (person != nullptr && IsChuuseiShownBelow100(*person, self)) {
                return true;
            }
        }
        return false;
    case 21:
        return IsAnyManagedCity(f, [](const CCity& city) { return city.nCalcDefense() < city.nCalcMaxDefense(); });
    case 23:
        // The test looks at the cities of the force the plan is aimed at, not at f's own. Without
        // a target the lookup gives null and the answer is false.
        return IsAnyManagedCity(pcBound(cGetForceElement()->pcGetForce(f->eGetHisakuTargetForce())),
                                [](const CCity& city) { return IsSeizouWorkerInCity(city); });
    case 24:
        return IsAnyManagedCity(pcBound(cGetForceElement()->pcGetForce(f->eGetHisakuTargetForce())),
                                [](const CCity& city) {
                                    // The call needs somewhere to put houses, but the answer
                                    // depends on the returned number alone.
                                    EHouse houses[CCity::kHouseSlotMax];
                                    return city.nGetHouseDesignKindLvMax(static_cast<EHouseDesignKind>(-1), houses, 2,
                                                                         5) > 0;
                                });
    default:
        return true;
    }
}

}  // namespace

// Proposers are chosen in three stages: the top of the proposal order, then an officer with the
// plan's skill, then further officers until three are found or the candidates run out. Kinds are
// settled for all of them before power, probability and cost are worked out. The output arrays
// need kKensakuPersonMax entries.
void GetAbleToKensaku(EDistrict d, int32_t seed, int32_t& count, EPerson* officers, EKensakuKind* kinds,
                      int32_t* probs, int32_t* costs, int32_t* powers, EHisaku plan) {
    count = 0;
    CDistrict* district = pcBound(cGetDistrictElement()->pcGetDistrict(d));
    CForce* force = district != nullptr ? pcBound(cGetForceElement()->pcGetForce(district->eGetForce())) : nullptr;
    const CPerson* sovereign = force != nullptr ? pcBoundPerson(force->eGetSovereign()) : nullptr;
    // Without a district, force, sovereign or plan the call ends with count 0 and the arrays
    // untouched.
    if (sovereign == nullptr || pcPlan(force, plan) == nullptr) {
        return;
    }
    const CHisaku& record = *pcPlan(force, plan);

    std::vector<EPerson> candidates;
    EPerson found[CCity::kStayerMax + 1];
    for (int32_t k = 0; k < district->nGetManagingCityNum(); ++k) {
        int32_t n = 0;
        quorfunc::GetEnableOrderPersonArray(district->pcGetManagingCity(k), found, n, 1, 0, 0);
        // The clamp keeps the copied range inside found whatever count comes back.
        candidates.insert(candidates.end(), found, found + std::clamp(n, 0, static_cast<int32_t>(CCity::kStayerMax)));
    }
    if (candidates.empty()) {
        return;
    }

    int32_t chosen = 0;
    // Removing the officer from the pool keeps him from being chosen twice. p must be in
    // candidates, because erasing at the end iterator is undefined.
    const auto take = [&](EPerson p) {
        officers[chosen++] = p;
        candidates.erase(std::find(candidates.begin(), candidates.end(), p));
    };
    // The first proposer does not depend on seed: he is the best officer in proposal order.
    SortKensaku(candidates.data(), static_cast<uint32_t>(candidates.size()), *sovereign);
    take(candidates.front());

    if (!candidates.empty() && quorfunc::RandI(100, 0, 0, 0, 0) < 100) {
        const int32_t skill = record.eGetKensakuSkill();
        // A plan without a skill (-1) lets nobody pass, and the place is left to the loop below.
        const EPerson p = ePickCandidate(candidates, *sovereign, seed, kPickRange, [skill](const CPerson& person) {
            return skill != -1 && IsHasSkill(person, skill);
        });
        if (p != -1) {
            take(p);
        }
    }
    // Officers whose intelligence exceeds parameter 518 are preferred; the rest are considered
    // when none is left. The seed stays the same in each round, but the shrinking pool moves the
    // pick: with seed 4 and nobody above the bar, five candidates give entry 4, and the remaining
    // four then give entry 0.
    while (!candidates.empty() && chosen < kKensakuPersonMax) {
        const int32_t bar = nAdjustParam(518);
        EPerson p = ePickCandidate(candidates, *sovereign, seed, kPickRangeClever,
                                   [bar](const CPerson& person) { return person.nGetChiryoku() > bar; });
        if (p == -1) {
            p = ePickCandidate(candidates, *sovereign, seed, kPickRange, [](const CPerson&) { return true; });
        }
        if (p == -1) {
            break;
        }
        take(p);
    }

    count = chosen;
    // SetKensakuKind reads all three entries of kinds, including those of officers not yet
    // handled. That is why the caller has to preset them to -1: a stale 1 in a later entry would
    // block the ordinary proposal for the first officer.
    for (int32_t i = 0; i < chosen; ++i) {
        kinds[i] = KENSAKU_KIND_NONE;
        SetKensakuKind(district, force, officers[i], kinds, kinds[i], 0, plan);
        // The second try ignores the kinds already taken and ends at least with the ordinary
        // proposal. This serves, for example, a third officer without a fitting skill when the
        // ordinary kind is gone and the plan has no alternative.
        if (kinds[i] == KENSAKU_KIND_NONE) {
            SetKensakuKind(district, force, officers[i], kinds, kinds[i], 1, plan);
        }
    }
    for (int32_t i = 0; i < chosen; ++i) {
        SetKensakuPower(force, officers[i], kinds[i], powers[i], probs[i], costs[i], plan);
    }
}

// kind is written just when a kind fits or the officer is missing. In the other cases it keeps its
// old value, so the caller should set it to KENSAKU_KIND_NONE beforehand to recognise that nothing
// fitted.
void SetKensakuKind(CDistrict* d, CForce* f, EPerson p, const EKensakuKind* kinds, EKensakuKind& kind,
                    int32_t allowRepeat, EHisaku plan) {
    if (f == nullptr || f->pGetRecord() == nullptr) {
        return;
    }
    const CPerson* person = pcBoundPerson(p);
    if (person == nullptr) {
        kind = KENSAKU_KIND_NONE;
        return;
    }
    const CHisaku* record = pcPlan(f, plan);
    if (record == nullptr) {
        return;
    }
    bool used[3] = {};
    if (allowRepeat == 0) {
        for (int32_t i = 0; i < kKensakuPersonMax; ++i) {
            // The range check also keeps KENSAKU_KIND_NONE, which is -1, from being used as an
            // index.
            if (kinds[i] >= KENSAKU_KIND_HISAKU && kinds[i] <= KENSAKU_KIND_EXTRA) {
                used[kinds[i]] = true;
            }
        }
    }
    const int32_t skill = record->eGetKensakuSkill();
    const bool shinsan = IsHasSkill(*person, kSkillShinsan);
    // A district without a record is treated as no district.
    if (d != nullptr && d->pGetRecord() == nullptr) {
        d = nullptr;
    }
    // The branches are in order of preference. The situation test stands last in its condition
    // because it may scan cities or gather and sort officers, which is wasted when the kind is
    // taken or the skill is missing.
    if (!used[KENSAKU_KIND_HISAKU] && skill != -1 && IsHasSkill(*person, skill) &&
        IsKensakuSituation(record->eGetIndex(), d, f)) {
        kind = KENSAKU_KIND_HISAKU;
    } else if (!used[KENSAKU_KIND_NORMAL] && shinsan) {
        kind = KENSAKU_KIND_NORMAL;
    } else if (record->nGetKensakuFlag() != 0 && !used[KENSAKU_KIND_EXTRA] &&
               (shinsan || quorfunc::RandI(100, f->eGetSovereign(), 0, 0, 0) < 50)) {
        kind = KENSAKU_KIND_EXTRA;
    } else if (!used[KENSAKU_KIND_NORMAL]) {
        kind = KENSAKU_KIND_NORMAL;
    }
}

// With a missing force, plan or officer the three outputs keep their values.
void SetKensakuPower(CForce* f, EPerson p, EKensakuKind kind, int32_t& power, int32_t& prob, int32_t& cost,
                     EHisaku plan) {
    if (f == nullptr || f->pGetRecord() == nullptr) {
        return;
    }
    const CHisaku* record = pcPlan(f, plan);
    CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(p));
    if (record == nullptr || person == nullptr) {
        return;
    }
    const int32_t n = record->eGetIndex();
    const EHisaku h = static_cast<EHisaku>(n);
    const int32_t p0 = nGetKensakuProb(person);
    switch (kind) {
    case KENSAKU_KIND_HISAKU:
        // Integer arithmetic on the base probability: 80 becomes 53 for the two-thirds plans, 120
        // capped to 100 for the one-and-a-half plans, and 40 for plan 3.
        if (n == 1 || n == 8 || (n >= 20 && n <= 22)) {
            prob = p0 * 2 / 3;
        } else if (n == 2 || n == 5) {
            prob = std::min(p0 * 3 / 2, 100);
        } else if (n == 3) {
            prob = p0 / 2;
        } else {
            prob = p0;
        }
        cost = nCalcKensakuShouhiPoint(p, h, KENSAKU_KIND_HISAKU);
        break;
    case KENSAKU_KIND_NORMAL:
        // These plans have a fixed power; the others derive it from the plan's term.
        if (n == 1 || n == 6) {
            power = 1;
        } else if (n == 21) {
            power = 3;
        } else {
            const int32_t months = record->nGetTerm();
            // The lower bound of 1 prevents a division by zero if the parameter is 0.
            const int32_t dv = std::max(nAdjustParam(40), 1);
            const int32_t intelligence = person->nGetChiryoku();
            // Intelligence moves the result by one step either way. If parameter 40 were 5, a term
            // of 12 would give 2: an officer below parameter 41 gets 1, one at or above parameter
            // 42 gets 3, and those between keep 2. The power never drops below 1.
            if (intelligence < nAdjustParam(41)) {
                power = std::max(months / dv - 1, 1);
            } else {
                power = std::max(months / dv + (intelligence >= nAdjustParam(42) ? 1 : 0), 1);
            }
        }
        prob = p0;
        cost = nCalcKensakuShouhiPoint(p, h, KENSAKU_KIND_NORMAL);
        break;
    case KENSAKU_KIND_EXTRA:
        prob = p0;
        cost = nCalcKensakuShouhiPoint(p, h, KENSAKU_KIND_EXTRA);
        break;
    default:
        break;
    }
}

int32_t nGetKensakuProb(CPerson* p) {
    if (p == nullptr || p->pGetRecord() == nullptr) {
        return 0;
    }
    // Intelligence below 69 counts as 69, which gives 4761 / 95 = 50 before the skill bonus. At 80
    // the result is 67, at 96 it is 97 + 1 = 98, and from 97 on the cap of 100 applies, again
    // without the bonus.
    const int32_t m = std::max(p->nGetChiryoku(), 69);
    const int32_t prob = m * m / 95 + std::max(m - 95, 0) + (IsHasSkill(*p, kSkillShinsan) ? nAdjustParam(517) : 0);
    return std::min(prob, 100);
}

int32_t nCalcKensakuShouhiPoint(EPerson p, EHisaku h, EKensakuKind kind) {
    const CPerson* person = pcBoundPerson(p);
    const CHisaku* record = pcHisaku(h);
    if (person == nullptr || record == nullptr) {
        return 0;
    }
    // The discount is measured from intelligence 80. If parameter 821 were 50, an officer at 90
    // would pay 5 points less and one at 70 would pay 5 more, as q turns negative.
    const int32_t q = (person->nGetChiryoku() - 80) * nAdjustParam(821) / 100;
    // The plan's own proposal stays within 10 to 100 points. The other two costs are percentages
    // of the plan's points with the same floor of 10 but no ceiling.
    const int32_t cost0 = std::clamp(record->pGetRecord()->nGet<kKensakuCost0>() - q, 10, 100);
    const int32_t cost1 = std::max(record->nGetPoint() * nAdjustParam(822) / 100 - q, 10);
    const int32_t cost2 = std::max(record->nGetPoint() * nAdjustParam(823) / 100 - q, 10);
    switch (kind) {
    case KENSAKU_KIND_HISAKU:
        return cost0;
    case KENSAKU_KIND_NORMAL:
        return cost1;
    case KENSAKU_KIND_EXTRA:
        return cost2;
    default:
        // For a kind not yet decided, such as KENSAKU_KIND_NONE, the dearest of the three is
        // returned, so the real cost cannot turn out higher.
        return std::max({std::max(cost0, 0), cost1, cost2});
    }
}

int32_t ProtectPersonValue(const void* p) {
    const CPerson* person = static_cast<const CPerson*>(p);
    if (person == nullptr || person->pGetRecord() == nullptr) {
        return 0;
    }
    // Parameter 517 is also added in nGetKensakuProb, so changing it shifts both the order of
    // proposers and their chances.
    return person->nGetChiryoku() + (IsHasSkill(*person, kSkillShinsan) ? nAdjustParam(517) : 0);
}

}  // namespace cmdctrl_util
