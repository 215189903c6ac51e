// Parsing of the message source: lines, texts with their codes, expressions and conditions.
#include "message_compiler/msg_parse.h"

#include <set>

#include "message_compiler/msg_columns.h"
#include "message_compiler/msg_cp932.h"
#include "text/davr_message_manager.h"
#include "text/msg_bytecode.h"

namespace msgc {

// Accepts 0x875F to 0x8770, 0x8773 and 0x8774, but not the two codes between. The parser requires
// such a code in {key ...} and the emitter refuses it as a plain character, so there is one way to
// write it.
bool isKeyGuideCode(uint32_t code) { return (code >= 0x875F && code <= 0x8770) || code == 0x8773 || code == 0x8774; }

namespace msg_parse {

using namespace msg_code;

// A cursor over one expression, condition or code text.
class CExprReader {
public:
    // Keeps a view, so the text must outlive the reader. The parse methods advance the cursor past
    // what they accept and leave the rest; callers finish with bAtEnd to catch leftovers.
    explicit CExprReader(std::string_view text) : m_Text(text) {}

    bool bFailed() const { return !m_strError.empty(); }
    const std::string& strError() const { return m_strError; }
    bool bAtEnd()
    {
        SkipSpaces();
        return m_uiPos >= m_Text.size();
    }
    // The first message wins. Callers can therefore report unexpected text after a failed parse
    // without hiding the real cause; theirs counts when the parse went well but text was left
    // over.
    void Fail(const std::string& what)
    {
        if (m_strError.empty()) {
            m_strError = what;
        }
    }

    // Collects operands and operators flat, in source order, without precedence or grouping: num0
    // + 2 * 3 gives three operands and the ops "+*". Anything other than an operator ends the
    // expression and stays unread for the caller.
    bool bParseExpr(SExpr& expr)
    {
        SOperand first;
        if (!bParseOperand(first)) {
            return false;
        }
        expr.operands.push_back(std::move(first));
        for (;;) {
            SkipSpaces();
            if (m_uiPos >= m_Text.size()) {
                return true;
            }
            const char c = m_Text[m_uiPos];
            if (c != '+' && c != '-' && c != '*' && c != '/' && c != '%') {
                return true;
            }
            // The byte-code has no closing byte for an inner expression, so skill(1) + 2 would
            // come out the same as skill(1 + 2). Refusing the operator keeps the two apart; the
            // same operand at the end of an expression is accepted.
            if (!expr.operands.back().inner.empty()) {
                Fail("an operand with an expression in parentheses must end its expression");
                return false;
            }
            ++m_uiPos;
            SOperand next;
            if (!bParseOperand(next)) {
                return false;
            }
            expr.ops += c;
            expr.operands.push_back(std::move(next));
        }
    }

    // Reads comparisons joined by & or |, kept flat like the operators of an expression. "num0 > 3
    // & num1" gives two comparisons and the joins "&", the second with no relation and an empty b
    // side.
    bool bParseCondition(SCondition& cond)
    {
        for (;;) {
            SComparison cmp;
            if (!bParseExpr(cmp.a)) {
                return false;
            }
            // cRelation looks at the cursor without skipping spaces itself.
            SkipSpaces();
            const char rel = cRelation();
            if (rel != 0) {
                cmp.cRel = rel;
                if (!bParseExpr(cmp.b)) {
                    return false;
                }
            }
            cond.comparisons.push_back(std::move(cmp));
            SkipSpaces();
            if (m_uiPos < m_Text.size() && (m_Text[m_uiPos] == '&' || m_Text[m_uiPos] == '|')) {
                cond.joins += m_Text[m_uiPos++];
                continue;
            }
            return true;
        }
    }

    // A digit starts a literal; otherwise lower-case letters are read up to the slot number, so
    // num3 splits into the word num and slot 3. An object needs a column after its slot, and a
    // test needs what its shape calls for.
    bool bParseOperand(SOperand& op)
    {
        SkipSpaces();
        if (m_uiPos >= m_Text.size()) {
            Fail("an operand is missing");
            return false;
        }
        if (isDigit(m_Text[m_uiPos])) {
            op.eKind = SOperand::LITERAL;
            return bParseNumber(op.uiValue, kMaxLiteral, "literal");
        }
        const std::string word = strWord();
        uint32_t slot = 0;
        if (word == "num" || word == "text") {
            if (!bParseNumber(slot, kMsgArgSlots - 1, "slot")) {
                return false;
            }
            op.eKind = (word == "num") ? SOperand::NUMBER : SOperand::TEXT;
            op.uiSlot = slot;
            return true;
        }
        if (word == "check") {
            return bParseCheck(op);
        }
        EMsgObjectKind kind = MSG_OBJ_PERSON;
        if (!bFindKind(word, kind)) {
            Fail("unknown parameter '" + word + "'");
            return false;
        }
        // Foreign kinds and city technologies have five codes each.
        if (!bParseNumber(slot, kind >= MSG_OBJ_FOREIGNER_FORCE ? 4 : kMsgArgSlots - 1, "slot")) {
            return false;
        }
        op.eKind = SOperand::OBJECT;
        op.eObject = kind;
        op.uiSlot = slot;
        if (!bTake('.')) {
            Fail("a column is missing after " + word);
            return false;
        }
        return bParseColumn(op);
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isWordChar(char c) { return (c >= 'a' && c <= 'z') || c == '_' || isDigit(c); }

    void SkipSpaces()
    {
        while (m_uiPos < m_Text.size() && m_Text[m_uiPos] == ' ') {
            ++m_uiPos;
        }
    }
    bool bTake(char c)
    {
        SkipSpaces();
        if (m_uiPos < m_Text.size() && m_Text[m_uiPos] == c) {
            ++m_uiPos;
            return true;
        }
        return false;
    }
    // Letters up to the first digit (a kind or keyword before its slot).
    std::string strWord()
    {
        std::string word;
        while (m_uiPos < m_Text.size() && m_Text[m_uiPos] >= 'a' && m_Text[m_uiPos] <= 'z') {
            word += m_Text[m_uiPos++];
        }
        return word;
    }
    // Skips leading spaces, so "num 3" equals num3. A lone 0 passes and 07 does not, and value is
    // written on success alone.
    bool bParseNumber(uint32_t& value, uint32_t max, const char* what)
    {
        SkipSpaces();
        const size_t start = m_uiPos;
        uint64_t v = 0;
        // Stops after eleven digits: enough to tell that a number is too long, and far from
        // overflowing 64 bits. 4294967296 has ten digits and is caught by the comparison with max
        // instead.
        while (m_uiPos < m_Text.size() && isDigit(m_Text[m_uiPos]) && m_uiPos - start < 11) {
            v = v * 10 + static_cast<uint64_t>(m_Text[m_uiPos++] - '0');
        }
        const size_t digits = m_uiPos - start;
        if (digits == 0) {
            Fail(std::string("a ") + what + " is missing");
            return false;
        }
        if (digits > 1 && m_Text[start] == '0') {
            Fail(std::string("a ") + what + " may not start with 0");
            return false;
        }
        if (digits > 10 || v > max) {
            Fail(std::string("the ") + what + " is out of range");
            return false;
        }
        value = static_cast<uint32_t>(v);
        return true;
    }
    // Recurses into bParseExpr, which stops at ')' because it is no operator. The expression is
    // stored once the closing parenthesis has been found.
    bool bParseInner(SOperand& op)
    {
        if (!bTake('(')) {
            Fail("'(' is missing");
            return false;
        }
        SExpr inner;
        if (!bParseExpr(inner)) {
            return false;
        }
        if (!bTake(')')) {
            Fail("')' is missing");
            return false;
        }
        op.inner.push_back(std::move(inner));
        return true;
    }
    // A column is given by number (#12) or by name. Names may hold digits and underscores, unlike
    // the words strWord reads. Both ways meet in the range check below, so a number past the last
    // column fails there.
    bool bParseColumn(SOperand& op)
    {
        const uint32_t count = uiMsgObjectColumnCount(op.eObject);
        uint32_t column = 0;
        if (bTake('#')) {
            if (!bParseNumber(column, 0xFFFFFFFFu, "column")) {
                return false;
            }
        } else {
            std::string name;
            while (m_uiPos < m_Text.size() && isWordChar(m_Text[m_uiPos])) {
                name += m_Text[m_uiPos++];
            }
            // Handled before the name lookup, since skill takes an expression in parentheses and
            // so has no fixed column number to look up or check.
            if (op.eObject == MSG_OBJ_PERSON && name == "skill") {
                op.bSkill = true;
                return bParseInner(op);
            }
            if (!bFindColumn(op.eObject, name, column)) {
                Fail("unknown column '" + name + "' of " + pszKindName(op.eObject));
                return false;
            }
        }
        if (column >= count) {
            Fail("column " + std::to_string(column) + " is out of range");
            return false;
        }
        op.uiValue = column;
        // Column codes above a byte, and the code that introduces a computed column, are written as
        // a computed officer column.
        if (op.eObject == MSG_OBJ_PERSON &&
            (column + kColumnBase == kSkillColumnCode || column + kColumnBase > 0xFF)) {
            // The filled inner expression gives this operand the rules of skill(...): no operator
            // may follow it, and the emitter refuses it in conditions and in a select's value,
            // although the source shows a plain column.
            op.bSkill = true;
            SExpr inner;
            SOperand literal;
            // The computed form counts from kFirstSkillColumn: the column 3 places past it is
            // written as the literal 3. eKind keeps its default, the literal kind.
            literal.uiValue = column - kFirstSkillColumn;
            inner.operands.push_back(literal);
            op.inner.push_back(std::move(inner));
        }
        return true;
    }
    // Reads an object and its slot without a column, the form a test's operands have. The kind has
    // to be the one the test's shape names.
    bool bParseObjectRef(EMsgObjectKind kind, uint32_t& slot)
    {
        SkipSpaces();
        const std::string word = strWord();
        EMsgObjectKind found = MSG_OBJ_PERSON;
        if (!bFindKind(word, found) || found != kind) {
            Fail(std::string("a test operand must be a ") + pszKindName(kind));
            return false;
        }
        return bParseNumber(slot, kMsgArgSlots - 1, "slot");
    }
    // MsgCheckShape tells what follows the number: nothing, an expression in parentheses, or one
    // or two objects of a given kind. The slots keep source order, which is the order the emitter
    // writes them in.
    bool bParseCheck(SOperand& op)
    {
        op.eKind = SOperand::CHECK;
        if (!bParseNumber(op.uiValue, kMsgCheckCount - 1, "test number")) {
            return false;
        }
        const SMsgCheckShape shape = MsgCheckShape(op.uiValue);
        switch (shape.eForm) {
        case MSG_CHECK_NONE:
            return true;
        case MSG_CHECK_EXPR:
            return bParseInner(op);
        default: {
            if (!bTake('(')) {
                Fail("'(' is missing");
                return false;
            }
            const uint32_t count = (shape.eForm == MSG_CHECK_TWO_OBJECTS) ? 2 : 1;
            for (uint32_t i = 0; i < count; ++i) {
                if (i > 0 && !bTake(',')) {
                    Fail("',' is missing");
                    return false;
                }
                uint32_t slot = 0;
                if (!bParseObjectRef(shape.eKind, slot)) {
                    return false;
                }
                op.slots.push_back(slot);
            }
            if (!bTake(')')) {
                Fail("')' is missing");
                return false;
            }
            return true;
        }
        }
    }
    // Gives one character for a relation, '!' for !=, '{' for <= and '}' for >=, the form the
    // byte-code takes. Returns 0 without moving when there is none. The two-character forms are
    // tried first, or <= would be read as < with a stray = left.
    char cRelation()
    {
        // substr throws when its start lies past the end; the cursor goes no further than
        // m_Text.size(), where the result is an empty view.
        if (m_Text.substr(m_uiPos, 2) == "!=") {
            m_uiPos += 2;
            return '!';
        }
        if (m_Text.substr(m_uiPos, 2) == "<=") {
            m_uiPos += 2;
            return '{';
        }
        if (m_Text.substr(m_uiPos, 2) == ">=") {
            m_uiPos += 2;
            return '}';
        }
        if (m_uiPos < m_Text.size() && (m_Text[m_uiPos] == '<' || m_Text[m_uiPos] == '>' || m_Text[m_uiPos] == '=')) {
            return m_Text[m_uiPos++];
        }
        return 0;
    }

    std::string_view m_Text;
    size_t m_uiPos = 0;
    std::string m_strError;
};

// Parses a code's number argument ("color 3"): the number after the keyword.
bool bCodeNumber(std::string_view body, size_t keyLength, uint32_t max, int base, uint32_t& value)
{
    // Expects one space and then digits to the end, so "color  3" and "color 3 " fail. keyLength
    // must not exceed the length of body. The section and message lines are read with it as well.
    std::string_view rest = body.substr(keyLength);
    if (rest.empty() || rest[0] != ' ') {
        return false;
    }
    rest.remove_prefix(1);
    // Ten digits cannot overflow the 64-bit sum, even in base 16, where they make 40 bits.
    if (rest.empty() || rest.size() > 10) {
        return false;
    }
    uint64_t v = 0;
    for (const char c : rest) {
        int d = -1;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        }
        if (d < 0) {
            return false;
        }
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
    }
    // A decimal number has one spelling; a hexadecimal one may have leading zeros.
    if (base == 10 && rest.size() > 1 && rest[0] == '0') {
        return false;
    }
    if (v > max) {
        return false;
    }
    value = static_cast<uint32_t>(v);
    return true;
}

// substr cuts at the end of s, so an s shorter than the prefix compares unequal.
bool bStartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// One code between braces.
bool bParseCode(std::string_view body, STextItem& item, std::string& error)
{
    struct SFixed {
        const char* pszName;
        STextItem::EKind eKind;
    };
    // Fixed codes are tried first, then codes with a number, then parameters. {/color} becomes
    // colour 0, the same item as {color 0}.
    static const SFixed kFixed[] = {{"/color", STextItem::COLOR}, {"half", STextItem::HALF_ON},
                                    {"/half", STextItem::HALF_OFF}, {"/link", STextItem::LINK_CLOSE}};
    for (const SFixed& fixed : kFixed) {
        if (body == fixed.pszName) {
            item.eKind = fixed.eKind;
            item.uiValue = 0;
            return true;
        }
    }
    struct SNumbered {
        const char* pszName;
        STextItem::EKind eKind;
        uint32_t uiMax;
        int nBase;
    };
    static const SNumbered kNumbered[] = {{"color", STextItem::COLOR, kColourCount - 1, 10},
                                          {"key", STextItem::KEY, 0xFFFF, 16},
                                          {"link", STextItem::LINK_OPEN, kLinkCount - 1, 10},
                                          {"call", STextItem::CALL, 0xFFFF, 10},
                                          {"jump", STextItem::JUMP, 0xFFFF, 10}};
    for (const SNumbered& code : kNumbered) {
        const std::string_view name = code.pszName;
        // The name must be followed by a space or by nothing: "color3" falls through to the
        // parameter reader instead of being taken as a colour.
        if (bStartsWith(body, name) && (body.size() == name.size() || body[name.size()] == ' ')) {
            item.eKind = code.eKind;
            if (!bCodeNumber(body, name.size(), code.uiMax, code.nBase, item.uiValue)) {
                error = "{" + std::string(body) + "}: the number is missing or out of range";
                return false;
            }
            if (item.eKind == STextItem::KEY && !isKeyGuideCode(item.uiValue)) {
                error = "{" + std::string(body) + "}: not a button picture code";
                return false;
            }
            return true;
        }
    }
    CExprReader reader(body);
    SOperand op;
    // Takes a single operand, not an expression: {num0 + 1} stops at the + and fails as unexpected
    // text. Where the operand itself failed, the reader's own message is the one shown.
    if (!reader.bParseOperand(op) || !reader.bAtEnd()) {
        reader.Fail("unexpected text");
        error = "{" + std::string(body) + "}: " + reader.strError();
        return false;
    }
    if (op.eKind == SOperand::LITERAL) {
        error = "{" + std::string(body) + "}: a number is text, not a parameter";
        return false;
    }
    item.eKind = STextItem::PARAM;
    item.param.operands.push_back(std::move(op));
    return true;
}

// Splits a text into runs of characters, line breaks and codes in braces. After a failure, out
// still holds the items parsed so far.
bool bParseText(std::string_view text, SText& out, std::string& error)
{
    bool linkOpen = false;
    // Neighbouring characters, escaped ones included, gather in one item: a\{b becomes the single
    // run a{b. The emitter looks ahead within an item to decide on katakana mode, so split runs
    // would compress worse. A default-built item is taken as characters.
    auto chars = [&out]() -> std::u32string& {
        if (out.empty() || out.back().eKind != STextItem::CHARS) {
            out.emplace_back();
        }
        return out.back().chars;
    };
    size_t pos = 0;
    while (pos < text.size()) {
        // Comparing bytes is enough: pos stands at the start of a character, and no byte of a
        // multi-byte UTF-8 sequence equals an ASCII one.
        const char c = text[pos];
        if (c == '\\') {
            if (pos + 1 >= text.size()) {
                error = "a lone \\ ends the text";
                return false;
            }
            const char e = text[pos + 1];
            pos += 2;
            if (e == 'n') {
                STextItem item;
                item.eKind = STextItem::NEWLINE;
                out.push_back(item);
            } else if (e == '\\' || e == '{' || e == '}') {
                chars() += static_cast<char32_t>(e);
            } else {
                error = std::string("unknown escape \\") + e;
                return false;
            }
            continue;
        }
        if (c == '{') {
            // The first '}' closes the code, so a code cannot hold a brace of its own.
            const size_t close = text.find('}', pos);
            if (close == std::string_view::npos) {
                error = "'{' is not closed";
                return false;
            }
            STextItem item;
            if (!bParseCode(text.substr(pos + 1, close - pos - 1), item, error)) {
                return false;
            }
            if (item.eKind == STextItem::LINK_OPEN || item.eKind == STextItem::LINK_CLOSE) {
                // Fails when the state is already what the code asks for: {link} while open means
                // nesting, {/link} while closed means there is nothing to close.
                if (linkOpen == (item.eKind == STextItem::LINK_OPEN)) {
                    error = linkOpen ? "links do not nest" : "{/link} without {link}";
                    return false;
                }
                linkOpen = !linkOpen;
            }
            out.push_back(std::move(item));
            pos = close + 1;
            continue;
        }
        if (c == '}') {
            error = "a lone '}' (write \\})";
            return false;
        }
        char32_t cp = 0;
        size_t length = 0;
        if (!bNextCodePoint(text, pos, cp, length)) {
            error = "malformed UTF-8";
            return false;
        }
        // A tab is refused too; a line break has to be written as the escape \n.
        if (cp < 0x20 || cp == 0x7F) {
            error = "a control character in the text";
            return false;
        }
        chars() += cp;
        pos += length;
    }
    if (linkOpen) {
        error = "{link} is not closed";
        return false;
    }
    return true;
}

// Drops spaces and tabs in front but just carriage returns at the end, so trailing spaces remain
// part of a message's text. The result is a view into the same characters.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// The text after the first ':' (one space after it dropped); false when there is no ':'.
bool bSplitColon(std::string_view line, std::string_view& head, std::string_view& text)
{
    // Later colons belong to the text. As one space is dropped, "else:  x" gives " x", which lets
    // a text begin with a space. Without a colon, head and text stay as they were.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    head = line.substr(0, colon);
    text = line.substr(colon + 1);
    if (!text.empty() && text[0] == ' ') {
        text.remove_prefix(1);
    }
    return true;
}

}  // namespace msg_parse

// Reads the source line by line, with state deciding which keys are allowed. Texts and conditions
// go to bParseText and CExprReader, whose errors carry no line; fail puts it in front. After a
// failure, messages may hold a partial result.
bool bParseSource(std::string_view source, std::vector<SMessage>& messages, std::string& error)
{
    using namespace msg_parse;
    uint32_t section = 0;
    bool haveSection = false;
    // Not cleared at a new section, so a number is unique in the whole source.
    std::set<uint32_t> numbers;
    // Where the current message stands: 0 none, 1 open for alternatives, 2 closed (inline text, else),
    // 3 in a select.
    int state = 0;
    uint32_t lineNo = 0;
    size_t pos = 0;
    // what may be error itself, as in fail(error): the new string is complete before it is
    // assigned. The false result lets callers return the call directly.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    // With <=, an empty last line still gets its turn. The loop ends because pos passes the size
    // when no line break is left: the source "a" leaves pos at 2.
    while (pos <= source.size()) {
        size_t end = source.find('\n', pos);
        if (end == std::string_view::npos) {
            end = source.size();
        }
        const std::string_view raw = source.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        const std::string_view line = Trim(raw);
        // A # starts a comment at the beginning of a line; further on it is text or introduces a
        // column number.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::string_view head;
        std::string_view text;
        const bool hasColon = bSplitColon(line, head, text);
        // The key is the first word before the colon and rest what stands between them: "when num0
        // > 3: x" gives the key when, the rest "num0 > 3" and the text "x".
        const std::string_view keyLine = hasColon ? head : line;
        const size_t space = keyLine.find(' ');
        const std::string_view key = keyLine.substr(0, space);
        const std::string_view rest = (space == std::string_view::npos) ? std::string_view() : Trim(keyLine.substr(space + 1));
        if (key == "section") {
            uint32_t k = 0;
            if (hasColon || !bCodeNumber(keyLine, 7, 6, 10, k)) {
                return fail("section 0 to 6 expected");
            }
            section = k;
            haveSection = true;
            state = 0;
            continue;
        }
        if (key == "message") {
            if (!haveSection) {
                return fail("a message before any section");
            }
            uint32_t n = 0;
            // The division gives the section a number belongs to, the same rule bBuildSections
            // uses to place it, so a message has to stand under its own section line.
            if (!bCodeNumber(keyLine, 7, 0xFFFFFFFFu, 10, n) || n / CDavrMessageManager::kSectionSize != section) {
                return fail("a message number of section " + std::to_string(section) + " expected");
            }
            if (!numbers.insert(n).second) {
                return fail("message " + std::to_string(n) + " is given twice");
            }
            SMessage message;
            message.uiNumber = n;
            message.uiLine = lineNo;
            if (hasColon) {
                SAlternative alt;
                if (!bParseText(text, alt.text, error)) {
                    return fail(error);
                }
                message.alternatives.push_back(std::move(alt));
                state = 2;
            } else {
                state = 1;
            }
            messages.push_back(std::move(message));
            continue;
        }
        if (!hasColon) {
            return fail("':' expected");
        }
        if (state == 0) {
            return fail("'" + std::string(key) + "' outside a message");
        }
        // A state other than 0 implies that a message has been added, so back() is valid here.
        SMessage& message = messages.back();
        if (key == "when" || key == "else" || key == "select") {
            // An else, a select or an inline text ends the list, since nothing after an unguarded
            // alternative would be reached.
            if (state != 1) {
                return fail("'" + std::string(key) + "' after the message's last alternative");
            }
            SAlternative alt;
            CExprReader reader(rest);
            if (key == "when") {
                alt.bGuard = true;
                if (!reader.bParseCondition(alt.cond) || !reader.bAtEnd()) {
                    reader.Fail("unexpected text in the condition");
                    return fail(reader.strError());
                }
            } else if (key == "select") {
                alt.bSelect = true;
                if (!reader.bParseExpr(alt.select) || !reader.bAtEnd()) {
                    reader.Fail("unexpected text in the expression");
                    return fail(reader.strError());
                }
            } else if (!rest.empty()) {
                return fail("else takes no condition");
            }
            if (!bParseText(text, alt.text, error)) {
                return fail(error);
            }
            message.alternatives.push_back(std::move(alt));
            // A when leaves the message open for more, a select waits for its cases, and an else
            // closes it.
            state = (key == "when") ? 1 : (key == "select") ? 3 : 2;
            continue;
        }
        if (key == "case" || key == "default") {
            if (state != 3 || !rest.empty()) {
                return fail("'" + std::string(key) + "' outside a select");
            }
            SAlternative& alt = message.alternatives.back();
            SText parsed;
            if (!bParseText(text, parsed, error)) {
                return fail(error);
            }
            if (key == "case") {
                // The position is the value that picks the text: the first case answers to 0, the
                // second to 1.
                alt.cases.push_back(std::move(parsed));
            } else {
                // Without a default line the fallback stays empty, and a value outside the cases
                // shows nothing.
                alt.fallback = std::move(parsed);
            }
            continue;
        }
        return fail("unknown line '" + std::string(key) + "'");
    }
    // Checked after the loop, since cases follow on later lines. Looking at the last alternative
    // is enough, because a select closes the list. lineNo is set back so that fail names the
    // message's line.
    for (const SMessage& message : messages) {
        const SAlternative* last = message.alternatives.empty() ? nullptr : &message.alternatives.back();
        if (last != nullptr && last->bSelect && last->cases.empty()) {
            lineNo = message.uiLine;
            return fail("the select of message " + std::to_string(message.uiNumber) + " has no case");
        }
    }
    return true;
}

namespace msg_parse {

bool bIsPlaceholder(const SText& text)
{
    // rfind with position 0 tests just the beginning of the run. A text that opens with a code,
    // such as {color 1}MSG 5, does not count.
    return !text.empty() && text.front().eKind == STextItem::CHARS && text.front().chars.rfind(U"MSG ", 0) == 0;
}

}  // namespace msg_parse

// Stops at the first message in source order with such a text in an alternative, a default or a
// case, and gives the line of the message, not of the case. False also covers a source that does
// not parse; line and number are then unchanged.
bool bFindPlaceholder(std::string_view source, uint32_t& line, uint32_t& number)
{
    using msg_parse::bIsPlaceholder;
    std::vector<SMessage> messages;
    std::string error;
    if (!bParseSource(source, messages, error)) {
        return false;
    }
    for (const SMessage& message : messages) {
        for (const SAlternative& alt : message.alternatives) {
            bool placeholder = bIsPlaceholder(alt.text) || bIsPlaceholder(alt.fallback);
            for (const SText& text : alt.cases) {
                placeholder = placeholder || bIsPlaceholder(text);
            }
            if (placeholder) {
                line = message.uiLine;
                number = message.uiNumber;
                return true;
            }
        }
    }
    return false;
}

}  // namespace msgc
