// The strategy AI manager on a full realm (1,300 officers serving, all 40 cities owned): the refresh
// of the picture of the realm for the force holding the most cities, and one full run of a computer
// force with a single district (its 26 steps after the refresh). Each full run starts from the same
// saved state; putting it back is not timed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "shell/game_system.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "support/full_realm_bench_env.h"

namespace {

using full_realm_bench::FullRealmEnv;

// The full realm put back from its saved state; false when it cannot be.
bool bLoadFullRealm() {
    const std::vector<uint8_t>& image = FullRealmEnv().FullImage();
    *pGetGame() = CGame();
    if (!g_GameData.LoadSaveDataFromMemory(image.data(), static_cast<uint32_t>(image.size()))) {
        return false;
    }
    g_GameData.Initialize();
    g_CommitJournal.Clear();
    return true;
}

CForce* pcForce(int32_t f) { return pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f))); }

// The force with the most cities.
const CForce* pcLargestForce() {
    const CForce* largest = nullptr;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* force = pcForce(f);
        if (force != nullptr && (largest == nullptr || force->CalcTotalCityNum() > largest->CalcTotalCityNum())) {
            largest = force;
        }
    }
    return largest;
}

// A force the computer runs with exactly one district, the one with the most cities among them.
const CForce* pcOneDistrictComputerForce() {
    const CForce* chosen = nullptr;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* force = pcForce(f);
        if (force != nullptr && !force->IsPlayers() && force->nGetManagingDistrictNum() == 1 &&
            (chosen == nullptr || force->CalcTotalCityNum() > chosen->CalcTotalCityNum())) {
            chosen = force;
        }
    }
    return chosen;
}

void BM_AlgoRefreshOfTheLargestForce(benchmark::State& state) {
    if (!FullRealmEnv().bReady() || !bLoadFullRealm()) {
        state.SkipWithError("the full realm could not be set up");
        return;
    }
    const CForce* force = pcLargestForce();
    CStrategyAlgoManager manager;
    for (auto _ : state) {
        manager.UpdateEveryDistrictTempData(force);
        benchmark::DoNotOptimize(manager.nGetTotalZensenSoldier(force->eGetNumber()));
    }
}
BENCHMARK(BM_AlgoRefreshOfTheLargestForce)->Unit(benchmark::kMicrosecond);

void BM_AlgoFullRunOfOneDistrict(benchmark::State& state) {
    if (!FullRealmEnv().bReady() || !bLoadFullRealm()) {
        state.SkipWithError("the full realm could not be set up");
        return;
    }
    CStrategyAlgoManager manager;
    CStrategyAlgoManager* saved = g_pStrategyAlgoManager;
    g_pStrategyAlgoManager = &manager;
    for (auto _ : state) {
        state.PauseTiming();
        const CForce* force = bLoadFullRealm() ? pcOneDistrictComputerForce() : nullptr;
        if (force == nullptr) {
            state.SkipWithError("no computer force with a single district");
            break;
        }
        state.ResumeTiming();
        manager.bCreate();
        manager.Update(force, static_cast<CTacMainBase*>(nullptr));
        manager.Destory();
    }
    g_pStrategyAlgoManager = saved;
}
BENCHMARK(BM_AlgoFullRunOfOneDistrict)->Unit(benchmark::kMillisecond);

// The full realm with the computer force of the most officers brought up to 300: serving officers of
// other forces join its first district in its first city. Null when the realm cannot be put back.
const CForce* pcLoadForceOfThreeHundredOfficers() {
    constexpr int32_t kWanted = 300;
    if (!bLoadFullRealm()) {
        return nullptr;
    }
    const CForce* chosen = nullptr;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* force = pcForce(f);
        if (force != nullptr && !force->IsPlayers() &&
            (chosen == nullptr || force->CalcTotalPersonNum() > chosen->CalcTotalPersonNum())) {
            chosen = force;
        }
    }
    if (chosen == nullptr || chosen->nGetManagingDistrictNum() < 1) {
        return nullptr;
    }
    const CDistrict* home = chosen->pGetManagingDistrictsArray(nullptr)[0];
    const CCity* city = home != nullptr && home->nGetManagingCityNum() > 0 ? home->pcGetManagingCity(0) : nullptr;
    if (city == nullptr) {
        return nullptr;
    }
    int32_t held = chosen->CalcTotalPersonNum();
    using S = SPersonSaveData;
    for (int32_t p = 0; p < full_realm_bench::kOfficers && held < kWanted; ++p) {
        const CPerson* person = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        if (person == nullptr || !person->IsGeneki() || person->eGetForce() == chosen->eGetNumber() ||
            person->IsSovereign()) {
            continue;
        }
        S* r = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p));
        r->Set<S::kDistrict>(home->eGetNumber());
        r->Set<S::kLocation>(city->eGetNumber());
        ++held;
    }
    g_GameData.Initialize();
    return chosen;
}

// One recruitment-and-search decision for every district of a force of 300 officers: the
// reason for the talent-seeking plan looks over 1,300 officers and their neighbourhoods, and each
// city's recruitment asks the district about every candidate once.
void BM_AlgoTouyouTansakuOfThreeHundredOfficers(benchmark::State& state) {
    if (!FullRealmEnv().bReady() || !bLoadFullRealm()) {
        state.SkipWithError("the full realm could not be set up");
        return;
    }
    CStrategyAlgoManager manager;
    CStrategyAlgoManager* saved = g_pStrategyAlgoManager;
    g_pStrategyAlgoManager = &manager;
    manager.bCreate();
    for (auto _ : state) {
        state.PauseTiming();
        const CForce* force = pcLoadForceOfThreeHundredOfficers();
        if (force == nullptr) {
            state.SkipWithError("no computer force");
            break;
        }
        state.counters["officers"] = force->CalcTotalPersonNum();
        state.ResumeTiming();
        manager.Update(force, COMMAND_ALGO_TOUYOU_TANSAKU);
    }
    manager.Destory();
    g_pStrategyAlgoManager = saved;
}
BENCHMARK(BM_AlgoTouyouTansakuOfThreeHundredOfficers)->Unit(benchmark::kMillisecond);

}  // namespace
