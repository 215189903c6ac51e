// The research command: its commit step (the record is the research action's).
#pragma once

#include "strategy/turn/cmd_params.h"

class CStrategyKenkyuuCmdCtrl {
public:
    // Commits a research order: the research action unit of the two officers at the two academies
    // for param's turns; the force's research unit becomes that unit and the city's district pays
    // the research cost (not below 0). Nothing happens for a missing city, technology, first officer
    // or district, or when no action unit is free. Least form until the research command is built;
    // it journals the record to the commit journal.
    static void PostProcess(const SStrategyKenkyuuCmdParam& param);
};
