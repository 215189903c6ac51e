// A seeded draw of small numbers for the tests that go over many made-up cases: the same seed gives
// the same cases on every run and machine.
#pragma once

#include <cstdint>

namespace testsupport {

class CCaseDraw {
public:
    explicit CCaseDraw(uint32_t seed) : m_uiSeed(seed) {}

    // The next number of 0..n-1 (n at least 1).
    int32_t operator()(int32_t n) {
        m_uiSeed = m_uiSeed * 1103515245u + 12345u;
        return static_cast<int32_t>((m_uiSeed >> 16) % static_cast<uint32_t>(n));
    }

private:
    uint32_t m_uiSeed;
};

}  // namespace testsupport
