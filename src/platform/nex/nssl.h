// The platform's secure-socket library as the adapter starts and finishes it: the stand-in keeps
// only whether it is started (the game server's link makes its own TLS context); starting twice or
// finishing what is not started changes nothing.
#pragma once

#include <cstdint>

// 0 (started, or started already).
int32_t NSSLInit();
// 0 (finished, or not started).
int32_t NSSLFinish();

namespace plat::nex {

bool bNSSLIsStarted();

}  // namespace plat::nex
