// The no-player mode: a game in which the computer runs every force, the player only watching.
#pragma once

// Whether the current game runs in the no-player mode (false until a game sets it).
bool isZeroNinMode();
// Switches the no-player mode on or off; the game set-up calls it when a game starts.
void SetZeroNinMode(bool on);
