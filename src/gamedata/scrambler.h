// The data scrambler: a keyed pseudo-random XOR mask over stored game data, its own inverse, and a
// second, linear generator.
#pragma once

#include <cstdint>

// Fixed for good: saved games, save files and every scrambled table block depend on these values.
inline constexpr uint32_t kScrambleMultiplier = 0x2C9277B5u;  // scrambling generator: state * this + increment
inline constexpr uint32_t kScrambleIncrement = 0x6B2D5A37u;
inline constexpr uint32_t kLinearRandMultiplier = 0x0BB38435u;  // linear generator: state * this + increment
inline constexpr uint32_t kLinearRandIncrement = 0x3619636Bu;
inline constexpr uint32_t kLinearRandInitialState = 0u;
inline constexpr uint32_t kSaveImageKey = 0x51A7E0C3u;  // every piece of the save image and every table block
inline constexpr uint32_t kSaveFileKey = 0x7E4D19B2u;   // every piece a save file writes or reads

// Scrambling generator. One global state, reseeded by every scrambling call; main thread only.
// Sets the state.
void cipher_srand(uint32_t seed);
// state = state * multiplier + increment; the upper 16 bits of the new state (0..65,535).
int32_t cipher_rand();
// One draw reduced to 0..n-1; 0 without a draw for n of 0 or less.
int32_t rnd(int32_t n);
// Width 2: XORs the byte at p with the low byte of value and the next byte with its high byte, and
// returns p + 2. Any other width: XORs the byte at p with the low byte of value ^ (value >> 8) and
// returns p + 1.
void* Mask(void* p, int32_t width, uint16_t value);

// Scrambles size bytes at data in place under key. The mask depends only on key and size, never on
// the data, so a second call with the same key and size restores the bytes. Every call restarts from
// the key: pieces scrambled separately must be unscrambled with the same boundaries.
void ScranbleMemoryKeepSize(uint32_t key, void* data, uint32_t size);
// Both are ScranbleMemoryKeepSize; the two names say the direction at the call site.
void EncodeMemoryKeepSize(uint32_t key, void* data, uint32_t size);
void DecodeMemoryKeepSize(uint32_t key, void* data, uint32_t size);

// Linear generator, with a state of its own.
// Sets the state and returns the previous one.
uint32_t SeedLinearRand(uint32_t seed);
// state = state * multiplier + increment; the whole new state.
uint32_t LinearRand();
// LinearRand() modulo n, both unsigned; 0 without a step for n of 0.
uint32_t LinearRnd(int32_t n);
