// quor_net_probe's peer-to-peer commands: the peer-to-peer layer over the transport (started here
// first when it is not yet) and the session the session commands made or joined. Every event of
// the layer is printed as "event p2p E RESULT MASK" (mask in hexadecimal):
//   p2p-startup N                    the layer with room for N sockets, the session attached
//                                                            -> "p2p-startup CODE"
//   p2p-open stream|dgram star|mesh|full
//                                    a socket with the online core's values for its reliable
//                                    (stream) or unreliable (dgram) one, but a 20 s establish
//                                    time-out for the members of mesh and full to connect; waits
//                                    for event 1 -> "p2p-open CODE"
//   p2p-send MASK TEXT               TEXT to the members of MASK, then one frame (whose poll lets
//                                    the transport's threads send it) -> "p2p-send CODE"
//   p2p-recv [FRAMES]                waits for one message (at most FRAMES frames, for a message
//                                    that may rightly not come) -> "p2p-recv FROM TEXT" or
//                                    "p2p-recv none"
//   p2p-chat TEXT                    TEXT as chat to every other member (datagram socket), then
//                                    one frame
//                                                            -> "p2p-chat CODE"
//   p2p-await E                      polls until an event E of the layer comes that no p2p-await
//                                    took yet
//   p2p-close                        closes the socket and waits for its end -> "p2p-close CODE"
//   lockstep N                       N steps of 800-byte packets with the other member over the
//                                    socket: step S goes out once S - 1 came in; each packet holds
//                                    the step, a body made from the step and the sender's slot, and
//                                    the hash of every packet of the steps before (both members'
//                                    packets in slot order, so both ends hold the same hash).
//                                    "lockstep step S hash H" every 100 steps, then "lockstep done N
//                                    hash H"; a peer lost (event 8) or gone from
//                                    the session: "lockstep lost", exit 1
#pragma once

#include <sstream>
#include <string>

#include "online/net/nuro_session.h"
#include "tools/net_probe/probe_services.h"

namespace probe {

EServiceCommand eRunP2pCommand(const std::string& command, std::istringstream& words, const SServiceHooks& hooks);
// Stops the layer and the transport this file started (before the adapter's cleanup).
void P2pCleanup();
// The session the session commands hold (for the peer-to-peer layer to attach).
NuroSessionHandle* pProbeSessionHandle();

}  // namespace probe
