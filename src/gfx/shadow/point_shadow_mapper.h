// The point light kind of the shadow mapper: a frustum projection from the light towards the
// bounding sphere of the visible receivers, reaching as far as the light's range.
#pragma once

#include "gfx/shadow/frustum_shadow_mapper.h"

namespace ovra {

class CPointShadowMapperImpl : public CFrustumShadowMapperBase {
public:
    // The light position, radius 0.
    CShadowSphere m_LightSphere;

    void Reset();
    // Aims the light view at the visible receivers and bounds them in light view space.
    void EndReceiver(S_FLOAT_MATRIX44& lightView, const S_SHADOWMAP_SCENE_INFO& scene,
                     const S_FLOAT_MATRIX44* receivers);
    // The caster's corners in light view space into outCorners; true when one of them lies no
    // deeper than the receivers reach.
    bool DoesCastShadowInternal(S_FLOAT_VECTOR4 (&outCorners)[8], const S_FLOAT_MATRIX44& caster,
                                const S_FLOAT_MATRIX44& lightView) const;
    // The test, and for a caster that counts the growth of the caster frustum.
    bool AddCaster(const S_FLOAT_MATRIX44& caster, const S_FLOAT_MATRIX44& lightView);
    // The projection of both frusta; the null projection without casters.
    void EndCaster(S_FLOAT_MATRIX44& lightViewProj, const S_FLOAT_MATRIX44& lightView);
};

}  // namespace ovra
