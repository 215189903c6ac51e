// The one error-log object of the program.
#include "core/file/err_log_file.h"

CErrLogFile g_ErrLogFile;
