// The adapter's error processing as far as the worker's login needs it: started and stopped with
// each open, and the recording of a failed NEX call as the adapter's platform failure with the
// library's network error code beside it.
#pragma once

#include <cstdint>

#include "platform/nex/nex_result.h"

namespace Nuro {

class NexError {
public:
    static void Initialize();
    static void Finalize();
    static bool isInitialized();
    // Records the platform failure (0x80200400) with result's code as the platform code.
    static void ProcessErrorWithResult(nn::nex::qResult result);
    // Records the platform failure for a call that did not start.
    static void ProcessError();
};

}  // namespace Nuro
