// The online library core's result codes (upper half 0x8001). The lower halves 0x0001 (no memory),
// 0x0002 (bad argument), 0x0009 (not started), 0x000A (already started) and 0x0400 (a platform
// failure, its error-viewer code kept beside it) mean the same in every layer of the library.
#pragma once

#include <cstdint>

constexpr int32_t NURO_RESULT_SUCCESS = 0;

constexpr int32_t NURO_CORE_ERROR_NO_MEMORY = static_cast<int32_t>(0x80010001u);
constexpr int32_t NURO_CORE_ERROR_INVALID_PARAM = static_cast<int32_t>(0x80010002u);
constexpr int32_t NURO_CORE_ERROR_NOT_STARTED = static_cast<int32_t>(0x80010009u);
constexpr int32_t NURO_CORE_ERROR_ALREADY_STARTED = static_cast<int32_t>(0x8001000Au);
// A module id registered twice, or unregistered while not registered.
constexpr int32_t NURO_CORE_ERROR_MODULE_REGISTERED = static_cast<int32_t>(0x80011001u);
constexpr int32_t NURO_CORE_ERROR_MODULE_NOT_REGISTERED = static_cast<int32_t>(0x80011002u);
