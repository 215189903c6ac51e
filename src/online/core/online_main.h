// The online layer's entry points: thin wrappers over the one online manager for the shell's
// start-up and end, the frame pump, and the screens that sign in, open the service or wait for a
// match.
#pragma once

#include <cstdint>

namespace ovra {
class CSafeMemoryAllocator;
}

// Starts the online layer module by module (the allocator is not used): non-zero on success; a
// second call while started answers true without starting anything again.
int32_t Online_Init(ovra::CSafeMemoryAllocator* heap);
// Stops it in reverse; nothing when it is not started.
void Online_Term();
// One frame of the online layer; nothing and 0 while it is not started.
int32_t Online_Update();
int32_t Online_SignIn();
int32_t Online_SignOut();
// 0 signed out, 1 signed in, 2 the device came up with an error.
int32_t Online_GetSignInState();
int32_t Online_OpenService();
int32_t Online_CloseService();
int32_t Online_isServiceSignedIn();
// Whether a matched pair stands ready: battle standby with the session, the peer-to-peer handler
// and both its sockets, each established.
bool OnlineLobby_isReadyToStartGame();
