// The battle-field preview: a city's battle field shown before a battle, closed by the player, from the
// strategy screens and from a campaign mission's formation.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}

// Shows the battle field of stage with its places, seen by the side that would attack it (attacker:
// the city is not the player's), with the defending city's formation seen through (kanpa) or not;
// the music changes for it and back. The dialog's result: 1 decided, 0 cancelled (the cancel button
// closes it).
bool bDoBtlFieldConfirm(int32_t stage, int32_t attacker, ovra::IMemoryAllocator* allocator, int32_t kanpa);
// The same for a campaign mission (the music left as it is): campaignMap 0..14, the 12 officers of
// the formation (6 the player's, 6 the opposing side's; -1 none) drawn at the mission's places with
// their 12 flags, and the campaign's adviser.
bool bDoBtlFieldConfirmCampaign(int32_t stage, int32_t attacker, ovra::IMemoryAllocator* allocator, int32_t campaignMap,
                                const EPerson* officers, const int32_t* flags);
