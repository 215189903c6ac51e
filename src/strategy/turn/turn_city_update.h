// The cities' step of the month and the monthly effect of secret plan 20 (wounded soldiers dwindle in
// the target's cities).
#pragma once

class CForce;

// Secret plan 20 acting on the force: every city of the force loses a share of its wounded (at least
// one), and the player hears of it when he is the target or the beneficiary. Nothing for null.
void ExecuteDokusenShouheiGenshou(CForce* force);

// Cut-off cities lose soldiers, wounded soldiers recover (not under plan 20), defences are repaired;
// in months 2 and 8 the cut-off cities are shown to the player.
void TurnUpdateCityData();
