// The foreign-tribe request command: its parameter record and its commit step.
#pragma once

#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/data_index.h"

class CCity;
class CForeignerForce;
class CPerson;

// The request's record, in order: the envoy, his city, the foreign force asked, the envoy's travel
// turns (the unit's count), the purpose (8 raid, 9 withdrawal, 10 soldiers, 11 food) and a last word:
// the city a raid is aimed at, -1 when none.
struct SStrategyIminzokuCmdParam {
    CPerson* pPerson = nullptr;
    CCity* pCity = nullptr;
    CForeignerForce* pForeignerForce = nullptr;
    int32_t nTurn = 0;
    EGaikouPurpose ePurpose = -1;
    int32_t nTarget = -1;
};

class CStrategyIminzokuCmdCtrl {
public:
    // Commits an envoy's departure to a foreign force: the player's districts hear of it; a diplomacy
    // unit (command 10) leaves for the foreign force with the turns, purpose and target city; then the
    // gold the force's pending requests will cost is counted again. Nothing but the journal entry for
    // a missing envoy, city or foreign force. Least form until the command's screens are built.
    static void PostProcess(SStrategyIminzokuCmdParam& param);
};
