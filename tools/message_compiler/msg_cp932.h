// The message source's character code: UTF-8 code points to Shift-JIS (code page 932) and back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace msgc {

// The code point at text[pos] and its length in bytes; false for a malformed sequence.
bool bNextCodePoint(std::string_view text, size_t pos, char32_t& cp, size_t& length);
void AppendUtf8(std::string& out, char32_t cp);
// The Shift-JIS bytes of cp (one or two); false when the code page has no such character.
bool bEncodeCp932(char32_t cp, std::string& bytes);
// The code point of the Shift-JIS character of one or two bytes; false when there is none.
bool bDecodeCp932(std::string_view bytes, char32_t& cp);

}  // namespace msgc
