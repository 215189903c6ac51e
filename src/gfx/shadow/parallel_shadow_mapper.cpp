// The parallel light's receiver fit, caster test and orthographic caster fit.
#include "gfx/shadow/parallel_shadow_mapper.h"

namespace ovra {

// Fits an orthographic light projection in steps that share two light-space boxes, two flags and
// the light axes. Reset comes first, since the receiver step clears its own box but never lowers a
// flag. That step writes the light view and the axes, which the caster test needs. Accepted boxes
// are then merged, and the last step intersects both boxes, recentres the view and writes the
// projection.
void CParallelShadowMapperImpl::Reset()
{
    m_ReceiverBox.Clear();
    m_CasterBox.Clear();
    m_uiReceiversFound = 0;
    m_uiCastersFound = 0;
}

void CParallelShadowMapperImpl::EndReceiver(S_FLOAT_MATRIX44& lightView, const S_SHADOWMAP_SCENE_INFO& scene,
                                            const S_FLOAT_MATRIX44* receivers)
{
    m_ReceiverBox.Clear();
    if (receivers == nullptr || scene.uiReceiverCount == 0) {
        // The box keeps its cleared maximum of -huge, so the caster test then turns casters away.
        return;
    }
    CShadowLightFit::GetLightView(lightView, m_mLightAxes, scene.Light.Parallel.direction, scene.vEye);
    CShadowHex camera;
    CShadowLightFit::GetCameraHex(camera, scene);
    for (uint32_t i = 0; i < scene.uiReceiverCount; ++i) {
        CShadowHex receiver;
        receiver.Set(receivers[i]);
        receiver.SetPlaneMask(kShadowAllPlanes);
        CShadowHexIntersections points;
        points.SimpleAnd(receiver, camera);
        m_ReceiverBox.Merge(points.m_avPoint, points.m_uiCount, lightView);
        if (points.m_uiCount != 0) {
            m_uiReceiversFound = 1;
        }
    }
    // An empty box collapses onto +huge.
    CCafeMath::VectorMax(m_ReceiverBox.m_vMax, m_ReceiverBox.m_vMax, m_ReceiverBox.m_vMin);
}

bool CParallelShadowMapperImpl::DoesCastShadowInternal(CShadowBox& outBox, const S_FLOAT_MATRIX44& caster,
                                                       const S_FLOAT_MATRIX44& lightView) const
{
    outBox.XForm(caster, lightView, m_mLightAxes);
    const CShadowBox& r = m_ReceiverBox;
    // Nothing is tested on the light's side, because a caster well before the receivers still
    // shades them. Receivers that reach z 50 turn away a caster box from 50 to 60, but not one
    // from -200 to -190.
    if (!(r.m_vMax.z > outBox.m_vMin.z)) {
        return false;
    }
    auto bOverlaps = [](float fMinA, float fMaxA, float fMinB, float fMaxB) {
        const float fLo = (fMinA > fMinB) ? fMinA : fMinB;
        const float fHi = (fMaxA < fMaxB) ? fMaxA : fMaxB;
        // Strict, so boxes that merely touch do not overlap.
        return fLo < fHi;
    };
    return bOverlaps(r.m_vMin.x, r.m_vMax.x, outBox.m_vMin.x, outBox.m_vMax.x) &&
           bOverlaps(r.m_vMin.y, r.m_vMax.y, outBox.m_vMin.y, outBox.m_vMax.y);
}

void CParallelShadowMapperImpl::MergeCaster(const CShadowBox& box)
{
    CCafeMath::VectorMin(m_CasterBox.m_vMin, m_CasterBox.m_vMin, box.m_vMin);
    CCafeMath::VectorMax(m_CasterBox.m_vMax, m_CasterBox.m_vMax, box.m_vMax);
    m_uiCastersFound = 1;
}

void CParallelShadowMapperImpl::EndCaster(S_FLOAT_MATRIX44& lightViewProj, S_FLOAT_MATRIX44& lightView)
{
    if (m_uiCastersFound == 0) {
        CShadowLightFit::GetNullProjection(lightViewProj);
        return;
    }
    S_FLOAT_VECTOR4 lo;
    S_FLOAT_VECTOR4 hi;
    CCafeMath::VectorMax(lo, m_ReceiverBox.m_vMin, m_CasterBox.m_vMin);
    CCafeMath::VectorMin(hi, m_ReceiverBox.m_vMax, m_CasterBox.m_vMax);
    // Depth reaches back to the nearest caster, however far before the receivers it stands.
    lo.z = m_CasterBox.m_vMin.z;
    lo.w = 1.0f;
    hi.w = 1.0f;
    // Where the boxes are disjoint, hi is raised to lo, so the extent becomes 0 instead of
    // negative and the check below refuses the fit.
    CCafeMath::VectorMax(hi, hi, lo);
    // The projection is symmetric about the axis: x from 2 to 10 gives a shift of -6 and a
    // half-width of 4.
    const S_FLOAT_VECTOR4 shift = {-0.5f * (lo.x + hi.x), -0.5f * (lo.y + hi.y), 0.0f, 0.0f};
    CCafeMath::MatrixTranslate(lightView, lightView, shift);
    const float hx = 0.5f * (hi.x - lo.x);
    const float hy = 0.5f * (hi.y - lo.y);
    const float n = lo.z;
    const float f = hi.z;
    // A flat or empty fit keeps the previous projection.
    if (!(hx > kShadowEpsilon && hy > kShadowEpsilon && n < f)) {
        return;
    }
    S_FLOAT_MATRIX44 P;
    CShadowGeometry::GetParallelLinearV2C(P, hx, hy, n, f);
    CCafeMath::MatrixMultiply(lightViewProj, lightView, P);
    m_fDepthRange = f - n;
}

}  // namespace ovra
