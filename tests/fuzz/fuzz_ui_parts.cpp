// Fuzz target for UI-part archives: the input's first byte picks a group of the program's own table,
// the rest is the decoded "LINK" archive of that group. The group is loaded from it, every part of
// the group looked up, the filters set and the group unloaded; nothing may read or write out of
// bounds, a part must name a surface of its group, and every surface must go back to its heap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"

namespace {

constexpr size_t kMaxInput = 1u << 20;
constexpr uint32_t kHeapSize = 1u << 20;
constexpr EG1T kGroups[] = {static_cast<EG1T>(0), static_cast<EG1T>(1), static_cast<EG1T>(2),
                            static_cast<EG1T>(82), static_cast<EG1T>(341)};

struct SState {
    SState() : memory(new uint8_t[kHeapSize]), parts(new CPartsMgr())
    {
        heap.Init(memory.get(), kHeapSize, 4, 4, 16);
        parts->Init(&heap);
    }
    std::unique_ptr<uint8_t[]> memory;
    ovra::CMemoryAllocator heap;
    std::unique_ptr<CPartsMgr> parts;
};

SState& State()
{
    static SState* state = new SState();
    return *state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxInput) {
        return 0;
    }
    SState& s = State();
    const EG1T group = kGroups[data[0] % (sizeof(kGroups) / sizeof(kGroups[0]))];
    const uint32_t length = static_cast<uint32_t>(size - 1);
    std::unique_ptr<uint8_t[]> archive(new uint8_t[length == 0 ? 1 : length]);
    if (length != 0) {
        std::memcpy(archive.get(), data + 1, length);
    }
    ovra::CByteArrayInputStream stream;
    stream.Open(archive.get(), 0, length);

    if (s.parts->bLoadFromStream(group, &stream)) {
        const SG1TGroup& row = s.parts->GetGroup(group);
        const uint32_t count = s.parts->uiGetSurfaceCount(group);
        for (uint32_t part = row.uiFirstPart; part <= row.uiLastPart; ++part) {
            CREGION region;
            CQuorSurface* surface = s.parts->pGetParts(static_cast<ESurfaceParts>(part), &region);
            if (surface != nullptr && (count == 0 || !surface->isImage())) {
                std::abort();
            }
        }
        s.parts->SetTexFilterMode(group, ovra::OVRA_GD_TEXFILTER_LINEAR, ovra::OVRA_GD_TEXFILTER_LINEAR,
                                  ovra::OVRA_GD_MIPFILTER_POINT);
        s.parts->UnLoad(group, -1, nullptr);
    }
    if (s.parts->nGetRefCount(group) != 0 || s.heap.GetUsedSize() != 0) {
        std::abort();
    }
    return 0;
}
