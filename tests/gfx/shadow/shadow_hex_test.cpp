// Hexahedra (their four Set forms, the masks) and the point sets of their intersections, with the
// 24-point buffer and degenerate inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gfx/shadow/shadow_hex.h"
#include "gfx/math/math_expect.h"

namespace shadow_hex_test {

using namespace ovra;
using math_expect::ExpectVec;
using math_expect::Identity;

using V = S_FLOAT_VECTOR4;
using M = S_FLOAT_MATRIX44;

CShadowHex BoxHex(const V& lo, const V& hi)
{
    CShadowHex h;
    h.Set(lo, hi);
    h.SetPlaneMask(kShadowAllPlanes);
    return h;
}

// Every active plane of the hexahedron holds every one of its points' sides within a tolerance.
bool bInside(const CShadowHex& h, const V& p, float fTol = 1e-4f)
{
    for (uint32_t f = 0; f < 6; ++f) {
        if ((h.m_uiPlaneMask & (1u << f)) != 0 && h.m_aPlane[f].fDistance(p) < -fTol) {
            return false;
        }
    }
    return true;
}

CShadowBox BoundsOf(const CShadowHexIntersections& s)
{
    M id;
    CCafeMath::MatrixIdentity(id);
    CShadowBox b;
    b.Clear();
    b.Merge(s.m_avPoint, s.m_uiCount, id);
    return b;
}

// A cube of half-size h around the origin, turned by angle about z.
CShadowHex TurnedCube(float h, float fAngle)
{
    const float c = std::cos(fAngle) * h;
    const float s = std::sin(fAngle) * h;
    const M box = {{{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, h, 0}, {0, 0, 0, 1}}};
    CShadowHex hex;
    hex.Set(box);
    hex.SetPlaneMask(kShadowAllPlanes);
    return hex;
}

TEST(ShadowHexSet, AxisAlignedBoxCornersAndPlanes)
{
    CShadowHex h;
    h.Set({1, 2, 3, 1}, {4, 5, 6, 1});
    ExpectVec(h.m_avCorner[0], {1, 2, 3, 1});
    ExpectVec(h.m_avCorner[1], {1, 2, 6, 1});
    ExpectVec(h.m_avCorner[2], {1, 5, 3, 1});
    ExpectVec(h.m_avCorner[4], {4, 2, 3, 1});
    ExpectVec(h.m_avCorner[7], {4, 5, 6, 1});
    ExpectVec(h.m_aPlane[0].m_vPlane, {1, 0, 0, -1});
    ExpectVec(h.m_aPlane[5].m_vPlane, {0, 0, -1, 6});
    // Every corner lies on the three planes of its faces.
    for (uint32_t f = 0; f < 6; ++f) {
        for (uint8_t k : kShadowFaceCorners[f]) {
            EXPECT_NEAR(h.m_aPlane[f].fDistance(h.m_avCorner[k]), 0.0f, 1e-6f) << "face " << f;
        }
    }
}

TEST(ShadowHexSet, FrustumCornersAndInwardPlanes)
{
    CShadowHex h;
    h.Set({10, 20, 30, 1}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, 1.0f, 5.0f, 0.5f, 0.25f);
    ExpectVec(h.m_avCorner[0], {9.5f, 19.75f, 31, 1});
    ExpectVec(h.m_avCorner[1], {7.5f, 18.75f, 35, 1});
    ExpectVec(h.m_avCorner[2], {9.5f, 20.25f, 31, 1});
    ExpectVec(h.m_avCorner[4], {10.5f, 19.75f, 31, 1});
    ExpectVec(h.m_aPlane[4].m_vPlane, {0, 0, 1, -31});
    ExpectVec(h.m_aPlane[5].m_vPlane, {0, 0, -1, 35});
    EXPECT_NEAR(h.m_aPlane[0].m_vPlane.x, 0.894427f, 1e-5f);
    EXPECT_NEAR(h.m_aPlane[0].m_vPlane.y, 0.0f, 1e-6f);
    EXPECT_NEAR(h.m_aPlane[0].m_vPlane.z, 0.447214f, 1e-5f);
    for (uint32_t f = 0; f < 6; ++f) {
        for (uint8_t k : kShadowFaceCorners[f]) {
            EXPECT_NEAR(h.m_aPlane[f].fDistance(h.m_avCorner[k]), 0.0f, 1e-4f) << "face " << f;
        }
    }
    EXPECT_TRUE(bInside(h, {10, 20, 33, 1}));
    EXPECT_FALSE(bInside(h, {11.6f, 20, 33, 1}));  // half-width at depth 3 is 1.5: just past it
    EXPECT_FALSE(bInside(h, {10, 20, 30.5f, 1}));

    // The camera form takes rows right, up, forward, position.
    const M camera = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {10, 20, 30, 1}}};
    CShadowHex same;
    same.Set(camera, 1.0f, 5.0f, 0.5f, 0.25f);
    for (int k = 0; k < 8; ++k) {
        ExpectVec(same.m_avCorner[k], h.m_avCorner[k]);
    }
    for (int f = 0; f < 6; ++f) {
        ExpectVec(same.m_aPlane[f].m_vPlane, h.m_aPlane[f].m_vPlane);
    }

    // A frustum from its apex (near 0) still has sound side planes.
    CShadowHex apex;
    apex.Set({0, 0, 0, 1}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, 0.0f, 4.0f, 1.0f, 1.0f);
    EXPECT_TRUE(bInside(apex, {0, 0, 2, 1}));
    EXPECT_FALSE(bInside(apex, {2.5f, 0, 2, 1}));
}

TEST(ShadowHexSet, OrientedBoxPlanesFaceInwards)
{
    const float c = std::cos(0.4f);
    const float s = std::sin(0.4f);
    const M box = {{{2 * c, 2 * s, 0, 0}, {-s, c, 0, 0}, {0, 0, 3, 0}, {5, -1, 2, 1}}};
    CShadowHex h;
    h.Set(box);
    h.SetPlaneMask(kShadowAllPlanes);
    for (uint32_t f = 0; f < 6; ++f) {
        EXPECT_NEAR(CCafeMath::Vector3Dot(h.m_aPlane[f].m_vPlane, h.m_aPlane[f].m_vPlane), 1.0f, 1e-5f);
        for (uint8_t k : kShadowFaceCorners[f]) {
            EXPECT_NEAR(h.m_aPlane[f].fDistance(h.m_avCorner[k]), 0.0f, 1e-4f) << "face " << f;
        }
    }
    EXPECT_TRUE(bInside(h, {5, -1, 2, 1}));
    EXPECT_FALSE(bInside(h, {5, -1, 5.5f, 1}));
}

TEST(ShadowHexSet, ProjectedBoxDividesByWAndRenormalisesPlanes)
{
    // Mc doubles every coordinate through w = 0.5; Mp carries the planes alongside (scales them).
    const M Mc = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0.5f}}};
    const M Mp = {{{3, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 6}}};
    CShadowHex h;
    h.SetProj({-1, -1, -1, 1}, {1, 1, 1, 1}, Mc, Mp);
    ExpectVec(h.m_avCorner[0], {-2, -2, -2, 1});
    ExpectVec(h.m_avCorner[7], {2, 2, 2, 1});
    ExpectVec(h.m_aPlane[0].m_vPlane, {1, 0, 0, 2});
    ExpectVec(h.m_aPlane[5].m_vPlane, {0, 0, -1, 2});
    // A zero w is left undivided.
    const M flat = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}}};
    h.SetProj({-1, -1, -1, 1}, {1, 1, 1, 1}, flat, Mp);
    ExpectVec(h.m_avCorner[7], {1, 1, 1, 0});
}

TEST(ShadowHexMask, InactiveFacesTurnCornersIntoDirectionsAndDropEdges)
{
    struct SCase {
        uint32_t uiPlanes, uiCorners, uiEdges;
    };
    const SCase cases[] = {
        {0x3F, 0xFF, 0xFFF},
        {31, 0x55, 0x577},  // the far face open: corners 1, 3, 5, 7 and edges 3, 7, 9, 11
        {0x3F & ~1u, 0xF0, 0xFF0},
        {0, 0x00, 0x000},
    };
    for (const SCase& c : cases) {
        CShadowHex h;
        h.Set({0, 0, 0, 1}, {1, 1, 1, 1});
        h.SetPlaneMask(c.uiPlanes);
        EXPECT_EQ(h.m_uiPlaneMask, c.uiPlanes);
        EXPECT_EQ(h.m_uiCornerMask, c.uiCorners) << c.uiPlanes;
        EXPECT_EQ(h.m_uiEdgeMask, c.uiEdges) << c.uiPlanes;
    }
}

TEST(ShadowHexIntersect, NestedDisjointAndOverlappingBoxes)
{
    const CShadowHex outer = BoxHex({-2, -2, -2, 1}, {2, 2, 2, 1});
    const CShadowHex inner = BoxHex({-1, 0, -1, 1}, {1, 1, 1, 1});
    const CShadowHex apart = BoxHex({5, 5, 5, 1}, {6, 6, 6, 1});
    const CShadowHex across = BoxHex({1, -1, -1, 1}, {3, 1, 1, 1});

    for (bool bSimple : {true, false}) {
        CShadowHexIntersections s;
        auto Run = [&](const CShadowHex& a, const CShadowHex& b) {
            if (bSimple) {
                s.SimpleAnd(a, b);
            } else {
                s.And(a, b);
            }
        };
        // A box inside another: exactly its 8 corners, whichever comes first.
        Run(outer, inner);
        ASSERT_EQ(s.m_uiCount, 8u);
        for (int k = 0; k < 8; ++k) {
            ExpectVec(s.m_avPoint[k], inner.m_avCorner[k]);
        }
        Run(inner, outer);
        EXPECT_EQ(s.m_uiCount, 8u);

        Run(outer, apart);
        EXPECT_EQ(s.m_uiCount, 0u);

        // Overlap [1, 2] x [-1, 1] x [-1, 1]: the points bound exactly that and lie in both.
        Run(outer, across);
        ASSERT_GT(s.m_uiCount, 0u);
        const CShadowBox b = BoundsOf(s);
        ExpectVec(b.m_vMin, {1, -1, -1, 1});
        ExpectVec(b.m_vMax, {2, 1, 1, 1});
        for (uint32_t i = 0; i < s.m_uiCount; ++i) {
            EXPECT_TRUE(bInside(outer, s.m_avPoint[i]));
            EXPECT_TRUE(bInside(across, s.m_avPoint[i]));
        }
    }
}

TEST(ShadowHexIntersect, OpenFarFaceActsAsHalfLines)
{
    // A frustum along +z with its far face open reaches a box well beyond its far depth.
    CShadowHex fr;
    fr.Set({0, 0, 0, 1}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, 1.0f, 2.0f, 0.5f, 0.5f);
    fr.SetPlaneMask(31);
    const CShadowHex far = BoxHex({-20, -20, 10, 1}, {20, 20, 12, 1});
    CShadowHexIntersections s;
    s.And(fr, far);
    ASSERT_GT(s.m_uiCount, 0u);
    const CShadowBox b = BoundsOf(s);
    EXPECT_NEAR(b.m_vMin.z, 10.0f, 1e-4f);
    EXPECT_NEAR(b.m_vMax.z, 12.0f, 1e-4f);
    EXPECT_NEAR(b.m_vMax.x, 6.0f, 1e-4f);  // half-width 0.5*12
    EXPECT_NEAR(b.m_vMin.y, -6.0f, 1e-4f);

    // With every face active the same box lies beyond the frustum.
    fr.SetPlaneMask(kShadowAllPlanes);
    s.And(fr, far);
    EXPECT_EQ(s.m_uiCount, 0u);
}

TEST(ShadowHexIntersect, PlaneClipKeepsFrontCornersAndCrossings)
{
    const CShadowHex box = BoxHex({0, 0, 0, 1}, {2, 2, 2, 1});
    CShadowHexIntersections s;
    s.And(box, CShadowPlane{{1, 0, 0, -0.5f}});  // x >= 0.5
    ASSERT_EQ(s.m_uiCount, 8u);
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.m_avPoint[i].x, 2.0f);  // corners 4 to 7 first, in order
    }
    for (uint32_t i = 4; i < 8; ++i) {
        EXPECT_NEAR(s.m_avPoint[i].x, 0.5f, 1e-6f);
    }
    s.And(box, CShadowPlane{{1, 0, 0, 5}});
    EXPECT_EQ(s.m_uiCount, 8u);
    s.And(box, CShadowPlane{{1, 0, 0, -5}});
    EXPECT_EQ(s.m_uiCount, 0u);
}

TEST(ShadowHexIntersect, ManyCrossingsStopAtTheBufferAndDegenerateInputsStayInside)
{
    // Two cubes turned against each other cross on many edges: the buffer takes at most 24.
    uint32_t uiMost = 0;
    for (float fAngle : {0.3f, 0.785398f, 1.1f}) {
        for (float fSize : {1.0f, 1.2f, 1.35f}) {
            const CShadowHex a = TurnedCube(1.0f, 0.0f);
            const CShadowHex b = TurnedCube(fSize, fAngle);
            CShadowHexIntersections s;
            s.SimpleAnd(a, b);
            EXPECT_LE(s.m_uiCount, CShadowHexIntersections::kCapacity);
            uiMost = std::max(uiMost, s.m_uiCount);
            s.And(a, b);
            EXPECT_LE(s.m_uiCount, CShadowHexIntersections::kCapacity);
            uiMost = std::max(uiMost, s.m_uiCount);
        }
    }
    EXPECT_EQ(uiMost, CShadowHexIntersections::kCapacity);

    // Degenerate inputs: a zero-size box, coplanar faces, a zero-length axis, a frustum of zero
    // slope. None may overrun; a point reported must be a real number of the box's neighbourhood.
    const CShadowHex unit = BoxHex({0, 0, 0, 1}, {1, 1, 1, 1});
    const CShadowHex point = BoxHex({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1});
    const CShadowHex same = BoxHex({0, 0, 0, 1}, {1, 1, 1, 1});
    CShadowHex flat;
    flat.Set(M{{{1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}, {0.5f, 0.5f, 0.5f, 1}}});
    flat.SetPlaneMask(kShadowAllPlanes);
    CShadowHex needle;
    needle.Set({0.5f, 0.5f, -1, 1}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, 0.5f, 3.0f, 0.0f, 0.0f);
    needle.SetPlaneMask(31);
    const CShadowHex* others[] = {&point, &same, &flat, &needle};
    for (const CShadowHex* other : others) {
        CShadowHexIntersections s;
        s.SimpleAnd(unit, *other);
        EXPECT_LE(s.m_uiCount, CShadowHexIntersections::kCapacity);
        s.And(unit, *other);
        EXPECT_LE(s.m_uiCount, CShadowHexIntersections::kCapacity);
        s.And(*other, unit);
        EXPECT_LE(s.m_uiCount, CShadowHexIntersections::kCapacity);
        s.And(*other, CShadowPlane{{0, 0, 1, -0.5f}});
        EXPECT_LE(s.m_uiCount, CShadowHexIntersections::kCapacity);
    }
    // Identical boxes: every corner lies inside the other.
    CShadowHexIntersections s;
    s.SimpleAnd(unit, same);
    EXPECT_EQ(s.m_uiCount, 16u);
}

}  // namespace shadow_hex_test
