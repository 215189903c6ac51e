// The engine's debug log: mask, levels, prefixes, writers, the synchronisation hook and the hex dump.
#include "core/system/debug_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kernel/os_report.h"

namespace debug_log_test {

namespace {

using ovra::CDebugLogControl;
using ovra::OVRA_DEBUG_TRACE_FLAG;

// Everything written to the debug output, with the synchronisation hook's calls marked in it.
struct SCapture {
    std::string text;
    uint32_t pieces = 0;
};

SCapture* g_capture = nullptr;

void CaptureSink(void* context, const char* text) {
    SCapture* capture = static_cast<SCapture*>(context);
    capture->text += text;
    ++capture->pieces;
}

void MarkingHook(bool unlock) {
    if (g_capture != nullptr) {
        g_capture->text += unlock ? "]" : "[";
    }
}

class DebugLog : public ::testing::Test {
protected:
    void SetUp() override {
        CDebugLogControl::EnableDebugTrace(0);
        CDebugLogControl::SetPrintDebugWriter(nullptr);
        CDebugLogControl::SetSyncHook(nullptr);
        plat::DebugOutputSetSink(CaptureSink, &m_capture);
        g_capture = &m_capture;
    }
    void TearDown() override {
        plat::DebugOutputSetSink(nullptr, nullptr);
        CDebugLogControl::EnableDebugTrace(0);
        CDebugLogControl::SetPrintDebugWriter(nullptr);
        CDebugLogControl::SetSyncHook(nullptr);
        g_capture = nullptr;
    }

    static OVRA_DEBUG_TRACE_FLAG Flag(uint32_t value) { return static_cast<OVRA_DEBUG_TRACE_FLAG>(value); }

    SCapture m_capture;
};

TEST_F(DebugLog, MaskZeroWritesNothingAtAnyLevelAndLeavesTheHookAlone) {
    CDebugLogControl::SetSyncHook(MarkingHook);
    for (uint32_t flag = 0; flag < 40; ++flag) {
        CDebugLogControl::PrintDebugString(Flag(flag), false, "f.cpp", 1, "F", "text %u\n", flag);
    }
    EXPECT_EQ(m_capture.text, "");
    EXPECT_EQ(CDebugLogControl::GetDebugTraceFlag(), 0u);
}

TEST_F(DebugLog, EachLevelAloneWritesItsNameThenTheText) {
    const struct {
        uint32_t flag;
        const char* name;
    } kCases[] = {
        {7, "log"},     {8, "info_r"},  {9, "war1_r"},  {10, "war2_r"}, {11, "war3_r"},
        {12, "err1_r"}, {13, "err2_r"}, {14, "info_f"}, {15, "war1_f"}, {16, "war2_f"},
        {17, "war3_f"}, {18, "err1_f"}, {19, "err2_f"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.flag);
        m_capture.text.clear();
        CDebugLogControl::EnableDebugTrace(1u << c.flag);
        CDebugLogControl::PrintDebugString(Flag(c.flag), false, "f.cpp", 3, "F", "v=%d\n", 42);
        EXPECT_EQ(m_capture.text, std::string(" - ") + c.name + " - v=42\n");
        // Another level stays silent under the same mask.
        m_capture.text.clear();
        CDebugLogControl::PrintDebugString(Flag(c.flag == 7 ? 8 : 7), false, "f.cpp", 3, "F", "x");
        EXPECT_EQ(m_capture.text, "");
    }
}

TEST_F(DebugLog, PrefixBitsAddFileThreadAndFunctionInOrder) {
    const struct {
        uint32_t prefixBits;
        const char* expected;
    } kCases[] = {
        {0, " - err1_r - hi"},
        {1, "src/a.cpp(42): - err1_r - hi"},
        {2, "(TID:0x0): - err1_r - hi"},
        {4, "(Func) - err1_r - hi"},
        {7, "src/a.cpp(42):(TID:0x0):(Func) - err1_r - hi"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.prefixBits);
        m_capture.text.clear();
        CDebugLogControl::EnableDebugTrace((1u << 12) | c.prefixBits);
        CDebugLogControl::PrintDebugString(ovra::OVRA_DEBUG_TRACE_ERR1_R, false, "src/a.cpp", 42, "Func",
                                           "hi");
        EXPECT_EQ(m_capture.text, c.expected);
    }
    // Prefix bits alone enable no message.
    m_capture.text.clear();
    CDebugLogControl::EnableDebugTrace(7);
    CDebugLogControl::PrintDebugString(ovra::OVRA_DEBUG_TRACE_ERR1_R, false, "src/a.cpp", 42, "Func", "hi");
    EXPECT_EQ(m_capture.text, "");
}

TEST_F(DebugLog, SuppressedMessageIsNeverWritten) {
    CDebugLogControl::SetSyncHook(MarkingHook);
    CDebugLogControl::EnableDebugTrace(0xFFFFFFFFu);
    CDebugLogControl::PrintDebugString(ovra::OVRA_DEBUG_TRACE_ERR2_F, true, "f.cpp", 1, "F", "secret");
    EXPECT_EQ(m_capture.text, "");
}

TEST_F(DebugLog, FlagsWithoutALevelNameAreSafe) {
    CDebugLogControl::EnableDebugTrace(0xFFFFFFFFu);
    // A bit number past the mask's width names no bit.
    CDebugLogControl::PrintDebugString(Flag(32), false, "f.cpp", 1, "F", "a");
    CDebugLogControl::PrintDebugString(Flag(200), false, "f.cpp", 1, "F", "b");
    EXPECT_EQ(m_capture.text, "");
    // A set bit outside 7..19 writes with an empty name instead of reading past the name table.
    CDebugLogControl::EnableDebugTrace(1u << 25);
    CDebugLogControl::PrintDebugString(Flag(25), false, "f.cpp", 1, "F", "c");
    EXPECT_EQ(m_capture.text, " -  - c");
    EXPECT_EQ(CDebugLogControl::pcLevelName(Flag(6)), nullptr);
    EXPECT_EQ(CDebugLogControl::pcLevelName(Flag(20)), nullptr);
}

TEST_F(DebugLog, FormattedTextIsWrittenUnchangedEvenWithPercentSigns) {
    CDebugLogControl::EnableDebugTrace(1u << 7);
    CDebugLogControl::PrintDebugString(ovra::OVRA_DEBUG_TRACE_LOG, false, "f.cpp", 1, "F", "%s", "100%s %n");
    EXPECT_EQ(m_capture.text, " - log - 100%s %n");
}

class CRecordingWriter : public ovra::IDebugLogWriter {
public:
    void PrintDebugString(OVRA_DEBUG_TRACE_FLAG flag, bool suppress, const char* file, uint32_t line,
                          const char* function, const char* text) override {
        calls.push_back(std::to_string(flag) + "|" + (suppress ? "S" : "-") + "|" + file + "|" +
                        std::to_string(line) + "|" + function + "|" + text);
    }
    std::vector<std::string> calls;
};

TEST_F(DebugLog, RegisteredWriterReplacesTheStandardOne) {
    CRecordingWriter writer;
    CDebugLogControl::SetPrintDebugWriter(&writer);
    EXPECT_EQ(CDebugLogControl::GetPrintDebugWriter(), &writer);
    CDebugLogControl::EnableDebugTrace((1u << 9) | 7);
    CDebugLogControl::PrintDebugString(ovra::OVRA_DEBUG_TRACE_WAR1_R, false, "w.cpp", 7, "Fn", "n=%d", 5);
    ASSERT_EQ(writer.calls.size(), 1u);
    EXPECT_EQ(writer.calls[0], "9|-|w.cpp|7|Fn|n=5");
    EXPECT_EQ(m_capture.text, "");

    CDebugLogControl::SetPrintDebugWriter(nullptr);
    CDebugLogControl::PrintDebugString(ovra::OVRA_DEBUG_TRACE_WAR1_R, false, "w.cpp", 7, "Fn", "n=%d", 6);
    EXPECT_EQ(writer.calls.size(), 1u);
    EXPECT_EQ(m_capture.text, "w.cpp(7):(TID:0x0):(Fn) - war1_r - n=6");
}

TEST_F(DebugLog, SyncHookBracketsEachWholeMessageAndDump) {
    CDebugLogControl::SetSyncHook(MarkingHook);
    EXPECT_EQ(CDebugLogControl::GetSyncHook(), &MarkingHook);
    CDebugLogControl::EnableDebugTrace((1u << 12) | 5);
    CDebugLogControl::PrintDebugString(ovra::OVRA_DEBUG_TRACE_ERR1_R, false, "a.cpp", 1, "F", "m\n");
    CDebugLogControl::Btrace("AB", 2);
    CDebugLogControl::Printf("p");  // no lock for Printf alone
    EXPECT_EQ(m_capture.text, "[a.cpp(1):(F) - err1_r - m\n][00000000 41 42 " + std::string(14 * 3, ' ') +
                                  "AB\n]p");
}

TEST_F(DebugLog, BtraceWritesSixteenBytesALineAndPadsTheLastLine) {
    char data[20];
    for (int i = 0; i < 20; ++i) {
        data[i] = static_cast<char>(0x3A + i);  // ':' .. 'M'
    }
    data[1] = '\0';
    data[2] = static_cast<char>(0x7F);
    data[3] = static_cast<char>(0xFF);
    data[4] = ' ';
    CDebugLogControl::Btrace(data, 20);
    const std::string expected =
        "00000000 3A 00 7F FF 20 3F 40 41 42 43 44 45 46 47 48 49 :... ?@ABCDEFGHI\n"
        "00000010 4A 4B 4C 4D " + std::string(12 * 3, ' ') + "JKLM\n";
    EXPECT_EQ(m_capture.text, expected);
    EXPECT_EQ(m_capture.pieces, 2u);

    m_capture = SCapture{};
    CDebugLogControl::Btrace(data, 16);
    EXPECT_EQ(m_capture.pieces, 1u);
    m_capture = SCapture{};
    CDebugLogControl::Btrace(data, 0);
    CDebugLogControl::Btrace(nullptr, 100);
    EXPECT_EQ(m_capture.text, "");
}

TEST_F(DebugLog, LongTextIsCutAt1023Characters) {
    const std::string longText(3000, 'x');
    CDebugLogControl::Printf("%s", longText.c_str());
    EXPECT_EQ(m_capture.text, std::string(1023, 'x'));

    m_capture.text.clear();
    CDebugLogControl::EnableDebugTrace(1u << 7);
    CDebugLogControl::PrintDebugString(ovra::OVRA_DEBUG_TRACE_LOG, false, "f", 1, "F", "%s", longText.c_str());
    EXPECT_EQ(m_capture.text, " - log - " + std::string(1023, 'x'));

    m_capture.text.clear();
    const std::string exact(1023, 'y');
    CDebugLogControl::Printf("%s", exact.c_str());
    EXPECT_EQ(m_capture.text, exact);
}

TEST_F(DebugLog, MaskQueriesAndTheInertAssertionHook) {
    CDebugLogControl::EnableDebugTrace(0x1005);
    EXPECT_EQ(CDebugLogControl::GetDebugTraceFlag(), 0x1005u);
    EXPECT_TRUE(CDebugLogControl::IsDebugTraceEnabled(Flag(1)));
    EXPECT_FALSE(CDebugLogControl::IsDebugTraceEnabled(Flag(2)));
    EXPECT_TRUE(CDebugLogControl::IsDebugTraceEnabled(Flag(6)));  // a value, not a bit number
    EXPECT_FALSE(CDebugLogControl::IsDebugTraceEnabled(Flag(0)));

    class CHandler : public ovra::IAssertHandler {};
    CHandler handler;
    ovra::IAssertHandler::SetHandler(&handler);
    EXPECT_EQ(ovra::IAssertHandler::CallHandler("f.cpp", 1, "boom"), 0);
    EXPECT_EQ(m_capture.text, "");
}

}  // namespace

}  // namespace debug_log_test
