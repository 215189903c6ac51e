// The worker queue: requests and results come out in the order they went in, also interleaved; a
// type's requests are removed without disturbing the others; a post for which no node can be had
// answers the no-memory code, records it and leaves the list as it was; a queue not made refuses
// posts with the not-started code.
#include "online/nex/nex_message_queue.h"

#include <gtest/gtest.h>

#include "online/net/nuro_core.h"
#include "online/nex/nuro_nex_errors.h"
#include "support/online/library_allocator.h"

namespace nex_message_queue_test {

using online_support::CLibraryAllocator;
using namespace Nuro;

// Holds one queue as a plain member. GoogleTest builds a new fixture object for each test, so no
// requests or results carry over between them. Tests that need a queue that is not made call
// finalize themselves and initialize it again before they end.
class NexMessageQueue : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        // A fatal failure here skips the test body, but GoogleTest still runs TearDown, so
        // finalize can also meet a queue whose initialize failed.
        ASSERT_TRUE(m_Queue.initialize());
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the queue takes its memory from the library's allocator, so it
        // is finalized while the library is still started.
        m_Queue.finalize();
        CStartedLibraryTest::TearDown();
    }
    NexMesssageQueue m_Queue;
};

TEST_F(NexMessageQueue, KeepsTheOrderOfAThousandRequestsAndResults)
{
    for (uint32_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(m_Queue.postRequest(static_cast<NexMessageType>(i % 52), i), NURO_RESULT_SUCCESS);
        // Code and value are derived differently from i, so a result with swapped or mixed-up
        // fields shows. Post 333 carries code 999 and value 340.
        ASSERT_EQ(m_Queue.postResult(static_cast<NexMessageType>(i % 52), i * 3, i + 7), NURO_RESULT_SUCCESS);
        // Take one of each every third post, so that taking and posting interleave.
        if (i % 3 == 2) {
            NexMessage request{};
            NexResultMessage result{};
            ASSERT_TRUE(m_Queue.takeRequest(&request));
            ASSERT_TRUE(m_Queue.takeResult(&result));
        }
    }
    // Takes happen at i = 2, 5, ..., 998, which is 333 times. Posts 0 to 332 are therefore gone
    // from both lists, and the oldest one left is 333.
    uint32_t next = 333;
    NexMessage request{};
    while (m_Queue.takeRequest(&request)) {
        EXPECT_EQ(request.value, next);
        EXPECT_EQ(request.type, static_cast<NexMessageType>(next % 52));
        ++next;
    }
    EXPECT_EQ(next, 1000u);
    next = 333;
    NexResultMessage result{};
    while (m_Queue.takeResult(&result)) {
        EXPECT_EQ(result.code, next * 3);
        EXPECT_EQ(result.value, next + 7);
        ++next;
    }
    EXPECT_EQ(next, 1000u);
    EXPECT_TRUE(m_Queue.isResultEmpty());
}

TEST_F(NexMessageQueue, RemovesEveryRequestOfOneTypeKeepingTheOthersInOrder)
{
    // The cancels sit at the head (0), next to each other in the middle (2 and 3) and at the tail
    // (5), so removal has to relink at each of these places. Values 1 and 4 survive.
    const NexMessageType posted[] = {NEX_MESSAGE_CANCEL, NEX_MESSAGE_LOGIN, NEX_MESSAGE_CANCEL, NEX_MESSAGE_CANCEL,
                                     NEX_MESSAGE_LOGOUT, NEX_MESSAGE_CANCEL};
    for (uint32_t i = 0; i < 6; ++i) {
        m_Queue.postRequest(posted[i], i);
    }
    EXPECT_TRUE(m_Queue.isExistsMessage(NEX_MESSAGE_CANCEL));
    m_Queue.deleteMessage(NEX_MESSAGE_CANCEL);
    EXPECT_FALSE(m_Queue.isExistsMessage(NEX_MESSAGE_CANCEL));
    m_Queue.postRequest(NEX_MESSAGE_THREAD_KILL, 9);
    NexMessage request{};
    ASSERT_TRUE(m_Queue.takeRequest(&request));
    EXPECT_EQ(request.value, 1u);
    ASSERT_TRUE(m_Queue.takeRequest(&request));
    EXPECT_EQ(request.value, 4u);
    ASSERT_TRUE(m_Queue.takeRequest(&request));
    EXPECT_EQ(request.value, 9u) << "appended behind the survivors (the tail was kept)";
    EXPECT_FALSE(m_Queue.takeRequest(&request));
}

TEST_F(NexMessageQueue, APostWithoutMemoryAnswersNoMemoryAndChangesNothing)
{
    m_Queue.postRequest(NEX_MESSAGE_LOGIN, 1);
    m_Queue.postResult(NEX_MESSAGE_LOGIN, 0, 1);
    for (const bool request : {true, false}) {
        SCOPED_TRACE(request ? "request" : "result");
        // Armed anew in each pass, because only one allocation fails: the one for the node of the
        // post that follows.
        CLibraryAllocator::FailCall(1);
        const int32_t posted = request ? m_Queue.postRequest(NEX_MESSAGE_LOGOUT, 2)
                                       : m_Queue.postResult(NEX_MESSAGE_LOGOUT, 0, 2);
        EXPECT_EQ(posted, NURO_NEX_ERROR_NO_MEMORY);
        EXPECT_EQ(nuroGetLastError(), NURO_NEX_ERROR_NO_MEMORY);
    }
    NexMessage request{};
    ASSERT_TRUE(m_Queue.takeRequest(&request));
    EXPECT_EQ(request.value, 1u);
    // Only the request posted before the failure comes out, so the failed one was never linked in.
    EXPECT_FALSE(m_Queue.takeRequest(&request));
    NexResultMessage result{};
    ASSERT_TRUE(m_Queue.takeResult(&result));
    EXPECT_FALSE(m_Queue.takeResult(&result));
    EXPECT_EQ(m_Queue.postRequest(NEX_MESSAGE_LOGOUT, 3), NURO_RESULT_SUCCESS) << "posts again once memory is there";
}

TEST_F(NexMessageQueue, AQueueNotMadeRefusesPostsAndAnswersNothing)
{
    m_Queue.finalize();
    EXPECT_EQ(m_Queue.postRequest(NEX_MESSAGE_LOGIN, 0), NURO_NEX_ERROR_NOT_STARTED);
    EXPECT_EQ(m_Queue.postResult(NEX_MESSAGE_LOGIN, 0, 0), NURO_NEX_ERROR_NOT_STARTED);
    NexMessage request{};
    EXPECT_FALSE(m_Queue.takeRequest(&request));
    EXPECT_FALSE(m_Queue.isExistsMessage(NEX_MESSAGE_LOGIN));
    EXPECT_TRUE(m_Queue.isResultEmpty());
    // Has no result to check; the call just has to return on a queue that holds no lists.
    m_Queue.deleteMessage(NEX_MESSAGE_LOGIN);
    ASSERT_TRUE(m_Queue.initialize());
}

TEST_F(NexMessageQueue, EveryFailedAllocationOfItsMakingLeavesNothingHeld)
{
    m_Queue.finalize();
    // Read after finalize, so the baseline does not include the fixture's own queue.
    const int32_t held = CLibraryAllocator::rHeld().load();
    // Initialize must fail for each n, so it makes at least three allocations. With n = 3 the
    // first two succeed and have to be given back for the count to return to the baseline.
    for (uint32_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        CLibraryAllocator::FailCall(n);
        EXPECT_FALSE(m_Queue.initialize());
        EXPECT_FALSE(m_Queue.isInitialized());
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), held);
    }
    // After three failed attempts the same object can still be made, which also leaves TearDown a
    // made queue to finalize.
    ASSERT_TRUE(m_Queue.initialize());
}

}  // namespace nex_message_queue_test
