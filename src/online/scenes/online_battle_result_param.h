// What the after-battle screen and the brave change are given: the two sides' sums of one battle,
// and the brave points and unlocks that a booked match brought.
#pragma once

#include <cstdint>

// The after-battle screen's sums: side 0 the local player, side 1 the opponent.
struct _SOnlineAfterBattleDlgParam {
    enum EWord : int32_t {
        WIN_0 = 0,
        WIN_1 = 1,
        START_TROOPS_0 = 2,
        REMAIN_TROOPS_0 = 3,
        START_TROOPS_1 = 4,
        REMAIN_TROOPS_1 = 5,
        HQ_TROOPS_0 = 6,
        HQ_TROOPS_1 = 7,
        CARDS_0 = 8,
        SURVIVING_CARDS_0 = 9,
        CARDS_1 = 10,
        SURVIVING_CARDS_1 = 11,
        SECRET_PLAN_0 = 12,
        SECRET_PLAN_1 = 13,
        REMAIN_TIME = 14,
        WORD_NUM = 15,
    };
    int32_t anWord[WORD_NUM];
};

// The brave change's parameter: eight words, all zero when no match was booked.
struct SOnlineChangeBraveInitParam {
    enum EWord : int32_t {
        BRAVE_BEFORE = 0,
        BRAVE_AFTER = 1,
        NEW_SECRET_PLAN = 2,
        NEW_PARTS_1 = 3,
        NEW_PARTS_2 = 4,
        NEW_PARTS_3 = 5,
        LIMIT_UP_WIN = 6,
        LIMIT_UP_BATTLE = 7,
        WORD_NUM = 8,
    };
    int32_t anWord[WORD_NUM];
};
