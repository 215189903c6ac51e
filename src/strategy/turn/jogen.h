// The advisor's advice at the beginning of the game and of each of the player's turns.
#pragma once

#include "gamedata/data_index.h"

// Least forms until the advice is built: each records its call with the force ("DoJogenGameBeginning",
// "DoJogenTurnBeginning").
// The first-month overview for the player's force.
void DoJogenGameBeginning(EForce force);
// The advice of the turn's beginning for the player's force.
void DoJogenTurnBeginning(EForce force);
