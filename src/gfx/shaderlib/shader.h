// One 3-D shader effect of the shader library: the programs of one G1S file chosen by the current
// setting of each of seven kinds and the pass, its samplers named and bound, its parameters passed
// through state tables, and the programs, textures and constants handed to the device's shader
// state manager. Material shaders derive from it and replace some of its virtual operations.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "gfx/g1s/shader_settings.h"
#include "gfx/shaderlib/shader_lib_scene.h"
#include "gfx/shaderlib/shader_state_params.h"
#include "gfx/shaderlib/texture_usage_table.h"

namespace ovra {

class CCafeGraphicsDevice;
class CCafeTexContext;
class CShaderAccessory;
class CShaderFile;
class CShaderLibVertexShader;
class CShaderLibPixelShader;
class CShaderParameterAnnotations;
class CShaderStateManager;
class CShaderStateTable;
class IMemoryAllocator;
struct S_CAFE_TEXCTX_ELEM;
struct S_SHLIB_SHADER_ACCESSORY;

// One property a caller resolves against a shader's parameters: its identifier (rewritten), its name
// and its values (how many: elements of a list, or bytes of a text).
struct S_MD_PROPERTY {
    int16_t sParameterID;
    uint16_t usValueCount;
    const char* pcName;
    const void* pValue;
};
struct S_MD_PROPERTYSET {
    uint32_t uiCount;
    S_MD_PROPERTY* pProperties;
};

class CShader : public CResource {
public:
    // Setting kinds, in the order of the setting indices and the settings mask.
    enum ESettingKind : uint32_t {
        kSettingScene, kSettingInstancing, kSettingSkinning, kSettingMaterial, kSettingTexBlend, kSettingMRT,
        kSettingOption, kSettingKinds
    };
    // Bits of the flags word.
    static constexpr uint32_t kFlagDerived = 1u << 31;
    static constexpr uint32_t kFlagAlphaTextureMode = 1u << 30;
    static constexpr uint32_t kFlagImmediateIndexUpdate = 1u << 29;
    static constexpr uint32_t kFlagProgramsStale = 1u << 28;
    static constexpr uint32_t kFlagIndicesStale = 1u << 27;
    static constexpr uint32_t kFlagOptionRequest = 1u << 26;
    static constexpr uint32_t kFlagTexturesStale = 1u << 25;
    static constexpr uint32_t kFlagTexBlendReselect = 1u << 24;
    static constexpr uint32_t kFlagUsageTableStale = 1u << 23;
    static constexpr uint32_t kFlagTexCoordStale = 1u << 22;
    static constexpr uint32_t kFlagShadowTexturesStale = 1u << 21;
    // Samplers 0-15 plus the entry that takes writes for usages without a sampler.
    static constexpr uint32_t kSamplers = 16;
    static constexpr uint32_t kSamplerSink = 16;
    static constexpr uint32_t kTexCoordSlots = 16;
    // A binding that is not handed to the device.
    static S_CAFE_TEXCTX_ELEM* const kNoBinding;
    // A parameter identifier of a user table carries (slot + 1) above the table-local index.
    static constexpr uint32_t kUserSlotShift = 14;
    static constexpr uint32_t kLocalIDMask = 0x3FFF;

    CShader();
    ~CShader() override;

    // ---- virtual operations, in slot order after the destructor and IsSafe ----
    void InterRelease() override;
    virtual void DeleteAllShaders();
    virtual bool SetSceneSetting(const S_SHLIB_SCENE_SETTING& request);
    virtual bool SetInstancingSetting(const S_SHLIB_INSTANCING_SETTING& request);
    virtual bool SetSkinningSetting(const S_SHLIB_SKINNING_SETTING& request);
    virtual bool SetMaterialSetting(const S_SHLIB_MATERIAL_SETTING& request);
    virtual bool SetTextureBlendSetting(const S_SHLIB_TEXBLEND_SETTING& request);
    virtual bool SetMRTSetting(const S_SHLIB_MRT_SETTING& request);
    virtual bool BeginScene();
    virtual void EndScene();
    virtual uint32_t Begin();
    virtual void End() {}
    virtual bool BeginPass(uint32_t pass);
    virtual void EndPass() { m_nPass = -1; }
    virtual void CommitChanges();
    virtual bool SetIndirectParameter(uint32_t /*index*/, const void* /*value*/, const char* /*name*/) { return false; }
    virtual bool IsPreviousMatrixPaletteRequired() const { return false; }
    virtual bool IsEachPassRequiredCommitChanges() const { return false; }
    virtual CShaderAccessory* GetAccessory(const char* /*name*/) { return nullptr; }
    virtual uint32_t GetUIListItemNum(const CShaderParameterAnnotations* annotations) const;
    virtual uint32_t GetUIListItemString(char* buffer, uint32_t size, const CShaderParameterAnnotations* annotations,
                                         uint32_t index) const;
    virtual const char* GetShaderName() const;
    virtual void ValidateParameterID(S_MD_PROPERTYSET* set);
    virtual void SetTextureHandle(uint32_t /*usage*/, S_CAFE_TEXCTX_ELEM* /*element*/, CResource* /*resource*/) {}
    virtual void SetTextureHandleForVARN(uint32_t usage, S_CAFE_TEXCTX_ELEM* element, CResource* resource)
    {
        SetTextureHandle(usage, element, resource);
    }
    virtual bool Initialize() { return true; }
    virtual void GetTextureUsageTable(CTextureUsageTable& table);
    virtual void OnOptionSettingFailed() {}
    // Whether an option record (big-endian words of the file) serves a requested one.
    virtual bool IsOptionSettingOK(const uint8_t* /*candidate*/, const uint8_t* /*request*/) const { return true; }
    virtual bool SetSceneSettingBody(uint32_t index);
    virtual bool SetInstancingSettingBody(uint32_t index);
    virtual bool SetSkinningSettingBody(uint32_t index);
    virtual bool SetMaterialSettingBody(uint32_t index);
    virtual bool SetTextureBlendSettingBody(uint32_t index);
    virtual bool SetMRTSettingBody(uint32_t index);
    virtual bool SetOptionSettingBody(uint32_t index);

    // ---- creation and programs ----
    // Binds the shader to a device, a file (may be null) and a state manager (null: the device's),
    // builds the parameter table from decls (when given) in the memory of parameterTable, holds up
    // to 4 user tables, and takes the program slot arrays (one slot per program of the file) and the
    // option buffer (twice the file's option record size). False for more than 4 user tables or when
    // Initialize fails; what was taken is released by destruction.
    bool Create(CCafeGraphicsDevice* device, IMemoryAllocator* allocator, CShaderFile* file,
                CShaderStateTable* parameterTable, const S_SHLIB_SHADER_PARAM_DECL_LIST* decls, uint32_t userTableCount,
                CShaderStateTable* const* userTables, CShaderLibVertexShader** vertexPrograms,
                CShaderLibPixelShader** pixelPrograms, void* optionBuffer, CShaderStateManager* manager);
    // Makes every program of the file with its handles and sampler names, then closes the file's
    // data; false (the file left open) when any program fails.
    bool CreateAllShaders();
    // Makes the missing programs of the current combination's passes.
    bool UpdateShader();
    uint32_t GetVertexShaderParameterNum() const;
    uint32_t GetPixelShaderParameterNum() const;
    static bool GetAccessorySize(const CShaderFile* file, uint32_t* size, uint32_t* parameterCount);
    static bool AddAccessorySize(uint32_t count, const S_SHLIB_SHADER_ACCESSORY* records, uint32_t* size,
                                 uint32_t* parameterCount);

    // ---- settings ----
    uint32_t GetSceneSettingNum() const { return uiGetSettingNum(kSettingScene); }
    uint32_t GetInstancingSettingNum() const { return uiGetSettingNum(kSettingInstancing); }
    uint32_t GetSkinningSettingNum() const { return uiGetSettingNum(kSettingSkinning); }
    uint32_t GetMaterialSettingNum() const { return uiGetSettingNum(kSettingMaterial); }
    uint32_t GetTextureBlendSettingNum() const { return uiGetSettingNum(kSettingTexBlend); }
    uint32_t GetMRTSettingNum() const { return uiGetSettingNum(kSettingMRT); }
    uint32_t GetOptionSettingNum() const { return uiGetSettingNum(kSettingOption); }
    // By index: false for an index not below the count; the current index is kept as it is.
    bool SetSceneSetting(uint32_t index) { return bSetSettingIndex(kSettingScene, index); }
    bool SetInstancingSetting(uint32_t index) { return bSetSettingIndex(kSettingInstancing, index); }
    bool SetSkinningSetting(uint32_t index) { return bSetSettingIndex(kSettingSkinning, index); }
    bool SetMaterialSetting(uint32_t index) { return bSetSettingIndex(kSettingMaterial, index); }
    bool SetTextureBlendSetting(uint32_t index) { return bSetSettingIndex(kSettingTexBlend, index); }
    bool SetMRTSetting(uint32_t index) { return bSetSettingIndex(kSettingMRT, index); }
    bool SetOptionSetting(uint32_t index) { return bSetSettingIndex(kSettingOption, index); }
    uint32_t uiGetSettingIndex(ESettingKind kind) const { return m_auiSettingIndex[kind]; }
    uint32_t uiGetSettingsMask() const { return m_uiSettingsMask; }
    bool IsSceneRequired() const { return (m_uiSettingsMask & 1u) != 0; }
    const S_SHLIB_SCENE_SETTING* GetSceneSetting() const { return IsSceneRequired() ? &m_Scene : nullptr; }
    bool IsTextureBlendRequired() const { return (m_uiSettingsMask & (1u << 8)) != 0; }
    const S_SHLIB_TEXBLEND_SETTING* GetTextureBlendSetting() const
    {
        return IsTextureBlendRequired() ? &m_TexBlend : nullptr;
    }
    const S_SHLIB_INSTANCING_SETTING& GetCurrentInstancingSetting() const { return m_Instancing; }
    const S_SHLIB_SKINNING_SETTING& GetCurrentSkinningSetting() const { return m_Skinning; }
    const S_SHLIB_MATERIAL_SETTING& GetCurrentMaterialSetting() const { return m_Material; }
    const S_SHLIB_MRT_SETTING& GetCurrentMRTSetting() const { return m_MRT; }
    // Draw-time requests: true unless a search they needed found nothing compatible.
    bool SetInstancing(uint32_t flags);
    bool SetSkinning(uint32_t weightNum, uint32_t paletteSize, uint32_t flags, uint32_t paletteLimit);
    bool SetMaterial(uint32_t flags, const S_SHLIB_MATERIAL_COLORS& colours);
    // The option records in the caller's buffer (null when the file has none): the selected one and
    // the one derived classes write their requests into (then SetOptionRequest).
    const uint8_t* pGetCurrentOption() const { return m_pCurrentOption; }
    uint8_t* pGetRequestedOption() { return m_pRequestedOption; }
    void SetOptionRequest() { m_uiFlags |= kFlagOptionRequest; }
    bool CommitOptionRequest();
    bool UpdateOptionSetting();

    // ---- drawing ----
    bool SetShaders(uint32_t pass);
    void UpdateShaderIndices();
    void UpdateSamplerInfo(uint32_t pass);
    void UpdateSamplerIndices();
    int32_t nGetPass() const { return m_nPass; }
    uint32_t uiGetFlags() const { return m_uiFlags; }
    void SetFlags(uint32_t bits) { m_uiFlags |= bits; }
    void ClearFlags(uint32_t bits) { m_uiFlags &= ~bits; }
    // The alpha-texture mode and immediate index update switches (set by nothing of the library).
    void SetAlphaTextureMode(bool on) { on ? SetFlags(kFlagAlphaTextureMode) : ClearFlags(kFlagAlphaTextureMode); }
    void SetImmediateIndexUpdate(bool on)
    {
        on ? SetFlags(kFlagImmediateIndexUpdate) : ClearFlags(kFlagImmediateIndexUpdate);
    }
    // The pass-0 index entry and the sampler table of the current combination (null without a file).
    const uint8_t* pGetCurrentIndexEntry() const { return m_pIndexEntry; }
    uint32_t uiGetCurrentSamplerTable() const { return m_uiSamplerTable; }

    // ---- textures and samplers ----
    // Stores a stage description and the draw's texture context (holding it until EndScene) and
    // applies them with SetTexturesBody.
    bool SetTextures(const S_SHLIB_TEXTURE_STAGES& stages, CCafeTexContext* context);
    bool SetTexturesBody(const S_SHLIB_TEXTURE_STAGES& stages, CCafeTexContext* context);
    bool IsBlendTexCoordInOrder(const S_SHLIB_TEXTURE_STAGES& stages) const;
    bool IsShaderTexCoordInOrder(const S_SHLIB_TEXTURE_STAGES& stages) const;
    bool IsSpecularTexCoordInOrder(const S_SHLIB_TEXTURE_STAGES& stages) const;
    uint32_t GetBlendTextures(const S_SHLIB_TEXTURE_STAGES& stages, CCafeTexContext* context, float* coords,
                              S_CAFE_TEXCTX_ELEM** bindings);
    uint32_t GetAlphaTextures(const S_SHLIB_TEXTURE_STAGES& stages, CCafeTexContext* context, float* coords,
                              S_CAFE_TEXCTX_ELEM** bindings);
    void CommitTextures();
    void CommitTexUsageTableBody();
    void CommitTexCoordIndicesBody();
    void GetShadowMapTexture(S_CAFE_TEXCTX_ELEM** bindings);
    void GetShadowMapTexture(CShadowMapper* mapper, S_CAFE_TEXCTX_ELEM** bindings);
    const char* pcGetSamplerName(uint32_t sampler) const { return sampler <= kSamplerSink ? m_apcSamplerName[sampler] : nullptr; }
    S_CAFE_TEXCTX_ELEM* pGetTextureBinding(uint32_t sampler) const
    {
        return sampler <= kSamplerSink ? m_apBinding[sampler] : nullptr;
    }
    void SetTextureBinding(uint32_t sampler, S_CAFE_TEXCTX_ELEM* element)
    {
        if (sampler <= kSamplerSink) {
            m_apBinding[sampler] = element;
        }
    }
    float fGetTexCoordSlot(uint32_t slot) const { return slot < kTexCoordSlots ? m_afTexCoord[slot] : 0.0f; }
    int32_t nGetShadowSamplerIndex() const { return m_nShadowSampler; }
    uint32_t uiGetSamplerCount() const { return m_uiSamplerCount; }
    uint32_t uiGetBlendTextureSlotCount() const { return m_uiBlendSlotCount; }
    uint32_t uiGetBoundTextureCount() const { return m_uiBoundTextureCount; }
    CTextureUsageTable& GetUsageTable() { return m_UsageTable; }
    const CTextureUsageTable& GetUsageTable() const { return m_UsageTable; }
    const S_SHLIB_TEXTURE_STAGES& GetTextureStages() const { return m_Stages; }
    CCafeTexContext* pGetTexContext() const { return m_pTexContext; }

    // ---- parameters ----
    bool SetParameterByName(const char* name, int32_t type, uint32_t count, const void* value);
    bool SetUserParameter(uint32_t id, int32_t type, uint32_t count, const void* value, const char* name);
    // A user table's parameter when the id carries a slot, else the parameter table's.
    bool SetParameter(uint32_t id, int32_t type, uint32_t count, const void* value, const char* name);
    CShaderStateTable* GetParameterStateTable(const char* name, int32_t* id);
    const CShaderStateTable* GetParameterStateTable(const char* name, int32_t* id) const;
    void SetUserStateTable(uint32_t slot, CShaderStateTable* table);
    bool AddUserStateTable(CShaderStateTable* table);
    CShaderStateTable* FindUserStateTable(const S_SHLIB_SHADER_PARAM_DECL_LIST* list) const;
    bool SetDefaultParameters();

    // ---- what the state manager and the device read ----
    CShaderFile* pGetShaderFile() const { return m_pFile; }
    CShaderStateTable* pGetParameterTable() const { return m_pParameterTable; }
    CShaderStateTable* pGetUserStateTable(uint32_t i) const { return i < kShlibUserTables ? m_apUserTable[i] : nullptr; }
    // The optional parameters the shader's programs use (0 without a shader file).
    uint64_t ullGetOptionMask() const { return m_ullOptionMask; }
    // The light needs of the scene setting; null without one.
    const S_SHLIB_LIGHT_SETTING* pGetLightSetting() const { return IsSceneRequired() ? &m_Scene.light : nullptr; }
    CCafeGraphicsDevice* pGetDevice() const { return m_pDevice; }
    CResource* pGetStateManager() const;
    CShaderStateManager* pGetShaderStateManager() const { return m_pStateManager; }
    IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }
    // Rebinding by the device (SetToShader): the references are traded by the caller.
    void SetDeviceBinding(CCafeGraphicsDevice* device, CResource* manager);

protected:
    // What a shader without a file stands in for a file's values with: the optional-parameter mask,
    // the light needs of a scene setting (null: none) and the parameter table.
    void SetOptionMask(uint64_t mask) { m_ullOptionMask = mask; }
    void SetLightSetting(const S_SHLIB_LIGHT_SETTING* setting);
    void SetParameterTable(CShaderStateTable* table) { m_pParameterTable = table; }
    // The sampler a usage's colour slot names in table, held to the sink; the sink without a slot.
    static uint32_t uiSamplerOrSink(const CTextureUsageTable& table, uint32_t usage)
    {
        const CTextureUsageTable::S_SLOT* slot = table.pGetSlot(usage, false);
        return slot != nullptr && slot->uiSampler < kSamplerSink ? slot->uiSampler : kSamplerSink;
    }

    uint32_t uiGetSettingNum(ESettingKind kind) const;
    bool bSetSettingIndex(ESettingKind kind, uint32_t index);
    // The file's record of a kind at an index (the tables were checked at load).
    const uint8_t* pGetSettingRecord(ESettingKind kind, uint32_t index) const;
    // Marks a selection: programs and indices stale.
    void SelectIndex(ESettingKind kind, uint32_t index);
    // The selection and the file's record at the index as the current one.
    template <typename T>
    bool SelectRecord(ESettingKind kind, uint32_t index, T& current, T (*read)(const uint8_t*));
    // Searches the file for a request and selects the index found (the closest record when nothing
    // serves); the found flag.
    template <typename T>
    bool SelectFound(ESettingKind kind, const T& request, int32_t (CShaderFile::*find)(const T&, bool*) const);
    // The texture-blend request of a stage description.
    bool RequestTextureBlend(const S_SHLIB_TEXTURE_STAGES& stages);

private:
    enum class EProgramResult { kOk, kFailedProgram, kFailedUserTable };
    uint32_t uiParameterNum(bool pixel) const;
    template <bool kPixel>
    EProgramResult CreateProgram(uint32_t index);
    // Names the samplers of every index entry that uses pixel program index.
    void BindSamplerNames(uint32_t index);
    void ReleaseTexContext();

    CCafeGraphicsDevice* m_pDevice = nullptr;
    IMemoryAllocator* m_pAllocator = nullptr;
    CShaderFile* m_pFile = nullptr;
    CShaderStateManager* m_pStateManager = nullptr;
    CShaderStateTable* m_pParameterTable = nullptr;
    CShaderStateTable* m_apUserTable[kShlibUserTables] = {};
    CShaderLibVertexShader** m_ppVertexPrograms = nullptr;
    CShaderLibPixelShader** m_ppPixelPrograms = nullptr;
    S_CAFE_TEXCTX_ELEM* m_apBinding[kSamplerSink + 1];
    const char* m_apcSamplerName[kSamplerSink + 1] = {};
    CTextureUsageTable m_UsageTable;
    float m_afTexCoord[kTexCoordSlots] = {};
    S_SHLIB_TEXTURE_STAGES m_Stages = {};
    uint32_t m_uiBoundTextureCount = 0;
    uint32_t m_uiSamplerTable = 0;  // offset in the header block; 0: none
    CCafeTexContext* m_pTexContext = nullptr;
    uint32_t m_uiSettingsMask = 0;
    uint64_t m_ullOptionMask = 0;
    S_SHLIB_SCENE_SETTING m_Scene;
    S_SHLIB_INSTANCING_SETTING m_Instancing;
    S_SHLIB_SKINNING_SETTING m_Skinning;
    S_SHLIB_MATERIAL_SETTING m_Material;
    S_SHLIB_TEXBLEND_SETTING m_TexBlend;
    S_SHLIB_MRT_SETTING m_MRT;
    uint8_t* m_pCurrentOption = nullptr;
    uint8_t* m_pRequestedOption = nullptr;
    uint32_t m_uiBlendSlotCount = 0;
    int32_t m_nShadowSampler = -1;
    uint32_t m_uiSamplerCount = 0;
    uint32_t m_auiSettingIndex[kSettingKinds] = {};
    const uint8_t* m_pIndexEntry = nullptr;
    int32_t m_nPass = -1;
    uint32_t m_uiFlags;
};

}  // namespace ovra
