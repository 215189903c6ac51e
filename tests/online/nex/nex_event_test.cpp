// The adapter's event queue: events come out in the order they went in, an empty queue answers "no
// event", and an event that finds no memory for its node is refused with the no-memory code recorded,
// the queue as it was.
#include "online/nex/nuro_nex_event.h"

#include <gtest/gtest.h>

#include "online/net/nuro_core.h"
#include "support/online/library_allocator.h"

namespace nex_event_test {

using online_support::CLibraryAllocator;

class NexEventQueue : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        ASSERT_TRUE(Nuro::NexEvent::initialize());
    }
    void TearDown() override
    {
        Nuro::NexEvent::finalize();
        CStartedLibraryTest::TearDown();
    }
};

TEST_F(NexEventQueue, KeepsTheOrderOfAThousandEvents)
{
    static int s_aData[1000];
    for (int i = 0; i < 1000; ++i) {
        const NuroNexEvent kind = i % 2 == 0 ? NURO_NEX_EVENT_RANKING_READ : NURO_NEX_EVENT_STORAGE_WRITE;
        ASSERT_EQ(Nuro::NexEvent::enqueue(kind, i, &s_aData[i]), NURO_RESULT_SUCCESS);
    }
    EXPECT_FALSE(Nuro::NexEvent::isEmpty());
    for (int i = 0; i < 1000; ++i) {
        Nuro::NexEvent::EventData event{};
        ASSERT_TRUE(Nuro::NexEvent::dequeue(&event));
        EXPECT_EQ(event.value, i);
        EXPECT_EQ(event.data, &s_aData[i]);
        EXPECT_EQ(event.kind, i % 2 == 0 ? NURO_NEX_EVENT_RANKING_READ : NURO_NEX_EVENT_STORAGE_WRITE);
    }
    EXPECT_TRUE(Nuro::NexEvent::isEmpty());
}

TEST_F(NexEventQueue, AnswersNoEventWhenEmptyFinalizedOrNotMade)
{
    Nuro::NexEvent::EventData event{NURO_NEX_EVENT_OPEN, 5, &event};
    EXPECT_FALSE(Nuro::NexEvent::dequeue(&event));
    EXPECT_EQ(event.kind, NURO_NEX_EVENT_NONE);
    EXPECT_EQ(event.value, 0);
    EXPECT_EQ(event.data, nullptr);
    // After one in and one out, empty again.
    ASSERT_EQ(Nuro::NexEvent::enqueue(NURO_NEX_EVENT_CLOSE, 0, nullptr), NURO_RESULT_SUCCESS);
    ASSERT_TRUE(Nuro::NexEvent::dequeue(&event));
    EXPECT_FALSE(Nuro::NexEvent::dequeue(&event));
    EXPECT_TRUE(Nuro::NexEvent::isEmpty());

    // Queued events are dropped by the finalize (their nodes given back, as the fixture's end checks);
    // a new queue starts empty.
    ASSERT_EQ(Nuro::NexEvent::enqueue(NURO_NEX_EVENT_OPEN, 7, nullptr), NURO_RESULT_SUCCESS);
    Nuro::NexEvent::finalize();
    ASSERT_TRUE(Nuro::NexEvent::initialize());
    EXPECT_TRUE(Nuro::NexEvent::isEmpty());
    EXPECT_FALSE(Nuro::NexEvent::dequeue(&event));

    Nuro::NexEvent::finalize();
    EXPECT_EQ(Nuro::NexEvent::enqueue(NURO_NEX_EVENT_OPEN, 0, nullptr), NURO_NEX_ERROR_NOT_STARTED);
    EXPECT_FALSE(Nuro::NexEvent::dequeue(&event));
    EXPECT_TRUE(Nuro::NexEvent::isEmpty());
}

TEST_F(NexEventQueue, RefusesAnEventWithoutMemoryAndKeepsTheOthers)
{
    ASSERT_EQ(Nuro::NexEvent::enqueue(NURO_NEX_EVENT_OPEN, 1, nullptr), NURO_RESULT_SUCCESS);
    CLibraryAllocator::FailCall(1);
    EXPECT_EQ(Nuro::NexEvent::enqueue(NURO_NEX_EVENT_CLOSE, 2, nullptr), NURO_NEX_ERROR_NO_MEMORY);
    EXPECT_EQ(nuroGetLastError(), static_cast<int32_t>(0x80200001u));
    ASSERT_EQ(Nuro::NexEvent::enqueue(NURO_NEX_EVENT_OFFLINE, 3, nullptr), NURO_RESULT_SUCCESS);
    Nuro::NexEvent::EventData event{};
    ASSERT_TRUE(Nuro::NexEvent::dequeue(&event));
    EXPECT_EQ(event.value, 1);
    ASSERT_TRUE(Nuro::NexEvent::dequeue(&event));
    EXPECT_EQ(event.value, 3);
    EXPECT_TRUE(Nuro::NexEvent::isEmpty());
}

}  // namespace nex_event_test
