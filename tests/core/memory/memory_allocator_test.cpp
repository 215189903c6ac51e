// The engine heap: pool layout, size rounding, splitting, merging, class search, aligned blocks,
// reallocation, accounting, failure notification and the heap check.
#include "core/memory/memory_allocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "memory_allocator_test_support.h"

namespace {

using memtest::CBackingBuffer;
using memtest::CRecordingCallBack;
using memtest::Tag;
using ovra::CMemoryAllocator;

constexpr uint32_t kHeader = 16;
constexpr uint32_t kTable = 16 * 4;  // sixteen 32-bit list heads

class MemoryAllocator : public ::testing::Test {
protected:
    // The callback pointer is process-wide, while the recorders installed by the tests are locals
    // of a test body. Clearing it after each test keeps a later failed allocation from calling a
    // destroyed recorder. The false argument stores the pointer; true would read it back.
    void TearDown() override { CMemoryAllocator::SetAndGetCallbackInterfacePtr(nullptr, false); }

    // A heap of the program's shape: alignment 16, classes of 16-byte steps, 16 classes.
    void InitHeap(uint32_t size)
    {
        // Assigning the new buffer frees the old one, so payload pointers from an earlier InitHeap
        // in the same test dangle, and m_heap still describes the old pool until Init on the next
        // line. Tests rely on this to restart one heap in a loop without releasing every block.
        m_buffer = std::make_unique<CBackingBuffer>(size);
        ASSERT_TRUE(m_heap.Init(m_buffer->pData(), size, 4, 4, 16));
    }
    // Takes the whole remaining tail block so that only explicitly freed blocks are free.
    void* pTakeRest()
    {
        // The reported size is a payload without its header and is already a multiple of 16, so
        // asking for exactly that amount uses the largest block up with no split. The tail must be
        // the largest free block at the time of the call.
        const uint32_t rest = m_heap.GetMaxFreeAreaSize();
        void* p = m_heap.Alloc(rest, Tag(1));
        EXPECT_NE(p, nullptr);
        EXPECT_EQ(m_heap.SizeOf(p), rest);
        return p;
    }
    // Holds for heaps made by InitHeap: 64 bytes of table plus a 16-byte header put the first
    // payload 80 bytes into the buffer. Other class counts or units move it.
    uint8_t* pFirstPayload() const { return m_buffer->pData() + kTable + kHeader; }

    std::unique_ptr<CBackingBuffer> m_buffer;
    CMemoryAllocator m_heap;
};

TEST_F(MemoryAllocator, WithoutPoolEveryOperationAnswersEmptyAndNotifies) {
    CRecordingCallBack cb;
    CMemoryAllocator::SetAndGetCallbackInterfacePtr(&cb, false);
    CMemoryAllocator heap;
    // A stack variable is enough as the old block, because a heap without a pool has to turn
    // Realloc, Realign and Free away before looking for a header in front of the pointer.
    int marker = 0;
    EXPECT_EQ(heap.Dump(), -1);
    EXPECT_EQ(heap.DumpOnlyCheck(), -1);
    EXPECT_EQ(heap.GetPoolSize(), 0u);
    EXPECT_EQ(heap.GetUsedSize(), 0u);
    EXPECT_EQ(heap.GetUsedSize(40), 0u);
    EXPECT_EQ(heap.GetMaxFreeAreaSize(), 0u);
    EXPECT_EQ(heap.GetWaterMark(), 0u);
    EXPECT_EQ(heap.Alloc(8, Tag(40)), nullptr);
    EXPECT_EQ(heap.Align(8, 64, Tag(40)), nullptr);
    EXPECT_EQ(heap.Realloc(&marker, 8, Tag(40)), nullptr);
    EXPECT_EQ(heap.Realign(&marker, 8, 64, Tag(40)), nullptr);
    heap.Free(&marker);
    heap.Free(nullptr);
    EXPECT_FALSE(heap.IsSafe());
    EXPECT_EQ(heap.AsCMemoryAllocator(), &heap);
    // Each refused call reports once, under its own slot. With a pool, a failed Realloc reports
    // twice, first for the inner allocation and then for itself, as
    // ReallocKeepsLargeEnoughBlocksAndMovesOthers expects.
    const std::vector<CRecordingCallBack::SEvent> expected = {
        {1, nullptr, 8, 0, 40}, {2, nullptr, 8, 64, 40}, {3, &marker, 8, 0, 40}, {4, &marker, 8, 64, 40}};
    EXPECT_EQ(cb.events, expected);
}

TEST_F(MemoryAllocator, InitLaysOutTableThenOneFreeBlock) {
    InitHeap(4096);
    // The pool size excludes the table but includes headers: 4096 - 64 = 4032. The free area also
    // leaves out the header of the single block, which gives 4016.
    EXPECT_EQ(m_heap.GetPoolSize(), 4096u - kTable);
    EXPECT_EQ(m_heap.GetMaxFreeAreaSize(), 4096u - kTable - kHeader);
    EXPECT_EQ(m_heap.Dump(), 0);
    EXPECT_EQ(m_heap.nCheckHeap(), 0);
    EXPECT_EQ(m_heap.Alloc(1, Tag(1)), pFirstPayload());

    // The start of the first block and the end of the pool both move to the alignment unit.
    CBackingBuffer skewed(1000, 4);
    // The table of three heads takes 12 bytes and the buffer starts 4 past a 4 KiB boundary, so
    // the first header lands on 16 and its payload on 32. The skew was chosen so that no bytes are
    // lost in front of the first block.
    CMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(skewed.pData(), 1000, 4, 4, 3));  // 12-byte table, first block 12 bytes in
    EXPECT_EQ(heap.GetPoolSize(), 976u);                   // 988 rounded down to 16
    void* p = heap.Alloc(16, Tag(1));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
    EXPECT_EQ(static_cast<uint8_t*>(p), skewed.pData() + 12 + kHeader);

    // A larger alignment unit widens the header to one unit.
    CBackingBuffer wide(4096);
    // Shift 6 makes the unit 64 bytes. The header grows from 16 to 64 so that the payload behind
    // it stays on a unit boundary, and even a one-byte request takes 64.
    ASSERT_TRUE(heap.Init(wide.pData(), 4096, 6, 4, 16));
    EXPECT_EQ(heap.GetPoolSize(), 4096u - 64);
    EXPECT_EQ(heap.GetMaxFreeAreaSize(), 4096u - 64 - 64);
    EXPECT_EQ(heap.SizeOf(heap.Alloc(1, Tag(1))), 64u);
    EXPECT_EQ(heap.nCheckHeap(), 0);
}

TEST_F(MemoryAllocator, InitRefusesBlocksAndSettingsItCannotManage) {
    CBackingBuffer buffer(4096);
    uint8_t* const mem = buffer.pData();
    // The sizes sit right at the limits: 60 is one list head short of the 64-byte table, and 64 +
    // 15 is one byte short of the table plus a header. A unit shift of 1 would give 2-byte units,
    // too small for the 32-bit header words.
    const struct {
        const char* what;
        void* mem;
        uint32_t size;
        int32_t alignShift;
        int32_t classShift;
        int32_t classCount;
    } kCases[] = {
        {"null block", nullptr, 4096, 4, 4, 16},
        {"misaligned block", mem + 2, 4000, 4, 4, 16},
        {"no room for the table", mem, 60, 4, 4, 16},
        {"no room for a header", mem, 64 + 15, 4, 4, 16},
        {"no classes", mem, 4096, 4, 4, 0},
        {"unit below a word", mem, 4096, 1, 4, 16},
        {"shift too wide", mem, 4096, 32, 4, 16},
        {"class shift too wide", mem, 4096, 4, 40, 16},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        CMemoryAllocator heap;
        // The heap is first given a good pool so that the refused Init has something to drop. A
        // failed Init must not leave the earlier pool in service: Dump answers -1 and Alloc gives
        // null afterwards.
        ASSERT_TRUE(heap.Init(mem, 4096, 4, 4, 16));
        EXPECT_FALSE(heap.Init(c.mem, c.size, c.alignShift, c.classShift, c.classCount));
        EXPECT_EQ(heap.Dump(), -1);
        EXPECT_EQ(heap.Alloc(1, Tag(1)), nullptr);
    }
    // The smallest block that holds the table and one header gives a pool with an empty free block.
    CMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(mem, 64 + 16, 4, 4, 16));
    EXPECT_EQ(heap.GetMaxFreeAreaSize(), 0u);
    // A request for 0 bytes still needs one unit of 16, so a free block with an empty payload
    // cannot serve it.
    EXPECT_EQ(heap.Alloc(0, Tag(1)), nullptr);
    EXPECT_EQ(heap.nCheckHeap(), 0);
}

TEST_F(MemoryAllocator, RequestsRoundUpToTheUnit) {
    InitHeap(4096);
    const struct {
        uint32_t request;
        uint32_t payload;
    } kCases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 16}, {17, 32}, {100, 112}, {240, 240}, {241, 256}};
    // Used size adds up rounded payloads and leaves headers out. The large tail serves every
    // request here, so no block picks up an unsplit remainder and the sum stays exact: 100 counts
    // as 112, 0 as 16.
    uint32_t used = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.request);
        void* p = m_heap.Alloc(c.request, Tag(1));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
        EXPECT_EQ(m_heap.SizeOf(p), c.payload);
        used += c.payload;
        EXPECT_EQ(m_heap.GetUsedSize(), used);
    }
    EXPECT_EQ(m_heap.nCheckHeap(), 0);
}

TEST_F(MemoryAllocator, RequestsBeyondAnyPayloadFailInsteadOfWrapping) {
    InitHeap(4096);
    CRecordingCallBack cb;
    CMemoryAllocator::SetAndGetCallbackInterfacePtr(&cb, false);
    // Rounding adds 15, so in 32 bits 0xFFFFFFF1 would wrap to 0 and 0xFFFFFFFF to a small number,
    // and both would look easy to serve. 0x80000000 does not wrap but cannot be held as a positive
    // signed size, and 4096 is simply more than the 4016 bytes free.
    for (uint32_t size : {0xFFFFFFFFu, 0xFFFFFFF1u, 0x80000000u, 4096u}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(m_heap.Alloc(size, Tag(1)), nullptr);
        EXPECT_EQ(m_heap.Align(size, 64, Tag(1)), nullptr);
    }
    EXPECT_EQ(m_heap.GetUsedSize(), 0u);
    EXPECT_EQ(m_heap.Dump(), 0);
    // Four sizes, two calls each. An alignment above the unit does not go through Alloc's
    // notification, so a failed Align adds one event here.
    EXPECT_EQ(cb.events.size(), 8u);
}

TEST_F(MemoryAllocator, SplitOnlyWhenTheRestExceedsOneHeader) {
    // The hole has 48 bytes. Asking for 16 leaves 32, enough for a 16-byte header and 16 bytes of
    // payload, so it splits. Asking for 17 rounds to 32 and leaves 16, a header with no payload,
    // so the whole 48 goes to the caller and SizeOf exceeds the request.
    const struct {
        uint32_t request;
        uint32_t sizeOf;
        uint32_t freeLeft;
    } kCases[] = {{16, 16, 16}, {17, 48, 0}, {32, 48, 0}, {48, 48, 0}, {0, 16, 16}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.request);
        InitHeap(1024);
        void* hole = m_heap.Alloc(48, Tag(1));
        // Taking the tail does two jobs: the hole has no free neighbour to merge with, and the top
        // class is empty, so the search has to come down to the hole.
        void* guard = pTakeRest();
        m_heap.Free(hole);
        ASSERT_EQ(m_heap.GetMaxFreeAreaSize(), 48u);

        void* p = m_heap.Alloc(c.request, Tag(1));
        EXPECT_EQ(p, hole);
        EXPECT_EQ(m_heap.SizeOf(p), c.sizeOf);
        EXPECT_EQ(m_heap.GetMaxFreeAreaSize(), c.freeLeft);
        EXPECT_EQ(m_heap.Dump(), 2);
        EXPECT_EQ(m_heap.nCheckHeap(), 0);
        m_heap.Free(guard);
        m_heap.Free(p);
        EXPECT_EQ(m_heap.GetMaxFreeAreaSize(), 1024u - kTable - kHeader);
    }
}

TEST_F(MemoryAllocator, ReleasedNeighboursMergeInAnyOrder) {
    // The order starts sorted because next_permutation stops at the last arrangement; from any
    // other start some of the six orders would be skipped.
    std::array<int, 3> order = {0, 1, 2};
    do {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        InitHeap(2048);
        void* front = m_heap.Alloc(32, Tag(1));
        void* blocks[3] = {m_heap.Alloc(32, Tag(1)), m_heap.Alloc(48, Tag(1)), m_heap.Alloc(64, Tag(1))};
        void* back = pTakeRest();
        for (int i : order) {
            m_heap.Free(blocks[i]);
            ASSERT_EQ(m_heap.nCheckHeap(), 0);
        }
        // Two merges turn two headers into payload, so 32 + 48 + 64 becomes 176. The outer blocks
        // front and back are still in use and bound the merged area.
        EXPECT_EQ(m_heap.GetMaxFreeAreaSize(), 32u + 48u + 64u + 2 * kHeader);
        EXPECT_EQ(m_heap.Dump(), 2);
        EXPECT_EQ(m_heap.GetUsedSize(), 32u + m_heap.SizeOf(back));
        void* merged = m_heap.Alloc(32 + 48 + 64 + 2 * kHeader, Tag(1));
        EXPECT_EQ(merged, blocks[0]);
        m_heap.Free(merged);
        m_heap.Free(front);
        m_heap.Free(back);
        EXPECT_EQ(m_heap.GetMaxFreeAreaSize(), 2048u - kTable - kHeader);
        EXPECT_EQ(m_heap.nCheckHeap(), 0);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(MemoryAllocator, OnlyTheTopClassIsSearchedFirstFit) {
    InitHeap(8192);
    // An exact fit in a low class is passed over while the last class holds a block.
    void* small = m_heap.Alloc(16, Tag(1));
    void* guard = m_heap.Alloc(16, Tag(1));
    m_heap.Free(small);
    void* p = m_heap.Alloc(16, Tag(1));
    // The freed 16-byte block fits exactly, yet the request is cut from the tail, because the
    // search starts at the highest class that has a block.
    EXPECT_NE(p, small);
    EXPECT_GT(p, guard);
    m_heap.Free(p);
    m_heap.Free(guard);

    // Within the last class the list is walked from its head (the latest release) to the first fit.
    InitHeap(8192);
    void* a = m_heap.Alloc(512, Tag(1));
    // The 16-byte blocks between a and b, and after b, stay in use so that the two released areas
    // cannot merge into one.
    m_heap.Alloc(16, Tag(1));
    void* b = m_heap.Alloc(256, Tag(1));
    m_heap.Alloc(16, Tag(1));
    pTakeRest();
    m_heap.Free(a);
    m_heap.Free(b);
    EXPECT_EQ(m_heap.Alloc(256, Tag(1)), b);
    m_heap.Free(b);
    // The list now runs b, then a. The 256 bytes of b are too few for 400, so the walk goes on to
    // a. Its 512 leave 112 after the split, that is a 16-byte header and 96 bytes of payload.
    void* c = m_heap.Alloc(400, Tag(1));
    EXPECT_EQ(c, a);
    EXPECT_EQ(m_heap.SizeOf(c), 400u);
    // Left: 256 in the last class and 96 below it. Nothing holds 300.
    CRecordingCallBack cb;
    CMemoryAllocator::SetAndGetCallbackInterfacePtr(&cb, false);
    EXPECT_EQ(m_heap.Alloc(300, Tag(7)), nullptr);
    EXPECT_EQ(cb.events, (std::vector<CRecordingCallBack::SEvent>{{1, nullptr, 300, 0, 7}}));
    EXPECT_EQ(m_heap.GetMaxFreeAreaSize(), 256u);
    // Once the last class is empty the search moves down to the highest class that has a block.
    EXPECT_EQ(m_heap.Alloc(256, Tag(1)), b);
    EXPECT_EQ(m_heap.GetMaxFreeAreaSize(), 96u);
    EXPECT_NE(m_heap.Alloc(96, Tag(1)), nullptr);
    EXPECT_EQ(m_heap.GetMaxFreeAreaSize(), 0u);
    EXPECT_EQ(m_heap.Alloc(0, Tag(1)), nullptr);
    EXPECT_EQ(m_heap.nCheckHeap(), 0);
}

TEST_F(MemoryAllocator, AlignedBlockOnAFreshHeapLeavesTheGapFree) {
    InitHeap(65536);
    // The first payload would lie at offset 80. The next 256-byte boundary puts the new header at
    // 240, so the front block keeps 160 bytes of payload, stays free and does not count as used.
    void* p = m_heap.Align(100, 256, Tag(3));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 256, 0u);
    EXPECT_EQ(m_heap.GetUsedSize(), 112u);
    EXPECT_EQ(m_heap.SizeOf(p), 112u);
    EXPECT_EQ(m_heap.Dump(), 1);
    EXPECT_EQ(m_heap.nCheckHeap(), 0);
    // The gap before the block is a free block: a small request is served below p.
    // (The tail is in the top class, so force the gap's use by taking the tail first.)
    void* tail = pTakeRest();
    void* low = m_heap.Alloc(16, Tag(1));
    EXPECT_LT(low, p);
    m_heap.Free(low);
    m_heap.Free(tail);
    m_heap.Free(p);
    EXPECT_EQ(m_heap.GetMaxFreeAreaSize(), 65536u - kTable - kHeader);
    EXPECT_EQ(m_heap.nCheckHeap(), 0);
}

TEST_F(MemoryAllocator, AlignedBlocksAfterMixedTraffic) {
    InitHeap(1u << 20);
    const struct {
        uint32_t size;
        uint32_t align;
    } kCases[] = {{1, 32}, {100, 64}, {16, 128}, {4000, 4096}, {0, 256}, {48, 16}, {33, 8}, {500, 1024}};
    std::vector<void*> live;
    // The filler grows by 16 each round so that the aligned requests start from varied offsets and
    // meet gaps of different widths.
    uint32_t filler = 16;
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.size << "@" << c.align);
        live.push_back(m_heap.Alloc(filler, Tag(1)));
        filler += 16;
        void* p = m_heap.Align(c.size, c.align, Tag(2));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % std::max(c.align, 16u), 0u);
        // The size is a lower bound, not an exact value, since a remainder too small to split
        // stays with the block. The alignment check likewise uses at least 16, because asking for
        // 8 still gives the unit.
        EXPECT_GE(m_heap.SizeOf(p), std::max((c.size + 15) & ~15u, 16u));
        EXPECT_EQ(m_heap.GetAllocInfoOf(p)->tag, 2);
        // Writing the whole reported payload would overwrite the next header if SizeOf claimed too
        // much, and the heap check below would then fail.
        memtest::FillUnchecked(p, 0x5A, m_heap.SizeOf(p));
        live.push_back(p);
        ASSERT_EQ(m_heap.nCheckHeap(), 0);
    }
    // Fillers sit at the even indexes. With them gone first, the second loop releases aligned
    // blocks into a pool already full of free pieces, where merging has the most to do.
    for (size_t i = 0; i < live.size(); i += 2) {
        m_heap.Free(live[i]);
    }
    for (size_t i = 1; i < live.size(); i += 2) {
        m_heap.Free(live[i]);
        ASSERT_EQ(m_heap.nCheckHeap(), 0);
    }
    EXPECT_EQ(m_heap.GetMaxFreeAreaSize(), (1u << 20) - kTable - kHeader);
}

TEST_F(MemoryAllocator, AlignGapTooSmallForAHeaderMovesToTheNextBoundary) {
    // Alignment unit 4 with a 16-byte header: eleven classes put the first payload 60 bytes past a
    // 64-byte boundary, 4 bytes short of it, too little for the front block's header.
    CBackingBuffer buffer(4096);
    CMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(buffer.pData(), 4096, 2, 4, 11));
    ASSERT_EQ(heap.GetMaxFreeAreaSize(), 4096u - 44 - 16);
    // The header lies at 44 and the payload at 60. A payload at 64 would need its header at 48,
    // inside the front header that ends at 60. At 128 the new header starts at 112 and the front
    // block keeps 52 bytes.
    uint8_t* p = static_cast<uint8_t*>(heap.Align(8, 64, Tag(1)));
    EXPECT_EQ(p, buffer.pData() + 128);
    EXPECT_EQ(heap.SizeOf(p), 8u);
    EXPECT_EQ(heap.nCheckHeap(), 0);
    EXPECT_EQ(heap.Dump(), 1);
    heap.Free(p);
    EXPECT_EQ(heap.GetMaxFreeAreaSize(), 4096u - 44 - 16);
    EXPECT_EQ(heap.nCheckHeap(), 0);
}

TEST_F(MemoryAllocator, AlignFailuresNotify) {
    InitHeap(1024);
    CRecordingCallBack cb;
    CMemoryAllocator::SetAndGetCallbackInterfacePtr(&cb, false);
    EXPECT_EQ(m_heap.Align(8, 48, Tag(5)), nullptr);  // not a power of two
    // The request rounds to 912 and would fit the 944 free bytes unaligned. From the 512 boundary
    // it would end at 1424, past the 1024-byte buffer.
    EXPECT_EQ(m_heap.Align(900, 512, Tag(5)), nullptr);  // no block leaves room for the gap
    EXPECT_EQ(m_heap.Align(2000, 16, Tag(5)), nullptr);  // unit alignment: Alloc, then slot 2 as well
    const std::vector<CRecordingCallBack::SEvent> expected = {
        {2, nullptr, 8, 48, 5}, {2, nullptr, 900, 512, 5}, {1, nullptr, 2000, 0, 5}, {2, nullptr, 2000, 16, 5}};
    EXPECT_EQ(cb.events, expected);
    EXPECT_EQ(m_heap.Dump(), 0);
    EXPECT_EQ(m_heap.nCheckHeap(), 0);
}

TEST_F(MemoryAllocator, ReallocKeepsLargeEnoughBlocksAndMovesOthers) {
    InitHeap(4096);
    uint8_t* p = static_cast<uint8_t*>(m_heap.Alloc(40, Tag(10)));
    ASSERT_NE(p, nullptr);
    // All 48 bytes of the rounded payload are filled, not just the 40 asked for, since the move
    // further down must carry the whole payload over.
    for (uint32_t i = 0; i < 48; ++i) {
        memtest::WriteUnchecked(p + i, static_cast<uint8_t>(i));
    }
    // Smaller or equal: same block, new record.
    EXPECT_EQ(m_heap.Realloc(p, 8, Tag(11)), p);
    EXPECT_EQ(m_heap.Realloc(p, 48, Tag(11)), p);
    EXPECT_EQ(m_heap.SizeOf(p), 48u);
    // Keeping the block in place still rewrites its record, so its 48 bytes move from tag 10 to
    // tag 11 in the per-tag totals.
    EXPECT_EQ(m_heap.GetUsedSize(10), 0u);
    EXPECT_EQ(m_heap.GetUsedSize(11), 48u);
    EXPECT_EQ(m_heap.GetAllocInfoOf(p)->tag, 11);

    // Larger: the payload moves whole and the old block is released.
    void* guard = m_heap.Alloc(16, Tag(1));
    uint8_t* q = static_cast<uint8_t*>(m_heap.Realloc(p, 200, Tag(12)));
    ASSERT_NE(q, nullptr);
    EXPECT_NE(q, p);
    for (uint32_t i = 0; i < 48; ++i) {
        ASSERT_EQ(q[i], i);
    }
    EXPECT_EQ(m_heap.GetUsedSize(), 16u + 208u);
    EXPECT_EQ(m_heap.GetUsedSize(12), 208u);
    EXPECT_EQ(m_heap.Dump(), 2);

    // Failure leaves the block as it was.
    CRecordingCallBack cb;
    CMemoryAllocator::SetAndGetCallbackInterfacePtr(&cb, false);
    // The new block is sought before the old one is given up, so on failure q keeps its size, tag
    // and contents, and the caller still owns it.
    EXPECT_EQ(m_heap.Realloc(q, 100000, Tag(13)), nullptr);
    EXPECT_EQ(cb.events, (std::vector<CRecordingCallBack::SEvent>{{1, nullptr, 100000, 0, 13}, {3, q, 100000, 0, 13}}));
    EXPECT_EQ(m_heap.SizeOf(q), 208u);
    EXPECT_EQ(m_heap.GetAllocInfoOf(q)->tag, 12);
    EXPECT_EQ(q[47], 47);

    // A null pointer is a plain allocation.
    void* r = m_heap.Realloc(nullptr, 24, Tag(14));
    EXPECT_EQ(m_heap.SizeOf(r), 32u);
    EXPECT_EQ(m_heap.GetUsedSize(14), 32u);
    m_heap.Free(guard);
    EXPECT_EQ(m_heap.nCheckHeap(), 0);
}

TEST_F(MemoryAllocator, RealignStaysOnlyWhenAlignedAndLargeEnough) {
    InitHeap(65536);
    uint8_t* p = static_cast<uint8_t*>(m_heap.Align(64, 128, Tag(1)));
    ASSERT_NE(p, nullptr);
    std::memset(p, 0x11, 64);
    EXPECT_EQ(m_heap.Realign(p, 64, 64, Tag(2)), p);
    EXPECT_EQ(m_heap.GetAllocInfoOf(p)->tag, 2);

    // Aligned but too small: moves, copying the whole old payload.
    uint8_t* q = static_cast<uint8_t*>(m_heap.Realign(p, 300, 128, Tag(3)));
    ASSERT_NE(q, nullptr);
    EXPECT_NE(q, p);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(q) % 128, 0u);
    EXPECT_TRUE(std::all_of(q, q + 64, [](uint8_t b) { return b == 0x11; }));

    // Large enough but misaligned: moves, copying only the requested bytes.
    memtest::FillUnchecked(q, 0x22, m_heap.SizeOf(q));
    // q lies a few hundred bytes past a 4 KiB boundary, so it cannot be a multiple of 8192 and has
    // to move. The new payload is 48 bytes against q's 304 or so; copying the old payload whole
    // would run over the next block.
    uint8_t* r = static_cast<uint8_t*>(m_heap.Realign(q, 40, 8192, Tag(4)));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(r) % 8192, 0u);
    EXPECT_EQ(m_heap.SizeOf(r), 48u);
    EXPECT_TRUE(std::all_of(r, r + 40, [](uint8_t b) { return b == 0x22; }));
    EXPECT_EQ(m_heap.Dump(), 1);
    EXPECT_EQ(m_heap.GetUsedSize(4), 48u);

    CRecordingCallBack cb;
    CMemoryAllocator::SetAndGetCallbackInterfacePtr(&cb, false);
    EXPECT_EQ(m_heap.Realign(r, 1u << 20, 64, Tag(5)), nullptr);
    EXPECT_EQ(cb.events, (std::vector<CRecordingCallBack::SEvent>{{2, nullptr, 1u << 20, 64, 5}, {4, r, 1u << 20, 64, 5}}));
    EXPECT_EQ(m_heap.GetUsedSize(4), 48u);
    EXPECT_EQ(m_heap.nCheckHeap(), 0);
}

TEST_F(MemoryAllocator, AccountingByTagWatermarkAndClear) {
    InitHeap(4096);
    void* a = m_heap.Alloc(16, Tag(40));
    void* b = m_heap.Alloc(32, Tag(2));
    void* c = m_heap.AllocZ(48, Tag(40));
    EXPECT_EQ(m_heap.GetUsedSize(), 96u);
    EXPECT_EQ(m_heap.GetUsedSize(40), 64u);
    EXPECT_EQ(m_heap.GetUsedSize(2), 32u);
    EXPECT_EQ(m_heap.GetUsedSize(3), 0u);
    EXPECT_EQ(m_heap.GetWaterMark(), 96u);
    const ovra::S_MEM_ALLOC_INFO full{9, 0x1234, 0xDEADBEEF};
    void* d = m_heap.Alloc(16, full);
    EXPECT_EQ(m_heap.GetAllocInfoOf(d)->sub, 0x1234);
    EXPECT_EQ(m_heap.GetAllocInfoOf(d)->user, 0xDEADBEEFu);

    m_heap.Free(b);
    EXPECT_EQ(m_heap.GetWaterMark(), 112u);
    m_heap.ClearWaterMark();
    // Clearing the watermark sets it to the current use, not to zero: 112 minus the freed 32 is
    // 80. Clear, further down, drops it to 0 because no block is left.
    EXPECT_EQ(m_heap.GetWaterMark(), 80u);
    m_heap.Free(a);
    m_heap.Free(c);
    m_heap.Free(d);
    EXPECT_EQ(m_heap.GetUsedSize(), 0u);
    EXPECT_EQ(m_heap.GetWaterMark(), 80u);
    EXPECT_EQ(m_heap.Dump(), 0);

    m_heap.Alloc(500, Tag(1));
    m_heap.Alloc(500, Tag(1));
    m_heap.Clear();
    EXPECT_EQ(m_heap.GetUsedSize(), 0u);
    EXPECT_EQ(m_heap.GetWaterMark(), 0u);
    EXPECT_EQ(m_heap.Dump(), 0);
    EXPECT_EQ(m_heap.GetMaxFreeAreaSize(), 4096u - kTable - kHeader);
    EXPECT_EQ(m_heap.nCheckHeap(), 0);

    // Term forgets the pool without touching the memory.
    uint8_t* e = static_cast<uint8_t*>(m_heap.Alloc(16, Tag(1)));
    e[0] = 0x77;
    m_heap.Term();
    EXPECT_EQ(m_heap.Dump(), -1);
    EXPECT_EQ(m_heap.GetPoolSize(), 0u);
    // The buffer belongs to the fixture, not to the heap, so the byte can still be read after
    // Term.
    EXPECT_EQ(e[0], 0x77);
}

TEST_F(MemoryAllocator, ZeroFillingVariantsClearTheRequestedBytes) {
    InitHeap(4096);
    // The fill starts at the first payload, leaving the table and the one header intact, and
    // covers exactly the 4016 free bytes. Without it the buffer's initial zeros would hide a
    // missing clear.
    memtest::FillUnchecked(m_buffer->pData() + kTable + kHeader, 0xAA, 4096 - kTable - kHeader);
    uint8_t* p = static_cast<uint8_t*>(m_heap.AllocZ(40, Tag(1)));
    uint8_t* q = static_cast<uint8_t*>(m_heap.AlignZ(100, 256, Tag(1)));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(std::all_of(p, p + 40, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(memtest::bHoldsUnchecked(p + 40, 0xAA, 1));  // only the requested bytes
    EXPECT_TRUE(std::all_of(q, q + 100, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(m_heap.AllocZ(100000, Tag(1)), nullptr);
    EXPECT_EQ(m_heap.AlignZ(100000, 64, Tag(1)), nullptr);
}

TEST_F(MemoryAllocator, ProcessWideSettingsAreStoredAndReturned) {
    CRecordingCallBack cb;
    EXPECT_EQ(CMemoryAllocator::SetAndGetCallbackInterfacePtr(&cb, false), &cb);
    // With true as the second argument the call is a pure read: the null pointer passed in is
    // ignored and the stored one comes back.
    EXPECT_EQ(CMemoryAllocator::SetAndGetCallbackInterfacePtr(nullptr, true), &cb);
    EXPECT_EQ(CMemoryAllocator::SetAndGetCallbackInterfacePtr(nullptr, false), nullptr);

    EXPECT_EQ(CMemoryAllocator::SetAndGetBreakAllocPtr(1234, false), 1234u);
    EXPECT_EQ(CMemoryAllocator::SetAndGetBreakAllocPtr(99, true), 1234u);
    // TearDown resets the callback but not this value or the dump flags, so the test puts both
    // back itself.
    CMemoryAllocator::SetAndGetBreakAllocPtr(0, false);

    const struct {
        bool a, b, c;
        uint32_t packed;
    } kCases[] = {{true, false, false, 4}, {false, true, false, 2}, {false, false, true, 1}, {true, true, true, 7}};
    for (const auto& c : kCases) {
        EXPECT_EQ(CMemoryAllocator::EnableInternalDump(c.a, c.b, c.c, false), c.packed);
        EXPECT_EQ(CMemoryAllocator::EnableInternalDump(false, false, false, true), c.packed);
    }
    CMemoryAllocator::EnableInternalDump(false, false, false, false);
}

// Damage done to a heap is reported by the check, each at its own step; DumpOnlyCheck still
// answers the number of blocks in use.
struct SDamageTarget {
    void* first;      // used, the first block
    void* used;       // used, 32 bytes, followed by freeBlock
    void* freeBlock;  // free, 48 bytes, alone in its list
    void* tail;       // used, the last block
};

TEST_F(MemoryAllocator, HeapCheckNamesTheFirstBrokenRule) {
    using memtest::pHeaderWords;
    // Header word 0 is the offset of the preceding block, word 1 the size, negative while in use,
    // and words 2 and 3 the previous and next list links of a free block. The damage member is a
    // plain function pointer, so the lambdas cannot capture.
    const struct {
        const char* what;
        int32_t expected;
        void (*damage)(const SDamageTarget&);
    } kCases[] = {
        {"first block has a predecessor", 1, [](const SDamageTarget& t) { pHeaderWords(t.first)[0] = 0; }},
        {"successor of a used block points elsewhere", 2,
         [](const SDamageTarget& t) { pHeaderWords(t.freeBlock)[0] += 16; }},
        {"sizes no longer add up", 3,
         [](const SDamageTarget& t) { pHeaderWords(t.tail)[1] -= 16; }},  // one unit larger
        {"list head has a predecessor", 4, [](const SDamageTarget& t) { pHeaderWords(t.freeBlock)[2] = 64; }},
        {"list link leaves the pool", 4, [](const SDamageTarget& t) { pHeaderWords(t.freeBlock)[3] = 0x100000; }},
        {"list link loops", 4,
         [](const SDamageTarget& t) {
             // Links are offsets from the start of the memory. With first's payload at 80 and
             // freeBlock's at 160, this gives 160 - 80 + 64 = 144, the offset of freeBlock's own
             // header.
             const uint32_t self = static_cast<uint32_t>(static_cast<uint8_t*>(t.freeBlock) - 16 -
                                                         static_cast<uint8_t*>(t.first) + 16 + kTable);
             pHeaderWords(t.freeBlock)[3] = self;
         }},
        {"free sums differ", 5,
         [](const SDamageTarget& t) {
             // Used 32 then free 48 becomes used 48 then a free 32 that no list holds.
             pHeaderWords(t.used)[1] = static_cast<uint32_t>(-48);
             // With used grown to 48 bytes, the next header belongs at 160, where freeBlock's
             // payload began. The copy keeps the predecessor, and 32 bytes after it end at 208,
             // where the following block starts, so the walk still adds up. The list still finds
             // the old header at 144 with 48 bytes, hence 48 against 32.
             uint32_t* moved = pHeaderWords(static_cast<uint8_t*>(t.freeBlock) + 16);
             std::memcpy(moved, pHeaderWords(t.freeBlock), 16);
             moved[1] = 32;
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        InitHeap(1024);
        SDamageTarget t{};
        t.first = m_heap.Alloc(16, Tag(1));
        t.used = m_heap.Alloc(32, Tag(1));
        t.freeBlock = m_heap.Alloc(48, Tag(1));
        m_heap.Alloc(16, Tag(1));
        // The tail is taken before freeBlock is released; in the other order the tail would remain
        // free and freeBlock would not be the one free block in the pool.
        t.tail = pTakeRest();
        m_heap.Free(t.freeBlock);
        ASSERT_EQ(m_heap.nCheckHeap(), 0);
        for (void* p : {t.first, t.used, t.freeBlock, t.tail}) {
            memtest::AllowHeaderDamage(p);
        }
        c.damage(t);
        EXPECT_EQ(m_heap.nCheckHeap(), c.expected);
        EXPECT_EQ(m_heap.DumpOnlyCheck(), m_heap.Dump());
        // Four blocks are in use: first, used, the unnamed 16-byte one and the tail. None of the
        // damage turns a used block into a free one or back, so the count holds in every case.
        EXPECT_EQ(m_heap.Dump(), 4);
    }
}

}  // namespace
