// Shift-JIS zero-terminated byte strings: character tests, lengths, bounded copies, collation, editing.
#pragma once

#include <cstdint>

// True when the low byte of c is a Shift-JIS lead byte (0x81-0x9F or 0xE0-0xFC).
bool isKanji(uint32_t c);
// A double-byte Shift-JIS code (lead byte high) as its JIS X 0208 code.
uint16_t wSJIStoJIS(uint16_t code);
// The start of the character before p; null when either pointer is null or start is not below p.
const char* szStrDec(const char* start, const char* p);

// Conversions between full-width kana and half-width katakana.
class CZenkakuHankaku {
public:
    // The half-width katakana byte for a full-width hiragana code; 0 when it has none.
    static uint32_t Zenkaku2Hankaku(uint16_t code);
    // The full-width hiragana of half-width katakana c (0xA6-0xDD; the long-vowel mark gives 0x815B);
    // 0 for any other c. Defined with the kana width conversion of the text library.
    static uint16_t Hankaku2Zenkaku(uint16_t c);
    // The full-width katakana of half-width katakana c (0xA6-0xDD); 0 for any other c. Defined with
    // the kana width conversion of the text library.
    static uint16_t Hankaku2ZenkakuKatakana(uint16_t c);
};

// Lengths. Text-layout escape sequences (ESC '[' ...) occupy no width.
uint32_t uiStrLen(const char* s);
uint32_t uiStrLen_2(const char* s);
uint32_t uiStrLen3(const char* s);
// Width of the widest line in bytes; the number of lines goes through lines (may be null).
uint32_t uiStrLen2(uint32_t* lines, const char* s, uint32_t wrap);

// Copies and appends; each returns the destination.
char* szStrCpy(char* d, const char* s);
// Copies at most n bytes of s and a terminator after them: d holds n + 1 bytes.
char* szStrCpy_s(char* d, uint32_t n, const char* s);
// Copies at most n bytes without splitting a double-byte character, then a terminator.
char* szStrNCpy(char* d, const char* s, uint32_t n);
// As szStrNCpy, bounded by the smaller of size and n: d holds min(size, n) + 1 bytes.
char* szStrNCpy_s(char* d, uint32_t size, const char* s, uint32_t n);
char* szStrCat(char* d, const char* s);
// When d is shorter than n bytes, szStrCpy_s(end of d, n - length of d, s); otherwise nothing.
char* szStrCat_s(char* d, uint32_t n, const char* s);

// Comparisons: -1, 0 or 1.
// Collating comparison: half-width small kana sort after their full-size kana, voicing marks
// decide only between otherwise equal strings.
int nStrCmp(const char* a, const char* b);
// Byte comparison with a-z counted as A-Z.
int nStrCmpI(const char* a, const char* b);

// Editing in place; each returns the destination.
char* szStrSetMid(char* d, const char* s, uint32_t start, uint32_t count);
// Inserts at most n bytes of s at position (negative or past the end: appends), never splitting a
// double-byte character unless n is 1; the tail follows what was copied. Refuses (d unchanged) when
// the tail after position is longer than the 1,023 bytes its holding buffer takes.
char* szStrInsertSub(char* d, int position, const char* s, uint32_t n);
char* szStrInsert(char* d, int position, const char* s);
char* szStrInsert(char* d, int position, char c);
// Appends count bytes of s from start (count 0: up to the end of s); nothing when out of range.
char* szStrAddMid(char* d, const char* s, uint32_t start, uint32_t count);
// Removes count bytes at position; nothing when count is 0 or the range passes the end.
char* szStrDelete(char* s, uint32_t position, uint32_t count);

// Number parser: sign, octal "0" and hex "0x" prefixes; no byte is rejected.
int atoi2(const char* s);
