// quor_net_probe's transport commands: the transport over the adapter's gathering, one reliable
// stream connection at a time (the socket this console connected, or the one its listening socket
// accepted) and one unreliable datagram socket. Every transport event but data being sent or received is printed as "net event KIND
// ERROR"; received messages are read at once and counted:
//   net-startup          the transport (module 40)                     -> "net-startup CODE"
//   net-addr             this console's own address -> "net addr slot-bit 0xB id 0xI mac 0xH:0xL"
//   net-listen PORT      a listening stream socket on PORT             -> "net-listen CODE"
//   net-connect SLOT PORT  a stream connection to the member of SLOT on PORT; waits for it
//                                                                      -> "net-connect CODE"
//   net-accept           waits for the listening socket to accept one
//                                                                      -> "net-accept CODE"
//   net-await KIND       polls until a transport event of KIND comes that no net-await took yet
//   net-send N SIZE      N messages of SIZE pseudo-random bytes on the connection, waiting while its
//                        buffers are full -> "net sent N checksum 0xC" (CRC-32 over every payload in
//                        order), or "net-send CODE" when one is refused
//   net-recv N           waits until N messages have arrived since the last net-recv or the
//                        connection ends -> "net recv N ok checksum 0xC" (CRC-32 over what arrived,
//                        in order), or "net recv M short checksum 0xC" with the M that came
//   net-echo N           sends each of the next N messages back as it arrives, polling without the
//                        frame's sleep -> "net echo N ok", or "net echo M short" when the connection
//                        ends
//   net-ping N SIZE      N round trips of SIZE-byte messages, each sent once the last came back the
//                        same (the peer runs net-echo) -> "net ping N ok" or "net ping M short"
//   net-dgram-open PORT  an unreliable datagram socket (with its chat channel) on PORT; waits for it
//                                                                      -> "net-dgram-open CODE"
//   net-dgram SLOT PORT WORD [chat]  WORD as one datagram (on the chat channel) to the member of SLOT
//                                                                      -> "net-dgram CODE"
//   net-dgram-recv       waits for a datagram not yet printed
//                        -> "net dgram from slot S data|chat TEXT"
//   net-close            closes the connection, the listening and the datagram socket
//                                                                      -> "net-close CODE"
//   net-cleanup          the transport                                 -> "net-cleanup CODE"
#pragma once

#include <sstream>
#include <string>

#include "tools/net_probe/probe_services.h"

namespace probe {

EServiceCommand eRunNetCommand(const std::string& command, std::istringstream& words, const SServiceHooks& hooks);
// Whether the transport is started; the probe's cleanup ends it first.
bool bNetStarted();

}  // namespace probe
