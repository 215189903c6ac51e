// The start-up's bank loading: the sound manager reads the seven banks of the sample content through
// the engine's file system into the work heap and installs them; the goal is 200 ms.
#include "content_builder/game_sound_content.h"
#include "content_builder/sample_content.h"
#include "core/lowlib/core_hooks.h"
#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "platform/fs/fs_client.h"
#include "sound/res/sndres.h"
#include "sound/sound_manager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A memory block and the allocator run over it. The block is declared first, so it is allocated
// before the constructor body hands it to the heap and is freed only after the heap is destroyed.
struct SHeap {
    explicit SHeap(uint32_t size) : memory(new uint8_t[size]) { heap.Init(memory.get(), size, 4, 4, 16); }
    std::unique_ptr<uint8_t[]> memory;
    ovra::CMemoryAllocator heap;
};

// Reaches the benchmark's local work heap from the allocator hook, whose lambda captures nothing;
// it must be set for as long as that hook is installed.
SHeap* g_pWork = nullptr;

void BM_LoadAllSE(benchmark::State& state)
{
    namespace stdfs = std::filesystem;
    const stdfs::path root = stdfs::temp_directory_path() / ("quor_bench_banks_" + std::to_string(::getpid()));
    std::vector<content_builder::SContentFile> files;
    // Each table entry becomes a header and a data file sharing the bank's name.
    for (const SSoundBank& bank : SoundBankTable) {
        content_builder::SSeBankFiles built = content_builder::BuildGameSoundBank(bank.id);
        files.push_back({std::string(bank.name) + ".hdw", std::move(built.header)});
        files.push_back({std::string(bank.name) + ".bdw", std::move(built.data)});
    }
    std::string error;
    if (!content_builder::bWriteContentFiles(root.string(), files, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, root.c_str());
    constexpr uint32_t kSystemBytes = 16u << 20;
    std::unique_ptr<uint8_t[]> system(new uint8_t[kSystemBytes + 64]);
    // Rounds up to a 64-byte boundary: a remainder of 16 adds 48, while a remainder of 0 adds
    // nothing thanks to the outer modulo. The shift is at most 63, which the 64 spare bytes cover.
    uint8_t* aligned = system.get() + (64 - reinterpret_cast<uintptr_t>(system.get()) % 64) % 64;
    const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(0x70016, 24, 0, 16, 0, 4));
    if (ovra::CCafeSystem::CreateSystem(aligned, kSystemBytes, &params) == nullptr) {
        state.SkipWithError("the engine system did not start");
        return;
    }
    ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content");
    SHeap work(8u << 20);
    SHeap sound(16u << 20);
    g_pWork = &work;
    g_CoreHooks.pfnGetWorkAllocator = [] { return static_cast<ovra::IMemoryAllocator*>(&g_pWork->heap); };
    bool loaded = true;
    // Every pass loads into a newly made manager; making and discarding it stay outside the
    // timing.
    for (auto _ : state) {
        state.PauseTiming();
        CSoundManager* manager = InitSNDMGR(1, &sound.heap);
        state.ResumeTiming();
        // The earlier result is tested last, so loading still runs after a failed pass, and one
        // failure keeps the flag false.
        loaded = manager != nullptr && manager->LoadAllSE() && loaded;
        state.PauseTiming();
        DiscardSNDMGR();
        state.ResumeTiming();
    }
    if (!loaded) {
        state.SkipWithError("a bank did not load");
    }
    // The hook goes back before the pointer is cleared, because the lambda dereferences it.
    g_CoreHooks.pfnGetWorkAllocator = kDefaultCoreHooks.pfnGetWorkAllocator;
    g_pWork = nullptr;
    // The engine system lives in the local buffer, so it is released before that buffer is freed
    // on return.
    ovra::bReleaseResource(ovra::CCafeSystem::pGetSystem());
    std::error_code ec;
    stdfs::remove_all(root, ec);
}
BENCHMARK(BM_LoadAllSE)->Unit(benchmark::kMillisecond);

}  // namespace
