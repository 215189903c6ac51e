// The diplomacy command: its parameter record and its commit step.
#pragma once

#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/data_index.h"

class CCity;
class CForce;
class CPerson;

// The diplomacy command's record, in order: the envoy, his city, the force asked, the travel turns,
// the purpose, the supply kind and a last word: the city a request is about, -1 when none.
struct SStrategyGaikouCmdParam {
    CPerson* pPerson = nullptr;
    CCity* pCity = nullptr;
    CForce* pForce = nullptr;
    int32_t nTurn = 0;
    EGaikouPurpose ePurpose = -1;
    int32_t nSupplyKind = -1;
    int32_t nTarget = -1;
};

class CStrategyGaikouCmdCtrl {
public:
    // Commits an envoy's departure: the player's districts hear of it; a diplomacy unit (command 10)
    // leaves for the force asked with the turns, purpose, supply kind and the city a request names
    // (the unit's second city).
    static void PostProcess(SStrategyGaikouCmdParam& param);
};
