// The player's command loop on the strategy screens: it waits for the screen's requests and changes
// screens until the player ends his turn.
#pragma once

#include "gamedata/data_index.h"

class CTacMainBase;

// Runs the command loop from the screen on city. Each request tears the screen down and makes the
// next one: another city (a city view), the other view of the same city, a secret plan's opening
// effect, a tutorial battle; the end of the turn leaves a force map (not for the player's input) on
// the city shown before. The screen pointer holds the screen left behind (null when none could be
// made, or after a tutorial battle from which the player quit the game). Nothing for a city of -1 or
// no screen.
void doDomMain(CTacMainBase*& screen, ECity city);
