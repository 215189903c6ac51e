// The online match record: both players' entries before an online battle and its result after it,
// sent to the online service and shown by the after-battle scene. A wire format, kept as its
// big-endian bytes.
#pragma once

#include <cstdint>

#include "online/core/net_history_side.h"

// Both sides' entries, then the winner, the opponent's name and the battle's end.
struct _SNetEntryHistory {
    static constexpr uint32_t kBytes = 396;
    // Fields of the result part (offsets within abyResult).
    static constexpr SRawField kWinner = RawU32(0);  // the winner's account id; 0: no winner
    static constexpr SRawBytes kName = RawBytes(4, 17);
    static constexpr SRawField kEntryByte = RawU8(42);
    static constexpr SRawField kEntryValue = RawU16(44);  // the remaining battle time in seconds
    static constexpr SRawField kDefaultWin = RawU8(46);   // the opponent dropped: a computer finished it
    _SNetHistorySide2 aSide[2];
    uint8_t abyResult[kBytes - 2 * _SNetHistorySide2::kBytes];
};
static_assert(sizeof(_SNetEntryHistory) == _SNetEntryHistory::kBytes);
