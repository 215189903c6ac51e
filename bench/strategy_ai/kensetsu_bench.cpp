// The construction decision on a full realm: one run for a computer district holding 12 cities with
// money to build, and one choice of a facility to give up in a full city of that district. The realm
// is put back from its saved state before each run; that is not timed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "shell/game_system.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_base_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "support/district_bench_setup.h"
#include "support/full_realm_bench_env.h"

namespace {

using full_realm_bench::FullRealmEnv;
using full_realm_bench::pcGrownComputerDistrict;

constexpr int32_t kDistrictCities = 12;

// A decision that decides nothing: it only holds the district for the shared queries.
class CKensetsuBenchProbe : public CStrategyBaseAlgo {
public:
    using CStrategyBaseAlgo::Update;
    void Update(CTacMainBase* screen) override { static_cast<void>(screen); }
};

void BM_KensetsuRunOfATwelveCityDistrict(benchmark::State& state) {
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
        CDistrict* district = pcGrownComputerDistrict(kDistrictCities);
        if (district == nullptr || !manager.bCreate()) {
            state.SkipWithError("no computer district to give 12 cities");
            break;
        }
        manager.UpdateEveryDistrictTempData(district->pGetForce());
        state.ResumeTiming();
        manager.pGetAlgo(COMMAND_ALGO_KENSETSU)->Update(district, nullptr, 1);
        state.PauseTiming();
        commits += g_CommitJournal.uiGetCount();
        manager.Destory();
        state.ResumeTiming();
    }
    state.counters["commits"] = benchmark::Counter(static_cast<double>(commits), benchmark::Counter::kAvgIterations);
    g_pStrategyAlgoManager = saved;
}
BENCHMARK(BM_KensetsuRunOfATwelveCityDistrict)->Unit(benchmark::kMillisecond);

void BM_DisusedHousePerCall(benchmark::State& state) {
    CDistrict* district = FullRealmEnv().bReady() ? pcGrownComputerDistrict(kDistrictCities) : nullptr;
    CStrategyAlgoManager manager;
    if (district == nullptr || !manager.bCreate()) {
        state.SkipWithError("no computer district to give 12 cities");
        return;
    }
    CStrategyAlgoManager* saved = g_pStrategyAlgoManager;
    g_pStrategyAlgoManager = &manager;
    manager.UpdateEveryDistrictTempData(district->pGetForce());
    CKensetsuBenchProbe probe;
    probe.bCreate(&manager);
    probe.Update(district, nullptr, 1);
    // The district's city with the most facilities.
    ECity city = static_cast<ECity>(-1);
    int32_t most = -1;
    for (int32_t i = 0; i < district->nGetManagingCityNum(); ++i) {
        const CCity* c = district->pcGetManagingCity(i);
        if (c != nullptr && c->nGetHouseNum(0) > most) {
            most = c->nGetHouseNum(0);
            city = c->eGetNumber();
        }
    }
    int32_t kind = 0;
    for (auto _ : state) {
        EHouse house = static_cast<EHouse>(-1);
        int32_t disused = 0;
        benchmark::DoNotOptimize(probe.nGetDisusedHouse(&city, 1, static_cast<EHouseDesignKind>(kind), 1000, house,
                                                        disused, nullptr, nullptr, nullptr));
        benchmark::DoNotOptimize(house);
        kind = (kind + 1) % 8;
    }
    manager.Destory();
    g_pStrategyAlgoManager = saved;
}
BENCHMARK(BM_DisusedHousePerCall)->Unit(benchmark::kMicrosecond);

}  // namespace
