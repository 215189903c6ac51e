// The online core's event callbacks that the online library's layers call through their start-up
// blocks: the device layer's, the transport's and the session layer's (the adapter's is
// COnlineManager::NuroNexCallback, the peer-to-peer layer's COnlineP2p::NuroP2pCallback).
#pragma once

#include <cstdint>

// The device layer's callback: event 1 the device came up (with its result), 2 it went down, 3 it
// hung up; other events are ignored. Always 0.
int NuroDeviceCallback(int event, int result, const void* data);
// The transport's callback: nothing, 0 for every event.
int NuroNetCallback(int event, int result, const void* data);
// The session layer's callback (with the session, online_session.cpp): 0 while the manager holds no
// session object or no matching steps; otherwise the session object's handler of events 1 to 14 (the
// library's error taken and kept by the manager first when the result is non-zero), 0 for every
// other event.
int NuroSessionCallback(int event, int result, const void* data);
