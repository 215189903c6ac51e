// The address checker's view of the engine heap and the small-object pool: a byte past the asked
// size, a byte of a header and a byte of a block given back are each reported; every asked byte is
// usable. Skipped in the builds without the checker.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/memory/memory_allocator.h"
#include "core/memory/memory_pool.h"
#include "memory_allocator_test_support.h"
#include "platform/kernel/os_heap_checker.h"
#include "support/heap_checker_death.h"

namespace {

using heap_checker_death::ReadByte;
using heap_checker_death::WriteByte;
using memtest::CBackingBuffer;
using memtest::Tag;
using ovra::CMemoryAllocator;

constexpr uint32_t kHeapBytes = 4096;

// A heap of the program's shape over its own buffer.
struct SHeap {
    SHeap() : buffer(kHeapBytes) { heap.Init(buffer.pData(), kHeapBytes, 4, 4, 16); }
    CBackingBuffer buffer;
    CMemoryAllocator heap;
};

TEST(HeapCheckerDeath, EachWrongAccessToAnEngineHeapIsReported)
{
    if (!plat::kHeapChecker) {
        GTEST_SKIP() << "built without the address checker";
    }
    heap_checker_death::ExpectEachReported({
        {"a write one past a block",
         [] {
             SHeap h;
             auto* p = static_cast<uint8_t*>(h.heap.Alloc(5, Tag(1)));
             WriteByte(p + 5, 1);
         }},
        {"a write one past an aligned block",
         [] {
             SHeap h;
             h.heap.Alloc(24, Tag(1));
             auto* p = static_cast<uint8_t*>(h.heap.Align(40, 256, Tag(1)));
             WriteByte(p + 40, 1);
         }},
        {"a write one past a block shrunk in place",
         [] {
             SHeap h;
             auto* p = static_cast<uint8_t*>(h.heap.Alloc(64, Tag(1)));
             p = static_cast<uint8_t*>(h.heap.Realloc(p, 33, Tag(1)));
             WriteByte(p + 33, 1);
         }},
        {"a read of a block's old place after it moved",
         [] {
             SHeap h;
             auto* p = static_cast<uint8_t*>(h.heap.Alloc(16, Tag(1)));
             h.heap.Alloc(16, Tag(1));
             h.heap.Realloc(p, 200, Tag(1));
             (void)ReadByte(p);
         }},
        {"a read after a free",
         [] {
             SHeap h;
             auto* p = static_cast<uint8_t*>(h.heap.Alloc(100, Tag(1)));
             h.heap.Free(p);
             (void)ReadByte(p + 50);
         }},
        {"a write into the header before a block",
         [] {
             SHeap h;
             auto* p = static_cast<uint8_t*>(h.heap.Alloc(32, Tag(1)));
             WriteByte(p - 12, 1);
         }},
        {"a write into free space no block was taken from",
         [] {
             SHeap h;
             auto* p = static_cast<uint8_t*>(h.heap.Alloc(32, Tag(1)));
             WriteByte(p + 1024, 1);
         }},
        {"a write one past a small-object pool block",
         [] {
             void* pool = nullptr;
             sys_memory_allocate(16, &pool);
             auto* p = static_cast<uint8_t*>(pCafeAllocFromPool(7));
             WriteByte(p + 7, 1);
         }},
        {"a read of a small-object pool block after its release",
         [] {
             void* pool = nullptr;
             sys_memory_allocate(16, &pool);
             auto* p = static_cast<uint8_t*>(pCafeAllocFromPool(32));
             bCafeFreeToPool(p);
             (void)ReadByte(p);
         }},
    });
}

// Every byte asked is usable wherever it came from: a fresh block, an aligned one, one grown and
// one shrunk in place, one moved (its contents with it), and the heap's whole memory once the heap
// is gone. In the checker builds a false report here ends the test.
TEST(HeapChecker, EveryAskedByteIsUsableAndTheMemoryIsWholeAgainAfterTheHeap)
{
    auto h = std::make_unique<SHeap>();
    auto* a = static_cast<uint8_t*>(h->heap.Alloc(13, Tag(1)));
    auto* b = static_cast<uint8_t*>(h->heap.Align(70, 128, Tag(1)));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    std::memset(a, 0x5A, 13);
    std::memset(b, 0x6B, 70);
    a = static_cast<uint8_t*>(h->heap.Realloc(a, 16, Tag(1)));  // grows inside its payload
    ASSERT_NE(a, nullptr);
    a[15] = 0x5A;
    a = static_cast<uint8_t*>(h->heap.Realloc(a, 300, Tag(1)));  // moves
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a[12], 0x5A);
    std::memset(a + 13, 0x5A, 300 - 13);
    b = static_cast<uint8_t*>(h->heap.Realign(b, 8, 128, Tag(1)));  // shrinks in place
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b[7], 0x6B);
    EXPECT_EQ(h->heap.GetAllocInfoOf(a)->tag, 1);
    h->heap.Free(a);
    h->heap.Free(b);
    EXPECT_EQ(h->heap.nCheckHeap(), 0);

    uint8_t* memory = h->buffer.pData();
    h->heap.Term();
    std::memset(memory, 0, kHeapBytes);
    {
        // A heap that goes without a Term gives its memory back to its owner all the same.
        CMemoryAllocator second;
        ASSERT_TRUE(second.Init(memory, kHeapBytes, 4, 4, 16));
        ASSERT_NE(second.Alloc(64, Tag(1)), nullptr);
    }
    std::memset(memory, 0, kHeapBytes);
}

}  // namespace
