// A 256-step angle with table sine and cosine, and integer point helpers built on it.
#include "core/lowlib/angle.h"

namespace {

// Quarter wave: entry i = 256 x sin(i x pi / 128) rounded to the nearest integer, i = 0 to 64.
constexpr uint16_t kQuarterSine[65] = {
    0,   6,   13,  19,  25,  31,  38,  44,  50,  56,  62,  68,  74,  80,  86,  92,  98,
    104, 109, 115, 121, 126, 132, 137, 142, 147, 152, 157, 162, 167, 172, 177, 181, 185,
    190, 194, 198, 202, 206, 209, 213, 216, 220, 223, 226, 229, 231, 234, 237, 239, 241,
    243, 245, 247, 248, 250, 251, 252, 253, 254, 255, 255, 256, 256, 256,
};

int32_t lSineOf(uint32_t a) {
    if (a <= 64) {
        return kQuarterSine[a];
    }
    if (a <= 128) {
        return kQuarterSine[128 - a];
    }
    if (a <= 192) {
        return -static_cast<int32_t>(kQuarterSine[a - 128]);
    }
    return -static_cast<int32_t>(kQuarterSine[256 - a]);
}

}  // namespace

int32_t CAngle::lSin256() const { return lSineOf(m_byAngle); }

int32_t CAngle::lCos256() const { return lSineOf(static_cast<uint8_t>(m_byAngle + 64)); }

CNPOINT ptWeightedPoint(const CNPOINT& a, const CNPOINT& b, int32_t weight, int32_t total) {
    if (total < 1) {
        return b;
    }
    return (a * (total - weight) + b * weight) / total;
}

CNPOINT ptRotate(const CNPOINT& point, const CNPOINT& centre, const CAngle& angle) {
    const int32_t s = angle.lSin256();
    const int32_t c = angle.lCos256();
    const CNPOINT d = point - centre;
    return CNPOINT(centre.x + (c * d.x - s * d.y) / 256, centre.y + (s * d.x + c * d.y) / 256);
}
