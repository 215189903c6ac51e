// The adapter's error processing: its started flag and the recording of NEX failures.
#include "online/nex/nex_error.h"

#include <atomic>

#include "online/net/nuro_core.h"
#include "online/nex/nuro_nex_errors.h"
#include "online/nex/nuro_nex_interface.h"

namespace Nuro {

namespace {

// Atomic, so one thread may read the flag while another sets it, without a lock. It gates nothing
// here: both recording methods work whatever its value.
std::atomic<bool> s_bInitialized{false};

}  // namespace

void NexError::Initialize() { s_bInitialized.store(true); }

void NexError::Finalize() { s_bInitialized.store(false); }

bool NexError::isInitialized() { return s_bInitialized.load(); }

int32_t NexError::ProcessErrorWithResult(const nn::nex::qResult& result)
{
    nuroSetLastErrorWithSdk(NURO_NEX_ERROR_NETWORK,
                            static_cast<int32_t>(nn::nex::ErrorCodeConverter::ConvertToNetworkErrorCode(result)), 1);
    return NURO_NEX_ERROR_NETWORK;
}

int32_t NexError::ProcessError()
{
    // Zero means the library holds no system error, so nothing is recorded and the call answers
    // success. Any other value is wrapped in a qResult, the type the converter takes.
    const uint32_t last = nn::nex::SystemError::GetLast();
    if (last == 0) {
        return NURO_RESULT_SUCCESS;
    }
    nuroSetLastErrorWithSdk(NURO_NEX_ERROR_NETWORK,
                            static_cast<int32_t>(nn::nex::ErrorCodeConverter::ConvertToNetworkErrorCode(nn::nex::qResult(last))), 0);
    return NURO_NEX_ERROR_NETWORK;
}

}  // namespace Nuro

int32_t _nuroNexProcessErrorWithResult(const void* result)
{
    // The pointer is untyped and cast unchecked, so it must address a qResult. Null is refused
    // before anything is recorded.
    if (result == nullptr) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    return Nuro::NexError::ProcessErrorWithResult(*static_cast<const nn::nex::qResult*>(result));
}
