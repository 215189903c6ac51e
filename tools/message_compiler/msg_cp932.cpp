// Code page 932 through the C library's converter, with a cache per character.
#include "message_compiler/msg_cp932.h"

#include <iconv.h>

#include <map>

namespace msgc {

namespace msg_cp932 {

// Converts in (from -> to) in one go; false when the converter refuses any of it.
bool bConvert(const char* to, const char* from, std::string_view in, std::string& out)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    // iconv takes a pointer to non-const input, so it works on a copy.
    std::string src(in);
    // Has room for the single character that both callers ask for; longer output makes iconv fail
    // and counts as refused.
    char outBuf[16];
    char* inPtr = src.data();
    size_t inLeft = src.size();
    char* outPtr = outBuf;
    size_t outLeft = sizeof(outBuf);
    const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1) || inLeft != 0) {
        return false;
    }
    out.assign(outBuf, sizeof(outBuf) - outLeft);
    return true;
}

}  // namespace msg_cp932

// The lead byte tells how many continuation bytes follow, and each adds six bits: E3 81 82 starts
// with 3, becomes 0xC1, then 0x3042, with length 3. On false, cp may already hold a partial value.
bool bNextCodePoint(std::string_view text, size_t pos, char32_t& cp, size_t& length)
{
    if (pos >= text.size()) {
        return false;
    }
    const auto b0 = static_cast<uint8_t>(text[pos]);
    uint32_t need = 0;
    if (b0 < 0x80) {
        cp = b0;
        length = 1;
        return true;
    }
    if ((b0 & 0xE0) == 0xC0) {
        cp = b0 & 0x1Fu;
        need = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0Fu;
        need = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07u;
        need = 3;
    } else {
        return false;
    }
    // The last continuation byte is at pos + need and has to lie inside text.
    if (pos + need >= text.size()) {
        return false;
    }
    for (uint32_t i = 1; i <= need; ++i) {
        const auto b = static_cast<uint8_t>(text[pos + i]);
        if ((b & 0xC0) != 0x80) {
            return false;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    length = need + 1;
    return true;
}

// The reverse of bNextCodePoint: 0x3042 is split into 3, 1 and 2 and appended as E3 81 82.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool bEncodeCp932(char32_t cp, std::string& bytes)
{
    // A refused character is kept as an empty string, so asking for it again does not open the
    // converter again.
    static std::map<char32_t, std::string> cache;
    const auto it = cache.find(cp);
    if (it != cache.end()) {
        bytes = it->second;
        return !bytes.empty();
    }
    std::string utf8;
    AppendUtf8(utf8, cp);
    std::string out;
    // The message format has characters of one or two bytes, so a longer result counts as no
    // character.
    if (!msg_cp932::bConvert("CP932", "UTF-8", utf8, out) || out.empty() || out.size() > 2) {
        out.clear();
    }
    cache[cp] = out;
    bytes = out;
    return !bytes.empty();
}

bool bDecodeCp932(std::string_view bytes, char32_t& cp)
{
    // Here 0 marks bytes without a character, which means a zero byte is reported as none too.
    static std::map<std::string, char32_t> cache;
    const std::string key(bytes);
    const auto it = cache.find(key);
    if (it != cache.end()) {
        cp = it->second;
        return cp != 0;
    }
    std::string utf8;
    char32_t value = 0;
    size_t length = 0;
    // The result has to be exactly one code point; two single-byte characters such as "AB" are
    // refused.
    if (!msg_cp932::bConvert("UTF-8", "CP932", bytes, utf8) || !bNextCodePoint(utf8, 0, value, length) ||
        length != utf8.size()) {
        value = 0;
    }
    cache[key] = value;
    cp = value;
    return cp != 0;
}

}  // namespace msgc
