// The shader state manager: one per graphics device, it owns every shader constant the 3-D
// shader library shares (transforms and the skinning palette, material colours, lights and fog,
// camera terms and the optional per-shader switches) in six built-in state tables, binds the
// current shader's tables and programs, and uploads in one fixed order exactly the constants that
// are modified and read by the bound programs.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "gfx/math/cafe_math.h"
#include "gfx/shaderlib/shader_lib_scene.h"
#include "gfx/shaderlib/shader_state_params.h"
#include "gfx/shaderlib/shader_state_table.h"

namespace ovra {

class CCafeGraphicsDevice;
class CShader;
class CShaderLibVertexShader;
class CShaderLibPixelShader;
class CShaderRegisterTable;
class IMemoryAllocator;

class CShaderStateManager : public CSafeResource {
public:
    // The device's manager with one more reference, created on the first call (allocator null:
    // the engine system's default); null when the block cannot be had.
    static CShaderStateManager* CreateShaderStateManager(CCafeGraphicsDevice* device, IMemoryAllocator* allocator);
    // The first manager created, until it is released.
    static CShaderStateManager* pGetCurrent();
    // Drops one reference under the engine system's mutex; the last one runs InterRelease.
    void Release();
    // Drops the device reference and the register table, frees the block.
    void InterRelease() override;

    // ---- binding ----
    void SetShader(CShader* shader);
    void SetVertexShader(CShaderLibVertexShader* vs);
    void SetPixelShader(CShaderLibPixelShader* ps);
    void SetShaders(CShaderLibVertexShader* vs, CShaderLibPixelShader* ps)
    {
        SetVertexShader(vs);
        SetPixelShader(ps);
    }
    void SetStateTable(uint32_t id, CShaderStateTable* table);
    bool SetRegisterTable(CShaderRegisterTable* table);
    uint32_t CountCommonVertexShaderParamNum(const CShader* shader) const;
    uint32_t CountCommonPixelShaderParamNum(const CShader* shader) const;
    bool CreateCommonVertexShaderParamHandles(CShaderLibVertexShader* vs, const CShader* shader) const;
    bool CreateCommonPixelShaderParamHandles(CShaderLibPixelShader* ps, const CShader* shader) const;

    // ---- committing ----
    void CommitChanges();
    void CommitVertexShaderParameters();
    void CommitPixelShaderParameters();

    // ---- lights, fog, scattering and shadows ----
    void SetSceneEnvironment(const S_SHLIB_SHADER_ENVIRONMENT* environment);
    void UpdateSceneEnvironment();
    void UpdateParallelLights(uint32_t first, uint32_t count);
    void UpdatePointLights(uint32_t first, uint32_t count);
    void UpdateSpotLights(uint32_t first, uint32_t count);
    void UpdateHemisphereLights(uint32_t first, uint32_t count);
    void SetAdditionalParallelLights(uint32_t count, const S_PARALLEL_LIGHT* lights);
    void SetAdditionalPointLights(uint32_t count, const S_POINT_LIGHT* lights);
    void SetAdditionalSpotLights(uint32_t count, const S_SPOT_LIGHT* lights);
    void SetAdditionalHemisphereLights(uint32_t count, const S_HEMI_LIGHT* lights);
    void SetMainLightType(uint32_t type);
    // Per kind min(asked, environment + additional), one byte each, parallel in the top byte.
    uint32_t GetRequiredLightNum(const S_SHLIB_LIGHT_SETTING& setting) const;
    // Assembles the six light arrays the setting asks for and writes the bound ones to the device.
    void CommitLightsBody(const S_SHLIB_LIGHT_SETTING& setting);
    // The same with directions and positions transformed by M (directions normalised on request);
    // the committed light counts stay.
    void CommitLightsBody(const S_SHLIB_LIGHT_SETTING& setting, const S_FLOAT_MATRIX44& M, char normalize);
    void UpdateFog(const S_FOG& fog);
    void UpdateScattering();
    void UpdateShadowFarPlane();
    // The world-to-shadow matrices (at most four) and, from them and the world-to-projection, the
    // projection-to-shadow ones.
    void SetShadowMatrix(const S_FLOAT_MATRIX44* matrices, uint32_t count);
    // Marks parameter param of table id modified over [first, first + count) when it has data.
    void UpdateArrayReference(uint32_t id, uint32_t param, uint32_t first, uint32_t count)
    {
        MarkRange(id, param, first, count);
    }
    void UpdateSoftShadow();
    // What the shader's scene setting chooses: fog type 0-4 and the formula selector.
    void SetFogSetting(uint32_t type, uint32_t formula)
    {
        m_uiFogType = type;
        m_uiFogFormula = formula;
    }
    void SetFogEnable(bool enable) { m_byFogEnabled = enable ? 1 : 0; }
    void SetSoftShadowLevel(uint32_t level) { m_uiSoftShadowLevel = level; }
    void SetShadowDepthRange(float nearDistance, float farDistance)
    {
        m_fShadowNear = nearDistance;
        m_fShadowFar = farDistance;
    }

    // ---- materials, skinning and texture stages ----
    void SetMaterial(uint32_t flags, const S_SHLIB_MATERIAL_COLORS& colours);
    void SetDiffuseMaterial(const S_FLOAT_VECTOR4& colour);
    void SetAmbientMaterial(const S_FLOAT_VECTOR4& colour);
    void SetSpecularMaterial(const S_FLOAT_VECTOR4& colour);
    void SetEmissiveMaterial(const S_FLOAT_VECTOR4& colour);
    void SetWeightNum(uint32_t n);
    void SetMatrixPaletteSize(uint32_t matrices);
    void SetTextureBlendOperations(const S_SHLIB_TEXTURE_STAGES& stages);
    void UpdateTextureBlendOperations(const S_SHLIB_TEXTURE_STAGES& stages);

    // ---- what it holds ----
    CCafeGraphicsDevice* pGetDevice() const { return m_pDevice; }
    CShaderStateTable* pGetStateTable(uint32_t id) const
    {
        return id < OVRA_SHLIB_STATE_TABLE_COUNT ? m_apTable[id] : nullptr;
    }
    CShaderOptionalStateTable* pGetOptionalTable() { return &m_Optional.table; }
    CShader* pGetShader() const { return m_pShader; }
    CShaderLibVertexShader* pGetVertexShader() const { return m_pVertexShader; }
    CShaderLibPixelShader* pGetPixelShader() const { return m_pPixelShader; }
    CShaderRegisterTable* pGetRegisterTable() const { return m_pRegisterTable; }
    uint32_t uiGetMainLightType() const { return m_uiMainLightType; }
    const S_SHLIB_SHADER_ENVIRONMENT* pGetSceneEnvironment() const { return m_pEnvironment; }
    uint32_t uiGetFogType() const { return m_uiFogType; }
    uint32_t uiGetFogFormula() const { return m_uiFogFormula; }
    uint32_t uiGetCommittedLightCounts() const;
    bool isScatteringDirty() const { return m_byScatteringDirty != 0; }
    uint32_t uiGetMaterialSources() const { return m_uiMaterialSources; }
    // The skinning palette (mL2W storage): 64 matrices of three float4 rows.
    S_FLOAT_VECTOR4* pGetMatrixPalette() { return m_aPalette; }
    // The shadow matrices the shadow mapper fills.
    S_FLOAT_MATRIX44* pGetWorldToShadow() { return m_amW2S; }
    S_FLOAT_MATRIX44* pGetProjectionToShadow() { return m_amP2S; }

private:
    CShaderStateManager() = default;
    ~CShaderStateManager() override = default;

    // Creation's start values, buffers and tables.
    void Initialise(CCafeGraphicsDevice* device, IMemoryAllocator* allocator);
    // The force rule of a stage: the pending flag, or the device applies another program.
    bool bVertexForce() const;
    bool bPixelForce() const;
    // Binds a program on every table in order (a forced binding, or a new program) or only
    // re-applies it, then makes it current.
    template <bool kPixel, typename TProgram>
    void BindStageProgram(TProgram* program, TProgram*& current);
    // Sum of the vertex (pixel) parameter counts of tables 0-4.
    uint32_t uiCommonBase(bool pixel) const;
    // Steps 3-5 of a commit: the tables in order, each uploading mask & bound and then cleared.
    void CommitTables(bool vertex, bool pixel);
    void UpdateLocalMatrices();
    // UpdateLocalMatrices when a local matrix is bound and a world matrix changed.
    void UpdateLocalMatricesWhenUsed();
    // Compare-and-set helpers on the built-in tables.
    void SetFloat4(uint32_t id, uint32_t param, const S_FLOAT_VECTOR4& value);
    void SetInt(uint32_t id, uint32_t param, int32_t value);
    // A material colour times the colour multiplier, when it differs from the stored one.
    void SetScaledMaterial(uint32_t param, S_FLOAT_VECTOR4* stored, const S_FLOAT_VECTOR4& colour);
    // Marks a parameter modified over [first, first + count) when it has data attached.
    void MarkRange(uint32_t id, uint32_t param, uint32_t first, uint32_t count);
    // The count parameter of a light kind from its environment and additional counts.
    uint32_t uiLightCountParam(uint32_t kind, bool dropMainAlways) const;
    void UpdateLights(uint32_t kind, uint32_t first, uint32_t count);
    void SetAdditionalLights(uint32_t kind, uint32_t count, const void* lights);
    uint32_t uiEnvironmentCount(uint32_t kind) const;
    void CommitLights(const S_SHLIB_LIGHT_SETTING& setting, const S_FLOAT_MATRIX44* M, bool normalize);

    CCafeGraphicsDevice* m_pDevice;
    IMemoryAllocator* m_pAllocator;
    CShader* m_pShader;
    CShaderLibVertexShader* m_pVertexShader;
    CShaderLibPixelShader* m_pPixelShader;
    const S_SHLIB_SHADER_ENVIRONMENT* m_pEnvironment;
    CShaderStateTable* m_apTable[OVRA_SHLIB_STATE_TABLE_COUNT];
    CShaderRegisterTable* m_pRegisterTable;
    uint32_t m_uiMainLightType;
    uint32_t m_uiSoftShadowLevel;
    float m_fShadowNear;
    float m_fShadowFar;
    uint32_t m_auiAdditionalCount[kShlibLightKinds];
    const void* m_apAdditional[kShlibLightKinds];
    uint8_t m_byFogEnabled;
    uint8_t m_byScatteringDirty;
    uint8_t m_byScatteringAmbientFromLights;
    uint8_t m_byVertexRebindPending;
    uint8_t m_byPixelRebindPending;
    uint32_t m_uiFogType;
    uint32_t m_uiFogFormula;
    S_FOG m_Fog;
    uint32_t m_uiMaterialSources;
    uint8_t m_abyCommittedLights[kShlibLightKinds];  // parallel, point, spot, hemisphere
    S_SHLIB_TEXTURE_STAGE m_aStageOps[kShlibMaxBlendStages];

    TShaderStateTableBlock<shlib_param::kTransformCount> m_Transform;
    TShaderStateTableBlock<shlib_param::kMaterialCount> m_Material;
    TShaderStateTableBlock<shlib_param::kLightCount> m_Light;
    TShaderStateTableBlock<shlib_param::kCameraCount> m_Camera;
    TOptionalStateTableBlock<shlib_param::kOptionalCount> m_Optional;
    TShaderStateTableBlock<shlib_param::kLightSourceCount> m_LightSource;

    S_FLOAT_MATRIX44 m_mL2WT;
    S_FLOAT_VECTOR4 m_aPalette[shlib_param::kPaletteRows];
    S_FLOAT_MATRIX44 m_mL2P;
    S_FLOAT_MATRIX44 m_mW2P;
    S_FLOAT_MATRIX44 m_amW2S[shlib_param::kShadowMatrices];
    S_FLOAT_MATRIX44 m_amP2S[shlib_param::kShadowMatrices];
    S_FLOAT_MATRIX44 m_mWV;
    S_FLOAT_VECTOR4 m_vColourMultiplier;
    S_FLOAT_VECTOR4 m_vDiffuse;
    S_FLOAT_VECTOR4 m_vAmbient;
    S_FLOAT_VECTOR4 m_aTexIdx[2];
    S_FLOAT_VECTOR4 m_aTexBlend[shlib_param::kTexBlendRows];
    S_FLOAT_VECTOR4 m_aScat[shlib_param::kScatRows];

    static CShaderStateManager* s_pCurrent;
};

}  // namespace ovra
