// The promotion dialogs' information shortcut (ZL): the city information window on the player's
// sovereign's city, opened from inside a dialog behind a darkened screen, with the screen's cursor,
// focus and narration bar given back after it. The window itself belongs to the strategy screens
// above this floor, which install it.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class CMemoryAllocator;
class IMemoryAllocator;
}  // namespace ovra

namespace batteki {

// Runs the city information window on city modally: its views from allocator, its lists' panes and
// maps from listHeap (null: the lists' own).
using PFN_CITY_INFO = void (*)(ovra::IMemoryAllocator* allocator, ovra::CMemoryAllocator* listHeap, ECity city);
// Installs the window's run (null: none; the shortcut then only records "CInfoWin" with the city).
void InstallCityInfo(PFN_CITY_INFO run);

// The shortcut: sound effect 1; the screen darkened below the window (priority 0x57FFF, level 178)
// and frames pumped until it stands there; the window on the sovereign's city with allocator for both
// its views and its lists (null: the promotion screens' allocator), inside the saved and restored
// cursor, focus and narration bar; the darkening lifted over 500 ms, frames pumped until it is gone.
void ShowSovereignCityInfo(ovra::IMemoryAllocator* allocator);

}  // namespace batteki
