// The 256-step angle's table sine and cosine, point rotation and weighted points.
#include "core/lowlib/angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(Angle, SineAndCosineMatchTheRoundedWaveAtEveryStep) {
    for (uint32_t a = 0; a < 256; ++a) {
        SCOPED_TRACE(a);
        const double radians = a * std::numbers::pi / 128.0;
        const CAngle angle(static_cast<uint8_t>(a));
        // The table rounds the quarter wave; mirrored quarters take the same magnitudes.
        EXPECT_EQ(std::abs(angle.lSin256()), std::lround(std::abs(256.0 * std::sin(radians))));
        EXPECT_EQ(std::abs(angle.lCos256()), std::lround(std::abs(256.0 * std::cos(radians))));
        EXPECT_EQ(angle.lSin256() < 0, a > 128);
        EXPECT_EQ(angle.lCos256(), CAngle(static_cast<uint8_t>(a + 64)).lSin256());
    }
}

TEST(Angle, TableCorners) {
    const struct {
        uint8_t angle;
        int32_t sin;
        int32_t cos;
    } kCases[] = {
        {0, 0, 256},   {32, 181, 181}, {64, 256, 0},     {96, 181, -181},
        {128, 0, -256}, {192, -256, 0}, {224, -181, 181}, {255, -6, 256},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(CAngle(c.angle).lSin256(), c.sin);
        EXPECT_EQ(CAngle(c.angle).lCos256(), c.cos);
    }
    EXPECT_EQ((CAngle(200) + CAngle(100)).byGetAngle(), 44);
    EXPECT_EQ((CAngle(10) - CAngle(20)).byGetAngle(), 246);
}

TEST(Angle, RotateAboutACentreTruncatesTowardZero) {
    const struct {
        CNPOINT point;
        CNPOINT centre;
        uint8_t angle;
        CNPOINT expected;
    } kCases[] = {
        {{10, 0}, {0, 0}, 64, {0, 10}},
        {{10, 0}, {0, 0}, 128, {-10, 0}},
        {{10, 0}, {0, 0}, 0, {10, 0}},
        {{110, 50}, {100, 50}, 192, {100, 40}},
        // 45 degrees: 10 x 181 / 256 = 7.07 -> 7, and -7.07 -> -7 (not -8).
        {{10, 0}, {0, 0}, 32, {7, 7}},
        {{10, 0}, {0, 0}, 96, {-7, 7}},
        {{-10, 0}, {0, 0}, 32, {-7, -7}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(ptRotate(c.point, c.centre, CAngle(c.angle)), c.expected);
    }
}

TEST(Angle, WeightedPointBetweenTwoPoints) {
    const CNPOINT a(0, 0);
    const CNPOINT b(100, 50);
    EXPECT_EQ(ptWeightedPoint(a, b, 1, 4), CNPOINT(25, 12));
    EXPECT_EQ(ptWeightedPoint(a, b, 0, 4), a);
    EXPECT_EQ(ptWeightedPoint(a, b, 4, 4), b);
    EXPECT_EQ(ptWeightedPoint(a, b, 1, 0), b);
    EXPECT_EQ(ptWeightedPoint(a, b, 1, -3), b);
    EXPECT_EQ(ptWeightedPoint(CNPOINT(-10, 10), CNPOINT(10, -10), 1, 3), CNPOINT(-3, 3));
}

}  // namespace
