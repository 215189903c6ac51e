// Fuzz target for the content-delivery data handed to the online reader: the input is the card task's
// data file. It is delivered through the host service from a scratch folder and taken by the
// content-delivery manager, which must keep exactly its first 16,384 bytes and report that many.
// The online reader then takes them (the manager's task finished, its data received, entry 2 the
// login message, entry 1 the online configuration), and reads them again with every byte of the
// manager's buffer past the reported size poisoned, so that a read past what was stored is caught by
// the sanitizer. A login message taken is terminated within its 3,000 bytes.
#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "fuzz_content_env.h"
#include "platform/boss/boss_service.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "online/core/net_srv_data.h"
#include "online/core/read_srv_data.h"
#include "shell/cafe_boss_manager.h"

namespace {

constexpr size_t kMaxInput = 1u << 16;
constexpr uint32_t kSystemBlockSize = 1u << 20;
constexpr uint32_t kHeapSize = 1u << 20;  // holds the member table of any stored bundle
constexpr uint32_t kMaxData = CCafeBossManager::kMaxDataSize;

void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

struct SEnvironment {
    std::filesystem::path root;
    void* pBlock = nullptr;
    std::unique_ptr<uint8_t[]> pHeapMemory;
    ovra::CMemoryAllocator heap;
    CCafeBossManager* pBoss = nullptr;
};

SEnvironment* g_pEnv = nullptr;

void Stop()
{
    CCafeBossManager::TermInstance();
    while (ovra::CCafeSystem::pGetSystem() != nullptr) {
        ovra::bReleaseResource(ovra::CCafeSystem::pGetSystem());
    }
    plat::HeapFree(g_pEnv->pBlock);
    std::error_code ec;
    std::filesystem::remove_all(g_pEnv->root, ec);
    plat::BossReset();
}

SEnvironment* pEnvironment()
{
    if (g_pEnv != nullptr) {
        return g_pEnv;
    }
    g_pEnv = new SEnvironment();
    std::string folder = (fuzz_env::SContentEnvironment::ParentFolder() / "quor_fuzz_boss_XXXXXX").string();
    Check(mkdtemp(folder.data()) != nullptr);
    g_pEnv->root = folder;
    std::filesystem::create_directories(g_pEnv->root / "Card");
    g_pEnv->pBlock = plat::pHeapAllocAligned(kSystemBlockSize, 64);
    ovra::S_PD_FS_INIT_PARAMS fs;
    fs.uiFlags = 0;  // no file system: the manager only takes its buffer from the engine system
    const ovra::S_PD_SYS_INIT_PARAMS params(fs, nullptr);
    Check(g_pEnv->pBlock != nullptr && ovra::CCafeSystem::CreateSystem(g_pEnv->pBlock, kSystemBlockSize, &params));
    g_pEnv->pHeapMemory.reset(new uint8_t[kHeapSize]);
    Check(g_pEnv->heap.Init(g_pEnv->pHeapMemory.get(), kHeapSize, 4, 4, 16));
    plat::BossReset();
    // The task's runs take their time on a clock of the target's own.
    plat::SteppedClockStart(kTicksPerSecond * 1000);
    Check(plat::bBossSetSourceDir(g_pEnv->root.c_str()));
    Check(CCafeBossManager::bInitInstance() == 1);
    g_pEnv->pBoss = CCafeBossManager::pGetInstance();
    std::atexit(Stop);
    return g_pEnv;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t length)
{
    if (length > kMaxInput) {
        return 0;
    }
    SEnvironment* env = pEnvironment();
    {
        std::ofstream out(env->root / "Card" / "data", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(input), static_cast<std::streamsize>(length));
    }
    CCafeBossManager* boss = env->pBoss;
    Check(boss->bRegistTask(E_BOSS_TASK_ID_CARD) == 1);
    Check(boss->bIsFinishedTask(E_BOSS_TASK_ID_CARD) == 0);  // the run is under way
    plat::SteppedClockAdvance(OSMillisecondsToTicks(nn::boss::kRunMilliseconds));
    // The online reader: the run has ended with the file there, which it receives and reads.
    Check(bReadSrvDataCommon(&env->heap));
    Check(strnlen(g_NetSrvDataCommon.strGetLoginMessage(), CNetSrvDataCommon::kLoginMessageBytes) <
          CNetSrvDataCommon::kLoginMessageBytes);

    // Exactly the first 16,384 bytes, and that size.
    const uint32_t kept = length < kMaxData ? static_cast<uint32_t>(length) : kMaxData;
    const uint32_t size = boss->GetFileSize(E_BOSS_TASK_ID_CARD);
    const uint8_t* data = boss->pGetData(E_BOSS_TASK_ID_CARD);
    Check(size == kept && data != nullptr && (size == 0 || std::memcmp(data, input, size) == 0));

    ASAN_POISON_MEMORY_REGION(data + size, kMaxData - size);
    bool message = false;
    ReadSrvDataCommonBytes(data, size, &env->heap, &message);
    Check(message == (boss->IsReceiveData() == 1));
    ASAN_UNPOISON_MEMORY_REGION(data + size, kMaxData - size);
    Check(env->heap.GetUsedSize() == 0);  // every member table went back
    return 0;
}
