// Fuzz target for G1T files: the input is a file, loaded into a texture context by the graphics
// device as it is and again with top levels dropped (how many drawn from the input). A load either
// fails with nothing left allocated, or gives elements whose whole image can be read; releasing the
// context gives back every byte it took.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/fs/input_stream.h"
#include "core/system/cafe_system.h"
#include "gfx/device/g1t_heap_device.h"
#include "gfx/resources/cafe_tex_context.h"
#include "platform/gx2/gx2_call_log.h"

namespace {

constexpr uint32_t kHeapBytes = 64u << 20;

g1t_heap_device::SHeapDevice& Device()
{
    static g1t_heap_device::SHeapDevice s_Device(kHeapBytes);
    return s_Device;
}

void LoadAndRelease(const uint8_t* data, uint32_t size, uint32_t skip, uint32_t maxLevel)
{
    g1t_heap_device::SHeapDevice& d = Device();
    const uint32_t used = d.allocator.GetUsedSize();
    ovra::CByteArrayInputStream stream;
    if (!stream.Open(data, 0, size)) {
        return;
    }
    ovra::CCafeTexContext* context = d.device->CreateTexContext(&stream, skip, maxLevel);
    if (context == nullptr) {
        if (d.allocator.GetUsedSize() != used) {
            std::abort();  // a failed load left memory behind
        }
        return;
    }
    uint32_t sum = 0;
    for (uint32_t i = 0; i < context->uiGetCount(); ++i) {
        const ovra::S_CAFE_TEXCTX_ELEM* element = context->pGetHandle(i);
        if (element == nullptr || element->memory == nullptr) {
            std::abort();
        }
        const auto* image = static_cast<const uint8_t*>(element->memory);
        for (uint32_t at = 0; at < element->totalSize; at += 61) {
            sum += image[at];
        }
        sum += image[element->totalSize - 1];
    }
    ovra::bReleaseResource(context);
    if (d.allocator.GetUsedSize() != used || sum == 0xFFFFFFFFu) {
        std::abort();
    }
    plat::Gx2LogClear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 24)) {
        return 0;
    }
    const auto length = static_cast<uint32_t>(size);
    LoadAndRelease(data, length, 0, 0xFFFFFFFFu);
    LoadAndRelease(data, length, data[size - 1] % 4, 3 + data[size - 1] / 64);
    return 0;
}
