// The subjugation armies of a force: an army staying at its own city fights the foreign tribe's army
// that stays there, the tribe's army made into an army record and put on the attacking side.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CForce;
class CTacMainBase;

// Fights every subjugation of the force: its armies whose target is their own city, those of the
// districts its ruler rules first, then the others, each group by army number. A subjugation goes on
// only while its city is still the army's force's (otherwise the army is left to the army marches,
// which send it home or on) and a foreign army stays there. The screen reference may come back holding
// a new screen object: a battle deletes the screen and a new force map takes its place. The screen
// ignores the pad while the subjugations run; the lock stays on when the game ended during them.
void DoToubatsuButaiOperation(const CForce* force, CTacMainBase*& screen);

// The subjugating army's reinforcement request to the city named at its departure, against the tribe's
// army (made into an army record) at city: writes the army that came into result, or leaves -1. The
// army list and its count are passed on by the caller and not used.
void DoToubatsuButaiOperation_GeigekiEngunYousei(const CForce* force, EGunzei tribeArmy, EGunzei army,
                                                 const CCity* city, EGunzei& result, CTacMainBase* screen,
                                                 EGunzei* armies, int32_t count);
