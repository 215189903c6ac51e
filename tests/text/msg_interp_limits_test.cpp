// The interpreter on byte-code the compiler never writes: malformed and runaway entries end in a text
// (possibly empty) and a stop, never a read outside the file or an unbounded recursion; the block
// marks and commands the compiler does not use keep their meaning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/msg_test_manager.h"

namespace msg_interp_limits_test {

using namespace std::string_literals;

using msg_test::Bytes;
using msg_test::CScriptedParams;
using msg_test::CTestMessageManager;
using msg_test::ImageOf;

std::string Repeat(const std::string& s, size_t n)
{
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

struct SEntryCase {
    const char* pszName;
    std::string bytes;
    std::string expected;
};

// Each case's bytes are an entry of a file of their own beside an entry "NEXT" (after it, or before
// it when the case must end the file); both are made, the case first.
template <size_t N>
void ExpectTexts(const SEntryCase (&cases)[N], bool caseLast)
{
    for (const SEntryCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTestMessageManager manager;
        const std::vector<uint8_t> next = Bytes("NEXT\x05\x05\x05");
        manager.SetSection(0, caseLast ? ImageOf({next, Bytes(c.bytes)}) : ImageOf({Bytes(c.bytes), next}));
        ASSERT_TRUE(manager.bInitialize());
        EXPECT_EQ(std::string(manager.strDoMessage(caseLast ? 1 : 0)), c.expected);
        EXPECT_STREQ(manager.strDoMessage(caseLast ? 0 : 1), "NEXT");
    }
}

TEST(MsgInterpLimits, MalformedEntriesEndInATextSoFar)
{
    const std::string end = "\x05\x05\x05";
    const SEntryCase cases[] = {
        {"lone 05", "AB\x05" "A" + end, "AB"},
        {"05 05 and no mark", "AB\x05\x05\x03" "C" + end, "AB"},
        {"else chain", "A" + Repeat("\x05\x05\x08", 5000) + end, "A"},
        {"block end chain", "A" + Repeat("\x05\x05\x07", 5000) + end, "A"},
        {"nested true guards", "A" + Repeat("\x05\x05\x04" "1", 3000) + "B" + end, "A"},
        {"nested false guards", "A\x05\x05\x04" "0" + Repeat("\x05\x05\x04" "1", 3000) + end, "A"},
        // The test takes 9,999 joins, the parameter around it 9,999 more (0 + 9,999 ones); the rest is text.
        {"expression joins", "A\x02\xC8" + Repeat("1\x03+", 20000) + "1" + end, "A9999+1+1"},
        {"jump past the entries", "x\x01J\x00\x63y"s + end, "x"},
        {"call into an unloaded file", "x\x01" "C\x13\x88y" + end, "x"},
        {"select past the file", "x\x01S2000000000" + end, "x"},
        {"items run out", std::string(9999, '\0') + "Z" + end, ""},
        {"items last", std::string(9998, '\0') + "Z" + end, "Z"},
        {"bad escape and link codes", "a\x1bXb\x1cXc\x1d]d" + end, "abc\x1d]d"},
    };
    ExpectTexts(cases, false);
}

// Entries cut off by the end of the file stop there.
TEST(MsgInterpLimits, ReadsStopAtTheEndOfTheFile)
{
    const SEntryCase cases[] = {
        {"no end mark", "abc", "abc"},
        {"lead byte last", "ab\x82", "ab\x82"},
        {"half a mark", "ab\x05\x05", "ab"},
        {"guard without its end", "ab\x05\x05\x04" "0cd", "ab"},
        {"call operand cut", "ab\x01" "C\x00"s, "ab"},
        {"parameter cut", "ab\x02", "ab0"},
        {"kana last", "a\xB1", "a\x82\xA0"},
    };
    ExpectTexts(cases, true);
}

// A computed officer column whose expression is again a computed column, without end.
TEST(MsgInterpLimits, OperandRecursionStops)
{
    CScriptedParams params;
    params.present[MSG_OBJ_PERSON][0] = true;
    CTestMessageManager manager;
    manager.SetSection(0, ImageOf({Bytes("A" + Repeat("\x02\x0A\xCD", 5000) + "1B\x05\x05\x05")}));
    ASSERT_TRUE(manager.bInitialize());
    manager.SetParamSource(&params);
    EXPECT_STREQ(manager.strDoMessage(0), "AK0S0C116");  // the innermost column reads as 116 + 0
    EXPECT_TRUE(manager.isStopped());
}

// A message that calls itself: each call needs two free stack entries, so the calls stop when the
// stack is full and every one of them still returns to its caller.
TEST(MsgInterpLimits, CallsStopWhenTheStackIsFull)
{
    CTestMessageManager manager;
    manager.SetSection(0, ImageOf({Bytes("a\x01" "C\x00\x00" "b\x05\x05\x05"s)}));
    ASSERT_TRUE(manager.bInitialize());
    const uint32_t calls = (CDavrMessageManager::kStackSize - 1) / 2;  // the bottom marker takes one entry
    EXPECT_EQ(std::string(manager.strDoMessage(0)), std::string(calls + 1, 'a') + std::string(calls + 1, 'b'));
    EXPECT_EQ(manager.dwStackDepth(), 0u);
}

// After 1,000 calls in one message a call does nothing and its operand is read as text.
TEST(MsgInterpLimits, TheThousandAndFirstCallIsIgnored)
{
    CTestMessageManager manager;
    const std::string call = "\x01" "C\x20\x41";  // message 8257: section 1, entry 3257
    manager.SetSection(0, ImageOf({Bytes(Repeat(call, 1001) + "\x05\x05\x05")}));
    manager.SetSection(1, ImageOf(std::vector<std::vector<uint8_t>>(3258, Bytes("c\x05\x05\x05"))));
    ASSERT_TRUE(manager.bInitialize());
    EXPECT_EQ(std::string(manager.strDoMessage(0)), std::string(1000, 'c') + " A");
    EXPECT_EQ(std::string(manager.strDoMessage(0)), std::string(1000, 'c') + " A");  // the count restarts
}

// The block marks: a false guard hides the rest of its section; "} else {" skips the else block; a
// select skips whole sections; 'R' returns a value.
TEST(MsgInterpLimits, BlockMarksAndCommands)
{
    const std::string end = "\x05\x05\x05";
    const SEntryCase cases[] = {
        {"false guard", "\x05\x05\x04" "0A" + end + "B" + end, "B"},
        {"false guard over a nested one", "\x05\x05\x04" "0A\x05\x05\x04" "1B" + end + "C" + end + "D" + end, "D"},
        {"if-else", "\x05\x05\x04" "1\x05\x05\x06" "A\x05\x05\x07\x05\x05\x08\x05\x05\x06" "B\x05\x05\x07" "C" + end,
         "AC"},
        {"select 2", "\x01S2A" + end + "B" + end + "C" + end, "C"},
        {"select below 1", "\x01S0A" + end + "B" + end, "A"},
        {"return", "A\x01R42B" + end, "A"},
        {"katakana mode ends at a control byte", "\x1bK\xB1\x00\xB1\x1bk\xB1\x1bH\xB3\xDE\x1bK\xB3\xDE"s + end,
         "\x83\x41\x82\xA0\xB1\x82\xF2\x83\x94"},
    };
    ExpectTexts(cases, false);
    CTestMessageManager manager;
    manager.SetSection(0, ImageOf({Bytes("A\x01R40\x03+2B\x05\x05\x05")}));
    ASSERT_TRUE(manager.bInitialize());
    manager.strChangeMessageBuffer(nullptr, 0);
    EXPECT_EQ(manager.dwDoMessageEvent(0), 42u);
    EXPECT_EQ(manager.dwGetMessageRetVal(0), 42);
    EXPECT_EQ(manager.dwGetMessageRetVal(5), 0);
}

}  // namespace msg_interp_limits_test
