// The scenes before a battle: the war council, where the secret plans are chosen, and the deployment
// scene of a defending player. Least forms until the pre-battle scenes exist (the battle UI piece
// replaces them): recorded, and both answer at once that the player went on.
#pragma once

#include "battle/scene/btl_scene_manager.h"

struct _SNetEntryHistory;
namespace ovra {
class IMemoryAllocator;
}

// The council over the set-up record (it would write the chosen plans); false when it was abandoned.
// Least form: recorded ("bDoCouncil": the plans of both sides); true unless a failure is scripted.
bool bDoCouncil(CBtlSceneManager::SInitParam& param, const _SNetEntryHistory* history, ovra::IMemoryAllocator* heap);
// The deployment scene (it would write the deployment codes); false when it was cancelled. Least
// form: recorded ("bDoUnitLocate"); true unless a failure is scripted.
bool bDoUnitLocate(CBtlSceneManager::SInitParam& param, ovra::IMemoryAllocator* heap);
