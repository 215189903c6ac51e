// What the point and spot light kinds share: the receiver and caster frusta in light view space,
// their flags, the growth of the caster frustum and the frustum caster fit.
#pragma once

#include <cstdint>

#include "gfx/shadow/shadow_light_fit.h"

namespace ovra {

class CFrustumShadowMapperBase {
public:
    // Slopes, near and far in light view space.
    CShadowFrustum m_ReceiverFrustum;
    CShadowFrustum m_CasterFrustum;
    float m_fMinimumNear = kShadowMinimumNear;
    uint32_t m_uiReceiversFound = 0;
    uint32_t m_uiCastersFound = 0;
    // far - near of the last fit.
    float m_fDepthRange = 0.0f;

protected:
    // Both frusta emptied, both flags cleared.
    void ResetFrusta();
    // A caster's light-space corners join the caster frustum.
    void GrowCasters(const S_FLOAT_VECTOR4 (&corners)[8]);
    // The projection from near distance n (kept as the casters' near) over the narrower slopes to
    // the nearer far of both frusta, after the light view; the null projection without casters.
    void FitFrom(S_FLOAT_MATRIX44& lightViewProj, const S_FLOAT_MATRIX44& lightView, float n);
};

}  // namespace ovra
