// Shift-JIS to UTF-16: the character rule and the string conversion with its length rule.
#include "ui/framework/sjis_unicode.h"

#include "core/lowlib/sjis_string.h"

namespace {

struct SFixedCode {
    uint16_t wSJIS;
    uint16_t wUnicode;
};

// Codes whose unit differs from the general rule, tested first.
constexpr SFixedCode kFixedCodes[] = {
    {0x5C, 0x00A5},   {0x7E, 0x203E},   {0x815F, 0x005C}, {0x8160, 0x301C}, {0x8161, 0x2016},
    {0x817C, 0x2212}, {0x8191, 0x00A2}, {0x8192, 0x00A3}, {0x81CA, 0x00AC},
};

constexpr uint16_t kMissing = 0x25A0;

}  // namespace

uint16_t SJISToUnicode(uint16_t code)
{
    for (const SFixedCode& fixed : kFixedCodes) {
        if (fixed.wSJIS == code) {
            return fixed.wUnicode;
        }
    }
    if (code < 0x80u) {
        return code;
    }
    if (code >= 0xA1u && code <= 0xDFu) {
        return static_cast<uint16_t>(0xFF61u + (code - 0xA1u));  // half-width katakana
    }
    return kMissing;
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
