// The message byte-code interpreter: the main loop, control bytes, extended commands, marks with
// their lookahead, if/else blocks, the skips, conditions and expressions, and the widening of
// half-width katakana. Recursion through marks, guards and operands is bounded by a nesting limit.
#include <cstdint>

#include "core/lowlib/sjis_string.h"
#include "text/davr_message_manager.h"
#include "text/string_util.h"
#include "text/msg_bytecode.h"

namespace msg_interp {

using namespace msg_code;

// Both marks lie inside the half-width range 0xA6-0xDF, so the main loop hands them to
// WriteZenkaku like any other kana.
constexpr uint8_t kVoicedMark = 0xDE;
constexpr uint8_t kSemiVoicedMark = 0xDF;
// Full-width forms of the voicing marks when one stands alone.
constexpr uint16_t kWideVoiced = 0x814A;
constexpr uint16_t kWideSemiVoiced = 0x814B;

bool isMarkOf(uint8_t m, const char* set)
{
    for (; *set != '\0'; ++set) {
        if (m == static_cast<uint8_t>(*set)) {
            return true;
        }
    }
    return false;
}

}  // namespace msg_interp

// Runs the byte-code from the current reading position until the outermost message ends, m_dwStop
// is set or kItemLimit items are done. Calls and returns only move the reading position, so one
// loop serves the nested messages too.
void CDavrMessageManager::DoMessageMain()
{
    using namespace msg_interp;
    InitMakeMsg();
    // The marker under all return addresses: bExitOrRet pops it when no call is open and so knows
    // that the whole message is over.
    Push(kStackBottom);
    for (uint32_t item = 0; item < kItemLimit; ++item) {
        if (m_dwStop != 0) {
            break;
        }
        const uint8_t b = byXGetC();
        if (m_dwStop != 0) {
            break;  // read past the end of the file
        }
        if (b < 0x20) {
            if (isDoCommand(b)) {
                break;
            }
        } else if (b >= 0xA6 && b <= 0xDF) {
            // Half-width kana go out unchanged only after an ESC 'k'; otherwise WriteZenkaku turns
            // each into a two-byte character.
            if (m_dwHalfWidth != 0) {
                XPutC(b);
            } else {
                WriteZenkaku(b);
            }
        } else {
            XPutC(b);
            // The second byte of a two-byte character is copied unseen. Taken as an item of its
            // own, a trail byte such as 0xB6 would be widened as kana.
            if (isKanji(b)) {
                XPutC(byXGetC());
            }
        }
    }
    if (m_pWrite != nullptr) {
        *m_pWrite = '\0';
    }
}

// Carries out one control byte whose first byte is already read. True means the message is
// finished and ends the main loop; a return to a calling message gives false.
bool CDavrMessageManager::isDoCommand(uint8_t c)
{
    using namespace msg_interp;
    // Each control byte ends the katakana mode, so an ESC 'K' or 'k' holds only up to the next
    // one; those cases set the flag again after this reset. m_dwHalfWidth stays until an ESC 'H'.
    m_dwKatakana = 0;
    switch (c) {
    case kCommand:
        return isExtraCommand();
    case kParam: {
        // iGetParam expects to read the parameter byte itself, so it is put back first.
        XBackC(1);
        char text[kMsgParamTextSize] = {};
        const int32_t value = iGetParam(text, 0);
        // A text wins over the value: a column giving a name prints the name, while one leaving
        // the text empty prints its number.
        if (text[0] != '\0') {
            XPuts(text);
        } else {
            XPutNum(static_cast<uint32_t>(value));
        }
        return false;
    }
    case kMark: {
        // A mark is three bytes long, and byCheckIfMark wants to see it from its first byte.
        XBackC(1);
        const uint8_t mark = byCheckIfMark();
        switch (mark) {
        case 'i':
            IfMain();
            break;
        case '$':
            // The end mark closes a called message or the whole text; bExitOrRet tells which.
            return bExitOrRet();
        case 'e':
            ElseMain();
            break;
        case '{':
            break;
        case '}':
            EndIfMain();
            break;
        default:
            m_dwStop = 1;
            break;
        }
        return false;
    }
    case 0x08:
    case 0x09:
    case 0x0A:
        XPutC(c);
        return false;
    case 0x1A:
    // 'C', 'V' and 'W' are passed on to the output with their escape byte; 'K', 'k' and 'H' only
    // switch modes here and leave nothing in the text.
    case 0x1B: {
        const uint8_t d = byXGetC();
        if (d == 'C' || d == 'V' || d == 'W') {
            XPutC(c);
            XPutC(d);
        } else if (d == 'K') {
            m_dwKatakana = 1;
        } else if (d == 'k') {
            m_dwKatakana = 1;
            m_dwHalfWidth = 1;
        } else if (d == 'H') {
            m_dwKatakana = 0;
            m_dwHalfWidth = 0;
        }
        return false;
    }
    case 0x1C:
    case 0x1D: {
        const uint8_t d = byXGetC();
        // The opening form carries one more byte, which is copied unread so that it is not taken
        // for a control byte.
        if (d == '[') {
            XPutC(c);
            XPutC(d);
            XPutC(byXGetC());
        } else if (d == ']') {
            XPutC(c);
            XPutC(d);
        }
        return false;
    }
    default:
        return false;
    }
}

bool CDavrMessageManager::isExtraCommand()
{
    const uint8_t c = byXGetC();
    switch (c) {
    case 'C':
        // Calls and jumps have separate counters. A message that jumps back to itself would
        // otherwise loop; once the count passes kCallLimit the command no longer moves the reading
        // position.
        if (++m_dwCallCount <= kCallLimit) {
            CallMessage();
        }
        return false;
    case 'J':
        if (++m_dwJumpCount <= kCallLimit) {
            dwSetMsgOffset(wXGetW());
        }
        return false;
    case 'F':
        DoExtraFunc();
        return false;
    case 'R':
        // The value is stored before the return, which then works just like an end mark.
        m_anRetVal[0] = iGetParam(nullptr, 0);
        return bExitOrRet();
    case 'S': {
        // Passes over n stretches, each up to and including its end mark: with n = 2 reading goes
        // on after the second one. Zero or a negative n skips nothing.
        const int32_t n = iGetParam(nullptr, 0);
        for (int32_t i = 0; i < n && m_dwStop == 0; ++i) {
            SerchEndMark();
        }
        return false;
    }
    default:
        return false;
    }
}

void CDavrMessageManager::CallMessage()
{
    // A call needs two stack places, position and section; with fewer left the target word is read
    // and dropped, so that reading goes on behind it.
    if (kStackSize - m_dwStackDepth < 2) {
        wXGetW();  // no room for the way back: the call is skipped
        return;
    }
    // The way back lies behind the two-byte target, which is still unread: with the word at 100
    // the position saved is 102. bExitOrRet pops in the opposite order, section first.
    Push(m_dwReadPos + 2);
    Push(m_dwCurrentSection);
    dwSetMsgOffset(wXGetW());
}

// Reads a mark (kMark twice, then a number from 4 to 9) and answers a letter for it. Without one
// it answers kNoMark and puts back all it read, so callers can try it at any place. Block ends and
// elses also look at the mark behind them, and may consume it.
uint8_t CDavrMessageManager::byCheckIfMark()
{
    using namespace msg_interp;
    if (byXGetC() != kMark) {
        XBackC(1);
        return kNoMark;
    }
    if (byXGetC() != kMark) {
        XBackC(2);
        return kNoMark;
    }
    const uint8_t n = byXGetC();
    if (n < 4 || n > 9) {
        XBackC(3);
        return kNoMark;
    }
    switch (n) {
    case 4:
    case 9:
        return 'i';
    case 5:
        return '$';
    case 6:
        return '{';
    case 7: {
        // A block end met while looking ahead from another one is answered at once. Thus in 7, 7,
        // 8 the first end does not reach across the second to the else.
        if (m_bLookahead) {
            m_bLookahead = false;
            return '}';
        }
        if (!bEnterNest()) {
            return '}';
        }
        m_bLookahead = true;
        const uint8_t next = byCheckIfMark();
        m_bLookahead = false;
        LeaveNest();
        // An end directly followed by an else counts as one 'e', both marks consumed. Any other
        // mark found is put back for the next read: 7, 5 gives '}' now and '$' next.
        if (next == 'e') {
            return 'e';
        }
        if (next != kNoMark) {
            XBackC(3);
        }
        return '}';
    }
    default: {  // 8: else
        if (!bEnterNest()) {
            return 'e';
        }
        const uint8_t next = byCheckIfMark();
        LeaveNest();
        // Else followed by if is answered as a plain 'i', with reading placed at the condition. An
        // opening brace is swallowed with the else; other marks are put back.
        if (next == 'i') {
            return 'i';
        }
        if (next != '{' && next != kNoMark) {
            XBackC(3);
        }
        return 'e';
    }
    }
}

// Starts right behind the if mark, at the condition. A false condition skips through the branch's
// end mark; a true one leaves reading at the branch and counts it in m_wIfDepth, by which ElseMain
// later knows that a branch was taken.
void CDavrMessageManager::IfMain()
{
    if (!bEnterNest()) {
        return;
    }
    if (!isIfCheck()) {
        m_wIfDepth = 0;
        SerchEndMark();
    } else {
        const uint8_t mark = byCheckIfMark();
        // A second if directly behind the first is tested at once; other marks go back to be
        // handled by the main loop.
        if (mark == 'i') {
            IfMain();
        } else if (msg_interp::isMarkOf(mark, "$e{}")) {
            XBackC(3);
        }
        ++m_wIfDepth;
    }
    LeaveNest();
}

void CDavrMessageManager::ElseMain()
{
    // A count above zero means the branch before this else has run, so its block is passed over.
    // At zero nothing is skipped and the else block is read as normal text.
    if (m_wIfDepth > 0) {
        isSerchEndIf(1);
    }
}

void CDavrMessageManager::EndIfMain()
{
    // An end mark can arrive with the count at zero, as after an else block that was run because
    // the condition failed; the test keeps it from going below.
    if (m_wIfDepth > 0) {
        --m_wIfDepth;
    }
}

bool CDavrMessageManager::bExitOrRet()
{
    uint32_t section = 0;
    Pop(section);
    // The bottom marker has no position under it, so it must be recognised before the second Pop.
    if (section == kStackBottom) {
        return true;
    }
    // Data is read again only when the caller lies in another section; the position is set
    // afterwards, as it counts within that section.
    if (section != m_dwCurrentSection) {
        ReadMsgData(section);
    }
    uint32_t position = 0;
    Pop(position);
    m_dwReadPos = position;
    return false;
}

// Moves reading just behind the end mark of the present branch. An inner if brings its own end
// mark, which the recursion uses up: in "if a $ b $" the first '$' belongs to the inner if and the
// second ends the search.
void CDavrMessageManager::SerchEndMark()
{
    using namespace msg_interp;
    if (!bEnterNest()) {
        return;
    }
    for (uint32_t i = 0; i < kLoopLimit && m_dwStop == 0; ++i) {
        const uint8_t mark = byCheckIfMark();
        if (mark == '$') {
            break;
        }
        if (mark == 'i') {
            SerchEndMark();
            continue;
        }
        if (byXGetC() == kCommand) {
            const uint8_t c = byXGetC();
            // Jump and call carry a two-byte target. It is passed as a word, since its bytes could
            // otherwise look like the start of a mark.
            if (c == 'J' || c == 'C') {
                wXGetW();
            }
        }
    }
    LeaveNest();
}

// Finds the '}' that closes level open blocks. From level 1, "if { } }" counts 2, 1, 0 and stops
// behind the last brace. An 'e' leaves the level alone, because "} else {" closes one block and
// opens another. False means a limit or m_dwStop ended the search.
bool CDavrMessageManager::isSerchEndIf(int32_t level)
{
    // The next mark, passing over one byte after each place that holds none.
    auto nextMark = [this]() {
        for (uint32_t k = 0; k < kLoopLimit && m_dwStop == 0; ++k) {
            const uint8_t mark = byCheckIfMark();
            if (mark != kNoMark) {
                return mark;
            }
            byXGetC();
        }
        return kNoMark;
    };
    for (uint32_t i = 0; i < kLoopLimit && m_dwStop == 0; ++i) {
        const uint8_t mark = nextMark();
        if (mark == '}') {
            if (--level <= 0) {
                return true;
            }
        } else if (mark == 'i') {
            // An if without a brace has no '}' to count, so two end marks are passed instead.
            if (nextMark() == '{') {
                ++level;
            } else {
                SerchEndMark();
                SerchEndMark();
            }
        }
    }
    return false;
}

// Joins conditions strictly from left to right, with no precedence of '&' over '|': "1 | 0 & 0" is
// (1 | 0) & 0 and gives false. A part that cannot change the result is still read by isSkipCheck,
// to bring reading to the next join.
bool CDavrMessageManager::isIfCheck()
{
    using namespace msg_interp;
    bool value = isCheckTrue();
    for (uint32_t i = 0; i < kLoopLimit; ++i) {
        if (byXGetC() != kCondJoin) {
            XBackC(1);
            break;
        }
        const uint8_t op = byXGetC();
        if (op == '&') {
            if (value) {
                value = isCheckTrue();
            } else {
                isSkipCheck();
            }
        } else if (op == '|') {
            if (!value) {
                value = isCheckTrue();
            } else {
                isSkipCheck();
            }
        }
    }
    return value;
}

bool CDavrMessageManager::isCheckTrue()
{
    using namespace msg_interp;
    const int32_t a = iGetParam(nullptr, 0);
    if (byXGetC() != kRelation) {
        XBackC(1);
        // Without a relation the operand itself is the test, true when not zero.
        return a != 0;
    }
    const uint8_t rel = byXGetC();
    // The right side is read before the relation is judged, so an unknown one gives false with its
    // operand already consumed.
    const int32_t b = iGetParam(nullptr, 0);
    switch (rel) {
    case '!':
        return a != b;
    case '<':
        return a < b;
    case '=':
        return a == b;
    case '>':
        return a > b;
    case '{':
        return a <= b;
    case '}':
        return a >= b;
    default:
        return false;
    }
}

// Has to follow the same form as isCheckTrue, operand, relation, operand, or the rest of the
// condition would be read from the wrong place. With skip 1 an object parameter passes its column
// byte without asking the source.
void CDavrMessageManager::isSkipCheck()
{
    using namespace msg_interp;
    iGetParam(nullptr, 1);
    if (byXGetC() != kRelation) {
        XBackC(1);
        return;
    }
    byXGetC();
    iGetParam(nullptr, 1);
}

// Works from left to right without precedence: 2 + 3 * 4 gives 20. The operands share one text
// buffer, so the last to write a text leaves the one that stays. At the nesting limit the answer
// is 0 with nothing read.
int32_t CDavrMessageManager::iGetParam(char* text, int32_t skip)
{
    using namespace msg_interp;
    if (!bEnterNest()) {
        return 0;
    }
    int32_t value = iGetParamSub(text, skip);
    for (uint32_t i = 0; i < kLoopLimit; ++i) {
        if (byXGetC() != kJoin) {
            XBackC(1);
            break;
        }
        const uint8_t op = byXGetC();
        const int32_t w = iGetParamSub(text, skip);
        // 32-bit wrapping arithmetic, as the console computed it.
        const uint32_t uv = static_cast<uint32_t>(value);
        const uint32_t uw = static_cast<uint32_t>(w);
        switch (op) {
        case '+':
            value = static_cast<int32_t>(uv + uw);
            break;
        case '-':
            value = static_cast<int32_t>(uv - uw);
            break;
        case '*':
            value = static_cast<int32_t>(uv * uw);
            break;
        case '/':
            if (w == -1) {
                // A divisor of zero leaves the value as it was, here and for the remainder: 7 / 0
                // stays 7.
                value = static_cast<int32_t>(0u - uv);  // INT_MIN / -1 stays INT_MIN
            } else if (w != 0) {
                value /= w;
            }
            break;
        case '%':
            if (w == -1) {
                // INT_MIN % -1 is undefined in C++, and every remainder by -1 is 0 anyway.
                value = 0;
            } else if (w != 0) {
                value %= w;
            }
            break;
        default:
            break;
        }
    }
    LeaveNest();
    return value;
}

int32_t CDavrMessageManager::iGetDigitParam(uint8_t first)
{
    // Room for the first digit, ten more and the terminator. When first is '%' it only introduces
    // the number and is not stored.
    char digits[12] = {};
    uint32_t n = 0;
    if (first >= '0' && first <= '9') {
        digits[n++] = static_cast<char>(first);
    }
    for (uint32_t i = 0; i < 10; ++i) {
        const uint8_t b = byXGetC();
        if (b < '0' || b > '9') {
            // The byte that ends the number belongs to whatever follows and is put back.
            XBackC(1);
            break;
        }
        digits[n++] = static_cast<char>(b);
    }
    return atoi2(digits);
}

// Writes one half-width kana as a two-byte character. A voicing mark behind it is merged into the
// same character: 0xB6 then 0xDE goes to Han2zen as a pair, and the mark is not written again by
// itself.
void CDavrMessageManager::WriteZenkaku(uint8_t c)
{
    using namespace msg_interp;
    uint16_t code = 0;
    if (c == kVoicedMark || c == kSemiVoicedMark) {
        code = (c == kVoicedMark) ? kWideVoiced : kWideSemiVoiced;
    } else {
        uint8_t mark = byXGetC();
        if (mark != kVoicedMark && mark != kSemiVoicedMark) {
            XBackC(1);
            mark = 0;
        }
        code = Han2zen(c, mark, static_cast<int32_t>(m_dwKatakana));
    }
    // High byte first, as Shift-JIS stores it: 0x814A becomes 0x81, 0x4A.
    XPutC(static_cast<uint8_t>(code >> 8));
    XPutC(static_cast<uint8_t>(code & 0xFF));
}
