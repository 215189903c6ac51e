// Fuzz target for multi-BRDF blocks ("SLCB"): the input is a block read with and without names.
// A block that loads has as many records as it says, names that end inside the name block, lengths
// that agree with the names, look-ups by name that find the record named, and gives back every byte
// when released. The "MBName" splitting is run over the input too, never past its end.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/fs/input_stream.h"
#include "fuzz/fuzz_check.h"
#include "gfx/device/g1t_heap_device.h"
#include "gfx/g1s/multi_brdf_data.h"
#include "platform/gx2/gx2_call_log.h"

namespace {

using fuzz_env::Check;

g1t_heap_device::SHeapDevice& Device()
{
    static g1t_heap_device::SHeapDevice s_Device(32u << 20);
    return s_Device;
}

void LoadAndWalk(const uint8_t* data, uint32_t size, bool withNames)
{
    g1t_heap_device::SHeapDevice& d = Device();
    const uint32_t used = d.allocator.GetUsedSize();
    ovra::CByteArrayInputStream stream;
    Check(stream.Open(data, 0, size));
    ovra::CMultiBRDFData* brdf = ovra::CMultiBRDFData::CreateMultiBRDFData(&stream, d.device, &d.allocator, withNames);
    if (brdf == nullptr) {
        Check(d.allocator.GetUsedSize() == used);
        return;
    }
    Check(brdf->uiGetCount() != 0 && brdf->pGetTexContext() != nullptr);
    float sum = 0.0f;
    for (uint32_t i = 0; i < brdf->uiGetCount(); ++i) {
        sum += brdf->GetData(i)->fAmbient(3) + brdf->GetData(i)->fScale(2);
        if (const char* name = brdf->GetBRDFName(i)) {
            Check(brdf->GetBRDFNameLength(i) == std::strlen(name));
            const int32_t found = brdf->FindIndex(name);
            Check(found >= 0 && static_cast<uint32_t>(found) <= i);
        } else {
            Check(brdf->GetBRDFNameLength(i) == 0);
        }
    }
    (void)sum;
    Check(brdf->bDecRef());
    brdf->InterRelease();
    Check(d.allocator.GetUsedSize() == used);
    plat::Gx2LogClear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) {
        return 0;
    }
    LoadAndWalk(data, static_cast<uint32_t>(size), true);
    LoadAndWalk(data, static_cast<uint32_t>(size), false);
    uint32_t names = 0;
    ovra::SplitBRDFNames(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size),
                         [&names](const char*, uint32_t) { return ++names < 8; });
    return 0;
}
