// One frame of the city view's town: the full realm's first city with every walker pool at its count
// (64 of each kind and 16 pillars) walking its streets, and the 16 clouds of the city view with their
// shadows. The walkers are timed without their pictures (the city animation set is not loaded), so the
// figure is the town's own work: the walking, the avoidance and the hand-overs. Reported in
// microseconds a frame ("frame_us"); the goal is under 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "core/memory/memory_allocator.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "platform/kernel/os_time.h"
#include "strategy/mapfx/citizen_manager.h"
#include "strategy/mapfx/cloud_manager.h"
#include "support/full_realm_bench_env.h"
#include "ui/framework/quor_sprite_screen.h"

namespace town_bench {

using full_realm_bench::FullRealmEnv;

constexpr uint32_t kHeapBytes = 4u << 20;

// The first city with a record.
ECity eFirstCity()
{
    for (int32_t c = 0; c < 40; ++c) {
        if (pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c))) != nullptr) {
            return static_cast<ECity>(c);
        }
    }
    return static_cast<ECity>(-1);
}

void BM_TownFrame(benchmark::State& state)
{
    if (!FullRealmEnv().bReady()) {
        state.SkipWithError("the full realm's new game could not be set up");
        return;
    }
    const std::vector<uint8_t>& image = FullRealmEnv().FullImage();
    if (!g_GameData.LoadSaveDataFromMemory(image.data(), static_cast<uint32_t>(image.size()))) {
        state.SkipWithError("the full realm did not load");
        return;
    }
    g_GameData.Initialize();
    plat::SteppedClockStart(OSMillisecondsToTicks(5000));
    std::unique_ptr<uint8_t[]> memory(new uint8_t[kHeapBytes]);
    ovra::CMemoryAllocator heap;
    CQuorSpriteScreen screen;
    if (!heap.Init(memory.get(), kHeapBytes, 4, 4, 16) || !screen.bCreate()) {
        state.SkipWithError("no heap or sprite screen");
        return;
    }
    // Enough walkers for every pool: 64 of each of the seven kinds in turn (the pillars stop at 16).
    int32_t walkers = 7 * CCitizenManager::kPoolNum;
    g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(438))->Initialize(SAdjustParamInit{&walkers});
    int32_t none = 0;
    g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(439))->Initialize(SAdjustParamInit{&none});
    auto town = std::make_unique<CCitizenManager>();
    CCitizenManager* saved = g_pCitizenManager;
    g_pCitizenManager = town.get();
    CHouse* houses[CCitizenManager::kHouseNum] = {};
    CCloudManager clouds;
    const ECity city = eFirstCity();
    if (city == -1 || !town->bCreate(city, houses, CCitizenManager::kHouseNum, &heap) ||
        !clouds.bCreate(&heap, CLOUD_TOWN)) {
        state.SkipWithError("the town could not be made");
        g_pCitizenManager = saved;
        return;
    }
    int32_t made = 0;
    town->ForEachObj([&made](CCitizenBaseObj& o) { made += o.isValid() ? 1 : 0; });
    state.counters["objects"] = made;
    double total = 0.0;
    for (auto _ : state) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
        const auto start = std::chrono::steady_clock::now();
        town->Update();
        clouds.Update(0, 0);
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["frame_us"] = benchmark::Counter(total * 1e6 / static_cast<double>(state.iterations()));
    clouds.Destroy();
    town->Destroy();
    g_pCitizenManager = saved;
    screen.Destroy();
    plat::SteppedClockStop();
}
BENCHMARK(BM_TownFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace town_bench
