// The officers' monthly update: recovery and illness, the loyalty captives lose, and the end of an
// officer's refusal to serve the force he left.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The officer's draw 0..99 for illness or recovery this month (the same draw the death of age uses).
int32_t nGetRandEkibyouOrKaifuku(EPerson officer);

// Every existing officer: the wounded and ill may recover, old healthy ones may fall ill, captives
// lose loyalty, and refusals run out after parameter 1206 months.
void TurnUpdateBushouData();
