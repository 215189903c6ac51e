// Fuzz target: every Shift-JIS string helper on arbitrary bytes, in buffers sized exactly, so any read
// or write out of bounds is caught; also checks a few properties the helpers must keep.
#include "core/lowlib/byte_helpers.h"
#include "core/lowlib/sjis_string.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A zero-terminated copy of a byte range in a block of exactly its size (stops at an inner zero).
struct SText {
    // Cutting at the first zero keeps len equal to the real string length: the bytes 41 00 42 give
    // len 1 and a block of 2 bytes. One byte read past the terminator is then already outside the
    // block.
    SText(const uint8_t* data, size_t size)
    {
        const void* zero = std::memchr(data, 0, size);
        len = zero != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - data) : size;
        bytes.reset(new char[len + 1]);
        std::memcpy(bytes.get(), data, len);
        bytes[len] = '\0';
    }
    const char* get() const { return bytes.get(); }
    size_t len;
    std::unique_ptr<char[]> bytes;
};

// A destination block of exactly n bytes.
struct SBuffer {
    // The fill leaves no zero in the block, so a helper that forgets its terminator sends the next
    // uiStrLen past the end instead of passing by luck.
    explicit SBuffer(size_t n) : size(n), bytes(new char[n]) { std::memset(bytes.get(), 'x', n); }
    char* get() { return bytes.get(); }
    size_t size;
    std::unique_ptr<char[]> bytes;
};

// Aborts in every build, unlike assert, so a broken property ends the run as a crash.
void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

int Sign(int v) { return (v > 0) - (v < 0); }

void ExerciseLengths(const SText& a, uint32_t wrap)
{
    const char* s = a.get();
    Check(uiStrLen(s) == a.len);
    Check(uiStrLen_2(s) <= a.len);
    Check(uiStrLen3(s) <= a.len);
    uint32_t lines = 0;
    Check(uiStrLen2(&lines, s, wrap) <= a.len);
    uiStrLen2(nullptr, s, wrap);
    // One step back may cover one or two bytes. From s + 1 only s itself is accepted, since two
    // bytes back would lie before the text.
    for (size_t i = 1; i <= a.len; ++i) {
        const char* prev = szStrDec(s, s + i);
        Check(prev == s + i - 1 || (i >= 2 && prev == s + i - 2));
    }
}

void ExerciseCopies(const SText& a, const SText& b, uint32_t n, uint32_t size)
{
    const char* s = a.get();
    {
        SBuffer d(a.len + 1);
        szStrCpy(d.get(), s);
        Check(std::strcmp(d.get(), s) == 0);
    }
    {
        // The limit n counts characters without the terminator, hence the extra byte. With n = 0
        // the single byte must still become a terminator.
        SBuffer d(static_cast<size_t>(n) + 1);
        szStrCpy_s(d.get(), n, s);
        Check(uiStrLen(d.get()) <= n);
    }
    {
        SBuffer d(static_cast<size_t>(n) + 1);
        szStrNCpy(d.get(), s, n);
        const uint32_t len = uiStrLen(d.get());
        Check(len <= n && std::memcmp(d.get(), s, len) == 0);
    }
    {
        // The smaller limit must win: size 5 and n 9 give a block of 6 bytes and at most 5
        // characters.
        const uint32_t bound = size < n ? size : n;
        SBuffer d(static_cast<size_t>(bound) + 1);
        szStrNCpy_s(d.get(), size, s, n);
        Check(uiStrLen(d.get()) <= bound);
    }
    {
        // Append b to a with and without a limit.
        SBuffer d(a.len + b.len + 1);
        std::memcpy(d.get(), s, a.len + 1);
        szStrCat(d.get(), b.get());
        Check(uiStrLen(d.get()) == a.len + b.len);

        // The limit is for the whole result, not the room left, and runs from a.len to a.len +
        // b.len. With lengths 3 and 4 and n = 7 it is 3 + 7 % 5 = 5. The + 1 keeps the divisor
        // from being zero when b is empty.
        const size_t limit = a.len + (n % (b.len + 1));
        SBuffer e((limit > a.len ? limit : a.len) + 1);
        std::memcpy(e.get(), s, a.len + 1);
        szStrCat_s(e.get(), static_cast<uint32_t>(limit), b.get());
    }
}

void ExerciseEdits(const SText& a, const SText& b, uint32_t p1, uint32_t p2, uint32_t n)
{
    {
        // Writes count + 1 bytes only when the range lies inside a.
        SBuffer d((a.len > b.len ? a.len : b.len) + 1);
        std::memcpy(d.get(), b.get(), b.len + 1);
        szStrSetMid(d.get(), a.get(), p1, p2);
    }
    {
        SBuffer d(a.len + 1);
        d.get()[0] = '\0';
        szStrSetMid(d.get(), a.get(), p1 % (a.len + 1), p2 % (a.len + 1));
    }
    {
        // Room for two appends of at most a.len bytes each, as both calls below add to the same
        // string.
        SBuffer d(b.len + 2 * a.len + 1);
        std::memcpy(d.get(), b.get(), b.len + 1);
        szStrAddMid(d.get(), a.get(), p1 % (a.len + 2), p2 % (a.len + 2));
        szStrAddMid(d.get(), a.get(), p1, p2);
    }
    {
        // One byte beyond text and terminator is for the 'c' inserted last; the length check
        // before it shows that this byte is still free.
        SBuffer d(a.len + b.len + 2);
        std::memcpy(d.get(), a.get(), a.len + 1);
        // Covers both sides of the valid range: with a.len = 3 the position runs from -1 to 4.
        const int position = static_cast<int>(p1 % (a.len + 3)) - 1;
        szStrInsertSub(d.get(), position, b.get(), n);
        Check(uiStrLen(d.get()) <= a.len + b.len);
        szStrInsert(d.get(), static_cast<int>(p2), 'c');
    }
    {
        SBuffer d(a.len + 1);
        std::memcpy(d.get(), a.get(), a.len + 1);
        // Positions near the end come first, then the raw ones on whatever text is left; deleting
        // may never lengthen it.
        szStrDelete(d.get(), p1 % (a.len + 2), p2 % (a.len + 2));
        szStrDelete(d.get(), p1, p2);
        Check(uiStrLen(d.get()) <= a.len);
    }
}

void ExerciseCompares(const SText& a, const SText& b)
{
    const int ab = nStrCmp(a.get(), b.get());
    // Swapping the arguments must exactly negate the result, which is held to -1, 0 or 1.
    Check(ab >= -1 && ab <= 1 && ab == -nStrCmp(b.get(), a.get()));
    Check(nStrCmp(a.get(), a.get()) == 0);
    const int abI = nStrCmpI(a.get(), b.get());
    Check(abI >= -1 && abI <= 1 && abI == -nStrCmpI(b.get(), a.get()));
    Check(Sign(nStrCmpI(a.get(), a.get())) == 0);
    atoi2(a.get());
    atoi2(b.get());
}

// Low byte first: 34 12 gives 0x1234.
uint32_t Word(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Header: wrap, n, size, two positions (two bytes each); then two strings split at the middle.
    constexpr size_t kHeader = 10;
    if (size < kHeader) {
        return 0;
    }
    const uint32_t wrap = data[0] % 40u;
    const uint32_t n = Word(data + 2) % 2048u;
    const uint32_t bound = Word(data + 4) % 2048u;
    const uint32_t p1 = Word(data + 6);
    // The top bit of byte 1 makes p2 huge, or negative once cast to int: a word of 5 becomes
    // 0xFFFF0005, which is -65531.
    const uint32_t p2 = Word(data + 8) | (data[1] & 0x80u ? 0xFFFF0000u : 0u);
    const uint8_t* body = data + kHeader;
    const size_t bodySize = size - kHeader;
    const size_t half = bodySize / 2;
    // With an odd body b takes the extra byte: 5 bytes split into 2 and 3.
    const SText a(body, half);
    const SText b(body + half, bodySize - half);

    ExerciseLengths(a, wrap);
    ExerciseLengths(b, wrap);
    ExerciseCopies(a, b, n, bound);
    ExerciseEdits(a, b, p1, p2, n);
    ExerciseCompares(a, b);

    // The header bytes serve again as a character code and as field operands, so these calls run
    // even when both strings are empty.
    const uint16_t code = static_cast<uint16_t>(Word(data + 6));
    isKanji(code);
    wSJIStoJIS(code);
    Check(CZenkakuHankaku::Zenkaku2Hankaku(code) <= 0xDDu);
    uint32_t field = Word(data + 2);
    SetDwordData(&field, Word(data + 4), Word(data + 8));
    dwGetData(field, Word(data + 8));
    return 0;
}
