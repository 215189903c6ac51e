// The movement command: its parameter record and its commit step that sends officers to another city.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CPerson;

// What a movement commits: up to 1,500 officers and their count, the turns the move takes, the
// destination city, and the quiet flag (set: no report for the player's own district).
struct SStrategyIdouCmdParam {
    static constexpr int32_t kPersonNum = 1500;

    EPerson aePerson[kPersonNum] = {};
    int32_t nCount = 0;
    int32_t nTurn = 0;
    ECity eTargetCity = static_cast<ECity>(-1);
    int32_t bQuiet = 0;
};

class CStrategyIdouCmdCtrl {
public:
    // The commit: one movement action unit per listed officer (the first count entries, at most
    // 1,500; an officer outside the realm is passed over) from the city he stands in to the
    // destination with the given turns; unless quiet, the move is reported (message 10287) when the
    // first moved officer serves the player's own district. Every call appends the officers' count,
    // the turns, the destination, the quiet flag and the officers to the commit journal.
    static void PostProcess(SStrategyIdouCmdParam& param);
    // One movement unit for each of persons[0..count) that exists, from the city he stands in to
    // target with the turns; returns the first officer moved, null when none. Shared by the commits
    // that move officers one by one.
    static const CPerson* pcMakeMoveUnits(const EPerson* persons, int32_t count, ECity target, int32_t turns);
};
