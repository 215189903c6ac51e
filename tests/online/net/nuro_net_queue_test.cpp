// The transport's queues: packet queues bounded by their capacity and their bank, nodes taken only
// once and only when ready, selected by kind, state, address and port, and unlinked from anywhere;
// thread-data rings that keep their order across the wrap, bounded, between two threads.
#include "online/net/nuro_net_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "online/net/nuro_net_errors.h"
#include "support/online/library_allocator.h"

namespace nuro_net_queue_test {

// The fixture starts the library and carves one 65,536-byte work buffer, from which the tests take
// their banks and rings. The packet tests add nodes to a queue whose memory comes from a bank,
// then take, unlink or clear them; the ring tests copy fixed-size entries in at the tail and out
// at the head. The work buffer is made after the base SetUp and given back before the base
// TearDown, so it lives wholly inside the library's run.
class NetQueues : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        ASSERT_EQ(_nuroNetWorkBufferInitialize(&m_Work, 65536), 0);
    }
    void TearDown() override
    {
        _nuroNetWorkBufferFinalize(&m_Work);
        CStartedLibraryTest::TearDown();
    }

    NuroNetWorkBuffer m_Work{};
};

// The id goes in word 2, the word that selection compares. otherWord fills word 4 so that a test
// can make two addresses differ outside the id.
NuroNetAddr Station(uint32_t connectionId, uint32_t otherWord = 0)
{
    NuroNetAddr address{};
    address.words[2] = connectionId;
    address.words[4] = otherWord;
    return address;
}

TEST_F(NetQueues, PacketQueueTakesEachReadyNodeOnceByKindStateAddressAndPort)
{
    NuroNetBankBuffer bank{};
    ASSERT_EQ(_nuroNetBankBufferInitialize(&bank, &m_Work, 16384, 32), 0);
    NuroNetPacketQueue queue{};
    ASSERT_EQ(_nuroNetPacketQueueInitialize(&queue, NURO_NET_PACKET_QUEUE_CAPACITY), 0);

    struct SNode {
        uint32_t kind;
        uint32_t connectionId;
        uint32_t port;
    };
    // A search for DATA, id 2, port 7 must pass the first three, each wrong in one respect (id,
    // kind, port), and stop at the fourth.
    const SNode nodes[] = {{NURO_NET_KIND_DATA, 1, 7}, {NURO_NET_KIND_CHAT, 2, 7}, {NURO_NET_KIND_DATA, 2, 8},
                           {NURO_NET_KIND_DATA, 2, 7}};
    std::vector<NuroNetPacketNode*> added;
    for (const SNode& n : nodes) {
        const NuroNetAddr address = Station(n.connectionId);
        const NuroNetPort port{n.port};
        NuroNetPacketNode* node = _nuroNetPacketQueueAddDataTail(&bank, &queue, 100, n.kind, &address, &port);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->state, NURO_NET_NODE_FILLING);
        // Header and payload share one run of the bank, so deleting the node gives both back.
        EXPECT_EQ(node->data, reinterpret_cast<uint8_t*>(node) + NURO_NET_NODE_HEADER);
        node->data[99] = 0x5A;
        added.push_back(node);
    }
    EXPECT_EQ(_nuroNetPacketQueueGetCount(&queue), 4u);
    // Nodes still being filled are not handed out.
    EXPECT_EQ(_nuroNetPacketQueueGetHeadData(&queue), nullptr);
    // Adding leaves a node in the filling state; its producer marks it ready once the payload is
    // written.
    for (NuroNetPacketNode* node : added) {
        node->state = NURO_NET_NODE_READY;
    }
    // Address equality looks at the connection id alone; a differing port is skipped.
    const NuroNetAddr wanted = Station(2, 0x1234);
    const NuroNetPort port7{7};
    EXPECT_EQ(_nuroNetPacketQueueGetSelectTypeDataByAddressAndPort(&queue, NURO_NET_KIND_DATA, &wanted, &port7), added[3]);
    // The same search now fails because the call above moved the only match from ready to taken;
    // the node itself stays linked.
    EXPECT_EQ(_nuroNetPacketQueueGetSelectTypeDataByAddressAndPort(&queue, NURO_NET_KIND_DATA, &wanted, &port7), nullptr);
    EXPECT_EQ(_nuroNetPacketQueueGetSelectTypeData(&queue, NURO_NET_KIND_CHAT), added[1]);
    // Nodes 3 and 1 are already taken, so the head search yields 0, then steps over 1 to reach 2.
    EXPECT_EQ(_nuroNetPacketQueueGetHeadData(&queue), added[0]);
    EXPECT_EQ(_nuroNetPacketQueueGetHeadData(&queue), added[2]);
    EXPECT_EQ(_nuroNetPacketQueueGetHeadData(&queue), nullptr);
    // Taking does not unlink: a taken node can still be found by naming its state, and holds its
    // run until it is deleted.
    EXPECT_EQ(_nuroNetPacketQueueGetSelectTypeDataByState(&queue, NURO_NET_KIND_CHAT, NURO_NET_NODE_TAKEN), added[1]);

    // Unlinked from the middle, the ends and the last: the list stays whole and the runs go back.
    const uint32_t used = _nuroNetBankBufferGetUsedSlots(&bank);
    // From 0-1-2-3, removing 2 tests the middle, 0 the head of 0-1-3, 3 the tail of 1-3, and 1 the
    // sole node left.
    for (const int i : {2, 0, 3, 1}) {
        _nuroNetPacketQueueDeleteSelectData(&bank, &queue, added[i]);
        for (NuroNetPacketNode* node = queue.head; node != nullptr; node = node->next) {
            EXPECT_TRUE(node->next == nullptr ? queue.tail == node : node->next->previous == node);
        }
    }
    EXPECT_TRUE(_nuroNetPacketQueueIsEmpty(&queue));
    EXPECT_EQ(queue.head, nullptr);
    EXPECT_EQ(queue.tail, nullptr);
    EXPECT_EQ(_nuroNetBankBufferGetUsedSlots(&bank), 0u);
    // The count was read before the deletions, so the zero above shows runs given back, not a bank
    // that was never used.
    EXPECT_GT(used, 0u);
}

TEST_F(NetQueues, PacketQueueIsBoundedByItsCapacityAndBankAndRefusesOnceCleared)
{
    NuroNetBankBuffer bank{};
    // The bank must hold a full queue of 8-byte payloads, so that the capacity is the limit
    // reached first.
    ASSERT_EQ(_nuroNetBankBufferInitialize(&bank, &m_Work, 40000, 32), 0);
    NuroNetPacketQueue queue{};
    ASSERT_EQ(_nuroNetPacketQueueInitialize(&queue, NURO_NET_PACKET_QUEUE_CAPACITY), 0);
    for (uint32_t i = 0; i < NURO_NET_PACKET_QUEUE_CAPACITY; ++i) {
        ASSERT_NE(_nuroNetPacketQueueAddDataTail(&bank, &queue, 8, NURO_NET_KIND_DATA, nullptr, nullptr), nullptr) << i;
    }
    EXPECT_EQ(_nuroNetPacketQueueAddDataTail(&bank, &queue, 8, NURO_NET_KIND_DATA, nullptr, nullptr), nullptr);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_QUEUE_FULL);
    EXPECT_EQ(_nuroNetPacketQueueGetCount(&queue), NURO_NET_PACKET_QUEUE_CAPACITY);
    // Finalizing also frees nodes that are still queued, here all still in the filling state.
    _nuroNetPacketQueueFinalize(&bank, &queue);
    EXPECT_EQ(_nuroNetBankBufferGetUsedSlots(&bank), 0u);

    // A payload larger than the bank, or one whose run size would wrap, finds no run.
    ASSERT_EQ(_nuroNetPacketQueueInitialize(&queue, NURO_NET_PACKET_QUEUE_CAPACITY), 0);
    EXPECT_EQ(_nuroNetPacketQueueAddDataTail(&bank, &queue, 40000, NURO_NET_KIND_DATA, nullptr, nullptr), nullptr);
    // With a 48-byte header, for instance, this size would wrap to 32 in 32 bits and seem to fit.
    EXPECT_EQ(_nuroNetPacketQueueAddDataTail(&bank, &queue, 0xFFFFFFF0u, NURO_NET_KIND_DATA, nullptr, nullptr), nullptr);
    EXPECT_EQ(_nuroNetPacketQueueGetCount(&queue), 0u);
    _nuroNetPacketQueueClear(&queue);
    EXPECT_EQ(_nuroNetPacketQueueAddDataTail(&bank, &queue, 8, NURO_NET_KIND_DATA, nullptr, nullptr), nullptr);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_QUEUE_FULL);
    EXPECT_EQ(_nuroNetPacketQueueGetHeadData(&queue), nullptr);
}

TEST_F(NetQueues, ThreadDataQueueKeepsItsOrderAcrossTheWrapAndRefusesWhenFull)
{
    NuroNetThreadDataQueue queue{};
    EXPECT_EQ(_nuroNetThreadDataQueueInitialize(&queue, &m_Work, NURO_NET_TDQ_SEND_REQUEST, 0), NURO_NET_ERROR_INVALID_PARAM);
    EXPECT_EQ(_nuroNetThreadDataQueueInitialize(&queue, &m_Work, 0, 150), -1);
    EXPECT_EQ(_nuroNetThreadDataQueueInitialize(&queue, &m_Work, 3, 150), -1);
    // 0x10000000 entries of 48 bytes come to 0x300000000, whose low 32 bits are 0: a wrapped
    // product would look like an empty ring.
    EXPECT_EQ(_nuroNetThreadDataQueueInitialize(&queue, &m_Work, NURO_NET_TDQ_RECEIVE_RECORD, 0x10000000u),
              NURO_NET_ERROR_NO_MEMORY);
    ASSERT_EQ(_nuroNetThreadDataQueueInitialize(&queue, &m_Work, NURO_NET_TDQ_RECEIVE_RECORD, 150), 0);
    // 150 x 48 is 7,200, already a multiple of 32. The exact match also shows that the refused
    // initializations above took nothing from the work buffer.
    EXPECT_EQ(_nuroNetWorkBufferGetUsedSize(&m_Work), (150u * NURO_NET_RECEIVE_RECORD_SIZE + 31) / 32 * 32);

    uint8_t entry[NURO_NET_RECEIVE_RECORD_SIZE] = {};
    uint8_t out[NURO_NET_RECEIVE_RECORD_SIZE] = {0xEE};
    // Zero means that nothing was removed, and the caller's buffer is left as it was.
    EXPECT_EQ(_nuroNetThreadDataQueueRemoveHead(&queue, out), 0u);
    EXPECT_EQ(out[0], 0xEE);
    // Fill, take 100 out, fill again over the wrap; every entry comes out in order.
    uint32_t nextIn = 0;
    uint32_t nextOut = 0;
    // nextIn advances even if the add is refused, so this is called only where there must be room;
    // the refusal below calls the queue directly.
    auto add = [&] {
        entry[0] = static_cast<uint8_t>(nextIn);
        entry[NURO_NET_RECEIVE_RECORD_SIZE - 1] = static_cast<uint8_t>(nextIn >> 8);
        ++nextIn;
        return _nuroNetThreadDataQueueAddTail(&queue, entry);
    };
    // RemoveHead returns the count before the removal, so a full ring gives 150 and a last entry
    // gives 1.
    auto take = [&] {
        const uint32_t before = _nuroNetThreadDataQueueRemoveHead(&queue, out);
        EXPECT_EQ(out[0] | (out[47] << 8), static_cast<int>(nextOut));
        ++nextOut;
        return before;
    };
    for (int i = 0; i < 150; ++i) {
        ASSERT_EQ(add(), 0);
    }
    EXPECT_FALSE(_nuroNetThreadDataQueueIsAddThreadData(&queue));
    EXPECT_EQ(_nuroNetThreadDataQueueAddTail(&queue, entry), NURO_NET_ERROR_NO_ROOM);
    EXPECT_EQ(queue.count, 150u);
    EXPECT_EQ(take(), 150u);
    // With the take above, 100 are out and 50 remain; the next 100 adds fill the ring again,
    // reusing the freed slots past the wrap.
    for (int i = 0; i < 99; ++i) {
        take();
    }
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(add(), 0);
    }
    while (queue.count > 0) {
        take();
    }
    EXPECT_EQ(nextOut, nextIn);
    EXPECT_EQ(_nuroNetThreadDataQueueFinalize(&queue), 0);
    // A finalized ring refuses entries as a full one does.
    EXPECT_EQ(_nuroNetThreadDataQueueAddTail(&queue, entry), NURO_NET_ERROR_NO_ROOM);
    EXPECT_FALSE(_nuroNetThreadDataQueueIsAddThreadData(nullptr));
}

TEST_F(NetQueues, ThreadDataQueueHandsEntriesFromOneThreadToAnotherInOrder)
{
    NuroNetThreadDataQueue queue{};
    ASSERT_EQ(_nuroNetThreadDataQueueInitialize(&queue, &m_Work, NURO_NET_TDQ_SEND_REQUEST, 150), 0);
    constexpr uint32_t kEntries = 5000;
    std::thread writer([&] {
        // i advances only when an add succeeds, so a value refused by a full ring is offered
        // again, neither lost nor doubled. 5,000 values through 150 places go round the ring more
        // than 33 times.
        for (uintptr_t i = 1; i <= kEntries;) {
            if (_nuroNetThreadDataQueueAddTail(&queue, &i) == 0) {
                ++i;
            } else {
                std::this_thread::yield();
            }
        }
    });
    uintptr_t expected = 1;
    while (expected <= kEntries) {
        uintptr_t value = 0;
        if (_nuroNetThreadDataQueueRemoveHead(&queue, &value) > 0) {
            // This check must not be fatal: returning here would destroy a thread not yet joined,
            // which terminates the program.
            EXPECT_EQ(value, expected);
            ++expected;
        } else {
            std::this_thread::yield();
        }
    }
    writer.join();
    // The count is read directly only after the join, when the writer can no longer change it.
    EXPECT_EQ(queue.count, 0u);
}

}  // namespace nuro_net_queue_test
