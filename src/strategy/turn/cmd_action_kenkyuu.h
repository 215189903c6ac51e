// Research (code 6): two officers of a city work on one technology for a number of turns; then the
// force's level in it rises, the first force to reach a level earns faith, and a researcher may grow.
#pragma once

#include <cstdint>

#include "strategy/turn/cmd_action_base.h"
#include "strategy/turn/cmd_params.h"

class CStraegyKenkyuuCmdAction : public CCmdActionBase {
public:
    ~CStraegyKenkyuuCmdAction() override = default;

    // One turn of the research. 3 for a null unit; 3, with the unit cleared (its officers back in its
    // city), for a unit whose city, district, city's force or technology does not exist. 2 when the
    // force's level already reached its maximum: the unit is stopped with the cost refunded (the
    // player's force hears message 10128). Otherwise the counter goes down by one and the facilities
    // show the progress; 1 while it is above 0. At 0 the end is announced, the level rises (at most
    // 5), the research slot is freed, the first force to reach the level earns faith, one researcher
    // may grow in the technology's ability, the unit is cleared and the result is 0.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 6, the two officers in slots 0 and 1 with their facilities, the city's district and
    // number, target the technology, counter the research turns. Null when no unit is free or the
    // city, the technology or the first officer is missing.
    static CActionUnit* ExecuteCommand(const SStrategyKenkyuuCmdParam& param);
};
