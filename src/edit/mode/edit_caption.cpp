// The record editors' header captions, cut on Shift-JIS character boundaries.
#include "edit/mode/edit_caption.h"

#include <cstdio>

namespace edit_caption {

namespace {

// Cuts texts by bytes without splitting a two-byte character, pads them with spaces and joins two
// for a header; this test tells CutPad how far to step.
bool isLeadByte(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

void CutPad(char* out, size_t size, const char* text, uint32_t width)
{
    if (out == nullptr || size == 0) {
        return;
    }
    const size_t limit = width < size - 1 ? width : size - 1;
    size_t n = 0;
    for (const char* p = text; p != nullptr && *p != '\0';) {
        // A lead byte right before the terminator counts as one byte, so the copy cannot pass the
        // end.
        const size_t step = isLeadByte(static_cast<uint8_t>(*p)) && p[1] != '\0' ? 2 : 1;
        if (n + step > limit) {
            break;
        }
        for (size_t k = 0; k < step; ++k) {
            out[n++] = *p++;
        }
    }
    while (n < limit) {
        out[n++] = ' ';
    }
    out[n] = '\0';
}

void JoinNameRuby(char* out, size_t size, const char* name, uint32_t nameWidth, const char* ruby, uint32_t rubyWidth)
{
    // The local buffers limit either width to 63 bytes.
    char a[64];
    char b[64];
    CutPad(a, sizeof(a), name, nameWidth);
    CutPad(b, sizeof(b), ruby, rubyWidth);
    std::snprintf(out, size, "%s  %s", a, b);
}

}  // namespace edit_caption
