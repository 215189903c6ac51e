// Shared fixture of the scenario, tuning-parameter and save-file tests: temporary volumes, an engine
// system with its file system (current directory "/vol/content"), the file-layer heap, a new global
// game data and tuning table, and empty narration and stand-in journals, before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "content_builder/sample_content.h"
#include "core/fs/cafe_file_system.h"
#include "core/fs/core_fs_fixture.h"
#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm_content_folder.h"
#include "gamedata/stand_in_journal.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "shell/game_system.h"
#include "shell/shell_services.h"
#include "text/narration.h"

namespace scn_test {

using content_builder::Bytes;

// Constructs the global tables again, as the program's static initialisers do.
inline void ResetGlobalTables()
{
    std::destroy_at(&g_GameData);
    std::construct_at(&g_GameData);
    std::destroy_at(&g_AdjustParamElement);
    std::construct_at(&g_AdjustParamElement);
    pGetGame()->SetEtcScenarioFlag(0);
}

class ContentFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 16u << 20;
    static constexpr uint32_t kHeapSize = 1u << 20;
    static constexpr int64_t kClockStartSeconds = 800'000'000;

    void SetUp() override
    {
        ResetGlobalTables();
        ClearNarrationJournal();
        g_StandInJournal.Clear();
        // Play time is counted in whole seconds: a stepped clock keeps saved images reproducible.
        plat::SteppedClockStart(kClockStartSeconds * kTicksPerSecond);
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(fstest::kProgramFlags, 24, 0, 16, 0, 4));
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        m_pFs = ovra::CCafeSystem::pGetSystem()->pGetFileSystem();
        ASSERT_NE(m_pFs, nullptr);
        ASSERT_EQ(m_pFs->SetCurrentDirectory("/vol/content"), ovra::OVRA_FS_OK);
        m_pHeapMemory.reset(new uint8_t[kHeapSize]);
        ASSERT_TRUE(m_Heap.Init(m_pHeapMemory.get(), kHeapSize, 4, 4, 16));
        g_pFileLayerAllocator = &m_Heap;
    }

    void TearDown() override
    {
        g_pFileLayerAllocator = nullptr;
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
        plat::SteppedClockStop();
        ResetGlobalTables();
        ClearNarrationJournal();
        g_StandInJournal.Clear();
    }

    // Writes a content file by its game name ("Ux\Scenario\Scenario0.dat"): a new file in place of
    // the one there, which may be a link to a folder other tests read.
    void WriteContent(const std::string& gameName, const Bytes& data)
    {
        const std::string path = content_builder::strHostPath(m_Folders.Content().string(), gameName);
        std::error_code ec;
        std::filesystem::remove(path, ec);
        fstest::WriteHostFile(path, data.data(), data.size());
    }
    void RemoveContent(const std::string& gameName)
    {
        std::filesystem::remove(content_builder::strHostPath(m_Folders.Content().string(), gameName));
    }
    // The sample realm's tree, its files linked from the one written for the process (or the build's).
    void WriteSampleContent() { PutRealmFolder(SampleRealmFolder(), m_Folders.Content()); }
    static std::string strScenarioName(int32_t n)
    {
        return "Ux\\Scenario\\Scenario" + std::to_string(n) + ".dat";
    }
    void WriteScenario(int32_t n, const content_builder::CScenarioBuilder& builder)
    {
        WriteContent(strScenarioName(n), builder.Build());
    }

    fstest::CVolumeFolders m_Folders;
    void* m_pBlock = nullptr;
    ovra::CCafeFileSystem* m_pFs = nullptr;
    std::unique_ptr<uint8_t[]> m_pHeapMemory;
    ovra::CMemoryAllocator m_Heap;  // the file-layer allocator
};

}  // namespace scn_test
