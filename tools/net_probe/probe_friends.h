// quor_net_probe's commands of the friends service and the block list:
//   friends        the friend and block lists the friends service holds -> "friends N" then
//                  "friend PID" per friend, "blocked N" then "blocked PID" per blocked id
//                  (or "friends CODE" when the lists cannot be read)
//   friend-add PID makes the account and PID friends on the game server (the own lists follow at
//                  once, PID's at its next login)                    -> "friend-add CODE"
//   block PID      adds PID to the block list and waits for its event -> "block CODE"
#pragma once

#include <sstream>
#include <string>

#include "tools/net_probe/probe_services.h"

namespace probe {

EServiceCommand eRunFriendsCommand(const std::string& command, std::istringstream& words, const SServiceHooks& hooks);

}  // namespace probe
