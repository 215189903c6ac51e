// Checked UTF-8 to UTF-16 decoding.
#include "platform/swkbd/utf8.h"

#include <cstdint>

bool bUtf8ToUtf16(const char* utf8, size_t length, std::u16string* out)
{
    // Decoded apart, so a failure midway leaves out untouched; success appends to what it holds.
    std::u16string added;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    const auto* end = p + length;
    while (p < end) {
        uint32_t code = 0;
        int32_t more = 0;
        if (*p < 0x80) {
            code = *p;
        } else if ((*p & 0xE0) == 0xC0) {
            code = *p & 0x1Fu;
            more = 1;
        } else if ((*p & 0xF0) == 0xE0) {
            code = *p & 0x0Fu;
            more = 2;
        } else if ((*p & 0xF8) == 0xF0) {
            code = *p & 0x07u;
            more = 3;
        } else {
            // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot start a character.
            return false;
        }
        ++p;
        for (int32_t i = 0; i < more; ++i, ++p) {
            // The end is tested before the byte is read, so a cut-off sequence fails.
            if (p >= end || (*p & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (*p & 0x3Fu);
        }
        const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes need.
        if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600, giving D83D and DE00.
            added += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            added += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            added += static_cast<char16_t>(code);
        }
    }
    *out += added;
    return true;
}
