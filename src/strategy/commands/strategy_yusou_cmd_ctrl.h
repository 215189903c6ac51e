// The transport command: its commit step that sends officers with soldiers and arms from a city to
// another, and the food such a transport consumes.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/cmd_action_move.h"

class CStrategyYusouCmdCtrl {
public:
    // The food a transport of soldiers from one city to another consumes on its way: a month's food of
    // the soldiers at the transport rate of the source's force, times the transport time in turns. 0
    // for a city outside the realm, a destination the transport cannot reach, or no soldiers.
    static int32_t nGetShouhiHyourou(ECity from, ECity to, int32_t soldiers);
    // The commit: makes the transport's action unit; when it is made, the source district's food falls
    // by the food word (not below 0), the source's garrison by the soldiers and its stocks by the arm
    // counts, and the source counts them as in transport. Every call appends the record to the commit
    // journal. Least form until the transport command is built: the leader's spoken report for the
    // player's district is not given.
    static void PostProcess(SStrategyYusouCmdParam& param);
};
