// The construction command: its parameter record and its commit step.
#pragma once

#include "gamedata/data_index.h"

// The construction command's record: a first word (0 from the computer), the house slot and the design.
struct SStrategyKensetsuCmdParam {
    int32_t nFirst = 0;
    EHouse eHouse = static_cast<EHouse>(-1);
    int32_t nDesign = -1;
};

class CStrategyKensetsuCmdCtrl {
public:
    // Commits a construction at param's house: ends the work at the house, resets its extension span,
    // marks it under construction (finished at once under the force's active plan 21), sets the design
    // and takes the design's construction cost from the district's gold.
    static void PostProcess(SStrategyKensetsuCmdParam& param);
};
