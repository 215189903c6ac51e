// The sortie and transport decisions on a full realm: one run each for a computer district holding 10
// cities (its sources) with the most gold and food a district holds, in a month its gates let it act,
// its front-line cities strong enough to attack (sortie) or the cities behind them rich in soldiers
// the front lacks (transport). The realm is put back from its saved state before each run; that is
// not timed. A run that makes no sortie or no transport is an error, not a figure.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_base_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "support/district_bench_setup.h"
#include "support/full_realm_bench_env.h"

namespace {

using full_realm_bench::FullRealmEnv;
using full_realm_bench::pcGrownComputerDistrict;

constexpr int32_t kSourceCities = 10;
// Three years in, past the decisions' waking turns.
constexpr int32_t kMonthCounter = 36;
// The staggered gates of the computer's decisions (difficulty every third month, standing every
// fourth) pass for every force in a month where force + month + game key is a multiple of 12.
constexpr int32_t kStaggerPeriod = 12;
// The soldiers given to the cities that are to act: far above what a neighbour holds or a city needs.
constexpr int32_t kManySoldiers = 150'000;

// The first month from kMonthCounter in which the force's staggered gates pass.
int32_t nActingMonth(const CForce& force) {
    const int32_t key = g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameKey>();
    int32_t month = kMonthCounter;
    while ((force.eGetNumber() + month + key) % kStaggerPeriod != 0) {
        ++month;
    }
    return month;
}

// The district's cities on the de-facto front line (with front) or behind it (without) get many
// soldiers.
void Reinforce(CDistrict& district, bool front) {
    for (int32_t i = 0; i < district.nGetManagingCityNum(); ++i) {
        CCity* city = pcValid(district.pcGetManagingCity(i));
        int32_t enemyNear = 0;
        int32_t exposed = 0;
        if (city == nullptr) {
            continue;
        }
        city->IsFrontLine(enemyNear, exposed);
        if ((exposed != 0) == front) {
            city->SetSoldier(kManySoldiers);
        }
    }
}

// The journal's commits of the named command.
int64_t nCommitsOf(const char* command) {
    int64_t n = 0;
    for (uint32_t i = 0; const SCommitEntry* entry = g_CommitJournal.pGetEntry(i); ++i) {
        n += std::strcmp(entry->pszCommand, command) == 0 ? 1 : 0;
    }
    return n;
}

// One run of the decision for the grown district per iteration, in a month its gates let it act, its
// front-line cities (frontActs) or the cities behind them given many soldiers. A run that commits no
// command of its own stops the benchmark with an error; its commits per run are counted.
void RunDecision(benchmark::State& state, ECommandAlgo algo, const char* command, bool frontActs) {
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
        g_GameData.SetCurrentTurn(nActingMonth(*district->pGetForce()));
        Reinforce(*district, frontActs);
        manager.UpdateEveryDistrictTempData(district->pGetForce());
        state.ResumeTiming();
        manager.pGetAlgo(algo)->Update(district, nullptr, 1);
        state.PauseTiming();
        const int64_t made = nCommitsOf(command);
        commits += made;
        manager.Destory();
        if (made == 0) {
            state.SkipWithError("the decision committed no command of its own");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["commits"] = benchmark::Counter(static_cast<double>(commits), benchmark::Counter::kAvgIterations);
    g_pStrategyAlgoManager = saved;
}

// The front-line cities, strong, sortie against their neighbours.
void BM_ShutsujinRunOfATenCityDistrict(benchmark::State& state) { RunDecision(state, COMMAND_ALGO_SHUTSUJIN, "CStrategyShutsujinCmdCtrl::PostProcess", true); }
BENCHMARK(BM_ShutsujinRunOfATenCityDistrict)->Unit(benchmark::kMillisecond);

// The cities behind the front, strong, send soldiers to the front-line cities.
void BM_YusouRunOfATenCityDistrict(benchmark::State& state) { RunDecision(state, COMMAND_ALGO_YUSOU, "CStrategyYusouCmdCtrl::PostProcess", false); }
BENCHMARK(BM_YusouRunOfATenCityDistrict)->Unit(benchmark::kMillisecond);

}  // namespace
