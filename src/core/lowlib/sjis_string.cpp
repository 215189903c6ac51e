// Shift-JIS string copies, appends and in-place editing that keep double-byte characters whole.
#include "core/lowlib/sjis_string.h"

#include <cstring>

namespace {

// The tail after an insertion point is held in a buffer of this size (terminator included).
constexpr uint32_t kInsertTailBuffer = 1024;

// Copies at most n bytes of s to d without splitting a double-byte character, then a terminator.
// Returns the number of bytes copied (the terminator's index).
uint32_t uiNCopy(char* d, const char* s, uint32_t n)
{
    uint32_t i = 0;
    while (i < n && s[i] != '\0') {
        if (isKanji(static_cast<unsigned char>(s[i]))) {
            if (i + 1u >= n) {
                break;
            }
            d[i] = s[i];
            if (s[i + 1] == '\0') {
                ++i;
                break;
            }
            d[i + 1] = s[i + 1];
            i += 2u;
        } else {
            d[i] = s[i];
            ++i;
        }
    }
    d[i] = '\0';
    return i;
}

}  // namespace

char* szStrCpy(char* d, const char* s)
{
    if (d == nullptr || s == nullptr) {
        return d;
    }
    const uint32_t len = uiStrLen(s);
    std::memmove(d, s, static_cast<size_t>(len) + 1u);
    return d;
}

char* szStrCpy_s(char* d, uint32_t n, const char* s)
{
    if (d == nullptr || s == nullptr) {
        return d;
    }
    uint32_t i = 0;
    while (i < n && s[i] != '\0') {
        d[i] = s[i];
        ++i;
    }
    d[i] = '\0';
    return d;
}

char* szStrNCpy(char* d, const char* s, uint32_t n)
{
    if (d == nullptr || s == nullptr) {
        return d;
    }
    uiNCopy(d, s, n);
    return d;
}

char* szStrNCpy_s(char* d, uint32_t size, const char* s, uint32_t n)
{
    if (d == nullptr || s == nullptr) {
        return d;
    }
    // Both bounds alike: at most min(size, n) bytes, never a split character, then a terminator.
    uiNCopy(d, s, size < n ? size : n);
    return d;
}

char* szStrCat(char* d, const char* s)
{
    if (d == nullptr || s == nullptr) {
        return d;
    }
    szStrCpy(d + uiStrLen(d), s);
    return d;
}

char* szStrCat_s(char* d, uint32_t n, const char* s)
{
    if (d == nullptr || s == nullptr) {
        return d;
    }
    const uint32_t len = uiStrLen(d);
    if (len < n) {
        szStrCpy_s(d + len, n - len, s);
    }
    return d;
}

char* szStrSetMid(char* d, const char* s, uint32_t start, uint32_t count)
{
    if (d == nullptr || s == nullptr) {
        return d;
    }
    if (static_cast<uint64_t>(start) + count <= uiStrLen(s)) {
        std::memmove(d, s + start, count);
        d[count] = '\0';
    }
    return d;
}

char* szStrInsertSub(char* d, int position, const char* s, uint32_t n)
{
    if (d == nullptr || s == nullptr) {
        return d;
    }
    const uint32_t len = uiStrLen(d);
    uint32_t pos = len;
    if (position >= 0 && static_cast<uint32_t>(position) < len) {
        pos = static_cast<uint32_t>(position);
    }

    char tail[kInsertTailBuffer];
    const uint32_t tailLen = len - pos;
    if (tailLen >= kInsertTailBuffer) {
        return d;  // the tail does not fit its buffer: leave the string as it is
    }
    std::memcpy(tail, d + pos, tailLen);

    const uint32_t sLen = uiStrLen(s);
    const uint32_t k = n < sLen ? n : sLen;
    uint32_t copied = 0;
    if (k == 1u) {
        d[pos] = s[0];
        copied = 1u;
    } else {
        // The tail resumes right after what was copied, also when a character was held back.
        copied = uiNCopy(d + pos, s, k);
    }
    std::memcpy(d + pos + copied, tail, tailLen);
    d[pos + copied + tailLen] = '\0';
    return d;
}

char* szStrInsert(char* d, int position, const char* s)
{
    return szStrInsertSub(d, position, s, uiStrLen(s));
}

char* szStrInsert(char* d, int position, char c)
{
    const char one[2] = {c, '\0'};
    return szStrInsertSub(d, position, one, 1u);
}

char* szStrAddMid(char* d, const char* s, uint32_t start, uint32_t count)
{
    if (d == nullptr || s == nullptr) {
        return d;
    }
    const uint32_t sLen = uiStrLen(s);
    if (start > sLen) {
        return d;
    }
    if (count == 0u) {
        count = sLen - start;
    }
    if (static_cast<uint64_t>(start) + count > sLen) {
        return d;
    }
    char* end = d + uiStrLen(d);
    std::memmove(end, s + start, count);
    end[count] = '\0';
    return d;
}

char* szStrDelete(char* s, uint32_t position, uint32_t count)
{
    if (s == nullptr || count == 0u) {
        return s;
    }
    const uint32_t len = uiStrLen(s);
    if (static_cast<uint64_t>(position) + count > len) {
        return s;  // the range passes the end: nothing to remove safely
    }
    std::memmove(s + position, s + position + count, static_cast<size_t>(len - position - count) + 1u);
    return s;
}
