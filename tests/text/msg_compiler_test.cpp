// The message compiler and decompiler: a round trip over generated sources, the layout the
// interpreter relies on, and the checks that refuse what the interpreter could not run.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "message_compiler/msg_columns.h"
#include "text/msg_source_fixture.h"

namespace msg_compiler_test {

using msg_test::Sjis;

// Generates canonical message source (the form the decompiler writes) from a fixed seed.
class CSourceGenerator {
public:
    // The seed fixes the whole sequence of draws, so a seed reported by a failing test builds the
    // same source again.
    explicit CSourceGenerator(uint32_t seed) : m_Rng(seed) {}

    // Messages whose text is characters only, with their expected output (UTF-8).
    std::map<uint32_t, std::string> plainTexts;

    // Sections and entries come out in ascending order, as the round trip compares the text
    // exactly. A call or jump can only name a message from leaves, which holds earlier messages
    // that call nothing, so no cycle can arise, every callee exists and calls nest one deep.
    std::string strSource()
    {
        std::string out;
        std::vector<uint32_t> leaves;
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            if (Below(3) == 0) {
                continue;
            }
            // The set sorts the numbers and drops duplicates, so the loop draws until it has count
            // different ones.
            std::set<uint32_t> entries;
            const uint32_t count = 1 + Below(6);
            while (entries.size() < count) {
                // Two draws in three fall in 0 to 39 and lie close together; the third ranges up
                // to 4998 and leaves long gaps of numbers without a message.
                entries.insert(Below(3) == 0 ? Below(4999) : Below(40));
            }
            out += "section " + std::to_string(k) + "\n";
            for (const uint32_t e : entries) {
                const uint32_t n = k * 5000 + e;
                out += strMessage(n, leaves);
                // The compiler refuses to call a number with 05 in either of its two low bytes,
                // such as 5, 261 (0x0105) or 1280 (0x0500), so these never become callees.
                const bool callable = ((n >> 8) & 0xFF) != 5 && (n & 0xFF) != 5;
                if (m_bLastWasLeaf && callable) {
                    leaves.push_back(n);
                }
            }
        }
        return out;
    }

private:
    // Gives 0 to n - 1. n must be at least 1, because n - 1 would wrap to the largest value for 0.
    uint32_t Below(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(m_Rng); }
    template <size_t N>
    const char* Pick(const char* const (&items)[N])
    {
        return items[Below(static_cast<uint32_t>(N))];
    }

    // Slots run from 0 to 8; the compiler refuses slot 9.
    std::string strSlot() { return std::to_string(Below(9)); }
    std::string strObject()
    {
        const auto kind = static_cast<EMsgObjectKind>(Below(MSG_OBJ_KIND_COUNT));
        uint32_t columns = uiMsgObjectColumnCount(kind);
        if (kind == MSG_OBJ_PERSON) {
            // The cap also keeps strObject usable inside conditions and selects, where a computed
            // officer column is refused.
            columns = 150;  // columns past these are written as computed columns
        }
        // Kinds from MSG_OBJ_FOREIGNER_FORCE on take slots 0 to 4 only, so this test depends on
        // the order of the enumeration.
        const std::string slot = std::to_string(Below(kind >= MSG_OBJ_FOREIGNER_FORCE ? 5 : 9));
        return std::string(msgc::pszKindName(kind)) + slot + "." + msgc::strColumnName(kind, Below(columns));
    }
    // Without allowRandom only the first five forms are drawn. The last two hold an expression of
    // their own in parentheses and must end the expression they stand in, so callers allow them
    // only in the last place.
    std::string strOperand(bool allowRandom)
    {
        switch (Below(allowRandom ? 7 : 5)) {
        case 0:
            // The largest literal is 1,999,999,999, which fits a signed 32-bit number, and
            // to_string writes no leading zero, which the compiler would refuse.
            return std::to_string(Below(3) == 0 ? Below(2000000000) : Below(100));
        case 1:
            return "num" + strSlot();
        case 2:
            return strObject();
        case 3:
            return "check" + std::string(Pick({"6", "9", "22"})) + "(officer" + strSlot() + ", officer" + strSlot() + ")";
        case 4:
            return "check" + std::string(Pick({"2", "3", "30", "40(officer1)", "43(city2)", "21(force0, force3)"}));
        case 5:
            return "check49(num" + strSlot() + " - 1)";
        default:
            // The skill column is a computed officer column, which a condition may not contain, so
            // a number slot takes its place there.
            if (m_bInCondition) {
                return "num" + strSlot();
            }
            return "officer" + strSlot() + ".skill(num" + strSlot() + " % 30)";
        }
    }
    std::string strExpr(bool allowRandom)
    {
        // Up to three operands are joined without the forms that must come last; such a form can
        // only follow as the final operand, since nothing may be joined after it.
        std::string s = strOperand(false);
        const uint32_t joins = Below(3);
        for (uint32_t i = 0; i < joins; ++i) {
            s += std::string(" ") + Pick({"+", "-", "*", "/", "%"}) + " " + strOperand(false);
        }
        if (allowRandom && Below(3) == 0) {
            s += " + " + strOperand(true);  // an operand in parentheses ends its expression
        }
        return s;
    }
    std::string strCondition()
    {
        // strOperand reads this flag two calls further down. It has to be cleared again before the
        // guard's text is built, because a text may use computed columns.
        m_bInCondition = true;
        std::string s;
        const uint32_t comparisons = 1 + Below(3);
        for (uint32_t i = 0; i < comparisons; ++i) {
            if (i > 0) {
                s += Below(2) ? " & " : " | ";
            }
            s += strExpr(true);
            // One comparison in four is left without an operator, so a bare value also stands as a
            // condition.
            if (Below(4) != 0) {
                s += std::string(" ") + Pick({"!=", "<", "=", ">", "<=", ">="}) + " " + strExpr(true);
            }
        }
        m_bInCondition = false;
        return s;
    }
    // Text; plain receives the output when the text is characters only.
    std::string strText(const std::vector<uint32_t>& leaves, std::string* plain, bool& leaf)
    {
        // The runs mix single-byte, full-width and half-width characters, so different kinds meet
        // in any order. Those that begin with a digit can directly follow a guard's literal, where
        // the two must be kept apart.
        static const char* const kRuns[] = {
            "abc", "Hello", " ", "0123", "9", ".,!?-=()[]", "ひらがな", "がぎぐ", "ぱぽ", "っゃゅょぁ", "を", "カタカナ",
            "ヴァ", "ガギグゲゴ", "パピ", "ー", "ア", "漢字", "、。「」", "ＡＢＣ", "ｱｲｳ", "ｶﾞｷﾞ", "ﾊﾟ", "｡｢｣", "ｰ",
        };
        std::string s;
        bool onlyChars = true;
        // Zero items are possible and give an empty text.
        const uint32_t items = Below(8);
        bool linkOpen = false;
        for (uint32_t i = 0; i < items; ++i) {
            // Of the 22 values, 0 to 11 give a run of characters, 12 a line break, 13 an escape,
            // 14 to 19 one kind of markup each, and 20 and 21 a call or jump.
            const uint32_t what = Below(22);
            if (what < 12) {
                const std::string run = Pick(kRuns);
                s += run;
                if (plain != nullptr) {
                    *plain += run;
                }
                continue;
            }
            if (what == 12) {
                // The source holds a backslash and an n, while the expected output holds one
                // newline byte.
                s += "\\n";
                if (plain != nullptr) {
                    *plain += "\n";
                }
                continue;
            }
            if (what == 13) {
                const std::string escaped = Pick({"\\{", "\\}", "\\\\"});
                s += escaped;
                // Only the character after the backslash reaches the output, so "\\{" is expected
                // as "{".
                if (plain != nullptr) {
                    *plain += escaped.substr(1);
                }
                continue;
            }
            // Whatever is drawn from here on is not plain characters, so the output is no longer
            // predicted. This holds even when a call is drawn and no callee exists yet, which adds
            // nothing to the text.
            onlyChars = false;
            switch (what) {
            case 14: {
                std::string param = strOperand(true);
                // A bare number in braces is refused as a parameter, and only the literal form
                // starts with a digit, so the draw repeats until another form comes.
                while (param[0] >= '0' && param[0] <= '9') {
                    param = strOperand(true);
                }
                s += "{" + param + "}";
                break;
            }
            case 15:
                s += "{" + strObject() + "}";
                break;
            case 16:
                // Colours 1 to 46 are accepted; the checks below show 47 refused.
                s += Below(3) == 0 ? std::string("{/color}") : "{color " + std::to_string(1 + Below(46)) + "}";
                break;
            case 17:
                s += Below(2) ? "{half}" : "{/half}";
                break;
            case 18:
                s += std::string("{key ") + Pick({"875F", "8765", "8770", "8773", "8774"}) + "}";
                break;
            case 19:
                // Opening and closing alternate, so links never nest. The numbers stop at 494, as
                // 495 is refused.
                s += linkOpen ? "{/link}" : "{link " + std::to_string(Below(495)) + "}";
                linkOpen = !linkOpen;
                break;
            default:
                if (!leaves.empty()) {
                    s += std::string(Below(2) ? "{call " : "{jump ") + std::to_string(leaves[Below(static_cast<uint32_t>(leaves.size()))]) + "}";
                    leaf = false;
                }
                break;
            }
        }
        // An odd number of link items leaves one open, which the compiler would refuse.
        if (linkOpen) {
            s += "{/link}";
        }
        if (plain != nullptr && !onlyChars) {
            plain->clear();
        }
        return s;
    }
    std::string strMessage(uint32_t n, const std::vector<uint32_t>& leaves)
    {
        // One flag covers all texts of the message, so a call in a single alternative is enough to
        // keep the message out of leaves.
        bool leaf = true;
        std::string out = "message " + std::to_string(n);
        const uint32_t form = Below(4);
        if (form < 2) {
            std::string plain;
            const std::string text = strText(leaves, &plain, leaf);
            // An empty plain beside a text that is not empty means markup was used, as in
            // "{half}", and nothing is recorded. When both are empty, the message is expected to
            // give the empty text.
            if (!plain.empty() || text.empty()) {
                plainTexts[n] = plain;
            }
            // strSource reads this after each message, so the early return has to set it as well.
            m_bLastWasLeaf = leaf;
            return out + ": " + text + "\n";
        }
        out += "\n";
        // The guarded form needs at least one guard, up to three; the select form takes none or
        // one before its select.
        const uint32_t whens = (form == 2) ? 1 + Below(3) : Below(2);
        for (uint32_t i = 0; i < whens; ++i) {
            out += "  when " + strCondition() + ": " + strText(leaves, nullptr, leaf) + "\n";
        }
        if (form == 2) {
            if (Below(2) != 0) {
                std::string text = strText(leaves, nullptr, leaf);
                out += "  else: " + (text.empty() ? std::string("x") : text) + "\n";
            }
        } else {
            // The select value may be neither random nor a computed officer column, so it is built
            // without the last two operand forms.
            out += "  select " + strExpr(false) + ": " + strText(leaves, nullptr, leaf) + "\n";
            // At least one case is written, since a select without cases is refused.
            const uint32_t cases = 1 + Below(4);
            for (uint32_t i = 0; i < cases; ++i) {
                out += "    case: " + strText(leaves, nullptr, leaf) + "\n";
            }
            if (Below(2) != 0) {
                const std::string text = strText(leaves, nullptr, leaf);
                out += "    default: " + (text.empty() ? std::string("d") : text) + "\n";
            }
        }
        m_bLastWasLeaf = leaf;
        return out;
    }

    // All choices come from this one stream, so adding or removing a draw changes everything that
    // follows for every seed.
    std::mt19937 m_Rng;
    bool m_bLastWasLeaf = false;
    bool m_bInCondition = false;
};

// The first line where a and b differ, both forms.
std::string strFirstDifference(const std::string& a, const std::string& b)
{
    // One position serves both texts: the lines before it were equal, so they had the same length
    // and the next lines start at the same place.
    size_t start = 0;
    for (;;) {
        const size_t endA = a.find('\n', start);
        const size_t endB = b.find('\n', start);
        const std::string lineA = a.substr(start, endA == std::string::npos ? std::string::npos : endA - start);
        const std::string lineB = b.substr(start, endB == std::string::npos ? std::string::npos : endB - start);
        // The end of either text also stops the search. For equal texts this returns their last
        // line twice.
        if (lineA != lineB || endA == std::string::npos || endB == std::string::npos) {
            return "\n" + lineA + "\n" + lineB;
        }
        start = endA + 1;
    }
}

// Source -> files -> source gives the source back, and compiling it again the same files; texts of
// characters come out of the interpreter as written.
TEST(MsgCompilerRoundTrip, GeneratedSourcesSurviveTheRoundTrip)
{
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        CSourceGenerator generator(seed);
        const std::string source = generator.strSource();
        const msgc::SCompileResult compiled = msgc::Compile(source);
        ASSERT_TRUE(compiled.bOk) << compiled.strError << "\n" << source;
        std::string back;
        std::string error;
        ASSERT_TRUE(msgc::bDecompile(compiled.aSection, back, error)) << error << "\n" << source;
        ASSERT_EQ(back, source) << "first difference: " << strFirstDifference(back, source);
        const msgc::SCompileResult again = msgc::Compile(back);
        ASSERT_TRUE(again.bOk) << again.strError;
        EXPECT_EQ(again.aSection, compiled.aSection);

        msg_test::CTestMessageManager manager;
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            manager.SetSection(k, compiled.aSection[k]);
        }
        ASSERT_TRUE(manager.bInitialize());
        for (const auto& [n, plain] : generator.plainTexts) {
            SCOPED_TRACE(n);
            // The generator keeps its expected text in UTF-8 while the interpreter gives
            // Shift-JIS, so it is converted before the comparison.
            EXPECT_EQ(std::string(manager.strDoMessage(n)), Sjis(plain));
        }
    }
}

// What the compiler refuses, with the reason it gives.
TEST(MsgCompilerChecks, RefusesWhatTheInterpreterCouldNotRun)
{
    // Builds depth calls in a row: messages 10, 20 and so on each call the next, and the last is
    // plain. Steps of ten keep the low byte even, and 650, the highest number used, lies below
    // 1280, so no number contains an 05 byte that would be refused first.
    auto callChain = [](uint32_t depth) {
        std::string s = "section 0\n";
        for (uint32_t i = 1; i <= depth; ++i) {
            s += "message " + std::to_string(i * 10) + ": {call " + std::to_string(i * 10 + 10) + "}\n";
        }
        return s + "message " + std::to_string(depth * 10 + 10) + ": end\n";
    };
    // Ten thousand guards are more than the 9999 items a message may have.
    std::string manyGuards = "section 0\nmessage 1\n";
    for (int i = 0; i < 10000; ++i) {
        manyGuards += "  when num0 = 1: x\n";
    }
    // 120 texts of 2200 bytes make 264,000 bytes. Each message stays under its own limit, so only
    // the size of the section can be the reason for the refusal.
    std::string bigSection = "section 2\n";
    for (int i = 0; i < 120; ++i) {
        bigSection += "message " + std::to_string(10000 + i) + ": " + std::string(2200, 'w') + "\n";
    }
    struct SCase {
        const char* pszName;
        std::string source;
        const char* pszError;
    };
    // The expected error is a part of the full message, so rows that begin with a line number
    // check the position too, and the others only the reason.
    const SCase cases[] = {
        {"message before a section", "message 1: a\n", "line 1: a message before any section"},
        {"number of another section", "section 1\nmessage 1: a\n", "line 2: a message number of section 1"},
        {"twice", "section 0\nmessage 1: a\nmessage 1: b\n", "line 3: message 1 is given twice"},
        {"unknown column", "section 0\nmessage 1: {officer0.nonsense}\n", "unknown column 'nonsense' of officer"},
        {"column out of range", "section 0\nmessage 1: {army0.#12}\n", "column 12 is out of range"},
        {"slot 9", "section 0\nmessage 1: {num9}\n", "the slot is out of range"},
        {"foreign slot 5", "section 0\nmessage 1: {farmy5.name}\n", "the slot is out of range"},
        {"colour", "section 0\nmessage 1: {color 47}\n", "out of range"},
        {"link", "section 0\nmessage 1: {link 495}a{/link}\n", "out of range"},
        {"unclosed link", "section 0\nmessage 1: {link 4}a\n", "{link} is not closed"},
        {"key", "section 0\nmessage 1: {key 8771}\n", "not a button picture code"},
        {"lone brace", "section 0\nmessage 1: a}b\n", "a lone '}'"},
        {"no Shift-JIS", "section 0\nmessage 1: \xF0\x9F\x98\x80\n", "without a Shift-JIS code"},
        {"missing callee", "section 0\nmessage 1: {call 2}\n", "message 2 is called but not given"},
        {"cycle", "section 0\nmessage 1: {call 2}\nmessage 2: {jump 1}\n", "calls or jumps to itself"},
        {"number with 05", "section 0\nmessage 1: {call 5}\nmessage 5: x\n", "cannot be called"},
        {"random select", "section 0\nmessage 1\n  select check1(3): a\n    case: b\n", "may not be random"},
        {"random select inside", "section 0\nmessage 1\n  select num0 + check49(check1(50)): a\n    case: b\n",
         "may not be random"},
        {"select without cases", "section 0\nmessage 1\n  select num0: a\n", "has no case"},
        {"computed column in a condition", "section 0\nmessage 1\n  when num0 = 1 | officer0.skill(2) > 3: a\n",
         "computed officer column"},
        {"computed column in a select", "section 0\nmessage 1\n  select officer0.foreigner_force: a\n    case: b\n",
         "computed officer column"},
        {"greedy operand", "section 0\nmessage 1\n  when check0(5) + 1: a\n", "must end its expression"},
        {"number as a parameter", "section 0\nmessage 1: {12}\n", "a number is text"},
        {"leading zero", "section 0\nmessage 1\n  when num0 = 012: a\n", "may not start with 0"},
        {"after else", "section 0\nmessage 1\n  else: a\n  when num0: b\n", "after the message's last alternative"},
        {"too long", "section 0\nmessage 1: " + std::string(2499, 'a') + "\n", "may reach 2499 bytes"},
        {"too long with parameters", "section 0\nmessage 1: " + std::string(39 * 2, '{') + "\n", "'{' is not closed"},
        {"too many items", manyGuards, "items (at most 9999)"},
        {"calls too deep", callChain(64), "calls nest 64 deep"},
        {"section too big", bigSection, "section 2 takes"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const msgc::SCompileResult result = msgc::Compile(c.source);
        EXPECT_FALSE(result.bOk);
        EXPECT_NE(result.strError.find(c.pszError), std::string::npos) << result.strError;
    }
    // Just within the limits.
    EXPECT_TRUE(msgc::Compile(callChain(63)).bOk);
    // 2498 bytes is the capacity of the manager's ring buffers; the table above has 2499 refused.
    EXPECT_TRUE(msgc::Compile("section 0\nmessage 1: " + std::string(2498, 'a') + "\n").bOk);
    // A text parameter counts with the full 64 bytes of its slot, whatever it will hold when the
    // message is made.
    std::string params = "section 0\nmessage 1: ";
    for (int i = 0; i < 39; ++i) {
        params += "{text0}";
    }
    EXPECT_TRUE(msgc::Compile(params + "\n").bOk);              // 39 texts of 64 bytes: 2,496
    EXPECT_FALSE(msgc::Compile(params + "{text0}\n").bOk);       // 40: 2,560
}

// The layout every message gets: numbers without a message share one empty entry, a last guard is
// followed by an unguarded end mark, and literals are kept apart from digits of the text.
TEST(MsgCompilerLayout, EntriesAndEndMarks)
{
    const msgc::SCompileResult result = msgc::Compile("section 0\nmessage 2\n  when num0 = 7: 7\n");
    ASSERT_TRUE(result.bOk) << result.strError;
    // Offsets count from the start of the file, high byte first. The table ends at 2 + 3 * 4 = 14
    // (0x0E), where the empty entry for numbers 0 and 1 lies; its three bytes put message 2 at 17
    // (0x11). The 00 after the guard's '7' keeps it from reading as 77 with the text.
    const std::vector<uint8_t> expected = {
        0x00, 0x03,                                                  // three entries
        0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x11,
        0x05, 0x05, 0x05,                                            // the shared empty entry
        0x05, 0x05, 0x04, 0x02, 0x82, 0x04, '=', '7', 0x00, '7',     // guard, separator, text
        0x05, 0x05, 0x05, 0x05, 0x05, 0x05,                          // its end and the unguarded one
    };
    EXPECT_EQ(result.aSection[0], expected);
    for (uint32_t k = 1; k < msgc::kSectionCount; ++k) {
        // A section without messages is still an image, a two-byte count of zero, and not an empty
        // vector.
        EXPECT_EQ(result.aSection[k], (std::vector<uint8_t>{0x00, 0x00}));
    }
}

TEST(MsgCompilerDecompile, RefusesByteCodeItDoesNotWrite)
{
    msgc::SectionImages images;
    // Every section starts as a valid image without entries, so only what is put into section 0
    // can cause a refusal.
    for (auto& image : images) {
        image = {0x00, 0x00};
    }
    std::string source;
    std::string error;
    images[0] = msg_test::ImageOf({msg_test::Bytes("a\x05\x05\x08\x05\x05\x05")});
    EXPECT_FALSE(msgc::bDecompile(images, source, error));
    // Two entries are counted, which needs a header of 2 + 2 * 4 = 10 bytes, but the image has
    // six, and its one offset (0x0A) points past the end.
    images[0] = {0x00, 0x02, 0x00, 0x00, 0x00, 0x0A};
    EXPECT_FALSE(msgc::bDecompile(images, source, error));
    // The first image without its 05 05 08 sequence is accepted, which shows that the sequence
    // caused the refusal.
    images[0] = msg_test::ImageOf({msg_test::Bytes("a\x05\x05\x05")});
    EXPECT_TRUE(msgc::bDecompile(images, source, error)) << error;
    EXPECT_EQ(source, "section 0\nmessage 0: a\n");
}

TEST(MsgCompilerChecks, FindsThePlaceholderTextsLeft)
{
    // A placeholder anywhere a text stands (the text, a guard's text, a case, the fallback) is found
    // with its line and number; "MSG" inside a text, or without its space, is a writer's word.
    struct SCase {
        const char* szName;
        const char* szSource;
        bool bFound;
        uint32_t uiLine;
        uint32_t uiNumber;
    };
    const SCase cases[] = {
        {"none", "section 0\nmessage 1: Quit the game?\nmessage 2: The MSG 3 is\n", false, 0, 0},
        {"a text", "section 0\nmessage 1: Quit?\nmessage 7: MSG 7\n", true, 3, 7},
        {"a guard's text", "section 0\nmessage 4\n  when num0 = 1: MSG 4\n  else: x\n", true, 2, 4},
        {"the fallback", "section 0\nmessage 5\n  when num0 = 1: x\n  else: MSG 5\n", true, 2, 5},
        {"a case", "section 0\nmessage 6\n  select num0: x\n    case: MSG 6\n", true, 2, 6},
        {"no space", "section 0\nmessage 8: MSG8\n", false, 0, 0},
        {"does not parse", "section 0\nmessage x: MSG 1\n", false, 0, 0},
    };
    for (const SCase& c : cases) {
        uint32_t line = 0;
        uint32_t number = 0;
        EXPECT_EQ(msgc::bFindPlaceholder(c.szSource, line, number), c.bFound) << c.szName;
        // Line and number are compared only for a find; the other rows say nothing about what they
        // hold.
        if (c.bFound) {
            EXPECT_EQ(line, c.uiLine) << c.szName;
            EXPECT_EQ(number, c.uiNumber) << c.szName;
        }
    }
}

}  // namespace msg_compiler_test
