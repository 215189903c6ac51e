// The facility shortages of city technologies shared by the construction, extension, production and
// research decisions, and small facility queries: academy candidates, whether academies are still
// needed, extensions under way, the plot offices' plan-point margin and the recruiting food share.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/record_table.h"
#include "gamedata/technology.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_city_tech_held.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_base_algo.h"

// File-local helpers, named for the library's unity batches.
namespace ai_fusoku {

// Sizes the need, shortage, levelShortfall and perKind arrays, so a caller has to pass room for
// eight entries in each. House kinds outside 0 to 7 are not counted here.
constexpr int32_t kKindNum = 8;
constexpr int32_t kCityTechNum = CCityTech::kCityTechNum;
constexpr int32_t kHeikaType = 2;  // city-technology type of the troop-arm techniques
// Marks a kind that no merged technology needs. It is the lowest int32_t, so the first FuncMax
// against a real shortage replaces it, even when that shortage is negative.
constexpr int32_t kNoShortage = INT32_MIN;
constexpr EHouseDesignKind kKindPlotOffice = static_cast<EHouseDesignKind>(4);
constexpr EHouseDesignKind kKindAcademy = static_cast<EHouseDesignKind>(5);
constexpr int32_t kTechnologyNum = CTechnology::kTechnologyNum;
// Tuning parameters.
constexpr int32_t kParamMeiseiLow = 897;         // fame below which city technology 9 matters
constexpr int32_t kParamGihouLevel = 502;        // academy level the force wants (plus 5)
constexpr int32_t kParamHisakuPerLevel = 704;    // plan points a plot-office level adds per month
constexpr int32_t kParamHisakuRecoverCap = 705;  // cap of that addition
constexpr int32_t kParamBoheiFood = 75;
constexpr int32_t kParamBoheiFoodRate = 78;
constexpr int32_t kGihouLevelExtra = 5;
constexpr int32_t kLevelsPerHouse = 5;
// City technology 11 is never worth it in these cities or for a force with fewer cities than this.
constexpr int32_t kaNoTech11City[] = {0, 6, 17, 21, 22, 32, 33, 38, 39};
constexpr int32_t kTech11MinCities = 3;
constexpr int32_t kMinCandidateAcademies = 2;

// Callers treat null as a possible answer: they test it themselves or pass it on to FillShortage,
// which turns it into zeros.
const CCityTech* pcTech(int32_t k) { return pcBound(cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(k))); }

// Sorts by priority, lower first.
void SortByPriority(ECityTech* list, int32_t count) {
    static constexpr E_CITYTECHSORT kKeys[] = {CITYTECHSORT_PRIORITY};
    static constexpr int32_t kAscending[] = {1};
    sort_func::bCityTechSort(list, static_cast<uint32_t>(count), kKeys, kAscending, 1, static_cast<ECityTech>(-1));
}

// need, shortage and level shortfall of the eight kinds for tech (zeros for kinds it does not need).
void FillShortage(const CCity* city, const CCityTech* tech, int32_t* need, int32_t* shortage, int32_t* levelShortfall) {
    // Each output array may be null on its own and is then skipped. A null city or technology
    // clears whatever arrays were passed, which the early exits of the public methods use. The
    // shortage may be negative, so zero is not its lowest value.
    for (int32_t k = 0; k < kKindNum; ++k) {
        const auto kind = static_cast<EHouseDesignKind>(k);
        int32_t level = 0;
        const bool bNeed = city != nullptr && tech != nullptr && tech->bNeedHouse(kind);
        const int32_t n = bNeed ? city->nGetFusokuShisetsuNumForCityTech(tech, kind, &level) : 0;
        if (need != nullptr) need[k] = bNeed ? 1 : 0;
        if (shortage != nullptr) shortage[k] = n;
        // The level is written only for a needed kind, so an unneeded one reads 0 in all three
        // arrays.
        if (levelShortfall != nullptr) levelShortfall[k] = bNeed ? level : 0;
    }
}

// The first of list[0..count) by priority with its shortages; tech null for an empty list.
void FirstWithShortage(const CCity& city, ECityTech* list, int32_t count, CCityTech*& tech, int32_t* need,
                       int32_t* shortage, int32_t* levelShortfall) {
    // The sort reorders the caller's list, and only its first entry is examined afterwards. With
    // an empty list the technology stays null and FillShortage zeroes the arrays.
    tech = nullptr;
    if (count > 0) {
        SortByPriority(list, count);
        tech = const_cast<CCityTech*>(pcTech(list[0]));
    }
    FillShortage(&city, tech, need, shortage, levelShortfall);
}

bool bHoldsHeikaTech(const CHeldCityTech& held) {
    // One held technology of the troop-arm type settles the answer, so the scan stops at the first
    // match.
    for (int32_t k = 0; k < kCityTechNum; ++k) {
        if (!held.bHolds(k)) {
            continue;
        }
        const CCityTech* t = pcTech(k);
        if (t != nullptr && t->nGetType() == kHeikaType) {
            return true;
        }
    }
    return false;
}

// The cities of the force's managed districts.
int32_t nForceCityNum(const CForce& force) {
    int32_t districtNum = 0;
    CDistrict* const* districts = force.pGetManagingDistrictsArray(&districtNum);
    int32_t n = 0;
    for (int32_t d = 0; d < districtNum; ++d) {
        // A null district entry counts as no cities.
        n += districts[d] != nullptr ? districts[d]->nGetManagingCityNum() : 0;
    }
    return n;
}

}  // namespace ai_fusoku

void CStrategyBaseAlgo::GetFusokuShisetsuNumForHeikaCityTech(CCity* city, CCityTech*& tech, int32_t* need,
                                                             int32_t* shortage, int32_t* levelShortfall) const {
    using namespace ai_fusoku;
    // Cleared before any check, so a caller reading it after an early return finds null and not an
    // old pointer.
    tech = nullptr;
    if (city == nullptr) {
        FillShortage(nullptr, nullptr, need, shortage, levelShortfall);
        return;
    }
    // Room for each technology number once. The loop below visits a number a single time, so count
    // cannot run past the end.
    ECityTech list[kCityTechNum];
    int32_t count = 0;
    const CHeldCityTech held(*city);
    for (int32_t k = 0; k < kCityTechNum; ++k) {
        const CCityTech* t = held.bHolds(k) ? pcTech(k) : nullptr;
        if (t != nullptr && t->nGetType() == kHeikaType) {
            list[count++] = static_cast<ECityTech>(k);
        }
    }
    FirstWithShortage(*city, list, count, tech, need, shortage, levelShortfall);
}

void CStrategyBaseAlgo::GetFusokuShisetsuNumForFrontCityTech(CCity* city, CCityTech*& tech, int32_t* need,
                                                             int32_t* shortage, int32_t* levelShortfall) const {
    using namespace ai_fusoku;
    tech = nullptr;
    if (city == nullptr) {
        FillShortage(nullptr, nullptr, need, shortage, levelShortfall);
        return;
    }
    ECityTech list[kCityTechNum];
    int32_t count = 0;
    nGatherFrontCityTech(city, list, count);
    // The count comes from the manager, so it is brought into the bounds of the local array before
    // the sort and the read of the first entry.
    count = FuncMinMax(0, count, kCityTechNum);
    FirstWithShortage(*city, list, count, tech, need, shortage, levelShortfall);
}

// Gathers the held technologies worth having in this city, sorts them by priority and then answers
// in one of two ways. Mode 0 keeps the whole list and merges the largest shortages over it. Any
// other mode cuts the list down to the first technology that is not enabled and lacks houses, and
// reports that one's figures. The list must hold kCityTechNum entries, and need, shortage and
// levelShortfall may not be null here.
void CStrategyBaseAlgo::GetFusokuShisetsuNumForCityTech(CCity* city, ECityTech* list, int32_t& count, int32_t* need,
                                                        int32_t* shortage, int32_t* levelShortfall,
                                                        int32_t mode) const {
    using namespace ai_fusoku;
    // The outputs are put into their empty state first: no candidates, nothing needed, and
    // shortages at the marker value. A city without a valid force returns with exactly this state.
    count = 0;
    for (int32_t i = 0; i < kCityTechNum; ++i) {
        list[i] = static_cast<ECityTech>(-1);
    }
    for (int32_t k = 0; k < kKindNum; ++k) {
        need[k] = 0;
        shortage[k] = kNoShortage;
        levelShortfall[k] = kNoShortage;
    }
    CForce* force = city != nullptr ? pcBound(cGetForceElement()->pcGetForce(city->eGetForce())) : nullptr;
    if (force == nullptr) {
        return;
    }
    const bool otherForce = bCheckNearbyOtherForce(force, city);
    // Both conditions must hold. A force with two cities fails at once, and one with three cities
    // still fails in city 17, because that number is in the exclusion list.
    bool allowTech11 = nForceCityNum(*force) >= kTech11MinCities;
    for (const int32_t c : kaNoTech11City) {
        allowTech11 = allowTech11 && city->eGetNumber() != c;
    }
    const CHeldCityTech held(*city);
    const bool hasHeika = bHoldsHeikaTech(held);
    ECityTech front[kCityTechNum];
    int32_t frontNum = 0;
    // Front technologies matter only while another force is near. Otherwise frontNum stays 0 and
    // the list is never read.
    if (otherForce) {
        nGatherFrontCityTech(city, front, frontNum);
        frontNum = FuncMinMax(0, frontNum, kCityTechNum);
    }
    const int32_t cityType = city->eGetCityType();
    for (int32_t k = 0; k < kCityTechNum; ++k) {
        // Technologies the city does not hold are dropped here, so an entry of the front list that
        // is not held never becomes a candidate.
        const CCityTech* t = held.bHolds(k) ? pcTech(k) : nullptr;
        if (t == nullptr) {
            continue;
        }
        bool listed = t->nGetType() == kHeikaType;
        for (int32_t i = 0; i < frontNum && !listed; ++i) {
            listed = front[i] == k;
        }
        // Number 5 is a candidate wherever it is held, while 6, 7, 9, 10 and 11 each depend on a
        // condition. A city of type 1, for example, takes 7 through its type, but 6 only if that
        // is a troop-arm or front technology. Number 10 follows the troop-arm techniques and is
        // pointless without one.
        const bool add = k == 5 || (k == 6 && cityType == 2) || (k == 7 && cityType == 1) ||
                         (k == 9 && force->CalcMeisei() < nAdjustParam(kParamMeiseiLow)) || (k == 10 && hasHeika) ||
                         (k == 11 && allowTech11) || listed;
        if (add) {
            list[count++] = static_cast<ECityTech>(k);
        }
    }
    // The order matters for the non-zero modes, which stop at the first match. The merge of mode 0
    // gives the same maxima in any order.
    SortByPriority(list, count);
    if (mode == 0) {
        for (int32_t i = 0; i < count; ++i) {
            const CCityTech* t = pcTech(list[i]);
            int32_t tNeed[kKindNum], tShort[kKindNum], tLevel[kKindNum];
            FillShortage(city, t, tNeed, tShort, tLevel);
            for (int32_t k = 0; k < kKindNum; ++k) {
                // Kinds this technology does not need are left out, since their zeros would
                // otherwise overwrite the marker or hide a negative shortage. Two technologies
                // with shortages of -1 and 2 for a kind take it from the marker to -1 and then to
                // 2. The level shortfall is merged separately, so it may come from a different
                // technology than the shortage.
                if (tNeed[k] != 0) {
                    need[k] = 1;
                    shortage[k] = FuncMax(shortage[k], tShort[k]);
                    levelShortfall[k] = FuncMax(levelShortfall[k], tLevel[k]);
                }
            }
        }
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        const CCityTech* t = pcTech(list[i]);
        // Technologies already enabled are passed over here, whereas mode 0 includes them in its
        // maxima.
        if (city->IsCityTechEnabled(list[i])) {
            continue;
        }
        int32_t tNeed[kKindNum], tShort[kKindNum], tLevel[kKindNum];
        FillShortage(city, t, tNeed, tShort, tLevel);
        bool lacks = false;
        for (int32_t k = 0; k < kKindNum; ++k) {
            // Only a positive house shortage counts. A level shortfall by itself, with the
            // shortage at 0 or below, does not select the technology.
            lacks = lacks || (tNeed[k] != 0 && tShort[k] > 0);
        }
        if (lacks) {
            // Copied first because the loop below wipes the whole list, including the entry it was
            // read from.
            const ECityTech chosen = list[i];
            for (int32_t j = 0; j < kCityTechNum; ++j) {
                list[j] = static_cast<ECityTech>(-1);
            }
            list[0] = chosen;
            count = 1;
            for (int32_t k = 0; k < kKindNum; ++k) {
                need[k] = tNeed[k];
                // These are plain copies, so a kind the chosen technology does not need ends at 0
                // here, not at the marker as in mode 0. Callers should test need before reading a
                // shortage.
                shortage[k] = tShort[k];
                levelShortfall[k] = tLevel[k];
            }
            return;
        }
    }
    // Nothing lacks a house, so the list is emptied again. The arrays still hold their initial
    // state, because only mode 0 and a chosen technology write to them.
    for (int32_t j = 0; j < kCityTechNum; ++j) {
        list[j] = static_cast<ECityTech>(-1);
    }
    count = 0;
}

void CStrategyBaseAlgo::nGatherFrontCityTech(CCity* city, ECityTech* list, int32_t& count) const {
    // Without a city or a manager the result is an empty list and the entries are left untouched.
    count = 0;
    if (city == nullptr || m_pManager == nullptr) {
        return;
    }
    m_pManager->nGatherFrontCityTech(city->eGetNumber(), list, count);
}

bool CStrategyBaseAlgo::bCheckCityTechForHeika(CCity* city) const {
    // The troop-arm technology that would be chosen exists exactly when the city holds one.
    return city != nullptr && ai_fusoku::bHoldsHeikaTech(CHeldCityTech(*city));
}

// Returns true only if each listed technology that needs the kind reports a shortage below zero. A
// shortage of exactly 0 already gives false: with -1 and 0 in the list the second entry decides.
// An empty list, or one where nothing needs the kind, gives true.
bool CStrategyBaseAlgo::bCheckKeepCityTech(CCity* city, EHouseDesignKind kind, const ECityTech* list,
                                           int32_t n) const {
    if (city == nullptr || list == nullptr) {
        return true;
    }
    for (int32_t i = 0; i < n; ++i) {
        const CCityTech* t = ai_fusoku::pcTech(list[i]);
        if (t != nullptr && t->bNeedHouse(kind) && city->nGetFusokuShisetsuNumForCityTech(t, kind, nullptr) >= 0) {
            return false;
        }
    }
    return true;
}

void CStrategyBaseAlgo::GetKenkyuuKouhoCity(ECity* list, int32_t& count) {
    using namespace ai_fusoku;
    count = 0;
    if (m_pDistrict == nullptr) {
        return;
    }
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum() && count < CDistrict::kManagingCityMax; ++i) {
        const CCity* city = m_pDistrict->pcGetManagingCity(i);
        if (city == nullptr || city->nGetHouseDesignKindNum(kKindAcademy, 0, 0, nullptr) < kMinCandidateAcademies) {
            continue;
        }
        const ECity c = city->eGetNumber();
        // The value runs from 0 to 3. Passing the second academy count is worth 2 and lying at or
        // near the front 1, so a rear city that passes outranks a front city that does not.
        int32_t value = city->nGetHouseDesignKindNum(kKindAcademy, 1, 0, nullptr) >= kMinCandidateAcademies ? 2 : 0;
        if (m_pManager != nullptr && (m_pManager->bIsZensenCity(c) || m_pManager->bIsZensenNearbyCity(c))) {
            value += 1;
        }
        // Has to be set before the sort, whose first key reads it. The value belongs to the city
        // number and not to the list entry.
        sort_func::SetCityTmpData(c, value);
        list[count++] = c;
    }
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_TMP_DATA, CITYSORT_TYPE_IS_4_OR_5, CITYSORT_NUMBER};
    // Highest value first, then cities of type 4 or 5, and the lower number to break ties.
    static constexpr int32_t kAscending[] = {0, 0, 1};
    sort_func::bCitySort(list, static_cast<uint32_t>(count), kKeys, kAscending, 3, static_cast<ECity>(-1));
}

bool CStrategyBaseAlgo::bCheckGijutsusyoFuyou(CForce* force, CCity* city, const int32_t* allTechMaxed) const {
    using namespace ai_fusoku;
    // A caller that already knows whether all technologies are at their maximum passes the answer
    // and spares the scan. Zero skips the scan and goes on to the level test; a null pointer makes
    // the method find out for itself, provided there is a force.
    if (allTechMaxed != nullptr) {
        if (*allTechMaxed != 0) {
            return true;
        }
    } else if (force != nullptr) {
        bool maxed = true;
        for (int32_t t = 0; t < kTechnologyNum && maxed; ++t) {
            maxed = force->nGetTechnologyLevelBase(t) >= force->nGetMaxTechnologyLevel(t);
        }
        if (maxed) {
            return true;
        }
    }
    const int32_t level = m_pManager != nullptr ? m_pManager->m_nGihouHouseLevel : 0;
    // With a parameter of 20 the level has to reach 25, so 24 still means that academies are
    // needed.
    if (level < nAdjustParam(kParamGihouLevel) + kGihouLevelExtra) {
        return false;
    }
    // Even with enough levels a front city keeps its academies. Without a city the answer concerns
    // the force as a whole and is true.
    return city == nullptr || m_pManager == nullptr || !m_pManager->bIsZensenCity(city->eGetNumber());
}

void CStrategyBaseAlgo::GetZouchikuShisetsuNum(CCity* city, int32_t* perKind) const {
    using namespace ai_fusoku;
    for (int32_t k = 0; k < kKindNum; ++k) {
        perKind[k] = 0;
    }
    for (int32_t s = 0; city != nullptr && s < CCity::kHouseSlotMax; ++s) {
        const CHouse* house = city->pcGetHouseSlot(s);
        if (house == nullptr) {
            // The first empty slot ends the scan, so houses are expected to fill the slots from
            // the front.
            break;
        }
        const int32_t kind = house->eGetKind();
        // The range test keeps the kind usable as an index into perKind. A house counts only while
        // its construction counter is above 0.
        if (kind >= 0 && kind < kKindNum && house->nGetConstructCounter() > 0) {
            ++perKind[kind];
        }
    }
}

int32_t CStrategyBaseAlgo::nGetHisakuPRecoverYochi(CForce* force) const {
    using namespace ai_fusoku;
    if (force == nullptr) {
        return 0;
    }
    // A step below 1 (a missing or broken parameter) leaves no margin rather than dividing by it.
    const int32_t step = kLevelsPerHouse * nAdjustParam(kParamHisakuPerLevel);
    if (step < 1) {
        return 0;
    }
    int32_t n = 0;
    int32_t districtNum = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtNum);
    for (int32_t d = 0; d < districtNum; ++d) {
        for (int32_t i = 0; districts[d] != nullptr && i < districts[d]->nGetManagingCityNum(); ++i) {
            const CCity* city = districts[d]->pcGetManagingCity(i);
            n += city != nullptr ? city->nGetHouseDesignKindNum(kKindPlotOffice, 0, 0, nullptr) : 0;
        }
    }
    // Tells how many more plot offices fit under the cap, rounded up. With 3 points per level the
    // step is 15; under a cap of 50, two offices give 34 / 15 = 2 and three give 19 / 15 = 1. Five
    // offices give -11 / 15, which truncates to 0, and six give -26 / 15 = -1, so callers must
    // expect a negative result.
    return (nAdjustParam(kParamHisakuRecoverCap) - step * n + step - 1) / step;
}

int32_t CStrategyBaseAlgo::nCalcBoheijoEffectToFood() const {
    using namespace ai_fusoku;
    const int32_t cities = m_pDistrict != nullptr ? m_pDistrict->nGetManagingCityNum() : 0;
    const CForce* force = m_pDistrict != nullptr ? m_pDistrict->pGetForce() : nullptr;
    // At least 1, because it is the divisor below.
    const int32_t forceCities = force != nullptr ? FuncMax(1, force->CalcTotalCityNum()) : 1;
    // The district gets its share by number of cities, in whole numbers from left to right.
    // Parameters of 30 and 15 give 45, and 2 of 6 cities then give 90 / 6 = 15. Multiplying before
    // dividing matters: 2 / 6 on its own would be 0. A missing district has no cities and gives 0.
    return nAdjustParam(kParamBoheiFood) * nAdjustParam(kParamBoheiFoodRate) / 10 * cities / forceCities;
}
