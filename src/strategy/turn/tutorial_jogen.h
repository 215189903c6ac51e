// The tutorial advice: short guided sequences for the player's force, each run when its conditions
// hold.
#pragma once

#include "gamedata/data_index.h"

// Least forms until the tutorial advice is built: each records its call with the force under its own
// name ("DoMainTutorialJogen", ...).
void DoMainTutorialJogen(EForce force);
void DoCityViewTutorialJogen(EForce force);
void DoMeiseiTutorialJogen(EForce force);
void DoHisakuTutorialJogen(EForce force);
void DoGihouTutorialJogen(EForce force);
void DoKensakuTutorialJogen(EForce force);
void DoTrainningTutorialJogen(EForce force);
