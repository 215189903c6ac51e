// The information window both negotiation dialogs open on L2: on the player's ruler's city, above the
// dialog, run modally from the dialog's allocator.
#pragma once

#include <cstdint>

class CForce;

namespace ovra {
class IMemoryAllocator;
}

inline constexpr uint32_t kGaikouInfoWinId = 4096;
inline constexpr uint32_t kGaikouInfoWinPriority = 0x58000;

// Runs the window and gives it back; nothing when it cannot be made. The focus is where it was after.
void RunGaikouInfoWin(ovra::IMemoryAllocator* allocator);
// The same over a darkened screen, with the force relation columns seen from reference: the screen
// darkened just below the window and shown so before it opens; the cursor, focus, key guide and
// narration text kept aside (the last two cleared) while it runs and put back, with the narration
// bar, after; then the screen faded back and shown so.
void RunGaikouInfoWinDimmed(ovra::IMemoryAllocator* allocator, CForce* reference);
