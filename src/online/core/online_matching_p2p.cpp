// The matching steps that close the peer-to-peer sockets when a room is left: the reliable socket
// first, then the unreliable one, each waited for while it is closing.
#include "online/core/online_manager.h"
#include "online/core/online_matching.h"
#include "online/core/online_p2p.h"

namespace {

COnlineP2p* pMatchingP2p() { return COnlineManager::GetInstance()->pGetP2p(); }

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
