// What message parameters stand for: the objects, numbers and texts of the message being made and
// the game's tests. The message byte-code names them by kind, slot and column; a source answers.
#pragma once

#include <cstdint>

// Object kinds of parameter codes 10-119, in code order; they are also the first rows of the
// parameter types below.
enum EMsgObjectKind : uint32_t {
    MSG_OBJ_PERSON = 0,
    MSG_OBJ_FORCE,
    MSG_OBJ_DISTRICT,
    MSG_OBJ_CITY,
    MSG_OBJ_GUNZEI,
    MSG_OBJ_BUTAI,
    MSG_OBJ_HISAKU,
    MSG_OBJ_TECHNOLOGY,
    MSG_OBJ_ITEM,
    MSG_OBJ_FOREIGNER_FORCE,
    MSG_OBJ_FOREIGNER_DISTRICT,
    MSG_OBJ_FOREIGNER_GUNZEI,
    MSG_OBJ_CITY_TECH,
    MSG_OBJ_KIND_COUNT,
};

// The other parameter types of a parameter code, after the object kinds; none for the codes that
// stand for nothing.
enum EMsgParamType : uint32_t {
    MSG_PARAM_NUMBER = MSG_OBJ_KIND_COUNT,  // 130-139
    MSG_PARAM_TEXT,                         // 140-149
    MSG_PARAM_COLOUR,                       // 150
    MSG_PARAM_FONT,                         // 151
    MSG_PARAM_CHECK,                        // 200-255
    MSG_PARAM_NONE = 255,
};

// A parameter's text: at most 64 bytes and a terminator.
constexpr uint32_t kMsgParamTextMax = 64;
constexpr uint32_t kMsgParamTextSize = kMsgParamTextMax + 1;
// Slots per kind of the message arguments; a slot at or above it holds nothing.
constexpr uint32_t kMsgArgSlots = 9;

// The operands a test (parameter codes 200-255) was given: an expression value and up to two object
// slots, as the test's operand form asks (unused ones 0).
struct SMsgCheckOperands {
    int32_t nValue;
    uint32_t uiSlotA;
    uint32_t uiSlotB;
};

class IMsgParamSource {
public:
    virtual ~IMsgParamSource() = default;
    // Whether slot of kind holds an object.
    virtual bool bHasObject(EMsgObjectKind kind, uint32_t slot) = 0;
    // The value of column (within the kind's column count) of the object in slot; when text is not
    // null the column's text goes there (at most kMsgParamTextMax bytes and a terminator).
    virtual int32_t nObjectColumn(EMsgObjectKind kind, uint32_t slot, uint32_t column, char* text) = 0;
    virtual int32_t nNumber(uint32_t slot) = 0;
    // The text of slot into text (kMsgParamTextSize bytes).
    virtual void GetText(uint32_t slot, char* text) = 0;
    // Test n (0-55) with its operands; when text is not null a test may leave a text there.
    virtual int32_t nCheck(uint32_t n, const SMsgCheckOperands& operands, char* text) = 0;
};

// The operands a test's code is followed by: none, an expression, or one or two objects of a kind
// (each the parameter byte and a code of that kind).
enum EMsgCheckForm : uint32_t {
    MSG_CHECK_NONE = 0,
    MSG_CHECK_EXPR,
    MSG_CHECK_ONE_OBJECT,
    MSG_CHECK_TWO_OBJECTS,
};
struct SMsgCheckShape {
    EMsgCheckForm eForm;
    EMsgObjectKind eKind;
};
constexpr uint32_t kMsgCheckCount = 56;
SMsgCheckShape MsgCheckShape(uint32_t n);
// The first parameter code of kind (slot 0).
uint8_t uiMsgObjectFirstCode(EMsgObjectKind kind);

// Columns of each object kind.
uint32_t uiMsgObjectColumnCount(EMsgObjectKind kind);

// ---- the catalogue columns the game's message manager reads ----

class CObject;

// One column of a kind for an object of that kind: its value, and its text into text when text is
// not null (kMsgParamTextSize bytes).
using PFnMsgColumn = int32_t (*)(const CObject* object, char* text);

// Fills column of kind (the catalogue that owns the column calls it once at start); false for a
// column outside the kind or a null function.
bool bRegisterMsgColumn(EMsgObjectKind kind, uint32_t column, PFnMsgColumn fn);
// The value of column of kind for object, its text into text when not null. A column no catalogue
// filled answers the empty text and 0; so does a column outside the kind or a null object.
int32_t nReadMsgColumn(EMsgObjectKind kind, uint32_t column, const CObject* object, char* text);
