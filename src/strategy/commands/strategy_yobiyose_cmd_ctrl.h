// The summoning command: its parameter record and its commit step.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The summons record: the officers called, their count, the travel turns and the city they come to.
struct SStrategyYobiyoseCmdParam {
    static constexpr int32_t kPersonMax = 1500;
    EPerson aePerson[kPersonMax] = {};
    int32_t nPersonNum = 0;
    int32_t nTurn = 0;
    ECity eCity = static_cast<ECity>(-1);
};

class CStrategyYobiyoseCmdCtrl {
public:
    // Commits a summons: every listed officer who exists starts a movement from his city to param's
    // city taking param's turns. A missing target city or a count outside 0..1,500 commits nothing.
    // Least form until the summoning command is built; it journals the record (count, turns, city,
    // then as many officers as the journal holds) to the commit journal.
    static void PostProcess(SStrategyYobiyoseCmdParam& param);
};
