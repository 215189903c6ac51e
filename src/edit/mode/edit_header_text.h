// The head row of the in-game editors: a name and its reading, each cut on a character boundary to
// its field and padded with half-width spaces, joined by two spaces.
#pragma once

#include <cstdint>

namespace edit_header_text {

// text cut to width bytes without splitting a double-byte character, then padded with spaces to
// width; out holds width + 1 bytes.
void CutPad(char* out, const char* text, uint32_t width);
// "%s  %s" of name in nameWidth bytes and reading in readingWidth bytes into out (size bytes).
void Format(char* out, uint32_t size, const char* name, uint32_t nameWidth, const char* reading, uint32_t readingWidth);

}  // namespace edit_header_text
