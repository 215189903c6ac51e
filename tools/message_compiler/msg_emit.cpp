// The message compiler's back end: byte-code of each message with the interpreter's compression of
// kana runs, the layout of guards and selects that keeps every skip inside its message, the checks of
// the interpreter's limits along the worst path, and the seven file images.
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "message_compiler/msg_compiler.h"
#include "message_compiler/msg_cp932.h"
#include "message_compiler/msg_parse.h"
#include "text/davr_message_manager.h"
#include "text/string_util.h"
#include "text/message_file.h"
#include "text/msg_bytecode.h"

namespace msgc {

namespace msg_emit {

using namespace msg_code;

// A parameter that may yield text is charged 64 bytes of output when the worst path is added up,
// whatever its real length; a numeric one is charged the ten digits of the largest 32-bit value.
constexpr uint32_t kParamTextWorst = 64;
constexpr uint32_t kNumberWorst = 10;  // "4294967295"
constexpr uint32_t kYearCheck = 2;
constexpr uint32_t kLinkDigits = 8;
// One stack entry is set aside and two are allotted to a nested call, rounding down: a stack of 16
// entries would allow (16 - 1) / 2 = 7 levels.
constexpr uint32_t kMaxCallDepth = (CDavrMessageManager::kStackSize - 1) / 2;

// Worst case along any path of a message, called messages included.
struct SStats {
    uint32_t uiOut = 0;
    uint32_t uiItems = 0;
    // Nesting combines by maximum while uiCalls adds up along the path: two calls in a row to a
    // message that calls nothing give uiCalls 2 and uiDepth 1.
    uint32_t uiDepth = 0;
    uint32_t uiCalls = 0;
    uint32_t uiJumps = 0;
};

// Takes the maximum field by field, so the result may belong to no single path: {out 10, items 3}
// with {out 4, items 8} gives {10, 8}. That can overstate the cost of a message but not understate
// it.
SStats Max(const SStats& a, const SStats& b)
{
    return {std::max(a.uiOut, b.uiOut), std::max(a.uiItems, b.uiItems), std::max(a.uiDepth, b.uiDepth),
            std::max(a.uiCalls, b.uiCalls), std::max(a.uiJumps, b.uiJumps)};
}

// Kana the interpreter widens from one half-width byte (and a voicing mark): code -> bytes.
struct SKanaMaps {
    std::map<uint16_t, std::string> hiragana;
    std::map<uint16_t, std::string> katakana;
};

// Inverts Han2zen by running it over the half-width bytes in both modes, 0 filling the hiragana
// map and 1 the katakana map. Built once, on first use. A code found in both maps reads the same
// in either mode, which Chars makes use of.
const SKanaMaps& KanaMaps()
{
    static const SKanaMaps maps = [] {
        SKanaMaps m;
        for (uint32_t kana = 0xA6; kana <= 0xDD; ++kana) {
            for (const uint8_t mark : {uint8_t{0}, uint8_t{0xDE}, uint8_t{0xDF}}) {
                std::string bytes(1, static_cast<char>(kana));
                if (mark != 0) {
                    const char withMark[3] = {static_cast<char>(kana), static_cast<char>(mark), 0};
                    // A voicing mark is paired with a kana just where this test accepts the pair;
                    // the entry then holds two bytes, such as 0xB6 0xDE, in place of one.
                    if (!string_util::IsTranslateHankakuCode(withMark)) {
                        continue;
                    }
                    bytes += static_cast<char>(mark);
                }
                m.hiragana.emplace(Han2zen(static_cast<uint8_t>(kana), mark, 0), bytes);
                m.katakana.emplace(Han2zen(static_cast<uint8_t>(kana), mark, 1), bytes);
            }
        }
        return m;
    }();
    return maps;
}

// Whether expr asks a random test (chance or random number), however deep.
bool bHasRandomTest(const SExpr& expr)
{
    for (const SOperand& op : expr.operands) {
        if (op.eKind == SOperand::CHECK && (op.uiValue == 0 || op.uiValue == 1)) {
            return true;
        }
        for (const SExpr& inner : op.inner) {
            if (bHasRandomTest(inner)) {
                return true;
            }
        }
    }
    return false;
}

// Whether expr reads a computed officer column, however deep.
bool bHasComputedColumn(const SExpr& expr)
{
    for (const SOperand& op : expr.operands) {
        if (op.bSkill) {
            return true;
        }
        for (const SExpr& inner : op.inner) {
            if (bHasComputedColumn(inner)) {
                return true;
            }
        }
    }
    return false;
}

class CCompiler;

// The byte-code of one message and its worst-case counts.
class CEntryWriter {
public:
    explicit CEntryWriter(CCompiler& compiler) : m_Compiler(compiler) {}

    std::vector<uint8_t> m_Bytes;
    SStats m_Stats;  // of the path being written
    std::string m_strError;

    void Byte(uint8_t b)
    {
        // A literal that ends an expression would run on into a following digit.
        if (m_bAfterLiteral && b >= '0' && b <= '9') {
            // After the literal 12, the text "5" goes out as '1', '2', kNothing, '5' instead of
            // reading as 125. The separator costs an item and ends the katakana mode.
            m_Bytes.push_back(kNothing);
            ++m_Stats.uiItems;
            m_bKatakana = false;
        }
        m_bAfterLiteral = false;
        m_Bytes.push_back(b);
    }
    // A mark is kMark twice and then its kind. The mode flag is dropped with it, so text after a
    // mark starts out in the hiragana reading.
    void Mark(uint8_t n)
    {
        Byte(kMark);
        Byte(kMark);
        Byte(n);
        m_bKatakana = false;
    }
    // Operands go out in source order with kJoin and the operator between them, and nothing closes
    // the expression. Requires ops to be one shorter than operands.
    void Expr(const SExpr& expr)
    {
        for (size_t i = 0; i < expr.operands.size(); ++i) {
            if (i > 0) {
                Byte(kJoin);
                Byte(static_cast<uint8_t>(expr.ops[i - 1]));
            }
            Operand(expr.operands[i]);
        }
    }
    void Condition(const SCondition& cond)
    {
        for (size_t i = 0; i < cond.comparisons.size(); ++i) {
            if (i > 0) {
                Byte(kCondJoin);
                Byte(static_cast<uint8_t>(cond.joins[i - 1]));
            }
            const SComparison& cmp = cond.comparisons[i];
            Expr(cmp.a);
            // A comparison without a relation is a bare value; its b side is not written.
            if (cmp.cRel != 0) {
                Byte(kRelation);
                Byte(static_cast<uint8_t>(cmp.cRel));
                Expr(cmp.b);
            }
        }
    }
    void Text(const SText& text);

private:
    // An inner expression is written last and without a closing byte, so what follows the operand
    // must not look like a continuation; the parser refuses an operator there. inner must hold an
    // expression for a computed column and for a test of the expression form.
    void Operand(const SOperand& op)
    {
        switch (op.eKind) {
        case SOperand::LITERAL: {
            const std::string digits = std::to_string(op.uiValue);
            for (const char c : digits) {
                Byte(static_cast<uint8_t>(c));
            }
            // Set after the digits, since setting it earlier would make Byte split the literal
            // itself.
            m_bAfterLiteral = true;
            return;
        }
        case SOperand::OBJECT:
            Byte(kParam);
            Byte(static_cast<uint8_t>(uiMsgObjectFirstCode(op.eObject) + op.uiSlot));
            if (op.bSkill) {
                Byte(kSkillColumnCode);
                Expr(op.inner.front());
            } else {
                Byte(static_cast<uint8_t>(kColumnBase + op.uiValue));
            }
            return;
        case SOperand::NUMBER:
            Byte(kParam);
            Byte(static_cast<uint8_t>(kFirstNumberCode + op.uiSlot));
            return;
        case SOperand::TEXT:
            Byte(kParam);
            Byte(static_cast<uint8_t>(kFirstTextCode + op.uiSlot));
            return;
        case SOperand::CHECK: {
            Byte(kParam);
            Byte(static_cast<uint8_t>(kFirstCheckCode + op.uiValue));
            const SMsgCheckShape shape = MsgCheckShape(op.uiValue);
            if (shape.eForm == MSG_CHECK_EXPR) {
                Expr(op.inner.front());
            }
            for (const uint32_t slot : op.slots) {
                Byte(kParam);
                Byte(static_cast<uint8_t>(uiMsgObjectFirstCode(shape.eKind) + slot));
            }
            return;
        }
        }
    }
    void Chars(const std::u32string& chars);
    void Call(const STextItem& item);

    CCompiler& m_Compiler;
    bool m_bAfterLiteral = false;
    // Mirrors the mode the interpreter will be in at this point of the text; a value out of step
    // would turn hiragana into katakana or the reverse.
    bool m_bKatakana = false;
};

// Compiles messages on demand and keeps the results. CEntryWriter::Call comes back into pCompile
// for the message it names, so callees are finished before their callers and their worst-case
// counts can be added in.
class CCompiler {
public:
    explicit CCompiler(std::vector<SMessage>& messages)
    {
        for (SMessage& message : messages) {
            // Points into the caller's vector, which must outlive the compiler and must not be
            // resized meanwhile.
            m_Messages.emplace(message.uiNumber, &message);
        }
    }

    // Compiles message n (and, first, every message it calls or jumps to); null with error set when
    // it cannot be.
    const CEntryWriter* pCompile(uint32_t n, std::string& error);

    bool bBuildSections(SectionImages& images, std::string& error);

private:
    bool bCompileMessage(const SMessage& message, CEntryWriter& writer);

    std::map<uint32_t, SMessage*> m_Messages;
    // pCompile hands out raw pointers to these writers, so entries stay until the compiler goes.
    std::map<uint32_t, std::unique_ptr<CEntryWriter>> m_Done;
    std::set<uint32_t> m_InProgress;
    std::string m_strCallError;
};

// Works in two passes: the first classifies the characters, the second writes them, because the
// choice of a katakana switch needs to look ahead over the run. An error in the first pass leaves
// no byte of these characters written.
void CEntryWriter::Chars(const std::u32string& chars)
{
    enum EClass { OTHER, HIRA, KATA, EITHER, HALF };
    const SKanaMaps& maps = KanaMaps();
    struct SChar {
        EClass eClass;
        std::string bytes;  // Shift-JIS
        std::string kana;   // half-width form when a kana
    };
    std::vector<SChar> classified;
    for (const char32_t cp : chars) {
        SChar c{OTHER, {}, {}};
        if (!bEncodeCp932(cp, c.bytes)) {
            m_strError = "a character without a Shift-JIS code (U+" + std::to_string(static_cast<uint32_t>(cp)) + ")";
            return;
        }
        const auto b0 = static_cast<uint8_t>(c.bytes[0]);
        // Real half-width kana need the bracketed form below, since their plain bytes would be
        // widened to full-width kana.
        if (c.bytes.size() == 1 && b0 >= 0xA6 && b0 <= 0xDF) {
            c.eClass = HALF;
        } else if (c.bytes.size() == 2) {
            const auto code = static_cast<uint16_t>(b0 << 8 | static_cast<uint8_t>(c.bytes[1]));
            if (isKeyGuideCode(code)) {
                m_strError = "a button picture code written as a character (write {key ...})";
                return;
            }
            const auto h = maps.hiragana.find(code);
            const auto k = maps.katakana.find(code);
            if (h != maps.hiragana.end() && k != maps.katakana.end()) {
                c.eClass = EITHER;
                c.kana = h->second;
            } else if (h != maps.hiragana.end()) {
                c.eClass = HIRA;
                c.kana = h->second;
            } else if (k != maps.katakana.end()) {
                c.eClass = KATA;
                c.kana = k->second;
            }
        }
        classified.push_back(std::move(c));
    }
    // Output bytes are passed apart from the stored bytes: a kana stored as one half-width byte
    // still yields two bytes of text, and the size limit is checked against the widened form.
    auto put = [this](const std::string& bytes, uint32_t outBytes) {
        for (const char b : bytes) {
            Byte(static_cast<uint8_t>(b));
        }
        m_Stats.uiOut += outBytes;
        ++m_Stats.uiItems;
    };
    for (size_t i = 0; i < classified.size(); ++i) {
        const SChar& c = classified[i];
        switch (c.eClass) {
        case HALF: {
            // The run is bracketed by kEsc 'k' and kEsc 'H', two extra items for the run as a
            // whole. The step back after the inner loop leaves i on the last kana, as the outer
            // loop advances it again.
            Byte(kEsc);
            Byte('k');
            ++m_Stats.uiItems;
            for (; i < classified.size() && classified[i].eClass == HALF; ++i) {
                put(classified[i].bytes, 1);
            }
            --i;
            Byte(kEsc);
            Byte('H');
            ++m_Stats.uiItems;
            m_bKatakana = false;
            break;
        }
        case EITHER:
            put(c.kana, 2);
            break;
        case HIRA:
            // In katakana mode the half-width form would widen to katakana, so hiragana is written
            // with its full Shift-JIS code; the mode is not switched back for it.
            put(m_bKatakana ? c.bytes : c.kana, 2);
            break;
        case KATA: {
            if (!m_bKatakana) {
                size_t run = 0;
                while (i + run < classified.size() &&
                       (classified[i + run].eClass == KATA || classified[i + run].eClass == EITHER)) {
                    ++run;
                }
                // The switch costs two bytes and saves one for a kana without a mark: three take 2
                // + 3 = 5 bytes instead of 6, while two would take 4 either way. Kana common to
                // both modes count toward the run.
                if (run >= 3) {
                    Byte(kEsc);
                    Byte('K');
                    ++m_Stats.uiItems;
                    m_bKatakana = true;
                }
            }
            put(m_bKatakana ? c.kana : c.bytes, 2);
            break;
        }
        case OTHER:
            put(c.bytes, static_cast<uint32_t>(c.bytes.size()));
            break;
        }
    }
}

void CEntryWriter::Call(const STextItem& item)
{
    const auto hi = static_cast<uint8_t>(item.uiValue >> 8);
    const auto lo = static_cast<uint8_t>(item.uiValue & 0xFF);
    // The number goes into the byte-code raw, where kMark would pass for part of a mark. Message
    // 1280 is 0x0500, so its high byte is refused, and 261 (0x0105) fails on its low byte.
    if (hi == kMark || lo == kMark) {
        m_strError = "message " + std::to_string(item.uiValue) + " cannot be called or jumped to (its number holds 0x05)";
        return;
    }
    std::string error;
    // Compiled before the command is written, because the counts of the callee have to be final
    // when they are added below.
    const CEntryWriter* callee = m_Compiler.pCompile(item.uiValue, error);
    if (callee == nullptr) {
        m_strError = error;
        return;
    }
    Byte(kCommand);
    Byte(item.eKind == STextItem::CALL ? 'C' : 'J');
    Byte(hi);
    Byte(lo);
    m_bKatakana = false;
    const SStats& s = callee->m_Stats;
    // The callee's worst path is added in full at the point of the call. Text after a jump is
    // still counted, as if the jump came back.
    m_Stats.uiOut += s.uiOut;
    m_Stats.uiItems += 1 + s.uiItems;
    m_Stats.uiCalls += s.uiCalls + (item.eKind == STextItem::CALL ? 1u : 0u);
    m_Stats.uiJumps += s.uiJumps + (item.eKind == STextItem::JUMP ? 1u : 0u);
    // A call puts the callee one level deeper, a jump leaves the level as it is: calling a message
    // of depth 2 gives 3, jumping to it gives 2.
    m_Stats.uiDepth = std::max(m_Stats.uiDepth, s.uiDepth + (item.eKind == STextItem::CALL ? 1u : 0u));
}

// Writes the items in order and adds their cost to m_Stats. Items that break out of the switch
// share the count and the end of katakana mode at the bottom; characters and button pictures
// continue past both.
void CEntryWriter::Text(const SText& text)
{
    for (const STextItem& item : text) {
        // The remaining items are skipped after an error, so callers may go on writing and test
        // m_strError once at the end.
        if (!m_strError.empty()) {
            return;
        }
        switch (item.eKind) {
        case STextItem::CHARS:
            Chars(item.chars);
            continue;
        case STextItem::NEWLINE:
            Byte('\n');
            ++m_Stats.uiOut;
            break;
        case STextItem::PARAM: {
            Expr(item.param);
            const SOperand& op = item.param.operands.front();
            // An object parameter is charged as text whichever column it names. The parser puts a
            // single operand in a parameter item, so front() covers it.
            const bool hasText = op.eKind == SOperand::OBJECT || op.eKind == SOperand::TEXT ||
                                 (op.eKind == SOperand::CHECK && op.uiValue == kYearCheck);
            m_Stats.uiOut += hasText ? kParamTextWorst : kNumberWorst;
            break;
        }
        case STextItem::COLOR: {
            Byte(kParam);
            Byte(kColourCode);
            const std::string digits = std::to_string(item.uiValue);
            for (const char c : digits) {
                Byte(static_cast<uint8_t>(c));
            }
            Byte('x');
            // The code itself is counted as output: colour 12 takes 3 + 2 = 5 bytes, and the 1 + 2
            // items here plus the shared one below make 4.
            m_Stats.uiOut += 3 + static_cast<uint32_t>(digits.size());
            m_Stats.uiItems += 1 + static_cast<uint32_t>(digits.size());
            break;
        }
        case STextItem::HALF_ON:
        case STextItem::HALF_OFF:
            Byte(kParam);
            Byte(kFontCode);
            Byte(item.eKind == STextItem::HALF_ON ? 'h' : 'z');
            m_Stats.uiOut += 3;
            ++m_Stats.uiItems;
            break;
        case STextItem::KEY:
            Byte(static_cast<uint8_t>(item.uiValue >> 8));
            Byte(static_cast<uint8_t>(item.uiValue & 0xFF));
            m_Stats.uiOut += 2;
            ++m_Stats.uiItems;
            continue;  // a character: the katakana mode goes on
        case STextItem::LINK_OPEN: {
            Byte(kLink);
            Byte('[');
            Byte(kLink);
            Byte('I');
            std::string digits = std::to_string(item.uiValue);
            // Link numbers have a fixed width: 7 becomes 00000007. The number must have no more
            // than kLinkDigits digits, or the subtraction would wrap.
            digits.insert(0, kLinkDigits - digits.size(), '0');
            for (const char c : digits) {
                Byte(static_cast<uint8_t>(c));
            }
            m_Stats.uiOut += 4 + kLinkDigits;
            m_Stats.uiItems += 1 + kLinkDigits;
            break;
        }
        case STextItem::LINK_CLOSE:
            Byte(kLink);
            Byte(']');
            m_Stats.uiOut += 2;
            break;
        case STextItem::CALL:
        case STextItem::JUMP:
            Call(item);
            m_Stats.uiItems -= 1;  // counted with the call below
            break;
        }
        ++m_Stats.uiItems;
        m_bKatakana = false;
    }
}

const CEntryWriter* CCompiler::pCompile(uint32_t n, std::string& error)
{
    const auto done = m_Done.find(n);
    if (done != m_Done.end()) {
        return done->second.get();
    }
    const auto found = m_Messages.find(n);
    if (found == m_Messages.end()) {
        error = "message " + std::to_string(n) + " is called but not given";
        return nullptr;
    }
    // A number still in this set is being compiled further up the recursion, so the messages form
    // a loop. If 10 calls 20 and 20 jumps to 10, the second request for 10 fails here and the
    // recursion ends.
    if (!m_InProgress.insert(n).second) {
        error = "message " + std::to_string(n) + " calls or jumps to itself";
        return nullptr;
    }
    auto writer = std::make_unique<CEntryWriter>(*this);
    const bool ok = bCompileMessage(*found->second, *writer);
    m_InProgress.erase(n);
    if (!ok) {
        error = writer->m_strError;
        // An error from a callee already carries its line and passes up unchanged. A bare one gets
        // the line and number of the message being compiled, which is the caller when the callee
        // is missing.
        if (error.compare(0, 5, "line ") != 0) {
            error = "line " + std::to_string(found->second->uiLine) + ": message " + std::to_string(n) + ": " + error;
        }
        return nullptr;
    }
    return m_Done.emplace(n, std::move(writer)).first->second.get();
}

// Writes the alternatives one after another and keeps the costliest counts. A guarded one is an if
// mark, its condition, its text and an end mark; a false guard goes on to the alternative behind
// that end mark.
bool CCompiler::bCompileMessage(const SMessage& message, CEntryWriter& w)
{
    SStats worst;
    uint32_t guards = 0;
    auto failed = [&w]() { return !w.m_strError.empty(); };
    for (const SAlternative& alt : message.alternatives) {
        w.m_Stats = SStats{};
        // A comparison a join does not need is read over, and a computed column's expression is then
        // left to be read as text: conditions (a select's value is tested in one) do without them.
        bool computed = alt.bSelect && bHasComputedColumn(alt.select);
        for (const SComparison& cmp : alt.cond.comparisons) {
            computed = computed || bHasComputedColumn(cmp.a) || bHasComputedColumn(cmp.b);
        }
        if (computed) {
            w.m_strError = "a computed officer column cannot stand in a condition or a select's value";
            return false;
        }
        if (alt.bGuard) {
            w.Mark(kIfMark);
            w.Condition(alt.cond);
            ++guards;
        }
        w.Text(alt.text);
        if (alt.bSelect) {
            // Values outside the cases show the default: tested first, since a select past its last
            // case would run into the next message.
            const SStats before = w.m_Stats;
            // The value goes out once in the range test and again after the select command; a
            // random one could pass the test and then pick outside the cases.
            if (bHasRandomTest(alt.select)) {
                w.m_strError = "a select's value may not be random (it is evaluated twice)";
            }
            // Holds for a value below the first case or from the case count up: with three cases,
            // 2 still reaches the last one, while 3 meets the '}' (at least) comparison and shows
            // the default.
            SCondition outside;
            outside.comparisons.push_back({alt.select, '<', SExpr{{SOperand{}}, {}}});
            SOperand count;
            count.uiValue = static_cast<uint32_t>(alt.cases.size());
            outside.comparisons.push_back({alt.select, '}', SExpr{{count}, {}}});
            outside.joins = "|";
            w.Mark(kIfMark);
            w.Condition(outside);
            // The default and the cases are measured from zero, as one of them runs; the cost
            // saved in before is added back afterwards.
            w.m_Stats = SStats{};
            w.Text(alt.fallback);
            w.Mark(kEndMark);
            SStats branches = w.m_Stats;
            w.Byte(kCommand);
            w.Byte('S');
            w.Expr(alt.select);
            for (const SText& text : alt.cases) {
                w.m_Stats = SStats{};
                w.Text(text);
                w.Mark(kEndMark);
                SStats one = w.m_Stats;
                one.uiItems += 1;  // the select command
                branches = Max(branches, one);
            }
            // Adds the text in front, one item for the range test and the costliest branch. With 4
            // items in front, a default of 10 and cases of 6 and 12, branches is max(10, 7, 13) =
            // 13 and the total 4 + 1 + 13 = 18.
            w.m_Stats = before;
            w.m_Stats.uiOut += branches.uiOut;
            w.m_Stats.uiItems += 1 + branches.uiItems;
            w.m_Stats.uiCalls += branches.uiCalls;
            w.m_Stats.uiJumps += branches.uiJumps;
            w.m_Stats.uiDepth = std::max(w.m_Stats.uiDepth, branches.uiDepth);
        } else {
            w.Mark(kEndMark);
        }
        if (failed()) {
            return false;
        }
        worst = Max(worst, w.m_Stats);
    }
    // A false last guard goes on past its end mark: an unguarded end mark keeps it in this message.
    if (message.alternatives.empty() || message.alternatives.back().bGuard) {
        w.Mark(kEndMark);
    }
    worst.uiItems += guards + 1;  // the guards passed over and the end mark
    // Callers add m_Stats as the cost of this message, so it has to hold the worst path and not
    // the last alternative.
    w.m_Stats = worst;
    // One limit is reported, the first exceeded in this order. The counts include called messages,
    // so a caller may fail through what its callees add.
    if (worst.uiOut > CDavrMessageManager::kRingCapacity) {
        w.m_strError = "the text may reach " + std::to_string(worst.uiOut) + " bytes (at most " +
                       std::to_string(CDavrMessageManager::kRingCapacity) + ")";
    } else if (worst.uiItems > CDavrMessageManager::kItemLimit) {
        w.m_strError = "the message may run " + std::to_string(worst.uiItems) + " items (at most " +
                       std::to_string(CDavrMessageManager::kItemLimit) + ")";
    } else if (worst.uiDepth > kMaxCallDepth) {
        w.m_strError = "calls nest " + std::to_string(worst.uiDepth) + " deep (at most " + std::to_string(kMaxCallDepth) + ")";
    } else if (worst.uiCalls > CDavrMessageManager::kCallLimit || worst.uiJumps > CDavrMessageManager::kCallLimit) {
        w.m_strError = "more than " + std::to_string(CDavrMessageManager::kCallLimit) + " calls or jumps";
    }
    return !failed();
}

// Compiles the messages first and lays out the sections afterwards, so a compile error leaves
// images untouched.
bool CCompiler::bBuildSections(SectionImages& images, std::string& error)
{
    for (const auto& [n, message] : m_Messages) {
        if (pCompile(n, error) == nullptr) {
            return false;
        }
    }
    for (uint32_t k = 0; k < kSectionCount; ++k) {
        const uint32_t first = k * CDavrMessageManager::kSectionSize;
        uint32_t count = 0;
        for (const auto& [n, writer] : m_Done) {
            if (n / CDavrMessageManager::kSectionSize == k) {
                // The table reaches up to the highest number in the section: a lone message at
                // position 4 gives a count of 5, and positions 0 to 3 take the empty entry.
                count = std::max(count, n - first + 1);
            }
        }
        std::vector<uint8_t>& image = images[k];
        // The image holds a two-byte count, the offset table, the empty entry and then the message
        // bodies, numbers high byte first. Offsets count from the start of the image, header
        // included.
        image.assign(kMessageFileHeaderSize + kMessageOffsetSize * count, 0);
        image[0] = static_cast<uint8_t>(count >> 8);
        image[1] = static_cast<uint8_t>(count & 0xFF);
        // Numbers without a message share one empty entry.
        const auto emptyOffset = static_cast<uint32_t>(image.size());
        if (count > 0) {
            image.insert(image.end(), {kMark, kMark, kEndMark});
        }
        for (uint32_t e = 0; e < count; ++e) {
            uint32_t offset = emptyOffset;
            const auto it = m_Done.find(first + e);
            if (it != m_Done.end()) {
                offset = static_cast<uint32_t>(image.size());
                image.insert(image.end(), it->second->m_Bytes.begin(), it->second->m_Bytes.end());
            }
            // Taken after the insert above, which may move the image's storage; a pointer from
            // before it would dangle.
            uint8_t* slot = &image[kMessageFileHeaderSize + kMessageOffsetSize * e];
            slot[0] = static_cast<uint8_t>(offset >> 24);
            slot[1] = static_cast<uint8_t>(offset >> 16);
            slot[2] = static_cast<uint8_t>(offset >> 8);
            slot[3] = static_cast<uint8_t>(offset);
        }
        if (image.size() > kMessageFileMaxSize) {
            error = "section " + std::to_string(k) + " takes " + std::to_string(image.size()) + " bytes (at most " +
                    std::to_string(kMessageFileMaxSize) + ")";
            return false;
        }
    }
    return true;
}

}  // namespace msg_emit

// Parses, then compiles and lays out the sections. A parse error returns before bOk is assigned,
// with the reason in strError.
SCompileResult Compile(std::string_view source)
{
    SCompileResult result;
    std::vector<SMessage> messages;
    if (!bParseSource(source, messages, result.strError)) {
        return result;
    }
    // The compiler keeps pointers into messages, which is declared first and so outlives it.
    msg_emit::CCompiler compiler(messages);
    result.bOk = compiler.bBuildSections(result.aSection, result.strError);
    return result;
}

}  // namespace msgc
