// The platform's debug output (standard error here), with a sink tests can install to capture it.
#pragma once

void OSReport(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace plat {

void DebugOutputWrite(const char* text);

// Sends every later debug output to sink instead of standard error; null restores standard error.
using DebugSink = void (*)(void* context, const char* text);
void DebugOutputSetSink(DebugSink sink, void* context);

}  // namespace plat
