// Error, assertion and retry message boxes; none of them shows anything on this console.
#pragma once

#include <cstdint>

// Writes nothing and shows nothing.
void ErrMsg(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes nothing and shows nothing.
void DbgErrMsg(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Shows nothing; 0.
int32_t AssertMsg(char* text);
// Shows nothing; false, so the caller does not retry.
bool bRetryMsg(const char* format, ...) __attribute__((format(printf, 1, 2)));
