// Host stand-ins for the console's foreground memory: the size of the MEM1 area the process service
// keeps for the program, the MEM1 frame heap and the foreground frame heap, plain blocks that the
// program may take whole while it is in the foreground.
#pragma once
#include <cstdint>

enum OSMemoryType : int32_t {
    OS_MEM_1 = 1,
    OS_MEM_2 = 2,
};

// The MEM1 area: no such area exists at a fixed address here, so start is 0 and size the amount of
// storage the program is to hand to ProcUISetMEM1Storage. Other kinds: 0 and 0. Answers 0.
int32_t OSGetMemBound(OSMemoryType type, uint32_t* start, uint32_t* size);

// A base heap's handle; null for none.
struct SMEMHeap;
using MEMHeapHandle = SMEMHeap*;

enum MEMBaseHeapType : int32_t {
    MEM_BASE_HEAP_MEM1 = 0,
    MEM_BASE_HEAP_FOREGROUND = 8,
};

// What MEMFreeToFrmHeap gives back.
enum MEMFrmHeapFreeMode : int32_t {
    MEM_FRM_HEAP_FREE_ALL = 3,
};

constexpr uint32_t kProcMem1Size = 0x40000;         // 256 KiB
constexpr uint32_t kProcForegroundSize = 0x100000;  // 1 MiB
constexpr uint32_t kProcMem1HeapSize = 0x100000;    // 1 MiB

// The MEM1 frame heap for MEM_BASE_HEAP_MEM1, the foreground frame heap for MEM_BASE_HEAP_FOREGROUND;
// null for any other arena.
MEMHeapHandle MEMGetBaseHeapHandle(MEMBaseHeapType arena);
// Bytes a frame-heap allocation with this alignment (a positive power of two) can still take; 0 for
// a null handle or a bad alignment.
uint32_t MEMGetAllocatableSizeForFrmHeapEx(MEMHeapHandle heap, int32_t align);
// Takes size bytes, aligned, from the heap's free part; null when they do not fit or for a null handle
// or a bad alignment.
void* MEMAllocFromFrmHeapEx(MEMHeapHandle heap, uint32_t size, int32_t align);
// With MEM_FRM_HEAP_FREE_ALL the heap becomes empty again; nothing for a null handle or another mode.
void MEMFreeToFrmHeap(MEMHeapHandle heap, MEMFrmHeapFreeMode mode);

namespace plat {

// The foreground heap becomes empty again: the process service does this when the program takes the
// foreground back, as what it held was given up with the foreground.
void ProcForegroundHeapReset();

}  // namespace plat
