// The MEM1 area's size and the MEM1 and foreground frame heaps, each over one static block.
#include "platform/proc/proc_memory.h"

#include <mutex>

#include "platform/kernel/os_heap_checker.h"

struct SMEMHeap {
    uint8_t* pStart;
    uint32_t uiSize;
    uint32_t uiUsed;  // bytes taken from the start
    bool bWatched;    // the checker has been told the free part is out of bounds
};

namespace {

alignas(64) uint8_t s_aForeground[kProcForegroundSize];
SMEMHeap s_Foreground = {s_aForeground, kProcForegroundSize, 0, false};
alignas(64) uint8_t s_aMem1[kProcMem1HeapSize];
SMEMHeap s_Mem1 = {s_aMem1, kProcMem1HeapSize, 0, false};
std::mutex s_Lock;

bool bValidAlign(int32_t align, uint32_t* out)
{
    const uint32_t magnitude = static_cast<uint32_t>(align);
    if (align <= 0 || (magnitude & (magnitude - 1u)) != 0) {
        return false;
    }
    *out = magnitude;
    return true;
}

// The first offset at or after used that is aligned; past size when none is.
uint64_t ullAlignedOffset(const SMEMHeap& heap, uint32_t align)
{
    const uint64_t address = reinterpret_cast<uintptr_t>(heap.pStart) + heap.uiUsed;
    const uint64_t aligned = (address + align - 1u) & ~static_cast<uint64_t>(align - 1u);
    return aligned - reinterpret_cast<uintptr_t>(heap.pStart);
}

// The heap becomes empty: everything it handed out is out of bounds to the checker.
void EmptyHeap(SMEMHeap& heap)
{
    heap.uiUsed = 0;
    plat::HeapCheckerForbid(heap.pStart, heap.uiSize);
    heap.bWatched = true;
}

}  // namespace

int32_t OSGetMemBound(OSMemoryType type, uint32_t* start, uint32_t* size)
{
    if (start != nullptr) {
        *start = 0;
    }
    if (size != nullptr) {
        *size = type == OS_MEM_1 ? kProcMem1Size : 0u;
    }
    return 0;
}

MEMHeapHandle MEMGetBaseHeapHandle(MEMBaseHeapType arena)
{
    switch (arena) {
    case MEM_BASE_HEAP_MEM1:
        return &s_Mem1;
    case MEM_BASE_HEAP_FOREGROUND:
        return &s_Foreground;
    }
    return nullptr;
}

uint32_t MEMGetAllocatableSizeForFrmHeapEx(MEMHeapHandle heap, int32_t align)
{
    uint32_t magnitude = 0;
    if (heap == nullptr || !bValidAlign(align, &magnitude)) {
        return 0;
    }
    std::lock_guard<std::mutex> guard(s_Lock);
    const uint64_t offset = ullAlignedOffset(*heap, magnitude);
    return offset < heap->uiSize ? static_cast<uint32_t>(heap->uiSize - offset) : 0u;
}

void* MEMAllocFromFrmHeapEx(MEMHeapHandle heap, uint32_t size, int32_t align)
{
    uint32_t magnitude = 0;
    if (heap == nullptr || !bValidAlign(align, &magnitude)) {
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(s_Lock);
    if (!heap->bWatched) {
        EmptyHeap(*heap);
    }
    const uint64_t offset = ullAlignedOffset(*heap, magnitude);
    if (offset > heap->uiSize || size > heap->uiSize - offset) {
        return nullptr;
    }
    heap->uiUsed = static_cast<uint32_t>(offset + size);
    plat::HeapCheckerAllow(heap->pStart + offset, size);
    return heap->pStart + offset;
}

void MEMFreeToFrmHeap(MEMHeapHandle heap, MEMFrmHeapFreeMode mode)
{
    if (heap == nullptr || mode != MEM_FRM_HEAP_FREE_ALL) {
        return;
    }
    std::lock_guard<std::mutex> guard(s_Lock);
    EmptyHeap(*heap);
}

namespace plat {

void ProcForegroundHeapReset()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    EmptyHeap(s_Foreground);
}

}  // namespace plat
