// The movie player's memory functions over the player's callbacks or the platform heap.
#include "for_cafe/video/video_memory.h"

#include <atomic>

#include "platform/kernel/os_heap.h"

namespace ovra::video::for_cafe {

namespace {

struct SVideoMemory {
    VideoAllocFunc pAlloc = nullptr;
    VideoFreeFunc pFree = nullptr;
    void* pContext = nullptr;
};

// Set before a movie opens and read by the movie's threads afterwards.
std::atomic<const SVideoMemory*> g_pMemory{nullptr};
SVideoMemory g_Memory;

}  // namespace

void SetVideoMemoryFunctions(VideoAllocFunc alloc, VideoFreeFunc free, void* context)
{
    if (alloc == nullptr || free == nullptr) {
        g_pMemory.store(nullptr);
        return;
    }
    g_Memory = SVideoMemory{alloc, free, context};
    g_pMemory.store(&g_Memory);
}

void* VideoCustomMemAlloc(uint32_t size, int32_t alignment)
{
    const uint32_t align = alignment < 4 ? 4u : static_cast<uint32_t>(alignment);
    if (const SVideoMemory* memory = g_pMemory.load()) {
        return memory->pAlloc(memory->pContext, size, static_cast<int32_t>(align));
    }
    return plat::pHeapAllocAligned(size, align);
}

void VideoCustomMemFree(void* memory)
{
    if (memory == nullptr) {
        return;
    }
    if (const SVideoMemory* set = g_pMemory.load()) {
        set->pFree(set->pContext, memory);
        return;
    }
    plat::HeapFree(memory);
}

}  // namespace ovra::video::for_cafe
