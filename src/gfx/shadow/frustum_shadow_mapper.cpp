// The frusta and the frustum caster fit shared by the point and spot light kinds.
#include "gfx/shadow/frustum_shadow_mapper.h"

namespace ovra {

// Intersects a receiver frustum and a caster frustum, both in light view space, into one
// projection: the frusta are emptied, grown by corners and then fitted, with the caster flag
// choosing between a fit and the null projection.
void CFrustumShadowMapperBase::ResetFrusta()
{
    m_ReceiverFrustum.Clear();
    m_CasterFrustum.Clear();
    m_uiReceiversFound = 0;
    m_uiCastersFound = 0;
}

void CFrustumShadowMapperBase::GrowCasters(const S_FLOAT_VECTOR4 (&corners)[8])
{
    m_CasterFrustum.Merge(corners, 8);
    m_uiCastersFound = 1;
}

void CFrustumShadowMapperBase::FitFrom(S_FLOAT_MATRIX44& lightViewProj, const S_FLOAT_MATRIX44& lightView, float n)
{
    if (m_uiCastersFound == 0) {
        CShadowLightFit::GetNullProjection(lightViewProj);
        return;
    }
    m_CasterFrustum.m_fNear = n;
    auto Lesser = [](float a, float b) { return (a < b) ? a : b; };
    // The fit keeps what both frusta cover: a receiver slope of 0.5 and a caster slope of 0.3 give
    // 0.3.
    const float sx = Lesser(m_ReceiverFrustum.m_fSlopeX, m_CasterFrustum.m_fSlopeX);
    const float sy = Lesser(m_ReceiverFrustum.m_fSlopeY, m_CasterFrustum.m_fSlopeY);
    const float f = Lesser(m_ReceiverFrustum.m_fFar, m_CasterFrustum.m_fFar);
    S_FLOAT_MATRIX44 P;
    CShadowLightFit::GetFrustumV2C(P, sx, sy, n, f);
    CCafeMath::MatrixMultiply(lightViewProj, lightView, P);
    m_fDepthRange = f - n;
}

}  // namespace ovra
