// War locks (truces) and alliances between two forces, and whether two forces touch.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/quorfunc.h"

namespace quorfunc {

// Binds a and b by a truce: with add set both terms grow by tuning parameter 539, otherwise both
// become term (every term held to 0..60). Then the missions of a and b aimed at each other are
// cancelled (narrated unless silent), the forces that commissioned missions against the partner lose
// fame, the district plans aimed at the partner are withdrawn and both forces' city-technology
// effects are recomputed. Nothing when either force is missing. (Ending a truce, UnlockWar, is
// declared in rules/quorfunc.h.)
void LockWar(EForce a, EForce b, int32_t add, int32_t term, int32_t silent);
// Binds a and b by an alliance (add: both terms grow by tuning parameter 538, else become term); ends
// their truces unless both are union members, cancels the missions aimed at each other, releases the
// officers each holds of the other, penalises the commissioners of missions against the partner,
// withdraws the district plans aimed at the partner and recomputes city-technology effects. Nothing
// when either force is missing.
void MakeAlliace(EForce a, EForce b, int32_t add, int32_t term, int32_t silent);
// Ends the alliance of a and b: both terms 0, the missions aimed at each other cancelled, the army
// policies set up again. Nothing when either force is missing.
void CancelAliance(EForce a, EForce b, int32_t silent);
// Some neighbour of a city of force a belongs to force b; false when force a is missing.
bool IsNearbyForce(EForce a, EForce b);

}  // namespace quorfunc
