// Host stand-in for the console's network connection service: started and ended by its users
// (nested), it brings the application's connection up and down. On this host a connection needs
// only the loopback interface: a request succeeds when a socket can be bound to 127.0.0.1. Tests
// script what the service answers (a refused request, a long connect, a failed status, a refused
// close) and hang the connection up.
#pragma once
#include <cstdint>

#include "platform/boss/boss_result.h"

namespace nn::ac {

// The module number of this service's failures.
constexpr uint32_t kResultModule = 13;

constexpr nn::Result MakeFailure(uint32_t level, uint32_t description)
{
    return nn::Result((level & 7u) << 29 | kResultModule << 20 | (description & 0xFFFFFu));
}

// What a request may be refused with (levels 5 and 6 stand for -3 and -2).
constexpr nn::Result kResultInvalidRequest = MakeFailure(5, 64256);
constexpr nn::Result kResultNotReady = MakeFailure(5, 64384);
constexpr nn::Result kResultBusy = MakeFailure(6, 38656);
constexpr nn::Result kResultNotConfigured = MakeFailure(6, 38528);
constexpr nn::Result kResultNotInitialized = MakeFailure(5, 64512);
// The loopback interface could not be reached, or the connection dropped.
constexpr nn::Result kResultConnectionFailed = MakeFailure(6, 38400);

// The status of a request: connected, failed, or still connecting (any other value).
constexpr int32_t kStatusConnected = 0;
constexpr int32_t kStatusFailed = -1;
constexpr int32_t kStatusConnecting = 1;

// The error-viewer codes GetLastErrorCode answers after a failure.
constexpr uint32_t kErrorCodeConnectFailed = 1062101;
constexpr uint32_t kErrorCodeLinkLost = 1062102;

nn::Result Initialize();
nn::Result Finalize();
// Asks for the application's connection; the outcome is read with GetStatus.
nn::Result ConnectAsync();
nn::Result GetStatus(int32_t* status);
// Whether the application's connection is up (any thread).
bool IsApplicationConnected();
// Ends the connection (or the request for one).
nn::Result Close();
// The error-viewer code of the last failure; a failure when there was none.
nn::Result GetLastErrorCode(uint32_t* code);

}  // namespace nn::ac

namespace plat {

// The next Initialize, ConnectAsync, GetStatus call or Close answers result (one of each at a time).
void AcScriptInitializeResult(nn::Result result);
void AcScriptConnectResult(nn::Result result);
void AcScriptStatusCallFailure(nn::Result result);
void AcScriptCloseResult(nn::Result result);
// After each ConnectAsync, GetStatus answers "connecting" this many times before its outcome.
void AcSetConnectingPolls(uint32_t polls);
// The next request's outcome is status -1 (failed) instead of connected.
void AcScriptConnectFailure();
// Drops the connection: IsApplicationConnected answers false until the next ConnectAsync.
void AcHangUp();
// Initialize calls not yet ended by Finalize.
int32_t nAcGetInitializeDepth();
// Back to the start: not started, nothing scripted, not connected.
void AcReset();

}  // namespace plat
