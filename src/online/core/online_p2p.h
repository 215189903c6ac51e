// The online core's peer-to-peer sockets over the online library's peer-to-peer layer, and the
// layer's event callback.
#pragma once

#include <cstdint>

class COnlineP2p {
public:
    // The peer-to-peer layer's callback: finds the game's socket object holding the event record's
    // socket and hands it events 1 (open result), 4 (received) and 7 (time-out), and 2 (closed) and
    // 8 (lost) to its handler of a closed or lost socket, answering the handler's result; 0 when no
    // socket object holds it and for every other event.
    static int NuroP2pCallback(int event, int result, const void* data);
};
