// The matching steps the manager holds from sign-in to sign-out: their existence means that the
// player is online. Each long step is a bTry/bUpdate pair; the update is called once per frame until
// it answers true, and isSucceeded tells the outcome. Least form until the matching steps are built:
// every step is recorded in the stand-in journal ("COnlineMain::<step>") and ends at its first
// update; the matching steps end without success (recording that no matching server was selected),
// the clean-up steps succeed, as there is no session or socket to clean up.
#pragma once

#include <cstdint>

class COnlineMain {
public:
    COnlineMain() = default;

    bool bTryConnectMatchingServer();
    bool bUpdateConnectMatchingServer();
    bool bTrySearchRoom();
    bool bUpdateSearchRoom();
    bool bTryJoinRoom();
    bool bUpdateJoinRoom();
    bool bTryCreateRoom();
    bool bUpdateCreateRoom();
    bool bTryAutoMatch();
    bool bUpdateAutoMatch();
    bool bTrySetupP2P();
    bool bUpdateSetupP2P();
    bool bTryShareInfo();
    bool bUpdateShareInfo();
    // The sockets' clean-up (built): close the reliable socket, then the unreliable one; each update
    // ends once its socket is not closing (at once without the handler, the socket or its open).
    bool bTryCleanupP2P();
    bool bUpdateCleanupP2P();
    bool bTryCleanupP2P_2nd();
    bool bUpdateCleanupP2P_2nd();
    bool bTryCleanupSession();
    bool bUpdateCleanupSession();
    // The outcome of the step that ended last; whether the search found a joinable room.
    bool isSucceeded() const { return m_uiSucceeded != 0; }
    bool isRoomFound() const { return false; }

    // Set when a step has failed; cleared when a room is asked for.
    bool isFailureLatched() const { return m_uiFailureLatch != 0; }
    void ClearFailureLatch() { m_uiFailureLatch = 0; }

private:
    bool bEnd(const char* step, bool succeeded);

    uint32_t m_uiSucceeded = 0;
    uint32_t m_uiFailureLatch = 0;
};
