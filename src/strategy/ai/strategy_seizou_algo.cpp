// The weapon production decision: the cities with workshops and officers, the release of workshops
// whose batch has just been completed, the arm each city makes and the officer at each workshop.
#include "strategy/ai/strategy_seizou_algo.h"

#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_produce.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_work_tables.h"
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"

namespace seizou_algo {

namespace {

// Gives the free workshops of a district's cities an arm to make and an officer to make it. Update
// first lists the cities that have both workshops and officers, then handles them one by one:
// finished batches are released, busy workshops and their workers drop out, and the rest are
// paired until workshops, officers or needs run out. The officer lists and their counts live in
// the manager's work tables, which have to be reserved first and which shrink as officers are
// placed. The workshop lists are local to one run.
constexpr int32_t kSeizouParamWakeTurn = 113;
constexpr int32_t kSeizouCityNum = CStrategyAlgoWorkTables::kCityNum;
constexpr int32_t kSeizouTechnology = 9;  // the siege technology rams and catapults need
constexpr int32_t kSeizouLevelShousha = 1;
constexpr int32_t kSeizouLevelTouseki = 3;
constexpr int32_t kSeizouWord = -1;
constexpr int32_t kSeizouNoReport = 0;
constexpr int32_t kSeizouNoArm = -1;

constexpr EHeisou kShousha = static_cast<EHeisou>(0);
constexpr EHeisou kTouseki = static_cast<EHeisou>(1);
constexpr EHeisou kJuusou = static_cast<EHeisou>(2);
constexpr EHeisou kNoHeisou = static_cast<EHeisou>(kSeizouNoArm);
// The arms that need a city technology, in the order they are tried.
constexpr EHeisou kSeizouCityTechArms[] = {static_cast<EHeisou>(5), static_cast<EHeisou>(4), static_cast<EHeisou>(3),
                                          static_cast<EHeisou>(6)};

// Arms 0 and 1 turn the choice of workshop and officer around: both then go to the lowest
// candidate instead of the highest. kNoHeisou, -1, is not a siege arm.
bool bSeizouSiegeArm(int32_t arm) { return arm == kShousha || arm == kTouseki; }

// Removes entry i by moving the last entry into its place.
template <typename T>
void RemoveSeizouEntry(T* list, int32_t& count, int32_t i) {
    // The order is not kept: removing entry 0 from A, B, C leaves C, B. Callers may not rely on
    // positions afterwards, and count must be above zero on entry.
    list[i] = list[count - 1];
    --count;
}

}  // namespace

}  // namespace seizou_algo

void CStrategySeizouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    if (m_pDistrict == nullptr || m_pManager == nullptr || !bCheckExecute()) {
        return;
    }
    CStrategyAlgoWorkTables& tables = m_pManager->GetWorkTables();
    // The officer lists are rows of these tables, so without the reservation there is nowhere to
    // collect the officers and the decision is dropped.
    if (!tables.bReservePersonLists()) {
        return;
    }
    ECity cities[seizou_algo::kSeizouCityNum];
    EHouse houses[seizou_algo::kSeizouCityNum][kHouseMax];
    int32_t houseCounts[seizou_algo::kSeizouCityNum] = {};
    int32_t count = 0;
    if (bListupCity(cities, count, tables, houses, houseCounts)) {
        LoopCity(cities, count, tables, houses, houseCounts);
    }
}

bool CStrategySeizouAlgo::bCheckExecute() const {
    // The plan test comes first, and the turn is compared only when it passes.
    return bCheckPlayerIninNaiseiPlanSeizou(0) && bCheckWakeTurn(nAdjustParam(seizou_algo::kSeizouParamWakeTurn));
}

bool CStrategySeizouAlgo::bListupCity(ECity* cities, int32_t& count, CStrategyAlgoWorkTables& tables,
                                      EHouse (*houses)[kHouseMax], int32_t* houseCounts) const {
    count = 0;
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum(); ++i) {
        CCity* city = pcBound(m_pDistrict->pcGetManagingCity(i));
        const int32_t number = city != nullptr ? city->eGetNumber() : kNoIndex;
        EPerson* pool = city != nullptr ? tables.pGetPersonList(number) : nullptr;
        // A city without a table row is skipped, as is every city once the arrays are full.
        if (pool == nullptr || count >= seizou_algo::kSeizouCityNum) {
            continue;
        }
        int32_t found = 0;
        const int32_t slots = FuncMinMax(0, city->nGetHouseSlotNum(), CCity::kHouseSlotMax);
        for (int32_t k = 0; k < slots && found < kHouseMax; ++k) {
            const CHouse* house = pcBound(city->pcGetHouseSlot(k));
            if (house != nullptr && house->eGetKind() == HOUSE_DESIGN_KIND_KOUBOU && !house->IsBuilding()) {
                // The row is filled before the city is accepted. If no officer is found, count
                // stays put and the next city writes over the same row.
                houses[count][found++] = house->eGetNumber();
            }
        }
        if (found == 0) {
            continue;
        }
        int32_t persons = 0;
        quorfunc::GetEnableOrderPersonArray(city, pool, persons, 0, 1, 0);
        // The count is stored even when it is zero, so the row never keeps a number from an
        // earlier run.
        tables.pGetPersonCounts()[number] = persons;
        if (persons > 0) {
            houseCounts[count] = found;
            cities[count++] = city->eGetNumber();
        }
    }
    return count > 0;
}

void CStrategySeizouAlgo::LoopCity(ECity* cities, int32_t count, CStrategyAlgoWorkTables& tables,
                                   EHouse (*houses)[kHouseMax], int32_t* houseCounts) {
    using namespace seizou_algo;
    // The workshop lists follow their cities through the sort: keep them by city number.
    EHouse byCity[kSeizouCityNum][kHouseMax];
    // These rows are indexed by city number, not list position, so each number must lie below
    // kSeizouCityNum. Without this step the sort would leave houses[i] belonging to a different
    // city than cities[i].
    int32_t byCityCount[kSeizouCityNum] = {};
    for (int32_t i = 0; i < count; ++i) {
        const int32_t number = cities[i];
        byCityCount[number] = houseCounts[i];
        for (int32_t k = 0; k < houseCounts[i]; ++k) {
            byCity[number][k] = houses[i][k];
        }
        // The sort below reads this value, so it has to be set for every listed city beforehand.
        sort_func::SetCityTmpData(cities[i], m_pManager->bIsZensenCity(cities[i]) ? 0 : 1);
    }
    // Taken from the end: front cities first, then the lower city number.
    static constexpr E_CITYSORT kCityKeys[] = {CITYSORT_TMP_DATA, CITYSORT_NUMBER};
    static constexpr int32_t kCityOrder[] = {0, 0};
    // Both keys run downwards. With front cities 2 and 4 and rear city 7 the list becomes 7, 4, 2,
    // and the loop from the end takes 2, 4, 7.
    sort_func::bCitySort(cities, static_cast<uint32_t>(count), kCityKeys, kCityOrder, 2, static_cast<ECity>(kNoIndex));

    for (int32_t i = count - 1; i >= 0; --i) {
        const ECity number = cities[i];
        CCity* city = pcBound(cGetCityElement()->pcGetCity(number));
        EPerson* pool = tables.pGetPersonList(number);
        if (city == nullptr || pool == nullptr) {
            continue;
        }
        // A reference into the work table: officers removed below also disappear from the count
        // stored there.
        int32_t& poolCount = tables.pGetPersonCounts()[number];
        EHouse* list = byCity[number];
        int32_t& listCount = byCityCount[number];
        if (!bCheckSeizouEnd(pool, poolCount, list, listCount)) {
            continue;
        }
        EHeisou arm = eDecideHeisou(city, 0);
        const bool zensen = m_pManager->bIsZensenCity(number);
        // Each round uses up one workshop and one officer, so 3 workshops and 2 officers give two
        // orders and leave one workshop idle.
        while (arm != kNoHeisou && listCount > 0 && poolCount > 0) {
            // Rams and catapults go to the lowest-level workshop, the other arms to the highest;
            // ties to the lower house number.
            static constexpr E_HOUSESORT kHouseKeys[] = {HOUSESORT_LEVEL, HOUSESORT_NUMBER};
            // The entry at index 0 is taken, so order 1 on the level puts the lowest workshop
            // there and order 0 the highest. The list is sorted again in each round because the
            // removal disturbs its order and the arm may have changed.
            const int32_t houseOrder[] = {bSeizouSiegeArm(arm) ? 1 : 0, 1};
            sort_func::bHouseSort(list, static_cast<uint32_t>(listCount), kHouseKeys, houseOrder, 2,
                                  static_cast<EHouse>(kNoIndex));
            CHouse* workshop = pcBound(cGetHouseElement()->pcGetHouse(list[0]));
            CPerson* chosen = nullptr;
            if (workshop != nullptr) {
                ExecuteSeizou(pool, poolCount, arm, workshop, chosen);
            }
            // Nothing was committed and nothing removed, so another round would meet the same
            // workshop and officer. The city is left instead.
            if (chosen == nullptr) {
                break;
            }
            RemoveSeizouEntry(list, listCount, 0);
            // The officer leaves the pool so that no second workshop gets the same person. The
            // search goes by number because ExecuteSeizou has reordered the pool.
            for (int32_t p = 0; p < poolCount; ++p) {
                if (pool[p] == chosen->eGetNumber()) {
                    RemoveSeizouEntry(pool, poolCount, p);
                    break;
                }
            }
            // After a ram or catapult the front city decides anew with catapults excluded, so it
            // starts at most one catapult in a run, while rams can be chosen again. Any other arm
            // is kept for all workshops still free.
            if (zensen && bSeizouSiegeArm(arm)) {
                arm = eDecideHeisou(city, 1);
            }
        }
    }
}

bool CStrategySeizouAlgo::bCheckSeizouEnd(EPerson* pool, int32_t& poolCount, EHouse* houses, int32_t& houseCount) {
    using namespace seizou_algo;
    // Going backwards keeps the removal correct: the entry moved into slot i comes from the end
    // and has already been looked at. With four workshops, removing slot 1 brings in slot 3, and
    // the loop goes on with slot 0.
    for (int32_t i = houseCount - 1; i >= 0; --i) {
        CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(houses[i]));
        CActionUnit* unit = house != nullptr ? pcBound(house->pGetWorkActionUnit()) : nullptr;
        CPerson* worker = house != nullptr ? pcBound(house->pGetWorker()) : nullptr;
        // A workshop without work or without a worker is already free and stays in the list.
        if (unit == nullptr || worker == nullptr) {
            continue;
        }
        int32_t spans[quorfunc::kProduceArmNum] = {};
        quorfunc::CalcSpanToProduce(spans, worker->eGetNumber());
        const int32_t arm = unit->nGetTarget();
        // The batch is complete when the counter equals this worker's own span for the arm: with a
        // span of 3, a counter of 3 releases the workshop and a counter of 2 leaves it busy. The
        // range test on arm protects the index into spans.
        if (arm >= 0 && arm < quorfunc::kProduceArmNum && unit->nGetCounter() == spans[arm]) {
            // The batch has just been completed: the workshop is free again.
            CStrategyHaizokuSeizouCmdCtrl::PostProcess(
                SStrategyHaizokuSeizouCmdParam{house, nullptr, kNoHeisou, kSeizouWord, unit, kSeizouNoReport});
            continue;
        }
        // The workshop is still busy, so it must not get a new order, and its worker must not be
        // placed elsewhere.
        RemoveSeizouEntry(houses, houseCount, i);
        for (int32_t p = 0; p < poolCount; ++p) {
            if (pool[p] == worker->eGetNumber()) {
                RemoveSeizouEntry(pool, poolCount, p);
                break;
            }
        }
        if (houseCount <= 0 || poolCount <= 0) {
            return false;
        }
    }
    return houseCount > 0 && poolCount > 0;
}

EHeisou CStrategySeizouAlgo::eDecideHeisou(const CCity* city, int32_t excludeTouseki) const {
    using namespace seizou_algo;
    city = pcBound(city);
    const CForce* force = pGetForce();
    if (city == nullptr || force == nullptr || m_pManager == nullptr) {
        return kNoHeisou;
    }
    const int32_t level = force->nGetTechnologyLevel(kSeizouTechnology);
    auto held = [this](EHeisou arm) { return bCheckPlayerIninNaiseiPlan(CDistrict::eGetNaiseiPlan(arm)); };
    auto neededHere = [this, city](EHeisou arm) { return nCalcNeedHeisouNum(arm, city, 0, nullptr) > 0; };
    auto neededFront = [this, force](EHeisou arm) { return bCheckFrontNeedHeisou(arm, force, 0, nullptr); };
    // The city must have the technology belonging to the arm; heavy armour is chosen without this
    // test.
    auto techEnabled = [city](EHeisou arm) {
        return city->IsCityTechEnabled(CCity::eGetNeedCityTechForHeisou(arm));
    };

    if (m_pManager->bIsZensenCity(city->eGetNumber())) {
        // Catapults come first, from technology level 3 on, unless the caller excludes them
        // because the city has just started one.
        if (excludeTouseki == 0 && level >= kSeizouLevelTouseki && held(kTouseki) && neededHere(kTouseki)) {
            return kTouseki;
        }
        // A computer's force makes rams only at levels 1 and 2, a player's at any level from 1. At
        // level 3 with catapults excluded, a player's city can still turn to rams, while a
        // computer's goes on to the city-technology arms.
        if ((force->IsPlayers() || level < kSeizouLevelTouseki) && level >= kSeizouLevelShousha && held(kShousha) &&
            neededHere(kShousha)) {
            return kShousha;
        }
        for (const EHeisou arm : kSeizouCityTechArms) {
            if (held(arm) && techEnabled(arm) && neededHere(arm)) {
                return arm;
            }
        }
        return held(kJuusou) && neededHere(kJuusou) ? kJuusou : kNoHeisou;
    }
    // Away from the front the need is asked for the front as a whole, not for this city, and rams
    // and catapults are never chosen.
    for (const EHeisou arm : kSeizouCityTechArms) {
        if (held(arm) && techEnabled(arm) && neededFront(arm)) {
            return arm;
        }
    }
    if (held(kJuusou) && neededFront(kJuusou)) {
        return kJuusou;
    }
    // Only after the front's needs are met does a shadow striker city look at its own.
    if (held(kJuusou) && m_pManager->bIsShadowStriker(city->eGetNumber()) && neededHere(kJuusou)) {
        return kJuusou;
    }
    return kNoHeisou;
}

void CStrategySeizouAlgo::ExecuteSeizou(EPerson* pool, int32_t poolCount, EHeisou arm, CHouse* workshop,
                                        CPerson*& chosen) {
    using namespace seizou_algo;
    chosen = nullptr;
    if (poolCount <= 0 || workshop == nullptr) {
        return;
    }
    // The officers whose intelligence reaches the threshold first; for rams and catapults the one
    // whose best ability is lowest, for the other arms the most intelligent; then the lower number.
    const E_PERSONSORT keys[] = {PERSONSORT_CHIRYOKU_REACHES_P313,
                                 bSeizouSiegeArm(arm) ? PERSONSORT_4PARAM_MAX : PERSONSORT_CHIRYOKU, PERSONSORT_NUMBER};
    const int32_t order[] = {0, bSeizouSiegeArm(arm) ? 1 : 0, 1};
    // This reorders the caller's pool in place; its members and their count stay the same.
    sort_func::bPersonSort(pool, static_cast<uint32_t>(poolCount), keys, order, 3, static_cast<EPerson>(kNoIndex),
                           nullptr, nullptr);
    chosen = realm_lookup::pcValidPerson(pool[0]);
    // Without a valid person nothing is committed, and the null chosen tells LoopCity to stop with
    // this city.
    if (chosen == nullptr) {
        return;
    }
    CStrategyHaizokuSeizouCmdCtrl::PostProcess(SStrategyHaizokuSeizouCmdParam{
        workshop, chosen, arm, kSeizouWord, workshop->pGetWorkActionUnit(), kSeizouNoReport});
}
