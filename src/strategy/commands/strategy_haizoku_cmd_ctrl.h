// The facility-assignment command of the strategy screen: its parameter record and its commit step.
#pragma once

#include <cstdint>

class CActionUnit;
class CHouse;
class CPerson;

// What an assignment commits: the facility (null: nothing to commit), the new worker (null takes the
// current worker off), the facility's work unit as the caller saw it, and whether to report to the
// player (narrations only for the player's district).
struct SStrategyHaizokuCmdParam {
    CHouse* pHouse;
    CPerson* pPerson;
    CActionUnit* pActionUnit;
    int32_t nReport;
};

class CStrategyHaizokuCmdCtrl {
public:
    // Commits an assignment: the facility's current work and the officer's end (their units are
    // cancelled through the command manager), then the facility-work unit of the facility's design
    // kind starts with the officer (kinds 0 gold, 1 food, 2 conscription, 7 patrol). Other kinds,
    // whose commands are not carried out yet, only record the call
    // ("CStrategyHaizokuCmdCtrl::PostProcess": the facility's number and the officer's, -1 for none,
    // and the report flag).
    static void PostProcess(const SStrategyHaizokuCmdParam& param);
};
