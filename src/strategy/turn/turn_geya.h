// Officers leaving service and free officers moving: the monthly resignations of disloyal officers
// and the moves of free officers between neighbouring cities. Neither runs in a game's first 12
// months.
#pragma once

// Disloyal serving officers resign and become free officers who refuse their former force; the
// player hears of resignations in his cities and of famous officers leaving other forces.
void TurnBushouGeya();
// Free officers who refuse or hate the force holding their city move to a neighbouring city every
// month; the others may wander in months 0, 3, 6 and 9.
void TurnMoveZaiya();
