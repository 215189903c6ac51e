// The session events: the session layer's callback in front of the adapter's (adapter events of the
// gatherings become session events, the others pass on to the callback that was there before), the
// translation of adapter codes, the queue of session events and the module's poll.
#pragma once

#include <cstdint>

#include "online/net/nuro_session_adapter_port.h"

// A queued session event.
struct NuroSessionEventQueueData {
    int32_t event;
    uint32_t unused[3];
    const void* data;
    int32_t result;
};

namespace Nuro::Session::Inet {

// The adapter module callback of the session layer: what the session callback (or the one passed
// on to) answered, or 0 when nothing is delivered.
int32_t sessionCallback(uint32_t event, int32_t result, const void* data);
// The adapter callback that was installed before the session layer's (null: none).
void SetChainedCallback(NuroSessionAdapterCallback callback);
NuroSessionAdapterCallback pfnChainedCallback();

}  // namespace Nuro::Session::Inet

namespace Nuro::Session {

// Appends a session event for the next poll.
void queueSessionEvent(int32_t event, int32_t result, const void* data);
void clearSessionEventQueue();

}  // namespace Nuro::Session

int32_t _nuroSessionModuleCallback(const NuroSessionEventQueueData* data);
// Records a failing result, calls the session callback: 0, or the callback-failed code (recorded)
// when it answered below 0 or there is none.
int32_t _nuroSessionEventCallback(int32_t event, int32_t result, const void* data);
void _nuroSessionInetPoll();
