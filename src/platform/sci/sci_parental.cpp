// Host stand-in for the console's parental-control settings.
#include "platform/sci/sci_parental.h"

#include <atomic>

namespace {
std::atomic<bool> s_bEnabled{false};
std::atomic<bool> s_bRestricts{false};
constexpr uint8_t kSlotMin = 1;
constexpr uint8_t kSlotMax = 12;
}  // namespace

int32_t SCIGetParentalEnable(uint8_t* enabled)
{
    // Null shares the bad-slot status, though this call takes no slot.
    if (enabled == nullptr) {
        return SCI_STATUS_INVALID_SLOT;
    }
    *enabled = s_bEnabled.load() ? 1 : 0;
    return SCI_STATUS_SUCCESS;
}

// The slot is range-checked but selects nothing: 1 and 12 both report s_bRestricts, even while
// s_bEnabled is false; 0 and 13 fail and leave *restricted unwritten.
int32_t SCIGetParentalAccountNetCommunicationOnGame(uint8_t* restricted, uint8_t slot)
{
    if (restricted == nullptr || slot < kSlotMin || slot > kSlotMax) {
        return SCI_STATUS_INVALID_SLOT;
    }
    *restricted = s_bRestricts.load() ? 1 : 0;
    return SCI_STATUS_SUCCESS;
}

namespace plat {

void SciSetParental(bool enabled, bool restrictsOnline)
{
    // Two separate stores: a reader on another thread can see the new enabled flag with the old
    // restriction.
    s_bEnabled.store(enabled);
    s_bRestricts.store(restrictsOnline);
}

void SciReset() { SciSetParental(false, false); }

}  // namespace plat
