// The message byte-code's control bytes and parameter codes, shared by the interpreter and the
// message compiler.
#pragma once

#include <cstdint>

namespace msg_code {

// Control bytes.
constexpr uint8_t kNothing = 0x00;
constexpr uint8_t kCommand = 0x01;    // then 'C' call, 'J' jump, 'F' hook, 'R' return, 'S' select
constexpr uint8_t kParam = 0x02;      // then a parameter code
constexpr uint8_t kJoin = 0x03;       // then an operator of an expression
constexpr uint8_t kRelation = 0x04;   // then the relation of a comparison
constexpr uint8_t kMark = 0x05;       // twice, then the mark number
constexpr uint8_t kCondJoin = 0x06;   // then '&' or '|'
constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kLink = 0x1C;
constexpr uint8_t kLinkOther = 0x1D;

// Mark numbers.
constexpr uint8_t kIfMark = 0x04;
constexpr uint8_t kEndMark = 0x05;

// Parameter codes and the column byte of object parameters.
constexpr uint8_t kFirstObjectCode = 10;
constexpr uint8_t kFirstForeignCode = 100;
constexpr uint8_t kEndObjectCodes = 120;
constexpr uint8_t kFirstNumberCode = 130;
constexpr uint8_t kFirstTextCode = 140;
constexpr uint8_t kColourCode = 150;
constexpr uint8_t kFontCode = 151;
constexpr uint8_t kFirstCheckCode = 200;
constexpr uint8_t kColumnBase = 50;         // column byte = 50 + column
constexpr uint8_t kSkillColumnCode = 205;   // officers: column 116 + the expression that follows
constexpr uint32_t kFirstSkillColumn = 116;

}  // namespace msg_code
