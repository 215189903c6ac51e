// The program's error log: one global object whose messages go to the platform's debug output, so a
// failed start-up says why on standard error (or to the sink a test installed).
#pragma once
#include <cstdint>

#include "core/file/game_file.h"

class CErrLogFile {
public:
    CErrLogFile() = default;
    virtual ~CErrLogFile() = default;
    CErrLogFile(const CErrLogFile&) = delete;
    CErrLogFile& operator=(const CErrLogFile&) = delete;

    // No file is opened: the log is the debug output.
    void Open() {}
    // Flushes what the debug output holds.
    void Close();
    // The text as it is (a null text is ignored).
    void Write(const char* text);
    void WriteLastError(uint32_t /*code*/) {}

private:
    CFile m_File;  // never opened
};

// The one error log, constructed at start-up and destroyed at program end.
extern CErrLogFile g_ErrLogFile;
