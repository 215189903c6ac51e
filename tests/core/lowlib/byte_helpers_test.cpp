// Bit-field helpers and swaps.
#include "core/lowlib/byte_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(ByteHelpers, GetFieldDividesByTheLowestMaskBit)
{
    EXPECT_EQ(dwGetData(0x00F0, 0x00F0), 15u);
    EXPECT_EQ(dwGetData(0xFFFFFFFFu, 0x80000000u), 1u);
    EXPECT_EQ(dwGetData(0x12345678u, 0), 0u);
    EXPECT_EQ(wGetData(0x1234, 0x0F00), 2u);
    EXPECT_EQ(wGetData(0xFFFF, 0x8000), 1u);
    EXPECT_EQ(byGetData(0xA5, 0x3C), 0x9u);
    EXPECT_EQ(byGetData(0xFF, 0), 0u);
    EXPECT_EQ(dwGetData(0xABCD, 0x0FF0), 0xBCu);
}

TEST(ByteHelpers, SetByteMasksButWordAndDwordDoNot)
{
    uint8_t b = 0x00;
    SetByteData(&b, 0xFF, 0x0C);
    EXPECT_EQ(b, 0x0C);  // only bits 2-3
    b = 0xFF;
    SetByteData(&b, 1, 0x0C);
    EXPECT_EQ(b, 0xF7);

    uint16_t w = 0x0000;
    SetWordData(&w, 0x1F, 0x00F0);
    EXPECT_EQ(w, 0x01F0);  // the fifth bit lands above the field
    w = 0xFFFF;
    SetWordData(&w, 0x2, 0x00F0);
    EXPECT_EQ(w, 0xFF2F);
    w = 0x1234;
    SetWordData(&w, 0x7, 0);
    EXPECT_EQ(w, 0x1234);  // no field, nothing changes
    w = 0;
    SetWordData(&w, 0xFFFF, 0x8000);
    EXPECT_EQ(w, 0x8000);  // shifted past the word

    uint32_t d = 0xFFFF0000u;
    SetDwordData(&d, 3, 0x0000000Cu);
    EXPECT_EQ(d, 0xFFFF000Cu);
    d = 0;
    SetDwordData(&d, 0x100, 0xFF00);
    EXPECT_EQ(d, 0x10000u);
    d = 0xFFFFFFFFu;
    SetDwordData(&d, 0, 0x00FF0000u);
    EXPECT_EQ(d, 0xFF00FFFFu);
}

TEST(ByteHelpers, Swaps)
{
    char a[] = "abcdef";
    char b[] = "uvwxyz";
    SwapMem(a, b, 3);
    EXPECT_STREQ(a, "uvwdef");
    EXPECT_STREQ(b, "abcxyz");
    SwapMem(a, b, 0);
    EXPECT_STREQ(a, "uvwdef");

    uint8_t b1 = 1, b2 = 2;
    SwapByte(&b1, &b2);
    EXPECT_EQ(b1, 2);
    EXPECT_EQ(b2, 1);
    uint16_t w1 = 0x1111, w2 = 0x2222;
    SwapWord(&w1, &w2);
    EXPECT_EQ(w1, 0x2222);
    EXPECT_EQ(w2, 0x1111);
    uint32_t d1 = 0x11111111u, d2 = 0x22222222u;
    SwapDword(&d1, &d2);
    EXPECT_EQ(d1, 0x22222222u);
    EXPECT_EQ(d2, 0x11111111u);
}

}  // namespace
