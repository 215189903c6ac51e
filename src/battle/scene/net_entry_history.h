// The online match record: both players' entries before an online battle and its result after it,
// sent to the online service and shown by the after-battle scene. A wire format, kept as its
// big-endian bytes.
#pragma once

#include <cstdint>

// One side's entry: its card slots, account, reserves, plan and profile block.
struct _SNetHistorySide2 {
    static constexpr uint32_t kBytes = 172;
    // The side's account id (its principal id, big-endian).
    static constexpr uint32_t kAccount = 96;
    uint8_t aby[kBytes];
};

// Both sides' entries, then the winner, the opponent's name and the battle's end.
struct _SNetEntryHistory {
    static constexpr uint32_t kBytes = 396;
    _SNetHistorySide2 aSide[2];
    uint8_t abyResult[kBytes - 2 * _SNetHistorySide2::kBytes];
};
static_assert(sizeof(_SNetEntryHistory) == _SNetEntryHistory::kBytes);
