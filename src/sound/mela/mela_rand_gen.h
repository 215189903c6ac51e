// The sound library's random numbers: a 32-bit linear congruential state giving values 0 to 32,767,
// independent of the game's, starting from state 1 so that the same sequence repeats on every start.
#pragma once
#include <cstdint>

class CMelaRandGen {
public:
    explicit CMelaRandGen(uint32_t seed = 1) : m_uiState(seed) {}
    // state = state x 1,103,515,245 + 12,345; bits 16 to 30 of the new state.
    uint32_t GetRand()
    {
        m_uiState = m_uiState * 1103515245u + 12345u;
        return (m_uiState >> 16) & 0x7FFFu;
    }
    // lo + the raw value's share of hi - lo + 1, truncated: never above hi.
    int32_t GetRand(int32_t lo, int32_t hi)
    {
        const float share = static_cast<float>(GetRand()) * (1.0f / 32768.0f);
        return lo + static_cast<int32_t>(share * static_cast<float>(hi - lo + 1));
    }
    // 0.0 to 1.0, both ends included.
    float GetRandF() { return static_cast<float>(GetRand()) / 32767.0f; }
    float GetRandF(float lo, float hi) { return lo + (hi - lo) * GetRandF(); }

    uint32_t m_uiState;
};
