// The after-battle result dialog: the record it shows (each side's winner and reinforcement flags,
// the side shown, the armies of the four groups with their summed accounts, the officers captured and
// killed on each side) and the dialog itself, used by the campaign's battles and the strategy game's.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}

// The sums of one group's battle accounts, in the order the dialog shows them; the last word is 0.
struct SAfterBattleDlgGroup {
    int32_t nDeparture;
    int32_t nStanding;
    int32_t nWounded;
    int32_t nRations;
    int32_t nAcquiredSoldiers;
    int32_t nAcquiredWounded;
    int32_t nLost;
    int32_t nReserved;
};

// One list of officers: the array (null when empty) and its count.
struct SAfterBattleDlgList {
    const EPerson* pePerson;
    int32_t nNum;
};

// The dialog's record: 58 words, all 0 at the start. Groups are side x 2 + 0 for the side's first
// army and side x 2 + 1 for its other armies; list slot side x 2 holds the officers captured on that
// side, side x 2 + 1 those killed, slots 4..7 stay empty.
struct SAfterBattleDlgParam {
    static constexpr int32_t kSideNum = 2;
    static constexpr int32_t kGroupNum = 4;
    static constexpr int32_t kListNum = 8;
    static constexpr int32_t kGroupWords = 8;
    static constexpr int32_t kWordNum = 58;
    // The first word of each part, in the record's order.
    static constexpr int32_t kWordReinforced = 0;
    static constexpr int32_t kWordWinner = 2;
    static constexpr int32_t kWordShownSide = 4;
    static constexpr int32_t kWordCityCaptured = 5;
    static constexpr int32_t kWordGunzei = 6;
    static constexpr int32_t kWordGroup = 10;
    static constexpr int32_t kWordList = kWordGroup + kGroupNum * kGroupWords;
    static_assert(kWordList + kListNum * 2 == kWordNum);

    int32_t anReinforced[kSideNum];  // 1: the side had an army at a position other than its first
    int32_t anWinner[kSideNum];      // 1: the side won
    int32_t nShownSide;              // the side the player commanded, else the winner
    int32_t nCityCaptured;           // 1: the attacker won and officers were taken in the fallen city
    EGunzei aeGunzei[kGroupNum];     // the last army added to each group
    SAfterBattleDlgGroup asGroup[kGroupNum];
    SAfterBattleDlgList asList[kListNum];

    // Word i (0..57) as the dialog reads it; an officer array's word is 1 when the array is there,
    // else 0. 0 outside the record.
    int32_t nGetWord(int32_t i) const;
};

class CSelData;

class CAfterBattleCtrl {
public:
    // Shows the result of a battle modally and returns when the player confirms it: the result dialog,
    // and between its showings the list of the officers captured or killed that L or R asks for. The
    // record's arrays stay the caller's. Nothing without an allocator; no screen when an officer array
    // cannot be had. The call ("CAfterBattleCtrl::DoCommand": 1 when an allocator is given, else 0),
    // the record's 58 words three at a time ("CAfterBattleCtrl::DoCommand words": the first word's
    // number and the three words, past the last word 0) and every listed officer
    // ("CAfterBattleCtrl::DoCommand list": slot, index, officer) go to the journal; without a window
    // system (the rules' tests) nobody could confirm and it returns there.
    static void DoCommand(SAfterBattleDlgParam param, ovra::IMemoryAllocator* allocator);
    // Row i of rows over officer i of persons for i below count; false at the first officer without a
    // record (the rows before it filled).
    static bool CreateSelData(int32_t count, CSelData* rows, const EPerson* persons);
};
