// The adapter's error processing: its started flag and the recording of NEX failures.
#include "online/nex/nex_error.h"

#include <atomic>

#include "online/net/nuro_core.h"
#include "online/nex/nuro_nex_errors.h"

namespace Nuro {

namespace {

std::atomic<bool> s_bInitialized{false};

}  // namespace

void NexError::Initialize() { s_bInitialized.store(true); }

void NexError::Finalize() { s_bInitialized.store(false); }

bool NexError::isInitialized() { return s_bInitialized.load(); }

void NexError::ProcessErrorWithResult(nn::nex::qResult result)
{
    _nuroSetLastErrorWithSdk(NURO_NEX_ERROR_NETWORK, static_cast<int32_t>(result.GetCode()));
}

void NexError::ProcessError() { _nuroSetLastError(NURO_NEX_ERROR_CALL_START); }

}  // namespace Nuro
