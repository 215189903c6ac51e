// One console's link as the game-server stand-in sees it, apart from the sockets: the bytes that
// arrive are cut into frames and answered; the answers collect as bytes to send, and a frame the
// server cannot take (too long, an unknown op, a payload that does not fit) is answered with an error
// frame and ends the link.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gameserver/gameserver_accounts.h"
#include "platform/gameserver/gameserver_datastore.h"
#include "platform/gameserver/gameserver_frame.h"
#include "platform/gameserver/gameserver_friends.h"
#include "platform/gameserver/gameserver_matchmake.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/gameserver/gameserver_ranking.h"

namespace plat::gameserver {

// The server time the answers carry (the real UTC time unless a test gives another).
using ServerClock = SServerTime (*)();
SServerTime ServerTimeNow();

class CGameServerSession {
public:
    // accounts checks the logins and hands out the ids; null: the title's default identity, with
    // principal ids kept in memory. rankings and store answer the ranking and data-store families;
    // null: kept in memory. gatherings answers the matchmaking family (null: kept in memory); a
    // console that logs out or whose session ends leaves its gatherings.
    explicit CGameServerSession(ServerClock clock = &ServerTimeNow, CGameServerAccounts* accounts = nullptr,
                                CGameServerRankings* rankings = nullptr, CGameServerDataStore* store = nullptr,
                                CGameServerGatherings* gatherings = nullptr);
    ~CGameServerSession();
    CGameServerSession(const CGameServerSession&) = delete;
    CGameServerSession& operator=(const CGameServerSession&) = delete;

    // Takes bytes from the console; the answers are appended to the output.
    void OnBytes(const uint8_t* data, size_t size);
    // The bytes to send, in order; the sender drops what it sent.
    std::vector<uint8_t>& rGetOutput() { return m_Output; }
    // Whether the link is to close once the output is sent.
    bool bIsClosing() const { return m_bClosing; }
    bool bHasSaidHello() const { return m_bHello; }
    // The name the console gave in its hello.
    const char* pszGetClientName() const { return m_szClient; }
    // The friend and block lists the friends family answers from (default: kept in memory).
    void SetFriends(CGameServerFriends* friends) { m_pFriends = friends; }
    // The principal id of the login, 0 while the console is not logged in.
    uint32_t uiGetPrincipalId() const { return m_uiPrincipalId; }

private:
    // Answers one frame; false when the link ends with it.
    bool bHandle(const SFrameView& frame);
    void AppendStatus(uint32_t requestId, uint16_t op, uint32_t status);
    // Answers a request of a service family; false when the link ends with it.
    bool bHandleFamily(const SGameServerRequest& request);
    void Append(const uint8_t* bytes, size_t size);

    ServerClock m_pfnClock;
    std::vector<uint8_t> m_Buffer;
    CFrameAssembler m_Assembler;
    std::vector<uint8_t> m_Output;
    CGameServerAccounts* m_pAccounts;
    CGameServerRankings* m_pRankings;
    CGameServerDataStore* m_pStore;
    CGameServerGatherings* m_pGatherings;
    CGameServerFriends* m_pFriends;
    uint32_t m_uiPrincipalId = 0;
    bool m_bHello = false;
    bool m_bClosing = false;
    char m_szClient[kNameMax + 1] = {};
};

}  // namespace plat::gameserver
