// The account library's stand-in: the nesting count and the configured account slot.
#include "platform/act/act.h"

#include <atomic>

namespace {

// The account library's failures: module 128 with a description.
constexpr nn::Result kResultNotInitialized{0xA0000000u | 128u << 20 | 0x100u};

std::atomic<int32_t> s_nDepth{0};
std::atomic<int32_t> s_nSlot{plat::kActSlotMin};

}  // namespace

namespace nn::act {

nn::Result Initialize()
{
    s_nDepth.fetch_add(1);
    return nn::Result{};
}

nn::Result Finalize()
{
    int32_t depth = s_nDepth.load();
    while (depth > 0) {
        if (s_nDepth.compare_exchange_weak(depth, depth - 1)) {
            return nn::Result{};
        }
    }
    return kResultNotInitialized;
}

SlotNo GetSlotNo()
{
    if (s_nDepth.load() <= 0) {
        return kInvalidSlotNo;
    }
    return static_cast<SlotNo>(s_nSlot.load());
}

}  // namespace nn::act

namespace plat {

bool bActSetAccountSlot(int32_t slot)
{
    if (slot < kActSlotMin || slot > kActSlotMax) {
        return false;
    }
    s_nSlot.store(slot);
    return true;
}

int32_t nActGetInitializeDepth() { return s_nDepth.load(); }

void ActReset()
{
    s_nDepth.store(0);
    s_nSlot.store(kActSlotMin);
}

}  // namespace plat
