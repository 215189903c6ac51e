// Online-core utilities the online records call.
#include "online/core/net_util.h"
