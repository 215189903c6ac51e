// The adapter's error processing: started and stopped with each open and login, and the recording
// of a failed NEX call as the adapter's platform failure with the library's network error code
// beside it. The core keeps the first failure that has a platform code, so the error viewer shows
// the first NEX failure since the online manager last read it. The report helpers record and print
// nothing.
#pragma once

#include <cstdint>

#include "platform/nex/nex_result.h"

namespace Nuro {

class NexError {
public:
    static void Initialize();
    static void Finalize();
    static bool isInitialized();
    // Records the platform failure (0x80200400) with result's network error code beside it and the
    // extra value 1; answers the platform failure.
    static int32_t ProcessErrorWithResult(const nn::nex::qResult& result);
    // For a call that did not start: takes the library's last system error; 0 when there is none,
    // else records it as ProcessErrorWithResult does (extra value 0) and answers the platform failure.
    static int32_t ProcessError();
    static const char* GetFilename() { return ""; }
    static int32_t GetLineNo() { return 0; }
    static bool IsCommonErrorDetected() { return false; }
    static void Clear() {}
    static void Print() {}
    static void PrintCommon() {}
};

}  // namespace Nuro
