// The message decompiler: reads the byte-code the compiler writes back into source, following the
// interpreter's kana modes; any other byte-code is refused.
#include <algorithm>
#include <cstdio>
#include <set>

#include "core/lowlib/big_endian.h"
#include "message_compiler/msg_columns.h"
#include "message_compiler/msg_compiler.h"
#include "message_compiler/msg_cp932.h"
#include "message_compiler/msg_parse.h"
#include "text/davr_message_manager.h"
#include "text/string_util.h"
#include "text/message_file.h"
#include "text/msg_bytecode.h"

namespace msgc {

namespace msg_decompile {

using namespace msg_code;

class CEntryReader {
public:
    // start and end are offsets into the whole image, end excluded. The reader keeps a reference
    // to the image, which has to outlive it.
    CEntryReader(const std::vector<uint8_t>& image, size_t start, size_t end) : m_Image(image), m_uiPos(start), m_uiEnd(end) {}

    std::string m_strError;
    bool bFailed() const { return !m_strError.empty(); }
    bool bAtEnd() const { return m_uiPos >= m_uiEnd; }

    // One alternative in one of three forms: guarded (cond and text), select (text before it,
    // select, cases and the default in fallback), or plain text with neither flag. bMessage never
    // sets both flags, since a guarded text may not run into a select.
    struct SAlt {
        bool bGuard = false;
        std::string cond;
        std::string text;
        bool bSelect = false;
        std::string select;
        std::vector<std::string> cases;
        std::string fallback;
    };

    // The select at the read position (its guard, default, command and cases); false when the bytes
    // are not one.
    bool bSelect(SAlt& alt)
    {
        // Set before anything is checked, so a failed attempt leaves alt half filled and the
        // caller has to discard it or give up.
        alt.bSelect = true;
        // Skips the three bytes of the if mark, which the caller has already seen at this
        // position.
        m_uiPos += 3;
        // The guard of a select holds when its value fits no case: for three cases on num0 it
        // reads num0 < 0 | num0 >= 3, with the byte '}' standing for >=. Its last operand is
        // therefore the number of cases.
        const std::string e1 = strExpr();
        Expect(kRelation);
        Expect('<');
        const std::string zero = strExpr();
        Expect(kCondJoin);
        Expect('|');
        const std::string e2 = strExpr();
        Expect(kRelation);
        Expect('}');
        const std::string count = strExpr();
        // Both halves have to test the same expression, against 0 and against a plain number. The
        // limit of four digits keeps the later stoul within range.
        if (e1 != e2 || zero != "0" || count.empty() || count.size() > 4 ||
            count.find_first_not_of("0123456789") != std::string::npos) {
            return Fail("not a select");
        }
        alt.select = e1;
        bool unused = false;
        // The default comes first in the byte-code, as the text of the guard; the command and the
        // cases follow it.
        alt.fallback = strText(false, unused);
        Expect(kCommand);
        Expect('S');
        if (!bFailed() && strExpr() != e1) {
            Fail("the select's value differs from its test");
        }
        const uint32_t k = bFailed() ? 0 : static_cast<uint32_t>(std::stoul(count));
        // The command itself holds no count, so the number from the guard decides how many texts
        // are read, each up to its own end mark.
        for (uint32_t i = 0; i < k && !bFailed(); ++i) {
            alt.cases.push_back(strText(false, unused));
        }
        return !bFailed();
    }

    // The alternatives of the entry as source lines after "message N".
    bool bMessage(uint32_t n, std::string& out)
    {
        std::vector<SAlt> alts;
        while (!bAtEnd() && !bFailed()) {
            SAlt alt;
            // A select with no text before it begins with its guard, as a guarded alternative does.
            const size_t here = m_uiPos;
            // A guard such as num0 < 5 starts with the same mark, so the select is tried first and
            // a failure only means that this is something else. Nothing may follow a select, hence
            // the break.
            if (bPeekMark(kIfMark) && bSelect(alt)) {
                alts.push_back(std::move(alt));
                break;
            }
            // Undoes the failed attempt: position, error and the partly filled alternative. A byte
            // that is really wrong is met again by the reading below.
            m_uiPos = here;
            m_strError.clear();
            alt = SAlt{};
            if (bPeekMark(kIfMark)) {
                m_uiPos += 3;
                alt.bGuard = true;
                alt.cond = strCondition();
            }
            bool atIf = false;
            // An if mark may interrupt unguarded text alone, where it starts a select after the
            // text. Inside a guarded text it is an error.
            alt.text = strText(!alt.bGuard, atIf);
            if (atIf) {
                const std::string before = alt.text;
                // The result can be ignored because a failure stays in m_strError, which is tested
                // after the loop.
                bSelect(alt);
                alt.text = before;
            }
            alts.push_back(std::move(alt));
            if (alts.back().bSelect) {
                break;
            }
        }
        if (bFailed()) {
            return false;
        }
        if (!bAtEnd()) {
            return Fail("bytes after the message's end");
        }
        // The unguarded end mark the compiler adds after a last guard.
        if (alts.size() > 1 && alts[alts.size() - 2].bGuard && !alts.back().bGuard && !alts.back().bSelect &&
            alts.back().text.empty()) {
            // Without this every message that ends in a guard would gain an "else:" line. An else
            // with empty text has the same form and is dropped too; nothing is shown in either
            // case.
            alts.pop_back();
        }
        // Writing starts after the whole entry has been read, so an entry that fails adds nothing
        // to out.
        out += "message " + std::to_string(n);
        if (alts.size() == 1 && !alts[0].bGuard && !alts[0].bSelect) {
            out += ": " + alts[0].text + "\n";
            return true;
        }
        out += "\n";
        for (const SAlt& alt : alts) {
            if (alt.bGuard) {
                out += "  when " + alt.cond + ": " + alt.text + "\n";
            } else if (alt.bSelect) {
                out += "  select " + alt.select + ": " + alt.text + "\n";
                for (const std::string& c : alt.cases) {
                    out += "    case: " + c + "\n";
                }
                if (!alt.fallback.empty()) {
                    out += "    default: " + alt.fallback + "\n";
                }
            } else {
                out += "  else: " + alt.text + "\n";
            }
        }
        return true;
    }

private:
    // Keeps the first error, since later ones are often its consequences. The position counts from
    // the start of the image, not of the entry. The result is false so that callers can return it
    // directly.
    bool Fail(const std::string& what)
    {
        if (m_strError.empty()) {
            m_strError = what + " at byte " + std::to_string(m_uiPos);
        }
        return false;
    }
    // Looking past the entry's end gives 0, so a lookahead does not see the next entry's bytes. A
    // real zero byte looks the same, which is why the end itself is tested with bAtEnd.
    uint8_t byPeek(size_t ahead = 0) const { return (m_uiPos + ahead < m_uiEnd) ? m_Image[m_uiPos + ahead] : 0; }
    // At the end the position stays where it is, so a loop around this call has to stop on bFailed
    // or on a peeked byte.
    uint8_t byGet()
    {
        if (m_uiPos >= m_uiEnd) {
            Fail("the message ends early");
            return 0;
        }
        return m_Image[m_uiPos++];
    }
    void Expect(uint8_t b)
    {
        if (byGet() != b) {
            Fail("unexpected byte");
        }
    }
    bool bPeekMark(uint8_t n) const { return byPeek() == kMark && byPeek(1) == kMark && byPeek(2) == n; }

    // Reads one literal or parameter and returns it as written in an expression, without braces.
    // The first byte decides: a digit starts a literal, kParam a parameter, and anything else is
    // refused.
    std::string strOperand()
    {
        const uint8_t b = byGet();
        if (b >= '1' && b <= '9') {
            std::string digits(1, static_cast<char>(b));
            // Stops after eleven digits and leaves any further ones unread. A leading 0 is a
            // complete literal below, so digits after it are not joined to it either.
            while (byPeek() >= '0' && byPeek() <= '9' && digits.size() < 11) {
                digits += static_cast<char>(byGet());
            }
            return digits;
        }
        if (b == '0') {
            return "0";
        }
        if (b != kParam) {
            Fail("not an operand");
            return {};
        }
        const uint8_t code = byGet();
        if (code >= kFirstObjectCode && code < kEndObjectCodes) {
            // Codes below kFirstForeignCode come in groups of ten for each kind, those from there
            // on in groups of five. An offset of 23 from kFirstObjectCode thus gives kind 2, the
            // district.
            const auto kind = static_cast<EMsgObjectKind>(code < kFirstForeignCode ? (code - kFirstObjectCode) / 10
                                                                                    : MSG_OBJ_FOREIGNER_FORCE + (code - kFirstForeignCode) / 5);
            const uint32_t slot = code - uiMsgObjectFirstCode(kind);
            // A group of ten has one code more than there are slots, so a code in the right group
            // can still be invalid.
            if (slot >= kMsgArgSlots) {
                Fail("slot 9");
                return {};
            }
            std::string name = std::string(pszKindName(kind)) + std::to_string(slot) + ".";
            const uint8_t c = byGet();
            // Has to come before the column test, because this byte is followed by an expression
            // instead of naming a column. For other kinds it goes through the ordinary column
            // test.
            if (kind == MSG_OBJ_PERSON && c == kSkillColumnCode) {
                return name + "skill(" + strExpr() + ")";
            }
            // The limit is the kind's real column count, not the length of its name table, so
            // columns without a name pass and are printed as "#N".
            if (c < kColumnBase || c - kColumnBase >= static_cast<int32_t>(uiMsgObjectColumnCount(kind))) {
                Fail("column out of range");
                return {};
            }
            return name + strColumnName(kind, static_cast<uint32_t>(c - kColumnBase));
        }
        if (code >= kFirstNumberCode && code < kFirstNumberCode + kMsgArgSlots) {
            return "num" + std::to_string(code - kFirstNumberCode);
        }
        if (code >= kFirstTextCode && code < kFirstTextCode + kMsgArgSlots) {
            return "text" + std::to_string(code - kFirstTextCode);
        }
        if (code >= kFirstCheckCode) {
            const uint32_t n = code - kFirstCheckCode;
            std::string s = "check" + std::to_string(n);
            // The check's number decides what follows its code: an expression, nothing, or one or
            // two objects of a fixed kind.
            const SMsgCheckShape shape = MsgCheckShape(n);
            if (shape.eForm == MSG_CHECK_EXPR) {
                return s + "(" + strExpr() + ")";
            }
            if (shape.eForm == MSG_CHECK_NONE) {
                return s;
            }
            const uint32_t count = (shape.eForm == MSG_CHECK_TWO_OBJECTS) ? 2 : 1;
            s += "(";
            for (uint32_t i = 0; i < count; ++i) {
                Expect(kParam);
                // The cast makes a code below the kind's first one wrap to a large value, one
                // below giving 255, so the single comparison after it refuses codes on both sides
                // of the slots.
                const uint32_t slot = static_cast<uint8_t>(byGet() - uiMsgObjectFirstCode(shape.eKind));
                if (slot >= kMsgArgSlots) {
                    Fail("test operand out of range");
                }
                s += (i > 0 ? ", " : "") + std::string(pszKindName(shape.eKind)) + std::to_string(slot);
            }
            return s + ")";
        }
        Fail("unknown parameter code");
        return {};
    }
    // Operands stay in the order of the bytes and no parentheses are written, since source
    // expressions are worked out from left to right: num0 + 1 * 2 means (num0 + 1) * 2. Equal
    // byte-code gives equal strings, on which the comparisons in bSelect rely.
    std::string strExpr()
    {
        std::string s = strOperand();
        while (!bFailed() && byPeek() == kJoin) {
            m_uiPos++;
            const char op = static_cast<char>(byGet());
            if (op != '+' && op != '-' && op != '*' && op != '/' && op != '%') {
                Fail("unknown operator");
            }
            s += std::string(" ") + op + " " + strOperand();
        }
        return s;
    }
    // A condition has no end mark. It is over at the first byte after a term that is not
    // kCondJoin, and the text starts with that byte.
    std::string strCondition()
    {
        std::string s;
        for (;;) {
            s += strExpr();
            if (byPeek() == kRelation) {
                m_uiPos++;
                const char rel = static_cast<char>(byGet());
                // Relations are one byte each: '!', '{' and '}' stand for the two-character ones,
                // while '<', '>' and '=' stand for themselves.
                const char* text = (rel == '!') ? "!=" : (rel == '{') ? "<=" : (rel == '}') ? ">=" : nullptr;
                std::string relText = text != nullptr ? text : std::string(1, rel);
                if (text == nullptr && rel != '<' && rel != '>' && rel != '=') {
                    Fail("unknown relation");
                }
                s += " " + relText + " " + strExpr();
            }
            if (bFailed() || byPeek() != kCondJoin) {
                return s;
            }
            m_uiPos++;
            const char join = static_cast<char>(byGet());
            if (join != '&' && join != '|') {
                Fail("unknown join");
            }
            s += std::string(" ") + join + " ";
        }
    }
    void AppendChar(std::string& out, std::string_view bytes)
    {
        char32_t cp = 0;
        if (!bDecodeCp932(bytes, cp)) {
            Fail("not a Shift-JIS character");
            return;
        }
        // These three have a meaning in source text, so they get a backslash to be read back as
        // plain characters.
        if (cp == '{' || cp == '}' || cp == '\\') {
            out += '\\';
        }
        AppendUtf8(out, cp);
    }
    // Text up to and including its end mark; with ifStops an if mark ends it too (left unread).
    std::string strText(bool ifStops, bool& atIf)
    {
        std::string out;
        // Both modes are local, so each text, including each case of a select, starts without
        // them.
        bool katakana = false;
        bool halfWidth = false;
        atIf = false;
        while (!bFailed()) {
            if (bAtEnd()) {
                Fail("the text has no end mark");
                break;
            }
            const uint8_t b = byGet();
            // A byte below 0x20 ends katakana mode. This has to happen before the switch, where an
            // escape may turn the mode on again; half width lasts until its own escape ends it.
            if (b < 0x20) {
                katakana = false;
            }
            if (b == kMark) {
                if (byPeek() == kMark && byPeek(1) == kEndMark) {
                    m_uiPos += 2;
                    break;
                }
                if (ifStops && byPeek() == kMark && byPeek(1) == kIfMark) {
                    // Steps back onto the first byte of the mark, because bSelect skips all three.
                    m_uiPos -= 1;
                    atIf = true;
                    break;
                }
                Fail("a mark the compiler does not write");
                break;
            }
            // In the cases below, continue goes on with the next byte of the text, while break
            // leaves the switch for the character handling after it.
            switch (b) {
            case kNothing:
                continue;
            case kCommand: {
                const uint8_t c = byGet();
                // The message number is stored high byte first: 0x13 0x88 is 5000. The two reads
                // are separate statements because their order within one expression would not be
                // fixed.
                const uint32_t n = static_cast<uint32_t>(byGet()) << 8;
                const uint32_t target = n | byGet();
                if (c != 'C' && c != 'J') {
                    Fail("unknown command");
                }
                out += (c == 'C' ? "{call " : "{jump ") + std::to_string(target) + "}";
                continue;
            }
            case kParam:
                // The same lead byte introduces colours, fonts and values, so the byte after it is
                // peeked at before anything is consumed.
                if (byPeek() == kColourCode) {
                    m_uiPos++;
                    std::string digits;
                    while (byPeek() >= '0' && byPeek() <= '9') {
                        digits += static_cast<char>(byGet());
                    }
                    Expect('x');
                    // Colour 0 is printed as the closing code: "0x" gives {/color}, "12x" gives
                    // {color 12}.
                    out += (digits == "0") ? std::string("{/color}") : "{color " + digits + "}";
                } else if (byPeek() == kFontCode) {
                    m_uiPos++;
                    const uint8_t h = byGet();
                    out += (h == 'h') ? "{half}" : "{/half}";
                    if (h != 'h' && h != 'z') {
                        Fail("unknown font code");
                    }
                } else {
                    // Gives the lead byte back, since strOperand expects to read it itself.
                    m_uiPos--;
                    out += "{" + strOperand() + "}";
                }
                continue;
            case 0x0A:
                // A text has to stay on one source line, so a line feed is written as an escape.
                out += "\\n";
                continue;
            case kEsc: {
                const uint8_t c = byGet();
                // The escapes write nothing themselves; they change how the kana bytes after them
                // are decoded.
                if (c == 'K') {
                    katakana = true;
                } else if (c == 'k') {
                    katakana = true;
                    halfWidth = true;
                } else if (c == 'H') {
                    halfWidth = false;
                } else {
                    Fail("unknown escape");
                }
                continue;
            }
            case kLink: {
                const uint8_t c = byGet();
                if (c == ']') {
                    out += "{/link}";
                    continue;
                }
                // An opening link repeats the lead byte and then has 'I' and eight digits, so
                // 00000042 becomes {link 42}. The digits are checked before stoul, which would
                // throw on a text without any.
                Expect(kLink);
                Expect('I');
                std::string digits;
                for (int i = 0; i < 8; ++i) {
                    digits += static_cast<char>(byGet());
                }
                if (c != '[' || digits.find_first_not_of("0123456789") != std::string::npos) {
                    Fail("not a link");
                    continue;
                }
                out += "{link " + std::to_string(std::stoul(digits)) + "}";
                continue;
            }
            default:
                break;
            }
            if (b < 0x20) {
                Fail("a control byte the compiler does not write");
                break;
            }
            // Single-byte kana. In half width they are kept as they are; otherwise each stands for
            // a full-width character, hiragana or katakana according to the mode.
            if (b >= 0xA6 && b <= 0xDF) {
                if (halfWidth) {
                    AppendChar(out, std::string(1, static_cast<char>(b)));
                    continue;
                }
                uint8_t mark = byPeek();
                // A following 0xDE or 0xDF is the voicing mark of this kana and is consumed with
                // it, so B6 DE becomes one character and not two.
                if (mark == 0xDE || mark == 0xDF) {
                    m_uiPos++;
                } else {
                    mark = 0;
                }
                const uint16_t code = Han2zen(b, mark, katakana ? 1 : 0);
                const char pair[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
                AppendChar(out, std::string_view(pair, 2));
                continue;
            }
            if (string_util::IsZenkaku(b)) {
                const uint8_t t = byGet();
                const uint32_t code = static_cast<uint32_t>(b) << 8 | t;
                // Button pictures occupy two-byte codes, so they are picked out before the pair is
                // decoded as a character: 87 5F gives {key 875F}.
                if (isKeyGuideCode(code)) {
                    char hex[8];
                    std::snprintf(hex, sizeof(hex), "%04X", code);
                    out += std::string("{key ") + hex + "}";
                } else {
                    const char pair[2] = {static_cast<char>(b), static_cast<char>(t)};
                    AppendChar(out, std::string_view(pair, 2));
                }
                continue;
            }
            AppendChar(out, std::string(1, static_cast<char>(b)));
        }
        return out;
    }

    const std::vector<uint8_t>& m_Image;
    size_t m_uiPos;
    size_t m_uiEnd;
};

}  // namespace msg_decompile

bool bDecompile(const SectionImages& sections, std::string& source, std::string& error)
{
    using namespace msg_decompile;
    // After a failure source still holds the messages read before the bad one, so the caller has
    // to go by the result.
    source.clear();
    for (uint32_t k = 0; k < kSectionCount; ++k) {
        const std::vector<uint8_t>& image = sections[k];
        if (image.size() < kMessageFileHeaderSize) {
            error = "section " + std::to_string(k) + ": no header";
            return false;
        }
        const uint32_t count = wReadBe16(image.data());
        // The offsets follow the header, one for each entry, and the texts follow the offsets. An
        // offset below tableEnd would point into the table and is refused.
        const size_t tableEnd = kMessageFileHeaderSize + static_cast<size_t>(kMessageOffsetSize) * count;
        if (tableEnd > image.size()) {
            error = "section " + std::to_string(k) + ": the offset table passes the end";
            return false;
        }
        // The file stores where entries start but not how long they are. Entries may share an
        // offset, and the set keeps such a start once.
        std::set<size_t> starts;
        std::vector<uint32_t> offsets(count);
        for (uint32_t e = 0; e < count; ++e) {
            offsets[e] = uiReadBe32(&image[kMessageFileHeaderSize + kMessageOffsetSize * e]);
            if (offsets[e] < tableEnd || offsets[e] >= image.size()) {
                error = "section " + std::to_string(k) + ": entry " + std::to_string(e) + " lies outside the file";
                return false;
            }
            starts.insert(offsets[e]);
        }
        if (count == 0) {
            continue;
        }
        source += "section " + std::to_string(k) + "\n";
        // The image's end closes the last entry. Each offset is below it, so upper_bound always
        // finds a larger value.
        starts.insert(image.size());
        for (uint32_t e = 0; e < count; ++e) {
            const size_t start = offsets[e];
            // An entry ends at the next larger start, whatever its place in the table. With
            // offsets 100, 130, 100 and 150 bytes, entries 0 and 2 end at 130 and entry 1 at 150.
            const size_t end = *starts.upper_bound(start);
            // The position right after the table is part of the test: an empty text stored
            // elsewhere is a message of its own and is still printed.
            if (start == tableEnd && end - start == 3 && image[start] == kMark && image[start + 1] == kMark &&
                image[start + 2] == kEndMark) {
                continue;  // the shared empty entry of numbers without a message
            }
            CEntryReader reader(image, start, end);
            // Section 1, entry 3 is message 5003. Skipped entries still count, so the numbers keep
            // their gaps.
            const uint32_t n = k * CDavrMessageManager::kSectionSize + e;
            if (!reader.bMessage(n, source)) {
                error = "message " + std::to_string(n) + ": " + reader.m_strError;
                return false;
            }
        }
    }
    return true;
}

}  // namespace msgc
