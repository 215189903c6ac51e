// Shift-JIS to UTF-8 through iconv: the Windows code page 932 first (it holds the vendor rows the
// game's text uses), the plain Shift-JIS table when the host has no such converter.
#include "shell/headless/sjis_text.h"

#include <iconv.h>

#include <cstring>

namespace headless_text {

namespace {

// One converter for the process; (iconv_t)-1 when the host has none.
iconv_t hSjisConverter() {
    static const iconv_t converter = [] {
        iconv_t cd = iconv_open("UTF-8", "CP932");
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            cd = iconv_open("UTF-8", "SHIFT_JIS");
        }
        return cd;
    }();
    return converter;
}

void AppendSjisUnconverted(std::string& out, const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out.push_back(c >= 0x20u && c < 0x7Fu ? static_cast<char>(c) : '?');
    }
}

}  // namespace

std::string strSjisToUtf8(const char* text, size_t length) {
    std::string out;
    if (text == nullptr) {
        return out;
    }
    const void* zero = std::memchr(text, 0, length);
    if (zero != nullptr) {
        length = static_cast<size_t>(static_cast<const char*>(zero) - text);
    }
    const iconv_t converter = hSjisConverter();
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        AppendSjisUnconverted(out, text, length);
        return out;
    }
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text);
    size_t inLeft = length;
    while (inLeft > 0) {
        const unsigned char first = static_cast<unsigned char>(*in);
        if (first < 0x20u || first == 0x7Fu) {
            out.push_back('?');
            ++in;
            --inLeft;
            continue;
        }
        char buffer[64];
        char* outPtr = buffer;
        size_t outLeft = sizeof(buffer);
        // One character at a time, so that a control byte in the middle is caught above.
        const bool lead = (first >= 0x81u && first <= 0x9Fu) || (first >= 0xE0u && first <= 0xFCu);
        const size_t take = lead && inLeft >= 2 ? 2 : 1;
        size_t chunk = take;
        char* chunkPtr = in;
        const size_t result = iconv(converter, &chunkPtr, &chunk, &outPtr, &outLeft);
        if (result == static_cast<size_t>(-1) || chunk != 0) {
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
            out.push_back('?');
            ++in;
            --inLeft;
            continue;
        }
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        in += take;
        inLeft -= take;
    }
    return out;
}

std::string strSjisToUtf8(const char* text) {
    return text != nullptr ? strSjisToUtf8(text, std::strlen(text)) : std::string();
}

}  // namespace headless_text
