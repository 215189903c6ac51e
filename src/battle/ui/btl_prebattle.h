// The scenes before a battle: the war council, where the player's side's secret plan is chosen, and the
// deployment scene of a defending player.
#pragma once

#include "battle/scene/btl_scene_manager.h"

struct _SNetEntryHistory;
namespace ovra {
class IMemoryAllocator;
}

// The council over the set-up record: on the player's decision the chosen plan is written as his side's
// plan (and, against another player, the other player's battle plan as the other side's); false when he
// quit or, against another player, the exchange failed.
bool bDoCouncil(CBtlSceneManager::SInitParam& param, const _SNetEntryHistory* history, ovra::IMemoryAllocator* heap);
// The deployment scene: the player places side 1's units at the headquarters and forts; on his decision
// their deployment codes are written into param and the answer is true (false only when the wait ended
// without a decision, as when the program ends).
bool bDoUnitLocate(CBtlSceneManager::SInitParam& param, ovra::IMemoryAllocator* heap);
