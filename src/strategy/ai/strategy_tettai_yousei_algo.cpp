// The withdrawal-request decision: every city of a computer-run district where a foreign army stays,
// that can spare an envoy, that has none on the way to that foreign force and that none of the force's
// armies marches on, sends its best envoy with the gold the foreign force asks for, weakest city first.
#include "strategy/ai/strategy_tettai_yousei_algo.h"

#include <algorithm>
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_work_tables.h"
#include "strategy/commands/strategy_iminzoku_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_tettai_yousei {

// The same purpose number prices the request and goes into the committed command, so the gold
// checked is the gold for the request that is sent.
constexpr EGaikouPurpose kPurposeTettai = 9;
// The officers whose command capacities make up what a city can field.
constexpr int32_t kFieldOfficerMax = 6;

// The foreign force of the army staying in the city, when that force exists and has a tribe.
CForeignerForce* pcStayingForeignerForce(const CCity& city) {
    // No staying army ends the lookup here. Otherwise the army's own number leads to its foreign
    // force, and callers must still handle a null result.
    const CForeignerGunzei* army = pcBound(city.pcGetStayForeignerGunzei());
    if (army == nullptr) {
        return nullptr;
    }
    return pcValid(foreigner_util::pcGetForeignerForce(army->eGetNumber()));
}

// Some serving officer in the city already travels in a diplomacy unit to the foreign force.
bool bEnvoyOnTheWay(const CCity& city, const CForeignerForce& foreign) {
    for (int32_t s = 0; s < city.nGetStayerNum(CCity::STAYERS_GENEKI); ++s) {
        const CPerson* person = city.pcGetStayer(CCity::STAYERS_GENEKI, s);
        const CActionUnit* unit = person != nullptr ? pcBound(person->pGetLocationActionUnit()) : nullptr;
        // Both the command and the target must match, so an officer on a diplomatic errand to a
        // different foreign force does not hold the city back.
        if (unit != nullptr && unit->eGetCommand() == kQuorCmdGaikou &&
            unit->eGetTargetForeignerForce() == foreign.eGetNumber()) {
            return true;
        }
    }
    return false;
}

// The soldiers the city can field: its soldiers, at most what its best six candidates can command.
int32_t nFieldStrength(const CCity& city, const EPerson* officers, int32_t count) {
    // The sort reorders its array in place, so it works on a copy and the caller's officer row
    // stays as it was. The count is clamped first so that the copy cannot overrun the array.
    EPerson order[CStrategyAlgoWorkTables::kPersonNum];
    const int32_t n = FuncMinMax<int32_t>(0, count, CStrategyAlgoWorkTables::kPersonNum);
    std::copy(officers, officers + n, order);
    const E_PERSONSORT keys[] = {PERSONSORT_SHIKI_HEIRYOKU, PERSONSORT_NUMBER};
    const int32_t ascending[] = {0, 1};
    sort_func::bPersonSort(order, static_cast<uint32_t>(n), keys, ascending, 2, kNoPerson, nullptr, nullptr);
    // The command capacities are summed in 64 bits, and the smaller of that sum and the garrison
    // is returned. A city with 12,000 soldiers whose six best officers command 1,500 each fields
    // 9,000; with 5,000 soldiers it fields 5,000. A city with fewer than six candidates sums those
    // it has.
    int64_t command = 0;
    for (int32_t i = 0; i < FuncMin(n, kFieldOfficerMax); ++i) {
        if (const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(order[i]))) {
            command += person->nGetShikiHeiryoku();
        }
    }
    return static_cast<int32_t>(FuncMin<int64_t>(city.nGetSoldier(), command));
}

}  // namespace ai_tettai_yousei

void CStrategyTettaiYouseiAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    if (m_pDistrict == nullptr || m_pManager == nullptr) {
        return;
    }
    CStrategyAlgoWorkTables& tables = m_pManager->GetWorkTables();
    // Both later steps read and write the officer rows in the work tables, so nothing is decided
    // unless they could be reserved.
    if (!tables.bReservePersonLists()) {
        return;
    }
    ECity cities[kCityMax];
    std::fill(std::begin(cities), std::end(cities), static_cast<ECity>(kNoIndex));
    int32_t count = 0;
    if (bCheckExecute(cities, count, tables)) {
        LoopCity(cities, count, tables);
    }
}

bool CStrategyTettaiYouseiAlgo::bCheckExecute(ECity* cities, int32_t& count, CStrategyAlgoWorkTables& tables) {
    using namespace ai_tettai_yousei;
    count = 0;
    const CForce* force = pGetForce();
    if (force == nullptr || m_pDistrict->IsPlayers() || !bCheckDifficulty() || !bCheckNaturalRank()) {
        return false;
    }
    // Each candidate city owns one officer row and one count in the shared tables, both at the
    // index the city has in the cities array.
    int32_t* counts = tables.pGetPersonCounts();
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum() && count < kCityMax; ++i) {
        CCity* city = pcBound(m_pDistrict->pcGetManagingCity(i));
        if (city == nullptr) {
            continue;
        }
        // A city drops out when no foreign force stays there, when that force's tribe number is 0,
        // when an envoy is already travelling to it, when one of the force's own armies targets
        // the city, or when bIsStay fails.
        const CForeignerForce* foreign = pcStayingForeignerForce(*city);
        if (foreign == nullptr || foreign->eGetForeigner() == 0 || bEnvoyOnTheWay(*city, *foreign) ||
            bExistGunzeiTargetingCity(force, city) || !city->bIsStay()) {
            continue;
        }
        // The row is filled before the city is accepted. If nobody there can take an order, count
        // does not advance and the next city overwrites the same row, which keeps rows 0 to count
        // - 1 in step with the cities array.
        EPerson* row = tables.pGetPersonList(count);
        counts[count] = 0;
        quorfunc::GetEnableOrderPersonArray(city, row, counts[count], 0, 0, 0);
        if (counts[count] > 0) {
            cities[count++] = city->eGetNumber();
        }
    }
    return count > 0;
}

void CStrategyTettaiYouseiAlgo::SortCity(ECity* cities, int32_t* rows, int32_t count,
                                         CStrategyAlgoWorkTables& tables) const {
    using namespace ai_tettai_yousei;
    // With fewer than two candidates there is nothing to reorder, and the rows already match.
    if (count < 2) {
        return;
    }
    const int32_t* counts = tables.pGetPersonCounts();
    // The field strength has to be stored as each city's temporary sort value before the sort,
    // because CITYSORT_TMP_DATA is the first key.
    for (int32_t i = 0; i < count; ++i) {
        if (const CCity* city = pcBound(cGetCityElement()->pcGetCity(cities[i]))) {
            const int32_t row = rows[i];
            sort_func::SetCityTmpData(cities[i], nFieldStrength(*city, tables.pGetPersonList(row), counts[row]));
        }
    }
    // The sort runs on a copy because the old order is still needed afterwards to find which row
    // belonged to which city.
    ECity sorted[kCityMax];
    std::copy(cities, cities + count, sorted);
    const E_CITYSORT keys[] = {CITYSORT_TMP_DATA, CITYSORT_NEIGHBOUR_SOLDIER_MAX, CITYSORT_NUMBER};
    const int32_t ascending[] = {1, 1, 1};
    sort_func::bCitySort(sorted, static_cast<uint32_t>(count), keys, ascending, 3, static_cast<ECity>(kNoIndex));
    // Each city keeps its officer row (the candidates are distinct cities).
    int32_t sortedRows[kCityMax];
    for (int32_t i = 0; i < count; ++i) {
        // The city's old position gives its row. With cities 7, 3, 9 on rows 0, 1, 2 and a sorted
        // order of 3, 9, 7, the rows become 1, 2, 0.
        sortedRows[i] = rows[std::find(cities, cities + count, sorted[i]) - cities];
    }
    std::copy(sorted, sorted + count, cities);
    std::copy(sortedRows, sortedRows + count, rows);
}

// The envoy value is stored per officer first and then sorted highest first, with the lower
// officer number winning a tie. The array is reordered in place, so the best envoy ends up at
// index 0.
void CStrategyTettaiYouseiAlgo::SortPerson(EPerson* officers, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        sort_func::SetPersonTmpData(officers[i],
                                    nCalcIminzokuEnvoyValue(pcBound(cGetPersonElement()->pcGetPerson(officers[i]))));
    }
    const E_PERSONSORT keys[] = {PERSONSORT_TMP_DATA, PERSONSORT_NUMBER};
    const int32_t ascending[] = {0, 1};
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned length.
    sort_func::bPersonSort(officers, static_cast<uint32_t>(FuncMax(count, 0)), keys, ascending, 2, kNoPerson, nullptr,
                           nullptr);
}

void CStrategyTettaiYouseiAlgo::LoopCity(const ECity* cities, int32_t count, CStrategyAlgoWorkTables& tables) {
    using namespace ai_tettai_yousei;
    ECity order[kCityMax];
    int32_t rows[kCityMax];
    // The cities are copied because the caller's list is const. Row i belongs to candidate i at
    // this point, and SortCity moves both together.
    for (int32_t i = 0; i < count; ++i) {
        order[i] = cities[i];
        rows[i] = i;
    }
    SortCity(order, rows, count, tables);
    const int32_t* counts = tables.pGetPersonCounts();
    for (int32_t i = 0; i < count; ++i) {
        CCity* city = pcBound(cGetCityElement()->pcGetCity(order[i]));
        if (city == nullptr) {
            continue;
        }
        EPerson* officers = tables.pGetPersonList(rows[i]);
        // From here on the rows are reached through rows[i], not i, since the sort moved the
        // cities but not the table rows. An empty row yields no envoy, and officers[0] is not
        // read.
        SortPerson(officers, counts[rows[i]]);
        CPerson* envoy = counts[rows[i]] > 0 ? pcBound(cGetPersonElement()->pcGetPerson(officers[0])) : nullptr;
        if (envoy == nullptr) {
            continue;
        }
        CForeignerForce* foreign = pcStayingForeignerForce(*city);
        if (foreign == nullptr) {
            continue;
        }
        const int32_t gold =
            foreigner_util::nCalcRequestGold(kPurposeTettai, foreign->eGetNumber(), envoy->eGetNumber(), nullptr);
        // A price equal to the district's gold is still paid. A request that costs too much skips
        // only this city, because a later one may ask for less.
        if (m_pDistrict->nGetGold() < gold) {
            continue;
        }
        CCity* envoyCity = pcBound(envoy->pGetLocationCity());
        SStrategyIminzokuCmdParam param;
        param.pPerson = envoy;
        param.pCity = envoyCity;
        param.pForeignerForce = foreign;
        // The travel time is counted from the city where the envoy is, and stays 0 when he is in
        // none.
        param.nTurn = envoyCity != nullptr ? foreign->nCalcGaikouMoveTerm(envoyCity->eGetNumber()) : 0;
        param.ePurpose = kPurposeTettai;
        // A withdrawal request names no target, so the field holds the no-index value.
        param.nTarget = kNoIndex;
        CStrategyIminzokuCmdCtrl::PostProcess(param);
    }
}
