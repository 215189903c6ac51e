// The data scrambler and the linear generator.
#include "gamedata/scrambler.h"

namespace {

uint32_t s_uiCipherState = 0;
uint32_t s_uiLinearState = kLinearRandInitialState;

}  // namespace

void cipher_srand(uint32_t seed) {
    s_uiCipherState = seed;
}

int32_t cipher_rand() {
    s_uiCipherState = s_uiCipherState * kScrambleMultiplier + kScrambleIncrement;
    return static_cast<int32_t>(s_uiCipherState >> 16);
}

int32_t rnd(int32_t n) {
    if (n <= 0) {
        return 0;
    }
    return (cipher_rand() % n) & 0xFFFF;
}

void* Mask(void* p, int32_t width, uint16_t value) {
    uint8_t* byte = static_cast<uint8_t*>(p);
    if (width == 2) {
        byte[0] ^= static_cast<uint8_t>(value);
        byte[1] ^= static_cast<uint8_t>(value >> 8);
        return byte + 2;
    }
    byte[0] ^= static_cast<uint8_t>(value ^ (value >> 8));
    return byte + 1;
}

void ScranbleMemoryKeepSize(uint32_t key, void* data, uint32_t size) {
    cipher_srand(key);
    if (data == nullptr) {
        return;
    }
    void* p = data;
    while (size != 0) {
        if (size >= 2 && rnd(2) != 0) {
            p = Mask(p, 2, static_cast<uint16_t>(cipher_rand()));
            size -= 2;
        } else {
            p = Mask(p, 1, static_cast<uint16_t>(cipher_rand()));
            size -= 1;
        }
    }
}

void EncodeMemoryKeepSize(uint32_t key, void* data, uint32_t size) {
    ScranbleMemoryKeepSize(key, data, size);
}

void DecodeMemoryKeepSize(uint32_t key, void* data, uint32_t size) {
    ScranbleMemoryKeepSize(key, data, size);
}

uint32_t SeedLinearRand(uint32_t seed) {
    const uint32_t previous = s_uiLinearState;
    s_uiLinearState = seed;
    return previous;
}

uint32_t LinearRand() {
    s_uiLinearState = s_uiLinearState * kLinearRandMultiplier + kLinearRandIncrement;
    return s_uiLinearState;
}

uint32_t LinearRnd(int32_t n) {
    if (n == 0) {
        return 0;
    }
    return LinearRand() % static_cast<uint32_t>(n);
}
