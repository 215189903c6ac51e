// Shared set-up of the resource tests: a clean GPU stand-in with an empty call log, image blocks
// aligned as the device allocates them, and a reading of the call log.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "gfx/device/device_fixture.h"
#include "platform/gx2/gx2_call_log.h"
#include "platform/gx2/gx2_calls.h"

namespace gx2_resource_fixture {

struct SFreeAligned {
    void operator()(void* p) const { std::free(p); }
};
using TImage = std::unique_ptr<uint8_t, SFreeAligned>;

// A zeroed block of size bytes aligned to 256.
inline TImage MakeImage(uint32_t size)
{
    const size_t rounded = (size + 255u) / 256u * 256u;
    auto* p = static_cast<uint8_t*>(std::aligned_alloc(256, rounded == 0 ? 256 : rounded));
    std::fill(p, p + (rounded == 0 ? 256 : rounded), uint8_t{0});
    return TImage(p);
}

// The executed commands and calls of one operation, in order.
inline std::vector<plat::SGx2LogEntry> Entries(plat::EGx2Op op, plat::EGx2LogKind kind)
{
    std::vector<plat::SGx2LogEntry> out;
    for (const plat::SGx2LogEntry& entry : plat::Gx2LogEntries()) {
        if (entry.eOp == op && entry.eKind == kind) {
            out.push_back(entry);
        }
    }
    return out;
}

inline uint64_t Addr(const void* p) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)); }

// The device fixture's clean stand-in and call log; the tests here create no device.
class Gx2ResourceTest : public device_fixture::GraphicsDeviceFixture {
protected:
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        plat::Gx2LogClear();
    }
};

}  // namespace gx2_resource_fixture
