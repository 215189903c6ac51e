// The game-wide step of the month: the union's countdown and the realm stage set from the total of
// soldiers of all forces.
#pragma once

// Counts the union down (a warning at 1 for a member player, dissolution at 0) and moves the realm
// stage 0..3 when the total of soldiers leaves the band of the current stage.
void TurnUpdateGameData();
