// The jingle and narration of a battle's outcome.
#pragma once

#include "gamedata/data_index.h"
#include "strategy/turn/turn_after_battle.h"

class CCity;
class CForce;

// A battle against a force: the jingle for the player's side (or the neutral one), who won, and on a
// fall the retreat city.
void AfterBattle_JingleMsg(CCity* city, CForce* attacker, CForce* defender, EBTL_SIDE winner, ECity retreat);
// A battle of a force against a foreign tribe's army staying in the city; the attacker is not read.
void AfterBattle_JingleMsg_for_ForeignerBattle(CCity* city, CForce* attacker, CForce* defender, EBTL_SIDE winner);
