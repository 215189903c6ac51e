// The matching step that exchanges the match message: once both sockets are established, this
// player's message is stored on the reliable socket (the state machine flushes it the next frame),
// and the step ends well when the opponent's message has been taken as well.
#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "online/core/online_matching.h"
#include "online/core/online_p2p.h"
#include "online/core/online_protocol.h"
#include "online/core/online_state.h"

bool COnlineMain::bTryShareInfo() { return bStartStep(kStepShareInfo); }

bool COnlineMain::bUpdateShareInfo()
{
    if (m_uiFailureLatch != 0) {
        return true;
    }
    COnlineManager* manager = COnlineManager::GetInstance();
    if (!manager->isServiceSignedIn() || m_uiStep != kStepShareInfo) {
        return bFail(ONLINE_APP_ERROR_COMMUNICATION);
    }
    COnlineState* state = manager->pGetState();
    if (state->isOwnInfoSent() && state->isPeerInfoReceived()) {
        m_uiSucceeded = 1;
        return true;
    }
    if (state->isOwnInfoSent()) {
        return false;
    }
    COnlineP2p* p2p = manager->pGetP2p();
    const COnlineReliableSocket* socket = p2p != nullptr ? p2p->pGetReliableSocket() : nullptr;
    if (socket == nullptr || socket->eGetState() != E_P2P_SOCKET_OPEN || !socket->IsEstablished()) {
        return false;
    }
    SOnlineSendData message;
    SetupShareData(&message);
    // The store answers the bytes it took; a message the socket did not take whole is stored again
    // the next frame.
    if (p2p->StoreReliable(message.aby, SOnlineSendData::kBytes) == static_cast<int32_t>(SOnlineSendData::kBytes)) {
        state->SetOwnInfoSent();
    }
    return false;
}
