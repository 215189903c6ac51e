// The desktop overlays' text font: Japanese characters drawn as their own glyphs (not one mark for
// every character outside ASCII), a pair of units drawn as one character, a lone half left out, and
// the refusals.
#include "platform/sdl/desktop_text_font.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace desktop_text_font_test {

constexpr int32_t kPixels = 16;

plat::SDesktopTextPicture Picture(const char16_t* text)
{
    plat::SDesktopTextPicture picture;
    EXPECT_TRUE(plat::bDesktopTextPicture(text, kPixels, &picture)) << "the font " << plat::kDesktopTextFontPath;
    return picture;
}

// The columns [from, from + width) of a picture, row by row.
std::vector<uint8_t> Columns(const plat::SDesktopTextPicture& picture, int32_t from, int32_t width)
{
    std::vector<uint8_t> out;
    for (int32_t y = 0; y < picture.nHeight; ++y) {
        for (int32_t x = from; x < from + width; ++x) {
            out.push_back(picture.byAt(x, y));
        }
    }
    return out;
}

int32_t nLit(const std::vector<uint8_t>& coverage)
{
    int32_t lit = 0;
    for (uint8_t c : coverage) {
        lit += c >= 128 ? 1 : 0;
    }
    return lit;
}

// "自動", "手動" and "??": each character a full-width cell of its own, the shared second character
// drawn alike, the different first characters and the marks drawn differently.
TEST(DesktopTextFont, JapaneseCharactersAreDrawnAsTheirOwnGlyphs)
{
    const plat::SDesktopTextPicture jidou = Picture(u"\u81EA\u52D5");
    const plat::SDesktopTextPicture shudou = Picture(u"\u624B\u52D5");
    const plat::SDesktopTextPicture marks = Picture(u"??");
    ASSERT_EQ(jidou.nWidth, 2 * kPixels);
    ASSERT_EQ(shudou.nWidth, jidou.nWidth);
    ASSERT_GT(jidou.nHeight, kPixels / 2);
    const std::vector<uint8_t> ji = Columns(jidou, 0, kPixels);
    const std::vector<uint8_t> dou = Columns(jidou, kPixels, kPixels);
    EXPECT_GT(nLit(ji), 10);
    EXPECT_GT(nLit(dou), 10);
    EXPECT_NE(ji, Columns(shudou, 0, kPixels));
    EXPECT_EQ(dou, Columns(shudou, kPixels, kPixels));
    EXPECT_NE(jidou.Coverage.size() == marks.Coverage.size() ? jidou.Coverage : std::vector<uint8_t>{},
              marks.Coverage);
    EXPECT_NE(ji, dou);
}

TEST(DesktopTextFont, APairIsOneCharacterALoneHalfIsLeftOutAndBadSizesAreRefused)
{
    const plat::SDesktopTextPicture a = Picture(u"a");
    const plat::SDesktopTextPicture beyond = Picture(u"\U00020B9F");  // a character beyond the first plane
    const plat::SDesktopTextPicture both = Picture(u"a\U00020B9F");
    EXPECT_GT(beyond.nWidth, 0);
    EXPECT_EQ(both.nWidth, a.nWidth + beyond.nWidth);
    const char16_t loneHigh[] = {u'a', 0xD842, 0};
    const char16_t loneLow[] = {0xDFB7, u'a', 0};
    EXPECT_EQ(Picture(loneHigh).Coverage, a.Coverage);
    EXPECT_EQ(Picture(loneLow).Coverage, a.Coverage);

    EXPECT_EQ(Picture(u"").nWidth, 0);
    EXPECT_EQ(Picture(nullptr).nWidth, 0);
    plat::SDesktopTextPicture refused;
    EXPECT_FALSE(plat::bDesktopTextPicture(u"a", 0, &refused));
    EXPECT_FALSE(plat::bDesktopTextPicture(u"a", 257, &refused));
    EXPECT_EQ(refused.nWidth, 0);
    EXPECT_TRUE(refused.Coverage.empty());
}

}  // namespace desktop_text_font_test
