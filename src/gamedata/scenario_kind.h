// The kinds of scenario that the rules tell apart by number.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// 1 for the virtual scenarios (7, 8 and 11), whose officers do not follow history, else 0.
inline int32_t IsVirtualScenario(EScenario scenario) {
    return (scenario == 7 || scenario == 8 || scenario == 11) ? 1 : 0;
}
