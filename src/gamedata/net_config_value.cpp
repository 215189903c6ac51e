// The value of one numbered entry of the online configuration, read from the global table.
#include "gamedata/net_config_value.h"

#include "gamedata/net_config.h"

int32_t nGetNetConfigValue(int32_t n) { return g_NetConfigElement.nGetValue(n); }
