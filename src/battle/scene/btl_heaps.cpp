// The battle's heaps: each block taken is checked, each taken block is given back.
#include "battle/scene/btl_heaps.h"

#include <cstdio>

#include "core/file/err_log_file.h"
#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"

namespace {

// Takes blocks of memory from one source, sets a caller's allocator over each, and undoes both in
// reverse. Taking and releasing each look the source up anew, so it must stay the same while a
// block is held, or the block goes back to an allocator it didn't come from.
ovra::IMemoryAllocator* s_pSource = nullptr;

// The allocators' parameters of every heap of the program.
constexpr int32_t kAlignShift = 4;
constexpr int32_t kClassShift = 4;
constexpr int32_t kClassCount = 16;

}  // namespace

namespace btl_heap {

ovra::IMemoryAllocator* pGetBlockSource()
{
    if (s_pSource != nullptr) {
        return s_pSource;
    }
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

void SetBlockSource(ovra::IMemoryAllocator* source) { s_pSource = source; }

// The caller owns heap and block and passes the same pair to Release. A block still held must be
// released first, because block is nulled at once and its old address is lost.
bool bTake(ovra::CMemoryAllocator* heap, void*& block, uint32_t size)
{
    block = nullptr;
    ovra::IMemoryAllocator* source = pGetBlockSource();
    if (heap == nullptr || source == nullptr) {
        g_ErrLogFile.Write("battle: no allocator for the battle's heaps\n");
        return false;
    }
    block = source->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        char line[96];
        std::snprintf(line, sizeof(line), "battle: a heap of %u bytes cannot be had\n", static_cast<unsigned>(size));
        g_ErrLogFile.Write(line);
        return false;
    }
    if (!heap->Init(block, size, kAlignShift, kClassShift, kClassCount)) {
        source->Free(block);
        block = nullptr;
        g_ErrLogFile.Write("battle: a heap cannot be set over its block\n");
        return false;
    }
    return true;
}

void Release(ovra::CMemoryAllocator* heap, void*& block)
{
    if (block == nullptr) {
        return;
    }
    if (heap != nullptr) {
        // The allocator ends while its memory is still held; after Free it would be running over
        // returned memory.
        heap->Term();
    }
    if (ovra::IMemoryAllocator* source = pGetBlockSource()) {
        source->Free(block);
    }
    block = nullptr;
}

}  // namespace btl_heap
