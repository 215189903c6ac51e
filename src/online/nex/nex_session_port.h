// The adapter's calls as the session layer takes them (its table of adapter calls, installed by the
// online manager before the session layer starts).
#pragma once

#include "online/net/nuro_session_adapter_port.h"

namespace Nuro {

const NuroSessionAdapterPort* pNexSessionAdapterPort();

}  // namespace Nuro
