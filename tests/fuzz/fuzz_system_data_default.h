// The system-data fuzz targets' test for "the settings are the defaults".
#pragma once

#include <cstring>

#include "gamedata/system_data.h"

namespace fuzz_env {

inline bool bIsDefaultSystemData(const SSystemData& d)
{
    SSystemData reset;
    reset.Reset();
    return std::memcmp(d.aby, reset.aby, sizeof(d.aby)) == 0;
}

}  // namespace fuzz_env
