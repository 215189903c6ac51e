// Shift-JIS to UTF-16 conversion of strings, for the platform's services that take UTF-16 text.
#pragma once
#include <cstdint>

// One character, a single byte or a two-byte code (lead byte high), as its UTF-16 unit. Least form
// until the conversion table exists: the fixed single-byte and symbol codes and the half-width
// katakana convert exactly; every other two-byte code gives U+25A0, as a code missing from the
// table does.
uint16_t SJISToUnicode(uint16_t code);
// Converts the terminated Shift-JIS text src into at most n UTF-16 units of dst, a lead byte joined
// with the byte after it (a lead byte just before the terminator ends the text). Answers the units
// written with the terminator; -1 when dst or src is null, n is 0, or the text needs n - 1 units or
// more (dst then holds no terminator).
int32_t SJIS2Unicode(char16_t* dst, uint32_t n, const char* src);
