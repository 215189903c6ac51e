// The hook through which the transport reads the adapter's own connection id.
#include "online/net/nuro_net_connection_id.h"

#include <atomic>

namespace {

std::atomic<NuroNetConnectionIdGetter> s_pfnGetter{nullptr};

}  // namespace

void _nuroNetSetConnectionIdGetter(NuroNetConnectionIdGetter getter) { s_pfnGetter.store(getter); }

uint32_t _nuroNetGetMyConnectionId()
{
    const NuroNetConnectionIdGetter getter = s_pfnGetter.load();
    return getter != nullptr ? getter() : 0;
}
