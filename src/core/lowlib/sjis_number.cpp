// The game's number parser for decimal, octal and hexadecimal text.
#include "core/lowlib/sjis_string.h"

int atoi2(const char* s)
{
    if (s == nullptr) {
        return 0;
    }
    bool negative = false;
    uint32_t base = 10;
    if (*s == '+' || *s == '-') {
        negative = (*s == '-');
        ++s;
    } else if (*s == '0') {
        ++s;
        base = 8;
        if (*s == 'x' || *s == 'X') {
            ++s;
            base = 16;
        }
    }
    // Every byte is taken as a digit; letters of either case give 10-15 in any base.
    uint32_t value = 0;
    for (; *s != '\0'; ++s) {
        int32_t d = static_cast<int32_t>(static_cast<unsigned char>(*s)) - '0';
        if (d > 9) {
            d -= 7;
            if (d > 15) {
                d -= 32;
            }
        }
        value = value * base + static_cast<uint32_t>(d);
    }
    if (negative) {
        value = 0u - value;
    }
    return static_cast<int>(value);
}
