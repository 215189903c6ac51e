// The desktop input helpers that need no display: the software keyboard's UTF-8 line with its
// bound and broken text, opposite stick keys, and window points on a scaled picture.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/desktop_input_map.h"
#include "platform/sdl/desktop_overlay.h"
#include "platform/sdl/desktop_swkbd.h"

namespace desktop_input_map_test {

// The bound counts UTF-16 units, not characters. Reaching it is no error: text that does not fit
// is dropped and the call still returns true. Only malformed UTF-8 returns false, and then the
// line stays as it was, without even the valid characters before the fault.
TEST(DesktopSwkbdLine, Utf8BecomesUtf16WithinTheBoundAndWholeCharactersOnly)
{
    struct SCase {
        const char* pcName;
        std::u16string strStart;
        const char* pcUtf8;
        size_t uiMax;
        bool bAccepted;
        std::u16string strLine;
    };
    // Worked values: C3 A9 gives 3 * 64 + 41 = 233, U+00E9. C0 AF would give 0x2F, which fits in
    // one byte, ED A0 80 gives 0xD800, and F4 90 80 80 gives 0x110000, so all three are refused.
    const SCase cases[] = {
        {"ascii", u"", "abc", 63, true, u"abc"},
        {"two, three and four bytes", u"", "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", 63, true, u"\u00E9\u3042\U0001F600"},
        {"cut at the bound", u"ab", "cdef", 4, true, u"abcd"},
        {"a pair that does not fit stays out", u"ab", "\xF0\x9F\x98\x80", 3, true, u"ab"},
        {"a full line", u"abcd", "e", 4, true, u"abcd"},
        {"a stray continuation byte", u"a", "\x80", 63, false, u"a"},
        {"a sequence cut by the end", u"a", "b\xE3\x81", 63, false, u"a"},
        {"an overlong form", u"a", "\xC0\xAF", 63, false, u"a"},
        {"an encoded surrogate", u"a", "\xED\xA0\x80", 63, false, u"a"},
        {"past the last code point", u"a", "\xF4\x90\x80\x80", 63, false, u"a"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        // A copy, because the call edits the line in place and the table is const.
        std::u16string line = c.strStart;
        EXPECT_EQ(plat::bDesktopAppendUtf8(&line, c.pcUtf8, c.uiMax), c.bAccepted);
        EXPECT_EQ(line, c.strLine);
    }
}

TEST(DesktopSwkbdLine, BackspaceRemovesAWholePair)
{
    // Three units but two characters: the first removal takes both halves of the pair, the second
    // takes the letter, and the third finds an empty line and must leave it so.
    std::u16string line = u"a\U0001F600";
    plat::DesktopRemoveLastCharacter(&line);
    EXPECT_EQ(line, u"a");
    plat::DesktopRemoveLastCharacter(&line);
    plat::DesktopRemoveLastCharacter(&line);
    EXPECT_EQ(line, u"");
}

TEST(DesktopInputMap, OppositeStickKeysCancelAndCornersStayInRange)
{
    uint8_t keys[SDL_NUM_SCANCODES] = {};
    keys[SDL_SCANCODE_J] = 1;
    keys[SDL_SCANCODE_L] = 1;
    keys[SDL_SCANCODE_I] = 1;
    VPADStatus sample = plat::DesktopGamePadFromKeys(keys, SDL_NUM_SCANCODES);
    EXPECT_EQ(sample.leftStick.x, 0.0f);
    EXPECT_EQ(sample.leftStick.y, 1.0f);
    EXPECT_EQ(sample.hold, 0u);
    // A key array shorter than a scan code holds nothing past its end.
    keys[SDL_SCANCODE_X] = 1;
    // The count equals the scan code of X, so the pressed X lies just past the end and must not be
    // read.
    sample = plat::DesktopGamePadFromKeys(keys, SDL_SCANCODE_X);
    EXPECT_EQ(sample.hold, 0u);
}

TEST(DesktopInputMap, WindowPointsMapOntoThePictureAndNotBesideIt)
{
    // The rectangle covers x from 100 to 739 and y from 50 to 409; 740 and 410 are already
    // outside. Offsets are doubled, so (739, 409) gives 639 * 2 = 1278 and 359 * 2 = 718.
    const plat::SDesktopRect rect = {100, 50, 640, 360};  // the picture at half size
    struct SCase {
        int32_t nX;
        int32_t nY;
        bool bInside;
        int32_t nPictureX;
        int32_t nPictureY;
    };
    const SCase cases[] = {
        {100, 50, true, 0, 0},       {739, 409, true, 1278, 718}, {420, 230, true, 640, 360},
        {99, 50, false, 0, 0},       {740, 100, false, 0, 0},     {100, 410, false, 0, 0},
    };
    for (const SCase& c : cases) {
        // No point inside the picture maps to -1, so an output left unwritten fails the
        // comparison.
        int32_t x = -1;
        int32_t y = -1;
        EXPECT_EQ(plat::bDesktopPicturePoint(rect, c.nX, c.nY, &x, &y), c.bInside) << c.nX << "," << c.nY;
        if (c.bInside) {
            EXPECT_EQ(x, c.nPictureX);
            EXPECT_EQ(y, c.nPictureY);
        }
    }
    int32_t x = 0;
    int32_t y = 0;
    // An empty rectangle contains no point, not even its own corner.
    EXPECT_FALSE(plat::bDesktopPicturePoint(plat::SDesktopRect{0, 0, 0, 0}, 0, 0, &x, &y));
}

TEST(DesktopOverlay, TextOutsideTheFontShowsOneMarkPerCharacter)
{
    EXPECT_EQ(plat::strDesktopOverlayText(u"Ok 1!"), "Ok 1!");
    // The kana, the surrogate pair and the tilde give one mark each: the pair counts once although
    // it is two units, and the tilde is ASCII but not in the font.
    EXPECT_EQ(plat::strDesktopOverlayText(u"a\u3042\U0001F600~"), "a???");
    EXPECT_EQ(plat::strDesktopOverlayText(nullptr), "");
}

}  // namespace desktop_input_map_test
