// Path helpers of the engine file system: multi-byte-aware scanning, joining, normalising and
// splitting of paths, file-name filters, and the platform status mapping.
#include "core/fs/fs_path.h"

#include <cstddef>
#include <cstring>

#include "platform/fs/fs_client.h"

namespace ovra::fs {

namespace {

using UChar = unsigned char;

bool bIsEnd(UChar c) { return c < 32 || c == 127; }

// A printable ASCII byte other than a separator: a unit of its own that every path walk copies or
// passes as it stands. Runs of them are taken in a tight loop ahead of the general step, by a table.
struct SPlainBytes {
    bool ab[256] = {};
    constexpr SPlainBytes()
    {
        for (int c = 32; c < 127; ++c) {
            ab[c] = c != '/' && c != '\\';
        }
    }
};
constexpr SPlainBytes kPlainBytes;

bool bPlainByte(UChar c) { return kPlainBytes.ab[c]; }

UChar ToUpperAscii(UChar c) { return c >= 'a' && c <= 'z' ? static_cast<UChar>(c - 'a' + 'A') : c; }

// Bytes of the unit that begins at s (a single byte or a whole sequence); a sequence cut short by
// the terminating zero stops at that zero.
int nUnitLength(const UChar* s)
{
    const int len = _GetMblen(s[0]);
    for (int k = 1; k < len; ++k) {
        if (s[k] == 0) {
            return k;
        }
    }
    return len;
}

// Walks a string unit by unit. For each single byte fn(position, byte) is called before the byte
// is tested for the end; fn returns false to stop. Returns the position where the walk stopped.
template <typename Fn>
const UChar* pWalk(const UChar* s, Fn fn)
{
    for (;;) {
        const int want = _GetMblen(s[0]);
        if (want == 1) {
            if (!fn(s, s[0]) || bIsEnd(s[0])) {
                return s;
            }
            ++s;
            continue;
        }
        const int len = nUnitLength(s);
        if (len < want) {
            return s + len;  // a sequence cut short: the string ends at the zero
        }
        s += len;
    }
}

// Appends the string src (separators written as sep) to out at *pLen. -6 for a stray control
// character, -15 when it does not fit in size bytes with a terminator.
OVRA_FS_ERRNO nAppendCorrected(const char* src, char* out, int size, int* pLen, char sep, OVRA_FS_ERRNO controlError)
{
    const UChar* s = reinterpret_cast<const UChar*>(src);
    int len = *pLen;
    for (;;) {
        while (bPlainByte(s[0]) && len + 1 < size) {
            out[len++] = static_cast<char>(*s++);
        }
        const int want = _GetMblen(s[0]);
        const int unit = want == 1 ? 1 : nUnitLength(s);
        if (want == 1 && bIsEnd(s[0])) {
            if (s[0] != 0) {
                out[len] = '\0';
                return controlError;
            }
            break;
        }
        if (len + unit >= size) {
            out[len] = '\0';
            return OVRA_FS_E_TOO_LONG;
        }
        for (int k = 0; k < unit; ++k) {
            out[len + k] = want == 1 && bIsSeparator(s[0]) ? sep : static_cast<char>(s[k]);
        }
        len += unit;
        s += unit;
        if (unit < want) {
            break;  // cut short by the terminating zero
        }
    }
    out[len] = '\0';
    *pLen = len;
    return OVRA_FS_OK;
}

// The whole character at s in a name: its length, stopping at the terminating zero.
const UChar* pNextChar(const UChar* s) { return s + nUnitLength(s); }

// Writes part [begin, begin+len) into dst of dstSize bytes; false when it does not fit.
bool bWritePart(char* dst, int dstSize, const UChar* begin, int len)
{
    if (dst == nullptr || dstSize <= 0) {
        return true;
    }
    if (dstSize <= len) {
        return false;
    }
    for (int k = 0; k < len; ++k) {
        dst[k] = static_cast<char>(begin[k]);
    }
    dst[len] = '\0';
    return true;
}

// One step of a filter that is not a star: advances name and filter past the match, or false.
bool bMatchOne(const UChar*& n, const UChar*& f)
{
    const int want = _GetMblen(*f);
    if (want > 1) {
        // A multi-byte character of the filter must equal the name's bytes exactly.
        int k = 0;
        while (k < want && f[k] != 0) {
            if (f[k] != n[k]) {
                return false;
            }
            ++k;
        }
        f += k;
        n += k;
        return true;
    }
    if (*f != '?' && ToUpperAscii(*f) != ToUpperAscii(*n)) {
        return false;
    }
    ++n;  // "?" and a single byte both take one byte of the name
    ++f;
    return true;
}

// Which (name position, star) pairs are known to fail: each is tried once, so the matching stays
// polynomial however many stars the filter holds.
struct SFilterMemo {
    static constexpr int kMaxStars = 32;
    static constexpr int kMaxName = 512;

    const UChar* pName = nullptr;
    const UChar* apStars[kMaxStars] = {};
    int nStars = 0;
    uint32_t auiFailed[kMaxName] = {};

    // False when the name or the number of stars is too large for the table.
    bool bInit(const UChar* name, const UChar* filter)
    {
        pName = name;
        if (_GetStrLength(reinterpret_cast<const char*>(name)) >= kMaxName) {
            return false;
        }
        bool bFits = true;
        pWalk(filter, [&](const UChar* p, UChar b) {
            if (b == '*') {
                if (nStars == kMaxStars) {
                    bFits = false;
                    return false;
                }
                apStars[nStars++] = p;
            }
            return true;
        });
        return bFits;
    }
    int nStar(const UChar* star) const
    {
        for (int k = 0; k < nStars; ++k) {
            if (apStars[k] == star) {
                return k;
            }
        }
        return 0;
    }
    // A step inside a sequence can end a few bytes past the string's end: such places are not kept.
    bool bFailed(const UChar* p, int star) const
    {
        const ptrdiff_t i = p - pName;
        return i < kMaxName && (auiFailed[i] >> star & 1u) != 0;
    }
    void SetFailed(const UChar* p, int star)
    {
        const ptrdiff_t i = p - pName;
        if (i < kMaxName) {
            auiFailed[i] |= 1u << star;
        }
    }
};

// Every way of matching, each (name position, star) tried once.
bool bMatchExact(const UChar* n, const UChar* f, SFilterMemo& memo)
{
    for (;;) {
        if (*f == 0) {
            return bIsEnd(*n);
        }
        if (bIsEnd(*n)) {
            return false;  // the filter still has a character to match
        }
        if (*f != '*') {
            if (!bMatchOne(n, f)) {
                return false;
            }
            continue;
        }
        if (f[1] == 0) {
            return true;  // the rest of the name, at least one character
        }
        // One or more whole characters, then the rest of the filter.
        const int star = memo.nStar(f);
        const UChar* p = n;
        for (;;) {
            if (bIsEnd(*p)) {
                return false;
            }
            p = pNextChar(p);
            if (memo.bFailed(p, star)) {
                continue;
            }
            if (bMatchExact(p, f + 1, memo)) {
                return true;
            }
            memo.SetFailed(p, star);
        }
    }
}

// For names and filters beyond the table: only the last star backs up, one character at a time.
bool bMatchGreedy(const UChar* n, const UChar* f)
{
    const UChar* starFilter = nullptr;
    const UChar* starName = nullptr;
    for (;;) {
        bool bMatched = true;
        if (*f == 0) {
            if (bIsEnd(*n)) {
                return true;
            }
            bMatched = false;
        } else if (bIsEnd(*n)) {
            bMatched = false;
        } else if (*f == '*') {
            if (f[1] == 0) {
                return true;
            }
            n = pNextChar(n);
            ++f;
            starFilter = f;
            starName = n;
        } else {
            bMatched = bMatchOne(n, f);
        }
        if (bMatched) {
            continue;
        }
        if (starFilter == nullptr || bIsEnd(*starName)) {
            return false;
        }
        starName = pNextChar(starName);
        n = starName;
        f = starFilter;
    }
}

}  // namespace

int _GetMblen(unsigned char lead)
{
    if ((lead & 0x80) == 0 || (lead & 0x40) == 0) {
        return 1;
    }
    int n = 0;
    while (n < 8 && (lead & (0x80 >> n)) != 0) {
        ++n;
    }
    return n;
}

int _GetStrLength(const char* s)
{
    if (s == nullptr) {
        return 0;
    }
    const UChar* begin = reinterpret_cast<const UChar*>(s);
    const UChar* end = pWalk(begin, [](const UChar*, UChar) { return true; });
    return static_cast<int>(end - begin);
}

const char* _StrFind(const char* s, char c)
{
    if (s == nullptr) {
        return nullptr;
    }
    const UChar* found = nullptr;
    pWalk(reinterpret_cast<const UChar*>(s), [&](const UChar* p, UChar b) {
        if (b == static_cast<UChar>(c)) {
            found = p;
            return false;
        }
        return true;
    });
    return reinterpret_cast<const char*>(found);
}

char* _StrFind(char* s, char c) { return const_cast<char*>(_StrFind(static_cast<const char*>(s), c)); }

const char* _StrFindReverse(const char* s, char c)
{
    if (s == nullptr) {
        return nullptr;
    }
    const UChar* found = nullptr;
    pWalk(reinterpret_cast<const UChar*>(s), [&](const UChar* p, UChar b) {
        if (b == static_cast<UChar>(c)) {
            found = p;
        }
        return true;
    });
    return reinterpret_cast<const char*>(found);
}

char* _StrFindReverse(char* s, char c)
{
    return const_cast<char*>(_StrFindReverse(static_cast<const char*>(s), c));
}

void _StrReplace(char* s, char from, char to)
{
    if (s == nullptr) {
        return;
    }
    pWalk(reinterpret_cast<const UChar*>(s), [&](const UChar* p, UChar b) {
        // The terminating zero is never replaced: the string would lose its end.
        if (b == static_cast<UChar>(from) && b != 0) {
            *const_cast<UChar*>(p) = static_cast<UChar>(to);
        }
        return true;
    });
}

int _CopyString(char* dst, const char* src, int n)
{
    if (dst == nullptr) {
        return -1;
    }
    if (n <= 0 || src == nullptr) {
        dst[0] = '\0';
        return n <= 0 ? 0 : -1;
    }
    const UChar* s = reinterpret_cast<const UChar*>(src);
    int i = 0;
    while (i < n) {
        const int want = _GetMblen(s[i]);
        const int unit = nUnitLength(s + i);
        if (want == 1 && bIsEnd(s[i])) {
            dst[i] = '\0';
            return -1;
        }
        if (unit < want || i + want > n) {
            dst[i] = '\0';
            return -1;
        }
        for (int k = 0; k < want; ++k) {
            dst[i + k] = static_cast<char>(s[i + k]);
        }
        i += want;
    }
    dst[n] = '\0';
    return 0;
}

const char* _GetFileName(const char* path)
{
    if (path == nullptr) {
        return nullptr;
    }
    const UChar* begin = reinterpret_cast<const UChar*>(path);
    const UChar* name = begin;
    const UChar* end = pWalk(begin, [&](const UChar* p, UChar b) {
        if (b == '/' || b == '\\' || b == ':') {
            name = p + 1;
        }
        return true;
    });
    if (*end != 0 || name >= end) {
        return nullptr;  // a stray control character, or an empty last component
    }
    return reinterpret_cast<const char*>(name);
}

char* _GetFileName(char* path) { return const_cast<char*>(_GetFileName(static_cast<const char*>(path))); }

const char* _GetFileExt(const char* path)
{
    if (path == nullptr) {
        return nullptr;
    }
    const UChar* dot = nullptr;
    const UChar* end = pWalk(reinterpret_cast<const UChar*>(path), [&](const UChar* p, UChar b) {
        if (b == '.') {
            dot = p;
        } else if (bIsSeparator(b)) {
            dot = nullptr;
        }
        return true;
    });
    if (*end != 0) {
        return nullptr;
    }
    return reinterpret_cast<const char*>(dot);
}

OVRA_FS_ERRNO _SplitPath(const char* path, char* drive, int driveSize, char* dir, int dirSize, char* name,
                         int nameSize, char* ext, int extSize)
{
    if (path == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    const UChar* begin = reinterpret_cast<const UChar*>(path);
    const UChar* colon = nullptr;
    const UChar* end = pWalk(begin, [&](const UChar* p, UChar b) {
        if (b == ':') {
            colon = p;
            return false;
        }
        return true;
    });
    const UChar* rest = begin;
    if (colon != nullptr) {
        rest = colon + 1;
        end = pWalk(rest, [](const UChar*, UChar) { return true; });
    }
    if (!bWritePart(drive, driveSize, begin, static_cast<int>(rest - begin))) {
        return OVRA_FS_E_TOO_LONG;
    }

    const UChar* nameBegin = rest;
    pWalk(rest, [&](const UChar* p, UChar b) {
        if (bIsSeparator(b)) {
            nameBegin = p + 1;
        }
        return true;
    });
    if (!bWritePart(dir, dirSize, rest, static_cast<int>(nameBegin - rest))) {
        return OVRA_FS_E_TOO_LONG;
    }

    const UChar* dot = nullptr;
    pWalk(nameBegin, [&](const UChar* p, UChar b) {
        if (b == '.') {
            dot = p;
        }
        return true;
    });
    const UChar* nameEnd = dot != nullptr ? dot : end;
    if (!bWritePart(name, nameSize, nameBegin, static_cast<int>(nameEnd - nameBegin))) {
        return OVRA_FS_E_TOO_LONG;
    }
    if (!bWritePart(ext, extSize, nameEnd, static_cast<int>(end - nameEnd))) {
        return OVRA_FS_E_TOO_LONG;
    }
    return OVRA_FS_OK;
}

OVRA_FS_ERRNO _TransFullPath(const char* base, const char* relative, char* out, int outSize, char separator)
{
    if (out == nullptr || outSize < 1) {
        return out == nullptr ? OVRA_FS_E_PARAM : OVRA_FS_E_TOO_LONG;
    }
    out[0] = '\0';
    int len = 0;
    if (base != nullptr) {
        const OVRA_FS_ERRNO r = nAppendCorrected(base, out, outSize, &len, separator, OVRA_FS_E_PATH);
        if (r != OVRA_FS_OK) {
            return r;
        }
    }
    if (relative == nullptr) {
        return OVRA_FS_OK;
    }

    const UChar* s = reinterpret_cast<const UChar*>(relative);
    if (*s == 0) {
        return OVRA_FS_OK;
    }
    for (;;) {
        // One segment: up to a separator or the end.
        const UChar* segment = s;
        bool bCut = false;  // the string ended inside a sequence
        while (true) {
            while (bPlainByte(s[0])) {
                ++s;
            }
            const int want = _GetMblen(s[0]);
            if (want == 1) {
                if (bIsSeparator(s[0])) {
                    break;
                }
                if (bIsEnd(s[0])) {
                    if (s[0] != 0) {
                        return OVRA_FS_E_PATH;
                    }
                    break;
                }
                ++s;
                continue;
            }
            const int unit = nUnitLength(s);
            s += unit;
            if (unit < want) {
                bCut = true;
                break;
            }
        }
        const int segLen = static_cast<int>(s - segment);
        if (segLen == 0) {
            return OVRA_FS_E_PATH;
        }
        if (segLen == 1 && segment[0] == '.') {
            // stays where it is
        } else if (segLen == 2 && segment[0] == '.' && segment[1] == '.') {
            char* last = _StrFindReverse(out, separator);
            if (last == nullptr) {
                return OVRA_FS_E_PATH;
            }
            *last = '\0';
            len = static_cast<int>(last - out);
        } else {
            if (len + 1 + segLen >= outSize) {
                return OVRA_FS_E_TOO_LONG;
            }
            out[len++] = separator;
            std::memcpy(out + len, segment, static_cast<size_t>(segLen));
            len += segLen;
            out[len] = '\0';
        }
        if (bCut || *s == 0) {
            return OVRA_FS_OK;
        }
        ++s;  // past the separator
        if (*s == 0) {
            // A trailing separator is kept.
            if (len + 1 >= outSize) {
                return OVRA_FS_E_TOO_LONG;
            }
            out[len++] = separator;
            out[len] = '\0';
            return OVRA_FS_OK;
        }
    }
}

OVRA_FS_ERRNO _CorrectPath(const char* src, char* out, int outSize, char separator)
{
    if (outSize < 1 || out == nullptr) {
        return OVRA_FS_E_TOO_LONG;
    }
    out[0] = '\0';
    if (src == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    int len = 0;
    return nAppendCorrected(src, out, outSize, &len, separator, OVRA_FS_E_TOO_LONG);
}

bool _CheckFileNameFilter(const char* name, const char* filter)
{
    if (name == nullptr || filter == nullptr || filter[0] == '\0') {
        return false;
    }
    // A control character anywhere in the filter fails every way of matching it.
    const UChar* f = reinterpret_cast<const UChar*>(filter);
    const UChar* filterEnd = pWalk(f, [](const UChar*, UChar) { return true; });
    if (*filterEnd != 0) {
        return false;
    }
    const UChar* n = reinterpret_cast<const UChar*>(name);
    SFilterMemo memo;
    if (memo.bInit(n, f)) {
        return bMatchExact(n, f, memo);
    }
    return bMatchGreedy(n, f);
}

OVRA_FS_ERRNO _CafeFsErrToOvraFsErr(int status)
{
    switch (status) {
    case FS_STATUS_OK: return OVRA_FS_OK;
    case FS_STATUS_CANCELLED: return OVRA_FS_E_CANCELED;
    case FS_STATUS_END: return OVRA_FS_E_END;
    case FS_STATUS_TOO_MANY_OPEN: return OVRA_FS_E_NO_FILE_SLOT;
    case FS_STATUS_ALREADY_OPEN: return OVRA_FS_E_ALREADY_OPEN;
    case FS_STATUS_EXISTS: return OVRA_FS_E_EXISTS;
    case FS_STATUS_NOT_FOUND: return OVRA_FS_E_NOT_FOUND;
    case FS_STATUS_NOT_FILE: return OVRA_FS_E_NOT_FILE;
    case FS_STATUS_NOT_DIR: return OVRA_FS_E_PATH;
    case FS_STATUS_ACCESS: return OVRA_FS_E_ACCESS;
    case FS_STATUS_PERMISSION: return OVRA_FS_E_PERMISSION;
    case FS_STATUS_TOO_BIG: return OVRA_FS_E_TOO_LONG;
    case FS_STATUS_FULL: return OVRA_FS_E_STORAGE_FULL;
    case FS_STATUS_UNSUPPORTED: return OVRA_FS_E_UNSUPPORTED;
    case FS_STATUS_NOT_READY: return OVRA_FS_E_NO_MEDIA;
    case FS_STATUS_MEDIA: return OVRA_FS_E_NO_MEDIA;
    case FS_STATUS_NOT_WRITABLE: return OVRA_FS_E_NOT_WRITABLE;
    default: return OVRA_FS_E_UNKNOWN;
    }
}

}  // namespace ovra::fs
