// The names of the troop arms, as messages and lists show them.
#pragma once

#include "gamedata/data_index.h"

namespace str {

// The name of arm 0..6; the empty text for -1 and any other value.
const char* strGetHeisou(EHeisou arm);

}  // namespace str
