// The emperor as the catalogue's kinds read him: the officer the game block names.
#pragma once

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"

namespace param_emperor {

// The officer the game block names emperor; null when he does not resolve.
inline const CPerson* pcEmperor()
{
    return pcBound(cGetPersonElement()->pcGetPerson(
        static_cast<EPerson>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kEmperor>())));
}

}  // namespace param_emperor
