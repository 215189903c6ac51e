// The captured rulers: the captor of each ruler taken in the battle or in the fallen city decides
// whether to execute or release him.
#pragma once

#include "gamedata/data_index.h"
#include "strategy/turn/turn_after_battle.h"

// Entry n of capturedRulers (20 entries, -1 empty) is a ruler captured on the side of battle position
// n, entry n of captors his captor; the unit table finds a substitute captor. The army list is not
// read.
void AfterBattle_ProcessSovereign(EGunzei* armies, EPerson* capturedRulers, EPerson* captors,
                                  TBattleUnitRow* unitTable);
