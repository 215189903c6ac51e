// The peer-to-peer status machine: the module's poll steps every socket once, by its status, from
// the open's connecting to the release of its object after event 1 with an error or event 2.
#include "online/net/nuro_core.h"
#include "online/net/nuro_p2p_context.h"

namespace {

// The fail step of a stream socket: closes one connection per poll; true once every slot is NONE.
bool bFailStepStream(NuroP2pSocketObject* object)
{
    // With slots 0 and 1 open, the first poll closes slot 0 and stops. Slot 1 has its turn once
    // slot 0 has reached NONE. ERROR slots are closed the same way.
    for (int32_t slot = 0; slot < object->slotEntries; ++slot) {
        const uint32_t status = object->netStatus[slot];
        if (status == NURO_P2P_NET_NONE) {
            continue;
        }
        // A close is still running, so later slots are not touched until it has ended.
        if (status == NURO_P2P_NET_CLOSE) {
            return false;
        }
        _nuroP2pCloseConnection(object, slot);
        return false;
    }
    return true;
}

// A datagram socket has its one net status in entry 0. This step closes nothing itself and waits
// for NONE or ERROR.
bool bFailStepDatagram(NuroP2pSocketObject* object)
{
    const uint32_t status = object->netStatus[0];
    return status == NURO_P2P_NET_NONE || status == NURO_P2P_NET_ERROR;
}

// The lost and close step of either kind: closes what is open; sets the all-closed flag when nothing is.
void CloseStep(NuroP2pSocketObject* object)
{
    bool open = false;
    for (int32_t slot = 0; slot < object->slotEntries; ++slot) {
        const uint32_t status = object->netStatus[slot];
        if (status == NURO_P2P_NET_NONE || status == NURO_P2P_NET_ERROR) {
            continue;
        }
        // Set even if the close below fails and leaves the slot at NONE at once. The all-closed
        // flag is then set on the next pass, which finds nothing open. Slots already in CLOSE
        // count as open too.
        open = true;
        if (_nuroP2pNetSocketIsValid(object, slot)) {
            _nuroP2pCloseConnection(object, slot);
        }
    }
    if (!open) {
        object->closeFlags |= NURO_P2P_CLOSE_ALL_CLOSED;
    }
}

void _nuroP2pPollStatusConnecting(NuroP2pSocketObject* object)
{
    if (!_nuroP2pSessionIsValid()) {
        _nuroP2pFailTo(object, NURO_P2P_ERROR_SESSION_INVALID, NURO_P2P_STATUS_ESTABLISHFAIL, false);
        return;
    }
    if (object->datagram != 0) {
        _nuroP2pPollStatusConnectingDatagram(object);
    } else {
        _nuroP2pPollStatusConnectingStream(object);
    }
}

// Reports the finished opening to the application with a mask of the members reached, and lets its
// answer decide between established and closed.
void _nuroP2pPollStatusEstablishWait(NuroP2pSocketObject* object)
{
    if (!_nuroP2pSessionIsValid()) {
        _nuroP2pFailTo(object, NURO_P2P_ERROR_SESSION_INVALID, NURO_P2P_STATUS_ESTABLISHFAIL, false);
        return;
    }
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0) {
        _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SLOT, NURO_P2P_STATUS_ESTABLISHFAIL, false);
        return;
    }
    uint32_t mask = 0;
    // A datagram socket has no connection per member, so the session's slot count is used. A
    // stream socket is limited to its own entries.
    const int32_t slots = object->datagram != 0 ? _nuroP2pCtx()->slotNum : object->slotEntries;
    // The mask has 32 bits, so higher slots cannot be reported. With local slot 0 and members in 1
    // and 3, a datagram socket reports 0xA; a stream socket connected to slot 1 alone reports 0x2.
    for (int32_t slot = 0; slot < slots && slot < 32; ++slot) {
        if (slot == local || !_nuroP2pMemberIsValid(slot)) {
            continue;
        }
        if (object->datagram != 0 || _nuroP2pNetSocketIsEstablished(object, slot)) {
            mask |= 1u << slot;
        }
    }
    if (object->datagram == 0) {
        for (int32_t slot = 0; slot < object->slotEntries; ++slot) {
            if (_nuroP2pNetSocketIsValid(object, slot)) {
                _nuroP2pLower().netSetEstablishWait(&object->netSockets[slot], 0);
            }
        }
    }
    // The status is still ESTABLISHWAIT during the callback, so data calls on this socket fail
    // until the callback has returned.
    if (_nuroP2pEventCallback(object, NURO_P2P_EVENT_OPEN, 0, &mask) >= 0) {
        object->status = NURO_P2P_STATUS_ESTABLISHED;
        return;
    }
    // The application refused the socket. It is closed as if by request, and the close step will
    // report the close event.
    _nuroP2pNetSocketAllClose(object);
    object->closeFlags |= NURO_P2P_CLOSE_REQUESTED;
    object->status = NURO_P2P_STATUS_CLOSE;
}

void _nuroP2pPollStatusEstablishFail(NuroP2pSocketObject* object)
{
    const bool done = object->datagram != 0 ? bFailStepDatagram(object) : bFailStepStream(object);
    if (!done) {
        return;
    }
    // The application closed the socket before it was open. It is released after the event
    // whatever the callback answers.
    if (_nuroP2pCheckSocketCloseFlag(object, NURO_P2P_CLOSE_REQUESTED)) {
        _nuroSetLastError(NURO_P2P_ERROR_CLOSED_BEFORE_OPEN);
        _nuroP2pEventCallback(object, NURO_P2P_EVENT_OPEN, NURO_P2P_ERROR_CLOSED_BEFORE_OPEN, nullptr);
        _nuroP2pReleaseSocket(object);
        return;
    }
    // Reading the stored code also clears it. A negative answer sends the socket through the close
    // state and so brings a close event; any other answer releases it at once.
    if (_nuroP2pEventCallback(object, NURO_P2P_EVENT_OPEN, _nuroP2pGetNetSockLastError(object), nullptr) < 0) {
        object->closeFlags |= NURO_P2P_CLOSE_REQUESTED;
        object->status = NURO_P2P_STATUS_CLOSE;
        return;
    }
    _nuroP2pReleaseSocket(object);
}

void _nuroP2pPollStatusEstablished(NuroP2pSocketObject* object)
{
    if (!_nuroP2pSessionIsValid()) {
        // The lost flag passed here is needed by the lost-wait step, which reports the loss when
        // that flag and the all-closed flag are both set.
        _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SESSION, NURO_P2P_STATUS_LOSTWAIT, true);
        return;
    }
    if (object->datagram != 0) {
        _nuroP2pPollStatusEstablishedDatagram(object);
    } else {
        _nuroP2pPollStatusEstablishedStream(object);
    }
}

void _nuroP2pPollStatusLostWait(NuroP2pSocketObject* object)
{
    CloseStep(object);
    // A close request takes precedence over the loss: the socket goes to CLOSE and no lost event
    // is sent.
    if (_nuroP2pCheckSocketCloseFlag(object, NURO_P2P_CLOSE_REQUESTED)) {
        object->status = NURO_P2P_STATUS_CLOSE;
        return;
    }
    if (_nuroP2pCheckSocketCloseFlag(object, NURO_P2P_CLOSE_ALL_CLOSED | NURO_P2P_CLOSE_LOST)) {
        _nuroP2pEventCallback(object, NURO_P2P_EVENT_LOST, _nuroP2pGetNetSockLastError(object), nullptr);
        // Leaving LOSTWAIT keeps the lost event from being sent again on the next poll.
        object->status = NURO_P2P_STATUS_LOST;
    }
}

// The socket waits for the application's close.
void _nuroP2pPollStatusLost(NuroP2pSocketObject* object)
{
    // A close made inside the lost event's callback sets CLOSE, which the lost-wait step then
    // overwrites with LOST. The request flag survives that, and this test picks it up on the next
    // poll.
    if (_nuroP2pCheckSocketCloseFlag(object, NURO_P2P_CLOSE_REQUESTED)) {
        object->status = NURO_P2P_STATUS_CLOSE;
    }
}

void _nuroP2pPollStatusClose(NuroP2pSocketObject* object)
{
    // The flag may have been set already during the lost wait, in which case the slots need no
    // further pass.
    if (!_nuroP2pCheckSocketCloseFlag(object, NURO_P2P_CLOSE_ALL_CLOSED)) {
        CloseStep(object);
    }
    if (_nuroP2pCheckSocketCloseFlag(object, NURO_P2P_CLOSE_ALL_CLOSED | NURO_P2P_CLOSE_REQUESTED)) {
        // Comes before the release because the event record takes its serial from the object. The
        // callback's answer is ignored.
        _nuroP2pEventCallback(object, NURO_P2P_EVENT_CLOSE, 0, nullptr);
        _nuroP2pReleaseSocket(object);
    }
}

}  // namespace

// Registered as the module's poll by nuroP2pStartup. Holds the mutex over the whole pass,
// callbacks included. The status is read once for each socket, so a status set by a step is acted
// on in a later poll.
void _nuroP2pPoll()
{
    CNuroP2pLock lock;
    NuroP2pContext* context = _nuroP2pCtx();
    if (context == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < context->capacity; ++i) {
        NuroP2pSocketObject* object = &context->sockets[i];
        switch (object->status) {
        case NURO_P2P_STATUS_CONNECTING:
            _nuroP2pPollStatusConnecting(object);
            break;
        case NURO_P2P_STATUS_ESTABLISHWAIT:
            _nuroP2pPollStatusEstablishWait(object);
            break;
        case NURO_P2P_STATUS_ESTABLISHFAIL:
            _nuroP2pPollStatusEstablishFail(object);
            break;
        case NURO_P2P_STATUS_ESTABLISHED:
            _nuroP2pPollStatusEstablished(object);
            break;
        case NURO_P2P_STATUS_LOSTWAIT:
            _nuroP2pPollStatusLostWait(object);
            break;
        case NURO_P2P_STATUS_LOST:
            _nuroP2pPollStatusLost(object);
            break;
        case NURO_P2P_STATUS_CLOSE:
            _nuroP2pPollStatusClose(object);
            break;
        // Free entries have status NONE and fall through here.
        default:
            break;
        }
        // The callback of a step may have cleaned the layer up.
        if (_nuroP2pCtx() != context) {
            // The table and the context have been freed by then, so neither the capacity nor
            // another entry may be read.
            return;
        }
    }
}
