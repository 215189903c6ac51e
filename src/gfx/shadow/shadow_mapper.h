// The shadow mapper: one shadow map per frame for one light of a 3-D scene. It fits the light to the
// receivers and casters of the frame (the light kinds do the fitting), renders the casters into its
// render-target texture with its own render states, and hands the receiving shaders the shadow
// matrices, sampling constants and light plane.
#pragma once

#include <cstdint>

#include "core/system/resource.h"
#include "gfx/resources/pixel_format.h"
#include "gfx/shadow/parallel_shadow_mapper.h"
#include "gfx/shadow/point_shadow_mapper.h"
#include "gfx/shadow/spot_shadow_mapper.h"

namespace ovra {

class CCafeGraphicsDevice;
class CCafeSurface;
class CCafeTexture;
class CCafeVolumeTexture;
class CMemoryStack;
class CShader;
class CShaderStateManager;
class CShaderStateTable;
class IMemoryAllocator;
struct S_CAFE_TEXCTX_ELEM;
struct S_SHLIB_SCENE_SETTING;

// Format categories of a shadow map's pixel format: 0-3 colour formats the caster shader writes
// depth into, 5 a depth format.
inline constexpr uint32_t kShadowFormatDepth = 5;
inline constexpr uint32_t kShadowFormatNone = 0x7FFFFFFF;

// The caster-pass settings a mapper starts from (parameter 0 of its table): polygon offset scale
// 2 * x, bias y; w the alpha-test reference as a fraction of 255; z not read here.
inline constexpr S_FLOAT_VECTOR4 kShadowCasterSettings = {0.5f, 0.0f, 1.0f, 0.8f};

class CShadowMapper : public CResource {
public:
    using AddCasterFunc = bool (CShadowMapper::*)(const S_FLOAT_MATRIX44& box);
    using DoesCastShadowFunc = bool (CShadowMapper::*)(const S_FLOAT_MATRIX44& box) const;

    // The category of a pixel format; kShadowFormatNone for one that cannot hold a shadow map.
    static uint32_t GetShadowMapFormat(OVRA_PIXEL_FORMAT format);

    // With a table, its parameter 0 (the caster-pass settings) becomes (0.5, 0, 1, 0.8).
    explicit CShadowMapper(IMemoryAllocator* allocator = nullptr, CShaderStateTable* shadowTable = nullptr);
    // Releases the jitter texture, the render-target texture, the extra surface and the
    // shadow-map texture; frees no memory.
    ~CShadowMapper() override;
    // A mapper in one block of the allocator (tag 6) with one reference; null when it cannot be had.
    static CShadowMapper* Create(IMemoryAllocator* allocator, CShaderStateTable* shadowTable);
    // Destroys the mapper and frees it through the allocator that made it.
    void InterRelease() override;

    // ---- targets ----
    // The texture rendered into and sampled, with an optional second target; every map is to be
    // cleared again and none rendered. The flag is not used. True.
    virtual bool SetRenderTargetTexture(CCafeTexture* texture, CCafeSurface* surface, char flag);
    // The same, keeping both pending masks as they were.
    virtual bool SetRenderTargetTextureForVARN(CCafeTexture* texture, CCafeSurface* surface, char flag);
    bool SetShadowMapTexture(CCafeTexture* texture);

    // ---- the passes of a frame ----
    // The kind's receiver fit; the receiver list is cleared in every case.
    virtual void EndReceiver();
    // The kind's caster fit; map 0 is to be rendered when casters were found.
    virtual void EndCaster();
    // The adder of a light type whose kind found receivers, else null.
    virtual AddCasterFunc GetAddCasterFunc(OVRA_SHLIB_LIGHT_TYPE eType, CMemoryStack* pStack, uint32_t count) const;
    // The test of a light type, else null.
    virtual DoesCastShadowFunc GetDoesCastShadowFunc(OVRA_SHLIB_LIGHT_TYPE eType) const;
    // True when the caller is to draw the casters of map index now (the scene is begun on the map
    // with the caster states set); false when there is nothing to draw.
    virtual bool BeginShadowMapRenderingBody(CCafeGraphicsDevice* device, uint32_t index);
    // Puts back the camera and the render states and ends the map's scene.
    virtual bool EndShadowMapRenderingBody(CCafeGraphicsDevice* device);
    // Resets the scene's light kind; false (and nothing changed) for a type without one.
    virtual bool OnBeginReceiver();
    // The receiving shader's shadow constants, from its commit.
    virtual void SetShadowParameter(CShader* shader);
    // The same for the state manager and scene setting (null: none) of a shader.
    void SetShadowParameterBody(CShaderStateManager* manager, const S_SHLIB_SCENE_SETTING* scene);

    // Caster tests of a caster's oriented box; the adders also grow the kind's caster bounds.
    bool AddCasterParallel(const S_FLOAT_MATRIX44& box);
    bool AddCasterPoint(const S_FLOAT_MATRIX44& box);
    bool AddCasterSpot(const S_FLOAT_MATRIX44& box);
    bool DoesCastShadowParallel(const S_FLOAT_MATRIX44& box) const;
    bool DoesCastShadowPoint(const S_FLOAT_MATRIX44& box) const;
    bool DoesCastShadowSpot(const S_FLOAT_MATRIX44& box) const;

    // ---- light plane and jitter texture ----
    // Axes of size perpendicular to the light's direction (straight down without one).
    void UpdateLightPlane(float size);
    // The soft-shadow jitter volume; false when the device gives no volume texture or no memory
    // to fill (always, on a device without volume textures).
    bool CreateJitterTexture(CCafeGraphicsDevice* device);
    void SetJitterTexture(CCafeVolumeTexture* texture);
    void ReleaseJitterTexture() { SetJitterTexture(nullptr); }
    // Fills a 32 x 32 x 32 volume of four bytes a texel: each column holds 64 stratified, jittered
    // points of the unit disc turned by a random angle of its own, two points a texel.
    static void FillJitterVolume(uint8_t* data, uint32_t rowPitch, uint32_t slicePitch, int (*pRand)());

    // ---- what the owner sets ----
    S_SHADOWMAP_SCENE_INFO& GetSceneInfo() { return m_SceneInfo; }
    void SetReceivers(const S_FLOAT_MATRIX44* receivers) { m_pReceivers = receivers; }
    const S_FLOAT_MATRIX44* GetReceivers() const { return m_pReceivers; }
    void SetClearFlags(uint32_t flags) { m_uiClearFlags = flags; }
    // Up to 32 maps, one bit each in the pending masks.
    void SetMapCount(uint32_t count);
    void SetJitterScale(float scale) { m_fJitterScale = scale; }
    // Taken into the caster-pass settings at the next SetRenderTargetTexture.
    void SetDepthBias(float slopeFactor, float offset);

    // ---- what it holds ----
    const S_FLOAT_MATRIX44& GetLightView() const { return m_mLightView; }
    const S_FLOAT_MATRIX44& GetLightViewProj() const { return m_mLightViewProj; }
    uint32_t GetPendingRenderMask() const { return m_uiPendingRender; }
    uint32_t GetPendingClearMask() const { return m_uiPendingClear; }
    uint32_t GetMapCount() const { return m_uiMapCount; }
    uint32_t GetFormatCategory() const { return m_uiFormatCategory; }
    bool IsDepthFormat() const { return m_byDepthFormat != 0; }
    CCafeTexture* GetRenderTargetTexture() const { return m_pRenderTarget; }
    CCafeSurface* GetExtraSurface() const { return m_pExtraSurface; }
    CCafeTexture* GetShadowMapTexture() const { return m_pShadowMap; }
    CCafeVolumeTexture* GetJitterTexture() const { return m_pJitter; }
    // The elements the receiving shaders bind to their shadow samplers (null without a texture).
    S_CAFE_TEXCTX_ELEM* pGetShadowMapTextureElement() const { return m_pShadowMapElem; }
    S_CAFE_TEXCTX_ELEM* pGetJitterTextureElement() const;
    const S_FLOAT_VECTOR4* GetLightPlaneParameters() const { return m_aLightPlane; }
    const S_FLOAT_VECTOR4& GetLightPlaneAxisU() const { return m_vLightPlaneU; }
    const S_FLOAT_VECTOR4& GetLightPlaneAxisV() const { return m_vLightPlaneV; }
    const S_FLOAT_VECTOR4& GetLightPlaneDirection() const { return m_vLightPlaneDir; }
    float GetLightPlaneSize() const { return m_fLightPlaneSize; }
    const CParallelShadowMapperImpl& GetParallel() const { return m_Parallel; }
    const CPointShadowMapperImpl& GetPoint() const { return m_Point; }
    const CSpotShadowMapperImpl& GetSpot() const { return m_Spot; }

private:
    // The render states the caster pass changes, as it found them.
    struct SSavedStates {
        float fPolygonOffsetScale = 0.0f;
        float fPolygonOffsetBias = 0.0f;
        int32_t nAlphaRef = 0;
        int32_t nAlphaCompare = 0;
        uint8_t byPolygonOffset = 0;
        uint8_t byColourWrite = 0;
        uint8_t byAlphaWrite = 0;
    };

    // Every map's bit.
    uint32_t uiAllMaps() const;
    // The shadow table's parameter 0, or its start value without a table.
    S_FLOAT_VECTOR4 GetCasterSettings() const;
    // Target set-up shared by both forms; the masks are reset.
    void SetTargets(CCafeTexture* texture, CCafeSurface* surface);
    // Begins the map's scene as the format asks; false when the device refuses.
    bool bBeginMapScene(CCafeGraphicsDevice* device, bool clear);
    // Puts the transform table's world-to-projection to m when it differs.
    static void SetWorldToProjection(CShaderStateManager* manager, const S_FLOAT_MATRIX44& m);
    uint32_t uiEndSceneFlags() const { return m_byDepthFormat != 0 ? 0x40000000u : 1u; }

    uint32_t m_uiClearFlags = 0x3F;
    uint32_t m_uiMapCount = 1;
    uint32_t m_uiFormatCategory = kShadowFormatNone;
    S_FLOAT_MATRIX44 m_mLightViewProj;
    S_FLOAT_VECTOR4 m_aLightPlane[3] = {};
    S_FLOAT_VECTOR4 m_vLightPlaneU = {1.0f, 0.0f, 0.0f, 0.0f};
    S_FLOAT_VECTOR4 m_vLightPlaneV = {0.0f, 0.0f, 1.0f, 0.0f};
    S_FLOAT_VECTOR4 m_vLightPlaneDir = {0.0f, 1.0f, 0.0f, 0.0f};
    float m_fLightPlaneSize = 1.0f;
    float m_fJitterScale = 1.0f;
    CShaderStateTable* m_pShadowTable;
    CCafeVolumeTexture* m_pJitter = nullptr;
    IMemoryAllocator* m_pAllocator;
    S_CAFE_TEXCTX_ELEM* m_pShadowMapElem = nullptr;
    CCafeSurface* m_pExtraSurface = nullptr;
    CCafeTexture* m_pRenderTarget = nullptr;
    CCafeTexture* m_pShadowMap = nullptr;
    uint32_t m_uiPendingClear = 1;
    uint32_t m_uiPendingRender = 0;
    const S_FLOAT_MATRIX44* m_pReceivers = nullptr;
    S_SHADOWMAP_SCENE_INFO m_SceneInfo{};
    S_FLOAT_MATRIX44 m_mLightView{};
    CParallelShadowMapperImpl m_Parallel;
    CSpotShadowMapperImpl m_Spot;
    CPointShadowMapperImpl m_Point;
    SSavedStates m_Saved;
    uint8_t m_byDepthFormat = 0;
    float m_fBiasSlope = 0.0f;
    float m_fBiasOffset = 0.0f;
    uint8_t m_byBiasPending = 0;
};

}  // namespace ovra
