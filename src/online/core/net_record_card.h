// The record card a player shows to others (name, three customisation parts, brave, ranking
// position, battles, wins, losses): one 44-byte raw record, the layout of the user records, the
// ranking entries and the card-mode block's history sides. The online user data keeps two of them.
#pragma once

#include <cstdint>

#include "gamedata/net_user.h"

struct _SNetRecordCardData : SNetRecordCardData {
    static constexpr uint32_t kNameBytes = kName.uiLength;
    static constexpr int32_t kFreshParts[3] = {3, 12, 164};

    // A fresh record card: empty name, parts 3, 12 and 164, zero counts.
    constexpr _SNetRecordCardData() { MakeFresh(); }
    constexpr void MakeFresh()
    {
        for (uint8_t& b : aby) {
            b = 0;
        }
        Set<kPlate>(kFreshParts[0]);
        Set<kBase>(kFreshParts[1]);
        Set<kDecoration>(kFreshParts[2]);
    }
    // Clears the name and copies at most 16 bytes of text and the terminator.
    void SetName(const char* text);
    // The name, at most 16 bytes, into out (of kNameBytes), always terminated.
    void GetName(char out[kNameBytes]) const;

    int32_t nGetPart(uint32_t i) const { return i == 0 ? nGet<kPlate>() : i == 1 ? nGet<kBase>() : i == 2 ? nGet<kDecoration>() : 0; }
    int32_t nGetBrave() const { return nGet<kBrave>(); }
    uint32_t uiGetRank() const { return uiGet<kRank>(); }
    uint32_t uiGetBattles() const { return uiGet<kPlay>(); }
    uint32_t uiGetWins() const { return uiGet<kWin>(); }
    uint32_t uiGetLosses() const { return uiGet<kLose>(); }
};
static_assert(sizeof(_SNetRecordCardData) == 44);

namespace net_record_card {

// The first (which non-zero) or the second record card of the online user data: the head of the
// player's own user data (CNetUser), or of another player's (CNetUser2).
_SNetRecordCardData* pGetRecordCard(int32_t which);
// A record card another console sent, made safe to print and draw: the name cut to 16 bytes and
// terminated, each part below the 287 parts (else the fresh card's part of that layer).
void CopySafeRecordCard(const uint8_t* from, _SNetRecordCardData* to);

}  // namespace net_record_card
