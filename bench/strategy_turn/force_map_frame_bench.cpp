// One frame of the force map on the null graphics backend: the full realm (all 40 cities owned), the
// map made from the content's own UI parts (the country map, the 40 pieces, icons, flags and soldier
// plates) and shown as the settlement shows it, with a city's blink running: each frame lights the
// city again and pumps the frame (views, timers, callbacks and the sprites drawn through the backend).
// Reported in microseconds a frame ("frame_us"); the goal is under 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "core/memory/memory_allocator.h"
#include "core/resource/archives_mgr.h"
#include "core/resource/res_manager.h"
#include "core/system/cafe_system.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "platform/kernel/os_time.h"
#include "shell/cafe_cache_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/work_allocator.h"
#include "strategy/mapfx/cloud_manager.h"
#include "strategy/screen/force_map.h"
#include "support/full_realm_bench_env.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace force_map_frame_bench {

using full_realm_bench::FullRealmEnv;

constexpr uint32_t kHeapBytes = 96u << 20;
constexpr uint32_t kWorkBytes = 16u << 20;
constexpr int64_t kClockStart = 5000;

// The managers the map draws through, started over a heap of their own and ended in reverse order.
class CMapEnvironment {
public:
    CMapEnvironment()
        : m_pWorkMemory(new uint8_t[kWorkBytes]),
          m_pMemory(new uint8_t[kHeapBytes]),
          m_pScreenMemory(new uint8_t[kHeapBytes])
    {
        plat::SteppedClockStart(OSMillisecondsToTicks(kClockStart));
        m_bReady = pGetWorkAllocator()->Init(m_pWorkMemory.get(), kWorkBytes, 4, 4, 16);
        InstallHeapHooks();
        m_bReady = m_bReady && m_Heap.Init(m_pMemory.get(), kHeapBytes, 4, 4, 16) &&
                   m_ScreenHeap.Init(m_pScreenMemory.get(), kHeapBytes, 4, 4, 16) && InitResManager(&m_Heap) &&
                   InitArchivesMgr(&m_Heap) && InitPartsMgr(&m_Heap) &&
                   g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()) && InitCallbackManager() != nullptr &&
                   m_Screen.bCreate() && g_WindowSystem.bCreate("display", CNPOINT(1280, 720), nullptr);
    }
    ~CMapEnvironment()
    {
        g_WindowSystem.Destroy();
        m_Screen.Destroy();
        TermCallbackManager();
        g_SystemManager.Term();
        TermPartsMgr();
        TermArchivesMgr();
        TermResManager();
        CCafeCacheManager::pGetInstance()->Term();
        RemoveHeapHooks();
        pGetWorkAllocator()->Term();
        plat::SteppedClockStop();
    }
    CMapEnvironment(const CMapEnvironment&) = delete;
    CMapEnvironment& operator=(const CMapEnvironment&) = delete;

    bool isReady() const { return m_bReady; }
    ovra::CMemoryAllocator* pScreenHeap() { return &m_ScreenHeap; }

private:
    std::unique_ptr<uint8_t[]> m_pWorkMemory;
    std::unique_ptr<uint8_t[]> m_pMemory;
    std::unique_ptr<uint8_t[]> m_pScreenMemory;
    ovra::CMemoryAllocator m_Heap;
    ovra::CMemoryAllocator m_ScreenHeap;
    CQuorSpriteScreen m_Screen;
    bool m_bReady = false;
};

void BM_ForceMapFrameWithABlink(benchmark::State& state)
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
    CMapEnvironment environment;
    if (!environment.isReady()) {
        state.SkipWithError("the screen's managers could not be started");
        return;
    }
    CCloudManager clouds;
    CCloudManager* const savedClouds = g_pCloudManager;
    g_pCloudManager = &clouds;
    CForceMap::SetRecordOnly(0);
    const ECity city = static_cast<ECity>(0);
    CForceMap map;
    if (g_SystemManager.pGetWindowSystem() == nullptr) {
        state.SkipWithError("no window system to draw the frames");
        return;
    }
    if (!map.Create(city, 0, environment.pScreenHeap()) || !map.isMapCreated()) {
        map.Destroy();
        g_pCloudManager = savedClouds;
        state.SkipWithError("the force map could not be made");
        return;
    }
    map.Open();
    map.SetUIVisible(1, 0, 0, 0, 0);
    map.RedrawMap(static_cast<EForce>(-1));
    int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        map.BlinkCity1(city);
        DefaultRenderScene();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
        plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
    }
    state.counters["frame_us"] = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
    map.Close();
    map.Destroy();
    g_pCloudManager = savedClouds;
}
BENCHMARK(BM_ForceMapFrameWithABlink)->Unit(benchmark::kMicrosecond);

}  // namespace force_map_frame_bench
