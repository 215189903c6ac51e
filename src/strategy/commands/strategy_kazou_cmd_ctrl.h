// The stipend-increase command's commit step.
#pragma once

#include "strategy/commands/strategy_kazou_cmd_dialog.h"

class CStrategyKazouCmdCtrl {
public:
    // Commits a raise for each listed officer (the count held to 0..1,300): tuning parameter 295 is
    // added to his salary (held to 0..5,000) and tuning parameter 296 to his loyalty (held to 0..255);
    // numbers that name no officer are passed over. The record goes to the commit journal first as
    // the count, the district and then the officers (as many as the journal keeps). Least form until
    // the stipend command is built.
    static void PostProcess(SStrategyKazouCmdParam& param);
};
