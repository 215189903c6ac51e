// The battle's start record from a match: both players' units, names and settings, the own side and
// the two sides of the match record, computed alike on both consoles.
#pragma once

#include <cstdint>

#include "battle/scene/btl_scene_manager.h"

struct _SNetEntryHistory;

// True when everything is filled; false for a null argument, without card data, or when no valid
// account id is found for the opponent (the records may then be half filled).
bool bSetInitParam(CBtlSceneManager::SInitParam* param, int32_t* side, _SNetEntryHistory* history);
