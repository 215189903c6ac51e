// Shared fixture of the engine system's tests: a backing block for the system and a clean slate
// (no system, three cores) before and after every test.
#pragma once
#include <cstdint>

#include <gtest/gtest.h>

#include "core/system/cafe_system.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_thread.h"

namespace systest {

// Drops every remaining reference of the singleton, so one failed test cannot leak into the next.
inline void DropSystem()
{
    for (int i = 0; i < 16 && ovra::CCafeSystem::pGetSystem() != nullptr; ++i) {
        ovra::bReleaseResource(ovra::CCafeSystem::pGetSystem());
    }
    if (ovra::CCafeSystem::pGetSystem() != nullptr) {
        ovra::CCafeSystem::DeleteSystem();
    }
}

// Parameters that start no file system.
inline ovra::S_PD_SYS_INIT_PARAMS NoFileSystem()
{
    ovra::S_PD_FS_INIT_PARAMS fs;
    fs.uiFlags = 0;
    return ovra::S_PD_SYS_INIT_PARAMS(fs, nullptr);
}

class SystemFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 4u << 20;

    void SetUp() override
    {
        DropSystem();
        plat::SetCoreCount(3);
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
    }

    void TearDown() override
    {
        DropSystem();
        plat::SetCoreCount(3);
        plat::HeapFree(m_pBlock);
    }

    // A system over the whole block.
    ovra::CCafeSystem* pCreate(const ovra::S_PD_SYS_INIT_PARAMS* params)
    {
        return ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, params);
    }

    void* m_pBlock = nullptr;
};

}  // namespace systest
