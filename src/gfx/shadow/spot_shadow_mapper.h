// The spot light kind of the shadow mapper: a frustum projection along the spot's axis,
// limited by its cone and its range.
#pragma once

#include "gfx/shadow/frustum_shadow_mapper.h"

namespace ovra {

class CSpotShadowMapperImpl : public CFrustumShadowMapperBase {
public:
    // Tangent of the cone half-angle the casters are tested against.
    float m_fConeSlope = 0.0f;

    void Reset();
    // Writes the light view along the spot's axis and bounds the receivers inside the cone, the
    // range and the camera's view; the flag is set only for a sound frustum.
    void EndReceiver(S_FLOAT_MATRIX44& lightView, const S_SHADOWMAP_SCENE_INFO& scene,
                     const S_FLOAT_MATRIX44* receivers);
    // Whether the caster's sphere reaches into the narrowed cone up to the receivers' far depth.
    bool DoesCastShadow(const S_FLOAT_MATRIX44& caster, const S_FLOAT_MATRIX44& lightView) const;
    bool AddCaster(const S_FLOAT_MATRIX44& caster, const S_FLOAT_MATRIX44& lightView);
    // The projection of both frusta from the casters' near depth; null without casters.
    void EndCaster(S_FLOAT_MATRIX44& lightViewProj, const S_FLOAT_MATRIX44& lightView);
};

}  // namespace ovra
