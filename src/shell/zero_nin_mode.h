// The no-player mode: a game in which the computer runs every force, the player only watching, and
// whether anyone watches it.
#pragma once

// Whether the current game runs in the no-player mode (false until a game sets it).
bool isZeroNinMode();
// Switches the no-player mode on or off; the game set-up calls it when a game starts.
void SetZeroNinMode(bool on);
// Whether the no-player mode plays to nobody: the computer runs every force and nothing is drawn (the
// GPU renders nothing, so no window or picture dump shows a frame). A wait that only shows something
// (the pause on a computer force's city, the march animation) then pumps no frames.
bool isZeroNinUnseen();
