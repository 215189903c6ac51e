// The matching steps of the peer-to-peer sockets: the set-up that attaches the peer-to-peer layer to
// the session and opens the unreliable socket, then the reliable one, each waited for until it is
// open; and the clean-up that closes them when a room is left, the reliable socket first, each
// waited for while it is closing.
#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "online/core/online_matching.h"
#include "online/core/online_p2p.h"
#include "online/core/online_session.h"

namespace {

COnlineP2p* pMatchingP2p() { return COnlineManager::GetInstance()->pGetP2p(); }

// A socket being waited for: still opening (false), open (true with *open set) or failed (true).
bool bSocketWaitEnded(const COnlineSocket* socket, bool* open)
{
    const EP2pSocketState state = socket != nullptr ? socket->eGetState() : E_P2P_SOCKET_NOT_OPEN;
    *open = state == E_P2P_SOCKET_OPEN;
    return state >= E_P2P_SOCKET_OPEN && state != E_P2P_SOCKET_CLOSING;
}

// Ended: no socket, or one never opened, or one no longer closing.
bool bSocketCleanedUp(const COnlineSocket* socket)
{
    return socket == nullptr || !socket->isOpened() || socket->eGetState() != E_P2P_SOCKET_CLOSING;
}

}  // namespace

bool COnlineMain::bTryCleanupP2P()
{
    if (COnlineP2p* p2p = pMatchingP2p()) {
        p2p->CloseReliableSocket();
    }
    return true;
}

bool COnlineMain::bUpdateCleanupP2P()
{
    const COnlineP2p* p2p = pMatchingP2p();
    return p2p == nullptr || bSocketCleanedUp(p2p->pGetReliableSocket());
}

bool COnlineMain::bTryCleanupP2P_2nd()
{
    if (COnlineP2p* p2p = pMatchingP2p()) {
        p2p->CloseUnreliableSocket();
    }
    return true;
}

bool COnlineMain::bUpdateCleanupP2P_2nd()
{
    const COnlineP2p* p2p = pMatchingP2p();
    return p2p == nullptr || bSocketCleanedUp(p2p->pGetUnreliableSocket());
}

bool COnlineMain::bTrySetupP2P() { return bStartStep(kStepAttachP2p); }

bool COnlineMain::bUpdateSetupP2P()
{
    if (m_uiFailureLatch != 0) {
        return true;
    }
    COnlineManager* manager = COnlineManager::GetInstance();
    if (!manager->isServiceSignedIn()) {
        return bFail(ONLINE_APP_ERROR_COMMUNICATION);
    }
    if (m_uiStep != kStepAttachP2p) {
        return bUpdateSocketStep();
    }
    COnlineSession* session = manager->pGetSession();
    COnlineP2p* p2p = manager->pGetP2p();
    if (session == nullptr || p2p == nullptr || session->eGetState() != E_SESSION_STATE_IN_SESSION) {
        return bFail(ONLINE_APP_ERROR_COMMUNICATION);
    }
    if (!p2p->AttachSession(session->pGetSessionHandle())) {
        return bFail(ONLINE_APP_ERROR_P2P_ATTACH);
    }
    m_uiStep = kStepOpenUnreliable;
    return false;
}

bool COnlineMain::bUpdateSocketStep()
{
    // A socket that cannot be opened ends the set-up without the latch.
    const auto ended = [] {
        COnlineError::AddAppError(ONLINE_APP_ERROR_COMMUNICATION);
        return true;
    };
    COnlineP2p* p2p = pMatchingP2p();
    const bool reliable = m_uiStep == kStepOpenReliable || m_uiStep == kStepWaitReliable;
    switch (m_uiStep) {
    case kStepOpenUnreliable:
    case kStepOpenReliable:
        if (p2p == nullptr || !(reliable ? p2p->OpenReliableSocket() : p2p->OpenUnreliableSocket())) {
            return ended();
        }
        m_uiStep = reliable ? kStepWaitReliable : kStepWaitUnreliable;
        return false;
    case kStepWaitUnreliable:
    case kStepWaitReliable: {
        const COnlineSocket* socket = nullptr;
        if (p2p != nullptr) {
            socket = reliable ? static_cast<const COnlineSocket*>(p2p->pGetReliableSocket()) : p2p->pGetUnreliableSocket();
        }
        bool open = false;
        if (!bSocketWaitEnded(socket, &open)) {
            return false;
        }
        if (!open) {
            return ended();
        }
        if (!reliable) {
            m_uiStep = kStepOpenReliable;
            return false;
        }
        m_uiSucceeded = 1;
        m_uiStep = kStepP2pReady;
        return true;
    }
    default:
        return false;
    }
}
