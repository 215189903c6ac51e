// How the friends service's stand-in gets the lists the game server keeps for the account: over the
// login facade's link, the account's friend and block lists are read once the login is done (the
// friends service then counts as logged in), ids are added to the block list or made friends, and
// the logout ends the service's login. Each call waits for the server's answer by dispatching (the
// thread that owns NEX) and hands the lists of the answer to the friends service.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/nex/nex_result.h"

namespace nn::nex {
class NgsFacade;
}  // namespace nn::nex

namespace plat::nex {

// Reads the lists; success, or the failure the call ended with (kResultNotConnected when it did not
// start: no login).
nn::nex::qResult FriendListsLogin(nn::nex::NgsFacade* facade);
// Adds ids (1 to 256) to the block list, or makes each id and the account friends.
nn::nex::qResult FriendListsAddBlocked(nn::nex::NgsFacade* facade, const std::vector<uint32_t>& ids);
nn::nex::qResult FriendListsAddFriends(nn::nex::NgsFacade* facade, const std::vector<uint32_t>& ids);
// The friends service is logged out and its lists emptied.
void FriendListsLogout();

}  // namespace plat::nex
