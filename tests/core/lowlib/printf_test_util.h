// Test helpers for the formatter: format into a string through both buffer entry points, and the
// Shift-JIS bytes of the full-width characters the game's conversions write.
#pragma once

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

#include "core/lowlib/printf_core.h"

// Full-width characters, as string literals so expectations can be spliced together.
#define W_PLUS "\x81\x7b"
#define W_MINUS "\x81\x7c"
#define W_PLUSMINUS "\x81\x7d"
#define W_0 "\x82\x4f"
#define W_1 "\x82\x50"
#define W_2 "\x82\x51"
#define W_3 "\x82\x52"
#define W_4 "\x82\x53"
#define W_5 "\x82\x54"
#define W_6 "\x82\x55"
#define W_7 "\x82\x56"
#define W_8 "\x82\x57"
#define W_9 "\x82\x58"
#define K_KAN "\x8a\xd1"
#define K_MON "\x95\xb6"
#define K_MAN "\x96\x9c"
#define K_OKU "\x89\xad"
#define K_SEN "\x90\xe7"
#define K_HYAKU "\x95\x53"
#define K_JUU "\x8f\x5c"
#define K_1 "\x88\xea"
#define K_2 "\x93\xf1"
#define K_3 "\x8e\x4f"
#define K_4 "\x8e\x6c"
#define K_5 "\x8c\xdc"
#define K_6 "\x98\x5a"
#define K_7 "\x8e\xb5"
#define K_8 "\x94\xaa"
#define K_9 "\x8b\xe3"

// Formats through the unbounded and the bounded entry points, checks they agree with each other
// and with the returned counts, and gives the text.
inline std::string FormatText(const char* format, ...)
{
    char unbounded[1024];
    char bounded[1024];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int32_t produced = VSprintf(unbounded, format, args);
    const int32_t stored = VSNprintf(bounded, sizeof(bounded), format, copy);
    va_end(copy);
    va_end(args);
    EXPECT_STREQ(unbounded, bounded) << "format: " << format;
    EXPECT_EQ(produced, static_cast<int32_t>(std::string(unbounded).size())) << "format: " << format;
    EXPECT_EQ(stored, produced) << "format: " << format;
    return unbounded;
}
