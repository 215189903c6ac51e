// The connection handshake of reliable streams, as transport system messages through the adapter:
// SYN from the connecting side (at most five, 5 s apart), SYN-ACK from the listening side, which
// then makes the accepted socket, and FIN from a side that closes. The reader takes one handshake
// message at a time on the main thread; a sender outside the gathering is ignored.
#include "online/net/nuro_net_handshake.h"

#include "core/lowlib/big_endian.h"
#include "online/net/nuro_core.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_open.h"
#include "online/net/nuro_net_socket_table.h"
#include "online/net/nuro_net_vsocket.h"

namespace {

// The handshake words in the adapter header (big-endian, behind its first eight words).
constexpr uint32_t kShakeSenderId = 4;
// Byte offset behind eight 4-byte words. The four handshake words fill bytes 32 to 47, inside the
// 56-byte header.
constexpr uint32_t kShakeTcpWords = 32;
// In milliseconds. If nothing answers, SYNs go out at about 0, 5, 10, 15 and 20 s, and a step
// after 25 s reports the time-out.
constexpr uint32_t kSynInterval = 5000;
constexpr int32_t kSynMost = 5;

const uint8_t kZeroPayload[NURO_NET_HANDSHAKE_PAYLOAD] = {};

int32_t Send(const NuroNetAddr* to, const TcpHeader& header, NuroNetAdapterSendSystem send)
{
    // A null sender, as SystemSender gives without an adapter, becomes a connect error, so callers
    // need no test of their own.
    if (send == nullptr) {
        return NURO_NET_ERROR_CONNECT;
    }
    return send(to->words[2], kZeroPayload, NURO_NET_HANDSHAKE_PAYLOAD, true, header.words, false);
}

NuroNetAddr PeerOf(uint32_t sender)
{
    // Builds an address from the connection id alone: word 2 is the id the writers send to, word 1
    // its slot bit, and the other words stay zero.
    NuroNetAddr address{};
    address.words[1] = _nuroNetSlotBitOf(sender);
    address.words[2] = sender;
    return address;
}

// The first socket object in use that match accepts, in index order.
template <typename TMatch>
NuroNetSocketObject* pFirst(TMatch match)
{
    NuroNetContext* context = _GetNetContext();
    if (context == nullptr) {
        return nullptr;
    }
    for (int32_t i = 0; i < context->socketCount; ++i) {
        NuroNetSocketObject* socket = &context->socketTable[i];
        // Serial 0 marks an object not in use. It is tested before match, so match never judges
        // what a former socket left behind.
        if (socket->serial.load() != 0 && match(*socket)) {
            return socket;
        }
    }
    return nullptr;
}

NuroNetAdapterSendSystem SystemSender()
{
    // Looked up at each call, so the adapter set at that moment is the one used.
    const NuroNetAdapterOps* ops = _nuroNetGetAdapterOps();
    return ops != nullptr ? ops->sendSystemMessage : nullptr;
}

}  // namespace

int32_t nuroNetSynSend(const NuroNetAddr* address, const NuroNetPort* port, uint16_t /*number*/,
                       NuroNetAdapterSendSystem send)
{
    // The port has to be given but does not travel in the message, and the number is not used
    // either.
    if (address == nullptr || port == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    TcpHeader header{};
    header.words[NURO_TCP_SYN] = 1;
    return Send(address, header, send);
}

int32_t nuroNetSynAckSend(const NuroNetAddr* address, uint16_t /*a*/, uint16_t /*b*/, uint16_t /*c*/,
                          NuroNetAdapterSendSystem send)
{
    if (address == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    TcpHeader header{};
    // SYN and ACK set together tell the reader that this is the answer and not a new request.
    header.words[NURO_TCP_SYN] = 1;
    header.words[NURO_TCP_ACK] = 1;
    return Send(address, header, send);
}

int32_t nuroNetAckSend(const NuroNetAddr* /*address*/, uint16_t /*a*/, uint16_t /*b*/, uint16_t /*c*/,
                       NuroNetAdapterSendSystem /*send*/)
{
    // No third message is needed: the listening side marks the accepted socket as acknowledged
    // when it handles the SYN.
    return 0;
}

int32_t nuroNetFinSend(const NuroNetAddr* address, const NuroNetPort* port, uint16_t /*number*/,
                       NuroNetAdapterSendSystem send)
{
    if (address == nullptr || port == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    // FIN alone is set, so the reader passes over both of its SYN branches.
    TcpHeader header{};
    header.words[NURO_TCP_FIN] = 1;
    return Send(address, header, send);
}

int32_t nuroNetInetSynSend(const NuroNetAddr* address, const NuroNetPort* port, uint16_t number)
{
    return nuroNetSynSend(address, port, number, SystemSender());
}

int32_t nuroNetInetSynAckSend(const NuroNetAddr* address, uint16_t a, uint16_t b, uint16_t c)
{
    return nuroNetSynAckSend(address, a, b, c, SystemSender());
}

int32_t nuroNetInetAckSend(const NuroNetAddr* address, uint16_t a, uint16_t b, uint16_t c)
{
    return nuroNetAckSend(address, a, b, c, SystemSender());
}

int32_t nuroNetInetFinSend(const NuroNetAddr* address, const NuroNetPort* port, uint16_t number)
{
    return nuroNetFinSend(address, port, number, SystemSender());
}

// One step of connecting, which the caller repeats: 0 once the SYN-ACK has come, -2 while waiting,
// -1 on failure. The peer is taken from the socket object, not from the address and port
// arguments.
int32_t _SocketConnect(int32_t number, const NuroNetAddr* /*address*/, const NuroNetPort* /*port*/, uint32_t /*type*/,
                       NuroNetAdapterSendSystem send)
{
    NuroNetSocketObject* socket = SocketObjectFromSocket(number);
    // Leaves the returned value as the socket's last error too; the more exact transport code is
    // set separately before it.
    auto answer = [](int32_t result) {
        _SocketSetLastError(result);
        return result;
    };
    if (socket == nullptr || socket->stream == nullptr) {
        _nuroSetLastError(NURO_NET_ERROR_NO_SOCKET);
        return answer(-1);
    }
    if (socket->role != NURO_NET_ROLE_CLIENT) {
        return answer(-1);
    }
    NuroNetInetStream* stream = socket->stream;
    // Set by _netInetCallbackManageFunc when the SYN-ACK arrives. It is tested before the timing,
    // so an answer to the fifth SYN still counts however late this step runs.
    if (stream->synAcked.load() != 0) {
        return 0;
    }
    // With no SYN sent yet, both tests are skipped and the first goes out at once. Later steps
    // send nothing until the interval is over, so the caller may poll as often as it likes.
    if (stream->synCount != 0) {
        if (!_nuroNetIsTimePassed(stream->lastSynTime, kSynInterval)) {
            return answer(-2);
        }
        if (stream->synCount >= kSynMost) {
            _nuroSetLastError(NURO_NET_ERROR_CONNECT_TIMEOUT);
            return answer(-1);
        }
    }
    // Counted and timed before sending, so a SYN that could not be queued also uses up one of the
    // five tries.
    ++stream->synCount;
    stream->lastSynTime = _nuroNetGetNowTime();
    if (nuroNetSynSend(&socket->peerAddress, &socket->peerPort, static_cast<uint16_t>(number), send) != 0) {
        _nuroSetLastError(NURO_NET_ERROR_CONNECT);
        return answer(-1);
    }
    return answer(-2);
}

NuroNetSocketObject* _nuroNetGetPassiveSocketByPort(uint16_t /*port*/)
{
    // The port is not compared: the listening socket lowest in the table answers for all ports,
    // and null means that none is listening.
    return pFirst([](const NuroNetSocketObject& socket) { return socket.role == NURO_NET_ROLE_SERVER; });
}

int32_t _nuroNetMakeActiveSocket(NuroNetSocketObject* listener, NuroNetSocketObject** out, const NuroNetAddr* peer,
                                 const NuroNetPort* port)
{
    NuroNetContext* context = _GetNetContext();
    if (context == nullptr || listener == nullptr || listener->listener == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    // The test for room and the taking of the object share one lock, so no other thread holding
    // this lock can take the last object in between.
    _nuroNetLock();
    if (context->socketsInUse.load() >= static_cast<uint32_t>(context->socketCount)) {
        _nuroNetUnlock();
        return _nuroFail(NURO_NET_ERROR_NO_FREE_SOCKET);
    }
    const int32_t index = _nuroNetAllocateSocketObject();
    if (index < 0) {
        _nuroNetUnlock();
        return _nuroFail(NURO_NET_ERROR_NO_FREE_SOCKET);
    }
    _nuroNetUnlock();
    // The number is taken outside the lock: it takes the lock itself.
    const int32_t number = _SocketGet();
    NuroNetSocketObject* socket = &context->socketTable[index];
    // Type and role are set before the open runs. The open also gets the listening socket's index
    // together with its serial, which names the socket itself and not just its place in the table.
    socket->typeFlags = listener->listener->param.typeFlags;
    socket->role = NURO_NET_ROLE_ACCEPTED;
    const int32_t result =
        _nuroNetInitAcceptClientOpen(socket, number, peer, port, &listener->listener->param,
                                     _GetNetSocketObjectIndex(listener), listener->serial.load());
    // Undone in reverse order: first the socket number is closed, then the object is freed under
    // the lock. The caller's out pointer is not written on this path.
    if (result != 0) {
        SocketClose(number);
        _nuroNetLock();
        _nuroNetFreeSocketObject(socket);
        _nuroNetUnlock();
        return result;
    }
    *out = socket;
    return 0;
}

void _netInetCallbackManageFunc(const uint8_t* message, uint32_t size, NuroNetAdapterSendSystem send,
                                bool (*isMember)(uint32_t connectionId))
{
    // At least 56 bytes must be there, which covers every read below: the last handshake word ends
    // at byte 48.
    if (message == nullptr || size < NURO_NET_HANDSHAKE_HEADER) {
        return;
    }
    const uint32_t sender = uiReadBe32(message + kShakeSenderId);
    // Only a member of the gathering may open or end a connection.
    if (isMember == nullptr || !isMember(sender)) {
        return;
    }
    TcpHeader header{};
    // Reads bytes 32, 36, 40 and 44; the last two words of the structure do not travel and stay
    // zero.
    for (uint32_t i = 0; i < 4; ++i) {
        header.words[i] = uiReadBe32(message + kShakeTcpWords + 4 * i);
    }
    const bool syn = header.words[NURO_TCP_SYN] != 0;
    const bool ack = header.words[NURO_TCP_ACK] != 0;
    // SYN alone is a request to the listening side; SYN with ACK is the answer to the connecting
    // side.
    if (syn && !ack) {
        const NuroNetAddr peer = PeerOf(sender);
        // A repeat of a SYN already answered: answered again, no second socket.
        if (pFirst([&](const NuroNetSocketObject& s) {
                return s.peerAddress.words[2] == sender && s.role == NURO_NET_ROLE_ACCEPTED &&
                       s.state.load() == NURO_NET_STATE_ESTABLISH_WAIT;
            }) != nullptr) {
            nuroNetSynAckSend(&peer, 0, 0, 0, send);
            return;
        }
        NuroNetSocketObject* listener = _nuroNetGetPassiveSocketByPort(0);
        if (listener == nullptr) {
            _nuroSetLastError(NURO_NET_ERROR_NO_SOCKET);
            return;
        }
        NuroNetSocketObject* accepted = nullptr;
        const NuroNetPort port{0};
        // On failure no answer is sent. The peer hears nothing and repeats its SYN after 5 s,
        // which gives the listening side another try.
        if (_nuroNetMakeActiveSocket(listener, &accepted, &peer, &port) != 0) {
            return;
        }
        // Word 2 is what the searches in this function compare with the sender, so a repeated SYN
        // or a later FIN finds this socket through it.
        accepted->peerAddress.words[2] = sender;
        accepted->peerAddress.words[1] = _nuroNetSlotBitOf(sender);
        // Marked before the answer goes out, as no ACK will follow. If the SYN-ACK is lost, the
        // peer's next SYN finds this socket still waiting to be established and is answered again.
        accepted->stream->synAcked.store(1);
        nuroNetSynAckSend(&accepted->peerAddress, 0, 0, 0, send);
    } else if (syn && ack) {
        // Only a socket still connecting to this sender matches, so a repeated SYN-ACK that comes
        // after the connection has moved on changes nothing.
        NuroNetSocketObject* socket = pFirst([&](const NuroNetSocketObject& s) {
            return s.peerAddress.words[2] == sender && s.subState.load() == NURO_NET_SUB_CONNECTING;
        });
        if (socket == nullptr || socket->role != NURO_NET_ROLE_CLIENT || socket->stream == nullptr) {
            return;
        }
        // The next _SocketConnect step sees this and returns 0.
        socket->stream->synAcked.store(1);
        nuroNetAckSend(&socket->peerAddress, 0, 0, 0, send);
    }
    // Tested apart from the SYN branches. Listening sockets are left out, so a peer's FIN cannot
    // end the listener, and so are sockets still connecting.
    if (header.words[NURO_TCP_FIN] != 0 || header.words[NURO_TCP_RESERVED] != 0) {
        NuroNetSocketObject* socket = pFirst([&](const NuroNetSocketObject& s) {
            return s.peerAddress.words[2] == sender && s.role != NURO_NET_ROLE_SERVER &&
                   s.subState.load() != NURO_NET_SUB_CONNECTING;
        });
        if (socket != nullptr) {
            // The code is stored before the state, so a thread that sees the socket ended also
            // finds the reason.
            socket->lostCode.store(static_cast<uint32_t>(NURO_NET_ERROR_CONNECTION_LOST));
            socket->subState.store(NURO_NET_SUB_ENDED);
        }
    }
}

void netInetCallbackManageFunc(void* message)
{
    const NuroNetAdapterOps* ops = _nuroNetGetAdapterOps();
    if (message == nullptr) {
        return;
    }
    const auto* bytes = static_cast<const uint8_t*>(message);
    // The message's first word is its size in bytes. Without an adapter the member test is null,
    // and the reader then ignores the message.
    _netInetCallbackManageFunc(bytes, uiReadBe32(bytes), ops != nullptr ? ops->sendSystemMessage : nullptr,
                               ops != nullptr ? ops->isMember : nullptr);
    // Released last, because the reader works on the message's own bytes and not on a copy.
    if (ops != nullptr && ops->release != nullptr) {
        ops->release(message);
    }
}
