// The engine heap's answers over long seeded traffic, folded into one digest per heap shape that the
// heap has always given: every block handed out (its offset in the pool), its size, each failure and
// its notification, the accounting, the largest free area, the heap check, and the pool's bytes
// (headers and free lists included) now and then. A change of the heap's code that keeps its answers
// keeps the digests; one that hands out another block, or leaves another word in the pool, does not.
#include "core/memory/memory_allocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "memory_allocator_test_support.h"

namespace {

using memtest::CBackingBuffer;
using memtest::CRecordingCallBack;
using memtest::Tag;
using ovra::CMemoryAllocator;

// A 64-bit FNV-1a fold.
class CDigest {
public:
    void Add(uint64_t value)
    {
        for (int32_t b = 0; b < 8; ++b) {
            m_uiHash = (m_uiHash ^ (value >> (8 * b) & 0xFFu)) * 0x100000001B3ull;
        }
    }
    // Folds the heap's memory whole, headers and free space too: unchecked where the address checker
    // watches the heap.
    QUOR_HEAP_INTERNALS void AddBytes(const uint8_t* p, uint32_t n)
    {
        for (uint32_t i = 0; i < n; ++i) {
            m_uiHash = (m_uiHash ^ p[i]) * 0x100000001B3ull;
        }
    }
    uint64_t uiGet() const { return m_uiHash; }

private:
    uint64_t m_uiHash = 0xCBF29CE484222325ull;
};

struct SShape {
    uint32_t uiSize;
    uint32_t uiSkew;
    int32_t nAlignShift;
    int32_t nClassShift;
    int32_t nClassCount;
    uint32_t uiSeed;
    uint64_t uiDigest;
};

uint64_t uiTraceDigest(const SShape& shape)
{
    CRecordingCallBack callBack;
    CMemoryAllocator::SetAndGetCallbackInterfacePtr(&callBack, false);
    CBackingBuffer buffer(shape.uiSize, shape.uiSkew);
    CMemoryAllocator heap;
    CDigest digest;
    digest.Add(heap.Init(buffer.pData(), shape.uiSize, shape.nAlignShift, shape.nClassShift, shape.nClassCount));
    std::mt19937 random(shape.uiSeed);
    const auto pick = [&random](uint32_t n) { return static_cast<uint32_t>(random() % n); };
    // Mostly small blocks, some large, now and then one past the pool.
    const auto size = [&]() -> uint32_t {
        const uint32_t kind = pick(100);
        return kind < 60 ? pick(256) : kind < 90 ? pick(4096) : kind < 99 ? pick(shape.uiSize / 8) : shape.uiSize;
    };
    const uint32_t kAligns[] = {0, 4, 8, 16, 32, 64, 128, 256, 4096, 48};
    std::vector<uint8_t*> live;
    const auto offset = [&](const void* p) -> uint64_t {
        return p == nullptr ? ~0ull : static_cast<uint64_t>(static_cast<const uint8_t*>(p) - buffer.pData());
    };
    const auto took = [&](void* p, uint32_t step) {
        digest.Add(offset(p));
        if (p != nullptr) {
            digest.Add(heap.SizeOf(p));
            // The payload's bytes mark the step, so that the pool's bytes tell the blocks apart.
            memtest::FillUnchecked(p, static_cast<uint8_t>(step), std::min<uint32_t>(heap.SizeOf(p), 64));
            live.push_back(static_cast<uint8_t*>(p));
        }
    };
    for (uint32_t step = 0; step < 6000; ++step) {
        const uint32_t op = pick(100);
        const uint16_t tag = static_cast<uint16_t>(pick(4));
        const size_t victim = live.empty() ? 0 : pick(static_cast<uint32_t>(live.size()));
        if (op < 28) {
            took(heap.Alloc(size(), Tag(tag)), step);
        } else if (op < 33) {
            took(heap.AllocZ(size(), Tag(tag)), step);
        } else if (op < 43) {
            took(heap.Align(size(), kAligns[pick(10)], Tag(tag)), step);
        } else if (op < 53 && !live.empty()) {
            void* p = live[victim];
            void* q = heap.Realloc(p, size(), Tag(tag));
            if (q != nullptr) {
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(victim));
            }
            took(q, step);
        } else if (op < 60 && !live.empty()) {
            void* p = live[victim];
            // Not 48: whether a block already lies on a multiple of it depends on where the pool lies.
            void* q = heap.Realign(p, size(), kAligns[pick(9)], Tag(tag));
            if (q != nullptr) {
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(victim));
            }
            took(q, step);
        } else if (op < 97 && !live.empty()) {
            heap.Free(live[victim]);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(victim));
        } else if (op < 98) {
            heap.ClearWaterMark();
        } else if (op < 99) {
            heap.Free(nullptr);
            took(heap.Realloc(nullptr, size(), Tag(tag)), step);
        } else if (pick(8) == 0) {
            heap.Clear();
            live.clear();
        }
        digest.Add(heap.GetUsedSize());
        digest.Add(heap.GetWaterMark());
        digest.Add(heap.GetMaxFreeAreaSize());
        digest.Add(static_cast<uint64_t>(heap.nCheckHeap()));
        if (step % 500 == 0) {
            digest.Add(static_cast<uint64_t>(heap.Dump()));
            for (uint16_t t = 0; t < 4; ++t) {
                digest.Add(heap.GetUsedSize(t));
            }
            digest.AddBytes(buffer.pData(), buffer.uiSize());
        }
    }
    for (const CRecordingCallBack::SEvent& e : callBack.events) {
        digest.Add(static_cast<uint64_t>(e.slot));
        digest.Add(offset(e.p));
        digest.Add(e.size);
        digest.Add(e.align);
        digest.Add(e.tag);
    }
    digest.AddBytes(buffer.pData(), buffer.uiSize());
    CMemoryAllocator::SetAndGetCallbackInterfacePtr(nullptr, false);
    return digest.uiGet();
}

TEST(MemoryAllocatorTrace, EveryShapeGivesTheAnswersItHasAlwaysGiven) {
    const SShape kShapes[] = {
        // The program's shape, on a small heap that runs full and a large one.
        {64u << 10, 0, 4, 4, 16, 1, 0xd765d1ba2bc0c45eull},
        {1u << 20, 0, 4, 4, 16, 2, 0x4e9ec2714979cc13ull},
        // Blocks off a 4 KiB boundary, other units, class steps and class counts.
        {256u << 10, 4, 2, 3, 8, 3, 0x9d97d4d6ad1a88e4ull},
        {256u << 10, 12, 5, 4, 4, 4, 0x49e3725f56943e93ull},
        {256u << 10, 0, 4, 6, 32, 5, 0xc991ba8cc8d624ffull},
        {128u << 10, 8, 3, 0, 1, 6, 0xbe984ae82539ed85ull},
    };
    for (const SShape& shape : kShapes) {
        EXPECT_EQ(uiTraceDigest(shape), shape.uiDigest) << "heap of " << shape.uiSize << " bytes, seed " << shape.uiSeed;
    }
}

}  // namespace
