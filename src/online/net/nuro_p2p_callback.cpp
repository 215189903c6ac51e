// The peer-to-peer layer in front of the transport's and the session layer's owner callbacks:
// transport events of its own transport sockets drive the per-slot connection statuses, adopt
// accepted connections and become events 3 to 7 and 9 for the application; everything else, and
// every session event, goes on to the callback that was there before. Each handler holds the layer
// mutex, also those of events 3, 5, 6 and 7, which run on the transport's communicate threads.
#include "online/net/nuro_core.h"
#include "online/net/nuro_net.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_p2p_context.h"

namespace {



// Answers 0 when no earlier callback was installed, so an event nobody else wants counts as
// handled.
int32_t PassOn(NuroP2pContext* context, int32_t event, int32_t result, const void* record)
{
    return context->previousNetCallback != nullptr ? context->previousNetCallback(event, result, record) : 0;
}

// Settles one connection attempt from its result and the session's state: success in a valid
// session establishes the slot, failure in a valid session is counted for a retry, and with no
// valid session the connection is closed whatever the result.
int32_t OpenCallback(NuroP2pContext* context, NuroP2pSocketObject* object, int32_t result,
                     const NuroNetEventRecord* record)
{
    const int32_t slot = _nuroP2pLookupNetSocketSlot(object, &record->socket);
    if (_nuroP2pSessionIsValid() && result == 0) {
        if (slot >= 0) {
            object->netStatus[slot] = NURO_P2P_NET_ESTABLISHED;
        } else {
            _nuroP2pLower().netClose(&record->socket);
        }
        return 0;
    }
    if (slot < 0) {
        return PassOn(context, NURO_NET_EV_OPEN, result, record);
    }
    if (_nuroP2pSessionIsValid()) {
        // Only streams get retries. Failures one to five raise attempts from 0 to 5 and put the
        // slot back to NONE; the sixth finds 5 < 5 false and ends in ERROR. A datagram's shared
        // socket goes to ERROR on its first failure.
        if (object->datagram == 0 && object->retries[slot].attempts < NURO_P2P_MAX_CONNECT_FAILURES) {
            ++object->retries[slot].attempts;
            object->netStatus[slot] = NURO_P2P_NET_NONE;
            object->retries[slot].lastAttempt = _nuroP2pLower().netNowTime();
        } else {
            object->netStatus[slot] = NURO_P2P_NET_ERROR;
        }
        return 0;
    }
    // CLOSE is written before the call: written after it, it would overwrite the NONE of a closed
    // event raised inside the call. When the close succeeds, the slot stays at CLOSE until that
    // event arrives.
    object->netStatus[slot] = NURO_P2P_NET_CLOSE;
    if (_nuroP2pLower().netClose(&object->netSockets[slot]) != 0) {
        object->netStatus[slot] = NURO_P2P_NET_NONE;
    }
    return 0;
}

// Places an accepted connection by its peer's address, since its new handle is in no slot yet.
// Without a valid session the look-up gives -1, so the connection is closed.
int32_t AcceptCallback(NuroP2pSocketObject* object, int32_t result, const NuroNetEventRecord* record)
{
    if (_nuroP2pSessionIsValid() && result != 0) {
        return 0;
    }
    const int32_t slot = _nuroP2pLookupNetSocketAcceptSlot(object, &record->address);
    if (slot < 0 || slot >= object->slotEntries || object->datagram != 0) {
        _nuroP2pLower().netClose(&record->accepted);
        return 0;
    }
    // From here on, events carrying the accepted handle lead back to this object and slot.
    object->netSockets[slot] = record->accepted;
    object->retries[slot] = NuroP2pConnectRetry{};
    // A connection accepted after the whole socket is established goes without this flag.
    if (object->status != NURO_P2P_STATUS_ESTABLISHED) {
        _nuroP2pLower().netSetEstablishWait(&record->accepted, 1);
    }
    object->netStatus[slot] = NURO_P2P_NET_ESTABLISHED;
    return 0;
}

}  // namespace

// Scans the whole table, skipping free entries, whose serial is 0. A null handle matches nothing
// and gives null.
NuroP2pSocketObject* _nuroP2pLookupSocket(NuroP2pContext* context, const NuroNetSocket* handle)
{
    for (uint32_t i = 0; i < context->capacity; ++i) {
        NuroP2pSocketObject* object = &context->sockets[i];
        if (object->serial != 0 && _nuroP2pLookupNetSocketSlot(object, handle) >= 0) {
            return object;
        }
    }
    return nullptr;
}

int32_t _nuroP2pLookupNetSocketSlot(const NuroP2pSocketObject* object, const NuroNetSocket* handle)
{
    if (object->netSockets == nullptr || handle == nullptr) {
        return -1;
    }
    if (object->datagram != 0) {
        return object->netSockets[0].serial != 0 && nuroNetSocketIsEqual(&object->netSockets[0], handle) ? 0 : -1;
    }
    // The arrays keep their size from the open while slotNum belongs to the context, so the
    // smaller bounds the scan: with 4 entries and slotNum 8, only slots 0 to 3 are read.
    const int32_t slots = _nuroP2pCtx()->slotNum < object->slotEntries ? _nuroP2pCtx()->slotNum : object->slotEntries;
    for (int32_t slot = 0; slot < slots; ++slot) {
        if (nuroNetSocketIsEqual(&object->netSockets[slot], handle)) {
            return slot;
        }
    }
    return -1;
}

int32_t _nuroP2pLookupNetSocketAcceptSlot(const NuroP2pSocketObject* object, const NuroNetAddr* address)
{
    NuroP2pContext* context = _nuroP2pCtx();
    if (context->session == nullptr || !_nuroP2pSessionIsValid() || address == nullptr) {
        return -1;
    }
    for (int32_t slot = 0; slot < object->slotEntries; ++slot) {
        NuroNetAddr member{};
        int32_t code = 0;
        // A slot whose address can't be had is passed over and the search goes on; the error code
        // is dropped.
        if (_nuroP2pMemberIsValid(slot) && _nuroP2pMemberAddr(slot, &member, &code) &&
            nuroNetAddrIsEqual(&member, address)) {
            return slot;
        }
    }
    return -1;
}

int32_t _nuroP2pNetModuleCallback(int32_t event, int32_t result, const void* data)
{
    // Taken before the context is read, so the context and table stay unchanged for the whole
    // handler. The mutex is recursive, so a thread already holding it may enter.
    CNuroP2pLock lock;
    NuroP2pContext* context = _nuroP2pCtx();
    if (context == nullptr) {
        return 0;
    }
    const auto* record = static_cast<const NuroNetEventRecord*>(data);
    // A null record finds no object, so the event is passed on and the record is never read below.
    NuroP2pSocketObject* object = record != nullptr ? _nuroP2pLookupSocket(context, &record->socket) : nullptr;
    if (object == nullptr || event < NURO_NET_EV_OPEN || event > NURO_NET_EV_LOST) {
        return PassOn(context, event, result, data);
    }
    switch (event) {
    case NURO_NET_EV_OPEN:
        return OpenCallback(context, object, result, record);
    case NURO_NET_EV_CLOSED: {
        const int32_t slot = _nuroP2pLookupNetSocketSlot(object, &record->socket);
        if (slot < 0) {
            return PassOn(context, event, result, data);
        }
        object->netStatus[slot] = NURO_P2P_NET_NONE;
        // Clearing the handle keeps later events of the closed socket from matching this slot.
        object->netSockets[slot] = NuroNetSocket{};
        return 0;
    }
    case NURO_NET_EV_SENDING:
    case NURO_NET_EV_RECEIVED: {
        uint32_t mask = 0;
        _nuroP2pGetSlotMask(&record->address, &mask);
        // An address that gives no slot bit ends the event here: the application isn't told and
        // the earlier callback doesn't see it.
        if (mask == 0) {
            return 0;
        }
        // Chat is tested as a bit, not by equality: extra 4 or 5 raises CHAT_RECEIVED, extra 1
        // raises RECEIVED.
        const int32_t raised = event == NURO_NET_EV_SENDING              ? NURO_P2P_EVENT_SENT
                               : (record->extra & NURO_P2P_KIND_CHAT) != 0 ? NURO_P2P_EVENT_CHAT_RECEIVED
                                                                           : NURO_P2P_EVENT_RECEIVED;
        _nuroP2pEventCallback(object, raised, result, &mask);
        return 0;
    }
    case NURO_NET_EV_SEND_HELD:
    case NURO_NET_EV_IDLE:
    case NURO_NET_EV_RECEIVE_TIMEOUT:
        // The transport's number goes up unchanged, so these three events must keep the values of
        // BUSY, IDLE and TIMEOUT. They concern no particular slot, hence the null mask.
        return _nuroP2pEventCallback(object, event, result, nullptr);
    case NURO_NET_EV_ACCEPTED:
        return AcceptCallback(object, result, record);
    default: {
        const int32_t slot = _nuroP2pLookupNetSocketSlot(object, &record->socket);
        if (slot < 0) {
            return PassOn(context, event, result, data);
        }
        // Only the status changes; the handle stays in its slot, so a later closed event can still
        // find it.
        object->netStatus[slot] = NURO_P2P_NET_LOST;
        return 0;
    }
    }
}

// Watches for a member's hello to reopen its slot on stream sockets, then hands every event on,
// the hello included, with the mutex still held.
int _nuroP2pSessionModuleCallback(int event, int result, const void* data)
{
    CNuroP2pLock lock;
    NuroP2pContext* context = _nuroP2pCtx();
    if (context == nullptr) {
        return 0;
    }
    if (event == NURO_SESSION_EVENT_HELLO && data != nullptr) {
        const int32_t slot = *static_cast<const int32_t*>(data);
        for (uint32_t i = 0; i < context->capacity; ++i) {
            NuroP2pSocketObject* object = &context->sockets[i];
            // The slot comes from the event and is checked against each object's own array size,
            // which may differ between sockets.
            if (object->serial == 0 || object->datagram != 0 || slot < 0 || slot >= object->slotEntries) {
                continue;
            }
            // The member is connected to afresh: its failures and its last attempt are forgotten.
            if (object->netStatus[slot] == NURO_P2P_NET_ERROR) {
                // Only ERROR is reset; a slot that is connecting or established keeps its status.
                object->netStatus[slot] = NURO_P2P_NET_NONE;
            }
            object->retries[slot] = NuroP2pConnectRetry{};
        }
    }
    return context->previousSessionCallback != nullptr ? context->previousSessionCallback(event, result, data) : 0;
}
