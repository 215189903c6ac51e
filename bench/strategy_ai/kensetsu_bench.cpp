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
#include "support/full_realm_bench_env.h"

namespace {

using full_realm_bench::FullRealmEnv;

constexpr int32_t kDistrictCities = 12;

// A decision that decides nothing: it only holds the district for the shared queries.
class CKensetsuBenchProbe : public CStrategyBaseAlgo {
public:
    using CStrategyBaseAlgo::Update;
    void Update(CTacMainBase* screen) override { static_cast<void>(screen); }
};

// The full realm put back, with the first district of a computer force given 12 cities (taken from
// other districts) and the most gold a district holds; null when that cannot be done.
CDistrict* pcTwelveCityDistrict() {
    const std::vector<uint8_t>& image = FullRealmEnv().FullImage();
    *pGetGame() = CGame();
    if (!g_GameData.LoadSaveDataFromMemory(image.data(), static_cast<uint32_t>(image.size()))) {
        return nullptr;
    }
    g_GameData.Initialize();
    int32_t chosen = -1;
    for (int32_t d = 0; d < 40 && chosen == -1; ++d) {
        const CDistrict* district = pcValid(g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)));
        const CForce* force = district != nullptr ? pcValid(district->pGetForce()) : nullptr;
        if (force != nullptr && !force->IsPlayers()) {
            chosen = d;
        }
    }
    if (chosen == -1) {
        return nullptr;
    }
    int32_t held = 0;
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        held += r->nGet<SCitySaveData::kDistrict>() == chosen ? 1 : 0;
    }
    for (int32_t c = 0; c < CCity::kCityNum && held < kDistrictCities; ++c) {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        if (r->nGet<SCitySaveData::kDistrict>() != chosen) {
            r->Set<SCitySaveData::kDistrict>(chosen);
            ++held;
        }
    }
    g_GameData.Initialize();
    g_CommitJournal.Clear();
    CDistrict* district = pcValid(g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(chosen)));
    if (district != nullptr) {
        district->SetGold(CDistrict::kGoldMax);
    }
    return district;
}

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
        CDistrict* district = pcTwelveCityDistrict();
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
    CDistrict* district = FullRealmEnv().bReady() ? pcTwelveCityDistrict() : nullptr;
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
