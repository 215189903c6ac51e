// Shift-JIS game text as UTF-8 for the host's readable outputs, through the host's iconv.
#pragma once

#include <cstddef>
#include <string>

namespace headless_text {

// The text (Shift-JIS, ending at its first zero byte or after length bytes) as UTF-8. A byte
// sequence that is not Shift-JIS becomes one '?' per byte and the conversion goes on after it;
// control bytes become '?' too, so that the result stays on one line. Null gives "".
std::string strSjisToUtf8(const char* text, size_t length);
std::string strSjisToUtf8(const char* text);

}  // namespace headless_text
