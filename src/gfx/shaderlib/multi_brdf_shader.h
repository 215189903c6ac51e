// The multi-BRDF material shader: up to four BRDF stages taken from the library its shader file
// carries ("SLCB" user data), chosen by index ("MBIdx") or by name through property sets
// ("MBName"), copied into four per-stage parameter arrays with the lookup texture bound; mask and
// dirt textures choose the program variant.
#pragma once

#include "gfx/shaderlib/shader.h"

namespace ovra {

class CMultiBRDFData;
struct S_SHLIB_LCB_DATA;

class CMultiBRDFShader : public CShader {
public:
    enum EParam : uint32_t { kStageNum, kIndices, kDirt, kOffset, kSize, kScale, kAmbient, kParamCount };
    static constexpr uint32_t kStages = 4;
    // Texture usages: the mask and dirt textures, the BRDF lookup texture.
    static constexpr uint32_t kUsageMask = 128;
    static constexpr uint32_t kUsageDirt = 129;
    static constexpr uint32_t kUsageLookup = 130;
    // "MBNum", "MBIdx" (CPU side), "rDirt", "MBOff", "MBSiz", "MBsc", "MBAmb".
    static const S_SHLIB_SHADER_PARAM_DECL_LIST s_ParamDecls;

    CMultiBRDFShader() = default;

    // Holds data (one reference), dropping the one held before.
    void SetMultiBRDFData(CMultiBRDFData* data);
    CMultiBRDFData* pGetMultiBRDFData() const { return m_pData; }
    // Option words of the current record: stage count (0), dirt (-1) and mask (0) coordinate
    // options without one.
    int32_t GetMultiBRDFStageNum() const;
    int32_t GetDirtTexCoordOption() const;
    int32_t GetMaskTexCoordOption() const;
    // Requested option words 1 and 2: -1 no such texture, 0 it shares the base coordinate set, 1 its own.
    void SetDirtTexCoordOption(int32_t option);
    void SetMaskTexCoordOption(int32_t option);
    // Stage s from a BRDF record; null gives the stage no reflectance.
    void SetStageData(uint32_t stage, const S_SHLIB_LCB_DATA* record);

    void InterRelease() override;
    void CommitChanges() override;
    uint32_t GetUIListItemNum(const CShaderParameterAnnotations* annotations) const override;
    uint32_t GetUIListItemString(char* buffer, uint32_t size, const CShaderParameterAnnotations* annotations,
                                 uint32_t index) const override;
    void ValidateParameterID(S_MD_PROPERTYSET* set) override;
    bool Initialize() override;
    void GetTextureUsageTable(CTextureUsageTable& table) override;
    bool IsOptionSettingOK(const uint8_t* candidate, const uint8_t* request) const override;

    const S_FLOAT_VECTOR4* pGetStageSizes() const { return m_aSize; }
    const S_FLOAT_VECTOR4* pGetStageScales() const { return m_aScale; }
    const S_FLOAT_VECTOR4* pGetStageAmbients() const { return m_aAmbient; }
    const S_FLOAT_VECTOR4* pGetStageOffsets() const { return m_aOffset; }
    uint32_t uiGetLookupSampler() const { return m_uiLookupSampler; }

protected:
    // The stage arrays "MBsc" lives in (the environment variant keeps the RGBS maximum in stage 0's w).
    S_FLOAT_VECTOR4* pGetScaleStorage() { return m_aScale; }

private:
    // The option of a texture usage: -1 no stage serves it, 0 its stage shares the base coordinate
    // set (and the blend setting keeps no separate one), 1 otherwise.
    int32_t nCoordinateOption(uint32_t usage) const;
    // "MBName" names looked up into the "MBIdx" elements, stage by stage.
    void ResolveNames(const char* text, uint32_t length, int32_t* indices, uint32_t count);

    S_FLOAT_VECTOR4 m_aSize[kStages] = {};
    S_FLOAT_VECTOR4 m_aScale[kStages] = {};
    S_FLOAT_VECTOR4 m_aAmbient[kStages] = {};
    S_FLOAT_VECTOR4 m_aOffset[kStages] = {};
    CMultiBRDFData* m_pData = nullptr;
    uint32_t m_uiLookupSampler = 0;
};

}  // namespace ovra
