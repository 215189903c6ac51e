// Research: which technologies a force can research with a group of cities, the order of candidate
// research officers, the research leader and the name of a technology's next level.
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"

namespace {

constexpr int32_t kAbleNeeded = 2;
constexpr int32_t kGakushaNeeded = 2;

// Non-zero relaxed keeps the officer unconditionally. Otherwise he must be free to take orders or
// sit in a unit already on the research command, so officers busy with research still count
// towards the two a technology needs.
bool IsKeptOfficer(const CPerson& person, int32_t relaxed) {
    if (relaxed != 0 || quorfunc::IsEnableOrderPerson(&person, 0, 0, 0)) {
        return true;
    }
    const CActionUnit* unit = person.pGetLocationActionUnit();
    return unit != nullptr && unit->eGetCommand() == kQuorCmdKenkyuu;
}

// Whether at least two of the officers can research t.
bool IsEnoughAble(const CPerson* const* officers, int32_t n, ETechnology t) {
    int32_t able = 0;
    // The count stops at the second able officer, since a higher number changes nothing.
    for (int32_t i = 0; i < n && able < kAbleNeeded; ++i) {
        able += officers[i]->IsAbleToKenyuu(t) ? 1 : 0;
    }
    return able >= kAbleNeeded;
}

// Whether some listed city's district holds the gold of t's next level in that city.
bool IsAffordable(const CCity* const* cities, int32_t n, const CForce& force, ETechnology t) {
    // Each city is priced against its own district's gold; the gold of several districts is never
    // added up. With costs of 600 in two cities whose districts hold 500 and 700, the second city
    // passes. A city without a district counts as having 0 gold.
    for (int32_t i = 0; i < n; ++i) {
        const CDistrict* district = cGetDistrictElement()->pcGetDistrict(cities[i]->eGetDistrict());
        const int32_t gold = district != nullptr ? district->nGetGold() : 0;
        const int32_t level = force.nGetTechnologyLevel(t);
        if (gold >= cities[i]->CalcCostToStudyTechnology(level)) {
            return true;
        }
    }
    return false;
}

}  // namespace

namespace quorfunc {

// Writes one verdict per technology, so results needs room for CTechnology::kTechnologyNum
// entries, and returns how many are OK. The rejecting returns of 0 come before the first write and
// leave results untouched.
int32_t ExpressAvailableTechnology(EForce f, const ECity* cities, int32_t n, EResultExpAvailTechno* results,
                                   int32_t relaxed) {
    const CForce* force = realm_lookup::pcValidForce(f);
    if (force == nullptr || results == nullptr || (n > 0 && cities == nullptr)) {
        return 0;
    }
    const CCity* listed[CCity::kCityNum];
    const CPerson* officers[CPerson::kPersonNum];
    int32_t officerCount = 0;
    bool gakusha = false;
    int32_t cityCount = 0;
    for (int32_t i = 0; i < n; ++i) {
        const CCity* city = cGetCityElement()->pcGetCity(cities[i]);
        // One missing city, or one of another force, rejects the whole request instead of being
        // skipped.
        if (city == nullptr || city->eGetForce() != f) {
            return 0;
        }
        // The bounds here and in the officer loop keep an overlong city list from writing past the
        // two local arrays.
        if (cityCount < CCity::kCityNum) {
            listed[cityCount++] = city;
        }
        for (int32_t k = 0; k < city->nGetStayerNum(CCity::STAYERS_GENEKI) && officerCount < CPerson::kPersonNum; ++k) {
            const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, k);
            if (person != nullptr && IsKeptOfficer(*person, relaxed)) {
                officers[officerCount++] = person;
            }
        }
        // One city has to reach the two houses by itself; two cities with one each do not qualify.
        // Once a city has qualified, the later ones are no longer asked.
        gakusha = gakusha ||
                  city->nGetHouseDesignKindNum(HOUSE_DESIGN_KIND_GAKUSHA, 1, 0, nullptr) >= kGakushaNeeded;
    }
    int32_t count = 0;
    for (int32_t i = 0; i < CTechnology::kTechnologyNum; ++i) {
        const ETechnology t = static_cast<ETechnology>(i);
        EResultExpAvailTechno verdict = RESULT_EXP_AVAIL_TECHNO_OK;
        // The first reason that applies is the one reported, so a technology lacking both officers
        // and gold shows NO_PERSON. Relaxed mode is tested after the level and officer checks: it
        // waives the house and gold conditions but not those two.
        if (force->nGetMaxTechnologyLevel(i) == 0) {
            verdict = RESULT_EXP_AVAIL_TECHNO_NO_MAX;
        } else if (force->nGetTechnologyLevelBase(i) >= force->nGetMaxTechnologyLevel(i)) {
            verdict = RESULT_EXP_AVAIL_TECHNO_MAX;
        } else if (!IsEnoughAble(officers, officerCount, t)) {
            verdict = RESULT_EXP_AVAIL_TECHNO_NO_PERSON;
        } else if (relaxed != 0) {
            verdict = RESULT_EXP_AVAIL_TECHNO_OK;
        } else if (!gakusha) {
            verdict = RESULT_EXP_AVAIL_TECHNO_NO_GAKUSHA;
        } else if (!IsAffordable(listed, cityCount, *force, t)) {
            verdict = RESULT_EXP_AVAIL_TECHNO_NO_GOLD;
        }
        results[i] = verdict;
        count += verdict == RESULT_EXP_AVAIL_TECHNO_OK ? 1 : 0;
    }
    return count;
}

// Sorts list in place. Ability 0 to 3 puts the matching technology key first and the ability
// itself second; with another value both keys stay the officer number, which then decides the
// order alone.
bool AbstractKenkyuuBushouSet(EPerson* list, int32_t n, EParamPerson ability, CTechnology* technology, CForce* force) {
    constexpr uint32_t kKeyNum = 4;
    E_PERSONSORT keys[kKeyNum] = {PERSONSORT_NUMBER, PERSONSORT_NUMBER, PERSONSORT_IN_ACTION_UNIT, PERSONSORT_NUMBER};
    switch (static_cast<int32_t>(ability)) {
        case 0:
            keys[0] = PERSONSORT_TECH_TOUSOTSU;
            keys[1] = PERSONSORT_TOUSOTSU;
            break;
        case 1:
            keys[0] = PERSONSORT_TECH_BURYOKU;
            keys[1] = PERSONSORT_BURYOKU;
            break;
        case 2:
            keys[0] = PERSONSORT_TECH_CHIRYOKU;
            keys[1] = PERSONSORT_CHIRYOKU;
            break;
        case 3:
            keys[0] = PERSONSORT_TECH_SEIJI;
            keys[1] = PERSONSORT_SEIJI;
            break;
        default:
            break;
    }
    // Directions by key position: the ability at index 1 runs from high to low, the other three
    // keys ascend.
    const int32_t ascending[kKeyNum] = {1, 0, 1, 1};
    // The sort gets its force and technology through these globals rather than as arguments, so
    // they must be set before the call. They keep their values afterwards.
    sort_func::pcSortRefForce = force;
    sort_func::pcSortRefTechnology = technology;
    // A negative n becomes 0 first, because casting it straight to unsigned would give a huge
    // count.
    return sort_func::bPersonSort(list, n > 0 ? static_cast<uint32_t>(n) : 0u, keys, ascending, kKeyNum,
                                  static_cast<EPerson>(-1), nullptr, nullptr);
}

// Reorders the caller's list as a side effect: highest intelligence first, the lower officer
// number winning a tie. The leader is then entry 0.
EPerson eGetKenkyuuLeader(EPerson* list, int32_t n) {
    if (list == nullptr || n < 1) {
        return static_cast<EPerson>(-1);
    }
    const E_PERSONSORT keys[] = {PERSONSORT_CHIRYOKU, PERSONSORT_NUMBER};
    const int32_t ascending[] = {0, 1};
    sort_func::bPersonSort(list, static_cast<uint32_t>(n), keys, ascending, 2, static_cast<EPerson>(-1), nullptr,
                           nullptr);
    return list[0];
}

const char* strGetTechnologyNameNextLv(const CTechnology* technology, const CForce* force) {
    if (technology == nullptr) {
        return g_RingStringBuffer.strGetBuffer();
    }
    if (force == nullptr) {
        return g_RingStringBuffer.strFormat("%s", technology->strGetName());
    }
    // The number shown is the force's base level plus one, so base level 2 gives "Lv3"; it is not
    // held to the technology's maximum. The text lies in the shared ring buffer, not in memory the
    // caller owns.
    return g_RingStringBuffer.strFormat("%sLv%d", technology->strGetName(),
                                        force->nGetTechnologyLevelBase(technology->eGetIndex()) + 1);
}

}  // namespace quorfunc
