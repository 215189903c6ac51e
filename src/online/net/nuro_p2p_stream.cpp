// Peer-to-peer stream sockets: one reliable transport connection per member, in a star (members
// connect to the owner only), mesh (every member listens and connects to the lower slots; a member
// missing at the establish time-out is not waited for unless it is the owner) or full topology (every
// connection required). The open, the connecting and established steps with their connect retries,
// the established test and the routing of send, store, flush and receive.
#include <cstring>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_p2p_context.h"

namespace {

constexpr const char* kStreamTag = "NuroP2pStream";
// Least pause between two connect attempts to the same slot; bCanRetry measures it from the slot's
// lastAttempt.
constexpr uint32_t kRetryWaitMilliseconds = 2000;

// The arrays netSockets, netStatus and retries are sized once at the open, so every walk is
// bounded by this stored count and not by the context's slotNum.
int32_t SlotNum(const NuroP2pSocketObject* object) { return object->slotEntries; }
bool bStar(const NuroP2pSocketObject* object) { return object->topology == NURO_P2P_TOPOLOGY_STAR; }
bool bFull(const NuroP2pSocketObject* object) { return object->topology == NURO_P2P_TOPOLOGY_FULL; }

// Works on the difference and not on a computed end time. With a 32-bit clock the unsigned
// subtraction stays right across a wrap: since 0xFFFFFF00 and now 0x00000100 give 0x200, that is
// 512 passed.
bool bTimePassed(uint32_t since, uint32_t span) { return _nuroP2pLower().netNowTime() - since >= span; }

// Opens the listening socket, which is kept at the local slot's own index because no connection to
// oneself needs that entry. The later polls read netStatus[local] to learn whether listening
// succeeded.
int32_t _nuroP2pPassiveSocketOpen(NuroP2pSocketObject* object, int32_t local)
{
    const uint32_t bit = _nuroP2pSlotBit(local);
    // A slot that has no bit cannot be named to the transport, so it is refused before the status
    // changes.
    if (bit == 0) {
        return _nuroFail(NURO_P2P_ERROR_NO_SLOT);
    }
    NuroNetOpenParam param = object->netParam;
    param.address = g_NuroNetZeroAddr;
    // Set before the open and taken back on failure. After a successful call the status is not
    // written again, so a change made while the open runs is kept.
    object->netStatus[local] = NURO_P2P_NET_CONNECTING;
    const int32_t result = _nuroP2pLower().netOpenEx(&param, bit, &object->netSockets[local]);
    if (result != 0) {
        object->netStatus[local] = NURO_P2P_NET_NONE;
    }
    return result;
}

// Opens the connection to slot; the look-up's failure sets *lookupFailed.
int32_t Connect(NuroP2pSocketObject* object, int32_t slot, bool* lookupFailed)
{
    *lookupFailed = false;
    // Works on a copy, so the member's address does not stay in the object's netParam, which every
    // later open starts from.
    NuroNetOpenParam param = object->netParam;
    int32_t code = 0;
    if (!_nuroP2pMemberAddr(slot, &param.address, &code)) {
        *lookupFailed = true;
        // Nothing was opened, so the slot's status stays as it was and a later step can try again.
        return code;
    }
    object->netStatus[slot] = NURO_P2P_NET_CONNECTING;
    // Socket and status belong to the remote slot, but the bit handed over is the local slot's, as
    // in the passive open.
    const int32_t result = _nuroP2pLower().netOpenEx(&param, _nuroP2pSlotBit(_nuroP2pLocalSlot()), &object->netSockets[slot]);
    if (result != 0) {
        object->netStatus[slot] = NURO_P2P_NET_NONE;
    }
    return result;
}

// True when the pause since the slot's last failed look-up is over. bMeshConnect writes
// lastAttempt; with lastAttempt at 10000 the next try is allowed from 12000 on.
bool bCanRetry(const NuroP2pSocketObject* object, int32_t slot)
{
    return bTimePassed(object->retries[slot].lastAttempt, kRetryWaitMilliseconds);
}

// A connect of the mesh steps: false when the socket failed. bHold: the new connection is held in the
// transport until the establish-wait step releases it (connecting step only).
bool bMeshConnect(NuroP2pSocketObject* object, int32_t slot, bool bConnecting)
{
    // Waiting is not a failure: the slot stays unconnected and the next poll asks again.
    if (!bCanRetry(object, slot)) {
        return true;
    }
    bool lookupFailed = false;
    const int32_t result = Connect(object, slot, &lookupFailed);
    // A member's address may not be known yet, so failed look-ups are counted and tried again.
    // Were the limit 3, the failures one to three would raise attempts to 3 and return true, and
    // the fourth would end the establishing.
    if (lookupFailed) {
        _nuroSetLastError(result);
        NuroP2pConnectRetry& retry = object->retries[slot];
        if (retry.attempts < NURO_P2P_MAX_CONNECT_FAILURES) {
            ++retry.attempts;
            retry.lastAttempt = _nuroP2pLower().netNowTime();
            return true;
        }
        object->netStatus[slot] = NURO_P2P_NET_ERROR;
        _nuroP2pSetNetSockLastError(object, result);
        object->status = NURO_P2P_STATUS_ESTABLISHFAIL;
        return false;
    }
    // A refused open, unlike a failed look-up, is not repeated: the ERROR status replaces the NONE
    // that Connect left, and the polls start connects from NONE. While establishing it fails the
    // whole socket; once established it costs this one slot, and the walk goes on.
    if (result != 0) {
        object->netStatus[slot] = NURO_P2P_NET_ERROR;
        if (bConnecting) {
            _nuroP2pSetNetSockLastError(object, result);
            object->status = NURO_P2P_STATUS_ESTABLISHFAIL;
            return false;
        }
        return true;
    }
    // A connection made in the established step is not held, because the socket has already passed
    // the step that would release it.
    if (bConnecting) {
        _nuroP2pLower().netSetEstablishWait(&object->netSockets[slot], 1);
    }
    return true;
}

// The local slot, and a departed member's slot, whose connection is closed, are not walked.
bool bSkipSlot(NuroP2pSocketObject* object, int32_t slot, int32_t local)
{
    if (slot == local) {
        return true;
    }
    // The check runs in each walk, so a departed member's connection is closed by the next poll
    // that reaches its slot. The caller then passes over the slot, so someone who left cannot hold
    // back the establishing.
    if (!_nuroP2pMemberIsValid(slot)) {
        if (_nuroP2pNetSocketIsValid(object, slot)) {
            _nuroP2pCloseConnection(object, slot);
        }
        return true;
    }
    return false;
}

// Star step of the connecting poll. The owner needs its listening socket and then an answer from
// every present member; a member needs its one connection to the owner. Either side moves on to
// ESTABLISHWAIT. Unlike ConnectingMesh, it does not look at establishTimeout.
void ConnectingStar(NuroP2pSocketObject* object, int32_t local)
{
    const int32_t owner = _nuroP2pOwnerSlot();
    if (owner < 0 || owner >= SlotNum(object)) {
        _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SLOT, NURO_P2P_STATUS_ESTABLISHFAIL, false);
        return;
    }
    if (local == owner) {
        // The owner's own entry holds the listening socket. While that is still opening there is
        // nothing to count; any state other than established means nobody can connect, so the
        // establishing fails.
        const uint32_t listening = object->netStatus[local];
        if (listening == NURO_P2P_NET_CONNECTING) {
            return;
        }
        if (listening != NURO_P2P_NET_ESTABLISHED) {
            _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SOCKET, NURO_P2P_STATUS_ESTABLISHFAIL, false);
            return;
        }
        bool ready = true;
        for (int32_t slot = 0; slot < SlotNum(object); ++slot) {
            if (bSkipSlot(object, slot, local)) {
                continue;
            }
            switch (object->netStatus[slot]) {
            case NURO_P2P_NET_CONNECTING:
            // NONE means that a present member has not connected yet, so the owner waits for it
            // just as for a connection in progress.
            case NURO_P2P_NET_NONE:
                ready = false;
                break;
            // A lost connection is closed but does not clear ready in this pass. With owner 0,
            // slot 1 established, slot 2 lost and slot 3 departed, the status still moves on.
            case NURO_P2P_NET_LOST:
                _nuroP2pCloseConnection(object, slot);
                break;
            default:
                break;
            }
        }
        if (ready) {
            object->status = NURO_P2P_STATUS_ESTABLISHWAIT;
        }
        return;
    }
    if (!_nuroP2pMemberIsValid(owner)) {
        _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SOCKET, NURO_P2P_STATUS_ESTABLISHFAIL, false);
        return;
    }
    switch (object->netStatus[owner]) {
    case NURO_P2P_NET_ESTABLISHED:
        object->status = NURO_P2P_STATUS_ESTABLISHWAIT;
        break;
    // The first connect was made by the open; this one replaces a connection that has gone. No
    // failures are counted here: a failed look-up ends the establishing just as a refused open
    // does.
    case NURO_P2P_NET_NONE:
        if (bCanRetry(object, owner)) {
            bool lookupFailed = false;
            if (const int32_t result = Connect(object, owner, &lookupFailed); result != 0) {
                object->netStatus[owner] = NURO_P2P_NET_ERROR;
                _nuroP2pSetNetSockLastError(object, result);
                object->status = NURO_P2P_STATUS_ESTABLISHFAIL;
            }
        }
        break;
    // The status stays CONNECTING, so the next poll acts on whatever state the close leaves.
    case NURO_P2P_NET_LOST:
        _nuroP2pCloseConnection(object, owner);
        break;
    default:
        break;
    }
}

// Connecting step of the mesh and full topologies. Each member connects to the slots below its own
// and waits for those above, so a pair never opens two connections: local slot 2 of 4 connects to
// 0 and 1 and expects 3 to connect to it.
void ConnectingMesh(NuroP2pSocketObject* object, int32_t local)
{
    const uint32_t listening = object->netStatus[local];
    if (listening == NURO_P2P_NET_CONNECTING) {
        return;
    }
    // The members above can reach this one only through its listening socket, so no outgoing
    // connect starts before that socket is established.
    if (listening != NURO_P2P_NET_ESTABLISHED) {
        _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SLOT, NURO_P2P_STATUS_ESTABLISHFAIL, false);
        return;
    }
    // Strictly greater: with openTime 1000 and a time-out of 5000, the clock at 6000 is still in
    // time and 6001 is not.
    const bool timedOut = _nuroP2pLower().netNowTime() - object->openTime > object->establishTimeout;
    const int32_t owner = _nuroP2pOwnerSlot();
    bool ready = true;
    bool failed = false;
    for (int32_t slot = 0; slot < SlotNum(object); ++slot) {
        if (bSkipSlot(object, slot, local)) {
            continue;
        }
        switch (object->netStatus[slot]) {
        // A connection in progress holds back the step even after the time-out; the transport has
        // to settle it one way or the other.
        case NURO_P2P_NET_CONNECTING:
            ready = false;
            break;
        case NURO_P2P_NET_NONE:
            // Connecting downwards is this member's own task, so the time-out is not asked here;
            // the retry limit in bMeshConnect ends it instead.
            if (slot < local) {
                ready = false;
                // The compound assignment does not short-circuit, so the connect is still made for
                // this slot when an earlier one has failed.
                failed |= !bMeshConnect(object, slot, true);
            } else if (!timedOut) {
                ready = false;
            } else if (bFull(object) || slot == owner) {
                // Only a missing connection that the topology cannot do without ends here. Any
                // other slot that is still empty after the time-out leaves ready as it is, so the
                // mesh is established without it.
                _nuroP2pFailTo(object, NURO_P2P_ERROR_NOT_CONNECTED, NURO_P2P_STATUS_ESTABLISHFAIL, false);
                failed = true;
            }
            break;
        // Full topology cannot go on with a gap, so one loss fails the socket. A mesh closes the
        // connection and does not wait for it in this pass.
        case NURO_P2P_NET_LOST:
            if (bFull(object)) {
                _nuroP2pFailTo(object, NURO_P2P_ERROR_FULL_LOST, NURO_P2P_STATUS_ESTABLISHFAIL, false);
                failed = true;
            } else {
                _nuroP2pCloseConnection(object, slot);
            }
            break;
        default:
            break;
        }
    }
    // The walk may already have moved the object to a failure status; testing for CONNECTING keeps
    // that from being overwritten.
    if (ready && !failed && object->status == NURO_P2P_STATUS_CONNECTING) {
        object->status = NURO_P2P_STATUS_ESTABLISHWAIT;
    }
}

// True for a member whose one connection is the one to the owner. It is also true when the owner
// slot is negative and the local one is not, so callers test the owner's range before they index
// with it.
bool bStarMember(const NuroP2pSocketObject* object, int32_t local, int32_t owner)
{
    return bStar(object) && local != owner;
}

}  // namespace

// Allocates the per-slot arrays, fills the transport parameters and starts the first socket: a
// star member connects to the owner, everyone else listens. A result of 0 means that the open has
// begun; the connecting poll carries it on.
int32_t _nuroP2pOpenStream(const NuroP2pOpenParam* param, NuroP2pSocketObject* object)
{
    const int32_t slots = _nuroP2pCtx()->slotNum;
    if (slots == 0) {
        return _nuroFail(NURO_P2P_ERROR_SESSION_INVALID);
    }
    if ((param->typeFlags & 0x10u) == 0) {
        return _nuroFail(NURO_P2P_ERROR_INVALID_PARAM);
    }
    object->datagram = 0;
    object->typeFlags = param->typeFlags;
    const auto n = static_cast<uint32_t>(slots);
    object->netSockets = static_cast<NuroNetSocket*>(_nuroP2pAlloc(n * sizeof(NuroNetSocket), kStreamTag));
    object->netStatus = static_cast<uint32_t*>(_nuroP2pAlloc(n * sizeof(uint32_t), kStreamTag));
    object->retries = static_cast<NuroP2pConnectRetry*>(_nuroP2pAlloc(n * sizeof(NuroP2pConnectRetry), kStreamTag));
    // One test covers the three allocations, so the release below may meet any mix of filled and
    // null arrays.
    if (object->netSockets == nullptr || object->netStatus == nullptr || object->retries == nullptr) {
        _nuroP2pFreeSocketArrays(object);
        return _nuroFail(NURO_P2P_ERROR_NO_MEMORY);
    }
    object->slotEntries = slots;
    object->establishTimeout = param->establishTimeout;
    // Start of the time-out that ConnectingMesh measures, so the time spent opening the listening
    // socket counts too.
    object->openTime = _nuroP2pLower().netNowTime();
    // This is the template for all later opens of the object. Its address stays zero, which suits
    // listening; Connect fills in a member's address in its own copy.
    NuroNetOpenParam& net = object->netParam;
    net = NuroNetOpenParam{};
    net.address = g_NuroNetZeroAddr;
    net.port = object->port;
    net.typeFlags = param->typeFlags;
    net.sendSize = param->sendSize;
    net.receiveSize = param->receiveSize;
    net.workBufferSize = param->workBufferSize;
    net.threadWait = param->threadWait;
    // The three client words carry the send, idle and receive intervals, in this order.
    net.sendInterval = param->clientWord1;
    net.idleInterval = param->clientWord2;
    net.receiveInterval = param->clientWord3;
    net.options = param->options;
    int32_t result = 0;
    const int32_t local = _nuroP2pLocalSlot();
    // From here on failures are collected in result and not returned at once, so that the arrays
    // are released in one place at the end.
    if (local < 0 || local >= slots) {
        result = _nuroFail(NURO_P2P_ERROR_NO_SLOT);
    } else if (bStar(object)) {
        const int32_t owner = _nuroP2pOwnerSlot();
        if (owner < 0 || owner >= slots) {
            result = _nuroFail(NURO_P2P_ERROR_NO_SLOT);
        } else if (local == owner) {
            result = _nuroP2pPassiveSocketOpen(object, local);
        } else {
            bool lookupFailed = false;
            result = Connect(object, owner, &lookupFailed);
            // Connect hands back its code without recording it, so it is recorded here. There is
            // no retry at this point: a failed look-up of the owner fails the open.
            if (result != 0) {
                _nuroSetLastError(result);
            }
        }
    } else {
        // Mesh and full members only listen for now; their outgoing connects wait for the
        // connecting poll to find this socket established.
        result = _nuroP2pPassiveSocketOpen(object, local);
    }
    if (result != 0) {
        _nuroP2pFreeSocketArrays(object);
    }
    return result;
}

// The slots are read anew on every poll, because the local member may have lost its slot since the
// open.
void _nuroP2pPollStatusConnectingStream(NuroP2pSocketObject* object)
{
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0 || local >= SlotNum(object)) {
        _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SLOT, NURO_P2P_STATUS_ESTABLISHFAIL, false);
        return;
    }
    if (bStar(object)) {
        ConnectingStar(object, local);
    } else {
        ConnectingMesh(object, local);
    }
}

// Watches a running socket. A star member depends on the owner's connection alone; the others need
// their listening socket and then walk the slots, closing lost connections and, outside the star,
// connecting to lower slots that are empty. A loss that ends the socket leads to LOSTWAIT.
void _nuroP2pPollStatusEstablishedStream(NuroP2pSocketObject* object)
{
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0 || local >= SlotNum(object)) {
        _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SLOT, NURO_P2P_STATUS_LOSTWAIT, true);
        return;
    }
    if (bStar(object)) {
        const int32_t owner = _nuroP2pOwnerSlot();
        if (owner < 0 || owner >= SlotNum(object)) {
            _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SLOT, NURO_P2P_STATUS_LOSTWAIT, true);
            return;
        }
        if (local != owner) {
            if (!_nuroP2pNetSocketIsEstablished(object, owner)) {
                _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SOCKET, NURO_P2P_STATUS_LOSTWAIT, true);
            }
            return;
        }
    }
    if (!_nuroP2pNetSocketIsEstablished(object, local)) {
        _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SOCKET, NURO_P2P_STATUS_LOSTWAIT, true);
        return;
    }
    for (int32_t slot = 0; slot < SlotNum(object); ++slot) {
        if (bSkipSlot(object, slot, local)) {
            continue;
        }
        // In full topology one lost connection ends the whole socket. Otherwise that slot is
        // closed and the remaining members keep talking.
        if (_nuroP2pNetSocketIsLost(object, slot)) {
            if (bFull(object)) {
                _nuroP2pFailTo(object, NURO_P2P_ERROR_FULL_LOST, NURO_P2P_STATUS_LOSTWAIT, true);
                return;
            }
            _nuroP2pCloseConnection(object, slot);
            continue;
        }
        // Serves members that arrive or come back after the establishing. Higher slots are left
        // out because they connect to this one, and a star owner never connects outwards. A false
        // result means the object has already been moved to a failure status, so the walk stops.
        if (!bStar(object) && slot < local && _nuroP2pNetSocketIsNone(object, slot) &&
            !bMeshConnect(object, slot, false)) {
            return;
        }
    }
}

// True when every slot named in the mask is connected. A mask with the local bit fails, and a star
// member can ask about the owner alone, as it has no connection to the others.
bool _nuroP2pSocketIsEstablishedStream(NuroP2pSocketObject* object, uint32_t mask)
{
    const int32_t local = _nuroP2pLocalSlot();
    if (_nuroP2pCtx()->session == nullptr || local < 0 || (mask & _nuroP2pSlotBit(local)) != 0 ||
        object->status != NURO_P2P_STATUS_ESTABLISHED) {
        return false;
    }
    const int32_t owner = _nuroP2pOwnerSlot();
    if (bStar(object) && owner < 0) {
        return false;
    }
    bool looked = false;
    // The bound of 32 keeps the shift defined. Mask bits beyond the slot count are ignored: with 4
    // slots, 0x82 tests slot 1 alone.
    for (int32_t slot = 0; slot < SlotNum(object) && slot < 32; ++slot) {
        if ((mask & (1u << slot)) == 0) {
            continue;
        }
        looked = true;
        if (bStarMember(object, local, owner) && slot != owner) {
            return false;
        }
        if (!_nuroP2pMemberIsValid(slot) || !_nuroP2pNetSocketIsEstablished(object, slot)) {
            return false;
        }
    }
    // A mask that names no existing slot gives false, not an empty success.
    return looked;
}

// Sends to every connected member, or from a star member to the owner. With store set, the data
// goes through the storing call instead of the sending one. The return value is that of the last
// transfer, not a sum over the members.
int32_t _nuroP2pSendStream(NuroP2pSocketObject* object, const void* data, uint32_t size, bool store)
{
    const auto transfer = store ? &_nuroP2pNetStore : &_nuroP2pNetSend;
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0) {
        return _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
    }
    const int32_t owner = _nuroP2pOwnerSlot();
    if (bStarMember(object, local, owner)) {
        if (owner < 0 || owner >= SlotNum(object)) {
            return _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
        }
        if (!_nuroP2pMemberIsValid(owner) || !_nuroP2pNetSocketIsEstablished(object, owner)) {
            return _nuroFailCount(NURO_P2P_ERROR_NO_MEMBER);
        }
        return transfer(&object->netSockets[owner], data, size, NURO_P2P_KIND_DATA);
    }
    int32_t result = 0;
    bool sent = false;
    for (int32_t slot = 0; slot < SlotNum(object); ++slot) {
        // Members without a connection are passed over silently, unlike in _nuroP2pSendToStream,
        // where the caller named them.
        if (slot == local || !_nuroP2pMemberIsValid(slot) || !_nuroP2pNetSocketIsEstablished(object, slot)) {
            continue;
        }
        result = transfer(&object->netSockets[slot], data, size, NURO_P2P_KIND_DATA);
        // The first failure ends the walk, and what went out before is not taken back: if slot 2
        // of 1, 2 and 3 fails, slot 1 has the data and slot 3 was not tried.
        if (result < 0) {
            return result;
        }
        sent = true;
    }
    // Having nobody to send to is an error, so a lone member does not mistake it for a delivery.
    return sent ? result : _nuroFailCount(NURO_P2P_ERROR_NO_MEMBER);
}

// Sends to the slots in the mask. Each slot is checked just before its transfer, not all in
// advance: with slots 1 and 3 named and 3 not connected, slot 1 is served before the error comes
// back.
int32_t _nuroP2pSendToStream(NuroP2pSocketObject* object, const void* data, uint32_t size, uint32_t mask, bool store)
{
    const auto transfer = store ? &_nuroP2pNetStore : &_nuroP2pNetSend;
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0) {
        return _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
    }
    const int32_t owner = _nuroP2pOwnerSlot();
    if (bStarMember(object, local, owner)) {
        // A star member must name the owner. Further bits in the mask are not looked at and raise
        // no error.
        if (owner < 0 || owner >= SlotNum(object) || (mask & _nuroP2pSlotBit(owner)) == 0) {
            return _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
        }
        if (!_nuroP2pMemberIsValid(owner) || !_nuroP2pNetSocketIsEstablished(object, owner)) {
            return _nuroFailCount(NURO_P2P_ERROR_NOT_CONNECTED);
        }
        return transfer(&object->netSockets[owner], data, size, NURO_P2P_KIND_DATA);
    }
    int32_t result = 0;
    bool sent = false;
    for (int32_t slot = 0; slot < SlotNum(object) && slot < 32; ++slot) {
        // The local bit is skipped, so a mask with nothing else in it ends in the NO_MEMBER error
        // below.
        if ((mask & (1u << slot)) == 0 || slot == local) {
            continue;
        }
        if (!_nuroP2pMemberIsValid(slot)) {
            return _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
        }
        if (!_nuroP2pNetSocketIsEstablished(object, slot)) {
            return _nuroFailCount(NURO_P2P_ERROR_NOT_CONNECTED);
        }
        result = transfer(&object->netSockets[slot], data, size, NURO_P2P_KIND_DATA);
        if (result < 0) {
            return result;
        }
        sent = true;
    }
    return sent ? result : _nuroFailCount(NURO_P2P_ERROR_NO_MEMBER);
}

// Flushes the same connections that _nuroP2pSendStream would use. Without any connection there is
// nothing to push out, and the result is 0.
int32_t _nuroP2pFlushStream(NuroP2pSocketObject* object)
{
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0) {
        return _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
    }
    const int32_t owner = _nuroP2pOwnerSlot();
    if (bStarMember(object, local, owner)) {
        if (owner < 0 || owner >= SlotNum(object)) {
            return NURO_P2P_ERROR_NO_SLOT;
        }
        if (!_nuroP2pMemberIsValid(owner) || !_nuroP2pNetSocketIsEstablished(object, owner)) {
            return 0;
        }
        return _nuroP2pNetFlush(&object->netSockets[owner]);
    }
    int32_t code = 0;
    for (int32_t slot = 0; slot < SlotNum(object); ++slot) {
        if (slot == local || !_nuroP2pMemberIsValid(slot) || !_nuroP2pNetSocketIsEstablished(object, slot)) {
            continue;
        }
        // A failure does not stop the walk, since each connection holds its own stored data. If
        // several fail, the code of the last one is returned.
        if (const int32_t result = _nuroP2pNetFlush(&object->netSockets[slot]); result != 0) {
            code = result;
        }
    }
    return code;
}

// Returns one reception from one member, with that member's slot bit in sender. There is no star
// branch: a member's walk simply finds the owner's connection.
int32_t _nuroP2pReceiveFromStream(NuroP2pSocketObject* object, void* buffer, uint32_t size, uint32_t* sender)
{
    if (sender != nullptr) {
        *sender = 0;
    }
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0) {
        return _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
    }
    int32_t failure = 0;
    // Each call starts again at slot 0, so while a low slot has data waiting, it is served before
    // the higher ones.
    for (int32_t slot = 0; slot < SlotNum(object); ++slot) {
        if (slot == local || !_nuroP2pMemberIsValid(slot) || !_nuroP2pNetSocketIsEstablished(object, slot)) {
            continue;
        }
        const int32_t count = _nuroP2pLower().netReceive(&object->netSockets[slot], buffer, size, NURO_P2P_KIND_DATA);
        if (count > 0) {
            if (sender != nullptr) {
                *sender = _nuroP2pSlotBit(slot);
            }
            return count;
        }
        // A failing connection must not hide data from another member, so the code is kept and the
        // walk goes on. It is returned if no later slot has data; 0 means that nothing was
        // waiting.
        if (count < 0) {
            failure = count;
        }
    }
    return failure;
}
