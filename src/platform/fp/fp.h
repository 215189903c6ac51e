// Host stand-in for the console's friends service: the login state, the friend list and the block
// list. The lists are those the game server keeps for the account, handed over once the console has
// logged in to it; before that the service is not logged in and the lists are empty.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/boss/boss_result.h"

namespace nn::fp {

// A friend's principal id.
using PrincipalId = uint32_t;

// Starts and ends the use of the service (they nest); Initialize fails once when a test scripted it.
nn::Result Initialize();
nn::Result Finalize();
// Whether the service has logged in to the game server.
bool HasLoggedIn();
// Reads up to max friend ids from offset into ids; count receives how many were read. An offset
// beyond the list reads none.
nn::Result GetFriendList(PrincipalId* ids, uint32_t* count, uint32_t offset, uint32_t max);
// The same for the block list.
nn::Result GetBlackList(PrincipalId* ids, uint32_t* count, uint32_t offset, uint32_t max);
// The error-viewer code of a failure of this service; 0 for a success.
uint32_t ResultToErrorCode(nn::Result result);

}  // namespace nn::fp

namespace plat {

// The login state (the game server's login sets it, its logout clears it).
void FpSetLoggedIn(bool loggedIn);
// The lists the game server keeps for the account (any thread).
void FpSetLists(const std::vector<uint32_t>& friends, const std::vector<uint32_t>& blocked);
// The next list read fails with the service's failure (a test's way to show the error path).
void FpFailNextRead();
// The next Initialize fails; how deep the starts are nested now.
void FpFailNextInitialize();
int32_t nFpGetInitializeDepth();
// Logged out, empty lists, nothing scripted, no start held.
void FpReset();

}  // namespace plat
