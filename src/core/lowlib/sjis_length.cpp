// Shift-JIS string lengths that skip the text-layout escape sequences (ESC '[' ...).
#include "core/lowlib/sjis_string.h"

namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kReturn = 0x0D;

inline unsigned char At(const char* s, uint32_t i) { return static_cast<unsigned char>(s[i]); }

// Bytes to step over for a sequence of length len starting at s[i], never past the terminator.
uint32_t uiSpan(const char* s, uint32_t i, uint32_t len)
{
    uint32_t k = 0;
    while (k < len && s[i + k] != '\0') {
        ++k;
    }
    return k;
}

// Length of the sequence at s[i] (which holds ESC '['): ESC '[' 'x' is 3 bytes, otherwise 4.
uint32_t uiShortEscLen(const char* s, uint32_t i)
{
    return At(s, i + 2) == 'x' ? 3u : 4u;  // s[i + 2] is at worst the terminator
}

}  // namespace

uint32_t uiStrLen(const char* s)
{
    if (s == nullptr) {
        return 0;
    }
    uint32_t n = 0;
    while (s[n] != '\0') {
        ++n;
    }
    return n;
}

uint32_t uiStrLen_2(const char* s)
{
    if (s == nullptr || s[0] == '\0') {
        return 0;
    }
    uint32_t count = 1;  // the first byte counts, even an ESC
    uint32_t i = 1;
    while (s[i] != '\0') {
        if (At(s, i) == kEsc) {
            if (s[i + 1] == '[') {
                i += uiSpan(s, i, uiShortEscLen(s, i));
            } else {
                ++count;  // ESC and the byte after it count as one
                i += uiSpan(s, i, 2);
            }
        } else {
            ++count;
            ++i;
        }
    }
    return count;
}

uint32_t uiStrLen3(const char* s)
{
    if (s == nullptr) {
        return 0;
    }
    uint32_t count = 0;
    uint32_t i = 0;
    while (s[i] != '\0' && At(s, i) != kLineFeed) {
        if (At(s, i) == kEsc) {
            if (s[i + 1] == '[') {
                // ESC '[' b 'x' is 4 bytes; otherwise ESC '[' and three more bytes.
                const uint32_t len = (s[i + 2] != '\0' && s[i + 3] == 'x') ? 4u : 5u;
                i += uiSpan(s, i, len);
            } else {
                ++count;
                i += uiSpan(s, i, 2);
            }
        } else {
            ++count;
            ++i;
        }
    }
    return count;
}

uint32_t uiStrLen2(uint32_t* lines, const char* s, uint32_t wrap)
{
    uint32_t width = 0;
    uint32_t count = 0;
    uint32_t widest = 0;
    auto EndLine = [&]() {
        if (width > widest) {
            widest = width;
        }
        ++count;
        width = 0;
    };
    if (s != nullptr) {
        uint32_t i = 0;
        while (s[i] != '\0') {
            const unsigned char c = At(s, i);
            if (c == kLineFeed || c == kReturn) {
                i += (c == kReturn && At(s, i + 1) == kLineFeed) ? 2u : 1u;
                EndLine();
                if (wrap == 0) {
                    ++count;
                }
                continue;
            }
            if (c == kEsc) {
                if (s[i + 1] == '[') {
                    i += uiSpan(s, i, uiShortEscLen(s, i));
                } else {
                    ++i;  // a lone ESC adds nothing; the next byte is taken as usual
                }
            } else {
                ++width;
                ++i;
            }
            if (width >= wrap) {
                EndLine();
            }
        }
    }
    if (width > widest) {
        widest = width;
    }
    if (width > 0) {
        ++count;
    }
    if (lines != nullptr) {
        *lines = count;
    }
    return widest;
}
