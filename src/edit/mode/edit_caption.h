// The record editors' header captions: a name and its reading each cut or padded with spaces to a
// fixed width, never splitting a double-byte character, joined by two spaces.
#pragma once
#include <cstddef>
#include <cstdint>

namespace edit_caption {

// text (null: empty) cut on a character boundary to at most width bytes, then padded with spaces to
// width; out holds width + 1 bytes at least (a shorter out is cut on a boundary as well).
void CutPad(char* out, size_t size, const char* text, uint32_t width);
// "%s  %s" of the name cut or padded to nameWidth and the reading to rubyWidth.
void JoinNameRuby(char* out, size_t size, const char* name, uint32_t nameWidth, const char* ruby, uint32_t rubyWidth);

}  // namespace edit_caption
