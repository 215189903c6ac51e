// Least forms of the transport and session modules: registration in the library's registry, the
// sockets' numbers, the scripted failures and the call counts.
#include "online/net/nuro_inet_stand_in.h"

#include <cstring>

namespace {

constexpr const char* kOps[] = {"nuroNetInetStartup",     "nuroNetInetCleanup",     "nuroNetOpen",
                                "nuroNetClose",           "nuroSessionInetStartup", "nuroSessionInetCleanup",
                                "nuroSessionRegisterSearchQuery"};
constexpr uint32_t kOpCount = sizeof(kOps) / sizeof(kOps[0]);
constexpr uint32_t kSocketMax = 8;

struct SState {
    uint32_t auiCalls[kOpCount];
    int32_t anFailure[kOpCount];
    NuroInetEventCallback pfnNet;
    NuroInetEventCallback pfnSession;
    uint32_t auiSockets[kSocketMax];
    uint32_t uiNextSocket;
    uint32_t uiSearchQuery;
};

constinit SState s_State{};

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
    s_State.anFailure[index] = 0;
    return failure;
}

int32_t nRegister(NuroModule id)
{
    const NuroModuleCallbacks callbacks{0, nullptr, nullptr};
    return _nuroRegisterModuleEx(id, 0, &callbacks);
}

// A module counts as started while the library's registry holds it (a cleanup of the library core
// forgets every module).
bool bStarted(NuroModule id) { return _nuroGetCtxNoAssertion() != nullptr && _nuroSearchModuleInfo(id) != nullptr; }

}  // namespace

int32_t nuroNetInetStartup(const NuroNetInetStartupParam* param)
{
    if (const int32_t failure = nTakeCall("nuroNetInetStartup")) {
        return failure;
    }
    if (param == nullptr || param->eventCallback == nullptr) {
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    if (bStarted(NURO_MODULE_NET)) {
        return NURO_NET_ERROR_ALREADY_STARTED;
    }
    const int32_t registered = nRegister(NURO_MODULE_NET);
    if (registered != NURO_RESULT_SUCCESS) {
        return registered;
    }
    s_State.pfnNet = param->eventCallback;
    return NURO_RESULT_SUCCESS;
}

int32_t nuroNetInetCleanup()
{
    if (const int32_t failure = nTakeCall("nuroNetInetCleanup")) {
        return failure;
    }
    if (!bStarted(NURO_MODULE_NET)) {
        return NURO_NET_ERROR_NOT_STARTED;
    }
    _nuroUnregisterModule(NURO_MODULE_NET);
    s_State.pfnNet = nullptr;
    std::memset(s_State.auiSockets, 0, sizeof(s_State.auiSockets));
    return NURO_RESULT_SUCCESS;
}

int32_t nuroNetOpen(const NuroNetOpenParam* param, NuroNetSocket* socket)
{
    if (const int32_t failure = nTakeCall("nuroNetOpen")) {
        return failure;
    }
    if (!bStarted(NURO_MODULE_NET)) {
        return NURO_NET_ERROR_NOT_STARTED;
    }
    if (param == nullptr || socket == nullptr) {
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    for (uint32_t& slot : s_State.auiSockets) {
        if (slot == 0) {
            slot = ++s_State.uiNextSocket;
            socket->uiId = slot;
            return NURO_RESULT_SUCCESS;
        }
    }
    return NURO_NET_ERROR_NO_FREE_SOCKET;
}

int32_t nuroNetClose(NuroNetSocket* socket)
{
    if (const int32_t failure = nTakeCall("nuroNetClose")) {
        return failure;
    }
    if (socket != nullptr && socket->uiId != 0) {
        for (uint32_t& slot : s_State.auiSockets) {
            if (slot == socket->uiId) {
                slot = 0;
                socket->uiId = 0;
                return NURO_RESULT_SUCCESS;
            }
        }
    }
    return NURO_NET_ERROR_NO_SOCKET;
}

int32_t nuroSessionInetStartup(const NuroSessionStartupParam* param)
{
    if (const int32_t failure = nTakeCall("nuroSessionInetStartup")) {
        return failure;
    }
    if (param == nullptr || param->eventCallback == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    if (bStarted(NURO_MODULE_SESSION)) {
        return NURO_SESSION_ERROR_BUSY;
    }
    const int32_t registered = nRegister(NURO_MODULE_SESSION);
    if (registered != NURO_RESULT_SUCCESS) {
        return registered;
    }
    s_State.pfnSession = param->eventCallback;
    return NURO_RESULT_SUCCESS;
}

int32_t nuroSessionInetCleanup()
{
    if (const int32_t failure = nTakeCall("nuroSessionInetCleanup")) {
        return failure;
    }
    if (!bStarted(NURO_MODULE_SESSION)) {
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
    if (!bStarted(NURO_MODULE_SESSION)) {
        return NURO_SESSION_ERROR_NO_SESSION;
    }
    s_State.uiSearchQuery = number;
    return NURO_RESULT_SUCCESS;
}

void NuroInetScriptFailure(const char* op, int32_t code)
{
    const int32_t index = nOpIndex(op);
    if (index >= 0) {
        s_State.anFailure[index] = code;
    }
}

uint32_t uiNuroInetCallCount(const char* op)
{
    const int32_t index = nOpIndex(op);
    return index >= 0 ? s_State.auiCalls[index] : 0;
}

bool bNuroNetInetStarted() { return bStarted(NURO_MODULE_NET); }

bool bNuroSessionInetStarted() { return bStarted(NURO_MODULE_SESSION); }

uint32_t uiNuroSessionSearchQuery() { return s_State.uiSearchQuery; }

void NuroInetReset()
{
    std::memset(s_State.auiCalls, 0, sizeof(s_State.auiCalls));
    std::memset(s_State.anFailure, 0, sizeof(s_State.anFailure));
    std::memset(s_State.auiSockets, 0, sizeof(s_State.auiSockets));
    s_State.uiSearchQuery = 0;
}
