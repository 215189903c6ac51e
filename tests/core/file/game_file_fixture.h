// Shared fixture of the game file tests: temporary volumes, an engine system with its file system
// over a heap block, a file-layer allocator that counts its blocks, and a clean shell-service state
// (no main thread, no managers, no hooks, the real clock) before and after every test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/fs/cafe_file_system.h"
#include "core/fs/core_fs_fixture.h"
#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "shell/shell_services.h"

namespace filetest {

using Bytes = std::vector<uint8_t>;

inline std::string AsString(const Bytes& b) { return std::string(b.begin(), b.end()); }

inline void PutBe32(Bytes& b, size_t at, uint32_t v)
{
    for (size_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
}

// Where requests are made from: a thread that is not the main thread (synchronous requests), the
// main thread (asynchronous requests, waits servicing the console), or the main thread with the
// shell's asynchronous-read switch on (waits pumping loading frames).
enum class EThreadMode { Worker, Main, MainPumped };

inline const char* strThreadMode(EThreadMode m)
{
    return m == EThreadMode::Worker ? "worker" : (m == EThreadMode::Main ? "main" : "main-pumped");
}

constexpr EThreadMode kThreadModes[] = {EThreadMode::Worker, EThreadMode::Main, EThreadMode::MainPumped};

class GameFileFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 16u << 20;
    static constexpr uint32_t kHeapSize = 1u << 20;

    void SetUp() override
    {
        ResetState();
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(fstest::kProgramFlags, 24, 0, 16, 0, 4));
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        m_pFs = ovra::CCafeSystem::pGetSystem()->pGetFileSystem();
        ASSERT_NE(m_pFs, nullptr);
        m_pHeapMemory.reset(new uint8_t[kHeapSize]);
        ASSERT_TRUE(m_Heap.Init(m_pHeapMemory.get(), kHeapSize, 4, 4, 16));
        g_pFileLayerAllocator = &m_Heap;
        InstallFileWaitHooks();
    }

    void TearDown() override
    {
        ResetState();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }

    static void ResetState()
    {
        ForgetMainThread();
        ResetShellServices();
        CCafeErrorManager::SetInstance(nullptr);
        CCafeHomeManager::SetInstance(nullptr);
        g_nReadWaitFlag = 0;
        g_pFileLayerAllocator = nullptr;
        plat::FsFaultClear();
        plat::SteppedClockStop();
    }

    // Makes the calling thread the main thread (Main, MainPumped) or leaves no main thread (Worker).
    // Main-thread waits sleep on the stepped clock, which the test then runs.
    static void EnterMode(EThreadMode mode)
    {
        if (mode == EThreadMode::Worker) {
            return;
        }
        plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
        RecordMainThread();
        SetAsyncRead(mode == EThreadMode::MainPumped ? 1 : 0);
    }

    void WriteContent(const std::string& name, const Bytes& data)
    {
        fstest::WriteHostFile(m_Folders.Content() / name, AsString(data));
    }
    void WriteContent(const std::string& name, const std::string& data)
    {
        fstest::WriteHostFile(m_Folders.Content() / name, data);
    }
    std::string ReadContent(const std::string& name) { return fstest::ReadHostFile(m_Folders.Content() / name); }

    fstest::CVolumeFolders m_Folders;
    void* m_pBlock = nullptr;
    ovra::CCafeFileSystem* m_pFs = nullptr;
    std::unique_ptr<uint8_t[]> m_pHeapMemory;
    ovra::CMemoryAllocator m_Heap;  // the file-layer allocator
};

}  // namespace filetest
