// The platform's debug output: standard error, or a sink installed by a test.
#include "platform/kernel/os_report.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <pthread.h>

namespace plat {

namespace {

// Guards g_sink and g_sinkContext as a pair, so a write never hands one sink the other's context.
pthread_mutex_t g_sinkLock = PTHREAD_MUTEX_INITIALIZER;
DebugSink g_sink = nullptr;
void* g_sinkContext = nullptr;

}  // namespace

void DebugOutputWrite(const char* text)
{
    if (text == nullptr) {
        return;
    }
    pthread_mutex_lock(&g_sinkLock);
    if (g_sink != nullptr) {
        // Runs with g_sinkLock held, and that lock is not recursive: a sink must not call OSReport
        // or DebugOutputSetSink.
        g_sink(g_sinkContext, text);
    } else {
        std::fputs(text, stderr);
    }
    pthread_mutex_unlock(&g_sinkLock);
}

void DebugOutputSetSink(DebugSink sink, void* context)
{
    // Once the lock is taken, no write is still inside the previous sink.
    pthread_mutex_lock(&g_sinkLock);
    g_sink = sink;
    g_sinkContext = context;
    pthread_mutex_unlock(&g_sinkLock);
}

}  // namespace plat

void OSReport(const char* format, ...)
{
    // Longer text is cut to 1023 characters and a terminator.
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    plat::DebugOutputWrite(buffer);
}
