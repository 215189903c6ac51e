// The foreign tribes' part of the month: their counters, visits, armies' actions and moves, new
// armies and the security they cost, and their officers appearing.
#pragma once

// The ten steps of the foreign tribes' month, run in this order by TurnForeigner. Least forms until
// the foreign tribes' turns are built: each records its call under its own name and changes nothing.
void DecForeignerCounter();
void ForeignerRecoverRequestP();
void ForeignerVisitCounter();
void ForeignerMissionClear();
void ForeignerVisit();
void ForeignerAction();
void ForeignerMove();
void ForeignerRequestAppear();
void ForeignerAppear();
void ForeignerDropSecurity();

// In January, the foreign tribes' officers whose year has come appear in their foreign cities. Least
// form: records the call ("TurnForeignerBushouToujou") and changes nothing.
void TurnForeignerBushouToujou();
