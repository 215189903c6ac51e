// The message compiler and decompiler: UTF-8 message source to the seven message files' byte-code,
// and back.
//
// Source, one line each (blank lines and lines starting with '#' are ignored):
//   section K                  messages 5000K to 5000K + 4999 follow (K = 0 to 6)
//   message N: TEXT            a message of one text
//   message N                  a message of alternatives, given by the lines below it:
//   when CONDITION: TEXT         shown when the condition holds (the first that holds is shown)
//   else: TEXT                   shown when no guard held (without it nothing is shown)
//   select EXPR: TEXT            TEXT then case EXPR (0, 1, ...); the default for any other value
//   case: TEXT
//   default: TEXT
// TEXT is UTF-8 with the escapes \n (line feed), \\, \{ and \}, and these codes:
//   {officer0.name}, {city2.#5}, {officer0.skill(EXPR)}  a column of an object (kinds officer, force,
//       district, city, army, unit, plan, tech, item, fforce, fdistrict, farmy, citytech; slot 0-8)
//   {num0}, {text0}, {check2}, {check6(officer0, officer1)}, {check0(EXPR)}  numbers, texts, tests
//   {color N} ... {/color}  font colour 0-46;  {half} ... {/half}  half-width font
//   {key 875F}  a controller button picture;  {link N} ... {/link}  a help link (N 0-494)
//   {call N}, {jump N}  another message's text, returning or not
// EXPR: operands (literals, parameters as above without braces) joined by + - * / %, left to right;
// CONDITION: EXPR [REL EXPR] joined by & and |, REL one of != < = > <= >=.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace msgc {

constexpr uint32_t kSectionCount = 7;
using SectionImages = std::array<std::vector<uint8_t>, kSectionCount>;

struct SCompileResult {
    bool bOk = false;
    std::string strError;  // "line N: ..." when not ok
    SectionImages aSection;
};

SCompileResult Compile(std::string_view source);
// The first message of source whose text, or one of whose alternatives or cases, starts with "MSG ":
// a placeholder that no writer has replaced yet. Its line and number through line and number; false
// when there is none or the source does not parse.
bool bFindPlaceholder(std::string_view source, uint32_t& line, uint32_t& number);
// The source of the seven files' messages; false (with error) for byte-code the compiler does not
// write.
bool bDecompile(const SectionImages& sections, std::string& source, std::string& error);

}  // namespace msgc
