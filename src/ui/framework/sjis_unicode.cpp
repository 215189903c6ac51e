// Shift-JIS and UTF-16: the character rules over the generated conversion table, and the string
// conversions with their length rule.
#include "ui/framework/sjis_unicode.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "core/lowlib/sjis_string.h"

namespace sjis_unicode {

struct SCodePair {
    uint16_t wSJIS;
    uint16_t wUnicode;
};

// The cp932 pairs, sorted by Shift-JIS code; written by make_sjis_unicode_table.py at build time.
constexpr SCodePair kTable[] = {
#include "sjis_unicode_table.inc"
};
static_assert(sizeof(kTable) / sizeof(kTable[0]) == 7385);

// Shift-JIS codes whose unit differs from the table's or from the byte's own value, tested first.
constexpr SCodePair kToUnicodeFixed[] = {
    {0x5C, 0x00A5},   {0x7E, 0x203E},   {0x815F, 0x005C}, {0x8160, 0x301C}, {0x8161, 0x2016},
    {0x817C, 0x2212}, {0x8191, 0x00A2}, {0x8192, 0x00A3}, {0x81CA, 0x00AC},
};

// Units folded onto one Shift-JIS character (ASCII and full-width forms alike), tested first.
constexpr SCodePair kToSJISFixed[] = {
    {0x815F, 0x005C}, {0x815F, 0xFF3C}, {0x7E, 0x007E},   {0x7E, 0x203E},   {0x8191, 0x00A2},
    {0x8191, 0xFFE0}, {0x8192, 0x00A3}, {0x8192, 0xFFE1}, {0x5C, 0x00A5},   {0x81CA, 0x00AC},
    {0x81CA, 0xFFE2}, {0x8161, 0x2016}, {0x8161, 0x2225}, {0x817C, 0x2212}, {0x817C, 0xFF0D},
    {0x8160, 0x301C}, {0x8160, 0xFF5E},
};

constexpr uint16_t kMissingUnicode = 0x25A0;  // black square
constexpr uint16_t kMissingSJIS = 0x81A1;     // the black square's code

// The same pairs ordered by unit, ties by Shift-JIS code (written by the same script): the first pair
// of a unit here is the first one in table order.
constexpr SCodePair kByUnicode[] = {
#include "sjis_unicode_by_unit.inc"
};
static_assert(std::size(kByUnicode) == std::size(kTable));
static_assert([] {
    for (size_t i = 1; i < std::size(kByUnicode); ++i) {
        const SCodePair& a = kByUnicode[i - 1];
        const SCodePair& b = kByUnicode[i];
        if (a.wUnicode > b.wUnicode || (a.wUnicode == b.wUnicode && a.wSJIS >= b.wSJIS)) {
            return false;
        }
    }
    return true;
}());

// One character through the fixed pairs first, then ASCII as itself, then the table sorted by the
// side looked up (the first pair in table order), else the missing mark. from and to name the
// pair's sides.
template <size_t N, typename Table>
uint16_t wConvert(uint16_t value, const SCodePair (&fixed)[N], const Table& sorted, uint16_t SCodePair::*from,
                  uint16_t SCodePair::*to, uint16_t missing)
{
    for (const SCodePair& pair : fixed) {
        if (pair.*from == value) {
            return pair.*to;
        }
    }
    if (value < 0x80u) {
        return value;
    }
    const auto found = std::lower_bound(std::begin(sorted), std::end(sorted), value,
                                        [from](const SCodePair& pair, uint16_t v) { return pair.*from < v; });
    return found != std::end(sorted) && (*found).*from == value ? (*found).*to : missing;
}

}  // namespace sjis_unicode

uint16_t SJISToUnicode(uint16_t code)
{
    using namespace sjis_unicode;
    return wConvert(code, kToUnicodeFixed, kTable, &SCodePair::wSJIS, &SCodePair::wUnicode, kMissingUnicode);
}

uint16_t UnicodeToSJIS(uint16_t unit)
{
    using namespace sjis_unicode;
    return wConvert(unit, kToSJISFixed, kByUnicode, &SCodePair::wUnicode, &SCodePair::wSJIS, kMissingSJIS);
}

int32_t SJIS2Unicode(char16_t* dst, uint32_t n, const char* src)
{
    if (dst == nullptr || src == nullptr || n == 0) {
        return -1;
    }
    uint32_t written = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(src);
    while (*p != 0 && written < n) {
        uint16_t code = *p++;
        if (isKanji(code)) {
            if (*p == 0) {
                break;
            }
            code = static_cast<uint16_t>(code << 8 | *p++);
        }
        dst[written++] = static_cast<char16_t>(SJISToUnicode(code));
    }
    if (written + 1u < n) {
        dst[written] = 0;
        return static_cast<int32_t>(written + 1u);
    }
    return -1;
}

int32_t Unicode2SJIS(char* dst, uint32_t n, const char16_t* src)
{
    if (dst == nullptr || src == nullptr || n == 0) {
        return -1;
    }
    uint32_t written = 0;
    for (const char16_t* p = src; *p != 0; ++p) {
        const uint16_t code = UnicodeToSJIS(static_cast<uint16_t>(*p));
        const uint32_t width = code > 0xFFu ? 2u : 1u;
        if (written + width > n) {
            break;
        }
        if (width == 2u) {
            dst[written++] = static_cast<char>(code >> 8);
        }
        dst[written++] = static_cast<char>(code & 0xFFu);
    }
    if (written + 1u < n) {
        dst[written] = 0;
        return static_cast<int32_t>(written + 1u);
    }
    return -1;
}
