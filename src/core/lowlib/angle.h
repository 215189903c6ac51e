// A 256-step angle with table sine and cosine, and integer point helpers built on it.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

// One unsigned 8-bit angle: 256 steps make a full turn, 64 a right angle; arithmetic wraps.
class CAngle {
public:
    constexpr CAngle() = default;
    constexpr explicit CAngle(uint8_t angle) : m_byAngle(angle) {}

    constexpr uint8_t byGetAngle() const { return m_byAngle; }

    // Sine and cosine as fixed-point values with 8 fraction bits, -256 to 256.
    int32_t lSin256() const;
    int32_t lCos256() const;

    friend constexpr CAngle operator+(CAngle a, CAngle b) {
        return CAngle(static_cast<uint8_t>(a.m_byAngle + b.m_byAngle));
    }
    friend constexpr CAngle operator-(CAngle a, CAngle b) {
        return CAngle(static_cast<uint8_t>(a.m_byAngle - b.m_byAngle));
    }

private:
    uint8_t m_byAngle = 0;
};

// The point weight/total of the way from a to b; b when total is below 1.
CNPOINT ptWeightedPoint(const CNPOINT& a, const CNPOINT& b, int32_t weight, int32_t total);
// The point rotated about the centre; each coordinate's product is divided by 256 truncating.
CNPOINT ptRotate(const CNPOINT& point, const CNPOINT& centre, const CAngle& angle);
