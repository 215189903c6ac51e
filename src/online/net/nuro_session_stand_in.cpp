// Least forms of the session module: registration in the library's registry, the search query, the
// scripted failures and the call counts.
#include "online/net/nuro_session_stand_in.h"

#include <cstring>

namespace {

// Each library call below starts with nTakeCall, which counts it under its name and hands back a
// scripted failure, if one is set, before anything else happens. Otherwise the call checks its
// arguments or the registry and then updates s_State. A name's position in this table is also its
// index in both arrays of s_State, so a call's own name string must match its entry exactly.
constexpr const char* kOps[] = {"nuroSessionInetStartup", "nuroSessionInetCleanup", "nuroSessionRegisterSearchQuery"};
constexpr uint32_t kOpCount = sizeof(kOps) / sizeof(kOps[0]);

struct SState {
    uint32_t auiCalls[kOpCount];
    int32_t anFailure[kOpCount];
    NuroSessionEventCallback pfnSession;
    uint32_t uiSearchQuery;
};

constinit SState s_State{};

// Gives -1 for null and for a name not in the table, which the test functions turn into no effect
// or a count of 0.
int32_t nOpIndex(const char* op)
{
    for (uint32_t i = 0; i < kOpCount; ++i) {
        if (op != nullptr && std::strcmp(op, kOps[i]) == 0) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Counts the call; the scripted failure's code, or 0.
int32_t nTakeCall(const char* op)
{
    const int32_t index = nOpIndex(op);
    ++s_State.auiCalls[index];
    const int32_t failure = s_State.anFailure[index];
    // Cleared as it is taken, so a script of -5 makes one call answer -5 and the next one run
    // normally.
    s_State.anFailure[index] = 0;
    return failure;
}

// The module counts as started while the library's registry holds it (a cleanup of the library core
// forgets every module).
bool bStarted() { return _nuroGetCtxNoAssertion() != nullptr && _nuroSearchModuleInfo(NURO_MODULE_SESSION) != nullptr; }

}  // namespace

int32_t nuroSessionInetStartup(const NuroSessionStartupParam* param)
{
    // A scripted failure comes before the argument check, so the call is counted but registers
    // nothing and keeps no callback.
    if (const int32_t failure = nTakeCall("nuroSessionInetStartup")) {
        return failure;
    }
    if (param == nullptr || param->eventCallback == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    // Asks the registry and not the kept callback, so a start-up works again after the library
    // core has forgotten its modules.
    if (bStarted()) {
        return NURO_SESSION_ERROR_BUSY;
    }
    const NuroModuleCallbacks callbacks{0, nullptr, nullptr};
    const int32_t registered = _nuroRegisterModuleEx(NURO_MODULE_SESSION, 0, &callbacks);
    if (registered != NURO_RESULT_SUCCESS) {
        return registered;
    }
    // Kept only after the registration succeeded, so a refused start-up leaves the earlier
    // callback in place.
    s_State.pfnSession = param->eventCallback;
    return NURO_RESULT_SUCCESS;
}

int32_t nuroSessionInetCleanup()
{
    if (const int32_t failure = nTakeCall("nuroSessionInetCleanup")) {
        return failure;
    }
    if (!bStarted()) {
        return NURO_SESSION_ERROR_NO_SESSION;
    }
    _nuroUnregisterModule(NURO_MODULE_SESSION);
    s_State.pfnSession = nullptr;
    s_State.uiSearchQuery = 0;
    return NURO_RESULT_SUCCESS;
}

int32_t nuroSessionRegisterSearchQuery(uint32_t number, const void* /*comparisons*/, const void* /*list*/)
{
    if (const int32_t failure = nTakeCall("nuroSessionRegisterSearchQuery")) {
        return failure;
    }
    if (!bStarted()) {
        return NURO_SESSION_ERROR_NO_SESSION;
    }
    s_State.uiSearchQuery = number;
    return NURO_RESULT_SUCCESS;
}

void NuroSessionStandInScriptFailure(const char* op, int32_t code)
{
    const int32_t index = nOpIndex(op);
    // A second script for the same name replaces the first, and code 0 withdraws it.
    if (index >= 0) {
        s_State.anFailure[index] = code;
    }
}

uint32_t uiNuroSessionStandInCallCount(const char* op)
{
    const int32_t index = nOpIndex(op);
    return index >= 0 ? s_State.auiCalls[index] : 0;
}

bool bNuroSessionInetStarted() { return bStarted(); }

uint32_t uiNuroSessionSearchQuery() { return s_State.uiSearchQuery; }

void NuroSessionStandInReset()
{
    std::memset(s_State.auiCalls, 0, sizeof(s_State.auiCalls));
    std::memset(s_State.anFailure, 0, sizeof(s_State.anFailure));
    s_State.uiSearchQuery = 0;
}
