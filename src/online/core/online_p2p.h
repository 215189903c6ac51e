// The online core's peer-to-peer sockets over the online library's peer-to-peer layer, and the
// layer's event callback. Least form until the sockets are built: no socket exists.
#pragma once

#include <cstdint>

class COnlineP2p {
public:
    // The peer-to-peer layer's callback: finds the game's socket object holding the event record's
    // socket and hands it events 1 (open result), 4 (received) and 7 (time-out), and 2 (closed) and
    // 8 (lost) to its handler of a closed or lost socket, answering the handler's result; 0 when no
    // socket object holds it and for every other event.
    static int NuroP2pCallback(int event, int result, const void* data);

    // Whether the reliable socket exists; whether both sockets exist and are established.
    bool bHasReliableSocket() const { return false; }
    bool bBothSocketsEstablished() const { return false; }
    // The reliable socket's send and receive: the library's result, -1 without the socket.
    int32_t SendReliable(const void* /*data*/, uint32_t /*size*/) { return -1; }
    int32_t ReceiveReliable(void* /*buffer*/, uint32_t /*size*/) { return -1; }
    // One arrival with its sender's slot on the socket that exists, is open and established; 0 when
    // nothing waits, negative on error.
    int32_t ReceiveReliableFrom(void* /*buffer*/, uint32_t /*size*/, int32_t* /*slot*/) { return -1; }
    int32_t ReceiveUnreliableFrom(void* /*buffer*/, uint32_t /*size*/, int32_t* /*slot*/) { return -1; }
    // Closes the socket: false when it does not exist.
    bool CloseReliableSocket() { return false; }
    bool CloseUnreliableSocket() { return false; }
    // Sends what was stored, on each socket that exists, is open and established (the reliable first).
    void FlushSockets() {}
    // Drops whatever waits on both sockets.
    void DrainSockets() {}
};
