// Shift-JIS and UTF-16 conversion, one character or a whole string each way, for the platform's
// services that take and give UTF-16 text (keyboard, word filter, error viewer, online services).
#pragma once
#include <cstdint>

// One character, a single byte or a two-byte code (lead byte high), as its UTF-16 unit; U+25A0
// for a code the conversion table does not hold.
uint16_t SJISToUnicode(uint16_t code);
// One UTF-16 unit as its Shift-JIS character (a result above 0xFF is a two-byte code, lead byte
// high); 0x81A1 for a unit the table does not hold. A unit held twice gives the lower code.
uint16_t UnicodeToSJIS(uint16_t unit);

// Converts the terminated Shift-JIS text src into at most n UTF-16 units of dst, a lead byte joined
// with the byte after it (a lead byte just before the terminator ends the text). Answers the units
// written with the terminator; -1 when dst or src is null, n is 0, or the text needs n - 1 units or
// more (dst then holds no terminator and must not be read as a text).
int32_t SJIS2Unicode(char16_t* dst, uint32_t n, const char* src);
// Converts the terminated UTF-16 text src into at most n Shift-JIS bytes of dst; a character whose
// bytes would not fit ends the conversion. Answers the bytes written with the terminator; -1 when
// dst or src is null, n is 0, or the text needs n - 1 bytes or more (dst then holds no terminator).
int32_t Unicode2SJIS(char* dst, uint32_t n, const char16_t* src);
