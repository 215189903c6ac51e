// The program's error log: one global object whose operations drop every message.
#pragma once
#include <cstdint>

#include "core/file/game_file.h"

class CErrLogFile {
public:
    CErrLogFile() = default;
    virtual ~CErrLogFile() = default;
    CErrLogFile(const CErrLogFile&) = delete;
    CErrLogFile& operator=(const CErrLogFile&) = delete;

    // All four do nothing: the log is never opened and nothing reaches any output.
    void Open() {}
    void Close() {}
    void Write(const char* /*text*/) {}
    void WriteLastError(uint32_t /*code*/) {}

private:
    CFile m_File;  // never opened
};

// The one error log, constructed at start-up and destroyed at program end.
extern CErrLogFile g_ErrLogFile;
