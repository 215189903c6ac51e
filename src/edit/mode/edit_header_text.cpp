// The in-game editors' head row text.
#include "edit/mode/edit_header_text.h"

#include <cstdio>
#include <cstring>

#include "core/lowlib/sjis_string.h"

namespace edit_header_text {

void CutPad(char* out, const char* text, uint32_t width)
{
    szStrNCpy(out, text != nullptr ? text : "", width);
    // The pad starts at the length the copy really has, so a cut that stops one byte early, before
    // a double-byte character, is filled with a space too.
    const auto used = static_cast<uint32_t>(std::strlen(out));
    std::memset(out + used, ' ', width - used);
    out[width] = '\0';
}

void Format(char* out, uint32_t size, const char* name, uint32_t nameWidth, const char* reading, uint32_t readingWidth)
{
    // CutPad writes width + 1 bytes, so both widths are held to the 64 these 65-byte buffers
    // allow; a nameWidth of 80 is cut to 64.
    constexpr uint32_t kFieldMax = 64;
    char first[kFieldMax + 1];
    char second[kFieldMax + 1];
    CutPad(first, name, nameWidth < kFieldMax ? nameWidth : kFieldMax);
    CutPad(second, reading, readingWidth < kFieldMax ? readingWidth : kFieldMax);
    std::snprintf(out, size, "%s  %s", first, second);
}

}  // namespace edit_header_text
