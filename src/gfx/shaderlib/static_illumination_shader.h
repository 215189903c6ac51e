// The static-illumination material shader: ambient, emissive, scale and maximum colours set by the
// caller, and the per-channel reciprocal of their range derived from them at every commit.
#pragma once

#include "gfx/shaderlib/shader.h"

namespace ovra {

class CStaticIlluminationShader : public CShader {
public:
    enum EParam : uint32_t { kAmbient, kRange, kEmissive, kScale, kMaximum, kParamCount };
    // "cstAm", "cstRan", "cstEm", "cstSc", "cstMax": float3 each, the last read by no program.
    static const S_SHLIB_SHADER_PARAM_DECL_LIST s_ParamDecls;

    // The colours to their start values: ambient 0.15, emissive 0, scale and maximum 1.
    bool Initialize() override;
    // "cstRan" from the colours when one of them changed, then the shader's own commit.
    void CommitChanges() override;
};

}  // namespace ovra
