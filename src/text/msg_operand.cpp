// Operands of the message byte-code: parameter codes (objects with their column byte, numbers, texts,
// font codes and tests with their own operands) and decimal literals. The values come from the
// manager's parameter source.
#include <cstdint>
#include <cstring>

#include "text/davr_message_manager.h"
#include "text/msg_bytecode.h"

namespace msg_operand {

using namespace msg_code;

// Stands in the order of EMsgObjectKind. The column registry sizes its table from the same
// thirteen numbers, 720 in all, and finds a kind's first column by adding up these counts, so a
// change here must be made there too.
constexpr uint32_t kColumnCount[MSG_OBJ_KIND_COUNT] = {240, 146, 50, 112, 12, 48, 21, 15, 16, 25, 8, 11, 16};

// Object kinds of the tests 41-48, in test order.
constexpr EMsgObjectKind kPresenceKinds[] = {MSG_OBJ_FORCE,  MSG_OBJ_DISTRICT, MSG_OBJ_CITY,       MSG_OBJ_GUNZEI,
                                             MSG_OBJ_BUTAI,  MSG_OBJ_HISAKU,   MSG_OBJ_TECHNOLOGY, MSG_OBJ_ITEM};

}  // namespace msg_operand

// The inverse of dwGetParamType for objects: ordinary kinds own ten codes each, one per slot, and
// the foreign kinds five. Kind 2 thus begins at kFirstObjectCode + 20.
uint8_t uiMsgObjectFirstCode(EMsgObjectKind kind)
{
    using namespace msg_operand;
    return (kind < MSG_OBJ_FOREIGNER_FORCE) ? static_cast<uint8_t>(kFirstObjectCode + 10 * kind)
                                            : static_cast<uint8_t>(kFirstForeignCode + 5 * (kind - MSG_OBJ_FOREIGNER_FORCE));
}

// Says which operands follow test n in the byte-code. iCheckParam reads by this answer, so a wrong
// form would leave reading in the middle of an operand. The kind matters only to the two object
// forms.
SMsgCheckShape MsgCheckShape(uint32_t n)
{
    using namespace msg_operand;
    if (n == 0 || n == 1 || n == 49) {
        return {MSG_CHECK_EXPR, MSG_OBJ_PERSON};
    }
    if ((n >= 6 && n <= 20) || (n >= 22 && n <= 25)) {
        return {MSG_CHECK_TWO_OBJECTS, MSG_OBJ_PERSON};
    }
    if (n == 21) {
        return {MSG_CHECK_TWO_OBJECTS, MSG_OBJ_FORCE};
    }
    if (n == 32 || n == 40) {
        return {MSG_CHECK_ONE_OBJECT, MSG_OBJ_PERSON};
    }
    if (n >= 41 && n <= 48) {
        // Test 43 takes entry 2, a city.
        return {MSG_CHECK_ONE_OBJECT, kPresenceKinds[n - 41]};
    }
    return {MSG_CHECK_NONE, MSG_OBJ_PERSON};
}

uint32_t uiMsgObjectColumnCount(EMsgObjectKind kind)
{
    return kind < MSG_OBJ_KIND_COUNT ? msg_operand::kColumnCount[kind] : 0;
}

// Splits a parameter code into its type, which is returned, and its slot or test number, which
// replaces code. An object's type is its EMsgObjectKind value.
int32_t CDavrMessageManager::dwGetParamType(uint8_t& code)
{
    using namespace msg_operand;
    const uint8_t c = code;
    if (c >= kFirstObjectCode && c < kFirstForeignCode) {
        // The remainder of c itself is the slot only while kFirstObjectCode is a multiple of ten;
        // the foreign codes below subtract their base first.
        code = static_cast<uint8_t>(c % 10u);
        return (c - kFirstObjectCode) / 10;
    }
    if (c >= kFirstForeignCode && c < kEndObjectCodes) {
        code = static_cast<uint8_t>((c - kFirstForeignCode) % 5u);
        return static_cast<int32_t>(MSG_OBJ_FOREIGNER_FORCE) + (c - kFirstForeignCode) / 5;
    }
    if (c >= kFirstNumberCode && c < kFirstNumberCode + 10) {
        code = static_cast<uint8_t>(c - kFirstNumberCode);
        return MSG_PARAM_NUMBER;
    }
    if (c >= kFirstTextCode && c < kFirstTextCode + 10) {
        code = static_cast<uint8_t>(c - kFirstTextCode);
        return MSG_PARAM_TEXT;
    }
    if (c == kColourCode || c == kFontCode) {
        code = 0;
        return c == kColourCode ? MSG_PARAM_COLOUR : MSG_PARAM_FONT;
    }
    // This range has no upper end, so it comes after the bounded ones and takes what is left up to
    // 255.
    if (c >= kFirstCheckCode) {
        code = static_cast<uint8_t>(c - kFirstCheckCode);
        return MSG_PARAM_CHECK;
    }
    return MSG_PARAM_NONE;
}

// Reads one operand: a decimal literal or a parameter. Any other byte is consumed and counts as 0.
// Only object parameters heed skip.
int32_t CDavrMessageManager::iGetParamSub(char* text, int32_t skip)
{
    using namespace msg_operand;
    const uint8_t b = byXGetC();
    if (b == '%' || (b >= '0' && b <= '9')) {
        return iGetDigitParam(b);
    }
    if (b != kParam) {
        return 0;
    }
    uint8_t code = byXGetC();
    const int32_t type = dwGetParamType(code);
    // Holds as long as no MSG_PARAM_ value, MSG_PARAM_NONE included, is smaller than
    // MSG_OBJ_KIND_COUNT.
    if (type < static_cast<int32_t>(MSG_OBJ_KIND_COUNT)) {
        return iObjectParam(static_cast<EMsgObjectKind>(type), code, text, skip);
    }
    switch (type) {
    case MSG_PARAM_NUMBER:
        return iNumParam(code, text);
    case MSG_PARAM_TEXT:
        return iStrParam(code, text);
    case MSG_PARAM_COLOUR:
        return iColorParam(code, text);
    case MSG_PARAM_FONT:
        return iFontParam(code, text);
    case MSG_PARAM_CHECK:
        return iCheckParam(code, text);
    default:
        return 0;
    }
}

int32_t CDavrMessageManager::iNumParam(uint8_t slot, char* /*text*/)
{
    return slot < kMsgArgSlots && m_pParamSource != nullptr ? m_pParamSource->nNumber(slot) : 0;
}

// The result is the text; the value is always 0. The buffer is emptied first, so a bad slot or a
// lacking source leaves "" in it.
int32_t CDavrMessageManager::iStrParam(uint8_t slot, char* text)
{
    if (text != nullptr) {
        text[0] = '\0';
        if (slot < kMsgArgSlots && m_pParamSource != nullptr) {
            m_pParamSource->GetText(slot, text);
            text[kMsgParamTextMax] = '\0';
        }
    }
    return 0;
}

int32_t CDavrMessageManager::iColorParam(uint8_t /*code*/, char* text)
{
    // The escape's start: the byte-code after the parameter completes it.
    if (text != nullptr) {
        // Three bytes: ESC, '[' and the terminator.
        std::memcpy(text, "\x1b[", 3);
    }
    return 0;
}

int32_t CDavrMessageManager::iFontParam(uint8_t code, char* text) { return iColorParam(code, text); }

int32_t CDavrMessageManager::iObjectParam(EMsgObjectKind kind, uint32_t slot, char* text, int32_t skip)
{
    using namespace msg_operand;
    // While skipping, the column byte is passed and the source is not asked.
    if (skip != 0) {
        byXGetC();
        return 0;
    }
    if (slot >= kMsgArgSlots || m_pParamSource == nullptr || !m_pParamSource->bHasObject(kind, slot)) {
        return 0;
    }
    const uint8_t c = byXGetC();
    if (c < 0x20) {
        return 0;
    }
    int32_t column = static_cast<int32_t>(c) - kColumnBase;
    if (kind == MSG_OBJ_PERSON && c == kSkillColumnCode) {
        // The skill column is followed by an operand choosing the skill: 3 gives kFirstSkillColumn
        // + 3. The sum is made unsigned so that a large operand wraps instead of overflowing, and
        // the range test below judges the result.
        column = static_cast<int32_t>(kFirstSkillColumn + static_cast<uint32_t>(iGetParam(nullptr, 0)));
    }
    if (column < 0 || static_cast<uint32_t>(column) >= kColumnCount[kind]) {
        return 0;
    }
    if (text != nullptr) {
        text[0] = '\0';
    }
    const int32_t value = m_pParamSource->nObjectColumn(kind, slot, static_cast<uint32_t>(column), text);
    if (text != nullptr) {
        // Ends the text at the column limit whatever the source wrote before it.
        text[kMsgParamTextMax] = '\0';
    }
    return value;
}

// Reads an object named as a test's operand: parameter byte and code, with no column byte behind
// them. A code below the kind's first wraps round, one below giving slot 255.
uint32_t CDavrMessageManager::uiReadObjectOperand(EMsgObjectKind kind)
{
    byXGetC();  // the parameter byte
    return static_cast<uint8_t>(byXGetC() - uiMsgObjectFirstCode(kind));
}

int32_t CDavrMessageManager::iCheckParam(uint8_t n, char* text)
{
    SMsgCheckOperands operands{0, 0, 0};
    const SMsgCheckShape shape = MsgCheckShape(n);
    // The operands are read even when there is no source, so the byte-code stays in step and only
    // the answer falls back to 0. Fields a form does not use remain 0.
    if (shape.eForm == MSG_CHECK_EXPR) {
        operands.nValue = iGetParam(nullptr, 0);
    } else if (shape.eForm != MSG_CHECK_NONE) {
        operands.uiSlotA = uiReadObjectOperand(shape.eKind);
        if (shape.eForm == MSG_CHECK_TWO_OBJECTS) {
            operands.uiSlotB = uiReadObjectOperand(shape.eKind);
        }
    }
    return m_pParamSource != nullptr ? m_pParamSource->nCheck(n, operands, text) : 0;
}
