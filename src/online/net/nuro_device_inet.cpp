// The Internet device: its front functions, the device object with its connect-watch thread, and the
// poll that finishes up and down requests and notices a dropped link.
#include <atomic>
#include <new>

#include "online/net/nuro_device.h"
#include "platform/ac/ac.h"
#include "platform/ac/socket_lib.h"
#include "platform/act/act.h"
#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"

namespace {

using Nuro::Device::Inet::State;

// The request word: none yet, one waiting for the poll, one finished.
constexpr uint32_t kRequestNone = 0;
constexpr uint32_t kRequestPending = 1;
constexpr uint32_t kRequestDone = 2;
constexpr uint32_t kObjectAlignment = 32;
// The core bits of the library's thread-attribute word.
constexpr uint16_t kCoreBits = 7;

// The device object while the device is up. The run flag and the connected flag are shared with the
// connect-watch thread.
struct SInetDevice {
    State state = State::None;
    uint32_t request = kRequestNone;
    uint8_t active = 0;
    uint8_t accountInitialised = 0;
    plat::SThread thread{};
    bool threadStarted = false;
    // The socket library was started for this connection and not yet finished.
    bool socketStarted = false;
    std::atomic<uint32_t> runFlag{0};
    std::atomic<uint8_t> connected{0};
    alignas(16) uint8_t stack[Nuro::Device::Inet::kConnectThreadStackSize] = {};
};

// The device object; read by the NEX worker's link test too.
std::atomic<SInetDevice*> s_pDevice{nullptr};

SInetDevice* pDevice() { return s_pDevice.load(std::memory_order_acquire); }

int32_t nAllocatorType() { return nuroDeviceGetContext()->allocatorType; }

const NuroDeviceInterface kInetInterface = {
    &_nuroDeviceInetUp,
    &_nuroDeviceInetDown,
    &_nuroDeviceInetIsActive,
    &_nuroDeviceInetPoll,
};

// A connect failure of the connection service in the device layer's codes (by equality).
int32_t nMapConnectResult(nn::Result result)
{
    if (result == nn::ac::kResultInvalidRequest) {
        return NURO_DEVICE_ERROR_INVALID_PARAM;
    }
    if (result == nn::ac::kResultBusy || result == nn::ac::kResultNotReady) {
        return NURO_DEVICE_ERROR_BUSY;
    }
    if (result == nn::ac::kResultNotConfigured) {
        return NURO_DEVICE_ERROR_NOT_CONFIGURED;
    }
    return NURO_DEVICE_ERROR_NETWORK;
}

void FinishSocketLibrary(SInetDevice* device)
{
    if (device->socketStarted) {
        socket_lib_finish();
        device->socketStarted = false;
    }
}

void FinalizeAccount(SInetDevice* device)
{
    if (device->accountInitialised != 0) {
        nn::act::Finalize();
        device->accountInitialised = 0;
    }
}

// Stops the connect-watch thread and waits for it: at most one of its sleeps.
void StopThread(SInetDevice* device)
{
    device->runFlag.store(0, std::memory_order_release);
    if (device->threadStarted) {
        plat::bThreadJoin(&device->thread, nullptr);
        plat::ThreadDestroy(&device->thread);
        device->threadStarted = false;
    }
}

}  // namespace

int32_t nuroDeviceInetStartup(const NuroDeviceStartupParam* param)
{
    const int32_t started = _nuroDeviceStartup(param, &kInetInterface);
    if (started != NURO_RESULT_SUCCESS) {
        _nuroUnregisterModule(NURO_MODULE_DEVICE);
        return started;
    }
    _nuroDeviceInetInitialize();
    return NURO_RESULT_SUCCESS;
}

int32_t nuroDeviceInetCleanup()
{
    if (nuroDeviceGetContext()->interfaceSet != 0) {
        _nuroDeviceInetFinalize();
    }
    _nuroDeviceCleanup();
    return NURO_RESULT_SUCCESS;
}

int32_t nuroDeviceInetUp(const NuroDeviceUpParam* param)
{
    NuroDeviceContext* context = nuroDeviceGetContext();
    if (context->interfaceSet == 0) {
        context->interface = &kInetInterface;
    }
    return _nuroDeviceInetUp(param);
}

int32_t nuroDeviceInetDown() { return _nuroDeviceInetDown(); }

int32_t _nuroDeviceInetInitialize() { return NURO_RESULT_SUCCESS; }

int32_t _nuroDeviceInetFinalize()
{
    if (pDevice() != nullptr) {
        Nuro::Device::Inet::finalize();
    }
    return NURO_RESULT_SUCCESS;
}

int32_t _nuroDeviceInetUp(const NuroDeviceUpParam* param)
{
    // A device object left by a failed request is released before a new one is made; one that is
    // connecting, connected or going down refuses a second up (it would be lost with its thread).
    if (SInetDevice* device = pDevice()) {
        if (device->state != State::Ready || device->request == kRequestPending) {
            return NURO_DEVICE_ERROR_BUSY;
        }
        Nuro::Device::Inet::finalize();
    }
    const int32_t initialized = Nuro::Device::Inet::initialize();
    if (initialized != NURO_RESULT_SUCCESS) {
        return initialized;
    }
    const int32_t requested = Nuro::Device::Inet::up(param);
    if (requested != NURO_RESULT_SUCCESS) {
        Nuro::Device::Inet::finalize();
        return requested;
    }
    return NURO_RESULT_SUCCESS;
}

int32_t _nuroDeviceInetDown() { return Nuro::Device::Inet::down(); }

bool _nuroDeviceInetIsActive()
{
    const SInetDevice* device = pDevice();
    return device != nullptr && device->active != 0;
}

void _nuroDeviceInetPoll() { Nuro::Device::Inet::poll(); }

uint64_t _nuroDeviceGetMacAddr() { return uint64_t{nn::act::GetPrincipalId()}; }

bool _nuroDeviceIsDown()
{
    const SInetDevice* device = pDevice();
    return device == nullptr || device->connected.load(std::memory_order_acquire) == 0;
}

const NuroDeviceInterface* _nuroDeviceGetInetInterface() { return &kInetInterface; }

namespace Nuro::Device::Inet {

int32_t initialize()
{
    if (nn::ac::Initialize().IsFailure()) {
        return NURO_DEVICE_ERROR_SERVICE_START;
    }
    void* block = _nuroMalloc(kObjectAlignment, sizeof(SInetDevice), "Nuro::Device::Inet::initialize", nAllocatorType());
    if (block == nullptr) {
        nn::ac::Finalize();
        return NURO_DEVICE_ERROR_NO_MEMORY;
    }
    SInetDevice* device = new (block) SInetDevice{};
    device->state = State::Ready;
    s_pDevice.store(device, std::memory_order_release);
    return NURO_RESULT_SUCCESS;
}

int32_t up(const NuroDeviceUpParam* param)
{
    SInetDevice* device = pDevice();
    if (device == nullptr) {
        return NURO_DEVICE_ERROR_NOT_STARTED;
    }
    if (param != nullptr && param->accountFlag != 0) {
        device->accountInitialised = 1;
        nn::act::Initialize();
    } else {
        device->accountInitialised = 0;
    }
    const nn::Result result = nn::ac::ConnectAsync();
    if (result.IsSuccess()) {
        device->request = kRequestPending;
        return NURO_RESULT_SUCCESS;
    }
    setNetworkError();
    // The account service started for this request ends with it.
    FinalizeAccount(device);
    return nMapConnectResult(result);
}

int32_t down()
{
    SInetDevice* device = pDevice();
    if (device == nullptr) {
        return NURO_DEVICE_ERROR_NOT_STARTED;
    }
    FinishSocketLibrary(device);
    device->state = State::Down;
    device->request = kRequestPending;
    return NURO_RESULT_SUCCESS;
}

int32_t finalize()
{
    SInetDevice* device = pDevice();
    if (device == nullptr) {
        return NURO_RESULT_SUCCESS;
    }
    device->state = State::None;
    StopThread(device);
    // A device finalised while connected gives back the socket library it started.
    FinishSocketLibrary(device);
    s_pDevice.store(nullptr, std::memory_order_release);
    device->~SInetDevice();
    _nuroFree(device, "Nuro::Device::Inet::finalize", nAllocatorType());
    nn::ac::Finalize();
    return NURO_RESULT_SUCCESS;
}

void poll()
{
    SInetDevice* device = pDevice();
    if (device == nullptr) {
        return;
    }
    if (device->request == kRequestPending && device->state == State::Down) {
        StopThread(device);
        const nn::Result closed = nn::ac::Close();
        device->active = 0;
        device->request = kRequestDone;
        device->state = State::Ready;
        FinalizeAccount(device);
        if (closed.IsFailure()) {
            setNetworkError();
            _nuroDeviceEventCallback(NURO_DEVICE_EVENT_DOWN, NURO_DEVICE_ERROR_NETWORK);
        } else {
            _nuroDeviceEventCallback(NURO_DEVICE_EVENT_DOWN, NURO_RESULT_SUCCESS);
        }
        finalize();
        return;
    }
    if (device->request == kRequestPending && device->state == State::Ready) {
        int32_t status = nn::ac::kStatusConnecting;
        if (nn::ac::GetStatus(&status).IsFailure()) {
            setNetworkError();
            nn::ac::Close();
            device->active = 0;
            device->request = kRequestDone;
            device->state = State::Ready;
            FinalizeAccount(device);
            _nuroDeviceEventCallback(NURO_DEVICE_EVENT_UP, NURO_DEVICE_ERROR_NETWORK);
        } else if (status == nn::ac::kStatusConnected) {
            if (socket_lib_init() < 0) {
                // The request stays pending: the next poll asks again.
                _nuroSetLastErrorWithSdk(NURO_DEVICE_ERROR_NETWORK, socketlasterr());
                FinalizeAccount(device);
                device->state = State::Ready;
                _nuroDeviceEventCallback(NURO_DEVICE_EVENT_UP, NURO_DEVICE_ERROR_NETWORK);
            } else {
                device->request = kRequestDone;
                device->socketStarted = true;
                // Connected from the start: the watch thread's first answer may come at once.
                device->connected.store(1, std::memory_order_release);
                if (threadCreate() == NURO_RESULT_SUCCESS) {
                    device->active = 1;
                    device->state = State::Connected;
                    _nuroDeviceEventCallback(NURO_DEVICE_EVENT_UP, NURO_RESULT_SUCCESS);
                } else {
                    device->connected.store(0, std::memory_order_release);
                    FinishSocketLibrary(device);
                    FinalizeAccount(device);
                    device->state = State::Ready;
                    _nuroDeviceEventCallback(NURO_DEVICE_EVENT_UP, NURO_DEVICE_ERROR_THREAD);
                }
            }
        } else if (status == nn::ac::kStatusFailed) {
            setNetworkError();
            FinalizeAccount(device);
            device->active = 0;
            device->request = kRequestDone;
            device->state = State::Ready;
            _nuroDeviceEventCallback(NURO_DEVICE_EVENT_UP, NURO_DEVICE_ERROR_NETWORK);
        }
    }
    // The callbacks above may have taken the device down (or away).
    device = pDevice();
    if (device != nullptr && device->state == State::Connected &&
        device->connected.load(std::memory_order_acquire) == 0) {
        device->active = 0;
        uint32_t code = 0;
        nn::ac::GetLastErrorCode(&code);
        _nuroSetLastErrorWithSdk(NURO_DEVICE_ERROR_NETWORK, static_cast<int32_t>(code));
        device->state = State::Lost;
        _nuroDeviceEventCallback(NURO_DEVICE_EVENT_HANGUP, NURO_DEVICE_ERROR_NETWORK);
    }
}

int32_t threadCreate()
{
    SInetDevice* device = pDevice();
    if (device == nullptr) {
        return NURO_DEVICE_ERROR_THREAD;
    }
    device->runFlag.store(1, std::memory_order_release);
    if (!plat::bThreadCreate(&device->thread, &isConnectThread, 0, nullptr, device->stack + sizeof(device->stack),
                             sizeof(device->stack), kConnectThreadPriority, _nurocafeGetUseCoreNo() & kCoreBits)) {
        device->runFlag.store(0, std::memory_order_release);
        return NURO_DEVICE_ERROR_THREAD;
    }
    plat::ThreadSetName(&device->thread, "nuroDeviceConnect");
    device->threadStarted = true;
    plat::ThreadResume(&device->thread);
    return NURO_RESULT_SUCCESS;
}

int isConnectThread(int /*argc*/, void* /*argv*/)
{
    SInetDevice* device = pDevice();
    if (device == nullptr) {
        return 0;
    }
    // A tenth of a second of the platform timer, which runs at a quarter of the bus clock.
    const int64_t period = static_cast<int64_t>(OSGetSystemInfo()->busClockSpeed) / 4 / 10;
    while (device->runFlag.load(std::memory_order_acquire) != 0) {
        device->connected.store(nn::ac::IsApplicationConnected() ? 1 : 0, std::memory_order_release);
        OSSleepTicks(period);
    }
    return 0;
}

void setNetworkError()
{
    uint32_t code = 0;
    if (nn::ac::GetLastErrorCode(&code).IsSuccess()) {
        nuroSetLastErrorWithSdk(NURO_DEVICE_ERROR_NETWORK, static_cast<int32_t>(code), 0);
    }
}

State getState()
{
    const SInetDevice* device = pDevice();
    return device != nullptr ? device->state : State::None;
}

void setState(State state)
{
    if (SInetDevice* device = pDevice()) {
        device->state = state;
    }
}

bool hasDeviceObject() { return pDevice() != nullptr; }

}  // namespace Nuro::Device::Inet
