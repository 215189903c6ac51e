// The formatter's Japanese display conversions: full-width digits, money, units of 10,000, kanji numerals.
#include "core/lowlib/printf_game_conv.h"

namespace {

// Shift-JIS codes of the full-width characters these conversions write.
constexpr uint16_t kWPlus = 0x817B;  // ＋
constexpr uint16_t kWMinus = 0x817C; // －
constexpr uint16_t kWZero = 0x824F;  // ０
constexpr uint16_t kKan = 0x8AD1;    // 貫
constexpr uint16_t kMon = 0x95B6;    // 文
constexpr uint16_t kMan = 0x969C;    // 万
constexpr uint16_t kOku = 0x89AD;    // 億
constexpr uint16_t kSen = 0x90E7;    // 千
constexpr uint16_t kHyaku = 0x9553;  // 百
constexpr uint16_t kJuu = 0x8F5C;    // 十

// Kanji numerals 〇 一 二 三 四 五 六 七 八 九 (〇 is never written).
constexpr uint16_t kKanjiDigit[10] = {0x815A, 0x88EA, 0x93F1, 0x8E4F, 0x8E6C,
                                      0x8CDC, 0x985A, 0x8EB5, 0x94AA, 0x8BE3};

// Negating after the conversion to unsigned also handles the lowest int32_t, giving 2,147,483,648.
uint32_t uiMagnitude(int32_t value)
{
    return value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
}

// Decimal digits of value, full-width or half-width.
int32_t nPrintDigits(PrintfOutFunc out, uint32_t value, bool wide)
{
    return wide ? nPrintWNum(out, value) : nPrintNum(out, value, 10, false);
}

// Measures bytes, not characters: 25 takes 2 half-width or 4 full-width. It has to agree with what
// nPrintDigits writes, since the padding is worked out from it.
int32_t nDigitBytes(uint32_t value, bool wide) { return nCountDigits(value, 10u) * (wide ? 2 : 1); }

// The sign of money and ten-thousands numbers: a blank and a hyphen, or －.
int32_t nPrintMinus(PrintfOutFunc out, bool wide)
{
    if (wide) {
        return nPrintWChar(out, kWMinus);
    }
    out(' ');
    out('-');
    return 2;
}

// Walks the kanji numerals of value, writing them when out is set; the bytes they take.
int32_t nKanjiNumber(PrintfOutFunc out, uint32_t value)
{
    // One block of four decimal places and the kanji that closes it. The units block has none,
    // marked by 0.
    struct SGroup {
        uint32_t uiSize;
        uint16_t wKanji; // 0: none
    };
    // Must run from largest to smallest, because each pass leaves only the remainder for the next.
    // The largest 32-bit value has 42 in the first block, so no quotient exceeds four digits.
    static constexpr SGroup kGroups[] = {{100000000u, kOku}, {10000u, kMan}, {1u, 0}};
    static constexpr uint32_t kPlaceSize[] = {1000u, 100u, 10u, 1u};
    static constexpr uint16_t kPlaceKanji[] = {kSen, kHyaku, kJuu, 0};

    int32_t bytes = 0;
    // Counts the two bytes whether or not it writes them. Measuring and printing share this one
    // walk, so the measured length always matches the text.
    auto put = [&](uint16_t code) {
        if (out != nullptr) {
            nPrintWChar(out, code);
        }
        bytes += 2;
    };
    for (const SGroup& group : kGroups) {
        const uint32_t q = value / group.uiSize;
        const bool units = group.uiSize == 1u;
        if (q != 0u) {
            for (uint32_t place = 0; place < 4u; ++place) {
                const uint32_t d = q / kPlaceSize[place] % 10u;
                if (d == 0u) {
                    continue;
                }
                // A one is left unsaid before 百 and 十: 110 is written 百十.
                if (d == 1u && (kPlaceKanji[place] == kHyaku || kPlaceKanji[place] == kJuu)) {
                    put(kPlaceKanji[place]);
                } else if (d == 1u && kPlaceKanji[place] == kSen) {
                    // 千 alone, except a bare thousand of a larger group: 一千万.
                    if (q % 1000u == 0u && !units) {
                        put(kKanjiDigit[1]);
                    }
                    put(kSen);
                } else {
                    // A one in the last place also arrives here, since that place has no kanji of
                    // its own: 10,001 becomes 一万一.
                    put(kKanjiDigit[d]);
                    if (kPlaceKanji[place] != 0) {
                        put(kPlaceKanji[place]);
                    }
                }
            }
            // Written only for a block that has digits, so an empty one leaves no trace:
            // 100,000,005 becomes 一億五.
            if (group.wKanji != 0) {
                put(group.wKanji);
            }
        }
        value %= group.uiSize;
        // Nothing is left for the smaller blocks. A value of 0 stops here in the first pass with
        // no bytes, so "%k" prints zero as padding alone.
        if (value == 0u) {
            break;
        }
    }
    return bytes;
}

} // namespace

int32_t nPrintWChar(PrintfOutFunc out, uint16_t code)
{
    // The high byte goes first, as Shift-JIS puts the lead byte before the trail byte.
    out(code >> 8);
    out(code & 0xFF);
    return 2;
}

int32_t nPrintWNum(PrintfOutFunc out, uint32_t value)
{
    // The size _ltowa asks for in any base; decimal uses at most 10 digits, or 21 bytes with the
    // terminator.
    char digits[65];
    _ltowa(value, digits, 10);
    int32_t count = 0;
    for (const char* p = digits; *p != '\0'; ++p, ++count) {
        out(static_cast<uint8_t>(*p));
    }
    // A count of bytes, two for each digit: 12 gives 4.
    return count;
}

int32_t nPrintWSgn(PrintfOutFunc out, int32_t flags)
{
    if ((flags & PRINTF_FLAG_NEGATIVE) != 0) {
        return nPrintWChar(out, kWMinus);
    }
    if ((flags & PRINTF_FLAG_ALT) != 0) {
        return nPrintWChar(out, kWZero);
    }
    if ((flags & PRINTF_FLAG_SPACE) != 0) {
        return nPrintWWidth(out, 1, false);
    }
    if ((flags & PRINTF_FLAG_PLUS) != 0) {
        return nPrintWChar(out, kWPlus);
    }
    return 0;
}

int32_t nPrintWWidth(PrintfOutFunc out, int32_t count, bool zero)
{
    int32_t bytes = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (zero) {
            bytes += nPrintWChar(out, kWZero);
        } else {
            // Two half-width blanks take the room of one full-width character, so count is in
            // characters while the result is in bytes.
            out(' ');
            out(' ');
            bytes += 2;
        }
    }
    return bytes;
}

int32_t nPrintWDec(PrintfOutFunc out, uint32_t value, int32_t flags, int32_t width, int32_t precision)
{
    const bool hasSign =
        (flags & (PRINTF_FLAG_NEGATIVE | PRINTF_FLAG_ALT | PRINTF_FLAG_SPACE | PRINTF_FLAG_PLUS)) != 0;
    const int32_t length = nCountDigits(value, 10u);
    const int32_t zeros = precision - length;
    // Width and precision count full-width characters here. For 7 with width 3 and precision 2 the
    // fill is 1: two blank bytes, then ０７, 6 bytes in all.
    const int32_t fill = width - (length > precision ? length : precision) - (hasSign ? 1 : 0);

    int32_t count = 0;
    if ((flags & PRINTF_FLAG_LEFT) != 0) {
        count += nPrintWSgn(out, flags);
        count += nPrintWWidth(out, zeros, true);
        count += nPrintWNum(out, value);
        count += nPrintWWidth(out, fill, false);
        return count;
    }
    const bool zeroFill = (flags & PRINTF_FLAG_ZERO) != 0;
    const bool centre = (flags & PRINTF_FLAG_CENTER) != 0;
    const int32_t leading = centre ? fill / 2 : fill;
    // As in nPrintDec, the sign precedes zero padding but follows blank padding.
    if (zeroFill) {
        count += nPrintWSgn(out, flags);
    }
    count += nPrintWWidth(out, leading, zeroFill);
    if (!zeroFill) {
        count += nPrintWSgn(out, flags);
    }
    count += nPrintWWidth(out, zeros, true);
    count += nPrintWNum(out, value);
    if (centre) {
        count += nPrintWWidth(out, fill - nNotNegative(leading), false);
    }
    return count;
}

int32_t nCalcMoneyLength(uint32_t value, bool wide)
{
    int32_t bytes = 0;
    if (value >= 10u) {
        // The last decimal digit is split off: the rest counts 貫, and the digit times 100 counts
        // 文, each unit adding 2 bytes. 25 reads 2貫500文, which is 1 + 2 + 3 + 2 = 8 bytes in
        // half-width digits.
        bytes += nDigitBytes(value / 10u, wide) + 2;
        value %= 10u;
        // A zero remainder is dropped only after a 貫 part: 30 is 3貫, but 0 itself is still written
        // as 0文.
        if (value == 0u) {
            return bytes;
        }
    }
    return bytes + nDigitBytes(value * 100u, wide) + 2;
}

int32_t nPrintMoneySub(PrintfOutFunc out, int32_t value, int32_t width, bool wide)
{
    int32_t count = 0;
    if (value < 0) {
        count += nPrintMinus(out, wide);
    }
    uint32_t magnitude = uiMagnitude(value);
    // The width covers the amount without its sign, which has already been written ahead of the
    // blanks. nCalcMoneyLength must split the value exactly as the code below does, or the columns
    // no longer line up.
    count += nPrintWidth(out, width - nCalcMoneyLength(magnitude, wide), ' ');
    if (magnitude >= 10u) {
        count += nPrintDigits(out, magnitude / 10u, wide);
        count += nPrintWChar(out, kKan);
        magnitude %= 10u;
        if (magnitude == 0u) {
            return count;
        }
    }
    count += nPrintDigits(out, magnitude * 100u, wide);
    count += nPrintWChar(out, kMon);
    return count;
}

int32_t nPrintMoney(PrintfOutFunc out, int32_t value, int32_t width)
{
    return nPrintMoneySub(out, value, width, false);
}

int32_t nPrintMoneyW(PrintfOutFunc out, int32_t value, int32_t width)
{
    return nPrintMoneySub(out, value, width, true);
}

int32_t nCalcManLength(uint32_t value, bool wide)
{
    int32_t bytes = 0;
    if (value / 10000u != 0u) {
        // 12,345 reads 1万2345, which is 1 + 2 + 4 = 7 bytes in half-width digits. The remainder
        // gets no leading zeros, so 10,005 is 1万5.
        bytes += nDigitBytes(value / 10000u, wide) + 2;
        value %= 10000u;
        if (value == 0u) {
            return bytes;
        }
    }
    return bytes + nDigitBytes(value, wide);
}

int32_t nPrintManSub(PrintfOutFunc out, int32_t value, int32_t width, bool wide)
{
    int32_t count = 0;
    if (value < 0) {
        count += nPrintMinus(out, wide);
    }
    uint32_t magnitude = uiMagnitude(value);
    // Same arrangement as in nPrintMoneySub: sign, blanks, number, with nCalcManLength following
    // the same split as the printing below.
    count += nPrintWidth(out, width - nCalcManLength(magnitude, wide), ' ');
    if (magnitude / 10000u != 0u) {
        count += nPrintDigits(out, magnitude / 10000u, wide);
        count += nPrintWChar(out, kMan);
        magnitude %= 10000u;
        // An exact multiple ends with the unit, so 20,000 is 2万; a value of 0 never enters this
        // block and prints its single digit.
        if (magnitude == 0u) {
            return count;
        }
    }
    count += nPrintDigits(out, magnitude, wide);
    return count;
}

int32_t nPrintMan(PrintfOutFunc out, int32_t value, int32_t width)
{
    return nPrintManSub(out, value, width, false);
}

int32_t nPrintManW(PrintfOutFunc out, int32_t value, int32_t width)
{
    return nPrintManSub(out, value, width, true);
}

// A null output function makes the walk measure without writing.
int32_t nCalcKanjiNumberLength(uint32_t value) { return nKanjiNumber(nullptr, value); }

int32_t nPrintKanjiNumber(PrintfOutFunc out, int32_t value, int32_t width)
{
    int32_t count = 0;
    if (value < 0) {
        count += nPrintWChar(out, kWMinus);
    }
    const uint32_t magnitude = uiMagnitude(value);
    // The numerals are walked twice, first to learn their length and then to write them, because
    // the blanks have to go out before the text. The minus sign stands before the blanks and
    // outside the width.
    count += nPrintWidth(out, width - nCalcKanjiNumberLength(magnitude), ' ');
    count += nKanjiNumber(out, magnitude);
    return count;
}
