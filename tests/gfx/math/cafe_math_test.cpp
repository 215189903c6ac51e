// The engine's vector and matrix maths: the comparisons' handling of -0 and NaN, the perpendicular
// frame, the inverses (and an output that is also the input), the translate and scale products.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "gfx/math/cafe_math.h"
#include "gfx/math/math_expect.h"

namespace cafe_math_test {

using namespace ovra;
using math_expect::Identity;

using V = S_FLOAT_VECTOR4;
using M = S_FLOAT_MATRIX44;

// Compares the stored bytes, so -0 and 0 differ although == calls them equal. Two NaNs match only
// when their payloads do, which is why the callers accept any pair of NaNs as well.
bool bSameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A general affine matrix with an invertible, non-orthogonal 3x3 and a projective column.
const M kGeneral = {{{2.0f, 1.0f, 0.0f, 0.5f},
                     {0.0f, 3.0f, -1.0f, 0.0f},
                     {1.0f, 0.0f, 4.0f, 0.25f},
                     {5.0f, -2.0f, 7.0f, 1.0f}}};

// Returns a * b from a fresh matrix, so the output never overlaps an operand. With row vectors, a
// acts first and b second.
M Multiplied(const M& a, const M& b)
{
    M r;
    CCafeMath::MatrixMultiply(r, a, b);
    return r;
}

// The table fits max as a >= b ? a : b and min as a <= b ? a : b. A comparison with NaN is false,
// so both then yield b: (NaN, 5) gives 5 and (5, NaN) gives NaN.
TEST(CafeMathCompare, MaxAndMinTakeFirstOnTiesAndSecondOnNaN)
{
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    struct SCase {
        float a, b, fMax, fMin;
    };
    const SCase cases[] = {
        {1.0f, 2.0f, 2.0f, 1.0f},
        {-3.0f, -4.0f, -3.0f, -4.0f},
        {-0.0f, 0.0f, -0.0f, -0.0f},  // equal: the first operand's value, sign included
        {0.0f, -0.0f, 0.0f, 0.0f},
        {fNaN, 5.0f, 5.0f, 5.0f},     // a NaN anywhere gives the second operand
        {5.0f, fNaN, fNaN, fNaN},
    };
    for (const SCase& c : cases) {
        V vMax;
        V vMin;
        // The same pair fills all four components, so each row of the table also covers w.
        const V a = {c.a, c.a, c.a, c.a};
        const V b = {c.b, c.b, c.b, c.b};
        CCafeMath::VectorMax(vMax, a, b);
        CCafeMath::VectorMin(vMin, a, b);
        for (float f : {vMax.x, vMax.y, vMax.z, vMax.w}) {
            EXPECT_TRUE(bSameBits(f, c.fMax) || (std::isnan(f) && std::isnan(c.fMax)))
                << "max of " << c.a << ", " << c.b << " gave " << f;
        }
        for (float f : {vMin.x, vMin.y, vMin.z, vMin.w}) {
            EXPECT_TRUE(bSameBits(f, c.fMin) || (std::isnan(f) && std::isnan(c.fMin)))
                << "min of " << c.a << ", " << c.b << " gave " << f;
        }
    }
}

TEST(CafeMathVector, XyzFormsKeepFirstOperandsWAndCrossClearsIt)
{
    const V a = {1.0f, 2.0f, 3.0f, 7.0f};
    const V b = {4.0f, 5.0f, 6.0f, 9.0f};
    V v;
    CCafeMath::VectorAddXYZ(v, a, b);
    // w stays 7 from the first operand; a four-component add would give 7 + 9 = 16.
    math_expect::ExpectVec(v, {5.0f, 7.0f, 9.0f, 7.0f});
    CCafeMath::VectorSubtractXYZ(v, a, b);
    math_expect::ExpectVec(v, {-3.0f, -3.0f, -3.0f, 7.0f});
    CCafeMath::VectorMultiplyXYZ(v, a, b);
    math_expect::ExpectVec(v, {4.0f, 10.0f, 18.0f, 7.0f});
    // The factor applies to the second operand: 1 + 4 * 2 = 9, 2 + 5 * 2 = 12, 3 + 6 * 2 = 15.
    CCafeMath::VectorScaleAddXYZ(v, a, b, 2.0f);
    math_expect::ExpectVec(v, {9.0f, 12.0f, 15.0f, 7.0f});
    // The length comes from x, y and z alone: sqrt(9 + 16) = 5, so 3 / 5 and 4 / 5, while w passes
    // through undivided.
    CCafeMath::Vector3Normalize(v, {3.0f, 0.0f, 4.0f, 7.0f});
    math_expect::ExpectVec(v, {0.6f, 0.0f, 0.8f, 7.0f});
    CCafeMath::VectorCross(v, a, b);
    math_expect::ExpectVec(v, {-3.0f, 6.0f, -3.0f, 0.0f});
    // The cross product reads both operands before writing into one of them.
    V c = a;
    // Writing x early would break y: with c.x already -3, y would become 3 * 4 - (-3) * 6 = 30
    // instead of 3 * 4 - 1 * 6 = 6.
    CCafeMath::VectorCross(c, c, b);
    math_expect::ExpectVec(c, {-3.0f, 6.0f, -3.0f, 0.0f});
}

TEST(CafeMathVector, LengthOfEqualPointsIsExactlyZero)
{
    const V p = {1e-20f, -3.0f, 8.0f, 1.0f};
    // Exact on purpose: a length formed as d * (1 / sqrt(d)) would give 0 * infinity, a NaN, for a
    // zero difference.
    EXPECT_EQ(CCafeMath::LengthOf(p, p), 0.0f);
    // The differences 3, 4 and 0 give 5. If w counted, its 99 would push the result to about 99.1.
    EXPECT_NEAR(CCafeMath::LengthOf({1.0f, 2.0f, 3.0f, 0.0f}, {4.0f, 6.0f, 3.0f, 99.0f}), 5.0f, 1e-6f);
}

TEST(CafeMathVector, ReciprocalsHoldFullPrecisionAcrossMagnitudes)
{
    // The reciprocal of 3.4e37 is about 2.9e-38, still just above the smallest normal float, so
    // full precision can be asked of it.
    for (float x : {1.0f, 3.0f, -7.0f, 1e-30f, 3.4e37f, 0.1f, -123456.7f}) {
        const float r = S_PD_MATH::RecipF(x);
        // The product is taken in double so that the check adds no float rounding of its own; the
        // bound is a relative error, the same for large and small x.
        EXPECT_NEAR(static_cast<double>(r) * x, 1.0, 2e-7) << x;
    }
    for (float s : {1.0f, 2.0f, 1e-30f, 1e30f, 0.3f}) {
        const float r = CCafeMath::RecipSqrtF(s);
        // r enters squared, which doubles its relative error, hence twice the tolerance used for
        // the plain reciprocal.
        EXPECT_NEAR(static_cast<double>(r) * r * s, 1.0, 4e-7) << s;
    }
}

TEST(CafeMathPerpendicularity, AxisChoiceAndUnitFrames)
{
    const float fH = 1.0f / std::sqrt(2.0f);
    struct SCase {
        V n, out1, out2;
    };
    // Each out1 is n crossed with an axis and normalized, and out2 is n crossed with out1. An n
    // along x takes the z axis, along z the y axis, along y the x axis: (1, 0, 0) x (0, 0, 1) =
    // (0, -1, 0), then (1, 0, 0) x (0, -1, 0) = (0, 0, -1).
    const SCase cases[] = {
        {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f, 0.0f}},
        {{0.0f, 0.0f, 1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f, 0.0f}},
        {{0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f, 0.0f}},
        // Equal magnitudes choose the z axis.
        {{0.5f, 0.5f, 0.5f, 0.0f}, {fH, -fH, 0.0f, 0.0f}, {fH / std::sqrt(3.0f) * 1.0f,
                                                            fH / std::sqrt(3.0f),
                                                            -2.0f * fH / std::sqrt(3.0f), 0.0f}},
        // A direction of length 2 (and a w that must not leak) still gives unit vectors.
        {{0.0f, 2.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const SCase& c : cases) {
        V a;
        V b;
        CCafeMath::VectorPerpendicularity(a, b, c.n);
        math_expect::ExpectVec(a, c.out1);
        math_expect::ExpectVec(b, c.out2);
    }
    // Any direction: both unit, perpendicular to n and to each other.
    const V n = {0.3f, -0.8f, 0.52f, 0.0f};
    V a;
    V b;
    CCafeMath::VectorPerpendicularity(a, b, n);
    // Dot products cannot tell a vector from its negative; the signs of the frame are pinned by
    // the table above.
    EXPECT_NEAR(CCafeMath::Vector3Dot(a, a), 1.0f, 1e-5f);
    EXPECT_NEAR(CCafeMath::Vector3Dot(b, b), 1.0f, 1e-5f);
    EXPECT_NEAR(CCafeMath::Vector3Dot(a, n), 0.0f, 1e-5f);
    EXPECT_NEAR(CCafeMath::Vector3Dot(b, n), 0.0f, 1e-5f);
    EXPECT_NEAR(CCafeMath::Vector3Dot(a, b), 0.0f, 1e-5f);
}

TEST(CafeMathMatrix, InverseUndoesTheMatrixAlsoWhenWrittenOverIt)
{
    M inv;
    CCafeMath::MatrixInverse(inv, kGeneral);
    // The projective column of kGeneral takes part in the product, so an inverse that assumed a
    // last column of 0, 0, 0, 1 would fail here.
    math_expect::ExpectMat(Multiplied(kGeneral, inv), Identity(), 1e-5f);
    math_expect::ExpectMat(Multiplied(inv, kGeneral), Identity(), 1e-5f);

    M same = kGeneral;
    // An inverse that stored elements while still reading the source would mix old and new values
    // here.
    CCafeMath::MatrixInverse(same, same);
    math_expect::ExpectMat(same, inv, 1e-6f);
}

TEST(CafeMathMatrix, TransposeTranslateAndScaleAllowTheOutputAsInput)
{
    M t;
    CCafeMath::MatrixTranspose(t, kGeneral);
    EXPECT_EQ(t.m[0][3], kGeneral.m[3][0]);
    EXPECT_EQ(t.m[3][0], kGeneral.m[0][3]);
    M same = kGeneral;
    CCafeMath::MatrixTranspose(same, same);
    // A transpose only moves values, so no tolerance is needed.
    math_expect::ExpectMat(same, t, 0.0f);

    // The w of 99 must not reach the matrix; the translation product built by hand below has no
    // place for it.
    const V tr = {1.0f, -2.0f, 3.0f, 99.0f};
    M translated;
    CCafeMath::MatrixTranslate(translated, kGeneral, tr);
    M tm = Identity();
    tm.m[3][0] = 1.0f;
    tm.m[3][1] = -2.0f;
    tm.m[3][2] = 3.0f;
    // The translation is applied after the matrix, weighted by each row's w. Row 0 has w = 0.5 and
    // becomes (2.5, 0, 1.5, 0.5), so adding the offset to row 3 alone would not match.
    math_expect::ExpectMat(translated, Multiplied(kGeneral, tm));
    same = kGeneral;
    CCafeMath::MatrixTranslate(same, same, tr);
    math_expect::ExpectMat(same, translated, 0.0f);

    // From the identity: row 3 is the translation, and the origin moves onto it.
    CCafeMath::MatrixTranslate(translated, Identity(), tr);
    math_expect::ExpectVec(V{translated.m[3][0], translated.m[3][1], translated.m[3][2], translated.m[3][3]},
               {1.0f, -2.0f, 3.0f, 1.0f}, 0.0f);
    V o;
    CCafeMath::VectorTransform(o, translated, {0.0f, 0.0f, 0.0f, 1.0f});
    math_expect::ExpectVec(o, {1.0f, -2.0f, 3.0f, 1.0f}, 0.0f);

    const V s = {2.0f, 3.0f, -1.0f, 99.0f};
    M scaled;
    CCafeMath::MatrixScale(scaled, kGeneral, s);
    // The scaling matrix ends its diagonal in 1 and ignores the 99 in s.w.
    M sm;
    CCafeMath::MatrixScaling(sm, s);
    math_expect::ExpectMat(sm, M{{{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}}}, 0.0f);
    // Scaling on the right multiplies columns: row 2, (1, 0, 4, 0.25), becomes (2, 0, -4, 0.25).
    math_expect::ExpectMat(scaled, Multiplied(kGeneral, sm));
}

TEST(CafeMathMatrix, Inverse3x3DropsTranslationAndSkipsASingularBlock)
{
    M inv;
    CCafeMath::MatrixInverse3x3(inv, kGeneral);
    // The expected operand is kGeneral with its translation and projective column cleared; its
    // product with inv is the identity only if inv carries neither.
    M block = kGeneral;
    for (int i = 0; i < 3; ++i) {
        block.m[i][3] = 0.0f;
        block.m[3][i] = 0.0f;
    }
    block.m[3][3] = 1.0f;
    math_expect::ExpectMat(Multiplied(block, inv), Identity());

    M same = kGeneral;
    CCafeMath::MatrixInverse3x3(same, same);
    math_expect::ExpectMat(same, inv, 0.0f);

    // Row 2 is the sum of rows 0 and 1: the output keeps what it held, translation and all.
    const M singular = {{{1, 2, 3, 0}, {4, 5, 6, 0}, {5, 7, 9, 0}, {8, 8, 8, 1}}};
    // Starting from kGeneral makes a partial write or a fallback to the identity visible.
    M untouched = kGeneral;
    CCafeMath::MatrixInverse3x3(untouched, singular);
    math_expect::ExpectMat(untouched, kGeneral, 0.0f);
}

TEST(CafeMathMatrix, RigidInverseMatchesTheGeneralOne)
{
    // A rotation of 30 degrees about y then a translation.
    const float c = std::cos(0.5235988f);
    const float s = std::sin(0.5235988f);
    const M rigid = {{{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {4, -5, 6, 1}}};
    M fast;
    // The short form relies on orthonormal rows, where the transpose is the inverse; scale or
    // shear would break it. The new translation is minus the old one dotted with each row, here
    // about (-0.464, 5, -7.196).
    CCafeMath::MatrixInverseTransRotZYX(fast, rigid);
    M general;
    CCafeMath::MatrixInverse(general, rigid);
    math_expect::ExpectMat(fast, general);
    M same = rigid;
    CCafeMath::MatrixInverseTransRotZYX(same, same);
    math_expect::ExpectMat(same, fast, 0.0f);
}

TEST(CafeMathMatrix, TransformsUseRowVectorsAndNormalsSkipTranslation)
{
    const V v = {1.0f, 2.0f, 3.0f, 1.0f};
    V out;
    CCafeMath::VectorTransform(out, kGeneral, v);
    // Each result is v dotted with a column: x = 1 * 2 + 2 * 0 + 3 * 1 + 1 * 5 = 10, and w = 0.5 +
    // 0.75 + 1 = 2.25, with no division by w afterwards.
    math_expect::ExpectVec(out, {10.0f, 5.0f, 17.0f, 2.25f});
    // Only the 3x3 is used and w is kept: x = 2 + 0 + 3 = 5, where counting w = 4 would add 4 * 5
    // and give 25.
    CCafeMath::VectorTransformNormal(out, kGeneral, {1.0f, 2.0f, 3.0f, 4.0f});
    math_expect::ExpectVec(out, {5.0f, 7.0f, 10.0f, 4.0f});
    V same = v;
    CCafeMath::VectorTransform(same, kGeneral, same);
    math_expect::ExpectVec(same, {10.0f, 5.0f, 17.0f, 2.25f});
}

}  // namespace cafe_math_test
