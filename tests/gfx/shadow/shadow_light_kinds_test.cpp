// The light kinds' fits: light views near the pole, the frustum and orthographic projections,
// the caster tests of the three kinds and whole frames through the mapper's passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gfx/shadow/shadow_mapper.h"
#include "gfx/math/math_expect.h"
#include "shadow_test_scene.h"

namespace shadow_light_kinds_test {

using namespace ovra;
using math_expect::ExpectVec;
using math_expect::Identity;
using shadow_test_scene::Box;
using shadow_test_scene::SetCamera;

using V = S_FLOAT_VECTOR4;
using M = S_FLOAT_MATRIX44;

// Clip coordinates of a world point after the division by w.
V Project(const M& viewProj, const V& p)
{
    V c;
    CCafeMath::VectorTransform(c, viewProj, p);
    return {c.x / c.w, c.y / c.w, c.z / c.w, 1.0f};
}

bool bIsNull(const M& m)
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (m.m[r][c] != ((r == 3 && c == 3) ? 1.0f : 0.0f)) {
                return false;
            }
        }
    }
    return true;
}

TEST(ShadowLightView, DirectionsNearThePoleTakeZAsUp)
{
    struct SCase {
        V d;
        bool bPole;
    };
    const float c = std::sqrt(1.0f - 0.999f * 0.999f);
    const SCase cases[] = {
        {{0, -1, 0, 0}, true},
        {{0, 1, 0, 0}, true},
        {{c, 0.999f, 0, 0}, true},
        {{0, -0.998f, std::sqrt(1.0f - 0.998f * 0.998f), 0}, false},
        {{1, 0, 0, 0}, false},
    };
    for (const SCase& k : cases) {
        EXPECT_EQ(CShadowLightFit::IsNearPole(k.d.y), k.bPole) << k.d.y;
        M view;
        M axes;
        const V origin = {3, -4, 5, 1};
        CShadowLightFit::GetLightView(view, axes, k.d, origin);
        // The light's x axis is perpendicular to the up that was chosen.
        const V up = k.bPole ? V{0, 0, 1, 0} : V{0, 1, 0, 0};
        const V x = {axes.m[0][0], axes.m[0][1], axes.m[0][2], 0};
        EXPECT_NEAR(CCafeMath::Vector3Dot(x, up), 0.0f, 1e-5f);
        EXPECT_NEAR(CCafeMath::Vector3Dot(x, x), 1.0f, 1e-5f);
        // The origin goes to 0 and one step along d to +z.
        ExpectVec(Project(view, origin), {0, 0, 0, 1});
        ExpectVec(Project(view, {origin.x + k.d.x, origin.y + k.d.y, origin.z + k.d.z, 1}), {0, 0, 1, 1});
    }
    M view;
    M axes;
    CShadowLightFit::GetLightView(view, axes, {0, -1, 0, 0}, {0, 0, 0, 1});
    ExpectVec({axes.m[0][0], axes.m[0][1], axes.m[0][2], 0}, {1, 0, 0, 0});
    ExpectVec({axes.m[1][0], axes.m[1][1], axes.m[1][2], 0}, {0, 0, 1, 0});
}

TEST(ShadowFrustumFit, ProjectionOfNearOneFarEleven)
{
    M P;
    CShadowLightFit::GetFrustumV2C(P, 1.0f, 1.0f, 1.0f, 11.0f);
    const M expected = {{{-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1.1f, 1}, {0, 0, -1.1f, 0}}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(P.m[r][c], expected.m[r][c], 1e-6f) << r << ", " << c;
        }
    }
    // Near maps to depth 0 and far to 1.
    EXPECT_NEAR(Project(P, {0, 0, 1, 1}).z, 0.0f, 1e-6f);
    EXPECT_NEAR(Project(P, {0, 0, 11, 1}).z, 1.0f, 1e-6f);
}

TEST(ShadowFrustumFit, PointTakesReceiverNearAndSpotCasterNear)
{
    const CShadowFrustum receivers = {1.0f, 0.5f, 2.0f, 30.0f};
    const CShadowFrustum casters = {0.8f, 0.7f, 3.0f, 25.0f};
    struct SResult {
        float n, f, fRange;
        M proj;
    };
    // Both kinds with the same frusta and a caster found.
    auto Fit = [&](auto& kind, M& proj) {
        kind.Reset();
        kind.m_ReceiverFrustum = receivers;
        kind.m_CasterFrustum = casters;
        kind.m_uiCastersFound = 1;
        kind.EndCaster(proj, Identity());
    };
    CPointShadowMapperImpl point;
    M pointProj;
    Fit(point, pointProj);
    CSpotShadowMapperImpl spot;
    M spotProj;
    Fit(spot, spotProj);

    const SResult results[] = {{2.0f, 25.0f, 23.0f, pointProj}, {3.0f, 25.0f, 22.0f, spotProj}};
    EXPECT_FLOAT_EQ(point.m_fDepthRange, 23.0f);
    EXPECT_FLOAT_EQ(spot.m_fDepthRange, 22.0f);
    EXPECT_FLOAT_EQ(point.m_CasterFrustum.m_fNear, 2.0f);
    EXPECT_FLOAT_EQ(spot.m_CasterFrustum.m_fNear, 3.0f);
    for (const SResult& r : results) {
        // sx 0.8 and sy 0.5: x scale -1/(1.6*0.5), y scale 1/0.5.
        EXPECT_NEAR(r.proj.m[0][0], -1.25f, 1e-6f);
        EXPECT_NEAR(r.proj.m[1][1], 2.0f, 1e-6f);
        EXPECT_NEAR(r.proj.m[2][2], r.f / (r.f - r.n), 1e-5f);
        EXPECT_NEAR(r.proj.m[3][2], r.n * r.f / (r.n - r.f), 1e-5f);
        EXPECT_EQ(r.proj.m[2][3], 1.0f);
        EXPECT_NEAR(Project(r.proj, {0, 0, r.n, 1}).z, 0.0f, 1e-5f);
        EXPECT_NEAR(Project(r.proj, {0, 0, r.f, 1}).z, 1.0f, 1e-5f);
        // The edge of the narrower slopes at the far depth lands on the clip border, x mirrored.
        ExpectVec(Project(r.proj, {0.8f * 10, 0.5f * 10, 10, 1}), {-1, 1, Project(r.proj, {0, 0, 10, 1}).z, 1});
    }

    // Without casters every kind projects onto one point.
    CParallelShadowMapperImpl parallel;
    parallel.Reset();
    M out = Identity();
    M view = Identity();
    parallel.EndCaster(out, view);
    EXPECT_TRUE(bIsNull(out));
    point.Reset();
    out = Identity();
    point.EndCaster(out, view);
    EXPECT_TRUE(bIsNull(out));
    spot.Reset();
    out = Identity();
    spot.EndCaster(out, view);
    EXPECT_TRUE(bIsNull(out));
}

// A parallel kind with a receiver box set by hand in an identity light space.
CParallelShadowMapperImpl ParallelWithReceivers(const V& lo, const V& hi)
{
    CParallelShadowMapperImpl k;
    k.Reset();
    k.m_ReceiverBox = {lo, hi};
    k.m_mLightAxes = Identity();
    return k;
}

TEST(ShadowParallelKind, CasterTestNeedsStrictOverlapAndADepthBeforeTheReceivers)
{
    const CParallelShadowMapperImpl k = ParallelWithReceivers({-1, -1, 0, 1}, {1, 1, 5, 1});
    struct SCase {
        V centre;
        bool bCasts;
    };
    const SCase cases[] = {
        {{0, 0, 2, 1}, true},
        {{0, 0, -20, 1}, true},   // far before the receivers still shades them
        {{2, 0, 2, 1}, false},    // touches in x only: max of minima = min of maxima
        {{1.9f, 0, 2, 1}, true},
        {{0, -2, 2, 1}, false},   // touches in y only
        {{0, 0, 6, 1}, false},    // begins at the receivers' far depth
        {{0, 0, 5.9f, 1}, true},
    };
    for (const SCase& c : cases) {
        CShadowBox box;
        EXPECT_EQ(k.DoesCastShadowInternal(box, Box(c.centre, 1, 1, 1), Identity()), c.bCasts)
            << c.centre.x << ", " << c.centre.y << ", " << c.centre.z;
        ExpectVec(box.m_vMin, {c.centre.x - 1, c.centre.y - 1, c.centre.z - 1, 1});
    }
}

TEST(ShadowParallelKind, CasterFitCentresTheViewAndKeepsTheProjectionWhenFlat)
{
    CParallelShadowMapperImpl k = ParallelWithReceivers({-2, -1, 3, 1}, {2, 1, 8, 1});
    k.MergeCaster({{-1, -3, 1, 1}, {3, 3, 6, 1}});
    M view = Identity();
    M proj;
    k.EndCaster(proj, view);
    // Common x [-1, 2] and y [-1, 1]; depth from the nearest caster (1) to the nearer far (6).
    EXPECT_FLOAT_EQ(view.m[3][0], -0.5f);
    EXPECT_FLOAT_EQ(view.m[3][1], 0.0f);
    EXPECT_FLOAT_EQ(k.m_fDepthRange, 5.0f);
    ExpectVec(Project(proj, {2, 1, 1, 1}), {-1, 1, 0, 1});
    ExpectVec(Project(proj, {-1, -1, 6, 1}), {1, -1, 1, 1});

    // Casters beside the receivers: the x range is empty and the projection stays as it was.
    CParallelShadowMapperImpl apart = ParallelWithReceivers({-2, -1, 3, 1}, {2, 1, 8, 1});
    apart.MergeCaster({{5, -1, 1, 1}, {6, 1, 6, 1}});
    M kept = proj;
    M view2 = Identity();
    apart.EndCaster(kept, view2);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(kept.m[r][c], proj.m[r][c]);
        }
    }
}

TEST(ShadowPointKind, CasterTestLooksOnlyAtDepth)
{
    CPointShadowMapperImpl k;
    k.Reset();
    k.m_ReceiverFrustum = {0.5f, 0.5f, 1.0f, 10.0f};
    S_FLOAT_VECTOR4 corners[8];
    EXPECT_FALSE(k.DoesCastShadowInternal(corners, Box({0, 0, 15, 1}, 1, 1, 1), Identity()));
    EXPECT_TRUE(k.DoesCastShadowInternal(corners, Box({0, 0, 10.5f, 1}, 1, 1, 1), Identity()));
    // Beside the light, nearer than the far depth: no sideways test.
    EXPECT_TRUE(k.DoesCastShadowInternal(corners, Box({100, 0, 5, 1}, 1, 1, 1), Identity()));
    ExpectVec(corners[0], {99, -1, 4, 1});

    EXPECT_FALSE(k.AddCaster(Box({0, 0, 15, 1}, 1, 1, 1), Identity()));
    EXPECT_EQ(k.m_uiCastersFound, 0u);
    EXPECT_TRUE(k.AddCaster(Box({0, 0, 5, 1}, 1, 0.5f, 1), Identity()));
    EXPECT_EQ(k.m_uiCastersFound, 1u);
    EXPECT_FLOAT_EQ(k.m_CasterFrustum.m_fSlopeX, 0.25f);
    EXPECT_FLOAT_EQ(k.m_CasterFrustum.m_fSlopeY, 0.125f);
    EXPECT_FLOAT_EQ(k.m_CasterFrustum.m_fNear, 4.0f);
    EXPECT_FLOAT_EQ(k.m_CasterFrustum.m_fFar, 6.0f);
}

TEST(ShadowSpotKind, ReceiversOutsideTheConeCountForNothing)
{
    S_SHADOWMAP_SCENE_INFO scene{};
    scene.eLightType = OVRA_SHLIB_LIGHT_SPOT;
    scene.Light.Spot.position = {0, 0, 0, 1};
    scene.Light.Spot.direction = {0, 0, 1, 0};
    scene.Light.Spot.attenuation = {0, 0, 0, 400};  // range 20
    scene.Light.Spot.cone = {0, 0, 0.5f, 0};
    const M front = Box({0, 0, 10, 1}, 1, 1, 1);
    const M behind = Box({0, 0, -10, 1}, 1, 1, 1);

    CSpotShadowMapperImpl alone;
    alone.Reset();
    scene.uiReceiverCount = 1;
    M view;
    alone.EndReceiver(view, scene, &behind);
    EXPECT_EQ(alone.m_uiReceiversFound, 0u);
    EXPECT_LE(alone.m_fConeSlope, std::tan(0.5f) + 1e-6f);

    CSpotShadowMapperImpl both;
    both.Reset();
    const M receivers[2] = {front, behind};
    scene.uiReceiverCount = 2;
    both.EndReceiver(view, scene, receivers);
    CSpotShadowMapperImpl one;
    one.Reset();
    scene.uiReceiverCount = 1;
    one.EndReceiver(view, scene, &front);
    ASSERT_EQ(both.m_uiReceiversFound, 1u);
    EXPECT_EQ(both.m_ReceiverFrustum.m_fNear, one.m_ReceiverFrustum.m_fNear);
    EXPECT_EQ(both.m_ReceiverFrustum.m_fFar, one.m_ReceiverFrustum.m_fFar);
    EXPECT_EQ(both.m_ReceiverFrustum.m_fSlopeX, one.m_ReceiverFrustum.m_fSlopeX);
    EXPECT_NEAR(both.m_ReceiverFrustum.m_fNear, 9.0f, 1e-4f);
    EXPECT_NEAR(both.m_ReceiverFrustum.m_fFar, 11.0f, 1e-4f);
    EXPECT_NEAR(both.m_ReceiverFrustum.m_fSlopeX, 1.0f / 9.0f, 1e-5f);
    // The cone narrows to twice the receivers' half-angle.
    EXPECT_NEAR(both.m_fConeSlope, std::tan(2.0f * std::atan(1.0f / 9.0f)), 1e-5f);

    EXPECT_TRUE(both.DoesCastShadow(Box({0, 0, 5, 1}, 0.5f, 0.5f, 0.5f), view));
    EXPECT_FALSE(both.DoesCastShadow(Box({0, 0, -5, 1}, 0.5f, 0.5f, 0.5f), view));
    EXPECT_FALSE(both.DoesCastShadow(Box({5, 0, 5, 1}, 0.5f, 0.5f, 0.5f), view));
    EXPECT_FALSE(both.DoesCastShadow(Box({0, 0, 13, 1}, 0.5f, 0.5f, 0.5f), view));  // past the far depth

    EXPECT_TRUE(both.AddCaster(Box({0, 0, 5, 1}, 0.5f, 0.5f, 0.5f), view));
    M proj;
    both.EndCaster(proj, view);
    EXPECT_FLOAT_EQ(both.m_CasterFrustum.m_fNear, 4.5f);
    EXPECT_NEAR(both.m_fDepthRange, 1.0f, 1e-5f);  // to the casters' far depth 5.5
}

TEST(ShadowMapperPasses, ParallelFrameFromReceiversToProjection)
{
    CShadowMapper mapper;
    S_SHADOWMAP_SCENE_INFO& scene = mapper.GetSceneInfo();
    SetCamera(scene);
    scene.eLightType = OVRA_SHLIB_LIGHT_PARALLEL;
    scene.Light.Parallel.direction = {0, -1, 0, 0};  // straight down: the pole case
    const M ground = Box({0, 0, 0, 1}, 10, 0.5f, 10);
    scene.uiReceiverCount = 1;
    mapper.SetReceivers(&ground);

    ASSERT_TRUE(mapper.OnBeginReceiver());
    EXPECT_EQ(mapper.GetAddCasterFunc(OVRA_SHLIB_LIGHT_PARALLEL, nullptr, 0), nullptr);
    mapper.EndReceiver();
    EXPECT_EQ(mapper.GetReceivers(), nullptr);
    ASSERT_EQ(mapper.GetParallel().m_uiReceiversFound, 1u);
    // In light space depth grows downwards from the eye (y 10): the slab lies at 9.5 to 10.5.
    EXPECT_NEAR(mapper.GetParallel().m_ReceiverBox.m_vMin.z, 9.5f, 1e-3f);
    EXPECT_NEAR(mapper.GetParallel().m_ReceiverBox.m_vMax.z, 10.5f, 1e-3f);

    const CShadowMapper::AddCasterFunc add = mapper.GetAddCasterFunc(OVRA_SHLIB_LIGHT_PARALLEL, nullptr, 0);
    ASSERT_EQ(add, &CShadowMapper::AddCasterParallel);
    EXPECT_FALSE((mapper.*add)(Box({0, -5, 0, 1}, 1, 1, 1)));   // under the ground
    EXPECT_FALSE((mapper.*add)(Box({500, 3, 0, 1}, 1, 1, 1)));  // far aside
    const CShadowMapper::DoesCastShadowFunc test = mapper.GetDoesCastShadowFunc(OVRA_SHLIB_LIGHT_PARALLEL);
    EXPECT_TRUE((mapper.*test)(Box({0, 3, 0, 1}, 1, 1, 1)));
    EXPECT_EQ(mapper.GetParallel().m_uiCastersFound, 0u);  // the test alone adds nothing
    EXPECT_TRUE((mapper.*add)(Box({0, 3, 0, 1}, 1, 1, 1)));
    mapper.EndCaster();
    EXPECT_EQ(mapper.GetPendingRenderMask(), 1u);
    // The caster's centre lies mid-way in depth (6 to 8) and inside the map.
    const V c = Project(mapper.GetLightViewProj(), {0, 3, 0, 1});
    EXPECT_NEAR(c.z, 0.5f, 1e-4f);
    EXPECT_LE(std::fabs(c.x), 1.0f);
    EXPECT_LE(std::fabs(c.y), 1.0f);
}

TEST(ShadowMapperPasses, PointFrameAimsAtTheVisibleReceivers)
{
    CShadowMapper mapper;
    S_SHADOWMAP_SCENE_INFO& scene = mapper.GetSceneInfo();
    SetCamera(scene);
    scene.eLightType = OVRA_SHLIB_LIGHT_POINT;
    scene.Light.Point.position = {4, 8, 2, 1};
    scene.Light.Point.attenuation = {0, 0, 0, 900};  // range 30
    const M ground = Box({0, 0, 0, 1}, 5, 0.5f, 5);
    scene.uiReceiverCount = 1;
    mapper.SetReceivers(&ground);
    ASSERT_TRUE(mapper.OnBeginReceiver());
    mapper.EndReceiver();
    const CPointShadowMapperImpl& k = mapper.GetPoint();
    ASSERT_EQ(k.m_uiReceiversFound, 1u);
    ExpectVec(k.m_LightSphere.m_vSphere, {4, 8, 2, 0});
    EXPECT_GE(k.m_ReceiverFrustum.m_fNear, kShadowMinimumNear);
    EXPECT_LE(k.m_ReceiverFrustum.m_fFar, 30.0f);
    EXPECT_LT(k.m_ReceiverFrustum.m_fNear, k.m_ReceiverFrustum.m_fFar);
    // The light sits at the view's origin and the ground's centre lies ahead of it.
    ExpectVec(Project(mapper.GetLightView(), {4, 8, 2, 1}), {0, 0, 0, 1});
    EXPECT_GT(Project(mapper.GetLightView(), {0, 0, 0, 1}).z, 0.0f);

    const CShadowMapper::AddCasterFunc add = mapper.GetAddCasterFunc(OVRA_SHLIB_LIGHT_POINT, nullptr, 0);
    ASSERT_EQ(add, &CShadowMapper::AddCasterPoint);
    EXPECT_TRUE((mapper.*add)(Box({2, 3, 1, 1}, 0.5f, 0.5f, 0.5f)));
    mapper.EndCaster();
    EXPECT_EQ(mapper.GetPendingRenderMask(), 1u);
    // Depth runs from the receivers' near to the nearer far of receivers and casters.
    const float n = k.m_ReceiverFrustum.m_fNear;
    const float f = std::min(k.m_ReceiverFrustum.m_fFar, k.m_CasterFrustum.m_fFar);
    EXPECT_FLOAT_EQ(k.m_fDepthRange, f - n);
    M view = mapper.GetLightView();
    M proj;
    CShadowLightFit::GetFrustumV2C(proj, std::min(k.m_ReceiverFrustum.m_fSlopeX, k.m_CasterFrustum.m_fSlopeX),
                                       std::min(k.m_ReceiverFrustum.m_fSlopeY, k.m_CasterFrustum.m_fSlopeY), n, f);
    M expected;
    CCafeMath::MatrixMultiply(expected, view, proj);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(mapper.GetLightViewProj().m[r][c], expected.m[r][c], 1e-5f);
        }
    }
}

TEST(ShadowMapperPasses, TypesWithoutAKindAndFramesWithoutReceivers)
{
    CShadowMapper mapper;
    S_SHADOWMAP_SCENE_INFO& scene = mapper.GetSceneInfo();
    SetCamera(scene);
    const M ground = Box({0, 0, 0, 1}, 10, 0.5f, 10);
    for (OVRA_SHLIB_LIGHT_TYPE eType : {OVRA_SHLIB_LIGHT_NONE, OVRA_SHLIB_LIGHT_HEMISPHERE}) {
        scene.eLightType = eType;
        scene.uiReceiverCount = 1;
        mapper.SetReceivers(&ground);
        EXPECT_FALSE(mapper.OnBeginReceiver());
        mapper.EndReceiver();
        EXPECT_EQ(mapper.GetReceivers(), nullptr);
        mapper.EndCaster();
        EXPECT_EQ(mapper.GetPendingRenderMask(), 0u);
        EXPECT_EQ(mapper.GetAddCasterFunc(eType, nullptr, 0), nullptr);
        EXPECT_EQ(mapper.GetDoesCastShadowFunc(eType), nullptr);
        EXPECT_TRUE(bIsNull(mapper.GetLightViewProj()));
    }
    EXPECT_EQ(mapper.GetDoesCastShadowFunc(OVRA_SHLIB_LIGHT_POINT), &CShadowMapper::DoesCastShadowPoint);
    EXPECT_EQ(mapper.GetDoesCastShadowFunc(OVRA_SHLIB_LIGHT_SPOT), &CShadowMapper::DoesCastShadowSpot);

    // A parallel frame with no receiver list: nothing found, no adder, the null projection.
    scene.eLightType = OVRA_SHLIB_LIGHT_PARALLEL;
    scene.Light.Parallel.direction = {0, -1, 0, 0};
    mapper.SetReceivers(nullptr);
    ASSERT_TRUE(mapper.OnBeginReceiver());
    mapper.EndReceiver();
    EXPECT_EQ(mapper.GetAddCasterFunc(OVRA_SHLIB_LIGHT_PARALLEL, nullptr, 0), nullptr);
    mapper.EndCaster();
    EXPECT_EQ(mapper.GetPendingRenderMask(), 0u);
    EXPECT_TRUE(bIsNull(mapper.GetLightViewProj()));
    // A receiver the camera cannot see (behind it) gives nothing either.
    const M behind = Box({0, 10, -60, 1}, 1, 1, 1);
    scene.uiReceiverCount = 1;
    mapper.SetReceivers(&behind);
    ASSERT_TRUE(mapper.OnBeginReceiver());
    mapper.EndReceiver();
    EXPECT_EQ(mapper.GetParallel().m_uiReceiversFound, 0u);
}

}  // namespace shadow_light_kinds_test
