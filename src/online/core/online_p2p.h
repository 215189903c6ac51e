// The online core's peer-to-peer sockets over the online library's peer-to-peer layer: the handler
// that loads the layer, attaches it to the session and owns the two sockets (a reliable stream that
// carries the match message and the battle's packets, and an unreliable datagram socket that also
// carries chat), and the layer's event callback that hands each event to the socket it names. While
// the reliable socket is open, the battle's socket (online_battle_socket) sends and receives through
// the manager's NetSend and NetReceive over it. Main thread only.
#pragma once

#include <cstdint>

#include "online/net/nuro_p2p.h"
#include "online/net/nuro_session.h"

// A socket's life: 0 → Open → 2 → open event → 3 or 5 → Close → 4 → close event → 1.
enum EP2pSocketState : int32_t {
    E_P2P_SOCKET_NOT_OPEN = 0,
    E_P2P_SOCKET_CLOSED = 1,
    E_P2P_SOCKET_OPENING = 2,
    E_P2P_SOCKET_OPEN = 3,
    E_P2P_SOCKET_CLOSING = 4,
    E_P2P_SOCKET_FAILED = 5,
};

// The handler's state.
enum EP2pState : int32_t {
    E_P2P_STATE_FAILED = -1,
    E_P2P_STATE_NONE = 0,
    E_P2P_STATE_LOADED = 1,
    E_P2P_STATE_UP = 3,
};

// What the sockets ask of the session the layer is attached to: the own slot (-1 when unknown) and
// whether a member holds a slot. The session layer's own answers unless a test installs others.
struct SP2pMembershipCalls {
    int32_t (*pfnLocalSlot)(const NuroSessionHandle* session);
    bool (*pfnMemberIsValid)(const NuroSessionHandle* session, int32_t slot);
};

// The base of both sockets.
class COnlineSocket {
public:
    // The sockets join the two members of the match.
    static constexpr int32_t kMemberSlots = 2;

    COnlineSocket() = default;
    // Closes the socket first when it is open.
    virtual ~COnlineSocket();
    COnlineSocket(const COnlineSocket&) = delete;
    COnlineSocket& operator=(const COnlineSocket&) = delete;

    // Asks the layer to open the socket (port and buffer values as the layer takes them); false and
    // state 0 when the layer refuses. The open completes in OnOpen.
    virtual bool Open(uint32_t port, uint32_t sendSize, uint32_t receiveSize, uint32_t workSize, int32_t word) = 0;
    // The layer's events: the open's outcome, the close's outcome, an arrival, a time-out.
    virtual void OnOpen(int32_t result);
    virtual void OnClose(int32_t result);
    virtual void OnReceive(int32_t result);
    virtual void OnTimeout() {}

    // Asks the layer to close the socket: false when it refuses; else state 4.
    bool Close();
    // Whether every member the socket must reach is connected.
    virtual bool IsEstablished() const = 0;

    EP2pSocketState eGetState() const { return m_eState; }
    bool isOpened() const { return m_uiOpened != 0; }
    // Opened and open now: what reading a socket's arrivals needs.
    bool isReadable() const { return m_uiOpened != 0 && m_eState == E_P2P_SOCKET_OPEN; }
    bool isDataArrived() const { return m_uiDataArrived != 0; }
    const NuroP2pSocket& rGetSocket() const { return m_Socket; }

    int32_t Send(const void* data, uint32_t size);
    int32_t SendTo(const void* data, uint32_t size, int32_t slot);
    // To every valid member slot but slot; -1 for a slot outside the members.
    int32_t SendNotTo(const void* data, uint32_t size, int32_t slot);
    int32_t Store(const void* data, uint32_t size);
    int32_t StoreTo(const void* data, uint32_t size, int32_t slot);
    int32_t StoreNotTo(const void* data, uint32_t size, int32_t slot);
    int32_t Flush();
    // One arrival of at most size bytes: its length, 0 when nothing waits, negative on error; the
    // data-arrived flag is cleared. The From form also gives the sender's slot (-1 for none).
    int32_t Receive(void* buffer, uint32_t size);
    int32_t ReceiveFrom(void* buffer, uint32_t size, int32_t* slot);

protected:
    // Builds the layer's open block and asks for the open.
    bool bOpen(uint32_t type, uint32_t topology, uint32_t port, uint32_t sendSize, uint32_t receiveSize,
               uint32_t workSize, int32_t word);
    // Whether the established test passes; the first pass after an open is told to the layer's
    // listener under name.
    bool bEstablished(uint32_t mask, const char* name) const;

    NuroP2pSocket m_Socket{};
    EP2pSocketState m_eState = E_P2P_SOCKET_NOT_OPEN;
    uint32_t m_uiDataArrived = 0;
    uint32_t m_uiOpened = 0;
    mutable uint32_t m_uiEstablishedTold = 0;
};

// The reliable stream socket (type 146, star): the match message and the battle's packets.
class COnlineReliableSocket final : public COnlineSocket {
public:
    ~COnlineReliableSocket() override;
    bool Open(uint32_t port, uint32_t sendSize, uint32_t receiveSize, uint32_t workSize, int32_t word) override;
    void OnOpen(int32_t result) override;
    void OnClose(int32_t result) override;
    void OnReceive(int32_t result) override;
    // A member reaches the host (slot 0); the host every other valid member.
    bool IsEstablished() const override;
};

// The unreliable datagram socket (type 130, mesh), with chat.
class COnlineUnreliableSocket final : public COnlineSocket {
public:
    ~COnlineUnreliableSocket() override;
    bool Open(uint32_t port, uint32_t sendSize, uint32_t receiveSize, uint32_t workSize, int32_t word) override;
    void OnClose(int32_t result) override;
    // The own slot and every other valid member.
    bool IsEstablished() const override;

    // Chat to every valid member but the own slot.
    int32_t SendChat(const void* data, uint32_t size);
    int32_t StoreChat(const void* data, uint32_t size);
    // One chat arrival: its length, 0 when nothing waits; negative on error, which clears the opened
    // flag. The sender's slot is given only for a length of 1 or more.
    int32_t ReceiveChat(void* buffer, uint32_t size, int32_t* slot);
};

class COnlineP2p {
public:
    // Ports and buffer values of the two sockets' opens.
    static constexpr uint32_t kReliablePort = 3594;
    static constexpr uint32_t kUnreliablePort = 1000;
    static constexpr uint32_t kSendSize = 1024;
    static constexpr uint32_t kReceiveSize = 4096;
    static constexpr uint32_t kWorkSize = 98304;

    COnlineP2p() = default;
    // Terminates the handler.
    virtual ~COnlineP2p();
    COnlineP2p(const COnlineP2p&) = delete;
    COnlineP2p& operator=(const COnlineP2p&) = delete;

    // The peer-to-peer layer's callback: hands events 1 (open result), 2 and 8 (closed, lost), 4
    // (arrival) and 7 (time-out) to the socket object of the manager's handler holding the event's
    // socket (the reliable one tried first). 0.
    static int NuroP2pCallback(int event, int result, const void* data);
    // The session answers the sockets ask for (null: the session layer's own).
    static void SetMembershipCalls(const SP2pMembershipCalls* calls);

    // Loads the layer once (module bit 6 when it starts); state 1 whatever the outcome.
    void Initialize();
    // 1 → 3 (true, also when 3 already); false otherwise. InterfaceDown the reverse.
    bool InterfaceUp();
    bool InterfaceDown();
    // Binds the layer to the session; true when the layer accepts it.
    bool AttachSession(NuroSessionHandle* session);
    // Frees both socket objects, detaches the session, unloads the layer; nothing when never loaded.
    void Terminate();
    EP2pState eGetState() const { return m_eState; }

    // Makes the socket object when missing and asks for its open; false when either fails.
    bool OpenReliableSocket();
    bool OpenUnreliableSocket();
    // Asks for the close: false without the socket or when the layer refuses.
    bool CloseReliableSocket();
    bool CloseUnreliableSocket();
    COnlineReliableSocket* pGetReliableSocket() const { return m_pReliable; }
    COnlineUnreliableSocket* pGetUnreliableSocket() const { return m_pUnreliable; }

    // Whether the reliable socket exists; whether both sockets exist and are established.
    bool bHasReliableSocket() const { return m_pReliable != nullptr; }
    bool bBothSocketsEstablished() const;

    // Each: -1 without its socket, else the layer's result.
    int32_t SendReliable(const void* data, uint32_t size);
    int32_t SendReliableTo(const void* data, uint32_t size, int32_t slot);
    int32_t SendReliableNotTo(const void* data, uint32_t size, int32_t slot);
    int32_t StoreReliable(const void* data, uint32_t size);
    int32_t StoreReliableTo(const void* data, uint32_t size, int32_t slot);
    int32_t StoreReliableNotTo(const void* data, uint32_t size, int32_t slot);
    int32_t FlushReliable();
    int32_t ReceiveReliable(void* buffer, uint32_t size);
    int32_t ReceiveReliableFrom(void* buffer, uint32_t size, int32_t* slot);
    int32_t SendUnreliable(const void* data, uint32_t size);
    int32_t SendUnreliableTo(const void* data, uint32_t size, int32_t slot);
    int32_t SendUnreliableNotTo(const void* data, uint32_t size, int32_t slot);
    int32_t StoreUnreliable(const void* data, uint32_t size);
    int32_t StoreUnreliableTo(const void* data, uint32_t size, int32_t slot);
    int32_t StoreUnreliableNotTo(const void* data, uint32_t size, int32_t slot);
    int32_t FlushUnreliable();
    int32_t ReceiveUnreliable(void* buffer, uint32_t size);
    int32_t ReceiveUnreliableFrom(void* buffer, uint32_t size, int32_t* slot);
    int32_t SendChat(const void* data, uint32_t size);
    int32_t StoreChat(const void* data, uint32_t size);
    int32_t ReceiveChat(void* buffer, uint32_t size, int32_t* slot);

    // Sends what was stored, on each socket that exists, is open and established (the reliable first).
    void FlushSockets();
    // Drops whatever waits on both sockets (each only while it is readable).
    void DrainSockets();
    // The same for the unreliable socket alone.
    void DrainUnreliableSocket();

private:
    COnlineReliableSocket* m_pReliable = nullptr;
    COnlineUnreliableSocket* m_pUnreliable = nullptr;
    EP2pState m_eState = E_P2P_STATE_NONE;
};
