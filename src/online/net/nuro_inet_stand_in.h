// Least forms of the online library's transport and session modules as the online core starts and
// stops them: each start-up registers its module (40, 60) in the library's registry and keeps its
// callback, each cleanup unregisters it; the transport opens and closes numbered sockets that carry
// nothing, the session layer takes a search query and keeps it. A test scripts a call's failure
// (its code answered once, the call doing nothing) and reads how often each call was made.
#pragma once

#include <cstdint>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_session_errors.h"

using NuroInetEventCallback = int (*)(int event, int result, const void* data);

struct NuroNetInetStartupParam {
    NuroInetEventCallback eventCallback;  // required
    uint32_t value0;
    uint32_t value1;
};

// A transport socket handle (0: none).
struct NuroNetSocket {
    uint32_t uiId;
};

// The transport socket's open block: three 8-byte values and a word.
struct NuroNetOpenParam {
    uint64_t aulValue[3];
    uint32_t uiFlags;
};

struct NuroSessionStartupParam {
    NuroInetEventCallback eventCallback;  // required
};

int32_t nuroNetInetStartup(const NuroNetInetStartupParam* param);
int32_t nuroNetInetCleanup();
// A new socket into socket; NURO_NET_ERROR_NOT_STARTED before the start-up.
int32_t nuroNetOpen(const NuroNetOpenParam* param, NuroNetSocket* socket);
// NURO_NET_ERROR_NO_SOCKET for a socket the transport does not know.
int32_t nuroNetClose(NuroNetSocket* socket);

int32_t nuroSessionInetStartup(const NuroSessionStartupParam* param);
int32_t nuroSessionInetCleanup();
// Keeps the query under its number; the comparisons and the list are not read.
int32_t nuroSessionRegisterSearchQuery(uint32_t number, const void* comparisons, const void* list);

// ---- for tests ----
// The next call named op ("nuroNetInetStartup", "nuroNetInetCleanup", "nuroNetOpen", "nuroNetClose",
// "nuroSessionInetStartup", "nuroSessionInetCleanup", "nuroSessionRegisterSearchQuery") answers code.
void NuroInetScriptFailure(const char* op, int32_t code);
// Calls of op since the reset.
uint32_t uiNuroInetCallCount(const char* op);
// Whether each module is started, and the query registered last (0: none).
bool bNuroNetInetStarted();
bool bNuroSessionInetStarted();
uint32_t uiNuroSessionSearchQuery();
// Nothing scripted, no calls counted, the open sockets forgotten (the modules' registration stays
// with the library core).
void NuroInetReset();
