// The sound library's random numbers: a 32-bit linear congruential state giving values 0 to 32,767.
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

    uint32_t m_uiState;
};
