// The production-assignment command of the strategy screen: its parameter record and its commit step.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CActionUnit;
class CHouse;
class CPerson;

// What a production assignment commits: the workshop (null: nothing to commit), the officer (null
// only ends the workshop's work), the arm, a word the computer sets to -1, the workshop's work unit
// as the caller saw it and whether to report to the player.
struct SStrategyHaizokuSeizouCmdParam {
    CHouse* pHouse;
    CPerson* pPerson;
    EHeisou eHeisou;
    int32_t nWord;
    CActionUnit* pActionUnit;
    int32_t nReport;
};

class CStrategyHaizokuSeizouCmdCtrl {
public:
    // Commits a production assignment. The record is first appended to the commit journal (workshop,
    // officer and unit by number, -1 for null). The workshop's worker leaves his work and the officer
    // his; with an officer, his production unit for the arm at the workshop is made.
    static void PostProcess(const SStrategyHaizokuSeizouCmdParam& param);
};
