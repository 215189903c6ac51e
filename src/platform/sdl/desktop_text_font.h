// The desktop overlays' text font: a line of UTF-16 text laid out with IPA Gothic (Debian's
// fonts-ipafont-gothic) through FreeType into a coverage picture, so that the overlays show every
// character a player types or a message holds, Japanese included.
#pragma once
#include <cstdint>
#include <vector>
#include <cstddef>

namespace plat {

// The font's file, as Debian installs it.
inline constexpr const char* kDesktopTextFontPath = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// A line drawn: width x height coverage bytes (0 none to 255 full), rows from the top.
struct SDesktopTextPicture {
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    std::vector<uint8_t> Coverage;

    uint8_t byAt(int32_t x, int32_t y) const { return Coverage[static_cast<size_t>(y) * nWidth + x]; }
};

// Draws text (a pair of units is one character; a lone half of a pair is left out) at pixelHeight
// pixels per em into out: one row as high as the font's line at that size, each character at its
// advance, a character the font lacks as the font's own mark for it. A null or empty text gives a
// picture of no width. False, with an empty picture, when the font cannot be opened (it is opened
// once, on the first call) or pixelHeight is not 1 to 256.
bool bDesktopTextPicture(const char16_t* text, int32_t pixelHeight, SDesktopTextPicture* out);

}  // namespace plat
