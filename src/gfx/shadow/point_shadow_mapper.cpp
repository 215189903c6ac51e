// The point light's receiver fit, caster test and frustum caster fit.
#include "gfx/shadow/point_shadow_mapper.h"

#include <cmath>

namespace ovra {

// Fits a perspective light projection in two passes over the visible parts of the receivers. The
// first gathers them in a sphere whose centre gives the light view its direction; the second
// measures slopes and depths in that view, so it has to come after. AddCaster then tests casters
// against the receiver frustum and merges those that pass, and EndCaster intersects both frusta.
// The caster steps need the light view that EndReceiver wrote, because the receiver frustum is
// measured in it.
void CPointShadowMapperImpl::Reset()
{
    ResetFrusta();
    m_LightSphere.Clear();
}

void CPointShadowMapperImpl::EndReceiver(S_FLOAT_MATRIX44& lightView, const S_SHADOWMAP_SCENE_INFO& scene,
                                         const S_FLOAT_MATRIX44* receivers)
{
    const uint32_t uiCount = (receivers != nullptr) ? scene.uiReceiverCount : 0;
    CShadowHex camera;
    CShadowLightFit::GetCameraHex(camera, scene);
    auto VisiblePart = [&](uint32_t i, CShadowHexIntersections& points) {
        CShadowHex receiver;
        receiver.Set(receivers[i]);
        receiver.SetPlaneMask(kShadowAllPlanes);
        points.And(receiver, camera);
    };
    // Grown from the zero sphere at the origin, so the sphere always holds the origin.
    CShadowSphere sphere;
    sphere.Clear();
    for (uint32_t i = 0; i < uiCount; ++i) {
        CShadowHexIntersections points;
        VisiblePart(i, points);
        sphere.Merge(points.m_avPoint, points.m_uiCount);
    }
    const S_FLOAT_VECTOR4& L = scene.Light.Point.position;
    S_FLOAT_VECTOR4 d = {sphere.m_vSphere.x - L.x, sphere.m_vSphere.y - L.y, sphere.m_vSphere.z - L.z, 0.0f};
    CCafeMath::Vector3Normalize(d, d);
    S_FLOAT_MATRIX44 axes;
    CShadowLightFit::GetLightView(lightView, axes, d, L);
    // attenuation.w serves as a squared distance: 400 gives a range of 20.
    const float r = std::sqrt(scene.Light.Point.attenuation.w);
    m_ReceiverFrustum.Clear();
    m_LightSphere.m_vSphere = {L.x, L.y, L.z, 0.0f};
    CShadowFrustum& rf = m_ReceiverFrustum;
    for (uint32_t i = 0; i < uiCount; ++i) {
        CShadowHexIntersections points;
        VisiblePart(i, points);
        CShadowFrustum one;
        // Measured apart from the shared frustum, so a receiver that starts beyond the range
        // widens nothing. One without visible points keeps its near at +huge and fails the range
        // test too.
        one.Clear();
        one.Merge(points.m_avPoint, points.m_uiCount, lightView);
        if (one.m_fNear < r) {
            rf.m_fSlopeX = (one.m_fSlopeX > rf.m_fSlopeX) ? one.m_fSlopeX : rf.m_fSlopeX;
            rf.m_fSlopeY = (one.m_fSlopeY > rf.m_fSlopeY) ? one.m_fSlopeY : rf.m_fSlopeY;
            rf.m_fNear = (one.m_fNear < rf.m_fNear) ? one.m_fNear : rf.m_fNear;
            rf.m_fFar = (one.m_fFar > rf.m_fFar) ? one.m_fFar : rf.m_fFar;
            m_uiReceiversFound = 1;
        }
    }
    // With a minimum near of 0.5 and a range of 20, depths from -3 to 35 become 0.5 to 20. Without
    // receivers the far stays at -huge, which makes the caster test fail.
    rf.m_fNear = (rf.m_fNear > m_fMinimumNear) ? rf.m_fNear : m_fMinimumNear;
    rf.m_fFar = (rf.m_fFar < r) ? rf.m_fFar : r;
}

bool CPointShadowMapperImpl::DoesCastShadowInternal(S_FLOAT_VECTOR4 (&outCorners)[8], const S_FLOAT_MATRIX44& caster,
                                                    const S_FLOAT_MATRIX44& lightView) const
{
    S_FLOAT_MATRIX44 box;
    CCafeMath::MatrixMultiply(box, caster, lightView);
    CShadowGeometry::GetCorners(outCorners, box);
    for (const S_FLOAT_VECTOR4& c : outCorners) {
        // One corner is enough: depths from 18 to 25 pass for a far of 20. Sideways position is
        // not tested here.
        if (c.z <= m_ReceiverFrustum.m_fFar) {
            return true;
        }
    }
    return false;
}

bool CPointShadowMapperImpl::AddCaster(const S_FLOAT_MATRIX44& caster, const S_FLOAT_MATRIX44& lightView)
{
    S_FLOAT_VECTOR4 corners[8];
    if (!DoesCastShadowInternal(corners, caster, lightView)) {
        return false;
    }
    GrowCasters(corners);
    return true;
}

void CPointShadowMapperImpl::EndCaster(S_FLOAT_MATRIX44& lightViewProj, const S_FLOAT_MATRIX44& lightView)
{
    const float n = m_ReceiverFrustum.m_fNear;
    FitFrom(lightViewProj, lightView, (n > m_fMinimumNear) ? n : m_fMinimumNear);
}

}  // namespace ovra
