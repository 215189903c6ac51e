// The multi-BRDF shader with an environment map: RGBS decoding, Fresnel reflection and environment
// coordinates choose the variant; the map comes from a texture, a cube texture, a texture context or
// an environment texture.
#pragma once

#include "gfx/shaderlib/multi_brdf_shader.h"

namespace ovra {

class CCafeCubeTexture;
class CCafeTexContext;
class CCafeTexture;
class CEnvironmentTexture;

class CMultiBRDFEnvMapShader : public CMultiBRDFShader {
public:
    enum EEnvParam : uint32_t { kReflection = kParamCount, kFresnel, kEnvMatrix, kEnvParamCount };
    // The texture usage of the environment map.
    static constexpr uint32_t kUsageEnvironment = 6;

    CMultiBRDFEnvMapShader();
    ~CMultiBRDFEnvMapShader() override;

    // The multi-BRDF list followed by "MBRl", "MBFt" (float3 x 4) and "mW2E" (float4 x 3).
    static const S_SHLIB_SHADER_PARAM_DECL_LIST* GetLocalParamDeclList();

    // The map and the object that owns it (one reference); a null holder clears both.
    void SetEnvironmentTexture(CCafeTexture* texture);
    void SetEnvironmentTexture(CCafeCubeTexture* cube);
    void SetEnvironmentTexture(CCafeTexContext* context, uint32_t index);
    // Also takes the entry's RGBS range and map type into the options.
    void SetEnvironmentTexture(CEnvironmentTexture* environment, uint32_t index);
    // Option words 6, 4, 5 and 3.
    void EnableRGBS(bool on);
    void EnableFresnelReflection(bool on);
    void EnableEnvironmentCoordinate(bool on);
    void SetMapType(int32_t type);
    // The range of an RGBS-encoded map, also "MBsc" stage 0's w.
    void SetRGBSMaxValue(float value);
    // The first three rows go to "mW2E".
    void SetEnvironmentMatrix(const S_FLOAT_MATRIX44& matrix);

    void SetTextureHandle(uint32_t usage, S_CAFE_TEXCTX_ELEM* element, CResource* resource) override;
    void CommitChanges() override;
    bool Initialize() override;
    void GetTextureUsageTable(CTextureUsageTable& table) override;
    bool IsOptionSettingOK(const uint8_t* candidate, const uint8_t* request) const override;

    S_CAFE_TEXCTX_ELEM* pGetEnvironmentElement() const { return m_pEnvElement; }
    CResource* pGetEnvironmentHolder() const { return m_pEnvHolder; }
    float fGetRGBSMaxValue() const { return m_fRGBSMax; }
    uint32_t uiGetEnvironmentSampler() const { return m_uiEnvSampler; }

private:
    void ReplaceEnvironment(CResource* holder, S_CAFE_TEXCTX_ELEM* element);

    S_FLOAT_MATRIX44 m_mEnvironment;
    CResource* m_pEnvHolder = nullptr;
    S_CAFE_TEXCTX_ELEM* m_pEnvElement = nullptr;
    uint32_t m_uiEnvSampler = 0;
    float m_fRGBSMax = 1.0f;
    S_FLOAT_VECTOR4 m_aReflection[kStages] = {};
    S_FLOAT_VECTOR4 m_aFresnel[kStages] = {};
};

}  // namespace ovra
