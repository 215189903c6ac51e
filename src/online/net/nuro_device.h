// The network device layer: brings the console's network connection up and down for the library and
// tells its owner through one event callback when the connection came up, went down or was lost.
// Module 90 of the registry, polled by the library's poll on the main thread. A generic front
// forwards to a device interface of four operations; the Internet device implements it over the
// platform's connection service, account service and socket library, with a connect-watch thread
// that asks the connection service every 100 ms whether the application is still connected.
#pragma once

#include <cstdint>

#include "online/net/nuro_core.h"
#include "online/net/nuro_device_errors.h"

// Events handed to the callback (the data argument is always null).
enum NuroDeviceEvent : int32_t {
    NURO_DEVICE_EVENT_UP = 1,
    NURO_DEVICE_EVENT_DOWN = 2,
    NURO_DEVICE_EVENT_HANGUP = 3,
};

using NuroDeviceEventCallback = int (*)(int event, int result, const void* data);

struct NuroDeviceStartupParam {
    NuroDeviceEventCallback eventCallback;  // required
    int32_t allocatorType;                  // 0, 1 or 2
};

struct NuroDeviceUpParam {
    // Nonzero: the account service is started before the connection is asked for and ended when the
    // device goes down or the request fails.
    uint32_t accountFlag;
};

// A device implementation.
struct NuroDeviceInterface {
    int32_t (*Up)(const NuroDeviceUpParam* param);
    int32_t (*Down)();
    bool (*IsActive)();
    void (*Poll)();
};

// The device context (all zero while the layer is not started).
struct NuroDeviceContext {
    NuroDeviceEventCallback eventCallback;
    const NuroDeviceInterface* interface;
    int32_t allocatorType;
    uint32_t interfaceSet;
};

// Generic front.
int32_t nuroDeviceStartup(const NuroDeviceStartupParam* param);
int32_t _nuroDeviceStartup(const NuroDeviceStartupParam* param, const NuroDeviceInterface* interface);
int32_t nuroDeviceCleanup();
int32_t _nuroDeviceCleanup();
int32_t nuroDeviceUp(const NuroDeviceUpParam* param);
int32_t nuroDeviceDown();
bool nuroDeviceIsActive();
NuroDeviceContext* nuroDeviceGetContext();
NuroDeviceEventCallback _nuroDeviceSetModuleCallback(NuroDeviceEventCallback callback);
// Reports an event; a nonzero result is recorded as the last error first. -1 (0x805a0005 recorded)
// when no callback is stored.
int32_t _nuroDeviceEventCallback(int32_t event, int32_t result);

// Internet front.
int32_t nuroDeviceInetStartup(const NuroDeviceStartupParam* param);
int32_t nuroDeviceInetCleanup();
int32_t nuroDeviceInetUp(const NuroDeviceUpParam* param);
int32_t nuroDeviceInetDown();
int32_t _nuroDeviceInetInitialize();
int32_t _nuroDeviceInetFinalize();
int32_t _nuroDeviceInetUp(const NuroDeviceUpParam* param);
int32_t _nuroDeviceInetDown();
// False while no device object exists.
bool _nuroDeviceInetIsActive();
void _nuroDeviceInetPoll();
// The local station's 64-bit hardware address: the account's principal id in the low word.
uint64_t _nuroDeviceGetMacAddr();
// Whether the link is down (any thread); true while no device object exists.
bool _nuroDeviceIsDown();
// The Internet device's interface.
const NuroDeviceInterface* _nuroDeviceGetInetInterface();

namespace Nuro::Device::Inet {

enum class State : uint32_t {
    None = 0,       // no object, or finalised
    Ready = 1,      // object made; no connection, or a failed request
    Connected = 2,
    Lost = 3,       // the link dropped while connected
    Down = 7,       // a down request waits for the poll
};

// Stack bytes, priority and period of the connect-watch thread.
constexpr uint32_t kConnectThreadStackSize = 16384;
constexpr int32_t kConnectThreadPriority = 19;

int32_t initialize();
int32_t up(const NuroDeviceUpParam* param);
int32_t down();
int32_t finalize();
void poll();
int32_t threadCreate();
int isConnectThread(int argc, void* argv);
void setNetworkError();
State getState();
void setState(State state);
// Whether a device object exists (tests and the layer's own checks).
bool hasDeviceObject();

}  // namespace Nuro::Device::Inet
