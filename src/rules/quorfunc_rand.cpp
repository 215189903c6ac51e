// The rules' keyed random numbers and the integer square root.
#include <cmath>
#include <cstdint>

#include "gamedata/game_data.h"
#include "rules/quorfunc.h"

namespace {

// Keyed draws reseed this one state and then step it, so the same key and arguments give the same
// number again. The state is shared by keyed and plain draws alike, and a keyed draw leaves it
// changed for the next plain one. The square root stands apart and uses no state.
uint32_t s_uiQuorRandSeed = 1;

}  // namespace

// A non-null seed replaces the state before the step, so the result is already one step on: seed 1
// gives 16838. Null continues the sequence.
int32_t nQuorRand(int32_t* seed) {
    if (seed != nullptr) {
        s_uiQuorRandSeed = static_cast<uint32_t>(*seed);
    }
    s_uiQuorRandSeed = s_uiQuorRandSeed * 1103515245u + 12345u;
    return static_cast<int32_t>((s_uiQuorRandSeed >> 16) & 0x7FFFu);
}

uint32_t uiGetQuorRandSeed() { return s_uiQuorRandSeed; }

namespace quorfunc {

SRandKey sCurrentRandKey() {
    const SGameBlock* block = g_GameData.pGetGameBlock();
    return {static_cast<uint32_t>(block->nGet<SGameBlock::kGameKey>()), static_cast<uint32_t>(block->nGet<SGameBlock::kTurn>())};
}

int32_t RandI(int32_t max, int32_t k1, int32_t k2, int32_t k3, int32_t k4) {
    return RandIWithKey(sCurrentRandKey(), max, k1, k2, k3, k4);
}

int32_t RandIWithKey(const SRandKey& key, int32_t max, int32_t k1, int32_t k2, int32_t k3, int32_t k4) {
    const uint32_t gameKey = key.uiGameKey;
    const uint32_t turn = key.uiTurn;
    const auto plusOne = [](int32_t k) { return static_cast<uint32_t>(k) + 1u; };
    // k4 is added after the product, so k1 to k3 may trade places without changing the result, but
    // k4 may not.
    const uint32_t mix = (gameKey + 1u) * (turn + 1u) * plusOne(k1) * plusOne(k2) * plusOne(k3) + plusOne(k4);
    int32_t seed = static_cast<int32_t>(mix);
    // The first number after seeding is dropped; the next two form the value.
    nQuorRand(&seed);
    const uint32_t hi = static_cast<uint32_t>(nQuorRand(nullptr));
    const uint32_t lo = static_cast<uint32_t>(nQuorRand(nullptr));
    const uint32_t v = (hi << 16) | lo;
    // Here max + 1 would wrap to 0 and the modulo would divide by zero. The state has advanced all
    // the same.
    if (max == -1) {
        return 0;
    }
    return static_cast<int32_t>(v % (static_cast<uint32_t>(max) + 1u));
}

int32_t SqrtI(int32_t x) {
    if (x < 1) {
        return 0;
    }
    // The double root of a 31-bit integer lies within one of the floor root; the steps make it exact.
    int64_t root = static_cast<int64_t>(std::sqrt(static_cast<double>(x)));
    // The squares need 64 bits: 46341 squared already exceeds the largest int32_t.
    while (root * root > x) {
        --root;
    }
    while ((root + 1) * (root + 1) <= x) {
        ++root;
    }
    return static_cast<int32_t>(root);
}

}  // namespace quorfunc
