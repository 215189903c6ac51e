// The one error-log object of the program, and the tap through which tests see what it is handed.
#include "core/file/err_log_file.h"

#include <mutex>

CErrLogFile g_ErrLogFile;

namespace {

std::mutex s_TapLock;
CErrLogFile::Tap s_pTap = nullptr;
void* s_pTapContext = nullptr;

}  // namespace

void CErrLogFile::Write(const char* text)
{
    std::lock_guard<std::mutex> guard(s_TapLock);
    if (s_pTap != nullptr && text != nullptr) {
        s_pTap(s_pTapContext, text);
    }
}

void CErrLogFile::SetTap(Tap tap, void* context)
{
    std::lock_guard<std::mutex> guard(s_TapLock);
    s_pTap = tap;
    s_pTapContext = context;
}
