// Secret plans at the start of a force's turn: the turn-beginning card, the per-turn yields of the
// plans that produce every turn, the recovery of plan points, and the opening effect a plan shows on
// the strategy map when it takes effect.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
class CPerson;
class CTacMainBase;

// The narration that opens the player's turn in the city's force, and the second card when the
// force's turn-card flag asks for it (the flag is then cleared). Nothing for a city that does not
// exist.
void ShowTurnBeginningCard(ECity city);
// The per-turn yield of the force's active plan (plans 2, 5 and 9; others yield nothing here). The
// player's force is told what it received; a computer force's plans yield without narration.
void ReflectHisakuEffect(const CForce* force);
// Looks at the plans aimed at the force at the start of its turn; it keeps nothing and changes
// nothing.
void SpecifyHisakuEffect(const CForce* force, CTacMainBase*& screen);
// The force's plan points recover by its per-turn recovery, held to 0..2,000; only for a force in use.
void RecoveryHisakuPoint(const CForce* force);

// The opening effect played from the command loop: the effect on the screen with its city buttons
// off, then the screen is closed, destroyed and deleted and a new one made on city (a city view when
// cityView is set, else a force map), created and opened; it replaces the caller's screen (null when
// the new one cannot be created).
void doHisakuBiginningEffect(EHisaku plan, CTacMainBase*& screen, ECity city, const CForce* force1,
                             const CForce* force2, const CPerson* person1, const CPerson* person2, int32_t flag1,
                             int32_t flag2, int32_t cityView);
// The opening effect itself on a screen: the plan's card, the screen's part of the effect and the
// speeches. force1/force2: the executing and the target force; person1/person2: the executing officer
// and the target's guard; flag1/flag2: whether the target tried to guard and whether it succeeded.
// Nothing without a screen or for a plan whose record does not exist.
void doHisakuBiginningEffect_sub(EHisaku plan, CTacMainBase* screen, const CForce* force1, const CForce* force2,
                                 const CPerson* person1, const CPerson* person2, int32_t flag1, int32_t flag2);
