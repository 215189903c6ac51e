// The battle plans a force holds, and the computer's choice among them for a battle it fights itself.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"
#include "gamedata/data_index.h"

class CForce;

// The force's battle plans in slot order (slots empty, without a plan record in use or of another
// kind are passed over) written to plans (room for three); their number, 0 for no force.
int32_t nListBattleHisaku(const CForce* force, EHisaku* plans);

// The computer's battle plan for a force on side (any side but the defender's counts as the
// attacker's): the first of the side's preferred plans the force holds. The attacker takes plan 14
// only when value is at least tuning parameter 220, plan 15 at its early place only when value is at
// most that parameter (else at its later place). -1 for no force or no battle plan that fits.
EHisaku SelectBtlHisakuNpc(const CForce* force, int32_t value, EBTL_SIDE side);
