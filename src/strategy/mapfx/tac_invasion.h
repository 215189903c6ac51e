// The march animation on the strategy map: troops moving from one city to another before a battle
// or a reinforcement arrives.
#pragma once

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"

class CTacMainBase;
namespace ovra {
class IMemoryAllocator;
}

// Plays the march of troops from city from to city to on the screen's map, as a modal loop. Least
// form until the map presentation is built: records the call ("doTacInvasion": from, to) and shows
// nothing.
void doTacInvasion(ovra::IMemoryAllocator* allocator, CTacMainBase* screen, ECity from, ECity to);

// The march animation's effect object; its direction rule turns the map's marching figures too.
class CTacInvasionEff {
public:
    // The animation column 0..11 of a move vector (screen y grows downward): 0 steeply down-right,
    // 2 and 3 to the right, 5 steeply up-right, 6 steeply up-left, 8 and 9 to the left, 11 steeply
    // down-left; a vertical vector gives 6 upward, else 0.
    static int32_t GetAnimeDirFromVec2D(const CNPOINT& v);
};
