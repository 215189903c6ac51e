// The network device layer's result codes (upper half 0x805A).
#pragma once

#include <cstdint>

constexpr int32_t NURO_DEVICE_ERROR_NO_MEMORY = static_cast<int32_t>(0x805a0001u);
// Not started, a bad start-up block, or the connection service refused the request as invalid.
constexpr int32_t NURO_DEVICE_ERROR_INVALID_PARAM = static_cast<int32_t>(0x805a0002u);
// The connection service is busy or not ready for a connection.
constexpr int32_t NURO_DEVICE_ERROR_BUSY = static_cast<int32_t>(0x805a0003u);
// An event was to be reported but no callback is stored.
constexpr int32_t NURO_DEVICE_ERROR_NO_CALLBACK = static_cast<int32_t>(0x805a0005u);
// An up without a device object.
constexpr int32_t NURO_DEVICE_ERROR_NOT_STARTED = static_cast<int32_t>(0x805a0009u);
// The connection service would not start.
constexpr int32_t NURO_DEVICE_ERROR_SERVICE_START = static_cast<int32_t>(0x805a000au);
// A network failure; the platform's error-viewer code is kept beside it.
constexpr int32_t NURO_DEVICE_ERROR_NETWORK = static_cast<int32_t>(0x805a0400u);
// The connection service is not configured for a connection.
constexpr int32_t NURO_DEVICE_ERROR_NOT_CONFIGURED = static_cast<int32_t>(0x805a1001u);
// The connect-watch thread could not be created.
constexpr int32_t NURO_DEVICE_ERROR_THREAD = static_cast<int32_t>(0x805a1401u);
