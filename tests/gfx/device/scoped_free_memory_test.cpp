// The allocation guard of resource creation: what is not saved goes back to its allocator.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "gfx/device/scoped_free_memory.h"

namespace scoped_free_memory_test {

TEST(ScopedFreeMemoryTest, UnsavedBlocksAreFreedAndSavedOnesKept)
{
    std::vector<uint8_t> heap(64 * 1024);
    ovra::CMemoryAllocator allocator;
    ASSERT_TRUE(allocator.Init(heap.data(), static_cast<uint32_t>(heap.size()), 4, 4, 16));
    const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(5);

    // Declared outside the inner scope, because the pointer must outlive the guards whose
    // destructors run at its closing brace.
    void* kept = nullptr;
    {
        ovra::ScopedFreeMemory<void> dropped(allocator.Alloc(100, info), &allocator);
        ovra::ScopedFreeMemory<uint32_t> saved(static_cast<uint32_t*>(allocator.Alloc(200, info)), &allocator);
        // A guard over null must leave the allocator's count as it was.
        ovra::ScopedFreeMemory<void> none(nullptr, &allocator);
        ASSERT_NE(dropped.get(), nullptr);
        kept = saved.get();
        saved.Save();
    }
    // Equality proves both halves at once: the 100-byte block went back, and the saved 200-byte
    // one is the only block still charged.
    EXPECT_EQ(allocator.GetUsedSize(), allocator.SizeOf(kept));
    allocator.Free(kept);
    EXPECT_EQ(allocator.GetUsedSize(), 0u);
}

}  // namespace scoped_free_memory_test
