// Collects what is written to the debug output (the error log's destination) while it lives.
#pragma once

#include <string>

#include "platform/kernel/os_report.h"

namespace shell_test {

class CLogCapture {
public:
    CLogCapture() { plat::DebugOutputSetSink(&CLogCapture::Sink, this); }
    ~CLogCapture() { plat::DebugOutputSetSink(nullptr, nullptr); }
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;
    const std::string& strText() const { return m_strText; }

private:
    static void Sink(void* context, const char* text) { static_cast<CLogCapture*>(context)->m_strText += text; }
    std::string m_strText;
};

}  // namespace shell_test
