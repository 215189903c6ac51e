// The matching steps the manager holds from sign-in to sign-out: their existence means that the
// player is online. Each long step is a bTry/bUpdate pair; the update is called once per frame until
// it answers true, and isSucceeded tells the outcome; a failed step records an application error and
// sets the failure latch, which ends every later update at once. The session's steps (connect,
// search, join, create, automatic match, the session's clean-up) drive the session object; the
// connect step also makes the peer-to-peer handler when missing, loads it and brings it up, the
// set-up attaches it to the session and opens its two sockets, the sharing stores this player's
// match message on the reliable socket and waits for the opponent's, and the socket clean-ups close
// the sockets.
#pragma once

#include <cstdint>

class COnlineSession;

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
    static void SetupShareData(struct SOnlineSendData* out);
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
    bool isRoomFound() const { return m_uiSucceeded != 0 && m_nRoomsFound > 0; }
    uint32_t uiGetStep() const { return m_uiStep; }

    // Set when a step has failed; cleared when a room is asked for.
    bool isFailureLatched() const { return m_uiFailureLatch != 0; }
    void ClearFailureLatch() { m_uiFailureLatch = 0; }

    // The running operation.
    static constexpr uint32_t kStepConnect = 5;
    static constexpr uint32_t kStepCreateRoom = 7;
    static constexpr uint32_t kStepSearchRoom = 8;
    static constexpr uint32_t kStepJoinRoom = 9;
    static constexpr uint32_t kStepAutoMatch = 24;
    // The peer-to-peer set-up: attach, open and wait for the unreliable socket, then the reliable one;
    // complete.
    static constexpr uint32_t kStepAttachP2p = 13;
    static constexpr uint32_t kStepOpenUnreliable = 14;
    static constexpr uint32_t kStepWaitUnreliable = 15;
    static constexpr uint32_t kStepOpenReliable = 16;
    static constexpr uint32_t kStepWaitReliable = 17;
    static constexpr uint32_t kStepP2pReady = 21;
    // Exchanging the match message.
    static constexpr uint32_t kStepShareInfo = 18;

private:
    // The start of a step without a session call: its outcome and the application error cleared, the
    // step set; true.
    bool bStartStep(uint32_t step);
    // Records the error, sets the latch: the update has ended.
    bool bFail(int32_t code);
    // Whether an update of step may go on: false (after recording the error and latching) when the
    // service is not signed in or another step runs.
    bool bOwnStep(uint32_t step);
    // The start of a session step: its outcome and the application error cleared, the session's
    // state reset; the session, or null when there is none.
    COnlineSession* pBeginSessionStep();
    // The update of a session step that waits in the session's state waiting: true when it has
    // ended, in the session (a success) or in any other state (failure's code).
    bool bAwaitSession(uint32_t step, int32_t waiting, int32_t failure);
    // One step of the peer-to-peer set-up after the attach; true when the set-up has ended.
    bool bUpdateSocketStep();

    uint32_t m_uiStep = 0;
    int32_t m_nRoomsFound = 0;
    int32_t m_nJoinIndex = 0;
    uint32_t m_uiFailureLatch = 0;
    uint32_t m_uiSucceeded = 0;
};
