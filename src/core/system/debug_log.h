// The engine's debug log: trace mask, replaceable writer, hex dump, and the inert assertion hook.
#pragma once
#include <cstdint>

namespace ovra {

// A bit number in the trace mask. Bits 0 to 2 switch the standard writer's prefixes; 7 to 19 are
// the message levels. Where a bit value is wanted (IsDebugTraceEnabled) any value may be passed.
enum OVRA_DEBUG_TRACE_FLAG : uint32_t {
    OVRA_DEBUG_TRACE_PREFIX_FILE = 0,      // "file(line):"
    OVRA_DEBUG_TRACE_PREFIX_THREAD = 1,    // "(TID:0x...):"
    OVRA_DEBUG_TRACE_PREFIX_FUNCTION = 2,  // "(function)"
    OVRA_DEBUG_TRACE_LOG = 7,
    OVRA_DEBUG_TRACE_INFO_R = 8,
    OVRA_DEBUG_TRACE_WAR1_R = 9,
    OVRA_DEBUG_TRACE_WAR2_R = 10,
    OVRA_DEBUG_TRACE_WAR3_R = 11,
    OVRA_DEBUG_TRACE_ERR1_R = 12,
    OVRA_DEBUG_TRACE_ERR2_R = 13,
    OVRA_DEBUG_TRACE_INFO_F = 14,
    OVRA_DEBUG_TRACE_WAR1_F = 15,
    OVRA_DEBUG_TRACE_WAR2_F = 16,
    OVRA_DEBUG_TRACE_WAR3_F = 17,
    OVRA_DEBUG_TRACE_ERR1_F = 18,
    OVRA_DEBUG_TRACE_ERR2_F = 19,
};

// Receives each formatted message; the registered writer replaces the standard one.
class IDebugLogWriter {
public:
    virtual ~IDebugLogWriter() = default;
    virtual void PrintDebugString(OVRA_DEBUG_TRACE_FLAG flag, bool suppress, const char* file,
                                  uint32_t line, const char* function, const char* text) = 0;
};

// Writes the enabled prefixes, the level's name and the text to the platform's debug output.
class CStandardDebugLogWriter : public IDebugLogWriter {
public:
    void PrintDebugString(OVRA_DEBUG_TRACE_FLAG flag, bool suppress, const char* file,
                          uint32_t line, const char* function, const char* text) override;
};

// Called with false before and true after each message or dump, so one message's pieces stay
// together; the engine system installs one that holds its mutex.
using DebugLogSyncHook = void (*)(bool unlock);

// Process-wide debug log state and entry points (static members only).
class CDebugLogControl {
public:
    CDebugLogControl() = delete;

    // Longest text one message or Printf writes, not counting the terminating zero.
    static constexpr uint32_t kMaxText = 1023;

    static void EnableDebugTrace(uint32_t mask);
    static uint32_t GetDebugTraceFlag();
    // True when the bit value shares a set bit with the mask.
    static bool IsDebugTraceEnabled(OVRA_DEBUG_TRACE_FLAG bits);

    static void SetPrintDebugWriter(IDebugLogWriter* writer);
    static IDebugLogWriter* GetPrintDebugWriter();

    static void SetSyncHook(DebugLogSyncHook hook);
    static DebugLogSyncHook GetSyncHook();

    static void PrintDebugString(OVRA_DEBUG_TRACE_FLAG flag, bool suppress, const char* file,
                                 uint32_t line, const char* function, const char* format, ...)
        __attribute__((format(printf, 6, 7)));
    static void Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void Btrace(const char* data, uint32_t size);

    // The name printed for a message level, or null outside 7 to 19.
    static const char* pcLevelName(OVRA_DEBUG_TRACE_FLAG flag);
};

// The engine's assertion hook; inert: no handler is kept and none takes an assertion.
class IAssertHandler {
public:
    virtual ~IAssertHandler() = default;
    static void SetHandler(IAssertHandler* handler);
    static int32_t CallHandler(const char* file, uint32_t line, const char* message);
};

}  // namespace ovra
