// The value of one numbered entry of the online configuration.
#pragma once

#include <cstdint>

// The value word of online configuration entry n; 0 when there is no such entry. Least form until
// the online configuration table exists: no table is loaded, so every entry counts 0; each read is
// recorded in the stand-in journal ("CNetConfigElement::pcGetNetConfig", n).
int32_t nGetNetConfigValue(int32_t n);
