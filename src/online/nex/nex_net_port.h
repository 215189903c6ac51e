// The adapter's operations as the transport's virtual sockets take them (their table of adapter
// operations, installed where the transport starts).
#pragma once

#include "online/net/nuro_net_vsocket.h"

namespace Nuro {

const NuroNetAdapterOps* pNexNetAdapterOps();

}  // namespace Nuro
