// Seeded random traffic on the engine heap against a shadow model of the live blocks: the heap
// check holds after every step, blocks never overlap, contents survive moves, accounting matches.
#include "core/memory/memory_allocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "memory_allocator_test_support.h"

namespace {

using memtest::CBackingBuffer;
using memtest::Tag;
using ovra::CMemoryAllocator;

struct SLive {
    // May exceed the size asked for. It stays as it is when a resize is served in place, because
    // the heap's used size is expected not to change then.
    uint32_t payload;  // SizeOf when handed out
    uint8_t fill;
    uint16_t tag;
};

// Holds one heap and a record of what should be live in it. Each operation updates both, and a
// mismatch is a fatal assertion. Those assertions return only from the method they are in, so the
// caller must test HasFatalFailure.
class CHeapModel {
public:
    CHeapModel(uint32_t size, int32_t alignShift, int32_t classShift, int32_t classCount, uint32_t seed)
        : m_buffer(size), m_rng(seed), m_unit(1u << alignShift)
    {
        // Kept as a flag because gtest's fatal assertions cannot be used in a constructor; the
        // test asserts it before the first step.
        m_bReady = m_heap.Init(m_buffer.pData(), size, alignShift, classShift, classCount);
    }

    bool bReady() const { return m_bReady; }

    void Step()
    {
        // Shares in percent: 30 Alloc, 5 AllocZ, 15 Align, 13 Realloc, 9 Realign, 27 Free and 1
        // water mark reset.
        const uint32_t op = Pick(100);
        if (op < 30) {
            DoAlloc(false);
        } else if (op < 35) {
            DoAlloc(true);
        } else if (op < 50) {
            DoAlign();
        } else if (op < 63) {
            DoRealloc();
        } else if (op < 72) {
            DoRealign();
        } else if (op < 99) {
            DoFree();
        } else {
            m_heap.ClearWaterMark();
            // Read again after the reset, or the next accounting check would demand the old,
            // higher peak.
            m_lastWaterMark = m_heap.GetWaterMark();
        }
        CheckAccounting();
    }

    // Every live block still holds its pattern, lies inside the pool and overlaps no other.
    void CheckContents() const
    {
        // The map is sorted by address, so requiring each block to start at or after the end of
        // the one before it rules out overlap between any two.
        const uint8_t* lower = m_buffer.pData();
        for (const auto& [p, live] : m_live) {
            ASSERT_GE(p, lower) << "blocks overlap or leave the pool";
            ASSERT_LE(p + live.payload, m_buffer.pData() + m_buffer.uiSize());
            ASSERT_TRUE(bHolds(p, live.payload, live.fill));
            lower = p + live.payload;
        }
        for (uint16_t tag = 0; tag < 4; ++tag) {
            uint32_t sum = 0;
            for (const auto& [p, live] : m_live) {
                sum += live.tag == tag ? live.payload : 0;
            }
            ASSERT_EQ(m_heap.GetUsedSize(tag), sum);
        }
    }

    void FreeAll()
    {
        while (!m_live.empty()) {
            m_heap.Free(m_live.begin()->first);
            m_live.erase(m_live.begin());
            ASSERT_EQ(m_heap.nCheckHeap(), 0);
        }
        ASSERT_EQ(m_heap.GetUsedSize(), 0u);
        // With nothing live, all space must have merged into one free block: the pool less 16
        // bytes rounded up to the unit, which is 16 for units 4 and 16, and 32 for unit 32.
        ASSERT_EQ(m_heap.GetMaxFreeAreaSize(), m_heap.GetPoolSize() - ((m_unit + 15) & ~(m_unit - 1)));
    }

    uint32_t uiSuccesses() const { return m_successes; }
    uint32_t uiFailures() const { return m_failures; }

private:
    // Gives 0 to n - 1. n must not be 0, since n - 1 would wrap to the largest value.
    uint32_t Pick(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(m_rng); }

    uint32_t RandomSize()
    {
        // Six in ten requests are 0 to 64 bytes, three are below 600 and one is below 12000, so
        // zero-size requests occur too.
        const uint32_t kind = Pick(10);
        if (kind < 6) {
            return Pick(65);
        }
        if (kind < 9) {
            return Pick(600);
        }
        return Pick(12000);
    }

    // Powers of two from 1 to 4096, thus also alignments below the heap's unit.
    uint32_t RandomAlign() { return 1u << Pick(13); }

    uint32_t Rounded(uint32_t size) const
    {
        // With a unit of 16, 33 becomes 48; 0 stays 0 here and is then raised to one whole unit.
        const uint32_t r = (size + m_unit - 1) & ~(m_unit - 1);
        return r == 0 ? m_unit : r;
    }

    static bool bHolds(const uint8_t* p, uint32_t n, uint8_t fill)
    {
        return memtest::bHoldsUnchecked(p, fill, n);
    }

    uint8_t* pRandomLive()
    {
        if (m_live.empty()) {
            return nullptr;
        }
        auto it = m_live.begin();
        std::advance(it, Pick(static_cast<uint32_t>(m_live.size())));
        return it->first;
    }

    // Records a block just handed out and overwrites its payload. A caller that moved a block must
    // therefore check the carried contents first, and must erase the old entry first in case the
    // address is the same.
    void Adopt(uint8_t* p, uint32_t request, uint32_t align, uint16_t tag)
    {
        ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % std::max(align, m_unit), 0u);
        const uint32_t payload = m_heap.SizeOf(p);
        ASSERT_GE(payload, Rounded(request));
        ASSERT_EQ(m_heap.GetAllocInfoOf(p)->tag, tag);
        // Setting the low bit keeps the pattern from ever being 0, even when the counter wraps, so
        // it differs from zeroed memory. Neighbouring counts can share a value: 2 and 3 both give
        // 3.
        const uint8_t fill = static_cast<uint8_t>(m_nextFill++ | 1);
        memtest::FillUnchecked(p, fill, payload);
        m_live[p] = SLive{payload, fill, tag};
        ++m_successes;
    }

    void DoAlloc(bool zeroed)
    {
        const uint32_t size = RandomSize();
        const uint16_t tag = static_cast<uint16_t>(Pick(4));
        // Must be read before the allocation, which can itself use up the largest free block.
        const uint32_t maxFree = m_heap.GetMaxFreeAreaSize();
        uint8_t* p = static_cast<uint8_t*>(zeroed ? m_heap.AllocZ(size, Tag(tag)) : m_heap.Alloc(size, Tag(tag)));
        // The search fails exactly when no free block is large enough.
        ASSERT_EQ(p != nullptr, maxFree >= Rounded(size)) << size;
        if (p == nullptr) {
            ++m_failures;
            return;
        }
        if (zeroed) {
            // Only the bytes asked for are required to be zero, not the rounding behind them.
            ASSERT_TRUE(bHolds(p, size, 0));
        }
        Adopt(p, size, 0, tag);
    }

    void DoAlign()
    {
        const uint32_t size = RandomSize();
        const uint32_t align = RandomAlign();
        const uint16_t tag = static_cast<uint16_t>(Pick(4));
        uint8_t* p = static_cast<uint8_t*>(m_heap.Align(size, align, Tag(tag)));
        // A failure is only counted here; unlike in DoAlloc, the largest free size is not used to
        // predict it.
        if (p == nullptr) {
            ++m_failures;
            return;
        }
        Adopt(p, size, align, tag);
    }

    void DoRealloc()
    {
        uint8_t* old = pRandomLive();
        if (old == nullptr) {
            return;
        }
        const SLive before = m_live[old];
        const uint32_t size = RandomSize();
        const uint16_t tag = static_cast<uint16_t>(Pick(4));
        uint8_t* p = static_cast<uint8_t*>(m_heap.Realloc(old, size, Tag(tag)));
        if (p == nullptr) {
            // Failing is allowed only when the block had to grow. The old block must survive with
            // its tag, so its entry stays in the model and its pattern is checked later.
            ASSERT_LT(before.payload, size);
            ASSERT_EQ(m_heap.GetAllocInfoOf(old)->tag, before.tag);
            ++m_failures;
            return;
        }
        // A request that fits, size 0 included, must keep the address and change only the tag.
        // With a payload of 64, asking for 33 leaves 64 on record.
        if (before.payload >= size) {
            ASSERT_EQ(p, old);
            m_live[old].tag = tag;
            ASSERT_EQ(m_heap.GetAllocInfoOf(p)->tag, tag);
            return;
        }
        ASSERT_TRUE(bHolds(p, before.payload, before.fill));
        m_live.erase(old);
        Adopt(p, size, 0, tag);
    }

    void DoRealign()
    {
        uint8_t* old = pRandomLive();
        if (old == nullptr) {
            return;
        }
        const SLive before = m_live[old];
        const uint32_t size = RandomSize();
        const uint32_t align = RandomAlign();
        const uint16_t tag = static_cast<uint16_t>(Pick(4));
        // Staying needs both a fitting address and enough payload. A block at a multiple of 16 but
        // not of 64 has to move for an alignment of 64 even if it shrinks.
        const bool bStays = reinterpret_cast<uintptr_t>(old) % align == 0 && before.payload >= size;
        uint8_t* p = static_cast<uint8_t*>(m_heap.Realign(old, size, align, Tag(tag)));
        if (p == nullptr) {
            ASSERT_FALSE(bStays);
            ++m_failures;
            return;
        }
        if (bStays) {
            ASSERT_EQ(p, old);
            m_live[old].tag = tag;
            return;
        }
        // A move made for alignment may also shrink: from 600 bytes to 40, only the first 40 have
        // to carry over.
        ASSERT_TRUE(bHolds(p, std::min(before.payload, size), before.fill));
        m_live.erase(old);
        Adopt(p, size, align, tag);
    }

    void DoFree()
    {
        uint8_t* p = pRandomLive();
        if (p == nullptr) {
            m_heap.Free(nullptr);
            return;
        }
        // Checked before the release, as the last chance to notice that other traffic wrote into
        // this block.
        ASSERT_TRUE(bHolds(p, m_live[p].payload, m_live[p].fill));
        m_heap.Free(p);
        m_live.erase(p);
    }

    void CheckAccounting()
    {
        ASSERT_EQ(m_heap.nCheckHeap(), 0);
        uint32_t used = 0;
        for (const auto& [p, live] : m_live) {
            used += live.payload;
        }
        ASSERT_EQ(m_heap.GetUsedSize(), used);
        ASSERT_EQ(m_heap.Dump(), static_cast<int32_t>(m_live.size()));
        ASSERT_EQ(m_heap.DumpOnlyCheck(), static_cast<int32_t>(m_live.size()));
        // Between resets the mark may never fall, nor lie below what is in use now.
        ASSERT_GE(m_heap.GetWaterMark(), std::max(used, m_lastWaterMark));
        m_lastWaterMark = m_heap.GetWaterMark();
    }

    CBackingBuffer m_buffer;
    // Declared after the buffer so that it is destroyed first, while its memory still exists.
    CMemoryAllocator m_heap;
    std::mt19937 m_rng;
    uint32_t m_unit;
    bool m_bReady = false;
    std::map<uint8_t*, SLive> m_live;
    uint8_t m_nextFill = 1;
    uint32_t m_lastWaterMark = 0;
    uint32_t m_successes = 0;
    uint32_t m_failures = 0;
};

TEST(MemoryAllocatorStress, RandomTrafficKeepsTheHeapSound) {
    const struct {
        uint32_t size;
        int32_t alignShift;
        int32_t classShift;
        int32_t classCount;
        uint32_t seed;
    } kConfigs[] = {
        {256 * 1024, 4, 4, 16, 1},  // the program's shape
        {96 * 1024, 4, 4, 16, 2},   // tight: many failures
        {128 * 1024, 2, 4, 11, 3},  // unit smaller than the header
        {128 * 1024, 5, 5, 8, 4},   // unit larger than the header
        {128 * 1024, 4, 6, 1, 5},   // one class
        {128 * 1024, 4, 3, 32, 6},  // class shift raised to the unit
    };
    for (const auto& c : kConfigs) {
        SCOPED_TRACE(testing::Message() << "config seed " << c.seed);
        CHeapModel model(c.size, c.alignShift, c.classShift, c.classCount, c.seed);
        ASSERT_TRUE(model.bReady());
        for (int step = 0; step < 4000; ++step) {
            SCOPED_TRACE(step);
            model.Step();
            if (testing::Test::HasFatalFailure()) {
                return;
            }
            // True at steps 199, 399 and so on to 3999, so the costlier content scan also covers
            // the final state.
            if (step % 200 == 199) {
                model.CheckContents();
                if (testing::Test::HasFatalFailure()) {
                    return;
                }
            }
        }
        // Guards against a run that proves little: enough blocks must have been adopted and at
        // least one request refused. Resizes served in place count as neither.
        EXPECT_GT(model.uiSuccesses(), 1000u);
        EXPECT_GT(model.uiFailures(), 0u);
        model.FreeAll();
    }
}

}  // namespace
