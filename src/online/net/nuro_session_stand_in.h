// Least forms of the online library's session module as the online core starts and stops it: the
// start-up registers the module (60) in the library's registry and keeps its callback, the cleanup
// unregisters it, the search query is taken and kept. A test scripts a call's failure (its code
// answered once, the call doing nothing) and reads how often each call was made.
#pragma once

#include <cstdint>

#include "online/net/nuro_core.h"
#include "online/net/nuro_session_errors.h"

using NuroSessionEventCallback = int (*)(int event, int result, const void* data);

struct NuroSessionStartupParam {
    NuroSessionEventCallback eventCallback;  // required
};

int32_t nuroSessionInetStartup(const NuroSessionStartupParam* param);
int32_t nuroSessionInetCleanup();
// Keeps the query under its number; the comparisons and the list are not read.
int32_t nuroSessionRegisterSearchQuery(uint32_t number, const void* comparisons, const void* list);

// ---- for tests ----
// The next call named op ("nuroSessionInetStartup", "nuroSessionInetCleanup",
// "nuroSessionRegisterSearchQuery") answers code.
void NuroSessionStandInScriptFailure(const char* op, int32_t code);
// Calls of op since the reset.
uint32_t uiNuroSessionStandInCallCount(const char* op);
// Whether the module is started, and the query registered last (0: none).
bool bNuroSessionInetStarted();
uint32_t uiNuroSessionSearchQuery();
// Nothing scripted, no calls counted, no query (the module's registration stays with the library
// core).
void NuroSessionStandInReset();
