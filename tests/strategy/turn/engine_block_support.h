// Test support: an engine system over a heap block of its own, for the code that takes blocks from
// the game allocator (the scratch heaps of the month's dialogs); it is dropped with the helper.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/system/system_test_support.h"

namespace engine_block_support {

class CEngineBlock {
public:
    explicit CEngineBlock(uint32_t bytes) {
        systest::DropSystem();
        m_pBlock = plat::pHeapAllocAligned(bytes, 64);
        if (m_pBlock == nullptr) {
            ADD_FAILURE() << "no block of " << bytes << " bytes for the engine";
            return;
        }
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        if (ovra::CCafeSystem::CreateSystem(m_pBlock, bytes, &params) == nullptr) {
            ADD_FAILURE() << "no engine system";
        }
    }
    ~CEngineBlock() {
        systest::DropSystem();
        if (m_pBlock != nullptr) {
            plat::HeapFree(m_pBlock);
        }
    }
    CEngineBlock(const CEngineBlock&) = delete;
    CEngineBlock& operator=(const CEngineBlock&) = delete;

    // The game allocator; null without an engine system.
    static ovra::IMemoryAllocator* pGetGameAllocator() {
        ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
        return system != nullptr ? system->pGetAllocator() : nullptr;
    }

private:
    void* m_pBlock = nullptr;
};

}  // namespace engine_block_support
