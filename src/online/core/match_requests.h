// What a battle against another player asks of the card requests: the start of the match with the
// plan taken into it, the end-of-match booking and its confirmation, the computer match that stands
// in for a lost peer; and the battle socket (online_battle_socket.h).
#pragma once

#include <cstdint>

#include "online/core/net_card_records.h"
#include "online/core/online_battle_socket.h"

// Books the match: message is the winner's account id (4 bytes), 4 bytes unused, then the match
// entry (_SNetEntryHistory); the booking goes into the work data's end result and is saved and
// uploaded. False for a message too short to hold the entry, or when the booking fails.
bool bRequestEndUserMatch(const uint8_t* message, uint32_t size, int32_t wait);
// The confirmation a remote server would give: true, the end result cleared.
bool bRequestEndUserMatchConfirm(int32_t wait);
// Whether the work data's end result holds a booked match.
bool isEndUserMatchConfirmed();
// The computer match that finishes a match whose peer was lost: true.
bool bRequestStartCpuMatch(int32_t wait);
bool bRequestEndCpuMatch(int32_t match, int32_t wait);
// The work data's match word (the prepared match's slot word).
int32_t nGetUserMatchWord();

// Stores the request's plan as the player's last used online plan in the block; false for a
// request the storage refuses.
bool bRequestStartUserMatch(const _SNetStartUserMatch& request, int32_t wait);

// The card storage's start-match result: 8 bytes, the first non-zero while a result is present.
// Nothing but SetData fills it.
class CNetStartUserMatchResult {
public:
    static constexpr uint32_t kBytes = 8;

    static CNetStartUserMatchResult& rGetInstance();
    bool isPresent() const { return m_aby[0] != 0; }
    // Copies 8 bytes of record into the result (null: all zero).
    void SetData(const uint8_t* record);

private:
    uint8_t m_aby[kBytes] = {};
};
