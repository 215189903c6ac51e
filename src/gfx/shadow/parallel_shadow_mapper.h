// The parallel (directional) light kind of the shadow mapper: an orthographic projection fitted to
// the light-space boxes of the visible receivers and the casters that can shade them.
#pragma once

#include <cstdint>

#include "gfx/shadow/shadow_light_fit.h"

namespace ovra {

class CParallelShadowMapperImpl {
public:
    CShadowBox m_ReceiverBox;
    CShadowBox m_CasterBox;
    uint32_t m_uiReceiversFound = 0;
    uint32_t m_uiCastersFound = 0;
    // Rows 0 to 2 the light's axes in world space, row 3 the light view's origin.
    S_FLOAT_MATRIX44 m_mLightAxes{};
    float m_fDepthRange = 0.0f;

    // Both boxes emptied, both flags cleared.
    void Reset();
    // Writes the light view (from the light's direction, at the eye) and bounds the parts of the
    // receivers inside the camera's frustum in light space. Nothing is written without receivers.
    void EndReceiver(S_FLOAT_MATRIX44& lightView, const S_SHADOWMAP_SCENE_INFO& scene,
                     const S_FLOAT_MATRIX44* receivers);
    // The caster's light-space box into outBox; true when it can shade the receivers.
    bool DoesCastShadowInternal(CShadowBox& outBox, const S_FLOAT_MATRIX44& caster,
                                const S_FLOAT_MATRIX44& lightView) const;
    // Grows the caster box by a caster's light-space box.
    void MergeCaster(const CShadowBox& box);
    // Centres the light view on the common bounds and writes the projection; the null projection
    // without casters, and no change for a flat or empty fit.
    void EndCaster(S_FLOAT_MATRIX44& lightViewProj, S_FLOAT_MATRIX44& lightView);
};

}  // namespace ovra
