// The sortie and transport decisions on a full realm: one run each for a computer district holding 10
// cities (its sources) with the most gold and food a district holds. The realm is put back from its
// saved state before each run; that is not timed.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/district.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_base_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "support/district_bench_setup.h"
#include "support/full_realm_bench_env.h"

namespace {

using full_realm_bench::FullRealmEnv;
using full_realm_bench::pcGrownComputerDistrict;

constexpr int32_t kSourceCities = 10;
constexpr int32_t kMonthCounter = 36;

// One run of the decision for the grown district, per iteration; the commits are counted.
void RunDecision(benchmark::State& state, ECommandAlgo algo) {
    if (!FullRealmEnv().bReady()) {
        state.SkipWithError("the full realm could not be set up");
        return;
    }
    CStrategyAlgoManager manager;
    CStrategyAlgoManager* saved = g_pStrategyAlgoManager;
    g_pStrategyAlgoManager = &manager;
    int64_t commits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CDistrict* district = pcGrownComputerDistrict(kSourceCities);
        if (district == nullptr || !manager.bCreate()) {
            state.SkipWithError("no computer district to give 10 cities");
            break;
        }
        // Three years in, past the decisions' waking turns.
        g_GameData.pGetGameBlock()->Set<SGameBlock::kTurn>(kMonthCounter);
        manager.UpdateEveryDistrictTempData(district->pGetForce());
        state.ResumeTiming();
        manager.pGetAlgo(algo)->Update(district, nullptr, 1);
        state.PauseTiming();
        commits += g_CommitJournal.uiGetCount();
        manager.Destory();
        state.ResumeTiming();
    }
    state.counters["commits"] = benchmark::Counter(static_cast<double>(commits), benchmark::Counter::kAvgIterations);
    g_pStrategyAlgoManager = saved;
}

void BM_ShutsujinRunOfATenCityDistrict(benchmark::State& state) { RunDecision(state, COMMAND_ALGO_SHUTSUJIN); }
BENCHMARK(BM_ShutsujinRunOfATenCityDistrict)->Unit(benchmark::kMillisecond);

void BM_YusouRunOfATenCityDistrict(benchmark::State& state) { RunDecision(state, COMMAND_ALGO_YUSOU); }
BENCHMARK(BM_YusouRunOfATenCityDistrict)->Unit(benchmark::kMillisecond);

}  // namespace
