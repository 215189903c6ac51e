// The strategy screens' life as the force turns and the command loop handle it: making a screen,
// tearing it down, the watching settings, and the game-end test that ends their work.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CTacMainBase;

// A new screen of kind (CTacMainBase::kScreenKindCity: a city view; any other: a force map) created
// on city with the strategy screens' allocator (userTurn: Create's argument); not opened. Null when
// Create fails: the failed screen is deleted at once and never used.
CTacMainBase* pCreateTacsScreen(int32_t kind, ECity city, int32_t userTurn);
// Closes, destroys and deletes the screen; the pointer is null afterwards. Nothing for null.
void DeleteTacsScreen(CTacMainBase*& screen);
// Closes, destroys and deletes every screen pCreateTacsScreen made that is not deleted yet: those a
// run ended within a turn left up, which the turns holding them never give back.
void DeleteTacsScreensLeftUp();
// The screen settings while the computer acts: in the no-player mode the interface with its
// watching parts (1, 0, 1, 0, 1) and the key guide of message 7136, otherwise (1, 0, 0, 0, 0) and
// message 7135. With setActive the screen is also made active in the no-player mode and inactive
// otherwise. Nothing is done on a null screen but the key guide.
void SetTacsWatchScreen(CTacMainBase* screen, bool setActive);
// The game is over or cleared (game-end state 1 or 2).
bool isTacsGameOverOrClear();
// The game-end state is not 0.
bool isTacsGameEnded();
