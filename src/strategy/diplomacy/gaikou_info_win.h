// The information window both negotiation dialogs open on L2: on the player's ruler's city, above the
// dialog, run modally from the dialog's allocator.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

inline constexpr uint32_t kGaikouInfoWinId = 4096;
inline constexpr uint32_t kGaikouInfoWinPriority = 0x58000;

// Runs the window and gives it back; nothing when it cannot be made. The focus is where it was after.
void RunGaikouInfoWin(ovra::IMemoryAllocator* allocator);
