// The game's printf-style formatter: the engine, its buffer entry points and the plain conversions.
#pragma once

#include <cstdarg>
#include <cstdint>

// Receives one byte of formatted output: the low byte of c.
using PrintfOutFunc = void (*)(int c);

// Format flags, one bit each. PREFIX and NEGATIVE are set by the conversions, not by the format.
enum EPrintfFlag : int32_t {
    PRINTF_FLAG_LEFT = 1,      // "-": left-justify within the width
    PRINTF_FLAG_PLUS = 2,      // "+": write a plus sign
    PRINTF_FLAG_ZERO = 4,      // "0": pad with zeros
    PRINTF_FLAG_SPACE = 8,     // " ": a blank in place of a plus sign
    PRINTF_FLAG_ALT = 16,      // "#": a leading "0", and for hexadecimal the letter x
    PRINTF_FLAG_PREFIX = 32,   // write the hexadecimal prefix letter
    PRINTF_FLAG_NEGATIVE = 64, // the value is negative
    PRINTF_FLAG_CENTER = 128,  // "=": centre within the width
};

// Where a formatting call takes its arguments from, one at a time in format order. The engine says
// what an integer is for, so a source that is not a va_list may bound widths and precisions.
class IPrintfArgs {
public:
    enum EUse { USE_WIDTH, USE_PRECISION, USE_VALUE };
    // The next argument as a 32-bit integer (signed and unsigned conversions alike).
    virtual int32_t nGetInt(EUse use) = 0;
    // The next argument as a string; may be null.
    virtual const char* pcGetString() = 0;

protected:
    ~IPrintfArgs() = default;
};

// The engine: calls out once per byte produced and returns the number of bytes produced.
// A null format (or output function) produces nothing and returns 0.
int32_t PrintfMain(PrintfOutFunc out, const char* format, va_list args);
// The same engine over any argument source.
int32_t PrintfMainArgs(PrintfOutFunc out, const char* format, IPrintfArgs& args);

// The buffer output function: stores the byte at the current thread's write position unless the
// position has reached the limit of a bounded call (the byte is then dropped).
void input_buffer(int c);

// Formats into buf, storing at most size - 1 bytes and a terminating zero; returns the bytes stored.
// A null buffer or a size of 0 stores nothing and returns 0.
int32_t VSNprintf(char* buf, uint32_t size, const char* format, va_list args);
int32_t VSNprintfArgs(char* buf, uint32_t size, const char* format, IPrintfArgs& args);
// Formats into buf without a limit (the caller's buffer must be large enough) and terminates it;
// returns the bytes produced.
int32_t VSprintf(char* buf, const char* format, va_list args);
int32_t SNprintf(char* buf, uint32_t size, const char* format, ...);
int32_t Sprintf(char* buf, const char* format, ...);

// Format parsers: each reads from p and leaves p after what it read.
// The flags, with "-" or "=" clearing "0" and "+" clearing " ".
int32_t nGetFormFlag(const char*& p);
// Decimal digits, or "*" for the next int argument; none gives 0, a negative argument acts as 0.
int32_t nGetFormWidth(const char*& p, IPrintfArgs& args);
// "." and digits or "*"; without "." the precision is 0.
int32_t nGetPrecision(const char*& p, IPrintfArgs& args);
// One length modifier: "l" 1, "F" 2, "N" 3; anything else is not read and gives 0.
int32_t nGetFormLong(const char*& p);

// Digit writers: the digits of value in base (2 to 36) and a terminating zero. _ltoa_s writes
// half-width digits and lower-case letters (buf holds 33 bytes); _ltowa writes full-width digits and
// letters, two bytes each (buf holds 65 bytes). Another base writes the empty string.
char* _ltoa_s(uint32_t value, char* buf, int32_t base);
char* _ltowa(uint32_t value, char* buf, int32_t base);

// Number of digits of value in base (at least 1).
int32_t nCountDigits(uint32_t value, uint32_t base);

// value, or 0 when it is negative.
inline int32_t nNotNegative(int32_t value) { return value < 0 ? 0 : value; }

// Conversion parts; each returns the bytes it produced.
// count copies of the byte c (nothing when count is not positive).
int32_t nPrintWidth(PrintfOutFunc out, int32_t count, char c);
// The half-width digits of value in base, letters upper-case when upper is set.
int32_t nPrintNum(PrintfOutFunc out, uint32_t value, int32_t base, bool upper);
// The sign character chosen by the flags (negative, "#", " ", "+" in that order of priority), then
// the prefix letter when the prefix flag is set.
int32_t nPrintSgn(PrintfOutFunc out, int32_t flags, bool upper);
// An integer conversion of the magnitude value with its flags, width and precision.
int32_t nPrintDec(PrintfOutFunc out, uint32_t value, int32_t base, int32_t flags, int32_t width,
                  int32_t precision, bool upper);
// A string conversion; a null string writes nothing. A non-zero precision limits the bytes taken.
int32_t nPrintStr(PrintfOutFunc out, const char* s, int32_t flags, int32_t width, int32_t precision);
