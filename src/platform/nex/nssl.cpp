// The secure-socket library's started flag.
#include "platform/nex/nssl.h"

#include <atomic>

namespace {

std::atomic<bool> s_bStarted{false};

}  // namespace

int32_t NSSLInit()
{
    s_bStarted.store(true);
    return 0;
}

int32_t NSSLFinish()
{
    s_bStarted.store(false);
    return 0;
}

namespace plat::nex {

bool bNSSLIsStarted() { return s_bStarted.load(); }

}  // namespace plat::nex
