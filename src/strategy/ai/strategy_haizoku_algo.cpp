// The officer assignment decision's run: the cities and officers it works with, the passes over the
// cities, and what each city's checks need to know about the city.
#include "strategy/ai/strategy_haizoku_algo.h"

#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_work_tables.h"
#include "strategy/ai/strategy_haizoku_algo_city.h"

namespace haizoku_algo {

namespace {

constexpr int32_t kHaizokuLoyaltyLow = 100;
constexpr int32_t kHaizokuNoLoyalty = -1;
constexpr int32_t kHaizokuSkillStrategist = 18;
constexpr int32_t kHaizokuSkillSchemes = 19;
constexpr int32_t kHaizokuCityNum = CStrategyAlgoWorkTables::kCityNum;

// The district's markets that are not under construction, over all its cities.
int32_t nCountFinishedIchiba(const CDistrict& district) {
    int32_t count = 0;
    for (int32_t i = 0; i < district.nGetManagingCityNum(); ++i) {
        const CCity* city = pcBound(district.pcGetManagingCity(i));
        for (int32_t k = 0; city != nullptr && k < CCity::kHouseSlotMax; ++k) {
            const CHouse* house = city->pcGetHouseSlot(k);
            if (house != nullptr && house->eGetKind() == HOUSE_DESIGN_KIND_ICHIBA && !house->IsBuilding()) {
                ++count;
            }
        }
    }
    return count;
}

// Whether the neighbour runs a stratagem office whose worker has skill 18. False, with missing set,
// when a facility of its slots cannot be found.
bool bHasStrategistOffice(const CCity& near, bool& missing) {
    const int32_t slots = FuncMinMax(0, near.nGetHouseSlotNum(), CCity::kHouseSlotMax);
    for (int32_t k = 0; k < slots; ++k) {
        const CHouse* house = pcBound(near.pcGetHouseSlot(k));
        if (house == nullptr) {
            missing = true;
            return false;
        }
        if (house->eGetKind() == HOUSE_DESIGN_KIND_KEIRYAKUFU &&
            bHaizokuSkill(pcValid(house->pGetWorker()), kHaizokuSkillStrategist)) {
            return true;
        }
    }
    return false;
}

// The facts of the city that the checks read: prisoners, wounded, the enemy neighbour, the loyalty
// and skill flags and the threat. False when a facility record is missing (the pass ends).
bool bGatherCityFacts(SHaizokuCity& c, const CForce& force) {
    const CCity& city = *c.pCity;
    c.nHoryo = city.nGetStayerNum(CCity::STAYERS_HORYO);
    c.nWounded = city.nGetWoundSoldier();
    int32_t enemyNear = 0;
    int32_t exposed = 0;
    city.IsFrontLine(enemyNear, exposed);
    c.bEnemyNear = enemyNear != 0;

    c.bLoyal = true;
    bool skill19 = false;
    const int32_t serving = city.nGetStayerNum(CCity::STAYERS_GENEKI);
    for (int32_t i = 0; i < serving; ++i) {
        const CPerson* person = pcValid(city.pcGetStayer(CCity::STAYERS_GENEKI, i));
        if (person == nullptr) {
            continue;
        }
        const int32_t loyalty = person->nGetChuuseiBase();
        if (loyalty != kHaizokuNoLoyalty && loyalty < kHaizokuLoyaltyLow) {
            c.bLoyal = false;
        }
        // Only a skill not found yet is tested, and whether he can take an order only when he holds
        // one (most hold neither).
        const bool has18 = !c.bSkill18 && bHaizokuSkill(person, kHaizokuSkillStrategist);
        const bool has19 = !skill19 && bHaizokuSkill(person, kHaizokuSkillSchemes);
        if ((has18 || has19) && quorfunc::IsEnableOrderPerson(person, 0, 0, 0)) {
            c.bSkill18 = c.bSkill18 || has18;
            skill19 = skill19 || has19;
        }
    }

    c.bThreat = false;
    for (uint32_t i = 0; skill19 && !c.bThreat && i < static_cast<uint32_t>(CCity::kNearbyNum); ++i) {
        const CCity* near = pcBound(cGetCityElement()->pcGetCity(city.eGetNearbyCity(i)));
        const CForce* nearForce = near != nullptr ? realm_lookup::pcValidForce(near->eGetForce()) : nullptr;
        if (nearForce == nullptr || !force.IsEnemy(nearForce->eGetNumber()) ||
            near->nGetSoldier() <= city.nGetSoldier()) {
            continue;
        }
        bool missing = false;
        c.bThreat = bHasStrategistOffice(*near, missing);
        if (missing) {
            return false;
        }
    }
    return true;
}

// Sorts the city list: cities without an enemy neighbour last, each group by number descending, so
// that the cities are taken from the end in that order.
void SortHaizokuCities(ECity* cities, int32_t count) {
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_NOT_FRONT_LINE, CITYSORT_NUMBER};
    static constexpr int32_t kAscending[] = {1, 0};
    sort_func::bCitySort(cities, static_cast<uint32_t>(count), kKeys, kAscending, 2, static_cast<ECity>(kNoIndex));
}

}  // namespace

}  // namespace haizoku_algo

void CStrategyHaizokuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    m_nLastPassNum = 0;
    CStrategyAlgoWorkTables* tables = pGetTables();
    if (m_pDistrict == nullptr || tables == nullptr) {
        return;
    }
    ECity cities[haizoku_algo::kHaizokuCityNum];
    int32_t count = 0;
    if (bListupCity(cities, count, *tables)) {
        ExecuteHaizoku(cities, count, *tables);
    }
}

void CStrategyHaizokuAlgo::ExecuteAutoHaizoku(CCity* city, int32_t production) {
    m_nLastPassNum = 0;
    city = pcBound(city);
    if (city == nullptr) {
        return;
    }
    m_pDistrict = realm_lookup::pcValidDistrict(city->eGetDistrict());
    CStrategyAlgoWorkTables* tables = pGetTables();
    const int32_t number = city->eGetNumber();
    EPerson* persons = tables != nullptr ? tables->pGetPersonList(number) : nullptr;
    if (m_pDistrict == nullptr || persons == nullptr) {
        return;
    }
    int32_t found = 0;
    quorfunc::GetEnableOrderPersonArray(city, persons, found, 0, 1, production != 0 ? 1 : 0);
    tables->pGetPersonCounts()[number] = found;
    if (found <= 0) {
        return;
    }
    ECity cities[1] = {static_cast<ECity>(number)};
    int32_t count = 1;
    ExecuteHaizoku(cities, count, *tables);
}

CStrategyAlgoWorkTables* CStrategyHaizokuAlgo::pGetTables() const {
    if (m_pManager == nullptr) {
        return nullptr;
    }
    CStrategyAlgoWorkTables& tables = m_pManager->GetWorkTables();
    return tables.bReservePersonLists() ? &tables : nullptr;
}

bool CStrategyHaizokuAlgo::bListupCity(ECity* cities, int32_t& count, CStrategyAlgoWorkTables& tables) {
    count = 0;
    int32_t* personCounts = tables.pGetPersonCounts();
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum(); ++i) {
        CCity* city = pcBound(m_pDistrict->pcGetManagingCity(i));
        EPerson* persons = city != nullptr ? tables.pGetPersonList(city->eGetNumber()) : nullptr;
        if (persons == nullptr || count >= haizoku_algo::kHaizokuCityNum) {
            continue;
        }
        int32_t found = 0;
        quorfunc::GetEnableOrderPersonArray(city, persons, found, 0, 1, 1);
        personCounts[city->eGetNumber()] = found;
        if (found > 0) {
            cities[count++] = city->eGetNumber();
        }
    }
    return count > 0;
}

void CStrategyHaizokuAlgo::ExecuteHaizoku(ECity* cities, int32_t& count, CStrategyAlgoWorkTables& tables) {
    if (m_bUseMemo && m_pMemo == nullptr) {
        m_pMemo = haizoku_algo::CHaizokuScoreMemo::pCreate();
    }
    if (m_pMemo != nullptr) {
        m_pMemo->Begin();
    }
    UpdateHaizoku(cities, count, tables);
}

void CStrategyHaizokuAlgo::UpdateHaizoku(ECity* cities, int32_t count, CStrategyAlgoWorkTables& tables) {
    // The district's finished markets, counted when a pass first asks: staffing changes no
    // facility's kind or construction, so the count is the one the run started with.
    int32_t markets = -1;
    bool stop = false;
    for (int32_t pass = 0; pass < kPassMax; ++pass) {
        // Every pass starts from the full lists: only the counts were used up.
        int32_t personCounts[haizoku_algo::kHaizokuCityNum];
        for (int32_t c = 0; c < haizoku_algo::kHaizokuCityNum; ++c) {
            personCounts[c] = tables.pGetPersonCounts()[c];
        }
        int32_t cityCount = count;
        LoopCity(cities, cityCount, tables, personCounts, stop);
        m_nLastPassNum = pass + 1;
        if (stop || bCheckEnoughExtraMoney(1, nullptr)) {
            break;
        }
        if (markets < 0) {
            markets = haizoku_algo::nCountFinishedIchiba(*m_pDistrict);
        }
        if (markets == 0) {
            break;
        }
    }
}

void CStrategyHaizokuAlgo::LoopCity(ECity* cities, int32_t& count, CStrategyAlgoWorkTables& tables,
                                    const int32_t* personCounts, bool& stop) {
    haizoku_algo::SortHaizokuCities(cities, count);
    const CForce* force = realm_lookup::pcValidForce(m_pDistrict->eGetForce());
    if (force == nullptr) {
        return;
    }
    for (; count > 0; --count) {
        const ECity number = cities[count - 1];
        haizoku_algo::SHaizokuCity city{};
        city.pCity = realm_lookup::pcBoundCity(number);
        city.pePerson = tables.pGetPersonList(number);
        if (city.pCity == nullptr || city.pePerson == nullptr) {
            return;
        }
        city.nPerson = personCounts[number];
        city.pMemo = m_bUseMemo ? m_pMemo.get() : nullptr;
        city.nCounted = -1;
        if (!haizoku_algo::bListupHouseLoopCity(city)) {
            continue;
        }
        if (!haizoku_algo::bGatherCityFacts(city, *force)) {
            return;
        }
        if (!city.bHas(haizoku_algo::HAIZOKU_LIST_ICHIBA)) {
            stop = true;
        }
        // The checks in turn, each on what the ones before left; a check that answers false ends the
        // work on this city.
        const bool moneyShort = city.bHas(haizoku_algo::HAIZOKU_LIST_ICHIBA) && !bCheckEnoughExtraMoney(1, nullptr);
        if (haizoku_algo::bCheckAkajiLoopCity(city, moneyShort, stop) && haizoku_algo::bCheckKeiryakuLoopCity(city) &&
            haizoku_algo::bCheckKanshiHoshuuLoopCity(city) && haizoku_algo::bCheckNormalLoopCity(city)) {
            haizoku_algo::bCheckEasyLoopCity(city);
        }
    }
}
