// Host stand-in for the console's account library: started and ended by its users (nested), it names
// the current account's slot, which on this host is the configured account (1 unless configured).
#pragma once
#include <cstdint>

#include "platform/boss/boss_result.h"

namespace nn::act {

// An account slot: 1 to 12; 0 names no account.
using SlotNo = uint8_t;
constexpr SlotNo kInvalidSlotNo = 0;

// Starts the library (calls nest: each needs its Finalize).
nn::Result Initialize();
// Ends one Initialize; a failure when the library is not started.
nn::Result Finalize();
// The current account's slot; kInvalidSlotNo while the library is not started.
SlotNo GetSlotNo();

}  // namespace nn::act

namespace plat {

constexpr int32_t kActSlotMin = 1;
constexpr int32_t kActSlotMax = 12;

// The configured account (default 1). False, nothing changed, outside 1..12.
bool bActSetAccountSlot(int32_t slot);
// Initialize calls not yet ended by Finalize.
int32_t nActGetInitializeDepth();
// Back to the start: not started, account 1.
void ActReset();

}  // namespace plat
