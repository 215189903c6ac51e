// The functions menu's demo play: the player hands the game to the computer, which from then on
// runs every force (the no-player mode).
#pragma once

// The data changes the strategy screen makes when demo play is confirmed: when the no-player mode is
// off and a force carries the player flag, every other district the force manages is merged into
// the sovereign's district (when that district exists), the force's player flag is cleared, the
// no-player mode is switched on, the game block's flag 0x4000 (the computer took the game over; it
// also stops the progress counting) is set and the reminiscence entries lose their user
// involvement. False, with nothing changed, when the mode is on already or no force is the
// player's. The screen itself then updates its interface, changes the main music and leaves the
// turn.
bool bTacHandGameToComputer();
