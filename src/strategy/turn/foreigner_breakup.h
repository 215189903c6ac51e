// A foreign army's moves, end and upkeep: the monthly move, the break-up that every way an army ends
// shares (with the announcement shown right before it), the monthly break-up roll and the
// replenishment of its ranks.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CTacMainBase;

// The army moves: onto its destination unless another tribe's army holds it, else to the neighbouring
// city of its tribe's lands in the worst order.
void ForeignerActionProcess_Move(EForeignerGunzei army);
// The neighbour to move to: of the lowest security among those held by a force, else among all; -1 none.
ECity ForeignerActionProcess_Move_ChoiceCity(EForeignerGunzei army);

// The monthly break-up roll of the army, after its action in a city: the chance falls with the
// months since the army came out.
void ForeignerActionProcess_Breakup(EForeignerGunzei army);
// The replenishment of the army's ranks, after its action in a city: units at half strength or less
// and a reserve below half its start get 60 % back.
void ForeignerActionProcess_RecoverSoldier(EForeignerGunzei army);
// Breaks the army up; screen (may be null) is the force map in the turn, the battle's or the
// negotiation's screen otherwise, updated at the end. The marches aimed at the army's city end there,
// generic commanders die, local officers stay free in the city, the others go home; the treasury is
// emptied, the mission ends and the tribe is held back for tuning parameter 1022 months.
void ForeignerBreakupProcess(EForeignerGunzei army, CTacMainBase* screen);
// The announcement shown right before a break-up; afterBattle is 1 after a battle against the tribe,
// else 0.
void ForeignerBreakupProcess_Notice(EForeignerGunzei army, int32_t afterBattle);
