// The fuzz targets a replay executable holds: each target's name and its harness's entry.
#pragma once

#include <cstddef>
#include <cstdint>

struct SReplayTarget {
    const char* pszName;
    int (*pEntry)(const uint8_t* data, size_t size);
};

extern const SReplayTarget g_aReplayTargets[];
extern const size_t g_nReplayTargets;
