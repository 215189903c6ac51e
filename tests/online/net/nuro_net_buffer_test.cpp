// The transport's buffers: bump allocation to the last byte, carves larger than the rest refused
// whatever their size, bank runs handed out contiguous and freed out of order, and the socket
// buffer's read and write positions.
#include "online/net/nuro_net_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "online/net/nuro_net_errors.h"
#include "support/online/library_allocator.h"

namespace nuro_net_buffer_test {

using NetBuffers = online_support::CStartedLibraryTest;

TEST_F(NetBuffers, WorkBufferCarvesIn32ByteStepsToTheLastByteAndRefusesMore)
{
    const int32_t held = online_support::CLibraryAllocator::rHeld().load();
    NuroNetWorkBuffer work{};
    EXPECT_EQ(_nuroNetWorkBufferInitialize(&work, 0), NURO_NET_ERROR_INVALID_SIZE);
    ASSERT_EQ(_nuroNetWorkBufferInitialize(&work, 100), 0);
    void* first = nullptr;
    ASSERT_EQ(_nuroNetWorkBufferAlloc(&work, &first, 33), 0);
    EXPECT_EQ(first, work.base);
    EXPECT_EQ(_nuroNetWorkBufferGetUsedSize(&work), 64u);
    void* second = &work;
    EXPECT_EQ(_nuroNetWorkBufferAlloc(&work, &second, 33), NURO_NET_ERROR_NO_MEMORY);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_NO_MEMORY);
    EXPECT_EQ(_nuroNetWorkBufferGetUsedSize(&work), 64u);
    // A size of 0 takes one step; 36 bytes are left, so one more step fits and then nothing.
    ASSERT_EQ(_nuroNetWorkBufferAlloc(&work, &second, 0), 0);
    EXPECT_EQ(static_cast<uint8_t*>(second), work.base + 64);
    EXPECT_EQ(_nuroNetWorkBufferGetFreeSize(&work), 4u);
    _nuroNetWorkBufferFinalize(&work);
    EXPECT_EQ(work.base, nullptr);
    EXPECT_EQ(online_support::CLibraryAllocator::rHeld().load(), held);

    // Exactly the block's size is served.
    ASSERT_EQ(_nuroNetWorkBufferInitialize(&work, 256), 0);
    EXPECT_EQ(_nuroNetWorkBufferAlloc(&work, &first, 256), 0);
    EXPECT_EQ(_nuroNetWorkBufferGetFreeSize(&work), 0u);
    EXPECT_EQ(_nuroNetWorkBufferAlloc(&work, &first, 1), NURO_NET_ERROR_NO_MEMORY);
    _nuroNetWorkBufferFinalize(&work);
}

TEST_F(NetBuffers, CarvesWhoseRoundedSizeWouldWrapAreRefused)
{
    NuroNetWorkBuffer work{};
    ASSERT_EQ(_nuroNetWorkBufferInitialize(&work, 4096), 0);
    struct SCase {
        uint32_t size;
    };
    // Sizes that rounded up in 32 bits become 0 or a small number.
    for (const SCase& c : {SCase{0xFFFFFFFFu}, SCase{0xFFFFFFE1u}, SCase{0x80000000u}, SCase{4097}}) {
        SCOPED_TRACE(c.size);
        void* out = &work;
        EXPECT_EQ(_nuroNetWorkBufferCarve(&work, &out, c.size), NURO_NET_ERROR_NO_MEMORY);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(_nuroNetWorkBufferGetUsedSize(&work), 0u);
    }
    void* out = nullptr;
    EXPECT_EQ(_nuroNetWorkBufferAlloc(&work, &out, -32), NURO_NET_ERROR_NO_MEMORY);
    NuroNetSocketBuffer socket{};
    EXPECT_EQ(_nuroNetSocketBufferInitialize(&socket, &work, 0xFFFFFFF0u), NURO_NET_ERROR_NO_MEMORY);
    EXPECT_EQ(socket.base, nullptr);
    NuroNetBankBuffer bank{};
    EXPECT_EQ(_nuroNetBankBufferInitialize(&bank, &work, 0xFFFFFFE0u, 64), NURO_NET_ERROR_NO_MEMORY);
    // A slot size near 4 GiB makes no slot rather than dividing by a wrapped sum.
    ASSERT_EQ(_nuroNetBankBufferInitialize(&bank, &work, 64, 0xFFFFFFF8u), 0);
    EXPECT_EQ(bank.slotCount, 0u);
    uint32_t handle = 0;
    void* address = &work;
    EXPECT_EQ(_nuroNetBankBufferAlloc(&bank, 1, &handle, &address), NURO_NET_ERROR_NO_ROOM);
    EXPECT_EQ(address, nullptr);
    EXPECT_EQ(_nuroNetWorkBufferGetUsedSize(&work), 64u);
    _nuroNetWorkBufferFinalize(&work);
}

TEST_F(NetBuffers, BankHandsOutContiguousRunsAndFreesThemOutOfOrder)
{
    NuroNetWorkBuffer work{};
    ASSERT_EQ(_nuroNetWorkBufferInitialize(&work, 4096), 0);
    NuroNetBankBuffer bank{};
    EXPECT_EQ(_nuroNetBankBufferInitialize(&bank, &work, 31, 92), NURO_NET_ERROR_INVALID_SIZE);
    EXPECT_EQ(_nuroNetBankBufferInitialize(&bank, &work, 1000, 0), NURO_NET_ERROR_INVALID_SIZE);
    ASSERT_EQ(_nuroNetBankBufferInitialize(&bank, &work, 1000, 92), 0);
    EXPECT_EQ(_nuroNetWorkBufferGetUsedSize(&work), 992u);
    EXPECT_EQ(bank.slotCount, 9u);
    const uint8_t* slots = reinterpret_cast<uint8_t*>(bank.directory) + 9 * 8;

    // Runs of 1, 2, 1, 3 slots (size 92 per slot), each slot's bytes inside the bank.
    struct SRun {
        uint32_t size;
        uint32_t handle;
    };
    std::vector<SRun> runs{{92, 0}, {93, 1}, {1, 3}, {276, 4}};
    for (const SRun& run : runs) {
        uint32_t handle = 99;
        void* address = nullptr;
        ASSERT_EQ(_nuroNetBankBufferAlloc(&bank, run.size, &handle, &address), 0) << run.size;
        EXPECT_EQ(handle, run.handle);
        EXPECT_EQ(address, slots + run.handle * 92);
        std::memset(address, 0xAB, run.size);
    }
    EXPECT_EQ(_nuroNetBankBufferGetUsedSlots(&bank), 7u);
    uint32_t handle = 0;
    void* address = nullptr;
    EXPECT_EQ(_nuroNetBankBufferAlloc(&bank, 0, &handle, &address), NURO_NET_ERROR_INVALID_SIZE);
    // Slots 7 and 8 are free and adjacent; then nothing fits 3 slots.
    EXPECT_EQ(_nuroNetBankBufferAlloc(&bank, 3 * 92, &handle, &address), NURO_NET_ERROR_NO_ROOM);
    EXPECT_EQ(address, nullptr);

    // Free the one-slot runs at 0 and 3: three free slots, none adjacent to another but 7-8.
    _nuroNetBankBufferFree(&bank, 3);
    _nuroNetBankBufferFree(&bank, 0);
    EXPECT_EQ(_nuroNetBankBufferGetUsedSlots(&bank), 5u);
    ASSERT_EQ(_nuroNetBankBufferAlloc(&bank, 150, &handle, &address), 0);
    EXPECT_EQ(handle, 7u);
    EXPECT_EQ(_nuroNetBankBufferAlloc(&bank, 150, &handle, &address), NURO_NET_ERROR_NO_ROOM);
    // Freeing the two-slot run at 1 frees both its slots and joins them to slot 0 and 3's.
    _nuroNetBankBufferFree(&bank, 1);
    ASSERT_EQ(_nuroNetBankBufferAlloc(&bank, 4 * 92, &handle, &address), 0);
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(_nuroNetBankBufferGetUsedSlots(&bank), 9u);
    // A handle past the bank frees nothing.
    _nuroNetBankBufferFree(&bank, 1000);
    EXPECT_EQ(_nuroNetBankBufferGetUsedSlots(&bank), 9u);
    _nuroNetBankBufferFinalize(&bank);
    EXPECT_EQ(bank.directory, nullptr);
    _nuroNetWorkBufferFinalize(&work);
}

TEST_F(NetBuffers, SocketBufferKeepsReadBehindWriteUntilCleared)
{
    NuroNetWorkBuffer work{};
    ASSERT_EQ(_nuroNetWorkBufferInitialize(&work, 256), 0);
    NuroNetSocketBuffer empty{};
    EXPECT_EQ(_nuroNetSocketBufferInitialize(&empty, &work, 0), 0);
    EXPECT_EQ(empty.base, nullptr);
    NuroNetSocketBuffer buffer{};
    ASSERT_EQ(_nuroNetSocketBufferInitialize(&buffer, &work, 40), 0);
    EXPECT_EQ(_nuroNetWorkBufferGetUsedSize(&work), 64u);

    const uint8_t data[41] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(_nuroNetSocketBufferPutData(&buffer, data, 41), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_NO_ROOM);
    EXPECT_EQ(_nuroNetSocketBufferPutData(&buffer, data, -1), -1);
    EXPECT_EQ(_nuroNetSocketBufferPutData(&buffer, data, 0), 40);
    EXPECT_EQ(_nuroNetSocketBufferPutData(&buffer, data, 10), 30);
    // Read 4 bytes: they still take room until the buffer is cleared.
    EXPECT_EQ(_nuroNetSocketBufferClearData(&buffer, buffer.base + 4), 6);
    EXPECT_EQ(_nuroNetSocketBufferGetReadSize(&buffer), 4u);
    EXPECT_EQ(_nuroNetSocketBufferGetFreeSize(&buffer), 30u);
    EXPECT_EQ(buffer.read[0], 5);
    // Exactly the free bytes fit; then the buffer is full.
    EXPECT_EQ(_nuroNetSocketBufferPutData(&buffer, data, 30), 0);
    EXPECT_EQ(_nuroNetSocketBufferGetUsedSize(&buffer), 36u);
    // A position past the data or before the buffer is refused and moves nothing.
    EXPECT_EQ(_nuroNetSocketBufferClearData(&buffer, buffer.base + 41), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_INVALID_PARAM);
    EXPECT_EQ(_nuroNetSocketBufferClearData(&buffer, buffer.base - 1), -1);
    EXPECT_EQ(_nuroNetSocketBufferGetReadSize(&buffer), 4u);
    // Reading up to the write position empties the buffer and gives the room back.
    EXPECT_EQ(_nuroNetSocketBufferClearData(&buffer, buffer.write), 0);
    EXPECT_EQ(buffer.read, buffer.base);
    EXPECT_EQ(_nuroNetSocketBufferGetFreeSize(&buffer), 40u);

    // A reservation must leave at least one byte; its bytes are zero.
    void* at = nullptr;
    EXPECT_EQ(_nuroNetSocketBufferPutData(&buffer, data, 8), 32);
    EXPECT_EQ(_nuroNetSocketBufferReserve(&buffer, 32, &at), -1);
    EXPECT_EQ(at, nullptr);
    EXPECT_EQ(_nuroNetSocketBufferReserve(&buffer, 0, &at), 32);
    EXPECT_EQ(at, buffer.base + 8);
    EXPECT_EQ(_nuroNetSocketBufferReserve(&buffer, 31, &at), 1);
    EXPECT_EQ(static_cast<uint8_t*>(at)[30], 0);
    EXPECT_EQ(_nuroNetSocketBufferClearData(&buffer, nullptr), 0);
    EXPECT_EQ(_nuroNetSocketBufferGetFreeSize(&buffer), 40u);
    _nuroNetWorkBufferFinalize(&work);
}

}  // namespace nuro_net_buffer_test
