// The month's settlement: the steps TurnOperation (turn_main.h) runs, in their fixed order, and the
// way tests put recording steps in their place.
#pragma once

#include "gamedata/data_index.h"

class CEventSituation;

// One entry per step the settlement calls, in the order the month runs them. The month counter's
// advance and the taking of the player's force come first and are not entries; the two game-end
// tests follow the time limit and the deaths of age.
struct SSettlementSteps {
    void (*pfnUpdateForceMap)(EForce force);             // the whole map, -1
    void (*pfnTurnJikangire)();                          // the time limit
    void (*pfnTurnForeignerBushouToujou)();              // foreign tribes' officers appear
    void (*pfnTurnBushouToujou)();                       // the realm's officers appear
    void (*pfnUpdateBushouMeikanFlag)(EForce userForce); // the officer directory, player's force or -1
    void (*pfnTurnBushouShibou)();                       // deaths of age
    void (*pfnTurnDisaster)();
    void (*pfnTurnForeignerRecoverSecurity)();
    void (*pfnTurnForeigner)();
    void (*pfnTurnIncome)();
    void (*pfnTurnHourokuKazou)();
    void (*pfnTurnHouroku)();
    void (*pfnTurnUpdateBushouData)();
    void (*pfnTurnHoryoDassou)();
    void (*pfnTurnBushouGeya)();
    void (*pfnTurnMoveZaiya)();
    void (*pfnTurnUpdateGameData)();
    void (*pfnTurnUpdateForceData)();
    void (*pfnTurnUpdateCityData)();
    bool (*pfnEventPullTrigger)(const CEventSituation& situation);  // the turn event, trigger kind 3
    void (*pfnTurnDecideForceOrder)();
    void (*pfnGyokujiRevival)();
    void (*pfnUpdateBushouMeikanFlagAgain)(EForce userForce);  // the same update at the month's end
    void (*pfnTurnTravelerVisit)();
};

// The game's own steps.
const SSettlementSteps& GetGameSettlementSteps();

namespace turn_script {

// The steps TurnOperation runs from now on (null: the game's own again). The table must outlive its
// use; every entry must be set.
void SetSettlementSteps(const SSettlementSteps* steps);

}  // namespace turn_script
