// The network connection service's stand-in: the nesting count, the scripted answers, the loopback
// check of a request and the connection's state.
#include "platform/ac/ac.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>

namespace {

// State guarded by s_AcLock. The initial values double as the reset state, since AcReset assigns a
// fresh object. An empty optional means the call takes its normal course.
struct SAcState {
    int32_t nDepth = 0;
    std::optional<nn::Result> initializeResult;
    std::optional<nn::Result> connectResult;
    std::optional<nn::Result> statusCallResult;
    std::optional<nn::Result> closeResult;
    // Unlike connectResult, which refuses the ConnectAsync call itself, this lets the call succeed
    // and shows the failure through GetStatus.
    bool bFailNextConnect = false;
    // A lasting setting: ConnectAsync copies it into uiPollsLeft, which GetStatus then counts down
    // for that request alone.
    uint32_t uiConnectingPolls = 0;
    // The request under way: polls still to answer "connecting", and its outcome.
    bool bRequested = false;
    uint32_t uiPollsLeft = 0;
    int32_t nOutcome = nn::ac::kStatusConnected;
    bool bHasErrorCode = false;
    uint32_t uiErrorCode = 0;
};

// Not recursive, so Take and NoteError leave locking to their callers, which already hold it.
std::mutex s_AcLock;
SAcState s_State;
// Read by the connect-watch thread without the lock.
std::atomic<bool> s_bConnected{false};

// Takes a scripted answer once.
std::optional<nn::Result> Take(std::optional<nn::Result>* scripted)
{
    std::optional<nn::Result> result = *scripted;
    scripted->reset();
    return result;
}

// Whether a socket can be bound to the loopback interface: all a connection needs on this host.
bool isLoopbackUp()
{
    // A datagram socket needs no listener or peer, and port 0 lets the system pick a free one, so
    // the check doesn't depend on a particular port. The descriptor is closed whether or not the
    // bind succeeds.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

void NoteError(uint32_t code)
{
    s_State.bHasErrorCode = true;
    s_State.uiErrorCode = code;
}

}  // namespace

namespace nn::ac {

nn::Result Initialize()
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    // A scripted answer returns before the count is raised, even if it is a success, so that call
    // adds no level for Finalize to end.
    if (std::optional<nn::Result> scripted = Take(&s_State.initializeResult)) {
        return *scripted;
    }
    ++s_State.nDepth;
    return nn::Result{};
}

nn::Result Finalize()
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    if (s_State.nDepth <= 0) {
        return kResultNotInitialized;
    }
    // Only the last Finalize drops the request and connection: going from 2 to 1 leaves both as
    // they are. Scripted answers and the error code survive either way.
    if (--s_State.nDepth == 0) {
        s_State.bRequested = false;
        s_bConnected.store(false);
    }
    return nn::Result{};
}

nn::Result ConnectAsync()
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    if (s_State.nDepth <= 0) {
        return kResultNotInitialized;
    }
    // Taken only after the start check, so a call made before Initialize doesn't use up the
    // script. An earlier request stays untouched by the refusal.
    if (std::optional<nn::Result> scripted = Take(&s_State.connectResult)) {
        NoteError(kErrorCodeConnectFailed);
        return *scripted;
    }
    s_State.bRequested = true;
    s_State.uiPollsLeft = s_State.uiConnectingPolls;
    s_State.nOutcome = kStatusConnected;
    // The outcome is settled here, not while polling; a scripted failure skips the socket check.
    if (s_State.bFailNextConnect || !isLoopbackUp()) {
        s_State.nOutcome = kStatusFailed;
    }
    s_State.bFailNextConnect = false;
    // The flag stays false until a GetStatus call reports the connected outcome, so a caller that
    // never polls never sees the connection up.
    s_bConnected.store(false);
    return nn::Result{};
}

nn::Result GetStatus(int32_t* status)
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    // The script comes before the argument and start checks and leaves uiPollsLeft alone, so it
    // doesn't shorten a scripted wait.
    if (std::optional<nn::Result> scripted = Take(&s_State.statusCallResult)) {
        NoteError(kErrorCodeConnectFailed);
        return *scripted;
    }
    if (status == nullptr || s_State.nDepth <= 0 || !s_State.bRequested) {
        return kResultNotInitialized;
    }
    // With uiConnectingPolls at 2, two calls answer connecting and the third gives the outcome,
    // which later calls repeat.
    if (s_State.uiPollsLeft > 0) {
        --s_State.uiPollsLeft;
        *status = kStatusConnecting;
        return nn::Result{};
    }
    *status = s_State.nOutcome;
    if (s_State.nOutcome == kStatusConnected) {
        s_bConnected.store(true);
    } else {
        NoteError(kErrorCodeConnectFailed);
    }
    return nn::Result{};
}

bool IsApplicationConnected() { return s_bConnected.load(); }

nn::Result Close()
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    // The connection goes down before the script is looked at, so a refused close still leaves it
    // down.
    s_State.bRequested = false;
    s_bConnected.store(false);
    if (std::optional<nn::Result> scripted = Take(&s_State.closeResult)) {
        NoteError(kErrorCodeConnectFailed);
        return *scripted;
    }
    return nn::Result{};
}

nn::Result GetLastErrorCode(uint32_t* code)
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    // Reading doesn't clear the code; it stays until another failure replaces it or AcReset runs.
    if (code == nullptr || !s_State.bHasErrorCode) {
        return kResultNotInitialized;
    }
    *code = s_State.uiErrorCode;
    return nn::Result{};
}

}  // namespace nn::ac

namespace plat {

void AcScriptInitializeResult(nn::Result result)
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    s_State.initializeResult = result;
}

void AcScriptConnectResult(nn::Result result)
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    s_State.connectResult = result;
}

void AcScriptStatusCallFailure(nn::Result result)
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    s_State.statusCallResult = result;
}

void AcScriptCloseResult(nn::Result result)
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    s_State.closeResult = result;
}

// A request already under way keeps the count it copied; the new value applies from the next
// ConnectAsync.
void AcSetConnectingPolls(uint32_t polls)
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    s_State.uiConnectingPolls = polls;
}

void AcScriptConnectFailure()
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    s_State.bFailNextConnect = true;
}

void AcHangUp()
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    NoteError(nn::ac::kErrorCodeLinkLost);
    s_bConnected.store(false);
}

int32_t nAcGetInitializeDepth()
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    return s_State.nDepth;
}

void AcReset()
{
    std::lock_guard<std::mutex> lock(s_AcLock);
    s_State = SAcState{};
    s_bConnected.store(false);
}

}  // namespace plat
