// The device layer's generic front: start-up and cleanup as module 90, the forwarding of up, down,
// the active test and the poll to the device interface, and the event report to the owner.
#include "online/net/nuro_device.h"

namespace {

// Holds the device layer's single static context and passes calls through the table of functions
// stored in it. Startup joins the core's registry so that nuroPoll reaches DevicePoll, which
// drives the device; the device then reports back through _nuroDeviceEventCallback to the owner.
// Startup has to come after nuroStartup, since registration fails without the core.
NuroDeviceContext s_Context{};

void DevicePoll()
{
    if (s_Context.interface != nullptr && s_Context.interface->Poll != nullptr) {
        s_Context.interface->Poll();
    }
}

}  // namespace

int32_t nuroDeviceStartup(const NuroDeviceStartupParam* param)
{
    _nuroDeviceStartup(param, nullptr);
    return NURO_RESULT_SUCCESS;
}

int32_t _nuroDeviceStartup(const NuroDeviceStartupParam* param, const NuroDeviceInterface* interface)
{
    if (param == nullptr || param->eventCallback == nullptr || param->allocatorType >= NURO_ALLOCATOR_TYPE_COUNT ||
        param->allocatorType < 0) {
        return NURO_DEVICE_ERROR_INVALID_PARAM;
    }
    // A local block is enough because the registry copies its fields.
    const NuroModuleCallbacks callbacks{0, nullptr, &DevicePoll};
    // Registered before the context is reset, so a second startup fails here and leaves the
    // running device's context intact.
    const int32_t registered = _nuroRegisterModuleEx(NURO_MODULE_DEVICE, 0, &callbacks);
    if (registered != NURO_RESULT_SUCCESS) {
        return registered;
    }
    s_Context = NuroDeviceContext{};
    s_Context.eventCallback = param->eventCallback;
    s_Context.allocatorType = param->allocatorType;
    if (interface != nullptr) {
        s_Context.interface = interface;
        s_Context.interfaceSet = 1;
    }
    return NURO_RESULT_SUCCESS;
}

int32_t nuroDeviceCleanup() { return _nuroDeviceCleanup(); }

int32_t _nuroDeviceCleanup()
{
    s_Context = NuroDeviceContext{};
    _nuroUnregisterModule(NURO_MODULE_DEVICE);
    return NURO_RESULT_SUCCESS;
}

int32_t nuroDeviceUp(const NuroDeviceUpParam* param)
{
    // Needs the set flag as well as the pointer: nuroDeviceInetUp can store an interface without
    // raising the flag.
    if (s_Context.interface == nullptr || s_Context.interfaceSet == 0 || s_Context.interface->Up == nullptr) {
        return NURO_DEVICE_ERROR_INVALID_PARAM;
    }
    return s_Context.interface->Up(param);
}

int32_t nuroDeviceDown()
{
    if (s_Context.interfaceSet == 0) {
        return NURO_DEVICE_ERROR_INVALID_PARAM;
    }
    // A started layer whose device has no Down function counts as a success.
    if (s_Context.interface == nullptr || s_Context.interface->Down == nullptr) {
        return NURO_RESULT_SUCCESS;
    }
    return s_Context.interface->Down();
}

bool nuroDeviceIsActive()
{
    if (s_Context.interface == nullptr || s_Context.interface->IsActive == nullptr) {
        return false;
    }
    return s_Context.interface->IsActive();
}

NuroDeviceContext* nuroDeviceGetContext() { return &s_Context; }

// Hands back the replaced callback so the caller can restore it later.
NuroDeviceEventCallback _nuroDeviceSetModuleCallback(NuroDeviceEventCallback callback)
{
    NuroDeviceEventCallback previous = s_Context.eventCallback;
    s_Context.eventCallback = callback;
    return previous;
}

int32_t _nuroDeviceEventCallback(int32_t event, int32_t result)
{
    if (result != 0) {
        // Goes in without a platform code, so one recorded just before by the device stays.
        _nuroSetLastError(result);
    }
    if (s_Context.eventCallback == nullptr) {
        _nuroSetLastError(NURO_DEVICE_ERROR_NO_CALLBACK);
        return -1;
    }
    return s_Context.eventCallback(event, result, nullptr);
}
