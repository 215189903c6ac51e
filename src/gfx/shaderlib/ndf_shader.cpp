// The NDF material shader: its per-stage scales, its stage count and the variant its textures ask for.
#include "gfx/shaderlib/ndf_shader.h"

#include "gfx/shaderlib/material_options.h"
#include "gfx/shaderlib/shader_state_table.h"

namespace ovra {

namespace ndf_shader {

// Chooses the program variant from the textures in use and keeps two pixel parameters, the scales
// and the stage count. Initialize attaches the scale storage and writes the defaults. Each commit,
// when the file has several option settings, turns the two texture usages into option word
// requests before handing over to CShader::CommitChanges, and IsOptionSettingOK says which option
// records satisfy such a request.
constexpr S_SHLIB_SHADER_PARAM_DECL kDecls[] = {
    {"Nsc", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT3, CNDFShader::kStages},
    {"NDFNum", kShlibParamPixel, OVRA_SHLIB_PARAM_INT, 0},
};
// Option words.
constexpr uint32_t kWordStageNum = 0;
constexpr uint32_t kWordColourSpecular = 1;
// Settings-mask bit: the file has more than one option setting.
constexpr uint32_t kSeveralOptions = 1u << 13;

}  // namespace ndf_shader

namespace ndf = ndf_shader;
namespace mo = material_options;

const S_SHLIB_SHADER_PARAM_DECL_LIST CNDFShader::s_ParamDecls = {nullptr, 0, kParamCount, ndf::kDecls};

void CNDFShader::SetStageNum(int32_t n)
{
    SetParameter(kStageNum, OVRA_SHLIB_PARAM_INT, 1, &n, nullptr);
    mo::RequestWord(*this, ndf::kWordStageNum, n);
}

void CNDFShader::EnableColorSpecularMap(bool on) { mo::RequestSwitch(*this, ndf::kWordColourSpecular, on); }

bool CNDFShader::Initialize()
{
    if (!CShader::Initialize()) {
        return false;
    }
    if (CShaderStateTable* table = pGetParameterTable()) {
        // Must come before the kScale SetParameter below, so that the ones land in m_afScale, the
        // array pGetScales returns.
        table->SetDataStorage(kScale, m_afScale, sizeof(m_afScale));
    }
    const int32_t zero = 0;
    SetParameter(kStageNum, OVRA_SHLIB_PARAM_INT, 1, &zero, nullptr);
    const float ones[kStages][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    SetParameter(kScale, OVRA_SHLIB_PARAM_FLOAT3, kStages, ones, nullptr);
    return true;
}

void CNDFShader::CommitChanges()
{
    if ((uiGetSettingsMask() & ndf::kSeveralOptions) != 0) {
        mo::CommitRequestsAndUsage(*this);
        int32_t stages = 0;
        const CShaderStateTable* table = pGetParameterTable();
        // With "NDFNum" at 3 and a usage-129 stage present the count stays 3; with no such stage
        // it is 0. A negative result means that no stage serves the usage.
        if (mo::nStageServing(*this, kUsageStages) >= 0 && table != nullptr && table->uiGetParameterCount() > kStageNum) {
            stages = table->GetStates()[kStageNum].value.an[0];
        }
        // Writes "NDFNum" as well as the option word, so the parameter and the requested variant
        // agree after each of these commits.
        SetStageNum(stages);
        EnableColorSpecularMap(mo::nStageServing(*this, kUsageColourSpecular) >= 0);
        mo::CommitRequestsAndUsage(*this);
    }
    CShader::CommitChanges();
}

bool CNDFShader::IsOptionSettingOK(const uint8_t* candidate, const uint8_t* request) const
{
    return CShader::IsOptionSettingOK(candidate, request) &&
           mo::bEqual(*this, candidate, request, ndf::kWordStageNum) &&
           mo::bEqual(*this, candidate, request, ndf::kWordColourSpecular);
}

}  // namespace ovra
