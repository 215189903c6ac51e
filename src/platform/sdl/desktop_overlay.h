// The host's overlays, drawn over the pictures at each present: the error viewer's box, the
// HOME-button-not-available sign and the software keyboard's input line, as panels with their text in
// the overlay text font (every character, Japanese included), or in a small built-in 5 x 7 font where
// that font cannot be opened.
#pragma once
#include <cstdint>
#include <string>

#include "platform/sdl/desktop_input_map.h"

namespace plat {

// Draws the overlays into the window's framebuffer (width x height pixels) over picture.
void DesktopDrawOverlays(int32_t width, int32_t height, const SDesktopRect& picture);
// Whether an overlay is up (DesktopDrawOverlays draws something).
bool bDesktopOverlaysShown();

// The text as the built-in font shows it: lower case as upper case, other characters outside the
// font as '?' (a UTF-16 text: one mark per character).
std::string strDesktopOverlayText(const char16_t* text);

// The rows of a character of the font (bit 4 the leftmost column), or null outside the font.
const uint8_t* pDesktopGlyph(char c);

}  // namespace plat
