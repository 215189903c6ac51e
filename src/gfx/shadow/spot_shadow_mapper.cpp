// The spot light's receiver fit, caster test and frustum caster fit.
#include "gfx/shadow/spot_shadow_mapper.h"

#include <cmath>

namespace ovra {

namespace spot_shadow_mapper {

// When either value is a NaN the comparison fails and b is returned, in Greater too. The calls
// that clamp to the cone or range pass that limit second, so the limit wins.
float Lesser(float a, float b) { return (a < b) ? a : b; }
float Greater(float a, float b) { return (a > b) ? a : b; }

}  // namespace spot_shadow_mapper

using spot_shadow_mapper::Greater;
using spot_shadow_mapper::Lesser;

void CSpotShadowMapperImpl::Reset()
{
    ResetFrusta();
}

// Narrows the receiver frustum in steps: the boxes inside the cone, then the light's own limits,
// then the part of their world bounds that this frustum really meets. It must run before casters
// are tested, since they use the cone slope and far depth it leaves.
void CSpotShadowMapperImpl::EndReceiver(S_FLOAT_MATRIX44& lightView, const S_SHADOWMAP_SCENE_INFO& scene,
                                        const S_FLOAT_MATRIX44* receivers)
{
    const S_SPOT_LIGHT& spot = scene.Light.Spot;
    const uint32_t uiCount = (receivers != nullptr) ? scene.uiReceiverCount : 0;
    const S_FLOAT_VECTOR4 d = spot.direction;
    const S_FLOAT_VECTOR4 L = spot.position;
    const float fHalfAngle = spot.cone.z;
    S_FLOAT_MATRIX44 axes;
    CShadowLightFit::GetLightView(lightView, axes, d, L);
    // The fourth attenuation component holds the squared range: 400 there means a range of 20.
    const float r = std::sqrt(spot.attenuation.w);
    m_fConeSlope = std::tan(fHalfAngle);
    CShadowFrustum& rf = m_ReceiverFrustum;
    rf.Clear();
    CShadowBox world;
    world.Clear();
    for (uint32_t i = 0; i < uiCount; ++i) {
        S_FLOAT_MATRIX44 P;
        CCafeMath::MatrixMultiply(P, receivers[i], lightView);
        // Tests the sphere around the box in light view space against the full cone; a receiver
        // wholly outside widens neither the frustum nor the world bounds.
        if (!CShadowLightFit::GetBoxSphere(P).IsInCone(m_fConeSlope, r)) {
            continue;
        }
        S_FLOAT_VECTOR4 corners[8];
        CShadowGeometry::GetCorners(corners, P);
        rf.Merge(corners, 8);
        CShadowBox bounds;
        bounds.XForm(receivers[i]);
        CCafeMath::VectorMin(world.m_vMin, world.m_vMin, bounds.m_vMin);
        CCafeMath::VectorMax(world.m_vMax, world.m_vMax, bounds.m_vMax);
    }
    // A box that only partly reaches into the cone still merges all eight corners, which can lie
    // outside the cone, past the range or behind the light. These limits pull the frustum back.
    rf.m_fSlopeX = Lesser(rf.m_fSlopeX, m_fConeSlope);
    rf.m_fSlopeY = Lesser(rf.m_fSlopeY, m_fConeSlope);
    rf.m_fFar = Lesser(rf.m_fFar, r);
    rf.m_fNear = Greater(rf.m_fNear, m_fMinimumNear);
    // Keeps near from passing far once the minimum is applied. If they end up equal, the flag
    // below stays 0.
    rf.m_fNear = Lesser(rf.m_fNear, rf.m_fFar);

    // What of the receivers' world bounds the light's frustum sees.
    CShadowHex bounds;
    bounds.Set(world.m_vMin, world.m_vMax);
    bounds.SetPlaneMask(kShadowAllPlanes);
    const S_FLOAT_VECTOR4 y = {axes.m[1][0], axes.m[1][1], axes.m[1][2], 0.0f};
    const S_FLOAT_VECTOR4 x = {axes.m[0][0], axes.m[0][1], axes.m[0][2], 0.0f};
    CShadowHex light;
    light.Set(L, d, y, x, rf.m_fNear, rf.m_fFar, rf.m_fSlopeX, rf.m_fSlopeY);
    light.SetPlaneMask(kShadowAllPlanes);
    CShadowHexIntersections points;
    points.And(bounds, light);
    CShadowFrustum seen;
    seen.Clear();
    // The intersection points are measured in the same light view as the receivers, so the two
    // frusta can be compared field by field; the result can only shrink.
    seen.Merge(points.m_avPoint, points.m_uiCount, lightView);
    rf.m_fSlopeX = Lesser(rf.m_fSlopeX, seen.m_fSlopeX);
    rf.m_fSlopeY = Lesser(rf.m_fSlopeY, seen.m_fSlopeY);
    rf.m_fNear = Greater(rf.m_fNear, seen.m_fNear);
    rf.m_fFar = Lesser(rf.m_fFar, seen.m_fFar);

    // Strict comparisons reject an empty depth range, a zero slope and a NaN alike.
    m_uiReceiversFound = (rf.m_fNear < rf.m_fFar && 0.0f < rf.m_fSlopeX && 0.0f < rf.m_fSlopeY) ? 1 : 0;
    // Comes last because the receiver loop needs the full cone. The angle of the vertical slope is
    // doubled but held to the light's half-angle: a slope of 0.25 gives 2 * 0.245 = 0.49 radians
    // and a new slope of 0.533, unless the half-angle is smaller.
    m_fConeSlope = std::tan(Lesser(2.0f * std::atan(rf.m_fSlopeY), fHalfAngle));
}

bool CSpotShadowMapperImpl::DoesCastShadow(const S_FLOAT_MATRIX44& caster, const S_FLOAT_MATRIX44& lightView) const
{
    S_FLOAT_MATRIX44 P;
    CCafeMath::MatrixMultiply(P, caster, lightView);
    // Only the far depth limits the test, not the near one, so a caster between the light and the
    // nearest receiver still counts.
    return CShadowLightFit::GetBoxSphere(P).IsInCone(m_fConeSlope, m_ReceiverFrustum.m_fFar);
}

// Merges the caster's corners, in light view space, into the caster bounds that EndCaster fits
// from. A rejected caster leaves them untouched.
bool CSpotShadowMapperImpl::AddCaster(const S_FLOAT_MATRIX44& caster, const S_FLOAT_MATRIX44& lightView)
{
    if (!DoesCastShadow(caster, lightView)) {
        return false;
    }
    S_FLOAT_MATRIX44 P;
    CCafeMath::MatrixMultiply(P, caster, lightView);
    S_FLOAT_VECTOR4 corners[8];
    CShadowGeometry::GetCorners(corners, P);
    GrowCasters(corners);
    return true;
}

void CSpotShadowMapperImpl::EndCaster(S_FLOAT_MATRIX44& lightViewProj, const S_FLOAT_MATRIX44& lightView)
{
    // A caster reaching up to or behind the light would give a near depth of zero or less, which a
    // perspective projection cannot use, so the minimum near applies.
    FitFrom(lightViewProj, lightView, Greater(m_CasterFrustum.m_fNear, m_fMinimumNear));
}

}  // namespace ovra
