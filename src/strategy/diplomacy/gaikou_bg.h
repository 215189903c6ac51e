// The negotiation background: the picture that covers the strategy map while a negotiation with the
// player's force is played out.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

// Least form until the screen is drawn: it keeps whether it is on and records each call in the
// stand-in journal ("CGaikouBg::PutOnBG": the flag; "CGaikouBg::PutOffBG").
class CGaikouBg {
public:
    constexpr CGaikouBg() = default;
    CGaikouBg(const CGaikouBg&) = delete;
    CGaikouBg& operator=(const CGaikouBg&) = delete;

    // Puts the background up; flag 1 shows the variant for a target ruler of rank 0.
    void PutOnBG(int32_t flag, ovra::IMemoryAllocator* alloc);
    void PutOffBG();
    bool IsOn() const { return m_bOn; }

private:
    bool m_bOn = false;
};
