// The battle's socket over the transport installed.
#include "online/core/online_battle_socket.h"

namespace {

// Keeps its own copy of the installed transport and forwards the battle's sends and receives to
// it, handing back each answer unchanged.
SBattleSocketTransport s_Transport{};
bool s_bTransport = false;

}  // namespace

namespace online_battle_socket {

void SetTransport(const SBattleSocketTransport* transport)
{
    s_bTransport = transport != nullptr;
    // The struct is copied, so only what pContext points to must outlive this call.
    s_Transport = transport != nullptr ? *transport : SBattleSocketTransport{};
}

int32_t NetSend(const uint8_t* data, uint32_t size, int32_t reliable)
{
    return s_bTransport ? s_Transport.pfnSend(s_Transport.pContext, data, size, reliable) : -1;
}

int32_t NetReceive(uint8_t* buffer, uint32_t size)
{
    return s_bTransport ? s_Transport.pfnReceive(s_Transport.pContext, buffer, size) : 0;
}

}  // namespace online_battle_socket
