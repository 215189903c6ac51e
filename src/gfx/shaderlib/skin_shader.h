// The skin material shader: the object's lighting is rendered into a light map, blurred by a
// separable Gaussian filter (a horizontal pass into a second texture, a vertical one into a third)
// with a variance per colour channel, and sampled blurred by the final pass.
#pragma once

#include "gfx/device/cafe_render_state.h"
#include "gfx/shaderlib/shader.h"

namespace ovra {

class CCafeTexture;
class CCafeVertexDeclaration;
class CCafeVertexStream;

class CSkinShader : public CShader {
public:
    enum EParam : uint32_t { kVariances, kHalfTexel, kOffsets, kWeights, kLightMapHalfTexel, kParamCount };
    static constexpr int32_t kMaxRadius = 7;
    static constexpr uint32_t kTaps = kMaxRadius + 1;
    static constexpr uint32_t kColumns = 4;
    // The texture usage of the light map.
    static constexpr uint32_t kUsageLightMap = 128;
    // Passes of the shader file: the lit pass, the horizontal and vertical blurs, the final pass.
    static constexpr uint32_t kLitFilePass = 0;
    static constexpr uint32_t kHorizontalFilePass = 1;
    static constexpr uint32_t kVerticalFilePass = 2;
    static constexpr uint32_t kFinalFilePass = 3;
    // "gbDis" (CPU side), "gbPix", "gbOff" (float4 x 4), "gbW" (float4 x 8), "vLMOf".
    static const S_SHLIB_SHADER_PARAM_DECL_LIST s_ParamDecls;

    CSkinShader();

    // The light map A, the horizontal blur's target B and the vertical blur's target C; false, with
    // nothing changed, when B is A or C.
    bool SetRenderTargetTextures(CCafeTexture* lightMap, CCafeTexture* intermediate, CCafeTexture* blurred);
    bool SetRenderTargetTextures(CCafeTexture* lightMap, CCafeTexture* intermediate)
    {
        return SetRenderTargetTextures(lightMap, intermediate, lightMap);
    }
    // Option word 0, held to 1-7.
    void SetBlurFilterRadius(int32_t radius);
    int32_t GetBlurFilterRadius() const;
    void EnableRimLighting(bool on);
    bool IsEnabledRimLighting() const;
    // Option word 2: 0 the light map shares the base coordinate set, 1 it has its own.
    void SetLightMapTexCoordOption(int32_t option);
    int32_t GetLightMapTexCoordOption() const;
    // Taps two texels apart; a change forces new weights and offsets.
    void EnableWideBlurSampling(bool on);

    // Column t (0-3) of the weight table for variance v over the current radius.
    void CreateGaussianWeightTable(float variance, uint32_t column);
    // Columns 0-2 from "gbDis", column 3 from the largest of the three.
    void UpdateWeightTable();
    // "gbPix" and the tap offsets of both passes for the cached source size.
    void UpdateOffsetTable();
    // One blur pass of file pass `pass` from source into target with the quad.
    bool DrawBlurPass(CCafeTexture* source, CCafeTexture* target, uint32_t pass);

    void InterRelease() override;
    // Two passes for the caller: the lit pass into the light map, then the final pass.
    uint32_t Begin() override { return 2; }
    bool BeginPass(uint32_t pass) override;
    void EndPass() override;
    void CommitChanges() override;
    bool Initialize() override;
    bool IsOptionSettingOK(const uint8_t* candidate, const uint8_t* request) const override;

    const float (*GetWeights() const)[kColumns] { return m_aafWeight; }
    const float (*GetHorizontalOffsets() const)[2] { return m_aafHOffset; }
    const float (*GetVerticalOffsets() const)[2] { return m_aafVOffset; }
    int32_t nGetCachedWidth() const { return m_nCachedWidth; }
    int32_t nGetCachedHeight() const { return m_nCachedHeight; }
    bool IsWideBlurSampling() const { return m_byWide != 0; }
    CCafeVertexStream* pGetQuadStream() const { return m_pQuadStream; }
    CCafeVertexDeclaration* pGetQuadDeclaration() const { return m_pQuadDecl; }

private:
    // The render states pass 0 changes, as they were before it.
    struct SSavedStates {
        int32_t nCullMode = 0;
        uint8_t byAlphaTest = 0;
        uint8_t byBlend = 0;
        uint8_t byDepthTest = 0;
        uint8_t byDepthWrite = 0;
        uint8_t byColourWrite = 0;
        uint8_t byAlphaWrite = 0;
    };
    // The radius the tables are built for: option word 0 held to 0-7.
    uint32_t uiRadius() const;
    // The states of a pass over the quad or the light map: no depth, no blend, no alpha test, no culling.
    void ApplyPassStates(bool colourWrites);
    // The final blur target's element on the light map's sampler, in the binding and at the device.
    void BindBlurredLightMap();

    CCafeTexture* m_pLightMap = nullptr;
    CCafeTexture* m_pIntermediate = nullptr;
    CCafeTexture* m_pBlurred = nullptr;
    uint8_t m_byWide = 0;
    int32_t m_nCachedWidth = 0;
    int32_t m_nCachedHeight = 0;
    float m_aafWeight[kTaps][kColumns] = {};
    float m_aafHOffset[kTaps][2] = {};
    float m_aafVOffset[kTaps][2] = {};
    CCafeVertexDeclaration* m_pQuadDecl = nullptr;
    CCafeVertexStream* m_pQuadStream = nullptr;
    SSavedStates m_Saved;
};

}  // namespace ovra
