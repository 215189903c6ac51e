// The transport command: its commit step that sends officers with soldiers and arms from a city to
// another, and the food such a transport consumes.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"
#include "strategy/turn/cmd_action_move.h"

namespace ovra {
class IMemoryAllocator;
}

class CStrategyYusouCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Whether city can send a transport: refused with 10540 when none of its officers can take an
    // order, with 10542 when no soldier may leave (none, or no food without plan 4's boost) and it
    // holds no arm, with 10541 when no city can be reached or take anything; false without a text for
    // a city, district or force that does not exist.
    bool IsDoCommand(ECity city);
    // The player's command from the strategy screen: the list of the cities the source can send to,
    // then the transport dialog for the one chosen (a cancel goes back to the list, closing the list
    // ends the command); decided, the record is committed.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, ECity city);
    // The food a transport of soldiers from one city to another consumes on its way: a month's food of
    // the soldiers at the transport rate of the source's force, times the transport time in turns. 0
    // for a city outside the realm, a destination the transport cannot reach, or no soldiers.
    static int32_t nGetShouhiHyourou(ECity from, ECity to, int32_t soldiers);
    // The commit: the record goes to the commit journal as given; the load is what the source holds of
    // it (each of soldiers, arms and food at most the city's or its district's stock, never below 0).
    // The transport's action unit carries the load; when it is made, the source district pays the
    // food, the source gives the soldiers and arms and counts them as in transport, and an officer of
    // the player's directly ruled district reports (sound effect 27, voice 3, line 10547 naming the
    // destination). A full action-unit table changes nothing.
    static void PostProcess(SStrategyYusouCmdParam& param);
};

// The first step of a goods slider for a limit: 1 up to 10, then the next power of ten up to which
// the limit reaches (10 up to 100, ... 100,000 up to 1,000,000), and 1,000,000 above.
int32_t nGetSliderBaseValue(int32_t limit);
