// What the after-battle screen and the brave change are given: the two sides' troops, cards and plans
// of a battle (just fought, or a past one from the history), and what the booked match changed.
#pragma once

#include <cstdint>

#include "online/core/np_id.h"

struct _SNetEntryHistory;
class CNetHistoryDetail;
class CNetEndUserMatchResult;

// The after-battle screen's figures: side 0 is always the local player, side 1 the opponent.
struct _SOnlineAfterBattleDlgParam {
    enum EWord : int32_t {
        WIN_0 = 0,             // 1: the side won (WIN_0 + side)
        WIN_1 = 1,
        START_TROOPS_0 = 2,    // the troops at the start, cards and headquarters (START_TROOPS_0 + 2 side)
        REMAINING_TROOPS_0 = 3,  // the troops left at the end (REMAINING_TROOPS_0 + 2 side)
        START_TROOPS_1 = 4,
        REMAINING_TROOPS_1 = 5,
        HQ_TROOPS_0 = 6,       // the headquarters' troops left (HQ_TROOPS_0 + side)
        HQ_TROOPS_1 = 7,
        CARDS_0 = 8,           // the cards fielded (CARDS_0 + 2 side)
        SURVIVORS_0 = 9,       // the cards the other side did not destroy (SURVIVORS_0 + 2 side)
        CARDS_1 = 10,
        SURVIVORS_1 = 11,
        PLAN_0 = 12,           // the secret plan used, -1 none (PLAN_0 + side)
        PLAN_1 = 13,
        TIME_LEFT = 14,        // the battle time left, in seconds
        WORDS = 15,
    };
    int32_t anWord[WORDS] = {};
};

// The brave change's parameter: all zero until a booked match fills it.
struct SOnlineChangeBraveInitParam {
    enum EWord : int32_t {
        BRAVE_BEFORE = 0,
        BRAVE_AFTER = 1,
        NEW_PLAN = 2,         // 1: a secret plan became available
        NEW_PARTS_1 = 3,      // 1: parts of category 1 (2, 3 in the next words) became available
        NEW_PARTS_2 = 4,
        NEW_PARTS_3 = 5,
        LIMIT_BY_WINS = 6,    // 1: the card limit rose by the win rule
        LIMIT_BY_BATTLES = 7, // 1: the card limit rose by the battle rule
        WORDS = 8,
    };
    int32_t anWord[WORDS] = {};
};

namespace online_result_params {

// The battle just fought, from its match entry: the local player is the entry's side whose account
// is own (side 1 when side 0's is not); a side won when its account is the entry's winner (neither of
// a battle without one). out is cleared first; true.
bool bFromEntry(const _SNetEntryHistory& entry, const SceNpId& own, _SOnlineAfterBattleDlgParam& out);
// A past battle, from its stored detail: the local player is detail side 0 when its account is own,
// else side 1; the detail's result (1 won, 2 drawn, anything else lost) sets the win flags. out is
// cleared first; true.
bool bFromHistoryDetail(const CNetHistoryDetail& detail, const SceNpId& own, _SOnlineAfterBattleDlgParam& out);
// What the booked match changed; false and out untouched when no match was booked.
bool bFromEndMatch(const CNetEndUserMatchResult& result, SOnlineChangeBraveInitParam& out);

}  // namespace online_result_params
