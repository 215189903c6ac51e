// A game save and a game load through the save service, beside a plain write and read of the same
// bytes in the same run. The save builds and scrambles the image, writes it to a temporary file with
// its flush, renames it over the slot and flushes the folder; the load checks the file's size, reads
// it into a cleared buffer and loads the image (its scenario first). The plain write neither flushes
// nor renames.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/sample_content.h"
#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "gamedata/game_data.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"
#include "shell/game_system.h"
#include "shell/save_files.h"
#include "shell/save_load.h"
#include "shell/shell_services.h"
#include "shell/work_allocator.h"

namespace {

namespace stdfs = std::filesystem;

// The program's file-system start-up flags (content, save and the other devices; Unix paths).
constexpr uint32_t kFileSystemFlags = 0x70016;
constexpr uint32_t kEngineBlockSize = 16u << 20;
constexpr uint32_t kFileLayerHeapSize = 1u << 20;
constexpr uint32_t kWorkHeapSize = 8u << 20;
constexpr uint32_t kPollMicroseconds = 10000;

// The sample content on a folder of its own, an engine system over it, the work heap and the save
// service, with scenario 0 loaded; made once for the whole run.
class CBenchEnv {
public:
    CBenchEnv()
    {
        std::string pattern = (stdfs::temp_directory_path() / "quor_bench_save_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        m_Root = pattern;
        std::string error;
        if (!content_builder::bWriteContentFiles((m_Root / "content").string(), content_builder::SampleContent(), error)) {
            return;
        }
        stdfs::create_directories(m_Root / "save");
        plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, (m_Root / "content").c_str());
        plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, (m_Root / "save").c_str());
        m_pBlock = plat::pHeapAllocAligned(kEngineBlockSize, 64);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(kFileSystemFlags, 24, 0, 16, 0, 4));
        if (m_pBlock == nullptr || ovra::CCafeSystem::CreateSystem(m_pBlock, kEngineBlockSize, &params) == nullptr ||
            ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content") !=
                ovra::OVRA_FS_OK) {
            return;
        }
        m_pHeapMemory.reset(new uint8_t[kFileLayerHeapSize]);
        m_pWorkMemory.reset(new uint8_t[kWorkHeapSize]);
        if (!m_Heap.Init(m_pHeapMemory.get(), kFileLayerHeapSize, 4, 4, 16) ||
            !pGetWorkAllocator()->Init(m_pWorkMemory.get(), kWorkHeapSize, 4, 4, 16)) {
            return;
        }
        g_pFileLayerAllocator = &m_Heap;
        RecordMainThread();
        CSaveLoad::CreateInstance(pGetWorkAllocator());
        m_bReady = CSaveLoad::pGetInstance() != nullptr && CSaveLoad::pGetInstance()->isSaveDirReady() != 0 &&
                   pGetGame()->LoadScenario(static_cast<EScenario>(0));
    }
    ~CBenchEnv()
    {
        CSaveLoad::DeleteInstance(pGetWorkAllocator());
        std::error_code ec;
        stdfs::remove_all(m_Root, ec);
    }

    bool bReady() const { return m_bReady; }
    stdfs::path PlainFile() const { return m_Root / "save" / "plain.vqx"; }

private:
    stdfs::path m_Root;
    void* m_pBlock = nullptr;
    std::unique_ptr<uint8_t[]> m_pHeapMemory;
    std::unique_ptr<uint8_t[]> m_pWorkMemory;
    ovra::CMemoryAllocator m_Heap;
    bool m_bReady = false;
};

CBenchEnv& Env()
{
    static CBenchEnv env;
    return env;
}

// Runs a job to its end; true when it ended with its flag.
bool bRunJob(E_SAVELOAD_MODE mode, E_SAVELOAD_FLAG success)
{
    CSaveLoad& service = *CSaveLoad::pGetInstance();
    if (!service.Initialize(mode, 0)) {
        return false;
    }
    while (service.Update(0) != 0) {
        CSaveLoad::bWaitForCompletion(kPollMicroseconds);
    }
    const bool bOk = service.IsFlag(success);
    service.Release();
    return bOk;
}

void BM_GameSaveThroughTheService(benchmark::State& state)
{
    if (!Env().bReady()) {
        state.SkipWithError("the save service did not start");
        return;
    }
    for (auto _ : state) {
        if (!bRunJob(SLMODE_GAME_SAVE, SLFLAG_WRITTEN)) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSaveGameImageBytes);
}

void BM_GameImagePlainWrite(benchmark::State& state)
{
    if (!Env().bReady()) {
        state.SkipWithError("the save service did not start");
        return;
    }
    std::vector<uint8_t> image(kSaveGameImageBytes);
    g_GameData.SaveSaveDataToMemory(image.data(), kSaveGameImageBytes);
    for (auto _ : state) {
        const int fd = ::open(Env().PlainFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, image.data(), image.size()) != static_cast<ssize_t>(image.size())) {
            state.SkipWithError("the plain write failed");
            return;
        }
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSaveGameImageBytes);
}

void BM_GameLoadThroughTheService(benchmark::State& state)
{
    if (!Env().bReady() || !bRunJob(SLMODE_GAME_SAVE, SLFLAG_WRITTEN)) {
        state.SkipWithError("the save service did not start");
        return;
    }
    for (auto _ : state) {
        if (!bRunJob(SLMODE_GAME_LOAD, SLFLAG_READ)) {
            state.SkipWithError("the load failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSaveGameImageBytes);
}

void BM_GameImagePlainRead(benchmark::State& state)
{
    if (!Env().bReady()) {
        state.SkipWithError("the save service did not start");
        return;
    }
    std::vector<uint8_t> image(kSaveGameImageBytes, 0x5A);
    {
        std::ofstream(Env().PlainFile(), std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
    for (auto _ : state) {
        const int fd = ::open(Env().PlainFile().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::read(fd, image.data(), image.size()) != static_cast<ssize_t>(image.size())) {
            state.SkipWithError("the plain read failed");
            return;
        }
        ::close(fd);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSaveGameImageBytes);
}

BENCHMARK(BM_GameSaveThroughTheService)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameImagePlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameLoadThroughTheService)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameImagePlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
