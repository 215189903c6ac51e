// Force utilities of the rules library (force_util): the tables of secret plans run against each force.
#pragma once

#include "gamedata/data_index.h"

namespace force_util {

// Rebuilds every force's table of the plans run against it from the forces' active plans: a force
// sealed by plan 8 runs nothing against anybody (its own plan 8 aside), and a plan 8 aimed at a force
// whose own active plan is 8 does not count.
void MakeAllAttackHisakuData();
// Rebuilds force f's table from every force's active plan aimed at it, without the sealing rules.
void MakeAttackHisakuData(EForce f);

}  // namespace force_util
