// The force turns: the player's and the computer's turn of one force, the realm checks every force
// shares, the strategy AI's decisions, the officers' operation step, the checks of the player's
// turn and the presentation of a city taken without a battle.
#pragma once

#include <cstdint>

class CCity;
class CForce;
class CTacMainBase;

// The player's force turn. The screen is replaced: the one given is torn down and a new force map
// left in its place (null when none could be made). newGame: the first pass of a new game;
// loadedGame: the first pass after a load; either suppresses the turn-start steps. 0 when the turn
// did not run (no force, or no city to show), else 1.
int32_t TurnTacsPlayer(const CForce* force, CTacMainBase*& screen, int32_t newGame, int32_t loadedGame);
// A computer force's turn on the force map. 0 when the turn did not run (the game is over or
// cleared, no force, or its sovereign is missing or not serving), else 1.
int32_t TurnTacsComp(const CForce* force, CTacMainBase* screen);
// The realm checks at the start of every force's turn: the cut-off cities, then the plans that lost
// their effect. The force is not read.
void TurnTacsCommon(const CForce* force);
// The strategy AI's decisions for the force, when the AI manager exists and can build its pass;
// otherwise nothing.
void TurnTacsAlgo(const CForce* force, CTacMainBase* screen);
// The officers' operation step: the force's movement units with no turn left run once more, without
// counting diplomacy down. 1.
int32_t DoBushouOperation(const CForce* force, CTacMainBase*& screen);
// The presentation of city taken by force without a battle; nothing when either is null.
void DoSeiatsuOpe(const CForce* force, const CCity* city, CTacMainBase*& screen);

// The player's force only: a delegated district's designated conquest target that is gone, not an
// enemy's or not next to the district, and its designated transport target that is gone, not the
// force's or out of reach, fall back to the "forbidden" plans with a narration. The district the
// sovereign governs keeps its plans.
void CheckDistrictPlan(const CForce* force);
// The player's force only: the advisor names the weakest of the player's front-line cities whose
// defence is below tuning parameter 618, with their number.
void AttentionCityDefence(const CForce* force);
// A recruitment unit of the force whose sought officer already belongs to the force forgets him.
void UpdateActionUnit(const CForce* force);
// The done flag of every officer 0..1,299 of the force is cleared.
void ClearDoneFlag(const CForce* force);
