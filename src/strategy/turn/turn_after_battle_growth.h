// Growth and fame after a battle: an officer of the winning side grows, allied forces gain fame.
#pragma once

#include "gamedata/data_index.h"
#include "strategy/turn/turn_after_battle.h"

// The officer of the side whose unit attacked most grows in one ability.
void AfterBattle_Growing(EGunzei* armies, EBTL_SIDE side);
// The forces that sent allied armies to the battle gain fame.
void AfterBattle_ChangeMeisei(EGunzei* armies, EBTL_SIDE winner);
