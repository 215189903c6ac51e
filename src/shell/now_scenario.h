// The current scenario number of the top-level game (0: the default scenario), kept in one byte
// until the top-level game object holds it.
#pragma once

#include "gamedata/data_index.h"

EScenario eGetNowScenario();
// Stores the scenario number in the byte (signed).
void SetNowScenario(EScenario scenario);
