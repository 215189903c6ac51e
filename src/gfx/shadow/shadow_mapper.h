// The shadow mapper's light fitting: the scene description and receiver list of a frame, the
// receiver and caster passes of the three light kinds, the light view and view-projection.
#pragma once

#include <cstdint>

#include "gfx/shadow/parallel_shadow_mapper.h"
#include "gfx/shadow/point_shadow_mapper.h"
#include "gfx/shadow/spot_shadow_mapper.h"

namespace ovra {

class CMemoryStack;
class CShader;
struct S_CAFE_TEXCTX_ELEM;

class CShadowMapper {
public:
    using AddCasterFunc = bool (CShadowMapper::*)(const S_FLOAT_MATRIX44& box);
    using DoesCastShadowFunc = bool (CShadowMapper::*)(const S_FLOAT_MATRIX44& box) const;

    CShadowMapper();

    // Filled by the owner before each receiver pass; the receiver count lies in the scene.
    S_SHADOWMAP_SCENE_INFO& GetSceneInfo() { return m_SceneInfo; }
    void SetReceivers(const S_FLOAT_MATRIX44* receivers) { m_pReceivers = receivers; }
    const S_FLOAT_MATRIX44* GetReceivers() const { return m_pReceivers; }

    // Resets the scene's light kind; false (and nothing changed) for a type without one.
    bool OnBeginReceiver();
    // The kind's receiver fit; the receiver list is cleared in every case.
    void EndReceiver();
    // The kind's caster fit; map 0 is to be rendered when casters were found.
    void EndCaster();

    // The adder of a light type whose kind found receivers, else null.
    AddCasterFunc GetAddCasterFunc(OVRA_SHLIB_LIGHT_TYPE eType, CMemoryStack* pStack, uint32_t count) const;
    // The test of a light type, else null.
    DoesCastShadowFunc GetDoesCastShadowFunc(OVRA_SHLIB_LIGHT_TYPE eType) const;

    // Caster tests of a caster's oriented box; the adders also grow the kind's caster bounds.
    bool AddCasterParallel(const S_FLOAT_MATRIX44& box);
    bool AddCasterPoint(const S_FLOAT_MATRIX44& box);
    bool AddCasterSpot(const S_FLOAT_MATRIX44& box);
    bool DoesCastShadowParallel(const S_FLOAT_MATRIX44& box) const;
    bool DoesCastShadowPoint(const S_FLOAT_MATRIX44& box) const;
    bool DoesCastShadowSpot(const S_FLOAT_MATRIX44& box) const;

    const S_FLOAT_MATRIX44& GetLightView() const { return m_mLightView; }
    const S_FLOAT_MATRIX44& GetLightViewProj() const { return m_mLightViewProj; }
    uint32_t GetPendingRenderMask() const { return m_uiPendingRender; }
    const CParallelShadowMapperImpl& GetParallel() const { return m_Parallel; }
    const CPointShadowMapperImpl& GetPoint() const { return m_Point; }
    const CSpotShadowMapperImpl& GetSpot() const { return m_Spot; }

    // What a receiving shader takes from the mapper: the map's sampling constants and matrices,
    // and the texture elements of the shadow map and the jitter texture (null when it has none).
    // The mapper hands out no map or constants yet.
    bool SetShadowParameter(CShader* /*shader*/) { return true; }
    S_CAFE_TEXCTX_ELEM* pGetShadowMapTextureElement() const { return nullptr; }
    S_CAFE_TEXCTX_ELEM* pGetJitterTextureElement() const { return nullptr; }

private:
    S_FLOAT_MATRIX44 m_mLightViewProj;
    uint32_t m_uiPendingRender = 0;
    const S_FLOAT_MATRIX44* m_pReceivers = nullptr;
    S_SHADOWMAP_SCENE_INFO m_SceneInfo{};
    S_FLOAT_MATRIX44 m_mLightView{};
    CParallelShadowMapperImpl m_Parallel;
    CSpotShadowMapperImpl m_Spot;
    CPointShadowMapperImpl m_Point;
};

}  // namespace ovra
