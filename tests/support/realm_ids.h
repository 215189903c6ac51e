// Short forms that turn plain numbers into the realm's typed numbers in test tables.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

inline EPerson P(int32_t n) { return static_cast<EPerson>(n); }
inline EForce F(int32_t n) { return static_cast<EForce>(n); }
inline EDistrict D(int32_t n) { return static_cast<EDistrict>(n); }
