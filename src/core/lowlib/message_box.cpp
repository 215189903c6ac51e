// Error, assertion and retry message boxes; none of them shows anything on this console.
#include "core/lowlib/message_box.h"

void ErrMsg(const char* /*format*/, ...) {}

void DbgErrMsg(const char* /*format*/, ...) {}

int32_t AssertMsg(char* /*text*/) { return 0; }

bool bRetryMsg(const char* /*format*/, ...) { return false; }
