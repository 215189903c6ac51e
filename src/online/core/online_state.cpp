// The online state machine's requests, its per-frame step with the leave-room steps, the sockets'
// traffic and the library-error check.
#include "online/core/online_state.h"

#include <cstring>

#include "online/core/online_error.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "online/core/online_matching.h"
#include "online/core/online_p2p.h"
#include "online/core/online_protocol.h"
#include "online/core/online_session.h"
#include "online/core/srv_data_request.h"

namespace {

// Static, so one hook serves every instance of the machine; while it is null, a state change goes
// only to the layer's event listeners.
constinit COnlineState::PFN_STATE_CHANGE s_pfnStateChange = nullptr;

// The last leave-room step; the counter is -1 while no leave runs.
constexpr int32_t kLeaveStepCount = 9;

COnlineManager* Manager() { return COnlineManager::GetInstance(); }

}  // namespace

void COnlineState::SetStateChangeHook(PFN_STATE_CHANGE hook) { s_pfnStateChange = hook; }

// Every state change in this file goes through here. The hook and the layer event run before the
// member is written, so a listener that calls nGetState() still reads the old state. Setting the
// state already held, such as 21 while in 21, notifies nobody.
void COnlineState::SetState(int32_t state)
{
    if (state != m_nState) {
        if (s_pfnStateChange != nullptr) {
            s_pfnStateChange(m_nState, state);
        }
        online_layer_events::Notify(online_layer_events::EVENT_STATE, m_nState, state, nullptr);
    }
    m_nState = state;
}

void COnlineState::RequestEnterLobby()
{
    COnlineError::ResetAppError();
    COnlineError::SetOffline(0);
    // Without the started layer no frame would step the machine: the entry fails at once.
    if (!COnlineManager::IsInitialized()) {
        return;
    }
    SetState(STATE_SIGN_IN);
}

// The old opponent's data and the failure latch are cleared before the first matchmaking step
// runs, so a failure from an earlier attempt is not carried into this one.
void COnlineState::RequestEnterRoom()
{
    CCafeNet::ResetEnemyInfo();
    if (COnlineMain* main = Manager()->pGetOnlineMain()) {
        main->ClearFailureLatch();
    }
    SetState(STATE_CONNECT_MATCHING_SERVER);
}

void COnlineState::RequestLeaveRoom()
{
    m_uiOfflineRequest = 0;
    SetState(STATE_LEAVE_ROOM);
}

// Runs the same leave-room steps as RequestLeaveRoom. The flag is read only when they end and
// sends the machine on to the leave-lobby state instead of back to the lobby.
void COnlineState::RequestOffline()
{
    m_uiOfflineRequest = 1;
    SetState(STATE_LEAVE_ROOM);
}

bool COnlineState::bFinishedLeaveRoom() const
{
    // The unsigned cast turns the idle counter -1 into 4294967295, which passes the test, while
    // steps 0 to 8 fail it. The counter is also still -1 right after a request, before the first
    // step has run, so the two null checks are what hold the answer back until the peer-to-peer
    // and session objects are gone.
    return static_cast<uint32_t>(m_nLeaveStep) >= static_cast<uint32_t>(kLeaveStepCount) &&
           Manager()->pGetP2p() == nullptr && Manager()->pGetSession() == nullptr;
}

void COnlineState::RequestLeaveLobby()
{
    m_uiOfflineRequest = 0;
    SetState(STATE_LEAVE_LOBBY);
}

// The main handler is destroyed in the sign-out state, so this turns true only there, or when no
// handler was ever made.
bool COnlineState::bFinishedLeaveLobby() const { return Manager()->pGetOnlineMain() == nullptr; }

// Pushes out queued socket data once per frame, from the moment both sockets are established until
// battle standby clears the flag.
void COnlineState::KickP2pData()
{
    COnlineP2p* p2p = Manager()->pGetP2p();
    if (m_uiP2pActive != 0 && p2p != nullptr) {
        p2p->FlushSockets();
    }
}

void COnlineState::EmptyReceiveData()
{
    // The opponent sends its one match message first on the reliable stream; what follows it there is
    // the battle's own first data, from an opponent already in battle standby (the session's lock
    // reaches the two consoles at different moments). Dropping it would lose the opponent's handshake,
    // so only the unreliable socket is emptied and the reliable stream waits for the battle.
    if (COnlineP2p* p2p = Manager()->pGetP2p()) {
        p2p->DrainUnreliableSocket();
    }
}

// Runs at most one step per call. Even steps start an action and odd steps wait for it, so a leave
// with no waiting takes nine calls, steps 0 to 8, and the last one returns true. Without a main
// handler there is nothing to clean up and the leave ends at once.
bool COnlineState::bUpdateLeaveRoom()
{
    COnlineMain* main = Manager()->pGetOnlineMain();
    if (main == nullptr) {
        m_nLeaveStep = -1;
        return true;
    }
    // An idle counter of -1 passes as a huge unsigned value and restarts at 0, so the first step
    // runs in this same call.
    if (static_cast<uint32_t>(m_nLeaveStep) >= static_cast<uint32_t>(kLeaveStepCount)) {
        m_nLeaveStep = 0;
    }
    COnlineSession* session = Manager()->pGetSession();
    switch (m_nLeaveStep) {
    case 0:
        if (session != nullptr) {
            session->LockSession();
        }
        m_nLeaveStep = 1;
        break;
    case 1:
        // The lock's outcome arrives as a later event. Cleaning up while it is pending would take
        // the session away under a running request.
        if (session == nullptr || !session->isLockPending()) {
            m_nLeaveStep = 2;
        }
        break;
    case 2:
        // Peer-to-peer is taken down in two stages before the session, because that layer is
        // attached to the session's handle.
        main->bTryCleanupP2P();
        m_nLeaveStep = 3;
        break;
    case 3:
        if (main->bUpdateCleanupP2P()) {
            m_nLeaveStep = 4;
        }
        break;
    case 4:
        main->bTryCleanupP2P_2nd();
        m_nLeaveStep = 5;
        break;
    case 5:
        if (main->bUpdateCleanupP2P_2nd()) {
            m_nLeaveStep = 6;
        }
        break;
    case 6:
        main->bTryCleanupSession();
        m_nLeaveStep = 7;
        break;
    case 7:
        if (main->bUpdateCleanupSession()) {
            m_nLeaveStep = 8;
        }
        break;
    default:
        // Step 8 lands here. Going back to -1 marks the leave as ended and lets the next one start
        // from step 0.
        m_nLeaveStep = -1;
        return true;
    }
    return false;
}

// Most states come in pairs: one issues a request and moves on, the next polls it every frame. A
// normal entry runs 0, 1, 2, 3; a match then runs 4, 5, 12 to 20. One call handles one state, so a
// newly set state is first acted on in the next frame.
void COnlineState::Update()
{
    // Offline is -1, which becomes 4294967295 as unsigned, so this one test rejects it along with
    // anything past the error state 25.
    if (static_cast<uint32_t>(m_nState) >= 26u) {
        return;
    }
    KickP2pData();
    COnlineManager* manager = Manager();
    COnlineMain* main = manager->pGetOnlineMain();
    COnlineSession* session = manager->pGetSession();
    // Marks the own member entry valid once a room is had.
    const auto ownEntryValid = [session] {
        if (session != nullptr) {
            session->SetPlayerInfo(session->GetLocalSlot(), 0, 0);
        }
    };
    switch (m_nState) {
    case STATE_SIGN_IN:
        // A zero result keeps the state, so the sign-in is tried again next frame.
        if (Online_SignIn() != 0) {
            if (manager->pGetOnlineMain() == nullptr) {
                manager->CreateOnlineMainHandler();
            }
            SetState(STATE_WAIT_SIGN_IN);
        }
        break;
    case STATE_WAIT_SIGN_IN:
        switch (manager->GetSignedState()) {
        case COnlineManager::kSignInError:
            COnlineError::AddAppError(ONLINE_APP_ERROR_SIGN_IN);
            SetState(STATE_LEAVE_ROOM);
            break;
        case COnlineManager::kSignedIn:
            manager->OpenService();
            if (manager->pGetRanking() == nullptr) {
                manager->CreateRankingHandler();
            }
            SetState(STATE_WAIT_SERVICE);
            break;
        default:
            break;
        }
        break;
    case STATE_WAIT_SERVICE:
        // While the open is pending the signed-in answer is not final; reading it now would take a
        // slow open for a failed one.
        if (manager->isServiceOpenPending()) {
            break;
        }
        if (manager->isServiceSignedIn()) {
            CCafeNet::KeepMyAccountInfo();
            SetState(STATE_LOBBY);
        } else {
            // A service that did not open goes out through the normal leave path, which closes it,
            // signs out and ends at -1.
            RequestLeaveLobby();
        }
        break;
    case STATE_CONNECT_MATCHING_SERVER:
        if (main != nullptr) {
            main->bTryConnectMatchingServer();
            SetState(STATE_CONNECTING);
        }
        break;
    case STATE_CONNECTING:
        if (main != nullptr && main->bUpdateConnectMatchingServer() && main->isSucceeded()) {
            SetState(STATE_AUTO_MATCH);
        }
        break;
    case STATE_SEARCH_ROOM:
        if (main != nullptr) {
            main->bTrySearchRoom();
            SetState(STATE_SEARCHING);
        }
        break;
    case STATE_SEARCHING:
        if (main != nullptr && main->bUpdateSearchRoom()) {
            // With no room found, this player makes one and waits in it for an opponent.
            SetState(main->isRoomFound() ? STATE_JOIN_ROOM : STATE_CREATE_ROOM);
        }
        break;
    case STATE_JOIN_ROOM:
        if (main != nullptr) {
            main->bTryJoinRoom();
            SetState(STATE_JOINING);
        }
        break;
    case STATE_JOINING:
        if (main != nullptr && main->bUpdateJoinRoom()) {
            if (main->isSucceeded()) {
                ownEntryValid();
                SetState(STATE_SETUP_P2P);
            } else {
                // A failed join, for instance when the room has filled up meanwhile, falls back to
                // creating a room instead of ending the matchmaking.
                SetState(STATE_CREATE_ROOM);
            }
        }
        break;
    case STATE_CREATE_ROOM:
        if (main != nullptr) {
            main->bTryCreateRoom();
            SetState(STATE_CREATING);
        }
        break;
    case STATE_CREATING:
        if (main != nullptr && main->bUpdateCreateRoom() && main->isSucceeded()) {
            ownEntryValid();
            SetState(STATE_SETUP_P2P);
        }
        break;
    case STATE_AUTO_MATCH:
        if (main != nullptr) {
            main->bTryAutoMatch();
            SetState(STATE_MATCHING);
        }
        break;
    case STATE_MATCHING:
        if (main != nullptr && main->bUpdateAutoMatch() && main->isSucceeded()) {
            ownEntryValid();
            SetState(STATE_SETUP_P2P);
        }
        break;
    case STATE_SETUP_P2P:
        if (main != nullptr) {
            main->bTrySetupP2P();
            SetState(STATE_SETTING_UP_P2P);
        }
        break;
    case STATE_SETTING_UP_P2P:
        if (main != nullptr && main->bUpdateSetupP2P() && main->isSucceeded()) {
            SetState(STATE_WAIT_SOCKETS);
        }
        break;
    case STATE_WAIT_SOCKETS:
        if (manager->pGetP2p() != nullptr && manager->pGetP2p()->bBothSocketsEstablished() && main != nullptr) {
            // The marks of an earlier match are cleared before sharing starts. The state becomes
            // 17 in the same step as the traffic flag is set, because OnReceiveMatchPlayerInfo
            // drops a message that comes in any other state, and the sockets are read later in
            // this same frame.
            m_uiOwnInfoSent = 0;
            m_uiPeerInfoReceived = 0;
            m_uiP2pActive = 1;
            main->bTryShareInfo();
            SetState(STATE_SHARE_INFO);
        }
        break;
    case STATE_SHARE_INFO:
        if (main != nullptr && main->bUpdateShareInfo() && main->isSucceeded()) {
            SetState(STATE_START_SESSION);
        }
        break;
    case STATE_START_SESSION:
        if (session != nullptr) {
            session->StartSession();
            SetState(STATE_WAIT_LOCK);
        }
        break;
    case STATE_WAIT_LOCK:
        if (session != nullptr && session->IsSessionLocked()) {
            EmptyReceiveData();
            // With the flag down, neither KickP2pData nor ProcessP2pDataReceive touches the
            // sockets, so the reliable bytes left there stay for the battle.
            m_uiP2pActive = 0;
            SetState(STATE_BATTLE_STANDBY);
        }
        break;
    case STATE_LEAVE_ROOM:
        if (bUpdateLeaveRoom()) {
            // The handler is asked for again instead of using the pointer read at the top. Without
            // one there is no lobby to return to, so the leave continues to sign-out.
            if (m_uiOfflineRequest == 0 && manager->pGetOnlineMain() != nullptr) {
                SetState(STATE_LOBBY);
            } else {
                RequestLeaveLobby();
            }
        }
        break;
    case STATE_LEAVE_LOBBY:
        manager->DestroyRankingHandler();
        manager->CloseService();
        SetState(STATE_WAIT_SERVICE_CLOSE);
        break;
    case STATE_WAIT_SERVICE_CLOSE:
        // Sign-out waits until the service has really closed and the player has dismissed the
        // error viewer.
        if (!manager->isServiceSignedIn() && !manager->isServiceOpenPending() && !bOnlineErrorViewerIsDisplay()) {
            SetState(STATE_SIGN_OUT);
        }
        break;
    case STATE_SIGN_OUT:
        manager->DestroyOnlineMainHandler();
        Online_SignOut();
        m_uiOfflineRequest = 0;
        SetState(STATE_OFFLINE);
        break;
    default:
        // The lobby, battle standby and the error state wait for a request.
        break;
    }
}

// Does nothing outside the sharing phase. Both loops stop at a size of zero or below, which covers
// an empty socket as well as a failed read.
void COnlineState::ProcessP2pDataReceive()
{
    COnlineP2p* p2p = Manager()->pGetP2p();
    if (m_uiP2pActive == 0 || p2p == nullptr) {
        return;
    }
    uint8_t buffer[kReceiveBytes];
    int32_t slot = -1;
    // Each socket is read while it has been opened, is open and is established; every arrival goes to
    // the match message's reader, which drops what it does not take.
    const auto ready = [](const COnlineSocket* socket) {
        return socket != nullptr && socket->isReadable() && socket->IsEstablished();
    };
    int32_t size = 0;
    // The reliable stream is read one match message's bytes at a time, and no more once the opponent's
    // has come: right behind it the stream carries the battle's first data, which is the battle's.
    if (ready(p2p->pGetReliableSocket())) {
        // The flag can change inside the loop: a message that reaches OnReceiveMatchPlayerInfo
        // sets it, and the test, placed before the read, then stops the next receive from taking
        // battle data.
        while (m_uiPeerInfoReceived == 0 &&
               (size = p2p->ReceiveReliableFrom(buffer, SOnlineSendData::kBytes, &slot)) > 0) {
            OnlineProtocol::ParsePacket(buffer, static_cast<unsigned>(size), slot);
        }
    }
    if (ready(p2p->pGetUnreliableSocket())) {
        while ((size = p2p->ReceiveUnreliableFrom(buffer, sizeof(buffer), &slot)) > 0) {
            OnlineProtocol::ParsePacket(buffer, static_cast<unsigned>(size), slot);
        }
    }
}

void COnlineState::UpdateNuroError()
{
    const int32_t code = COnlineError::ConvertErrorCodeForCafe();
    if (code == 0 || code == -1) {
        return;
    }
    // States 21 to 24 are left alone, since moving to the error state there would stop the cleanup
    // halfway. Update does nothing in state 25, so only a new request gets the machine out of it.
    if (m_nState >= STATE_LEAVE_ROOM && m_nState <= STATE_SIGN_OUT) {
        return;
    }
    SetState(STATE_ERROR);
    COnlineError::AddAppError(code);
}

// The info must hold at least COnlineInfo::kBytes readable bytes, as the copy checks only for
// null. The received mark is set last, once the record is stored and the sender's member entry is
// updated.
void COnlineState::OnReceiveMatchPlayerInfo(int32_t slot, const uint8_t* info)
{
    if (m_nState != STATE_SHARE_INFO || info == nullptr) {
        return;
    }
    std::memcpy(m_Info.aby, info, COnlineInfo::kBytes);
    if (COnlineSession* session = Manager()->pGetSession()) {
        session->SetPlayerInfo(slot, 0, 0);
    }
    m_uiPeerInfoReceived = 1;
}
