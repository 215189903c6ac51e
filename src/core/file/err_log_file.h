// The program's error log: one global object that callers hand progress and error texts, none of
// which reaches any output. What a user must know of a failure is told by the host layer instead
// (platform/fs/fs_report.h).
#pragma once
#include <cstdint>

#include "core/file/game_file.h"

class CErrLogFile {
public:
    CErrLogFile() = default;
    virtual ~CErrLogFile() = default;
    CErrLogFile(const CErrLogFile&) = delete;
    CErrLogFile& operator=(const CErrLogFile&) = delete;

    // Each does nothing: no file is opened and nothing is written.
    void Open() {}
    void Close() {}
    // Drops the text; a test's tap sees it first.
    void Write(const char* text);
    void WriteLastError(uint32_t /*code*/) {}

    // ---- for tests ----
    // Sees every text handed to Write (null: none, as in the program). Safe from any thread.
    using Tap = void (*)(void* context, const char* text);
    static void SetTap(Tap tap, void* context);

private:
    CFile m_File;  // never opened
};

// The one error log, constructed at start-up and destroyed at program end.
extern CErrLogFile g_ErrLogFile;
