// The foreign tribes' part of the month: their counters, visits, armies' actions and moves, new
// armies and the security they cost, and their officers appearing.
#pragma once

#include "gamedata/data_index.h"

// The ten steps of the foreign tribes' month, run in this order by TurnForeigner. The armies' actions
// in a city (ForeignerAction) are foreigner_city_action.h's, the visit foreigner_visit.h's, the moves
// foreigner_breakup.h's.
// Each tribe's counter falls by one (not below 0).
void DecForeignerCounter();
// The tribes of foreign forces 1..5 regain friendship (tuning parameter 828) with every force.
void ForeignerRecoverRequestP();
// The months until a tribe may visit the player again fall by one (not below 0).
void ForeignerVisitCounter();
// A hired army whose target city now belongs to its client breaks up: its mission is done.
void ForeignerMissionClear();
void ForeignerVisit();
void ForeignerMove();
// Hired tribes with no army out come out in their target city.
void ForeignerRequestAppear();
// From the second year on, in months 0, 3, 6 and 9 and while fewer than 2 armies are out: a tribe
// may come out at random.
void ForeignerAppear();
// Every army standing in a force's city costs that city 80 to 120 security.
void ForeignerDropSecurity();

// In January, the not-yet-appeared officers whose year has come and who stand in a foreign city enter
// its tribe's service there.
void TurnForeignerBushouToujou();

// The steps of an appearance.
// Foreign force ff, hired, comes out in its target city unless another tribe's army stands there.
void ForeignerRequestAppearProcess(EForeignerForce ff);
// A random appearance: the judgement, the foreign force and the city, the army and its notice.
void ForeignerAppearProcess();
// False while any army is out; else true when tuning parameter 676 beats the draw.
bool ForeignerAppearProcess_AppearJudgement();
// The first foreign force 0..5 free to come out whose season chance beats its draw; -1 none.
EForeignerForce ForeignerAppearProcess_ChioceForeigner();
// A city of the tribe's lands held by a force and below perfect security, drawn; -1 none.
ECity ForeignerAppearProcess_ChioceCity(EForeignerForce ff);
// The announcement of foreign force ff's army in city, and the first-time explanation; nothing unless
// the army exists.
void ForeignerAppearNoticeProcess(EForeignerForce ff, ECity city);
