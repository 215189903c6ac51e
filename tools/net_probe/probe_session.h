// quor_net_probe's session commands: the session layer over the adapter's gatherings, started after
// the adapter; each request waits for its session event and prints its code, and every session event
// is printed as "event session N RESULT" (a message also as "session message SLOT TEXT"):
//   session-startup                  the session layer       -> "session-startup CODE"
//   session-create MAX [ATTR=V...]   a session of MAX slots with integer attributes
//                                                            -> "session-create CODE"
//   session-open MAX [ATTR=V...]     auto-matches into a session with these attributes, else makes one
//                                                            -> "session-open CODE"
//   session-search [ATTR OP V...]    searches the sessions whose attributes compare so with V (OP one of
//                                    = != < <= > >=, written without spaces: 0=5)
//                                                            -> "session-search CODE", then per result
//                                    "session N slots S members M owner NAME attrs ID=V,..."
//   session-join N                   joins result N of the last search -> "session-join CODE"
//   session-info                     "session-info valid V slots S members M local L owner O attrs ..."
//   session-send SLOT TEXT           TEXT to the member of SLOT -> "session-send CODE" (the bytes sent)
//   session-leave                    -> "session-leave CODE"
//   session-cleanup                  -> "session-cleanup CODE"
#pragma once

#include <sstream>
#include <string>

#include "tools/net_probe/probe_services.h"

namespace probe {

EServiceCommand eRunSessionCommand(const std::string& command, std::istringstream& words, const SServiceHooks& hooks);

}  // namespace probe
