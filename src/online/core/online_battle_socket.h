// The battle's socket against another player: its sends and receives go to the transport installed,
// the online layer's reliable peer-to-peer socket while it is open, or a test's (none: every send
// fails, nothing arrives).
#pragma once

#include <cstdint>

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
