// The online library's allocation functions as tests hand them over: a counting allocator that keeps
// how many blocks and bytes are held (so a start-up and cleanup cycle can be shown to give back all it
// took), which can be told to fail its n-th call from now on (or every call) to walk the failures of
// a start-up one allocation at a time; the start-up block filled in with them; and a test fixture
// with the library started on it.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "online/net/nuro_core.h"
#include "platform/kernel/os_time.h"

namespace online_support {

class CLibraryAllocator {
public:
    // Held blocks, calls made, and the call (1 = the next) that fails; 0 fails none.
    static std::atomic<int32_t>& rHeld()
    {
        static std::atomic<int32_t> s_nHeld{0};
        return s_nHeld;
    }
    static std::atomic<uint32_t>& rCalls()
    {
        static std::atomic<uint32_t> s_uiCalls{0};
        return s_uiCalls;
    }
    static std::atomic<uint32_t>& rFailAt()
    {
        static std::atomic<uint32_t> s_uiFailAt{0};
        return s_uiFailAt;
    }
    static std::atomic<bool>& rFailAll()
    {
        static std::atomic<bool> s_bFailAll{false};
        return s_bFailAll;
    }
    // Calls of each allocator type.
    static std::atomic<uint32_t>& rTypeCalls(int32_t type)
    {
        static std::atomic<uint32_t> s_auiCalls[NURO_ALLOCATOR_TYPE_COUNT];
        return s_auiCalls[type >= 0 && type < NURO_ALLOCATOR_TYPE_COUNT ? type : 0];
    }

    static void Reset()
    {
        rHeld() = 0;
        rCalls() = 0;
        rFailAt() = 0;
        rFailAll() = false;
        for (int32_t type = 0; type < NURO_ALLOCATOR_TYPE_COUNT; ++type) {
            rTypeCalls(type) = 0;
        }
    }
    // The n-th call from now on fails (n >= 1).
    static void FailCall(uint32_t n) { rFailAt() = rCalls().load() + n; }

    static void* Allocate(uint32_t alignment, uint32_t size, const char* /*tag*/, int32_t type)
    {
        const uint32_t call = ++rCalls();
        ++rTypeCalls(type);
        if (rFailAll().load() || call == rFailAt().load()) {
            return nullptr;
        }
        const size_t rounded = (size + alignment - 1) / alignment * alignment;
        void* block = std::aligned_alloc(alignment < sizeof(void*) ? sizeof(void*) : alignment, rounded);
        if (block != nullptr) {
            ++rHeld();
        }
        return block;
    }
    static void Release(void* block, const char* /*tag*/, int32_t /*type*/)
    {
        if (block != nullptr) {
            --rHeld();
            std::free(block);
        }
    }
};

// The online manager's start-up values: allocator mode 0, language 0, locale 0, thread attributes 4, with the counting
// allocator as type 0 (and as types 1 and 2, which mode 0 leaves unused).
inline NuroStartupParam StartupParam(uint32_t allocatorMode = 0)
{
    static const char16_t kAccessKey[] = u"0123abcd";
    NuroStartupParam param{};
    param.allocatorMode = allocatorMode;
    for (int32_t type = 0; type < NURO_ALLOCATOR_TYPE_COUNT; ++type) {
        param.allocate[type] = &CLibraryAllocator::Allocate;
        param.release[type] = &CLibraryAllocator::Release;
    }
    param.threadAttributes = 4;
    param.gameServerId = 0x1234;
    param.accessKey = kAccessKey;
    return param;
}

}  // namespace online_support

namespace online_support {

// Starts the library core again with the title identity the game-server stand-in of the tests
// expects (game-server id 0x1234, access key "0123abcd"), on the real clock: the server and the TLS
// link wait in real time.
inline void RestartLibraryForTestServer()
{
    plat::SteppedClockStop();
    nuroCleanup();
    NuroStartupParam param = StartupParam();
    param.gameServerId = 0x1234;
    param.accessKey = u"0123abcd";
    ASSERT_EQ(nuroStartup(&param), NURO_RESULT_SUCCESS);
}

// A test with the library core started on the counting allocator; at the end it is cleaned up and
// every block must have come back.
class CStartedLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CLibraryAllocator::Reset();
        NuroStartupParam param = StartupParam();
        ASSERT_EQ(nuroStartup(&param), NURO_RESULT_SUCCESS);
    }
    void TearDown() override
    {
        nuroCleanup();
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), 0);
    }
};

}  // namespace online_support
