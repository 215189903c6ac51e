// What the shadow mapper hands the receiving shaders: the map's sampling constants, the shadow
// matrices, the light plane and the jitter constants of their shadow mode.
#include "gfx/g1s/shader_settings.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/shaderlib/shader.h"
#include "gfx/shaderlib/shader_state_manager.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "gfx/shadow/shader_func.h"
#include "gfx/shadow/shadow_mapper.h"

namespace ovra {

namespace shadow_mapper_receiver {

// Shadow modes: from 4 up the light plane is used; bit 2 samples the jitter texture, 8 projects
// onto the light plane.
constexpr int32_t kModeLightPlane = 4;
constexpr int32_t kModeJitterBit = 4;
constexpr int32_t kModeProjectedPlane = 8;
// Scene feature flag: the shadow's far plane is written.
constexpr uint32_t kSceneShadowFarPlane = 0x400;
constexpr float kJitterTexels = 0.03125f;  // 1 / 32, the jitter volume's size

}  // namespace shadow_mapper_receiver

namespace smr = shadow_mapper_receiver;
namespace sp = shlib_param;

// Builds the light plane from the current scene's light: two axes perpendicular to its direction,
// scaled by size, and the direction itself, left unscaled. SetShadowParameterBody only transforms
// these stored vectors, so a changed light or size reaches the shaders only after another call
// here.
void CShadowMapper::UpdateLightPlane(float size)
{
    m_fLightPlaneSize = size;
    // Straight down is kept for a light kind whose record is not read below, such as a point
    // light. The records share one union, so each is read only under its own type.
    S_FLOAT_VECTOR4 d = {0.0f, -1.0f, 0.0f, 0.0f};
    if (m_SceneInfo.eLightType == OVRA_SHLIB_LIGHT_PARALLEL) {
        d = m_SceneInfo.Light.Parallel.direction;
    } else if (m_SceneInfo.eLightType == OVRA_SHLIB_LIGHT_SPOT) {
        d = m_SceneInfo.Light.Spot.direction;
    }
    S_FLOAT_VECTOR4 u;
    S_FLOAT_VECTOR4 v;
    CCafeMath::VectorPerpendicularity(u, v, d);
    m_vLightPlaneU = {u.x * size, u.y * size, u.z * size, u.w * size};
    m_vLightPlaneV = {v.x * size, v.y * size, v.z * size, v.w * size};
    m_vLightPlaneDir = d;
}

// Writes as much as its inputs allow: nothing without a manager, no texel constants without a map,
// and nothing beyond the shadow matrix without a scene.
void CShadowMapper::SetShadowParameterBody(CShaderStateManager* manager, const S_SHLIB_SCENE_SETTING* scene)
{
    if (manager == nullptr) {
        return;
    }
    CShaderOptionalStateTable& O = *manager->pGetOptionalTable();
    CCafeGraphicsDevice* device = manager->pGetDevice();
    if (m_pShadowMap != nullptr) {
        const float w = static_cast<float>(m_pShadowMap->GetElem().width);
        const float h = static_cast<float>(m_pShadowMap->GetElem().height);
        const S_FLOAT_VECTOR4 size = {1.0f / w, 1.0f / h, w, h};
        // Offsets in texture coordinates, counted in texels: for a map 1024 wide, x is -1.5 / 1024
        // = -0.00146 and z is 2 / 1024 = 0.00195.
        const S_FLOAT_VECTOR4 taps = {-1.5f / w, -1.5f / h, 2.0f / w, 2.0f / h};
        O.SetParameter(sp::scSM, OVRA_SHLIB_PARAM_FLOAT4, &size, device);
        O.SetParameter(sp::scSM2, OVRA_SHLIB_PARAM_FLOAT4, &taps, device);
    }
    S_FLOAT_MATRIX44 T;
    ShaderFunc::TransformProjectionMatrixToTexCoordMatrix(T, m_mLightViewProj, 0.0f, 0.0f);
    manager->SetShadowMatrix(&T, 1);
    if (scene == nullptr) {
        return;
    }
    const auto k = static_cast<int32_t>(scene->uiShadowMode);
    if (k >= smr::kModeLightPlane) {
        // The table refers to the member array, which is filled only afterwards, so
        // UpdateArrayReference must follow the writes: entries 0 and 1 here, entry 2 only in mode
        // 8.
        O.SetDataReference(sp::vLPlane, m_aLightPlane, sizeof(m_aLightPlane));
        CCafeMath::VectorTransform(m_aLightPlane[0], T, m_vLightPlaneU);
        CCafeMath::VectorTransform(m_aLightPlane[1], T, m_vLightPlaneV);
        manager->UpdateArrayReference(OVRA_SHLIB_STATE_TABLE_OPTIONAL, sp::vLPlane, 0, 2);
        // Starts from the jitter value already in the table, so components a mode does not set
        // survive the write below. Modes 4 to 7 keep z, while mode 9 writes all four back
        // unchanged.
        const float* stored = O.GetStates()[sp::jitter].value.af;
        S_FLOAT_VECTOR4 q = {stored[0], stored[1], stored[2], stored[3]};
        if ((k & smr::kModeJitterBit) != 0) {
            // Turns a scale in jitter texels into texture coordinates: a scale of 2 gives 2 / 32 =
            // 0.0625.
            q.x = q.y = m_fJitterScale * smr::kJitterTexels;
            q.w = 1.0f;
        } else if (k == smr::kModeProjectedPlane) {
            // A plane goes to texture space by the transpose of the inverse.
            S_FLOAT_MATRIX44 planeT;
            CCafeMath::MatrixInverse(planeT, T);
            CCafeMath::MatrixTranspose(planeT, planeT);
            CCafeMath::VectorTransform(m_aLightPlane[2], planeT, m_vLightPlaneDir);
            manager->UpdateArrayReference(OVRA_SHLIB_STATE_TABLE_OPTIONAL, sp::vLPlane, 2, 1);
            // Here the direction goes through T itself, not the inverse transpose used for entry
            // 2, and replaces all four jitter components.
            CCafeMath::VectorTransform(q, T, m_vLightPlaneDir);
        }
        O.SetParameter(sp::jitter, OVRA_SHLIB_PARAM_FLOAT4, &q, device);
    }
    // Tested apart from the shadow mode, so modes below 4 get their far plane too.
    if ((scene->uiFlags & smr::kSceneShadowFarPlane) != 0) {
        manager->UpdateShadowFarPlane();
    }
}

void CShadowMapper::SetShadowParameter(CShader* shader)
{
    if (shader != nullptr) {
        SetShadowParameterBody(shader->pGetShaderStateManager(), shader->GetSceneSetting());
    }
}

}  // namespace ovra
