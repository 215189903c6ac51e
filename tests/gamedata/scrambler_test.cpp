// The data scrambler: its own inverse at every length, keyed, data-independent, restarting from the
// key on every call, with its draws counted exactly; the linear generator; known answers that pin the
// fixed constants and keys.
#include "gamedata/scrambler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> Pattern(uint32_t size, uint32_t seed) {
    std::vector<uint8_t> bytes(size);
    for (uint32_t i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes[i] = static_cast<uint8_t>(seed >> 23);
    }
    return bytes;
}

std::vector<uint8_t> Scrambled(uint32_t key, std::vector<uint8_t> bytes) {
    ScranbleMemoryKeepSize(key, bytes.data(), static_cast<uint32_t>(bytes.size()));
    return bytes;
}

// The n-th draw (1-based) after seeding with key.
int32_t nDrawAfter(uint32_t key, uint32_t n) {
    cipher_srand(key);
    int32_t draw = 0;
    for (uint32_t i = 0; i < n; ++i) {
        draw = cipher_rand();
    }
    return draw;
}

TEST(Scrambler, ScrambleThenUnscrambleIsTheIdentityAtEveryLength) {
    const uint32_t kKeys[] = {kSaveImageKey, kSaveFileKey, 0u, 0xFFFFFFFFu, 12345u};
    for (const uint32_t key : kKeys) {
        for (uint32_t size = 0; size <= 320; ++size) {
            SCOPED_TRACE(testing::Message() << "key " << key << " size " << size);
            const std::vector<uint8_t> plain = Pattern(size, size + key);
            std::vector<uint8_t> bytes = plain;
            EncodeMemoryKeepSize(key, bytes.data(), size);
            if (size >= 8) {
                EXPECT_NE(bytes, plain);
            }
            DecodeMemoryKeepSize(key, bytes.data(), size);
            ASSERT_EQ(bytes, plain);
        }
    }
}

TEST(Scrambler, TwoKeysGiveDifferentBytesAndTheMaskIgnoresTheData) {
    for (uint32_t size = 4; size <= 300; size += 37) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> plain = Pattern(size, 7);
        const std::vector<uint8_t> a = Scrambled(kSaveImageKey, plain);
        const std::vector<uint8_t> b = Scrambled(kSaveFileKey, plain);
        EXPECT_NE(a, b);
        // Unscrambling with the wrong key does not restore the data.
        EXPECT_NE(Scrambled(kSaveFileKey, a), plain);
        // A keyed XOR mask: scrambled data = data ^ scrambled zeros.
        const std::vector<uint8_t> mask = Scrambled(kSaveImageKey, std::vector<uint8_t>(size, 0));
        for (uint32_t i = 0; i < size; ++i) {
            ASSERT_EQ(a[i], static_cast<uint8_t>(plain[i] ^ mask[i]));
        }
    }
}

TEST(Scrambler, EveryCallRestartsFromTheKeySoPieceBoundariesMatter) {
    const std::vector<uint8_t> plain = Pattern(64, 3);
    const std::vector<uint8_t> whole = Scrambled(kSaveImageKey, plain);
    std::vector<uint8_t> halves = plain;
    EncodeMemoryKeepSize(kSaveImageKey, halves.data(), 32);
    EncodeMemoryKeepSize(kSaveImageKey, halves.data() + 32, 32);
    EXPECT_NE(whole, halves);
    // Each half is the same as the first 32 bytes scrambled alone, wherever it lies and whatever
    // was scrambled before it.
    const std::vector<uint8_t> firstAlone = Scrambled(kSaveImageKey, std::vector<uint8_t>(plain.begin(), plain.begin() + 32));
    EXPECT_TRUE(std::equal(firstAlone.begin(), firstAlone.end(), halves.begin()));
    // The same piece scrambled twice in a row is stored twice in the same form.
    EXPECT_EQ(Scrambled(kSaveFileKey, plain), Scrambled(kSaveFileKey, plain));
}

// The scrambler as the generator defines it, draw by draw: a width draw while two bytes or more
// remain, then a mask draw. Returns the draw that follows the last one.
int32_t nScrambleDrawByDraw(uint32_t key, uint8_t* bytes, uint32_t size) {
    cipher_srand(key);
    void* p = bytes;
    while (size != 0) {
        const int32_t width = size >= 2 && rnd(2) != 0 ? 2 : 1;
        p = Mask(p, width, static_cast<uint16_t>(cipher_rand()));
        size -= static_cast<uint32_t>(width);
    }
    return cipher_rand();
}

// Scrambles a pattern of size bytes under key, from an arbitrary generator state, and checks the
// bytes and the draw that follows against drawing every mask anew.
void ExpectScrambledDrawByDraw(uint32_t key, uint32_t size) {
    SCOPED_TRACE(testing::Message() << "key " << key << " size " << size);
    const std::vector<uint8_t> plain = Pattern(size, size);
    std::vector<uint8_t> expected = plain;
    const int32_t nextDraw = nScrambleDrawByDraw(key, expected.data(), size);
    std::vector<uint8_t> bytes = plain;
    cipher_srand(12345);
    ScranbleMemoryKeepSize(key, bytes.data(), size);
    EXPECT_EQ(cipher_rand(), nextDraw);
    const auto differ = std::mismatch(bytes.begin(), bytes.end(), expected.begin()).first;
    EXPECT_TRUE(differ == bytes.end()) << "first wrong byte " << (differ - bytes.begin());
}

// Long pieces reuse the mask drawn for earlier ones under the same key. Every length, whatever was
// scrambled before it and under whichever keys, must give the bytes and leave the generator exactly
// where drawing every mask anew would: the mask kept growing, reused short of its end, passed by a
// piece longer than any mask kept, and keys taking turns.
TEST(Scrambler, LongPiecesMatchTheDrawByDrawMaskWhateverCameBefore) {
    std::vector<uint32_t> sizes;
    for (uint32_t size = 1000; size <= 1300; ++size) {
        sizes.push_back(size);
    }
    for (uint32_t size = 1536; size <= 8192; size += 256) {
        sizes.insert(sizes.end(), {size - 1, size, size + 1});
    }
    for (uint32_t size = 16384; size <= 65536; size *= 2) {
        for (uint32_t near = size - 2; near <= size + 2; ++near) {
            sizes.push_back(near);
        }
    }
    const uint32_t kKeys[] = {kSaveImageKey, kSaveFileKey, 77u};
    for (const uint32_t key : kKeys) {
        for (const uint32_t size : sizes) {
            ExpectScrambledDrawByDraw(key, size);
        }
    }
    // A whole save image, a piece longer than any mask kept, and a short one after them.
    for (const uint32_t size : {1298516u, 2200000u, 5000u}) {
        ExpectScrambledDrawByDraw(kSaveImageKey, size);
    }
    // Two keys in turn find each other's mask kept; three push one another out.
    for (uint32_t i = 0; i < sizes.size(); ++i) {
        ExpectScrambledDrawByDraw(kKeys[i % 2], sizes[i]);
        ExpectScrambledDrawByDraw(kKeys[i % 3], sizes[i]);
    }
}

TEST(Scrambler, DrawsAreCountedExactly) {
    // Size 0: nothing changes, but the generator is reseeded.
    const int32_t firstDraw = nDrawAfter(kSaveImageKey, 1);
    const int32_t secondDraw = nDrawAfter(kSaveImageKey, 2);
    uint8_t byte = 0x5C;
    cipher_srand(999);
    cipher_rand();
    ScranbleMemoryKeepSize(kSaveImageKey, &byte, 0);
    EXPECT_EQ(byte, 0x5C);
    EXPECT_EQ(cipher_rand(), firstDraw);

    // Size 1: exactly one draw, masking the byte with the draw's two bytes folded together.
    const uint16_t first = static_cast<uint16_t>(firstDraw);
    ScranbleMemoryKeepSize(kSaveImageKey, &byte, 1);
    EXPECT_EQ(byte, static_cast<uint8_t>(0x5C ^ ((first ^ (first >> 8)) & 0xFF)));
    EXPECT_EQ(cipher_rand(), secondDraw);

    // Size 2: one draw chooses the width, then one draw masks two bytes or one draw masks one byte
    // and a last draw masks the other.
    uint8_t pair[2] = {0, 0};
    ScranbleMemoryKeepSize(kSaveFileKey, pair, 2);
    const int32_t next = cipher_rand();
    cipher_srand(kSaveFileKey);
    if (rnd(2) != 0) {
        const uint16_t d = static_cast<uint16_t>(cipher_rand());
        EXPECT_EQ(pair[0], static_cast<uint8_t>(d));
        EXPECT_EQ(pair[1], static_cast<uint8_t>(d >> 8));
        EXPECT_EQ(next, cipher_rand());
    } else {
        const uint16_t d0 = static_cast<uint16_t>(cipher_rand());
        const uint16_t d1 = static_cast<uint16_t>(cipher_rand());
        EXPECT_EQ(pair[0], static_cast<uint8_t>(d0 ^ (d0 >> 8)));
        EXPECT_EQ(pair[1], static_cast<uint8_t>(d1 ^ (d1 >> 8)));
        EXPECT_EQ(next, cipher_rand());
    }

    // rnd of 0 or less takes no draw.
    const int32_t drawOf42 = nDrawAfter(42, 1);
    cipher_srand(42);
    EXPECT_EQ(rnd(0), 0);
    EXPECT_EQ(rnd(-5), 0);
    EXPECT_EQ(cipher_rand(), drawOf42);
    for (int32_t n : {1, 2, 3, 100, 65536, 70000, 0x7FFFFFFF}) {
        SCOPED_TRACE(n);
        const int32_t draw = nDrawAfter(static_cast<uint32_t>(n), 1);
        cipher_srand(static_cast<uint32_t>(n));
        const int32_t r = rnd(n);
        EXPECT_EQ(r, draw % n);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, n);
    }
}

TEST(Scrambler, MaskWidths) {
    uint8_t bytes[3] = {0x10, 0x20, 0x30};
    EXPECT_EQ(Mask(bytes, 2, 0xABCD), bytes + 2);
    EXPECT_EQ(bytes[0], 0x10 ^ 0xCD);
    EXPECT_EQ(bytes[1], 0x20 ^ 0xAB);
    EXPECT_EQ(bytes[2], 0x30);
    for (int32_t width : {1, 0, 3, -1}) {
        SCOPED_TRACE(width);
        uint8_t one[2] = {0x10, 0x77};
        EXPECT_EQ(Mask(one, width, 0xABCD), one + 1);
        EXPECT_EQ(one[0], 0x10 ^ 0xCD ^ 0xAB);
        EXPECT_EQ(one[1], 0x77);
    }
}

TEST(Scrambler, LinearGenerator) {
    SeedLinearRand(5);
    EXPECT_EQ(SeedLinearRand(77), 5u);
    const uint32_t expected = 77u * kLinearRandMultiplier + kLinearRandIncrement;
    EXPECT_EQ(LinearRand(), expected);
    // LinearRnd(0) gives 0 and leaves the state alone.
    EXPECT_EQ(LinearRnd(0), 0u);
    EXPECT_EQ(SeedLinearRand(expected), expected);
    SeedLinearRand(1000);
    const uint32_t a = LinearRand();
    SeedLinearRand(1000);
    EXPECT_EQ(LinearRnd(10), a % 10u);
    // A negative n is taken unsigned.
    SeedLinearRand(1000);
    EXPECT_EQ(LinearRnd(-1), a % 0xFFFFFFFFu);
}

// These values pin the generator constants and the two keys: a change would make every existing
// save unreadable.
TEST(Scrambler, KnownAnswers) {
    cipher_srand(1);
    const int32_t kDraws[] = {0x97BF, 0x28F9, 0x3E25, 0x8C3B};
    for (const int32_t d : kDraws) {
        EXPECT_EQ(cipher_rand(), d);
    }
    SeedLinearRand(1);
    EXPECT_EQ(LinearRand(), 0x41CCE7A0u);
    EXPECT_EQ(LinearRand(), 0x51D3D78Bu);

    const std::vector<uint8_t> image = Scrambled(kSaveImageKey, std::vector<uint8_t>(16, 0));
    const std::vector<uint8_t> kImage = {0xD2, 0xEB, 0x84, 0x08, 0xED, 0x5E, 0x25, 0xEF,
                                         0xCD, 0x39, 0x5C, 0xA3, 0xCF, 0x8A, 0x6D, 0x5E};
    EXPECT_EQ(image, kImage);
    const std::vector<uint8_t> file = Scrambled(kSaveFileKey, std::vector<uint8_t>(16, 0));
    const std::vector<uint8_t> kFile = {0x38, 0x95, 0xD8, 0x63, 0xF3, 0x12, 0xB4, 0x28,
                                        0xF4, 0x3F, 0x0C, 0x03, 0x5A, 0x1D, 0x6D, 0x30};
    EXPECT_EQ(file, kFile);
}

}  // namespace
