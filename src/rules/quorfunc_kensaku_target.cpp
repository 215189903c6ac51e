// The officers secret plans 0 and 1 aim at: the undiscovered officer a remote search finds and the
// enemy officer a plan-1 recruitment approaches.
#include <algorithm>
#include <vector>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kensaku.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"

namespace cmdctrl_util {

namespace {
using realm_lookup::pcBoundPerson;

// Whether p may be found by a remote search of force f whose sovereign is sovereign.
bool IsEnkakuTansakuCandidate(const CPerson& p, const CPerson& sovereign, EForce f) {
    // The officer must be undiscovered, have an affinity value with the sovereign no higher than
    // parameter 379, not hate him, and not be refusing this force.
    if (!p.IsMihakken() || sovereign.GetAishou(&p) > nAdjustParam(379) || p.IsHate(sovereign.eGetNumber()) ||
        p.eGetRefusalForce() == f) {
        return false;
    }
    const CCity* city = pcBound(cGetCityElement()->pcGetCity(p.eGetLocationCity()));
    const CForce* owner = city != nullptr ? pcBound(cGetForceElement()->pcGetForce(city->eGetForce())) : nullptr;
    const CPerson* lord = owner != nullptr ? pcBoundPerson(owner->eGetSovereign()) : nullptr;
    // The lord of the city where the officer stays matters too: an affinity value of 0 with him,
    // or being a favourite of his, rules the officer out. Without a resolvable lord, as in a city
    // no force owns, the officer cannot be found either.
    return lord != nullptr && p.GetAishou(lord) != 0 && !p.IsFavorite(lord->eGetNumber());
}

}  // namespace

// Gathers all officers who qualify, ranks them and draws one from the best five, so repeated calls
// need not name the same officer.
EPerson eGetEnakakuTansakuPerson(CForce* f) {
    const CPerson* sovereign = f != nullptr && f->pGetRecord() != nullptr ? pcBoundPerson(f->eGetSovereign()) : nullptr;
    if (sovereign == nullptr) {
        return static_cast<EPerson>(-1);
    }
    std::vector<EPerson> list;
    for (int32_t n = 0; n < CPerson::kSearchPersonNum; ++n) {
        const CPerson* p = pcBoundPerson(static_cast<EPerson>(n));
        if (p != nullptr && IsEnkakuTansakuCandidate(*p, *sovereign, f->eGetNumber())) {
            list.push_back(static_cast<EPerson>(n));
        }
    }
    if (list.empty()) {
        return static_cast<EPerson>(-1);
    }
    // The highest single ability counts first, then the sum of the four, and the lower officer
    // number settles ties.
    const E_PERSONSORT keys[3] = {PERSONSORT_4PARAM_MAX, PERSONSORT_4PARAM_SUM, PERSONSORT_NUMBER};
    const int32_t ascending[3] = {0, 0, 1};
    const uint32_t n = static_cast<uint32_t>(list.size());
    sort_func::bPersonSort(list.data(), n, keys, ascending, 3, static_cast<EPerson>(-1), nullptr, nullptr);
    // The bound passed is the last index of the leading group: 2 for three candidates, 4 for
    // eight.
    const int32_t pick = quorfunc::RandI(std::min<int32_t>(static_cast<int32_t>(n), 5) - 1,
                                         sovereign->eGetNumber(), 0, 0, 0);
    // The clamp keeps the index inside the list whatever number is drawn; the list is known not to
    // be empty here.
    return list[static_cast<uint32_t>(std::clamp<int32_t>(pick, 0, static_cast<int32_t>(n) - 1))];
}

// Collects the recruitment targets of the force's own cities, keeps those serving the plan's
// target force and draws one from the ten best.
EPerson eGetTeigiriTouyouPerson(CForce* f) {
    if (f == nullptr || f->pGetRecord() == nullptr) {
        return static_cast<EPerson>(-1);
    }
    const EForce self = f->eGetNumber();
    const EForce target = f->eGetHisakuTargetForce();
    std::vector<EPerson> list;
    // Reserving the full limit up front avoids reallocations while the cities are gathered; the
    // inner loop stops at the same limit.
    list.reserve(kTeigiriTouyouListMax);
    EPerson found[quorfunc::kTouyouTargetMax];
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (city == nullptr || city->eGetForce() != self) {
            continue;
        }
        const int32_t count = quorfunc::nGetTouyouTargetArray(found, static_cast<ECity>(c), static_cast<EForce>(-1),
                                                             0, 0, 0);
        // Repeats are not filtered: an officer returned for two cities enters the list twice.
        for (int32_t i = 0; i < count && list.size() < static_cast<size_t>(kTeigiriTouyouListMax); ++i) {
            const CPerson* p = pcBoundPerson(found[i]);
            if (p == nullptr) {
                continue;
            }
            const EForce force = p->eGetForce();
            // The test against -1 is needed because the target may itself be unset; otherwise
            // officers without a force would match it. Beyond that the target must be an enemy,
            // and the officer needs a giri value below parameter 334 and a base loyalty below 100.
            if (force != -1 && force == target && f->IsEnemy(force) && p->nGetGiri() < nAdjustParam(334) &&
                p->nGetChuuseiBase() < 100) {
                list.push_back(found[i]);
            }
        }
    }
    if (list.empty()) {
        return static_cast<EPerson>(-1);
    }
    const E_PERSONSORT keys[2] = {PERSONSORT_4PARAM_MAX, PERSONSORT_NUMBER};
    const int32_t ascending[2] = {0, 1};
    const uint32_t n = static_cast<uint32_t>(list.size());
    sort_func::bPersonSort(list.data(), n, keys, ascending, 2, static_cast<EPerson>(-1), nullptr, nullptr);
    // Four candidates give a bound of 3, thirty give 9.
    const int32_t pick = quorfunc::RandI(std::min<int32_t>(static_cast<int32_t>(n) - 1, 9), 0, 0, 0, 0);
    return list[static_cast<uint32_t>(std::clamp<int32_t>(pick, 0, static_cast<int32_t>(n) - 1))];
}

}  // namespace cmdctrl_util
