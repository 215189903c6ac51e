// Sorting 1,500 officer rows by ten catalogue columns: the catalogue's column sort against
// std::stable_sort with the column's comparator called directly, measured side by side (goal: no slower
// than the reference).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../core/speed_ratio.h"
#include "gamedata/game_data.h"
#include "params/param_person.h"
#include "rules/sort_func.h"
#include "ui/lists/sel_data.h"

namespace {

// Builds a repeatable roster in the global game data once, then measures two sorts of the same
// rows for one column at a time. Both sides take their comparator from the same catalogue entry
// and start from a fresh copy of the scrambled rows, so they differ only in the sorting itself.
// The registrations at the end choose the columns by number, and the roster's values come from
// small ranges so that ties are common.
constexpr uint32_t kPersonNum = 1500;
constexpr double kGoal = 1.0;

using S = SPersonSaveData;

// A roster of 1,500 officers with names and readings, abilities, birth years, troop units and armies
// from small ranges (many ties), and the rows over them in a scrambled order.
std::vector<CSelData> PrepareRows()
{
    CGameData& gd = g_GameData;
    gd.cGetItemElement()->Bind();
    gd.cGetRankElement()->Bind();
    gd.cGetForceElement()->Bind();
    gd.cGetDistrictElement()->Bind();
    gd.cGetCityElement()->Bind();
    gd.cGetButaiElement()->Bind();
    gd.cGetGunzeiElement()->Bind();
    gd.cGetHeikaElement()->Bind();
    gd.cGetTacticsElement()->Bind();
    gd.cGetPersonElement()->Initialize();
    // Against the birth years 150 to 189 set below, this start year leaves gaps of 11 to 50 years.
    gd.pGetScenarioHeader()->Set<SScenarioHeader::kStartYear>(200);
    gd.SetCurrentTurn(0);
    for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
        gd.cGetGunzeiElement()->pGetRecord(g)->Set<SGunzeiSaveData::kLeader>(g < 8 ? static_cast<int32_t>(g) : -1);
        gd.cGetGunzeiElement()->pGetRecord(g)->Set<SGunzeiSaveData::kState>(static_cast<int32_t>(g % 4));
    }
    // The fixed seed gives the same roster in each process. Draws depend on their order, so adding
    // or moving a call to next changes all the values after it.
    uint32_t mix = 12345;
    auto next = [&mix](uint32_t range) {
        mix = mix * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so the upper 16 are used;
        // the result is 0 to range - 1.
        return static_cast<int32_t>((mix >> 16) % range);
    };
    const char* const readings[] = {"a", "ba", "ka", "sa", "ta", "na", "ha", "ma"};
    for (uint32_t n = 0; n < kPersonNum; ++n) {
        SPersonSaveData* r = gd.cGetPersonElement()->pGetRecord(n);
        r->Set<S::kNumber>(static_cast<int32_t>(n));
        // All officers share these name bytes, so only the eight readings can tell their names
        // apart.
        std::memcpy(r->pbyGet<S::kSeiName>(), "\x92\xa3", 2);
        const char* ruby = readings[next(8)];
        std::memcpy(r->pbyGet<S::kRuby>(), ruby, std::strlen(ruby));
        r->Set<S::kDistrict>(-1);
        r->Set<S::kRank>(-1);
        r->Set<S::kHeika>(-1);
        r->Set<S::kTactics>(-1);
        r->Set<S::kMibun>(kMibunGeneki);
        // Either branch draws once more after the first draw, so each officer uses up the same
        // number of draws.
        r->Set<S::kLocation>(next(4) == 0 ? 2048 + next(8) : next(40));
        // Thirty possible values, 10 to 39, over 1,500 officers put about 50 on each, which
        // exercises the handling of ties.
        r->Set<S::kTousotsuBase>(10 + next(30));
        r->Set<S::kBuryokuBase>(10 + next(30));
        r->Set<S::kChiryokuBase>(10 + next(30));
        r->Set<S::kSeijiBase>(10 + next(30));
        r->Set<S::kBirthYear>(150 + next(40));
        // Record n of the units goes with officer n and holds 0 to 9,500 soldiers in steps of 500.
        gd.cGetButaiElement()->pGetRecord(n)->Set<SButaiSaveData::kSoldier>(next(20) * 500);
    }
    std::vector<CSelData> rows;
    for (uint32_t i = 0; i < kPersonNum; ++i) {
        // 7919 shares no factor with 1,500, so the rows hold each officer exactly once: row 1 is
        // officer 419, row 2 officer 838. The largest product, about 11.9 million, fits in 32
        // bits.
        rows.emplace_back(gd.cGetPersonElement()->pcGetPerson(static_cast<EPerson>((i * 7919u) % kPersonNum)));
    }
    return rows;
}

// One column: the catalogue's sort and std::stable_sort over the same rows, each once a round.
void BM_SortByColumn(benchmark::State& state, int32_t column, const char* name)
{
    // Built on the first call and then shared by all the columns; it must stay unsorted, so both
    // sides work on a copy.
    static const std::vector<CSelData> s_Rows = PrepareRows();
    std::vector<CSelData> rows;
    const PFN_LIST_COMPARE compare = SParamPerson::GetListParam(column)->pfnCompare;
    speedratio::Measure(
        state, {name, "std::stable_sort", kGoal},
        [&] {
            // Copying is inside both measured functions, so it weighs equally on both, and neither
            // gets rows that the other has sorted.
            rows = s_Rows;
            return sort_func::bParamSort(rows.data(), kPersonNum, &SParamPerson::GetListParam, column, 1);
        },
        [&] {
            rows = s_Rows;
            std::stable_sort(rows.begin(), rows.end(),
                             [compare](const CSelData& a, const CSelData& b) { return compare(&a, &b) < 0; });
            return true;
        });
    state.SetItemsProcessed(state.iterations() * kPersonNum);
}

BENCHMARK_CAPTURE(BM_SortByColumn, name, 0, "officer sort by name reading");
BENCHMARK_CAPTURE(BM_SortByColumn, leadership, 15, "officer sort by leadership");
BENCHMARK_CAPTURE(BM_SortByColumn, war, 16, "officer sort by war");
BENCHMARK_CAPTURE(BM_SortByColumn, intelligence, 17, "officer sort by intelligence");
BENCHMARK_CAPTURE(BM_SortByColumn, politics, 18, "officer sort by politics");
BENCHMARK_CAPTURE(BM_SortByColumn, birth_year, 12, "officer sort by birth year");
BENCHMARK_CAPTURE(BM_SortByColumn, age, 65, "officer sort by age");
BENCHMARK_CAPTURE(BM_SortByColumn, ability_total, 80, "officer sort by ability total");
BENCHMARK_CAPTURE(BM_SortByColumn, soldiers, 107, "officer sort by unit soldiers");
BENCHMARK_CAPTURE(BM_SortByColumn, standing, 175, "officer sort by army standing");

}  // namespace
