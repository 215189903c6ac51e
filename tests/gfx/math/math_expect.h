// Near-equality checks of the engine's vectors and matrices, element by element.
#pragma once

#include <gtest/gtest.h>

#include "gfx/math/cafe_math.h"

namespace math_expect {

// The bound is inclusive, so a tolerance of 0 asks for equal values, yet still lets -0 match 0. A
// NaN on either side fails.
inline void ExpectVec(const ovra::S_FLOAT_VECTOR4& a, const ovra::S_FLOAT_VECTOR4& b, float fTol = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, fTol);
    EXPECT_NEAR(a.y, b.y, fTol);
    EXPECT_NEAR(a.z, b.z, fTol);
    EXPECT_NEAR(a.w, b.w, fTol);
}

// Failures do not stop the loop, so one call reports each element that differs, with its place.
inline void ExpectMat(const ovra::S_FLOAT_MATRIX44& a, const ovra::S_FLOAT_MATRIX44& b, float fTol = 1e-5f)
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(a.m[r][c], b.m[r][c], fTol) << "row " << r << " column " << c;
        }
    }
}

inline ovra::S_FLOAT_MATRIX44 Identity()
{
    ovra::S_FLOAT_MATRIX44 r;
    ovra::CCafeMath::MatrixIdentity(r);
    return r;
}

}  // namespace math_expect
