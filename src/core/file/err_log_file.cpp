// The one error-log object of the program.
#include "core/file/err_log_file.h"

#include <cstdio>

#include "platform/kernel/os_report.h"

CErrLogFile g_ErrLogFile;

void CErrLogFile::Close() { std::fflush(stderr); }

void CErrLogFile::Write(const char* text) { plat::DebugOutputWrite(text); }
