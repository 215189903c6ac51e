// The adapter's memory hooks: NEX's allocations come from the library allocator; a failed one gives
// the 32 KiB reserve back, is tried again and posts one lost-gathering result to the worker queue's
// results, with the no-memory code recorded; the reserve is taken again by the next acquire.
#include "online/nex/nex_memory.h"

#include <gtest/gtest.h>

#include "online/net/nuro_core.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/nex/nex_basic_memory.h"
#include "support/online/library_allocator.h"

namespace nex_memory_test {

using online_support::CLibraryAllocator;

class NexMemory : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        m_pQueue = Nuro::Nex::getNexMessageQueue();
        ASSERT_TRUE(m_pQueue->initialize());
    }
    void TearDown() override
    {
        Nuro::ReleaseReservedMemory();
        m_pQueue->finalize();
        CStartedLibraryTest::TearDown();
    }
    // The lost-gathering results posted so far (taken).
    int nTakeLosses()
    {
        int losses = 0;
        Nuro::NexResultMessage result{};
        while (m_pQueue->takeResult(&result)) {
            EXPECT_EQ(result.kind, Nuro::NEX_MESSAGE_DISCONNECTED);
            EXPECT_EQ(result.code, static_cast<uint32_t>(NURO_NEX_ERROR_NO_MEMORY));
            ++losses;
        }
        return losses;
    }

    Nuro::NexMesssageQueue* m_pQueue = nullptr;
};

TEST_F(NexMemory, AFailedAllocationTakesTheReserveRetriesAndReportsTheLossOnce)
{
    Nuro::AcquireReservedMemory();
    ASSERT_TRUE(Nuro::isReservedMemoryHeld());
    const int32_t held = CLibraryAllocator::rHeld().load();
    void* ordinary = Nuro::AllocFunction(100);
    ASSERT_NE(ordinary, nullptr);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held + 1);
    EXPECT_EQ(nTakeLosses(), 0);

    CLibraryAllocator::FailCall(1);
    void* retried = Nuro::AllocFunction(200);
    EXPECT_NE(retried, nullptr) << "the second try is given the memory";
    EXPECT_FALSE(Nuro::isReservedMemoryHeld());
    EXPECT_EQ(nTakeLosses(), 1);
    EXPECT_EQ(nuroGetLastError(), NURO_NEX_ERROR_NO_MEMORY);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held + 1) << "the reserve went back, the retry holds one";

    // The next open takes the reserve again.
    Nuro::AcquireReservedMemory();
    EXPECT_TRUE(Nuro::isReservedMemoryHeld());
    Nuro::AcquireReservedMemory();
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held + 2) << "a second acquire takes no second reserve";
    Nuro::FreeFunction(ordinary);
    Nuro::FreeFunction(retried);
    Nuro::FreeFunction(nullptr);
}

TEST_F(NexMemory, AnAllocationThatFailsTwiceAnswersNullAndReportsTheLoss)
{
    Nuro::AcquireReservedMemory();
    CLibraryAllocator::rFailAll() = true;
    EXPECT_EQ(Nuro::AllocFunction(64), nullptr);
    CLibraryAllocator::rFailAll() = false;
    EXPECT_FALSE(Nuro::isReservedMemoryHeld());
    // The posting of the loss found no memory for its node either.
    EXPECT_EQ(nTakeLosses(), 0);
    EXPECT_EQ(nuroGetLastError(), NURO_NEX_ERROR_NO_MEMORY);
    // With memory again, the reserve comes back and a failure is reported.
    Nuro::AcquireReservedMemory();
    CLibraryAllocator::FailCall(1);
    void* block = Nuro::AllocFunction(64);
    EXPECT_EQ(nTakeLosses(), 1);
    Nuro::FreeFunction(block);
}

TEST_F(NexMemory, ATakenReserveGoesBackWithTheLibraryAllocator)
{
    // Released without being held, nothing happens; acquire without memory leaves none held.
    Nuro::ReleaseReservedMemory();
    CLibraryAllocator::FailCall(1);
    Nuro::AcquireReservedMemory();
    EXPECT_FALSE(Nuro::isReservedMemoryHeld());
    Nuro::AcquireReservedMemory();
    EXPECT_TRUE(Nuro::isReservedMemoryHeld());
    Nuro::ReleaseReservedMemory();
    EXPECT_FALSE(Nuro::isReservedMemoryHeld());
}

TEST_F(NexMemory, InstalledAsNexBasicMemoryTheHooksServeNexFromTheLibraryAllocator)
{
    nn::nex::SetBasicMemoryFunctions(&Nuro::AllocFunction, &Nuro::FreeFunction);
    const uint32_t calls = CLibraryAllocator::rCalls().load();
    const int32_t held = CLibraryAllocator::rHeld().load();
    void* block = nn::nex::BasicAlloc(512);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(CLibraryAllocator::rCalls().load(), calls + 1);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held + 1);
    nn::nex::BasicFree(block);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held);
    // Taken back out, NEX allocates from the C runtime again.
    nn::nex::SetBasicMemoryFunctions(nullptr, nullptr);
    block = nn::nex::BasicAlloc(512);
    EXPECT_EQ(CLibraryAllocator::rCalls().load(), calls + 1);
    nn::nex::BasicFree(block);
}

}  // namespace nex_memory_test
