// The loopback backend's carriage of the traffic between the stations of a peer session, between
// processes on this machine: each station listens on 127.0.0.1 (an ephemeral port, named in the
// file stations/<station id> of the game server's data folder), a joining station connects to each
// station the server listed, and every message travels as one sealed frame (nex_station_seal.h)
// under the gathering's session key. A link learns its peer's station id from the first frame that
// opens; a link whose frames do not open, or whose stream is unusable, is closed. One receiver
// thread reads every link; the worker sends and takes what arrived.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::nex {

// What the receiver thread saw: a message from a station (empty: the station has just linked to
// this one), or a station's link ended.
struct SStationLinkEvent {
    enum EKind : uint8_t { MESSAGE, GONE };
    EKind eKind = MESSAGE;
    uint32_t uiStation = 0;
    std::vector<uint8_t> data;
};

// Starts listening as ownStationId under key (any previous link stopped first); false when the key
// has not its size, the listener or its file cannot be made.
bool bStationLinkStart(const std::string& dataDir, const std::vector<uint8_t>& key, uint32_t ownStationId);
// Closes every link and the listener, removes the station's file, wipes the key.
void StationLinkStop();
bool isStationLinkStarted();
// Connects to the station of that id through its file and says who links (an empty message); true
// when already linked.
bool bStationLinkConnect(uint32_t stationId);
// Seals and writes one message to a linked station (0: every linked station); false when none is
// linked or the write fails.
bool bStationLinkSend(uint32_t stationId, const uint8_t* data, size_t size);
// Takes what arrived since the last call, in order.
void StationLinkTake(std::vector<SStationLinkEvent>* out);
// The station file's path.
std::string strStationLinkPath(const std::string& dataDir, uint32_t stationId);

}  // namespace plat::nex
