// The paths of a battle tick: 32 units' paths made across the sample castle stage, each through one
// or two way-points (side 0's units from around their camp over the moat's bridge and through the
// fallen west gate into the castle, side 1's from the courtyard out through the south gate into the
// field), against the 100 ms battle tick: the goal is a tenth of it. A path that cannot be made is an
// error, not a figure. The program prints the fastest and the mean round beside the goal after the
// benchmark, and the other battle benchmarks' goals after it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "support/bench_main.h"
#include "battle/field/btl_path_finder.h"
#include "battle_goals.h"
#include "support/battle_field_world.h"

namespace {

using battle_field_world::CBattleFieldWorld;
using F = CBtlPathFinder;

constexpr int32_t kUnitNum = 32;
constexpr double kTickMs = 100.0;
constexpr double kGoalMs = kTickMs / 10.0;

struct SRoute {
    int32_t nUnit;
    CNPOINT start;
    std::vector<CNPOINT> wayPoints;
    CNPOINT goal;
};

// Side 0's units start in a line south of their camp, cross before the west gate and end spread over
// the courtyard; side 1's start spread over the courtyard, leave by the south gate and end spread over
// the meadows and the road in the south (every goal on open ground: a goal in the marsh, whose steps
// cost 256 times their length, has the search open nearly the whole grid).
std::vector<SRoute> Routes()
{
    std::vector<SRoute> routes;
    for (int32_t k = 0; k < kUnitNum / 2; ++k) {
        routes.push_back({k, {6 + 2 * k, 112 - k % 4}, {{50, 36 + k % 5}, {64, 38}}, {66 + 2 * k, 45 + k % 7 * 2}});
    }
    for (int32_t k = 0; k < kUnitNum / 2; ++k) {
        routes.push_back({16 + k, {66 + 2 * k, 50 - k % 5}, {{84 + k % 2, 68}}, {10 + 6 * k, 120 - k % 3 * 8}});
    }
    return routes;
}

struct SRounds {
    double dBestMs = 0.0;
    double dMeanMs = 0.0;
    int64_t nRounds = 0;
};
SRounds s_Rounds;

void BM_ThirtyTwoUnitPathsAcrossTheCastle(benchmark::State& state)
{
    CBattleFieldWorld world;
    if (!world.bLoadCastle()) {
        state.SkipWithError("the castle stage cannot be loaded");
        return;
    }
    world.Objects().pcGetGate(0)->SetEndurance(0);
    world.Finder().UpdateOutsideCastle();
    const std::vector<SRoute> routes = Routes();
    const uint32_t flags = F::kPathGates | F::kPathStepLevels | F::kPathSlowMiddle | F::kPathClosedGateHigh;
    std::vector<std::unique_ptr<CBtlPathList>> wayPoints;
    for (const SRoute& r : routes) {
        wayPoints.push_back(std::make_unique<CBtlPathList>());
        for (const CNPOINT& p : r.wayPoints) {
            wayPoints.back()->AddAtTail(CBattleFieldWorld::ptCentre(p.x, p.y), CNPOINT());
        }
    }
    std::vector<SBtlPath> paths(routes.size());
    double best = 1e30;
    double total = 0.0;
    int64_t rounds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        for (size_t i = 0; i < routes.size(); ++i) {
            const SRoute& r = routes[i];
            if (!world.Finder().bMakePath(&paths[i], CBattleFieldWorld::ptCentre(r.start.x, r.start.y),
                                          CBattleFieldWorld::ptCentre(r.goal.x, r.goal.y), &world.Unit(r.nUnit), flags,
                                          wayPoints[i].get())) {
                state.SkipWithError("a unit's path cannot be made");
                return;
            }
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        best = std::min(best, ms);
        total += ms;
        ++rounds;
        benchmark::DoNotOptimize(paths.data());
    }
    int64_t nodes = 0;
    for (const SBtlPath& p : paths) {
        nodes += p.nodes.nGetCount();
    }
    state.counters["path_nodes"] = static_cast<double>(nodes);
    s_Rounds = SRounds{best, rounds > 0 ? total / static_cast<double>(rounds) : 0.0, rounds};
    for (SBtlPath& p : paths) {
        p.Clear();
    }
    wayPoints.clear();
}
BENCHMARK(BM_ThirtyTwoUnitPathsAcrossTheCastle)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!bench_main::bRunBenchmarks(&argc, argv)) {
        return 1;
    }
    if (s_Rounds.nRounds > 0) {
        std::printf("  goal: 32 units' paths across the castle under %.0f ms (a tenth of the %.0f ms battle tick): "
                    "%.3f ms fastest, %.3f ms mean over %lld rounds, %s\n",
                    kGoalMs, kTickMs, s_Rounds.dBestMs, s_Rounds.dMeanMs, static_cast<long long>(s_Rounds.nRounds),
                    s_Rounds.dMeanMs < kGoalMs ? "met" : "missed");
    }
    battle_goals::PrintFieldObjectsGoal();
    battle_goals::PrintBattleTickGoal();
    battle_goals::PrintIconPassGoal();
    return 0;
}
