// Bounding volumes of shadow fitting: box corners and bounds, the orthographic light projection,
// slope frusta, spheres with the cone test and planes against boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "gfx/shadow/shadow_geometry.h"
#include "gfx/math/math_expect.h"

namespace shadow_geometry_test {

using namespace ovra;
using math_expect::ExpectVec;
using math_expect::Identity;

using V = S_FLOAT_VECTOR4;
using M = S_FLOAT_MATRIX44;

// An oriented box: half-axes (2, 0, 0), (0, 1, 1), (0, -0.5, 0.5) around (1, 2, 3).
const M kBox = {{{2, 0, 0, 0}, {0, 1, 1, 0}, {0, -0.5f, 0.5f, 0}, {1, 2, 3, 1}}};

TEST(ShadowGeometryCorners, AllThreeFormsNumberCornersByMaximumSides)
{
    V c[8];
    CShadowGeometry::GetCorners(c, {1, 2, 3, 1}, {4, 5, 6, 1});
    ExpectVec(c[0], {1, 2, 3, 1});
    ExpectVec(c[1], {1, 2, 6, 1});
    ExpectVec(c[2], {1, 5, 3, 1});
    ExpectVec(c[4], {4, 2, 3, 1});
    ExpectVec(c[7], {4, 5, 6, 1});

    // The oriented box: centre -/+ each half-axis.
    CShadowGeometry::GetCorners(c, kBox);
    ExpectVec(c[0], {1 - 2, 2 - 1 + 0.5f, 3 - 1 - 0.5f, 1});
    ExpectVec(c[7], {1 + 2, 2 + 1 - 0.5f, 3 + 1 + 0.5f, 1});
    ExpectVec(c[5], {1 + 2, 2 - 1 - 0.5f, 3 - 1 + 0.5f, 1});

    // [min, max] through a matrix: a scale by 2 and a shift by (10, 0, 0).
    const M scaleShift = {{{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {10, 0, 0, 1}}};
    CShadowGeometry::GetCorners(c, {0, 1, 2, 1}, {1, 2, 4, 1}, scaleShift);
    ExpectVec(c[0], {10, 2, 4, 1});
    ExpectVec(c[3], {10, 4, 8, 1});
    ExpectVec(c[7], {12, 4, 8, 1});
}

TEST(ShadowGeometryProjection, ParallelProjectionMapsTheBoxAndSkipsTinyExtents)
{
    M P;
    CShadowGeometry::GetParallelLinearV2C(P, 2.0f, 4.0f, 1.0f, 5.0f);
    V out;
    CCafeMath::VectorTransform(out, P, {2, 4, 1, 1});
    ExpectVec(out, {-1, 1, 0, 1});  // x mirrored, near at depth 0
    CCafeMath::VectorTransform(out, P, {-2, -4, 5, 1});
    ExpectVec(out, {1, -1, 1, 1});

    // A flat width or height leaves the output as it was.
    const M kept = {{{7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}}};
    for (float w : {0.0f, 1e-6f}) {
        M untouched = kept;
        CShadowGeometry::GetParallelLinearV2C(untouched, w, 1.0f, 0.0f, 1.0f);
        CShadowGeometry::GetParallelLinearV2C(untouched, 1.0f, -w, 0.0f, 1.0f);
        EXPECT_EQ(untouched.m[0][0], 7.0f);
        EXPECT_EQ(untouched.m[3][3], 7.0f);
    }
    // No depth range: 0.01 stands in for it.
    CShadowGeometry::GetParallelLinearV2C(P, 1.0f, 1.0f, 3.0f, 3.0f);
    EXPECT_NEAR(P.m[2][2], 100.0f, 1e-3f);
    EXPECT_NEAR(P.m[3][2], -300.0f, 1e-2f);
}

TEST(ShadowGeometryBox, MergeAndBothXFormsBoundTheBox)
{
    CShadowBox box;
    box.Clear();
    EXPECT_EQ(box.m_vMin.x, kShadowHuge);
    EXPECT_EQ(box.m_vMax.z, -kShadowHuge);
    // Merging takes xyz as a point whatever w the input carries.
    const V pts[2] = {{1, -2, 3, 0}, {-4, 5, 0.5f, 7}};
    const M shift = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {10, 20, 30, 1}}};
    box.Merge(pts, 2, shift);
    ExpectVec(box.m_vMin, {6, 18, 30.5f, 1});
    ExpectVec(box.m_vMax, {11, 25, 33, 1});
    box.Merge(pts, 0, shift);
    ExpectVec(box.m_vMax, {11, 25, 33, 1});

    // The axis-aligned bounds of the oriented box hold every corner and touch the extremes.
    box.XForm(kBox);
    ExpectVec(box.m_vMin, {-1, 0.5f, 1.5f, 1});
    ExpectVec(box.m_vMax, {3, 3.5f, 4.5f, 1});

    // In a view space turned by 90 degrees about z (x' = y, y' = -x) and shifted.
    const M view = {{{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, -3, 1}}};
    M axes;
    CCafeMath::MatrixTranspose(axes, view);
    box.XForm(kBox, view, axes);
    V corners[8];
    CShadowGeometry::GetCorners(corners, kBox);
    CShadowBox exact;
    exact.Clear();
    exact.Merge(corners, 8, view);
    ExpectVec(box.m_vMin, exact.m_vMin);
    ExpectVec(box.m_vMax, exact.m_vMax);
}

TEST(ShadowGeometryFrustum, CornersMergeSetAndAspect)
{
    const CShadowFrustum fr = {0.5f, 0.25f, 2.0f, 10.0f};
    V c[8];
    fr.GetFrustumCorners(c);
    ExpectVec(c[0], {-1, -0.5f, 2, 1});
    ExpectVec(c[1], {1, -0.5f, 2, 1});
    ExpectVec(c[2], {-1, 0.5f, 2, 1});
    ExpectVec(c[7], {5, 2.5f, 10, 1});
    fr.GetFrustumCorners(nullptr);

    CShadowFrustum grown;
    grown.Clear();
    const V p[2] = {{2, 1, 4, 1}, {9, 9, 0, 1}};
    grown.Merge(p, 1);
    EXPECT_FLOAT_EQ(grown.m_fSlopeX, 0.5f);
    EXPECT_FLOAT_EQ(grown.m_fSlopeY, 0.25f);
    EXPECT_FLOAT_EQ(grown.m_fNear, 4.0f);
    EXPECT_FLOAT_EQ(grown.m_fFar, 4.0f);
    // A point on the z = 0 plane moves only the depth range; negative depths count by magnitude.
    grown.Merge(p + 1, 1);
    EXPECT_FLOAT_EQ(grown.m_fSlopeX, 0.5f);
    EXPECT_FLOAT_EQ(grown.m_fNear, 0.0f);
    EXPECT_FLOAT_EQ(grown.m_fFar, 4.0f);
    const V behind = {3, -1, -2, 1};
    const M shift = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, -1, 1}}};
    grown.Merge(&behind, 1, shift);
    EXPECT_FLOAT_EQ(grown.m_fSlopeX, 1.0f);
    EXPECT_FLOAT_EQ(grown.m_fNear, -3.0f);

    CShadowFrustum set;
    set.Set(1.5707964f, 2.0f, 1.0f, 9.0f);
    EXPECT_NEAR(set.m_fSlopeY, 1.0f, 1e-6f);
    EXPECT_NEAR(set.m_fSlopeX, 2.0f, 1e-6f);
    EXPECT_FLOAT_EQ(set.GetAspect(), 2.0f);
    const CShadowFrustum flat = {3.0f, 1e-6f, 1.0f, 2.0f};
    EXPECT_EQ(flat.GetAspect(), 1.0f);
}

TEST(ShadowGeometrySphere, MergeEnclosesAndConeTestFollowsTheCases)
{
    CShadowSphere s = {{0, 0, 0, 1}};
    s.Merge({3, 0, 0, 1});
    ExpectVec(s.m_vSphere, {1, 0, 0, 2});
    s.Merge({0.5f, 0, 0, 1});  // inside: unchanged
    ExpectVec(s.m_vSphere, {1, 0, 0, 2});
    // From the zero sphere the first point gives centre p/2 and radius |p|/2.
    s.Clear();
    const V pts[2] = {{0, 6, 8, 1}, {0, 6, 8, 1}};
    s.Merge(pts, 2);
    ExpectVec(s.m_vSphere, {0, 3, 4, 5});

    struct SCase {
        V sphere;
        float fSlope, fLength;
        bool bIn;
    };
    const SCase cases[] = {
        {{0, 0, -5, 1}, 1, 10, false},   // behind the apex
        {{0, 0, 5, 1}, 1, 10, true},     // on the axis
        {{0, 0, 0.5f, 1}, 1, 10, true},  // holds the apex
        {{6, 0, 5, 1}, 1, 10, true},     // 6 <= 1*5 + 1
        {{6.5f, 0, 5, 1}, 1, 10, false},
        {{0, 0, 10.5f, 1}, 1, 10, true},  // past the end by less than the radius
        {{0, 0, 11.5f, 1}, 1, 10, false},
        {{10.9f, 0, 10.5f, 1}, 1, 10, true},  // beyond L the reach stops growing: s*L + r = 11
        {{11.1f, 0, 10.5f, 1}, 1, 10, false},
    };
    for (const SCase& c : cases) {
        const CShadowSphere sphere = {c.sphere};
        EXPECT_EQ(sphere.IsInCone(c.fSlope, c.fLength), c.bIn)
            << c.sphere.x << ", " << c.sphere.y << ", " << c.sphere.z << " r " << c.sphere.w;
    }
}

TEST(ShadowGeometryPlane, TestBoxStraddlesBehindOrInFront)
{
    const CShadowPlane plane = {{0, 0, 1, -3}};  // z >= 3 in front
    struct SCase {
        float fCentreZ;
        uint32_t uiResult;
    };
    // kBox reaches 1.5 either way along z.
    const SCase cases[] = {{3.0f, 2}, {0.0f, 1}, {6.0f, 0}, {4.4f, 2}, {4.5f, 0}, {1.5f, 1}};
    for (const SCase& c : cases) {
        M box = kBox;
        box.m[3][2] = c.fCentreZ;
        EXPECT_EQ(plane.TestBox(box), c.uiResult) << c.fCentreZ;
    }
}

}  // namespace shadow_geometry_test
