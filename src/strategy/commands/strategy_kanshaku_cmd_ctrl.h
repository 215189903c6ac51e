// The rank-granting command controller of the strategy screen: the candidates for a rank.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;

class CStrategyKanshakuCmdCtrl {
public:
    // The serving officers of the force's cities (the serving lists of the cities of its managed
    // districts, in that order), other than the sovereign and officers out with an army: with kind 0
    // those who hold a rank, with kind 1 and flag non-zero those who hold none, otherwise all of them.
    // They are written to list (room for 1,300; may be null) and their number is returned; 0 for a
    // null force.
    static int32_t nCalcJuyoBoshuKouhoPerson(CForce* force, int32_t kind, EPerson* list, int32_t flag);
};
