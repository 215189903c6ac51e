// The record cards (ranking cards) of online players: a player's name, the online parts their card
// is made of, the brave value that picks its title and frame, and the rank and match counts; the
// online user data keeps two of them (least form until the online screens fill them: both stay as a
// new record starts).
#pragma once

#include <cstdint>

struct _SNetRecordCardData {
    static constexpr uint32_t kNameBytes = 17;

    char szName[kNameBytes] = {};  // up to 16 bytes of Shift-JIS and the terminator
    uint8_t byReserved = 0;
    uint16_t wPlate = 3;
    uint16_t wBase = 12;
    uint16_t wDecoration = 164;
    int32_t nBrave = 0;
    uint32_t uiRank = 0;
    uint32_t uiBattles = 0;
    uint32_t uiWins = 0;
    uint32_t uiLosses = 0;
};

namespace net_record_card {

// The first (which non-zero) or the second record card of the online user data.
_SNetRecordCardData* pGetRecordCard(int32_t which);

}  // namespace net_record_card
