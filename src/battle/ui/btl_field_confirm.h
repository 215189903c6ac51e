// The battlefield preview: a city's battlefield shown before a battle, closed by the player.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

// Shows battlefield (a stage number) as seen by the defender (notPlayers: the city is not the
// player's) with the formation-strengthening effect received or not, and returns when the player
// closes it. Least form until the preview is drawn: records the call ("bDoBtlFieldConfirm":
// battlefield, notPlayers, strengthened) and returns true at once.
bool bDoBtlFieldConfirm(int32_t battlefield, int32_t notPlayers, ovra::IMemoryAllocator* allocator, int32_t strengthened);
