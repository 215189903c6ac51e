// The facility-extension command: its parameter record and its commit step.
#pragma once

#include "gamedata/data_index.h"

// The extension command's record: the house to extend.
struct SStrategyZouchikuCmdParam {
    EHouse eHouse = static_cast<EHouse>(-1);
};

class CStrategyZouchikuCmdCtrl {
public:
    // Commits an extension of param's house: the investment cost leaves the district's gold (which
    // stays at 0 or above) and the extension span starts (held to 0..12). Nothing happens for a
    // missing house or district. Least form until the extension command is built; it journals the
    // record to the commit journal.
    static void PostProcess(SStrategyZouchikuCmdParam& param);
};
