// The names of the realm's eight river basins, as the disaster reports show them.
#pragma once

#include <cstdint>

namespace str {

// The name of basin 0..7; the name of basin 0 for any other value.
const char* strGetRyuikiName(int32_t basin);

}  // namespace str
