// The NDF material shader: up to four per-stage scale vectors and a stage count for its pixel
// programs; the bound textures choose the variant (a usage-129 stage turns the stages on, a
// usage-130 stage the colour specular map).
#pragma once

#include "gfx/shaderlib/shader.h"

namespace ovra {

class CNDFShader : public CShader {
public:
    enum EParam : uint32_t { kScale, kStageNum, kParamCount };
    static constexpr uint32_t kStages = 4;
    // Texture usages that choose the variant.
    static constexpr uint32_t kUsageStages = 129;
    static constexpr uint32_t kUsageColourSpecular = 130;
    // "Nsc" (float3 x 4) and "NDFNum" (int), both read by the pixel programs.
    static const S_SHLIB_SHADER_PARAM_DECL_LIST s_ParamDecls;

    // "NDFNum" and, with a requested option record, option word 0.
    void SetStageNum(int32_t n);
    // Option word 1 (1 on, 0 off) of the requested record.
    void EnableColorSpecularMap(bool on);

    // "Nsc" attached to its storage with every stage (1, 1, 1), "NDFNum" 0.
    bool Initialize() override;
    // The variant the bound textures ask for, then the shader's own commit.
    void CommitChanges() override;
    // Stage count and colour specular map equal.
    bool IsOptionSettingOK(const uint8_t* candidate, const uint8_t* request) const override;

    const float* pGetScales() const { return m_afScale[0]; }

private:
    float m_afScale[kStages][3] = {};
};

}  // namespace ovra
