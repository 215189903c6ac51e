// Shift-JIS character helpers: lead-byte test, JIS conversion, stepping back, kana width conversion.
#include "core/lowlib/sjis_string.h"

#include <cstddef>

bool isKanji(uint32_t c)
{
    const uint32_t b = c & 0xFFu;
    return (b >= 0x81u && b <= 0x9Fu) || (b >= 0xE0u && b <= 0xFCu);
}

uint16_t wSJIStoJIS(uint16_t code)
{
    uint32_t hi = code >> 8;
    uint32_t lo = code & 0xFFu;
    hi -= (hi <= 0x9Fu) ? 0x71u : 0xB1u;
    hi = hi * 2u + 1u;
    if (lo > 0x7Fu) {
        lo -= 1u;
    }
    if (lo >= 0x9Eu) {
        lo -= 0x7Du;
        hi += 1u;
    } else {
        lo -= 0x1Fu;
    }
    return static_cast<uint16_t>(((hi & 0xFFu) << 8) | (lo & 0xFFu));
}

const char* szStrDec(const char* start, const char* p)
{
    if (start == nullptr || p == nullptr || !(start < p)) {
        return nullptr;
    }
    // Count the lead bytes running back from the byte before p's predecessor: an odd run means the
    // predecessor is a trail byte.
    uint32_t k = 0;
    for (ptrdiff_t i = (p - start) - 2; i >= 0; --i) {
        if (!isKanji(static_cast<unsigned char>(start[i]))) {
            break;
        }
        ++k;
    }
    return (k % 2u == 0u) ? p - 1 : p - 2;
}

namespace {

// Half-width katakana for the hiragana codes 0x829F-0x82F2; kNone marks codes without one.
constexpr uint16_t kKanaFirst = 0x829F;
constexpr uint16_t kKanaLast = 0x82F2;
constexpr uint8_t kNone = 0x6F;
constexpr uint8_t kHankakuTable[kKanaLast - kKanaFirst + 1] = {
    0xA7, 0xB1, 0xA8, 0xB2, 0xA9, 0xB3, 0xAA, 0xB4, 0xAB, 0xB5,              // small a .. o
    0xB6, kNone, 0xB7, kNone, 0xB8, kNone, 0xB9, kNone, 0xBA, kNone,      // ka .. go
    0xBB, kNone, 0xBC, kNone, 0xBD, kNone, 0xBE, kNone, 0xBF, kNone,      // sa .. zo
    0xC0, kNone, 0xC1, kNone, 0xAF, 0xC2, kNone, 0xC3, kNone, 0xC4, kNone,  // ta .. do
    0xC5, 0xC6, 0xC7, 0xC8, 0xC9,                                          // na .. no
    0xCA, kNone, kNone, 0xCB, kNone, kNone, 0xCC, kNone, kNone,           // ha .. pu
    0xCD, kNone, kNone, 0xCE, kNone, kNone,                               // he .. po
    0xCF, 0xD0, 0xD1, 0xD2, 0xD3,                                          // ma .. mo
    0xAC, 0xD4, 0xAD, 0xD5, 0xAE, 0xD6,                                    // small ya .. yo
    0xD7, 0xD8, 0xD9, 0xDA, 0xDB,                                          // ra .. ro
    0xDC, 0xDC, kNone, kNone, 0xA6, 0xDD, kNone,                           // small wa .. n, 0x82F2
};

}  // namespace

uint32_t CZenkakuHankaku::Zenkaku2Hankaku(uint16_t code)
{
    if (code < kKanaFirst || code > kKanaLast) {
        return 0;
    }
    const uint8_t b = kHankakuTable[code - kKanaFirst];
    return (b == kNone) ? 0u : b;
}
