// UTF-8 text decoded into UTF-16 units, checked: overlong forms, surrogates, values past U+10FFFF
// and cut sequences are refused.
#pragma once

#include <cstddef>
#include <string>

// Appends the units of the length bytes at utf8 to out (characters past the basic plane as
// surrogate pairs); false, with out as it was, on any malformed byte.
bool bUtf8ToUtf16(const char* utf8, size_t length, std::u16string* out);
