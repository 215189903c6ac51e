// The gathering layer's NEX callbacks (worker thread, inside NEX dispatch, one at a time).
#pragma once

#include <cstdint>

namespace nn::nex {
class JoinSessionOperation;
class StationOperation;
}  // namespace nn::nex

namespace Nuro {

class NexMatching {
public:
    // Reads the operation's type only.
    static void stationOperationBeginCallback(nn::nex::StationOperation* op);
    // Keeps the member table: a station that has connected here becomes active (or gets a bare
    // record until the host's list names it), a station that has gone is deactivated.
    static void stationOperationEndCallback(nn::nex::StationOperation* op);
    // Denies a station that asks to join the peer session while participation is closed by a
    // lock, and approves it otherwise.
    static void joinApprovalCallback(nn::nex::JoinSessionOperation* op);
    // Hands one datum of the direct stream to the receive queue and posts its result 14 (the
    // no-memory code when it could not be stored); nothing while this console is leaving.
    static void receiveCallback(unsigned stationId, unsigned char* data, unsigned size);
};

}  // namespace Nuro
