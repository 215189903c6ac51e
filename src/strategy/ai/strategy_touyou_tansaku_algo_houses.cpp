// The recruitment-and-search decision's work on one city: its talent facilities, what their officers
// are sent to do (recruitment, search for officers, items or gold), the assignment itself, the
// release of the staff and the construction of a talent facility where there is none.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_recruit.h"
#include "rules/quorfunc_search.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_touyou_tansaku_algo.h"
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"

namespace ai_touyou_houses {

// Tuning parameters.
constexpr int32_t kParamDisusedLevel = 893;

// Used for building, and also as the assumed design when a city without a facility weighs its
// recruitment chances.
constexpr EHouseDesign kDesignTansakufu1 = static_cast<EHouseDesign>(30);
// The manager's copy of design 30's base cost.
constexpr int32_t kDesignCostTansakufu = 5;
constexpr EHisaku kKyuuken = static_cast<EHisaku>(0);
constexpr ESkill kSkillCollection = static_cast<ESkill>(5);
constexpr ESkill kSkillConnections = static_cast<ESkill>(6);
// The value that puts an officer without the collection skill behind every one with it when the
// least able goes first.
constexpr int32_t kNoCollectionWeight = 400;

const CPerson* pcPerson(EPerson p) { return realm_lookup::pcValidPerson(p); }

// Some of officers[0..n) has the skill; false also when one of the records is missing (when
// missingFails) or none has it.
bool bAnyHasSkill(const EPerson* officers, int32_t n, ESkill skill, bool missingFails, bool& missing) {
    // The scan stops at the first officer who settles the answer, so order matters with
    // missingFails: a missing record before a skilled officer gives false with missing set, while
    // the same record after him is never reached and the answer is true.
    missing = false;
    for (int32_t k = 0; k < n; ++k) {
        const CPerson* p = pcPerson(officers[k]);
        if (p == nullptr) {
            missing = missingFails;
            if (missingFails) {
                return false;
            }
            continue;
        }
        if (p->IsGetSkills(skill)) {
            return true;
        }
    }
    return false;
}

// Sorts officers[0..n) by the values set with SetPersonTmpData (largest first), intelligence as the
// staff ranking reads it (smallest first) and number (largest first): the one to take stands last.
void SortByValue(EPerson* officers, int32_t n) {
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_TMP_DATA, PERSONSORT_GUNSHI_CHIRYOKU, PERSONSORT_NUMBER};
    // One flag per key, 0 for largest first and 1 for smallest first. Values 3, 1, 2 come out as
    // 3, 2, 1, so the smallest value is taken first from the end.
    static constexpr int32_t kAscending[] = {0, 1, 0};
    // A negative count would become a huge one in the cast to unsigned, hence the floor of 0.
    sort_func::bPersonSort(officers, static_cast<uint32_t>(FuncMax(n, 0)), kKeys, kAscending, 3,
                           static_cast<EPerson>(-1), nullptr, nullptr);
}

}  // namespace ai_touyou_houses

// The order produced here is relied on by every later step, since facilities are always taken from
// the end of the list.
bool CStrategyTouyouTansakuAlgo::bListupHouse(EHouse* houses, int32_t& n, const CCity* city) const {
    using namespace ai_touyou_houses;
    n = 0;
    if (city == nullptr) {
        return false;
    }
    // The clamp keeps the writes inside the caller's array of kHouseSlotMax entries.
    const int32_t slots = FuncMinMax(0, city->nGetHouseSlotNum(), CCity::kHouseSlotMax);
    for (int32_t i = 0; i < slots; ++i) {
        // House numbers run in blocks of kHouseSlotMax per city: slot 2 of city 3 is 3 *
        // kHouseSlotMax + 2.
        const EHouse number = static_cast<EHouse>(city->eGetNumber() * CCity::kHouseSlotMax + i);
        const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(number));
        if (house == nullptr) {
            return false;
        }
        // An empty slot has design -1 and is ruled out before its kind is asked. A facility still
        // under construction cannot be staffed and is left out.
        if (house->eGetDesign() != -1 && house->eGetKind() == HOUSE_DESIGN_KIND_TANSAKU && !house->IsBuilding()) {
            houses[n++] = number;
        }
    }
    static constexpr E_HOUSESORT kKeys[] = {HOUSESORT_LEVEL, HOUSESORT_NUMBER};
    // Level ascends and number descends, so the highest level stands last and a tie goes to the
    // lower number. Houses 40, 41 and 42 of levels 1, 3 and 3 become 40, 42, 41, and 41 is staffed
    // first.
    static constexpr int32_t kAscending[] = {1, 0};
    sort_func::bHouseSort(houses, static_cast<uint32_t>(n), kKeys, kAscending, 2, static_cast<EHouse>(-1));
    return true;
}

void CStrategyTouyouTansakuAlgo::DecideKaijo(const EHouse* houses, int32_t n) {
    for (int32_t k = 0; k < n; ++k) {
        CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(houses[k]));
        if (house == nullptr) {
            return;
        }
        // A facility where nobody is at work needs no order.
        if (house->eGetDesign() != -1 && house->eGetWorkActionUnit() != -1) {
            // No officer is set in the parameter, which makes this a release and not an
            // assignment.
            SStrategyHaizokuZinzaiCmdParam param;
            param.pHouse = house;
            CStrategyHaizokuZinzaiCmdCtrl::PostProcess(param);
        }
    }
}

// Narrows the targets in three steps: those in reach, those the district wants, and those the best
// recruiter has a chance to win. True means recruitment takes the city's turn, even if
// ExecuteKensetsu then lacks the money or a slot.
bool CStrategyTouyouTansakuAlgo::bDecidePersonTouyou(EPerson* officers, int32_t n, int32_t* touyouCache,
                                                     CForce* force, const EHouse* houses, int32_t& nHouses,
                                                     CCity* city) {
    using namespace ai_touyou_houses;
    bool missing = false;
    // Missing records are skipped here, so the missing flag is not looked at.
    const int32_t nearby = bAnyHasSkill(officers, n, kSkillConnections, false, missing) ? 1 : 0;
    EPerson targets[quorfunc::kTouyouTargetMax];
    int32_t found =
        quorfunc::nGetTouyouTargetArray(targets, city->eGetNumber(), m_pDistrict->eGetForce(), nearby, 0, 0);
    found = FuncMinMax(0, found, quorfunc::kTouyouTargetMax);
    // Keep the targets the district wants, asking the district once per officer and run; the realm
    // stands still over the targets, so what the judgement reads of the district is kept for them all.
    int32_t kept = 0;
    CDistrict::STouyouBasis basis;
    for (int32_t k = 0; k < found; ++k) {
        const int32_t p = targets[k];
        // The number indexes touyouCache, so anything outside 0 to 1499 has to be dropped first.
        if (p < 0 || p >= kPersonMax) {
            continue;
        }
        if (touyouCache[p] == -1) {
            touyouCache[p] = m_pDistrict->TouyouHantei(targets[k], basis) ? 1 : 0;
        }
        if (touyouCache[p] > 0) {
            // The list is compacted in place. kept never exceeds k, so no target is overwritten
            // before it has been read.
            targets[kept++] = targets[k];
        }
    }
    if (kept == 0 || force == nullptr) {
        return false;
    }
    int32_t preferSkill6 = 0;
    // An officer with connections is preferred only while plan 0 is not active and at least one
    // wanted target is a free officer staying in another city.
    if (force->eGetHisakuActive() != kKyuuken) {
        for (int32_t k = 0; k < kept && preferSkill6 == 0; ++k) {
            const CPerson* p = pcPerson(targets[k]);
            preferSkill6 = p != nullptr && p->IsZaiya() && p->eGetLocationCity() != city->eGetNumber() ? 1 : 0;
        }
    }
    // The recruiter: with preferSkill6 an officer with connections goes first.
    for (int32_t k = 0; k < n; ++k) {
        const CPerson* p = pcPerson(officers[k]);
        const bool first = preferSkill6 != 0 && p != nullptr && p->IsGetSkills(kSkillConnections);
        // The smaller value sorts later, so 0 puts an officer with connections at the end, where
        // the recruiter is picked.
        sort_func::SetPersonTmpData(officers[k], first ? 0 : 1);
    }
    SortByValue(officers, n);
    const CPerson* recruiter = n > 0 ? pcPerson(officers[n - 1]) : nullptr;
    CHouseDesign* design = nullptr;
    // The chance is weighed with the facility that would be staffed first, or with the one that
    // would be built if the city has none.
    if (nHouses > 0) {
        const CHouse* last = pcBound(cGetHouseElement()->pcGetHouse(houses[nHouses - 1]));
        design = last != nullptr ? pcValid(last->pGetDesign()) : nullptr;
    } else {
        design = pcValid(cGetHouseDesignElement()->pcGetHouseDesign(kDesignTansakufu1));
    }
    if (design == nullptr || recruiter == nullptr) {
        return false;
    }
    // Counts the targets with any chance at all. ExecuteHaizoku receives the count, and because it
    // is positive there, more than one facility may be staffed.
    int32_t winnable = 0;
    for (int32_t k = 0; k < kept; ++k) {
        const CPerson* target = pcPerson(targets[k]);
        if (target == nullptr) {
            return false;
        }
        int32_t chance = 0;
        quorfunc::IsTouyouSuccess(recruiter, target, chance, design, 0);
        winnable += chance > 0 ? 1 : 0;
    }
    if (winnable == 0) {
        return false;
    }
    if (nHouses == 0) {
        ExecuteKensetsu(nHouses, city);
        return true;
    }
    ExecuteHaizoku(officers, n, houses, nHouses, 0, preferSkill6, winnable, HANTEI_TOUYOU);
    return true;
}

// One city in search range with an undiscovered officer is enough, and the cities after it are not
// looked at. A missing city record met earlier gives up this kind of search.
bool CStrategyTouyouTansakuAlgo::bDecidePersonTansaku(EPerson* officers, int32_t n, const EHouse* houses,
                                                      int32_t& nHouses, CCity* city) {
    ECity around[quorfunc::kTansakuTargetCityMax];
    const int32_t count = FuncMinMax(0, quorfunc::nGetTansakuTargetCityArray(around, city->eGetNumber(), 0),
                                     quorfunc::kTansakuTargetCityMax);
    for (int32_t k = 0; k < count; ++k) {
        const CCity* searched = pcValid(cGetCityElement()->pcGetCity(around[k]));
        if (searched == nullptr) {
            return false;
        }
        if (searched->nGetStayerNum(CCity::STAYERS_MIHAKKEN) > 0) {
            if (nHouses == 0) {
                ExecuteKensetsu(nHouses, city);
            } else {
                // Zero makes ExecuteHaizoku stop after one assignment, so a search occupies a
                // single officer.
                int32_t targets = 0;
                ExecuteHaizoku(officers, n, houses, nHouses, 0, 0, targets, HANTEI_PERSON);
            }
            return true;
        }
    }
    return false;
}

bool CStrategyTouyouTansakuAlgo::bDecideItemTansaku(EPerson* officers, int32_t n, const EHouse* houses,
                                                    int32_t& nHouses, CCity* city) {
    using namespace ai_touyou_houses;
    bool missing = false;
    // Needs an officer with the collection skill, and a missing record met before him refuses the
    // search.
    if (!bAnyHasSkill(officers, n, kSkillCollection, true, missing) || missing) {
        return false;
    }
    EItem items[quorfunc::kTansakuTargetItemMax];
    // Only the number of items matters; which ones they are is not used.
    if (quorfunc::nGetTansakuTargetItemArray(items, city->eGetNumber(), 0) < 1) {
        return false;
    }
    if (nHouses == 0) {
        ExecuteKensetsu(nHouses, city);
    } else {
        int32_t targets = 0;
        ExecuteHaizoku(officers, n, houses, nHouses, 0, 0, targets, HANTEI_ITEM);
    }
    return true;
}

bool CStrategyTouyouTansakuAlgo::bDecideKinTansaku(EPerson* officers, int32_t n, const EHouse* houses,
                                                   int32_t& nHouses, CCity* /*city*/) {
    using namespace ai_touyou_houses;
    bool missing = false;
    // Gold alone is no reason to build, so without a facility this search is refused.
    if (nHouses < 1 || !bAnyHasSkill(officers, n, kSkillCollection, false, missing)) {
        return false;
    }
    int32_t targets = 0;
    // byAbility is 1 here: among the officers with the collection skill the least able goes,
    // leaving the abler ones free.
    ExecuteHaizoku(officers, n, houses, nHouses, 1, 0, targets, HANTEI_GOLD);
    return true;
}

// Takes officers and facilities off the ends of their lists and counts both down for the caller.
// Facilities must already be in the order bListupHouse gives; the officers are sorted here.
void CStrategyTouyouTansakuAlgo::ExecuteHaizoku(EPerson* officers, int32_t& n, const EHouse* houses, int32_t& nHouses,
                                                int32_t byAbility, int32_t preferSkill6, int32_t& targets,
                                                EHantei kind) {
    using namespace ai_touyou_houses;
    for (int32_t k = 0; k < n; ++k) {
        const CPerson* p = pcPerson(officers[k]);
        if (p == nullptr) {
            continue;
        }
        const bool collection = p->IsGetSkills(kSkillCollection);
        // The factor 4 keeps the later additions, at most 3 together, below one point of ability.
        // At an ability of 80, an officer with the skill gets 80 * 4 = 320 and one without it (400
        // + 80) * 4 = 1920, so the skilled one is taken first.
        int32_t value = byAbility != 0 ? ((collection ? 0 : kNoCollectionWeight) + p->nGet4ParamMax()) * 4 : 0;
        // This step of 2 outweighs the step of 1 below. In a recruitment that prefers connections,
        // such an officer totals 1 and the others 3; in an item search a collector totals 2 and
        // the others 3.
        value += preferSkill6 != 0 && kind == HANTEI_TOUYOU && p->IsGetSkills(kSkillConnections) ? 0 : 2;
        value += kind == HANTEI_ITEM && collection ? 0 : 1;
        sort_func::SetPersonTmpData(officers[k], value);
    }
    SortByValue(officers, n);
    while (n > 0 && nHouses > 0) {
        CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(houses[nHouses - 1]));
        CPerson* officer = realm_lookup::pcValidPerson(officers[n - 1]);
        if (house == nullptr || officer == nullptr) {
            return;
        }
        // If this officer is already at work in this facility no order is sent, but both still
        // count as used.
        if (house->eGetWorker() != officer->eGetNumber() || house->eGetWorkActionUnit() == -1) {
            SStrategyHaizokuZinzaiCmdParam param;
            param.pHouse = house;
            param.pPerson = officer;
            CStrategyHaizokuZinzaiCmdCtrl::PostProcess(param);
        }
        --n;
        --nHouses;
        targets = FuncMax(targets, 0);
        // targets is not counted down here: 0 ends the loop after the first facility, while a
        // positive value lets it run until officers or facilities are used up.
        if (targets < 1) {
            return;
        }
    }
}

// Any failed condition leaves nHouses and the city untouched.
void CStrategyTouyouTansakuAlgo::ExecuteKensetsu(int32_t& nHouses, CCity* city) {
    using namespace ai_touyou_houses;
    const int32_t cost = m_pManager->m_anDesignCost[kDesignCostTansakufu];
    if (city == nullptr || !bCheckEnoughMoney(cost) || !bCheckEnoughExtraMoney(cost, nullptr)) {
        return;
    }
    // Free ground is preferred; a facility is given up only when there is none.
    EHouse slot = city->bIsAkichi() ? eGetAkichi(city) : static_cast<EHouse>(-1);
    if (slot == -1) {
        // The search for a facility to give up takes a list of cities, so this city is passed as a
        // list of one.
        const ECity only[] = {city->eGetNumber()};
        int32_t disused = 0;
        nGetDisusedHouse(only, 1, HOUSE_DESIGN_KIND_TANSAKU, nAdjustParam(kParamDisusedLevel), slot, disused, nullptr, nullptr,
                         nullptr);
    }
    if (slot == -1) {
        return;
    }
    bCommitKensetsu(slot, kDesignTansakufu1);
    // The count rises but the caller's houses array gets no entry for the new facility, so the
    // array must not be read by this count. The callers here return straight away.
    ++nHouses;
}
