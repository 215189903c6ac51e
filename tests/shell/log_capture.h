// Collects the texts handed to the error log (which records nothing) while it lives.
#pragma once

#include <string>

#include "core/file/err_log_file.h"

namespace shell_test {

class CLogCapture {
public:
    CLogCapture() { CErrLogFile::SetTap(&CLogCapture::Sink, this); }
    ~CLogCapture() { CErrLogFile::SetTap(nullptr, nullptr); }
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;
    const std::string& strText() const { return m_strText; }

private:
    static void Sink(void* context, const char* text) { static_cast<CLogCapture*>(context)->m_strText += text; }
    std::string m_strText;
};

}  // namespace shell_test
