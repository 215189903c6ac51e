// The game-wide helpers: byte-block comparison, the half-width katakana conversion with its three
// tables, the face-choice test and the empty made-data hook.
#include "shell/game_helpers.h"

#include <cstring>

#include "shell/game_system.h"

namespace {

// A full-width katakana of Shift-JIS (two bytes) and its half-width byte.
struct SKanaPair {
    uint8_t byHankaku;
    uint8_t byZenkaku1;
    uint8_t byZenkaku2;
};

// The full-width katakana with a half-width form of one byte: wo, the small a i u e o, the small ya
// yu yo, the small tsu, the long-vowel sign, and a to n in the order of the syllabary; their
// half-width bytes run 0xA6..0xDD in this order.
constexpr SKanaPair kKanaPlain[] = {
    {0xA6, 0x83, 0x92}, {0xA7, 0x83, 0x40}, {0xA8, 0x83, 0x42}, {0xA9, 0x83, 0x44}, {0xAA, 0x83, 0x46},
    {0xAB, 0x83, 0x48}, {0xAC, 0x83, 0x83}, {0xAD, 0x83, 0x85}, {0xAE, 0x83, 0x87}, {0xAF, 0x83, 0x62},
    {0xB0, 0x81, 0x5B}, {0xB1, 0x83, 0x41}, {0xB2, 0x83, 0x43}, {0xB3, 0x83, 0x45}, {0xB4, 0x83, 0x47},
    {0xB5, 0x83, 0x49}, {0xB6, 0x83, 0x4A}, {0xB7, 0x83, 0x4C}, {0xB8, 0x83, 0x4E}, {0xB9, 0x83, 0x50},
    {0xBA, 0x83, 0x52}, {0xBB, 0x83, 0x54}, {0xBC, 0x83, 0x56}, {0xBD, 0x83, 0x58}, {0xBE, 0x83, 0x5A},
    {0xBF, 0x83, 0x5C}, {0xC0, 0x83, 0x5E}, {0xC1, 0x83, 0x60}, {0xC2, 0x83, 0x63}, {0xC3, 0x83, 0x65},
    {0xC4, 0x83, 0x67}, {0xC5, 0x83, 0x69}, {0xC6, 0x83, 0x6A}, {0xC7, 0x83, 0x6B}, {0xC8, 0x83, 0x6C},
    {0xC9, 0x83, 0x6D}, {0xCA, 0x83, 0x6E}, {0xCB, 0x83, 0x71}, {0xCC, 0x83, 0x74}, {0xCD, 0x83, 0x77},
    {0xCE, 0x83, 0x7A}, {0xCF, 0x83, 0x7D}, {0xD0, 0x83, 0x7E}, {0xD1, 0x83, 0x80}, {0xD2, 0x83, 0x81},
    {0xD3, 0x83, 0x82}, {0xD4, 0x83, 0x84}, {0xD5, 0x83, 0x86}, {0xD6, 0x83, 0x88}, {0xD7, 0x83, 0x89},
    {0xD8, 0x83, 0x8A}, {0xD9, 0x83, 0x8B}, {0xDA, 0x83, 0x8C}, {0xDB, 0x83, 0x8D}, {0xDC, 0x83, 0x8F},
    {0xDD, 0x83, 0x93},
};
// The voiced full-width katakana (vu, ga..go, za..zo, da..do, ba..bo): the half-width byte of their
// base, to be followed by the voiced sign.
constexpr SKanaPair kKanaVoiced[] = {
    {0xB3, 0x83, 0x94}, {0xB6, 0x83, 0x4B}, {0xB7, 0x83, 0x4D}, {0xB8, 0x83, 0x4F}, {0xB9, 0x83, 0x51},
    {0xBA, 0x83, 0x53}, {0xBB, 0x83, 0x55}, {0xBC, 0x83, 0x57}, {0xBD, 0x83, 0x59}, {0xBE, 0x83, 0x5B},
    {0xBF, 0x83, 0x5D}, {0xC0, 0x83, 0x5F}, {0xC1, 0x83, 0x61}, {0xC2, 0x83, 0x64}, {0xC3, 0x83, 0x66},
    {0xC4, 0x83, 0x68}, {0xCA, 0x83, 0x6F}, {0xCB, 0x83, 0x72}, {0xCC, 0x83, 0x75}, {0xCD, 0x83, 0x78},
    {0xCE, 0x83, 0x7B},
};
// The semi-voiced full-width katakana (pa..po): the half-width byte of their base, to be followed by
// the semi-voiced sign.
constexpr SKanaPair kKanaSemiVoiced[] = {
    {0xCA, 0x83, 0x70}, {0xCB, 0x83, 0x73}, {0xCC, 0x83, 0x76}, {0xCD, 0x83, 0x79}, {0xCE, 0x83, 0x7C},
};
static_assert(sizeof(kKanaPlain) / sizeof(kKanaPlain[0]) == 56);
static_assert(sizeof(kKanaVoiced) / sizeof(kKanaVoiced[0]) == 21);
static_assert(sizeof(kKanaSemiVoiced) / sizeof(kKanaSemiVoiced[0]) == 5);

constexpr uint8_t kVoicedSign = 0xDE;
constexpr uint8_t kSemiVoicedSign = 0xDF;
constexpr uint8_t kHankakuFirst = 0xA6;
constexpr uint8_t kHankakuLast = 0xDF;

// The half-width byte of the pair (first, second) in table, or false when it is not there.
template <size_t N>
bool bFindKana(const SKanaPair (&table)[N], uint8_t first, uint8_t second, uint8_t& hankaku)
{
    for (const SKanaPair& pair : table) {
        if (pair.byZenkaku1 == first && pair.byZenkaku2 == second) {
            hankaku = pair.byHankaku;
            return true;
        }
    }
    return false;
}

// The half-width form of the full-width character (first, second): its byte and the sign that
// follows it (0 for none); false when it has none.
bool bToHankaku(uint8_t first, uint8_t second, uint8_t& hankaku, uint8_t& sign)
{
    sign = 0;
    if (bFindKana(kKanaPlain, first, second, hankaku)) {
        return true;
    }
    if (bFindKana(kKanaVoiced, first, second, hankaku)) {
        sign = kVoicedSign;
        return true;
    }
    if (bFindKana(kKanaSemiVoiced, first, second, hankaku)) {
        sign = kSemiVoicedSign;
        return true;
    }
    return false;
}

}  // namespace

int32_t CmpMem(const void* a, const void* b, int32_t n)
{
    const auto* l = static_cast<const uint8_t*>(a);
    const auto* r = static_cast<const uint8_t*>(b);
    for (int32_t i = 0; i < n; ++i) {
        if (l[i] != r[i]) {
            return l[i] > r[i] ? 1 : -1;
        }
    }
    return 0;
}

bool IsEnableHankakuKatakana(unsigned char c) { return c >= kHankakuFirst && c <= kHankakuLast; }

bool Zen2han(char* dst, const char* src, int32_t size)
{
    if (dst == nullptr || size <= 0) {
        return true;
    }
    std::memset(dst, 0, static_cast<size_t>(size));
    if (src == nullptr) {
        return true;
    }
    const auto* in = reinterpret_cast<const uint8_t*>(src);
    auto* out = reinterpret_cast<uint8_t*>(dst);
    // The last byte stays for the terminator: every write lies below it.
    const int32_t last = size - 1;
    int32_t written = 0;
    while (*in != 0 && written < last) {
        if (IsEnableHankakuKatakana(*in)) {
            out[written++] = *in++;
            continue;
        }
        // A two-byte character; a lead byte right before the terminator ends the text.
        if (in[1] == 0) {
            break;
        }
        uint8_t hankaku = 0;
        uint8_t sign = 0;
        if (!bToHankaku(in[0], in[1], hankaku, sign)) {
            // Nothing written, but the place of a two-byte result stays: two zero bytes.
            written += 2;
        } else if (sign == 0) {
            out[written++] = hankaku;
        } else {
            // A two-byte result only with the terminator's byte still after it.
            if (written + 2 > last) {
                break;
            }
            out[written++] = hankaku;
            out[written++] = sign;
        }
        in += 2;
    }
    return true;
}

bool IsFaceUnlocked(uint32_t face)
{
    return !CGame::bUnlockFaceID(face) || pGetGame()->IsFlagUnlockFace(face);
}

void ReCreateMakeData() {}
