// The formatter's engine, its buffer entry points, the format parsers and the plain conversions.
#include "core/lowlib/printf_core.h"

#include "core/lowlib/printf_game_conv.h"

namespace {

// Output state of the buffer formatting calls. Each thread has its own, so file and sound threads
// may format while the main thread does.
thread_local char* t_pcWritePos = nullptr;
thread_local char* t_pcWriteLimit = nullptr; // last byte that may hold a character; null: no limit

// Points the current thread's output state at a buffer for one call and restores the previous state
// afterwards, so a call made while another is in progress on the same thread leaves it intact.
class CBufferScope {
public:
    // The initialisers save the old state before the body overwrites it. Scopes on one thread
    // therefore nest like a stack, each destructor putting back what its constructor found.
    CBufferScope(char* buf, char* limit) : m_pcSavedPos(t_pcWritePos), m_pcSavedLimit(t_pcWriteLimit)
    {
        t_pcWritePos = buf;
        t_pcWriteLimit = limit;
    }
    ~CBufferScope()
    {
        t_pcWritePos = m_pcSavedPos;
        t_pcWriteLimit = m_pcSavedLimit;
    }
    CBufferScope(const CBufferScope&) = delete;
    CBufferScope& operator=(const CBufferScope&) = delete;

    // Terminates the text at the final position; the bytes stored before it.
    int32_t nFinish(char* buf) const
    {
        *t_pcWritePos = '\0';
        // Counts from the write position, not from what the engine produced, so bytes dropped at
        // the limit are left out: "hello" with a size of 4 gives 3.
        return static_cast<int32_t>(t_pcWritePos - buf);
    }

private:
    char* m_pcSavedPos;
    char* m_pcSavedLimit;
};

// Arguments of a variadic call.
class CVaListArgs final : public IPrintfArgs {
public:
    // Works on its own copy of the list, which the destructor must end. Copying the object is
    // deleted because two objects would then end the same list.
    explicit CVaListArgs(va_list args) { va_copy(m_args, args); }
    ~CVaListArgs() { va_end(m_args); }
    CVaListArgs(const CVaListArgs&) = delete;
    CVaListArgs& operator=(const CVaListArgs&) = delete;

    // The stated use is ignored: a width, a precision and a value are all read as the next int.
    int32_t nGetInt(EUse) override { return va_arg(m_args, int); }
    const char* pcGetString() override { return va_arg(m_args, const char*); }

private:
    va_list m_args;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal digits at p; the value wraps on overflow, and the caller treats a negative result as 0.
int32_t nReadDecimal(const char*& p)
{
    // Accumulates unsigned because signed overflow would be undefined. "4294967295" comes back as
    // -1, which nNotNegative turns into 0.
    uint32_t value = 0;
    while (IsDigit(*p)) {
        value = value * 10u + static_cast<uint32_t>(*p - '0');
        ++p;
    }
    return static_cast<int32_t>(value);
}

// One conversion character with its parsed flags, width and precision; the bytes produced.
int32_t nPrintConversion(PrintfOutFunc out, char conversion, int32_t flags, int32_t width,
                         int32_t precision, IPrintfArgs& args)
{
    switch (conversion) {
    case 'c':
        // Flags, width and precision have been parsed by now but have no effect on a single
        // character.
        out(static_cast<uint8_t>(args.nGetInt(IPrintfArgs::USE_VALUE)));
        return 1;
    case 'd':
    case 'i': {
        const int32_t value = args.nGetInt(IPrintfArgs::USE_VALUE);
        // nPrintSgn would write "0" in the sign position for this flag, so decimal conversions
        // remove it first.
        flags &= ~PRINTF_FLAG_ALT;
        uint32_t magnitude = static_cast<uint32_t>(value);
        if (value < 0) {
            flags |= PRINTF_FLAG_NEGATIVE;
            // Negating in unsigned arithmetic also covers the lowest int, whose magnitude
            // 2,147,483,648 does not fit in an int32_t.
            magnitude = 0u - magnitude;
        }
        // Zero gets no plus sign: "%+d" prints 5 as "+5" but 0 as "0".
        if (value <= 0) {
            flags &= ~PRINTF_FLAG_PLUS;
        }
        return nPrintDec(out, magnitude, 10, flags, width, precision, false);
    }
    case 'u': {
        const uint32_t value = static_cast<uint32_t>(args.nGetInt(IPrintfArgs::USE_VALUE));
        // The plus and blank flags stay in force for unsigned values, so "%+u" prints 5 as "+5",
        // and 0 as "+0".
        return nPrintDec(out, value, 10, flags & ~PRINTF_FLAG_ALT, width, precision, false);
    }
    case 'o': {
        const uint32_t value = static_cast<uint32_t>(args.nGetInt(IPrintfArgs::USE_VALUE));
        // With these two gone, only "#" can fill the sign position. It supplies the octal "0":
        // "%#o" prints 8 as "010".
        flags &= ~(PRINTF_FLAG_PLUS | PRINTF_FLAG_SPACE);
        return nPrintDec(out, value, 8, flags, width, precision, false);
    }
    case 'x':
    case 'X': {
        const uint32_t value = static_cast<uint32_t>(args.nGetInt(IPrintfArgs::USE_VALUE));
        flags &= ~(PRINTF_FLAG_PLUS | PRINTF_FLAG_SPACE);
        // The prefix is made of two parts: nPrintSgn writes "0" for the "#" flag and then the
        // letter for this one. 255 becomes "0xff" with "%#x" and "0XFF" with "%#X".
        if ((flags & PRINTF_FLAG_ALT) != 0) {
            flags |= PRINTF_FLAG_PREFIX;
        }
        return nPrintDec(out, value, 16, flags, width, precision, conversion == 'X');
    }
    case 's':
        return nPrintStr(out, args.pcGetString(), flags, width, precision);
    case 'w': {
        const uint32_t value = static_cast<uint32_t>(args.nGetInt(IPrintfArgs::USE_VALUE));
        return nPrintWDec(out, value, flags & ~PRINTF_FLAG_ALT, width, precision);
    }
    case 'y': {
        // Full-width for a single digit; larger values in half-width digits as "%u".
        const uint32_t value = static_cast<uint32_t>(args.nGetInt(IPrintfArgs::USE_VALUE));
        flags &= ~PRINTF_FLAG_ALT;
        if (value > 9u) {
            return nPrintDec(out, value, 10, flags, width, precision, false);
        }
        return nPrintWDec(out, value, flags, width, precision);
    }
    case 'm':
        // The money, ten-thousands and kanji conversions receive only the width; flags and
        // precision are parsed but not passed on.
        return nPrintMoney(out, args.nGetInt(IPrintfArgs::USE_VALUE), width);
    case 'M':
        return nPrintMoneyW(out, args.nGetInt(IPrintfArgs::USE_VALUE), width);
    case 't':
        return nPrintMan(out, args.nGetInt(IPrintfArgs::USE_VALUE), width);
    case 'T':
        return nPrintManW(out, args.nGetInt(IPrintfArgs::USE_VALUE), width);
    case 'k':
        return nPrintKanjiNumber(out, args.nGetInt(IPrintfArgs::USE_VALUE), width);
    default:
        // Not a conversion: nothing is written and no argument is taken.
        return 0;
    }
}

} // namespace

int32_t nGetFormFlag(const char*& p)
{
    int32_t flags = 0;
    // Inside the switch, "continue" belongs to the loop and steps to the next character. The
    // default "break" leaves only the switch, so the second "break" after it is what ends the
    // loop, with p on the first character that is not a flag.
    for (;; ++p) {
        switch (*p) {
        case '-': flags |= PRINTF_FLAG_LEFT; continue;
        case '+': flags |= PRINTF_FLAG_PLUS; continue;
        case '0': flags |= PRINTF_FLAG_ZERO; continue;
        case ' ': flags |= PRINTF_FLAG_SPACE; continue;
        case '#': flags |= PRINTF_FLAG_ALT; continue;
        case '=': flags |= PRINTF_FLAG_CENTER; continue;
        default: break;
        }
        break;
    }
    // Done after the loop so that the order of the flags in the format does not matter: "%-05d"
    // and "%0-5d" act alike.
    if ((flags & (PRINTF_FLAG_LEFT | PRINTF_FLAG_CENTER)) != 0) {
        flags &= ~PRINTF_FLAG_ZERO;
    }
    if ((flags & PRINTF_FLAG_PLUS) != 0) {
        flags &= ~PRINTF_FLAG_SPACE;
    }
    return flags;
}

int32_t nGetFormWidth(const char*& p, IPrintfArgs& args)
{
    // The star takes its argument at once, so the caller passes the width, then the precision,
    // then the value.
    if (*p == '*') {
        ++p;
        return nNotNegative(args.nGetInt(IPrintfArgs::USE_WIDTH));
    }
    return nNotNegative(nReadDecimal(p));
}

int32_t nGetPrecision(const char*& p, IPrintfArgs& args)
{
    // 0 doubles as "no precision": "%s", "%.s" and "%.0s" all print the whole string.
    if (*p != '.') {
        return 0;
    }
    ++p;
    if (*p == '*') {
        ++p;
        return nNotNegative(args.nGetInt(IPrintfArgs::USE_PRECISION));
    }
    return nNotNegative(nReadDecimal(p));
}

// PrintfMainArgs ignores the result. The call matters because it moves p past the modifier to the
// conversion character.
int32_t nGetFormLong(const char*& p)
{
    switch (*p) {
    case 'l': ++p; return 1;
    case 'F': ++p; return 2;
    case 'N': ++p; return 3;
    default: return 0;
    }
}

int32_t nCountDigits(uint32_t value, uint32_t base)
{
    // base must be at least 2, since a base of 1 would never end the loop. Starting at 1 gives the
    // value 0 its one digit.
    int32_t count = 1;
    while (value >= base) {
        value /= base;
        ++count;
    }
    return count;
}

char* _ltoa_s(uint32_t value, char* buf, int32_t base)
{
    // Has to come before nCountDigits, which relies on a base of 2 or more; the upper bound is
    // where the letters run out.
    if (base < 2 || base > 36) {
        buf[0] = '\0';
        return buf;
    }
    const uint32_t b = static_cast<uint32_t>(base);
    const int32_t length = nCountDigits(value, b);
    buf[length] = '\0';
    // Digits come out lowest first, so the length is worked out beforehand and the buffer is
    // filled from its end. 255 in base 16 has length 2: "f" goes to index 1, then "f" to index 0.
    for (int32_t i = length - 1; i >= 0; --i) {
        const uint32_t d = value % b;
        buf[i] = static_cast<char>(d < 10u ? '0' + d : 'a' + (d - 10u));
        value /= b;
    }
    return buf;
}

char* _ltowa(uint32_t value, char* buf, int32_t base)
{
    if (base < 2 || base > 36) {
        buf[0] = '\0';
        return buf;
    }
    const uint32_t b = static_cast<uint32_t>(base);
    const int32_t length = nCountDigits(value, b);
    // Each digit takes two bytes, so digit i sits at 2 * i and the terminator follows the last
    // pair.
    buf[2 * length] = '\0';
    for (int32_t i = length - 1; i >= 0; --i) {
        const uint32_t d = value % b;
        // Full-width digits are 0x824F-0x8258, full-width lower-case letters 0x8281-0x829A.
        buf[2 * i] = static_cast<char>(0x82);
        buf[2 * i + 1] = static_cast<char>(d < 10u ? 0x4Fu + d : 0x81u + (d - 10u));
        value /= b;
    }
    return buf;
}

int32_t nPrintWidth(PrintfOutFunc out, int32_t count, char c)
{
    for (int32_t i = 0; i < count; ++i) {
        out(static_cast<uint8_t>(c));
    }
    return nNotNegative(count);
}

int32_t nPrintNum(PrintfOutFunc out, uint32_t value, int32_t base, bool upper)
{
    // Room for the longest case, 32 binary digits, and the terminating zero.
    char digits[33];
    _ltoa_s(value, digits, base);
    int32_t count = 0;
    for (const char* p = digits; *p != '\0'; ++p, ++count) {
        char c = *p;
        if (upper && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        out(static_cast<uint8_t>(c));
    }
    return count;
}

int32_t nPrintSgn(PrintfOutFunc out, int32_t flags, bool upper)
{
    int32_t count = 0;
    char sign = '\0';
    if ((flags & PRINTF_FLAG_NEGATIVE) != 0) {
        sign = '-';
    } else if ((flags & PRINTF_FLAG_ALT) != 0) {
        sign = '0';
    } else if ((flags & PRINTF_FLAG_SPACE) != 0) {
        sign = ' ';
    } else if ((flags & PRINTF_FLAG_PLUS) != 0) {
        sign = '+';
    }
    if (sign != '\0') {
        out(sign);
        ++count;
    }
    if ((flags & PRINTF_FLAG_PREFIX) != 0) {
        out(upper ? 'X' : 'x');
        ++count;
    }
    return count;
}

int32_t nPrintDec(PrintfOutFunc out, uint32_t value, int32_t base, int32_t flags, int32_t width,
                  int32_t precision, bool upper)
{
    if (base < 2 || base > 36) {
        return 0;
    }
    const bool hasSign =
        (flags & (PRINTF_FLAG_NEGATIVE | PRINTF_FLAG_ALT | PRINTF_FLAG_SPACE | PRINTF_FLAG_PLUS)) != 0;
    const bool hasPrefix = (flags & PRINTF_FLAG_PREFIX) != 0;
    const int32_t length = nCountDigits(value, static_cast<uint32_t>(base));
    const int32_t zeros = precision - length;
    // What remains of the width after the digits or the precision, whichever is longer, and the
    // sign and prefix. For -5 with "%5.3d" the digits take 3 and the sign 1, leaving a fill of 1:
    // " -005". Both zeros and fill may be negative, which nPrintWidth treats as nothing to write.
    const int32_t fill =
        width - (length > precision ? length : precision) - (hasSign ? 1 : 0) - (hasPrefix ? 1 : 0);

    int32_t count = 0;
    if ((flags & PRINTF_FLAG_LEFT) != 0) {
        count += nPrintSgn(out, flags, upper);
        count += nPrintWidth(out, zeros, '0');
        count += nPrintNum(out, value, base, upper);
        count += nPrintWidth(out, fill, ' ');
        return count;
    }
    const bool zeroFill = (flags & PRINTF_FLAG_ZERO) != 0;
    const bool centre = (flags & PRINTF_FLAG_CENTER) != 0;
    const int32_t leading = centre ? fill / 2 : fill;
    // The sign goes before zero padding but after blank padding: -5 becomes "-0005" with "%05d"
    // and "   -5" with "%5d". Exactly one of the two nPrintSgn calls runs.
    if (zeroFill) {
        count += nPrintSgn(out, flags, upper);
    }
    count += nPrintWidth(out, leading, zeroFill ? '0' : ' ');
    if (!zeroFill) {
        count += nPrintSgn(out, flags, upper);
    }
    count += nPrintWidth(out, zeros, '0');
    count += nPrintNum(out, value, base, upper);
    if (centre) {
        // The right side takes the rest, including the odd blank: for 5 with "%=4d" the fill of 3
        // splits into 1 before and 2 after.
        count += nPrintWidth(out, fill - nNotNegative(leading), ' ');
    }
    return count;
}

int32_t nPrintStr(PrintfOutFunc out, const char* s, int32_t flags, int32_t width, int32_t precision)
{
    if (s == nullptr) {
        return 0;
    }
    // Never look past the precision: the text need not be terminated within it.
    int32_t length = 0;
    while ((precision == 0 || length < precision) && s[length] != '\0') {
        ++length;
    }
    // Clamped here, so a text longer than the width is written whole and never cut. Only the
    // precision shortens it. Lengths are bytes, so a two-byte character counts as 2.
    const int32_t fill = nNotNegative(width - length);

    int32_t count = 0;
    if ((flags & PRINTF_FLAG_LEFT) != 0) {
        for (int32_t i = 0; i < length; ++i) {
            out(static_cast<uint8_t>(s[i]));
        }
        return length + nPrintWidth(out, fill, ' ');
    }
    const bool centre = (flags & PRINTF_FLAG_CENTER) != 0;
    const int32_t leading = centre ? fill / 2 : fill;
    // The "0" flag works for strings too: "%05s" prints "ab" as "000ab".
    count += nPrintWidth(out, leading, (flags & PRINTF_FLAG_ZERO) != 0 ? '0' : ' ');
    for (int32_t i = 0; i < length; ++i) {
        out(static_cast<uint8_t>(s[i]));
    }
    count += length;
    if (centre) {
        count += nPrintWidth(out, fill - leading, ' ');
    }
    return count;
}

int32_t PrintfMainArgs(PrintfOutFunc out, const char* format, IPrintfArgs& args)
{
    if (out == nullptr || format == nullptr) {
        return 0;
    }
    int32_t count = 0;
    const char* p = format;
    while (*p != '\0') {
        if (*p != '%') {
            out(static_cast<uint8_t>(*p++));
            ++count;
            continue;
        }
        ++p;
        if (*p == '\0' || *p == '%') {
            // "%%" is one percent sign, and so is a "%" that ends the format.
            out('%');
            ++count;
            if (*p == '\0') {
                break;
            }
            ++p;
            continue;
        }
        // The parsers must run in this order, each starting where the last stopped. Flags come
        // first so that in "%05d" the 0 is read as a flag and only the 5 as the width.
        const int32_t flags = nGetFormFlag(p);
        const int32_t width = nGetFormWidth(p, args);
        const int32_t precision = nGetPrecision(p, args);
        nGetFormLong(p);
        const char conversion = *p;
        if (conversion == '\0') {
            // A conversion cut short by the end of the format: stop here rather than step past it.
            break;
        }
        ++p;
        // p is already past the conversion character, so an unknown one vanishes from the output:
        // "a%qb" prints "ab". Arguments taken by "*" stay consumed.
        count += nPrintConversion(out, conversion, flags, width, precision, args);
    }
    return count;
}

int32_t PrintfMain(PrintfOutFunc out, const char* format, va_list args)
{
    // Reads through a copy, so the caller's list does not advance and the caller still has to end
    // it.
    CVaListArgs source(args);
    return PrintfMainArgs(out, format, source);
}

void input_buffer(int c)
{
    // Outside a CBufferScope the position is null and the byte is ignored. At the limit the
    // position stops moving, which keeps one byte free for the terminator.
    if (t_pcWritePos == nullptr || (t_pcWriteLimit != nullptr && t_pcWritePos >= t_pcWriteLimit)) {
        return;
    }
    *t_pcWritePos++ = static_cast<char>(c);
}

int32_t VSNprintfArgs(char* buf, uint32_t size, const char* format, IPrintfArgs& args)
{
    if (buf == nullptr || size == 0) {
        return 0;
    }
    // The limit is the byte kept for the terminating zero: with a size of 4, characters go to
    // indexes 0 to 2 and the zero to index 3 at most. The size check above must come first,
    // because size - 1 would wrap for 0.
    CBufferScope scope(buf, buf + (size - 1));
    // The engine's count is not used because it includes bytes that input_buffer dropped.
    PrintfMainArgs(input_buffer, format, args);
    return scope.nFinish(buf);
}

int32_t VSNprintf(char* buf, uint32_t size, const char* format, va_list args)
{
    CVaListArgs source(args);
    return VSNprintfArgs(buf, size, format, source);
}

int32_t VSprintf(char* buf, const char* format, va_list args)
{
    if (buf == nullptr) {
        return 0;
    }
    CBufferScope scope(buf, nullptr);
    const int32_t count = PrintfMain(input_buffer, format, args);
    // Called for the terminator alone; with no limit the engine's count already equals the bytes
    // stored. A null format still leaves an empty string in buf.
    scope.nFinish(buf);
    return count;
}

int32_t SNprintf(char* buf, uint32_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Unlike the standard snprintf, the result is the length actually stored, so it cannot be used
    // to detect truncation or to size a buffer.
    const int32_t count = VSNprintf(buf, size, format, args);
    va_end(args);
    return count;
}

int32_t Sprintf(char* buf, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int32_t count = VSprintf(buf, format, args);
    va_end(args);
    return count;
}
