// Shift-JIS string comparisons: the collating order for half-width katakana and a case-blind compare.
#include "core/lowlib/sjis_string.h"

#include <array>

namespace {

constexpr unsigned char kVoiced = 0xDE;
constexpr unsigned char kSemiVoiced = 0xDF;

// Bytes 0xA6-0xDD in collating order; each takes the next weight from 0xA6 on, so every small kana
// sorts right after its full-size kana, wo between wa and n, and the long-vowel sign after n.
constexpr unsigned char kKanaOrder[] = {
    0xB1, 0xA7, 0xB2, 0xA8, 0xB3, 0xA9, 0xB4, 0xAA, 0xB5, 0xAB,
    0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xC1, 0xC2,
    0xAF,
    0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4,
    0xAC, 0xD5, 0xAD, 0xD6, 0xAE,
    0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC,
    0xA6, 0xDD, 0xB0,
};
// This checks only the number of entries, so an edit must still list each byte once; a repeated
// byte would leave another with its own value as weight.
static_assert(sizeof(kKanaOrder) == 0xDD - 0xA6 + 1, "every byte 0xA6-0xDD takes one weight");

constexpr std::array<unsigned char, 256> MakeWeights()
{
    std::array<unsigned char, 256> w{};
    // Start from the identity, so bytes outside 0xA6-0xDD, the voicing marks among them, weigh
    // their own value.
    for (unsigned i = 0; i < 256u; ++i) {
        w[i] = static_cast<unsigned char>(i);
    }
    for (unsigned k = 0; k < sizeof(kKanaOrder); ++k) {
        // 0xB1 at index 0 gets 0xA6, 0xA7 at index 1 keeps 0xA7, and 0xB0 at index 55 gets 0xDD.
        w[kKanaOrder[k]] = static_cast<unsigned char>(0xA6u + k);
    }
    return w;
}

constexpr std::array<unsigned char, 256> kWeight = MakeWeights();

// Plain char may be signed; the cast keeps kana bytes valid as indexes into kWeight.
inline unsigned char Byte(const char* p) { return static_cast<unsigned char>(*p); }

inline bool isVoicingMark(unsigned char c) { return c == kVoiced || c == kSemiVoiced; }

inline unsigned char Upper(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

}  // namespace

int nStrCmp(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr) {
        // Two nulls are equal, and a null sorts before even an empty string.
        return (a == b) ? 0 : (a == nullptr ? -1 : 1);
    }
    bool ma = false;
    bool mb = false;
    for (;;) {
        if (*a == '\0') {
            return (*b == '\0') ? 0 : -1;
        }
        if (*b == '\0') {
            return 1;
        }
        const unsigned char wa = kWeight[Byte(a)];
        const unsigned char wb = kWeight[Byte(b)];
        if (wa != wb) {
            return wa < wb ? -1 : 1;
        }
        // These flags belong to the preceding pair and count only once the current weights tie: B6
        // DE B1 sorts after B6 B1 but before B6 B2.
        if (mb && !ma) {
            return -1;
        }
        if (ma && !mb) {
            return 1;
        }
        ++a;
        ++b;
        // Stepping over a mark on one side alone keeps the next base characters lined up.
        ma = isVoicingMark(Byte(a));
        if (ma) {
            ++a;
        }
        mb = isVoicingMark(Byte(b));
        if (mb) {
            ++b;
        }
    }
}

int nStrCmpI(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr) {
        return (a == b) ? 0 : (a == nullptr ? -1 : 1);
    }
    for (;;) {
        const unsigned char ca = Upper(Byte(a));
        const unsigned char cb = Upper(Byte(b));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
        // Only a shared end reaches this test; a lone terminator, being the lowest byte, has
        // already sorted the shorter string first.
        if (ca == '\0') {
            return 0;
        }
        ++a;
        ++b;
    }
}
