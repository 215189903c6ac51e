// The online state machine: from offline through sign-in and the online service into the lobby,
// from the lobby through matchmaking and the peer-to-peer set-up into battle standby, and back out:
// leaving the room returns to the lobby, leaving the lobby closes the service and signs out. The
// shell and the matching screen drive it with requests; the manager steps it once per frame, after
// which it reads what arrived on the sockets and turns library errors into application errors.
#pragma once

#include <cstdint>

#include "online/core/online_info.h"

class COnlineState {
public:
    enum EState : int32_t {
        STATE_OFFLINE = -1,
        STATE_SIGN_IN = 0,
        STATE_WAIT_SIGN_IN = 1,
        STATE_WAIT_SERVICE = 2,
        STATE_LOBBY = 3,
        STATE_CONNECT_MATCHING_SERVER = 4,
        STATE_CONNECTING = 5,
        STATE_SEARCH_ROOM = 6,
        STATE_SEARCHING = 7,
        STATE_JOIN_ROOM = 8,
        STATE_JOINING = 9,
        STATE_CREATE_ROOM = 10,
        STATE_CREATING = 11,
        STATE_AUTO_MATCH = 12,
        STATE_MATCHING = 13,
        STATE_SETUP_P2P = 14,
        STATE_SETTING_UP_P2P = 15,
        STATE_WAIT_SOCKETS = 16,
        STATE_SHARE_INFO = 17,
        STATE_START_SESSION = 18,
        STATE_WAIT_LOCK = 19,
        STATE_BATTLE_STANDBY = 20,
        STATE_LEAVE_ROOM = 21,
        STATE_LEAVE_LOBBY = 22,
        STATE_WAIT_SERVICE_CLOSE = 23,
        STATE_SIGN_OUT = 24,
        STATE_ERROR = 25,
    };
    // The opponent's match-player record.
    static constexpr uint32_t kMatchPlayerInfoBytes = 92;
    // The receive buffer of one arrival.
    static constexpr uint32_t kReceiveBytes = 1024;

    COnlineState() = default;

    // Resets the application error and the offline flag; state 0 (the state stays offline, a failed
    // entry, while the layer is not started).
    void RequestEnterLobby();
    // True in the lobby and beyond, and also after a failed entry has come back to -1: test IsInLobby.
    bool bFinishedEnterLobby() const { return static_cast<uint32_t>(m_nState) > 2; }
    bool IsInLobby() const { return m_nState == STATE_LOBBY; }
    void RequestEnterRoom();
    bool IsBattleStandby() const { return m_nState == STATE_BATTLE_STANDBY; }
    void RequestLeaveRoom();
    // Leaves the room and then the lobby.
    void RequestOffline();
    bool bFinishedLeaveRoom() const;
    void RequestLeaveLobby();
    bool bFinishedLeaveLobby() const;

    // Once per frame before the library's poll.
    void Update();
    // Once per frame after it: what arrived on the sockets, to the match message's parser.
    void ProcessP2pDataReceive();
    // Once per frame last: a library error stops the machine in state 25, except while leaving.
    void UpdateNuroError();
    // The opponent's match message: taken only while the messages are shared (state 17).
    void OnReceiveMatchPlayerInfo(int32_t slot, const uint8_t* info);

    int32_t nGetState() const { return m_nState; }
    int32_t nGetLeaveStep() const { return m_nLeaveStep; }
    bool isP2pActive() const { return m_uiP2pActive != 0; }
    bool isPeerInfoReceived() const { return m_uiPeerInfoReceived != 0; }
    // This player's match message has been stored for sending (the sharing step sets it).
    bool isOwnInfoSent() const { return m_uiOwnInfoSent != 0; }
    void SetOwnInfoSent() { m_uiOwnInfoSent = 1; }
    const uint8_t* pGetSharedInfo() const { return m_Info.aby; }
    const COnlineInfo& GetSharedInfo() const { return m_Info; }

    // Whenever the state changes, the hook hears the old and the new state (the transcript).
    using PFN_STATE_CHANGE = void (*)(int32_t from, int32_t to);
    static void SetStateChangeHook(PFN_STATE_CHANGE hook);

private:
    void SetState(int32_t state);
    void KickP2pData();
    void EmptyReceiveData();
    // One leave-room step; true when the leave has ended.
    bool bUpdateLeaveRoom();

    int32_t m_nState = STATE_OFFLINE;
    int32_t m_nLeaveStep = -1;
    uint32_t m_uiOfflineRequest = 0;
    uint32_t m_uiP2pActive = 0;
    uint32_t m_uiOwnInfoSent = 0;
    uint32_t m_uiPeerInfoReceived = 0;
    COnlineInfo m_Info;
};
