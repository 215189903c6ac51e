// The parsed message source: messages with their alternatives, texts, parameters and conditions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/msg_param_source.h"

namespace msgc {

struct SOperand;

// operand { op operand }, evaluated left to right; ops holds one of + - * / % per join.
struct SExpr {
    std::vector<SOperand> operands;
    std::string ops;
};

struct SOperand {
    enum EKind { LITERAL, OBJECT, NUMBER, TEXT, CHECK };
    EKind eKind = LITERAL;
    uint32_t uiValue = 0;          // literal value; test number for CHECK; column for OBJECT
    EMsgObjectKind eObject = MSG_OBJ_PERSON;
    uint32_t uiSlot = 0;           // slot of OBJECT, NUMBER, TEXT
    bool bSkill = false;           // OBJECT: officer column 116 + inner
    std::vector<SExpr> inner;      // the skill expression, or a test's expression operand
    std::vector<uint32_t> slots;   // a test's object operands
};

// expression [rel expression]; rel is one of ! < = > { } (0: none).
struct SComparison {
    SExpr a;
    char cRel = 0;
    SExpr b;
};

// comparison { (& or |) comparison }
struct SCondition {
    std::vector<SComparison> comparisons;
    std::string joins;
};

struct STextItem {
    enum EKind { CHARS, NEWLINE, PARAM, COLOR, HALF_ON, HALF_OFF, KEY, LINK_OPEN, LINK_CLOSE, CALL, JUMP };
    EKind eKind = CHARS;
    std::u32string chars;   // CHARS
    SExpr param;            // PARAM (one operand)
    uint32_t uiValue = 0;   // COLOR, KEY, LINK_OPEN, CALL, JUMP
};

using SText = std::vector<STextItem>;

struct SAlternative {
    bool bGuard = false;
    SCondition cond;
    SText text;
    bool bSelect = false;
    SExpr select;
    std::vector<SText> cases;
    SText fallback;
};

struct SMessage {
    uint32_t uiNumber = 0;
    uint32_t uiLine = 0;
    std::vector<SAlternative> alternatives;
};

}  // namespace msgc
