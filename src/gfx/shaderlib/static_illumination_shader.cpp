// The static-illumination material shader: its colours and the range reciprocal of each channel.
#include "gfx/shaderlib/static_illumination_shader.h"

#include <cmath>

#include "gfx/shaderlib/shader_state_table.h"

namespace ovra {

namespace static_illumination_shader {

// Derives one shader constant from four colours: for each channel, the reciprocal of scale times
// maximum plus emissive minus ambient. Initialize sets the four colours, and CommitChanges
// recomputes the reciprocal when one of them is marked modified, before the base commit. The
// maximum has no stage flag, as it is only an input to this calculation. The entries must keep the
// order of EParam.
constexpr S_SHLIB_SHADER_PARAM_DECL kDecls[] = {
    {"cstAm", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT3, 0},  {"cstRan", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT3, 0},
    {"cstEm", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT3, 0},  {"cstSc", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT3, 0},
    {"cstMax", 0, OVRA_SHLIB_PARAM_FLOAT3, 0},
};
// A range this close to 0 is kept as it is instead of being inverted.
constexpr float kRangeEpsilon = 1.1920929e-05f;

}  // namespace static_illumination_shader

namespace sis = static_illumination_shader;

const S_SHLIB_SHADER_PARAM_DECL_LIST CStaticIlluminationShader::s_ParamDecls = {nullptr, 0, kParamCount, sis::kDecls};

// The range gets no start value, because CommitChanges derives it. Having no parameter table still
// counts as success.
bool CStaticIlluminationShader::Initialize()
{
    if (!CShader::Initialize()) {
        return false;
    }
    CShaderStateTable* table = pGetParameterTable();
    if (table == nullptr) {
        return true;
    }
    const float ambient[3] = {0.15f, 0.15f, 0.15f};
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    const float one[3] = {1.0f, 1.0f, 1.0f};
    table->SetParameter(kAmbient, OVRA_SHLIB_PARAM_FLOAT3, ambient, pGetDevice());
    table->SetParameter(kEmissive, OVRA_SHLIB_PARAM_FLOAT3, zero, pGetDevice());
    table->SetParameter(kScale, OVRA_SHLIB_PARAM_FLOAT3, one, pGetDevice());
    table->SetParameter(kMaximum, OVRA_SHLIB_PARAM_FLOAT3, one, pGetDevice());
    return true;
}

void CStaticIlluminationShader::CommitChanges()
{
    CShaderStateTable* table = pGetParameterTable();
    // The range's own bit is left out, since it is the result and not an input.
    constexpr uint64_t kColours = (1u << kAmbient) | (1u << kEmissive) | (1u << kScale) | (1u << kMaximum);
    if (table != nullptr && table->uiGetParameterCount() >= kParamCount && (table->ullGetModifiedMask() & kColours) != 0) {
        const S_SHLIB_SHADER_PARAM_STATE* s = table->GetStates();
        float range[3];
        for (uint32_t c = 0; c < 3; ++c) {
            float d = std::fma(s[kScale].value.af[c], s[kMaximum].value.af[c], s[kEmissive].value.af[c]) -
                      s[kAmbient].value.af[c];
            // The start colours give 1 · 1 + 0 - 0.15 = 0.85, stored as about 1.176. A negative
            // range is inverted too, so -0.5 becomes -2, while a range of 0 stays 0 and avoids a
            // division by zero.
            if (d < -sis::kRangeEpsilon || d > sis::kRangeEpsilon) {
                d = 1.0f / d;
            }
            range[c] = d;
        }
        table->SetParameter(kRange, OVRA_SHLIB_PARAM_FLOAT3, range, pGetDevice());
    }
    CShader::CommitChanges();
}

}  // namespace ovra
