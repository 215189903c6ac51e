// The scenes before a battle: the war council, where the secret plans are chosen (least form until the
// council exists: recorded, it answers at once that the player went on), and the deployment scene of a
// defending player.
#pragma once

#include "battle/scene/btl_scene_manager.h"

struct _SNetEntryHistory;
namespace ovra {
class IMemoryAllocator;
}

// The council over the set-up record (it would write the chosen plans); false when it was abandoned.
// Least form: recorded ("bDoCouncil": the plans of both sides); true unless a failure is scripted.
bool bDoCouncil(CBtlSceneManager::SInitParam& param, const _SNetEntryHistory* history, ovra::IMemoryAllocator* heap);
// The deployment scene: the player places side 1's units at the headquarters and forts; on his decision
// their deployment codes are written into param and the answer is true (false only when the wait ended
// without a decision, as when the program ends).
bool bDoUnitLocate(CBtlSceneManager::SInitParam& param, ovra::IMemoryAllocator* heap);
