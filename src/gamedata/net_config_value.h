// The value of one numbered entry of the online configuration.
#pragma once

#include <cstdint>

// The value word of online configuration entry n; 0 when there is no such entry (n outside the
// table, or the configuration file was never read).
int32_t nGetNetConfigValue(int32_t n);
