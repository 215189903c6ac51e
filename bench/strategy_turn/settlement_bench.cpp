// One month's settlement (every settlement step of the realm, the force turns aside) on the content a
// game is played on, and on that realm filled out to a full one: 1,300 officers serving and all 40
// cities owned. Each month, a January of the third year, starts from the same saved state; putting
// it back is not timed. A frame lasts 16.7 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "shell/game_system.h"
#include "strategy/turn/turn_main.h"
#include "support/full_realm_bench_env.h"

namespace {

using full_realm_bench::FullRealmEnv;

void RunSettlementMonths(benchmark::State& state, const std::vector<uint8_t>& image) {
    if (!FullRealmEnv().bReady()) {
        state.SkipWithError("the full realm's new game could not be set up");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        *pGetGame() = CGame();
        if (!g_GameData.LoadSaveDataFromMemory(image.data(), static_cast<uint32_t>(image.size()))) {
            state.SkipWithError("the saved state did not load");
            return;
        }
        g_GameData.Initialize();
        state.ResumeTiming();
        TurnOperation();
    }
}

void BM_SettlementMonthOnThePlayedContent(benchmark::State& state) {
    RunSettlementMonths(state, FullRealmEnv().PlayedImage());
}
BENCHMARK(BM_SettlementMonthOnThePlayedContent)->Unit(benchmark::kMillisecond);

void BM_SettlementMonthOnAFullRealm(benchmark::State& state) {
    RunSettlementMonths(state, FullRealmEnv().FullImage());
}
BENCHMARK(BM_SettlementMonthOnAFullRealm)->Unit(benchmark::kMillisecond);

}  // namespace
