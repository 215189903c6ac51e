// Finished message texts prepared for fixed-width text areas: line breaking with the Japanese
// line-breaking rules (kinsoku), the font escape and link codes, and pages of lines.
#pragma once

#include <cstdint>

// How ConvertAutoLFString keeps characters that may not begin or end a line.
enum EKinsokuType : int32_t {
    KINSOKU_NONE = 0,
    // Characters that may not begin a line hang past the width; those that may not end one move on.
    KINSOKU_HANG = 1,
    // Both move to the next line (a character that may not begin a line takes the one before it).
    KINSOKU_MOVE = 2,
};

// The escape and link code texts kept by the functions below, terminator included.
constexpr uint32_t kEscapeCodeSize = 65;
constexpr uint32_t kLinkCodeSize = 16;

bool IsLineHeadKinsokuString(const uint8_t* p);
bool IsLineTailKinsokuString(const uint8_t* p);

// Reads the font escape at p (ESC '[', up to two digits, a letter). Colour 'x' n (n != 0) puts the
// escape's text into code; 'x' 0, 'x' without digits and 'd' empty it; 'h' and 'z' set half to 1 and
// 0. code (kEscapeCodeSize bytes), half and length may be null; length is the escape's size once its
// letter is found (also for the unknown letter 'g', which gives false).
bool CheckEscapeCode(const char* p, char* code, int32_t* half, int32_t* length);
// Reads the link code at p: an opening code (0x1C or 0x1D, '[', then 0x1C 'I' and eight digits, or
// any one byte) puts its text into code; a closing code (0x1C or 0x1D, ']') empties it. code
// (kLinkCodeSize bytes) and length may be null.
bool CheckLinkPopCode(const char* p, char* code, int32_t* length);

// Copies src into dst (dstSize bytes with the terminator) with line feeds so that no line is wider
// than width columns (one column a single-byte character, two a double-byte one), repeating the open
// colour and link codes after each break; at most maxLines lines when maxLines > 0. Answers the
// number of lines (0 for width below 1 or an empty src). When dst is full it stops there, whole
// characters kept, and answers the lines so far.
int32_t ConvertAutoLFString(char* dst, uint32_t dstSize, const char* src, int32_t width, int32_t maxLines,
                            EKinsokuType rule);
// Copies page `page` (from 0, linesPerPage lines each) of src into dst (dstSize bytes with the
// terminator; a page that does not fit is cut at a character); false for null texts, a negative page,
// fewer than 1 line a page or no room.
bool GetPageString(char* dst, uint32_t dstSize, const char* src, int32_t page, int32_t linesPerPage);
