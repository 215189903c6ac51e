// The peer-to-peer handler and its two sockets over the online library's peer-to-peer layer, the
// layer's event callback, and the battle socket's transport over the reliable socket.
#include "online/core/online_p2p.h"

#include <new>

#include "online/core/match_requests.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_manager.h"

namespace {

// The layer's start-up: the callback and three sockets.
constexpr int32_t kP2pLayerSockets = 3;
// Socket types: a reliable stream, an unreliable datagram socket.
constexpr uint32_t kReliableType = 146;
constexpr uint32_t kUnreliableType = 130;
// The topology matches whom IsEstablished asks about: in the star a member waits for the host
// alone, in the mesh for every valid member.
constexpr uint32_t kReliableTopology = NURO_P2P_TOPOLOGY_STAR;
constexpr uint32_t kUnreliableTopology = NURO_P2P_TOPOLOGY_MESH;
constexpr uint32_t kP2pOpenOptions = 3;
// Both the host test and the mask a member waits for on the reliable socket rest on this slot, so
// the two must change together.
constexpr uint32_t kP2pHostSlot = 0;
// The socket objects are constructed in place in memory of this alignment, so it must not fall
// below what their classes require.
constexpr uint32_t kP2pSocketAlignment = 16;
// What a drain takes at a time.
constexpr uint32_t kP2pDrainBytes = 4096;

int32_t SessionLocalSlot(const NuroSessionHandle* session) { return nuroSessionGetLocalSlot(session); }
bool SessionMemberIsValid(const NuroSessionHandle* session, int32_t slot)
{
    return nuroSessionMemberIsValid(session, slot);
}
constexpr SP2pMembershipCalls kSessionMembership{&SessionLocalSlot, &SessionMemberIsValid};
// Never null: SetMembershipCalls turns a null into the session layer's table, so the callers below
// use it without a test.
constinit const SP2pMembershipCalls* s_pMembership = &kSessionMembership;
// The session the layer is attached to (one handler exists at a time).
constinit NuroSessionHandle* s_pSession = nullptr;

// Without an attached session the own slot is -1, which equals no member slot; bP2pIsHost is then
// false as well.
int32_t P2pLocalSlot() { return s_pSession != nullptr ? s_pMembership->pfnLocalSlot(s_pSession) : -1; }
bool bP2pMemberValid(int32_t slot)
{
    return s_pSession != nullptr && s_pMembership->pfnMemberIsValid(s_pSession, slot);
}
bool bP2pIsHost() { return P2pLocalSlot() == static_cast<int32_t>(kP2pHostSlot); }

// The bits of the valid member slots, without the one given (-1: none left out).
uint32_t P2pValidMask(int32_t except)
{
    // With both slots valid, leaving out 0 gives 2, leaving out 1 gives 1 and leaving out none
    // (-1) gives 3. Without a session no slot is valid and the mask is 0.
    uint32_t mask = 0;
    for (int32_t slot = 0; slot < COnlineSocket::kMemberSlots; ++slot) {
        if (slot != except && bP2pMemberValid(slot)) {
            mask |= 1u << slot;
        }
    }
    return mask;
}

// Must be asked before any 1u << slot: a shift by a negative count is undefined, and a slot of 2
// or more would name a member that the match does not have.
bool bP2pMemberSlot(int32_t slot) { return slot >= 0 && slot < COnlineSocket::kMemberSlots; }

COnlineManager* P2pOwner() { return COnlineManager::GetInstance(); }

// The battle's socket over the manager's channel, installed while the reliable socket is open.
constinit bool s_bBattleSocket = false;
// The reliable argument is ignored: whatever the battle asks for, the packet takes the manager's
// one path.
int32_t BattleSend(void* /*context*/, const uint8_t* data, uint32_t size, int32_t /*reliable*/)
{
    return P2pOwner()->NetSend(nullptr, data, size, 0);
}
int32_t BattleReceive(void* /*context*/, uint8_t* buffer, uint32_t size)
{
    return P2pOwner()->NetReceive(nullptr, buffer, size, 0);
}
constexpr SBattleSocketTransport kBattleSocket{&BattleSend, &BattleReceive, nullptr};

// The reliable socket calls this after every event with its current state, so the comparison keeps
// the transport from being installed anew at each arrival.
void SetBattleSocket(bool on)
{
    if (on == s_bBattleSocket) {
        return;
    }
    s_bBattleSocket = on;
    online_battle_socket::SetTransport(on ? &kBattleSocket : nullptr);
}

// Drops whatever waits on a socket while it is readable.
void DrainP2pSocket(COnlineSocket* socket)
{
    // The buffer is only a sink. It lives on the stack, so raising kP2pDrainBytes costs the
    // caller's thread that much stack.
    uint8_t buffer[kP2pDrainBytes];
    if (socket == nullptr || !socket->isReadable()) {
        return;
    }
    // Ends on 0 (nothing waits) and on a negative result alike, so an error cannot keep the loop
    // running.
    while (socket->Receive(buffer, sizeof(buffer)) > 0) {
    }
}

// A forwarder's answer: -1 without its socket.
template <class TSocket, class FCall>
int32_t nForward(TSocket* socket, FCall call)
{
    // The same -1 comes from the slot forms for a slot outside the members, so a caller cannot
    // tell the two cases apart.
    return socket != nullptr ? call(*socket) : -1;
}

template <class T>
T* pNewSocket()
{
    // The block comes from the manager's allocator and must go back through COnlineManager::Free,
    // as Terminate does; a plain delete would not match it.
    void* block = COnlineManager::Memalign(kP2pSocketAlignment, sizeof(T), "p2p socket", 0);
    return block != nullptr ? new (block) T() : nullptr;
}

}  // namespace

// ---- the socket base ----

COnlineSocket::~COnlineSocket()
{
    // After a derived destructor has closed the socket the state is closing, so this test prevents
    // a second close.
    if (m_eState == E_P2P_SOCKET_OPEN) {
        Close();
    }
}

bool COnlineSocket::bOpen(uint32_t type, uint32_t topology, uint32_t port, uint32_t sendSize, uint32_t receiveSize,
                          uint32_t workSize, int32_t word)
{
    // Value-initialised, so any field not assigned below reaches the layer as zero.
    NuroP2pOpenParam block{};
    block.typeFlags = type;
    block.port = port;
    block.sendSize = sendSize;
    block.receiveSize = receiveSize;
    block.workBufferSize = workSize;
    block.clientWord3 = static_cast<uint32_t>(word);
    block.options = kP2pOpenOptions;
    block.topology = topology;
    // Set ahead of the call, so that the state already says opening should the layer report an
    // event from within it.
    m_eState = E_P2P_SOCKET_OPENING;
    // Rearms the one-time notice of bEstablished, since the same object is opened again for a
    // later match.
    m_uiEstablishedTold = 0;
    if (nuroP2pOpen(&block, &m_Socket) != 0) {
        m_eState = E_P2P_SOCKET_NOT_OPEN;
        return false;
    }
    P2pOwner()->SetNuroFlag(E_ONLINEMGR_NURO_P2P_SOCKET);
    return true;
}

bool COnlineSocket::Close()
{
    // The state is not tested here: the layer alone decides whether the socket can be closed, and
    // its refusal leaves state and flag as they were.
    if (nuroP2pClose(&m_Socket) != 0) {
        return false;
    }
    P2pOwner()->ResetNuroFlag(E_ONLINEMGR_NURO_P2P_SOCKET);
    m_eState = E_P2P_SOCKET_CLOSING;
    return true;
}

void COnlineSocket::OnOpen(int32_t result)
{
    if (result == 0) {
        // Stays set through Close and a close event of result 0. The clean-up updates need that:
        // they wait for a closing socket only while this flag is set.
        m_uiOpened = 1;
        // The object may have served an earlier open, whose arrivals must not count for this one.
        m_uiDataArrived = 0;
        m_eState = E_P2P_SOCKET_OPEN;
    } else {
        m_eState = E_P2P_SOCKET_FAILED;
    }
}

void COnlineSocket::OnClose(int32_t result)
{
    if (result == 0) {
        // A loss reported with result 0 also ends here, without Close having been called, because
        // the callback sends both events to this method.
        m_eState = E_P2P_SOCKET_CLOSED;
    } else if (!bP2pIsHost()) {
        // Reached only off the host. With an error result the host keeps its state and opened
        // flag, so an open socket stays open there; a player without a known slot counts as a
        // member and fails.
        m_eState = E_P2P_SOCKET_FAILED;
        m_uiOpened = 0;
    }
}

void COnlineSocket::OnReceive(int32_t result)
{
    if (result == 0) {
        m_uiDataArrived = 1;
    } else {
        // The opened flag is left alone, but isReadable also needs the open state, so the drains
        // skip the socket from now on.
        m_eState = E_P2P_SOCKET_FAILED;
    }
}

bool COnlineSocket::bEstablished(uint32_t mask, const char* name) const
{
    const bool established = nuroP2pSocketIsEstablished(&m_Socket, mask);
    // The test is polled again and again, by FlushSockets among others, so without this flag the
    // listener would be told at each pass. The flag is mutable because the query is const.
    if (established && m_uiEstablishedTold == 0) {
        m_uiEstablishedTold = 1;
        online_layer_events::Notify(online_layer_events::EVENT_SOCKET_ESTABLISHED, 0, 0, name);
    }
    return established;
}

int32_t COnlineSocket::Send(const void* data, uint32_t size) { return nuroP2pSend(&m_Socket, data, size); }

int32_t COnlineSocket::SendTo(const void* data, uint32_t size, int32_t slot)
{
    if (!bP2pMemberSlot(slot)) {
        return -1;
    }
    // The layer takes a mask of receivers, not a slot number: slot 1 becomes 2.
    return nuroP2pSendTo(&m_Socket, data, size, 1u << slot);
}

int32_t COnlineSocket::SendNotTo(const void* data, uint32_t size, int32_t slot)
{
    if (!bP2pMemberSlot(slot)) {
        return -1;
    }
    // Validity is read at each call. With two members, leaving out slot 0 gives mask 2 while slot
    // 1 is valid and 0 once it is not.
    return nuroP2pSendTo(&m_Socket, data, size, P2pValidMask(slot));
}

// The answer may be less than size, which is why bUpdateShareInfo compares it with the whole
// message before marking it as sent. Stored bytes go out with Flush.
int32_t COnlineSocket::Store(const void* data, uint32_t size) { return nuroP2pStore(&m_Socket, data, size); }

int32_t COnlineSocket::StoreTo(const void* data, uint32_t size, int32_t slot)
{
    if (!bP2pMemberSlot(slot)) {
        return -1;
    }
    return nuroP2pStoreTo(&m_Socket, data, size, 1u << slot);
}

int32_t COnlineSocket::StoreNotTo(const void* data, uint32_t size, int32_t slot)
{
    if (!bP2pMemberSlot(slot)) {
        return -1;
    }
    return nuroP2pStoreTo(&m_Socket, data, size, P2pValidMask(slot));
}

int32_t COnlineSocket::Flush() { return nuroP2pFlush(&m_Socket); }

int32_t COnlineSocket::Receive(void* buffer, uint32_t size)
{
    // Cleared whatever the read returns, even if more arrivals wait: the flag tells of an arrival
    // since the last read, not of an empty queue.
    m_uiDataArrived = 0;
    return nuroP2pReceive(&m_Socket, buffer, size);
}

int32_t COnlineSocket::ReceiveFrom(void* buffer, uint32_t size, int32_t* slot)
{
    m_uiDataArrived = 0;
    uint32_t sender = 0;
    const int32_t result = nuroP2pReceiveFrom(&m_Socket, buffer, size, &sender);
    // Written whatever the result, unlike in ReceiveChat, so the caller must look at the result
    // before using the slot.
    if (slot != nullptr) {
        *slot = nuroSessionSlotId(&sender);
    }
    return result;
}

// ---- the reliable socket ----

COnlineReliableSocket::~COnlineReliableSocket()
{
    // Closing here moves the state to closing, so the base destructor does not ask again unless
    // the layer refused.
    if (m_eState == E_P2P_SOCKET_OPEN) {
        Close();
    }
    // The battle's transport outlives this object and leads back to it through the manager, so it
    // must be taken off even when the socket was not open.
    SetBattleSocket(false);
}

bool COnlineReliableSocket::Open(uint32_t port, uint32_t sendSize, uint32_t receiveSize, uint32_t workSize,
                                 int32_t word)
{
    const bool accepted = bOpen(kReliableType, kReliableTopology, port, sendSize, receiveSize, workSize, word);
    // Needed for a refused open too: bOpen has given up any earlier open state by then. OnOpen
    // installs the transport again.
    SetBattleSocket(false);
    return accepted;
}

void COnlineReliableSocket::OnOpen(int32_t result)
{
    // The base must run first, since it sets the state that decides about the transport; the two
    // handlers below keep the same order.
    COnlineSocket::OnOpen(result);
    SetBattleSocket(m_eState == E_P2P_SOCKET_OPEN);
}

void COnlineReliableSocket::OnClose(int32_t result)
{
    COnlineSocket::OnClose(result);
    // Follows the state and not the result: on the host an error result leaves an open socket
    // open, and the battle keeps its transport.
    SetBattleSocket(m_eState == E_P2P_SOCKET_OPEN);
}

void COnlineReliableSocket::OnReceive(int32_t result)
{
    COnlineSocket::OnReceive(result);
    SetBattleSocket(m_eState == E_P2P_SOCKET_OPEN);
}

bool COnlineReliableSocket::IsEstablished() const
{
    // For the host with a valid slot 1 the mask is 2; for the member in slot 1 it is 1. A host
    // with no other valid member asks with 0, and the answer is then the layer's own.
    const uint32_t mask = bP2pIsHost() ? P2pValidMask(P2pLocalSlot()) : 1u << kP2pHostSlot;
    return bEstablished(mask, "reliable");
}

// ---- the unreliable socket ----

COnlineUnreliableSocket::~COnlineUnreliableSocket()
{
    if (m_eState == E_P2P_SOCKET_OPEN) {
        Close();
    }
}

bool COnlineUnreliableSocket::Open(uint32_t port, uint32_t sendSize, uint32_t receiveSize, uint32_t workSize,
                                   int32_t word)
{
    return bOpen(kUnreliableType, kUnreliableTopology, port, sendSize, receiveSize, workSize, word);
}

void COnlineUnreliableSocket::OnClose(int32_t result) { COnlineSocket::OnClose(result); }

bool COnlineUnreliableSocket::IsEstablished() const
{
    const int32_t local = P2pLocalSlot();
    // The own bit is added without asking the session. In slot 0 with slot 1 valid the mask is 1 |
    // 2 = 3; with slot 1 not valid it is 1.
    const uint32_t own = bP2pMemberSlot(local) ? 1u << local : 0u;
    return bEstablished(own | P2pValidMask(local), "unreliable");
}

int32_t COnlineUnreliableSocket::SendChat(const void* data, uint32_t size)
{
    // An unknown own slot (-1) leaves nobody out of the mask, so only a known slot keeps the
    // player's own chat from being addressed back.
    return nuroP2pSendChat(&m_Socket, data, size, P2pValidMask(P2pLocalSlot()));
}

int32_t COnlineUnreliableSocket::StoreChat(const void* data, uint32_t size)
{
    return nuroP2pStoreChat(&m_Socket, data, size, P2pValidMask(P2pLocalSlot()));
}

int32_t COnlineUnreliableSocket::ReceiveChat(void* buffer, uint32_t size, int32_t* slot)
{
    uint32_t sender = 0;
    const int32_t result = nuroP2pReceiveChat(&m_Socket, buffer, size, &sender);
    if (result < 0) {
        // The state stays open, but isReadable turns false and the drains pass the socket over
        // until a successful OnOpen sets the flag again.
        m_uiOpened = 0;
    } else if (result >= 1 && slot != nullptr) {
        *slot = nuroSessionSlotId(&sender);
    }
    return result;
}

// ---- the handler ----

COnlineP2p::~COnlineP2p() { Terminate(); }

void COnlineP2p::SetMembershipCalls(const SP2pMembershipCalls* calls)
{
    // Only the pointer is kept, so the caller's table must live until another one, or null, is
    // set.
    s_pMembership = calls != nullptr ? calls : &kSessionMembership;
}

int COnlineP2p::NuroP2pCallback(int event, int result, const void* data)
{
    // The layer calls a plain function without an object, so the handler is looked up through the
    // manager at each event; events that come while there is none are dropped.
    COnlineP2p* self = P2pOwner()->pGetP2p();
    if (self == nullptr || data == nullptr) {
        return 0;
    }
    const NuroP2pSocket& reported = static_cast<const NuroP2pEventData*>(data)->socket;
    COnlineSocket* socket = nullptr;
    if (self->m_pReliable != nullptr && nuroP2pSocketIsEqual(&self->m_pReliable->rGetSocket(), &reported)) {
        socket = self->m_pReliable;
    } else if (self->m_pUnreliable != nullptr &&
               nuroP2pSocketIsEqual(&self->m_pUnreliable->rGetSocket(), &reported)) {
        socket = self->m_pUnreliable;
    }
    // An event for a socket that neither object holds is ignored.
    if (socket == nullptr) {
        return 0;
    }
    switch (event) {
    case NURO_P2P_EVENT_OPEN:
        socket->OnOpen(result);
        break;
    case NURO_P2P_EVENT_CLOSE:
    case NURO_P2P_EVENT_LOST:
        socket->OnClose(result);
        break;
    case NURO_P2P_EVENT_RECEIVED:
        socket->OnReceive(result);
        break;
    case NURO_P2P_EVENT_TIMEOUT:
        // Neither socket overrides the empty base method, so a time-out changes no state.
        socket->OnTimeout();
        break;
    default:
        break;
    }
    return 0;
}

void COnlineP2p::Initialize()
{
    if (m_eState != E_P2P_STATE_NONE) {
        return;
    }
    const NuroP2pStartupParam param{&COnlineP2p::NuroP2pCallback, kP2pLayerSockets, 0};
    // A failed start shows only in the manager's flag, because the state below moves on either
    // way.
    if (nuroP2pStartup(&param) == 0) {
        P2pOwner()->SetNuroFlag(E_ONLINEMGR_NURO_P2P);
    }
    m_eState = E_P2P_STATE_LOADED;
}

bool COnlineP2p::InterfaceUp()
{
    if (m_eState == E_P2P_STATE_UP) {
        return true;
    }
    if (m_eState == E_P2P_STATE_LOADED) {
        // Only the state changes; no call to the layer is made, here or in InterfaceDown.
        m_eState = E_P2P_STATE_UP;
        return true;
    }
    return false;
}

bool COnlineP2p::InterfaceDown()
{
    if (m_eState == E_P2P_STATE_LOADED) {
        return true;
    }
    if (m_eState == E_P2P_STATE_UP) {
        m_eState = E_P2P_STATE_LOADED;
        return true;
    }
    return false;
}

bool COnlineP2p::AttachSession(NuroSessionHandle* session)
{
    if (nuroP2pAttachSession(session) != 0) {
        return false;
    }
    // Kept only once the layer accepts; a refusal leaves the earlier session in place. From here
    // on the slot and mask questions get real answers.
    s_pSession = session;
    return true;
}

void COnlineP2p::Terminate()
{
    // Makes a second call harmless, as when the destructor follows an explicit Terminate.
    if (m_eState == E_P2P_STATE_NONE) {
        return;
    }
    // The layer's clean-up releases the sockets themselves; the objects only go back to memory.
    if (m_pReliable != nullptr) {
        // Done by hand because the object is freed without its destructor, which would otherwise
        // take the transport off.
        SetBattleSocket(false);
        COnlineManager::Free(m_pReliable, "p2p socket", 0);
        m_pReliable = nullptr;
    }
    if (m_pUnreliable != nullptr) {
        COnlineManager::Free(m_pUnreliable, "p2p socket", 0);
        m_pUnreliable = nullptr;
    }
    nuroP2pDetachSession();
    // Forgotten along with the detach, so that later slot questions answer -1 or false instead of
    // reaching a session that may be gone.
    s_pSession = nullptr;
    nuroP2pCleanup();
    P2pOwner()->ResetNuroFlag(E_ONLINEMGR_NURO_P2P);
    m_eState = E_P2P_STATE_NONE;
}

bool COnlineP2p::OpenReliableSocket()
{
    if (m_pReliable == nullptr) {
        m_pReliable = pNewSocket<COnlineReliableSocket>();
        if (m_pReliable == nullptr) {
            return false;
        }
    }
    // An object left from an earlier match is opened again; closing a socket does not free it,
    // only Terminate does.
    return m_pReliable->Open(kReliablePort, kSendSize, kReceiveSize, kWorkSize, 0);
}

bool COnlineP2p::OpenUnreliableSocket()
{
    if (m_pUnreliable == nullptr) {
        m_pUnreliable = pNewSocket<COnlineUnreliableSocket>();
        if (m_pUnreliable == nullptr) {
            return false;
        }
    }
    return m_pUnreliable->Open(kUnreliablePort, kSendSize, kReceiveSize, kWorkSize, 0);
}

bool COnlineP2p::CloseReliableSocket()
{
    if (m_pReliable == nullptr || !m_pReliable->Close()) {
        return false;
    }
    // Taken off at once, without waiting for the close event, so the battle stops using a closing
    // socket. If the close is refused, the transport stays.
    SetBattleSocket(false);
    return true;
}

bool COnlineP2p::CloseUnreliableSocket() { return m_pUnreliable != nullptr && m_pUnreliable->Close(); }

bool COnlineP2p::bBothSocketsEstablished() const
{
    // The unreliable socket is asked only after the reliable one passes, so the order also decides
    // which notice this method can cause first.
    return m_pReliable != nullptr && m_pUnreliable != nullptr && m_pReliable->IsEstablished() &&
           m_pUnreliable->IsEstablished();
}

int32_t COnlineP2p::SendReliable(const void* data, uint32_t size)
{
    return nForward(m_pReliable, [&](auto& s) { return s.Send(data, size); });
}

int32_t COnlineP2p::SendReliableTo(const void* data, uint32_t size, int32_t slot)
{
    return nForward(m_pReliable, [&](auto& s) { return s.SendTo(data, size, slot); });
}

int32_t COnlineP2p::SendReliableNotTo(const void* data, uint32_t size, int32_t slot)
{
    return nForward(m_pReliable, [&](auto& s) { return s.SendNotTo(data, size, slot); });
}

int32_t COnlineP2p::StoreReliable(const void* data, uint32_t size)
{
    // The -1 of a missing socket never equals a message's size, so the sharing step takes it as
    // not stored and tries again.
    return nForward(m_pReliable, [&](auto& s) { return s.Store(data, size); });
}

int32_t COnlineP2p::StoreReliableTo(const void* data, uint32_t size, int32_t slot)
{
    return nForward(m_pReliable, [&](auto& s) { return s.StoreTo(data, size, slot); });
}

int32_t COnlineP2p::StoreReliableNotTo(const void* data, uint32_t size, int32_t slot)
{
    return nForward(m_pReliable, [&](auto& s) { return s.StoreNotTo(data, size, slot); });
}

int32_t COnlineP2p::FlushReliable()
{
    return nForward(m_pReliable, [&](auto& s) { return s.Flush(); });
}

int32_t COnlineP2p::ReceiveReliable(void* buffer, uint32_t size)
{
    return nForward(m_pReliable, [&](auto& s) { return s.Receive(buffer, size); });
}

int32_t COnlineP2p::ReceiveReliableFrom(void* buffer, uint32_t size, int32_t* slot)
{
    return nForward(m_pReliable, [&](auto& s) { return s.ReceiveFrom(buffer, size, slot); });
}

int32_t COnlineP2p::SendUnreliable(const void* data, uint32_t size)
{
    return nForward(m_pUnreliable, [&](auto& s) { return s.Send(data, size); });
}

int32_t COnlineP2p::SendUnreliableTo(const void* data, uint32_t size, int32_t slot)
{
    return nForward(m_pUnreliable, [&](auto& s) { return s.SendTo(data, size, slot); });
}

int32_t COnlineP2p::SendUnreliableNotTo(const void* data, uint32_t size, int32_t slot)
{
    return nForward(m_pUnreliable, [&](auto& s) { return s.SendNotTo(data, size, slot); });
}

int32_t COnlineP2p::StoreUnreliable(const void* data, uint32_t size)
{
    return nForward(m_pUnreliable, [&](auto& s) { return s.Store(data, size); });
}

int32_t COnlineP2p::StoreUnreliableTo(const void* data, uint32_t size, int32_t slot)
{
    return nForward(m_pUnreliable, [&](auto& s) { return s.StoreTo(data, size, slot); });
}

int32_t COnlineP2p::StoreUnreliableNotTo(const void* data, uint32_t size, int32_t slot)
{
    return nForward(m_pUnreliable, [&](auto& s) { return s.StoreNotTo(data, size, slot); });
}

int32_t COnlineP2p::FlushUnreliable()
{
    return nForward(m_pUnreliable, [&](auto& s) { return s.Flush(); });
}

int32_t COnlineP2p::ReceiveUnreliable(void* buffer, uint32_t size)
{
    return nForward(m_pUnreliable, [&](auto& s) { return s.Receive(buffer, size); });
}

int32_t COnlineP2p::ReceiveUnreliableFrom(void* buffer, uint32_t size, int32_t* slot)
{
    return nForward(m_pUnreliable, [&](auto& s) { return s.ReceiveFrom(buffer, size, slot); });
}

int32_t COnlineP2p::SendChat(const void* data, uint32_t size)
{
    return nForward(m_pUnreliable, [&](auto& s) { return s.SendChat(data, size); });
}

int32_t COnlineP2p::StoreChat(const void* data, uint32_t size)
{
    return nForward(m_pUnreliable, [&](auto& s) { return s.StoreChat(data, size); });
}

int32_t COnlineP2p::ReceiveChat(void* buffer, uint32_t size, int32_t* slot)
{
    return nForward(m_pUnreliable, [&](auto& s) { return s.ReceiveChat(buffer, size, slot); });
}

void COnlineP2p::FlushSockets()
{
    COnlineSocket* sockets[] = {m_pReliable, m_pUnreliable};
    for (COnlineSocket* socket : sockets) {
        // The order matters: IsEstablished may send the one-time notice, so it is asked last and
        // only of an open socket. A socket that does not pass is tried again at the next call.
        if (socket != nullptr && socket->eGetState() == E_P2P_SOCKET_OPEN && socket->IsEstablished()) {
            socket->Flush();
        }
    }
}

void COnlineP2p::DrainSockets()
{
    DrainP2pSocket(m_pReliable);
    DrainP2pSocket(m_pUnreliable);
}

// Leaves the reliable socket's arrivals waiting for their reader.
void COnlineP2p::DrainUnreliableSocket() { DrainP2pSocket(m_pUnreliable); }
