// What a battle against another player asks of the online service at its end, and its battle socket:
// the end-of-match report and its confirmation, the computer match that stands in for a lost peer, and
// the socket's sends and receives. Least forms until the online core's requests exist (the online core
// piece replaces them): the requests are recorded and succeed unless a test scripts a failure, the
// report is confirmed as soon as it was sent. The socket goes to the transport installed: the online
// layer's reliable peer-to-peer socket while it is open, or a test's (none: every send fails, nothing
// arrives).
#pragma once

#include <cstdint>

// Sends the end-of-match message (size bytes); false on failure. Recorded ("bRequestEndUserMatch":
// size, wait).
bool bRequestEndUserMatch(const uint8_t* message, uint32_t size, int32_t wait);
// Asks whether the service confirmed the match; false when the request failed. Recorded
// ("bRequestEndUserMatchConfirm": wait).
bool bRequestEndUserMatchConfirm(int32_t wait);
// Whether the online user data shows the last reported match as confirmed.
bool isEndUserMatchConfirmed();
// The computer match that finishes a match whose peer was lost; false on failure. Recorded
// ("bRequestStartCpuMatch": wait; "bRequestEndCpuMatch": match, wait).
bool bRequestStartCpuMatch(int32_t wait);
bool bRequestEndCpuMatch(int32_t match, int32_t wait);
// The online user data's match word.
int32_t nGetUserMatchWord();

// The start-of-match request: the secret plan the player takes into the match (-1 none).
struct _SNetStartUserMatch {
    int16_t sHisaku = -1;
};
// Stores the request's plan as the player's last used online plan in the local card storage (the
// online plan data's last plan); false on failure, the plan then kept as it was. Recorded
// ("bRequestStartUserMatch": plan, wait).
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

// The battle socket's transport: a send answers the bytes sent (negative on failure), a receive the
// bytes received into buffer (at most size; 0 or less when nothing arrived).
struct SBattleSocketTransport {
    int32_t (*pfnSend)(void* context, const uint8_t* data, uint32_t size, int32_t reliable);
    int32_t (*pfnReceive)(void* context, uint8_t* buffer, uint32_t size);
    void* pContext;
};

namespace online_battle_socket {

// The transport (null: none).
void SetTransport(const SBattleSocketTransport* transport);
int32_t NetSend(const uint8_t* data, uint32_t size, int32_t reliable);
int32_t NetReceive(uint8_t* buffer, uint32_t size);

}  // namespace online_battle_socket
