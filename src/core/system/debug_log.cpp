// The engine's debug log: trace mask, writers, hex dump, and the inert assertion hook.
#include "core/system/debug_log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

#include "platform/kernel/os_report.h"

namespace ovra {

namespace {

// Set once before other threads log; atomics keep concurrent readers well defined all the same.
std::atomic<uint32_t> g_traceMask{0};
// Null means no replacement is registered, and PrintDebugString then uses a standard writer of its
// own. Nothing here deletes the writer, so whoever registers one must keep it alive until it has
// been replaced and no message is still using it.
std::atomic<IDebugLogWriter*> g_writer{nullptr};
std::atomic<DebugLogSyncHook> g_syncHook{nullptr};

// These bounds size and index kLevelNames, so a level added at either end needs a new bound and a
// new name together.
constexpr uint32_t kFirstLevel = OVRA_DEBUG_TRACE_LOG;
constexpr uint32_t kLastLevel = OVRA_DEBUG_TRACE_ERR2_F;

// Indexed by flag minus kFirstLevel, in the order of the enum: flag 9 gives index 2, "war1_r".
const char* const kLevelNames[kLastLevel - kFirstLevel + 1] = {
    "log",    "info_r", "war1_r", "war2_r", "war3_r", "err1_r", "err2_r",
    "info_f", "war1_f", "war2_f", "war3_f", "err1_f", "err2_f",
};

// One message's text, cut at kMaxText characters.
using TextBuffer = char[CDebugLogControl::kMaxText + 1];

// Leaves a terminated string whatever happens: a null format or a formatting error gives an empty
// one, and a longer result is cut. The buffer is passed as a reference to an array so that sizeof
// gives its full 1024 bytes; a plain pointer parameter would give the size of a pointer.
void FormatInto(TextBuffer& buffer, const char* format, va_list args) {
    buffer[0] = '\0';
    if (format == nullptr) {
        return;
    }
    if (vsnprintf(buffer, sizeof(buffer), format, args) < 0) {
        buffer[0] = '\0';
    }
}

// The hook is loaded anew on each call, so the lock and unlock calls of one message match only if
// the hook is not changed while that message is being written.
void CallSyncHook(bool unlock) {
    DebugLogSyncHook hook = g_syncHook.load(std::memory_order_acquire);
    if (hook != nullptr) {
        hook(unlock);
    }
}

const char* pcOrEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

// Writes one message in several pieces and does not call the sync hook itself. It relies on
// CDebugLogControl::PrintDebugString having called it, or pieces from two threads could mix.
void CStandardDebugLogWriter::PrintDebugString(OVRA_DEBUG_TRACE_FLAG flag, bool /*suppress*/,
                                               const char* file, uint32_t line,
                                               const char* function, const char* text) {
    // The prefix tests pass bit values (1, 2, 4), not the bit numbers 0, 1, 2 of the enum. A mask
    // with its low bits at 5 prints the file and function prefixes but not the thread one.
    if (CDebugLogControl::IsDebugTraceEnabled(static_cast<OVRA_DEBUG_TRACE_FLAG>(1))) {
        CDebugLogControl::Printf("%s(%d):", pcOrEmpty(file), static_cast<int32_t>(line));
    }
    if (CDebugLogControl::IsDebugTraceEnabled(static_cast<OVRA_DEBUG_TRACE_FLAG>(2))) {
        CDebugLogControl::Printf("(TID:0x%llx):", 0ULL);
    }
    if (CDebugLogControl::IsDebugTraceEnabled(static_cast<OVRA_DEBUG_TRACE_FLAG>(4))) {
        CDebugLogControl::Printf("(%s)", pcOrEmpty(function));
    }
    // A flag without a level name prints an empty one rather than reading past the table.
    CDebugLogControl::Printf(" - %s - ", pcOrEmpty(CDebugLogControl::pcLevelName(flag)));
    // The text is already formatted, so it goes straight to the output; passing it to Printf as a
    // format would interpret any percent sign in it again.
    plat::DebugOutputWrite(pcOrEmpty(text));
}

// Replaces the whole mask rather than adding to it. Level n needs bit 1 << n, so err2_f (19) needs
// 0x80000. A zero mask silences PrintDebugString, but Printf and Btrace do not look at the mask.
void CDebugLogControl::EnableDebugTrace(uint32_t mask) {
    g_traceMask.store(mask, std::memory_order_release);
}

uint32_t CDebugLogControl::GetDebugTraceFlag() { return g_traceMask.load(std::memory_order_acquire); }

// Takes a bit value, while PrintDebugString takes a bit number. Passing OVRA_DEBUG_TRACE_LOG (7)
// here would test bits 0 to 2, the prefixes, and not the log level.
bool CDebugLogControl::IsDebugTraceEnabled(OVRA_DEBUG_TRACE_FLAG bits) {
    return (GetDebugTraceFlag() & static_cast<uint32_t>(bits)) != 0;
}

void CDebugLogControl::SetPrintDebugWriter(IDebugLogWriter* writer) {
    g_writer.store(writer, std::memory_order_release);
}

IDebugLogWriter* CDebugLogControl::GetPrintDebugWriter() {
    return g_writer.load(std::memory_order_acquire);
}

void CDebugLogControl::SetSyncHook(DebugLogSyncHook hook) {
    g_syncHook.store(hook, std::memory_order_release);
}

DebugLogSyncHook CDebugLogControl::GetSyncHook() {
    return g_syncHook.load(std::memory_order_acquire);
}

const char* CDebugLogControl::pcLevelName(OVRA_DEBUG_TRACE_FLAG flag) {
    const uint32_t value = static_cast<uint32_t>(flag);
    if (value < kFirstLevel || value > kLastLevel) {
        return nullptr;
    }
    return kLevelNames[value - kFirstLevel];
}

// Filters first, then formats and hands the text to the writer between the two hook calls. The
// flag is a bit number: err1_r (12) is printed only when the mask has 0x1000 set.
void CDebugLogControl::PrintDebugString(OVRA_DEBUG_TRACE_FLAG flag, bool suppress,
                                        const char* file, uint32_t line, const char* function,
                                        const char* format, ...) {
    const uint32_t bit = static_cast<uint32_t>(flag);
    // A bit number past the mask's width names no bit (and must not be shifted by).
    if (suppress || bit >= 32 || (GetDebugTraceFlag() & (1u << bit)) == 0) {
        return;
    }
    // Called only after the filter, so a message that is switched off never takes the lock. A
    // return added below this line must still reach the closing hook call.
    CallSyncHook(false);
    TextBuffer buffer;
    va_list args;
    va_start(args, format);
    FormatInto(buffer, format, args);
    va_end(args);
    IDebugLogWriter* writer = GetPrintDebugWriter();
    if (writer != nullptr) {
        writer->PrintDebugString(flag, false, file, line, function, buffer);
    } else {
        // The standard writer holds no data, so a temporary one on the stack is enough.
        CStandardDebugLogWriter standard;
        standard.PrintDebugString(flag, false, file, line, function, buffer);
    }
    CallSyncHook(true);
}

// Neither tests the mask nor calls the sync hook, because the standard writer and Btrace use it in
// the middle of their own hooked output, where another hook call would nest inside theirs.
void CDebugLogControl::Printf(const char* format, ...) {
    TextBuffer buffer;
    va_list args;
    va_start(args, format);
    FormatInto(buffer, format, args);
    va_end(args);
    plat::DebugOutputWrite(buffer);
}

// Dumps 16 bytes a line as offset, hex and characters. A size of 20 gives two lines, at 00000000
// and 00000010, the second with 4 hex entries, 12 blank ones and 4 characters. Null data prints
// nothing, though the hook is still called both times.
void CDebugLogControl::Btrace(const char* data, uint32_t size) {
    constexpr uint32_t kBytesPerLine = 16;
    CallSyncHook(false);
    if (data != nullptr) {
        // Counting down what remains keeps a size near the 32-bit limit from wrapping the offset.
        uint32_t offset = 0;
        uint32_t remaining = size;
        while (remaining != 0) {
            const uint32_t count = remaining < kBytesPerLine ? remaining : kBytesPerLine;
            // Three characters per hex entry, one per character, and the terminator.
            char lineText[kBytesPerLine * 3 + kBytesPerLine + 1];
            char* out = lineText;
            for (uint32_t i = 0; i < kBytesPerLine; ++i) {
                if (i < count) {
                    // The unsigned cast stops a char such as 0xFF from being sign-extended and
                    // printed as FFFFFFFF, which the limit of 4 below would cut short.
                    const uint8_t byte = static_cast<uint8_t>(data[offset + i]);
                    snprintf(out, 4, "%.2X ", byte);
                } else {
                    // Blank entries keep the character column of a short last line under that of
                    // the full lines.
                    out[0] = ' ';
                    out[1] = ' ';
                    out[2] = ' ';
                }
                out += 3;
            }
            for (uint32_t i = 0; i < count; ++i) {
                const uint8_t byte = static_cast<uint8_t>(data[offset + i]);
                *out++ = (byte >= 0x20 && byte <= 0x7E) ? static_cast<char>(byte) : '.';
            }
            *out = '\0';
            Printf("%.8X %s\n", offset, lineText);
            offset += count;
            remaining -= count;
        }
    }
    CallSyncHook(true);
}

void IAssertHandler::SetHandler(IAssertHandler* /*handler*/) {}

int32_t IAssertHandler::CallHandler(const char* /*file*/, uint32_t /*line*/,
                                    const char* /*message*/) {
    return 0;
}

}  // namespace ovra
