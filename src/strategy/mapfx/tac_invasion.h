// The march animation on the strategy map: troops moving from one city to another before a battle
// or a reinforcement arrives.
#pragma once

#include "gamedata/data_index.h"

class CTacMainBase;
namespace ovra {
class IMemoryAllocator;
}

// Plays the march of troops from city from to city to on the screen's map, as a modal loop. Least
// form until the map presentation is built: records the call ("doTacInvasion": from, to) and shows
// nothing.
void doTacInvasion(ovra::IMemoryAllocator* allocator, CTacMainBase* screen, ECity from, ECity to);
