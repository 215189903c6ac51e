// The graphics device over a heap of its own, for the G1T fuzz target and the texture-upload
// benchmark: made once, kept to the end of the program.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "gfx/device/cafe_graphics_device.h"

namespace g1t_heap_device {

struct SHeapDevice {
    std::vector<uint8_t> heap;
    std::vector<uint8_t> commands = std::vector<uint8_t>(4096);
    ovra::CMemoryAllocator allocator;
    ovra::CCafeGraphicsDevice* device = nullptr;

    // Aborts when the device cannot be made: nothing could be measured or fuzzed without it.
    explicit SHeapDevice(uint32_t heapBytes) : heap(heapBytes)
    {
        ovra::S_PD_GD_INIT_PARAMS params;
        params.pCommandBuffer = commands.data();
        params.uiCommandBufferSize = static_cast<uint32_t>(commands.size());
        if (!allocator.Init(heap.data(), heapBytes, 4, 4, 16) ||
            (device = ovra::CCafeGraphicsDevice::CreateGraphicsDevice(0, &params, &allocator)) == nullptr) {
            std::abort();
        }
    }
};

}  // namespace g1t_heap_device
