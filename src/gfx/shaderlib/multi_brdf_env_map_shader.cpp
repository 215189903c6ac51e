// The multi-BRDF shader with an environment map: its map and holder, RGBS range, Fresnel terms,
// environment matrix and option words.
#include "gfx/shaderlib/multi_brdf_env_map_shader.h"


#include "core/system/cafe_system.h"
#include "gfx/resources/cafe_cube_texture.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/shaderlib/environment_texture.h"
#include "gfx/shaderlib/material_options.h"
#include "gfx/shaderlib/shader_state_table.h"

namespace ovra {

namespace multi_brdf_env_map_shader {

// Extends the multi-BRDF shader with one environment map, held through a counted holder object and
// an uncounted element pointer. The SetEnvironmentTexture overloads and SetTextureHandle all end
// in ReplaceEnvironment, while the switches and the map type go into the requested options.
// GetTextureUsageTable records the sampler, and CommitChanges binds the map to it before the base
// commits the rest. The declarations below must keep the order of EEnvParam, since parameters are
// addressed by that index.
constexpr S_SHLIB_SHADER_PARAM_DECL kDecls[] = {
    {"MBRl", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT3, CMultiBRDFShader::kStages},
    {"MBFt", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT3, CMultiBRDFShader::kStages},
    {"mW2E", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT4, 3},
};
// Option words.
constexpr uint32_t kWordMapType = 3;
constexpr uint32_t kWordFresnel = 4;
constexpr uint32_t kWordEnvCoordinate = 5;
// Words 3 to 6 belong to this shader. CMultiBRDFNormalMapEnvMapShader starts its normal-map block
// at word 7, so a further word here would have to move that block as well.
constexpr uint32_t kWordRGBS = 6;
constexpr float kFresnelStart = 0.14f;

}  // namespace multi_brdf_env_map_shader

namespace mbe = multi_brdf_env_map_shader;
namespace mo = material_options;

// Starting from the identity gives "mW2E" defined contents until SetEnvironmentMatrix is called.
CMultiBRDFEnvMapShader::CMultiBRDFEnvMapShader() { CCafeMath::MatrixIdentity(m_mEnvironment); }

CMultiBRDFEnvMapShader::~CMultiBRDFEnvMapShader() { ReplaceEnvironment(nullptr, nullptr); }

// Chains to the base's list and numbers the three added parameters from kParamCount on. The list
// is static, so the returned pointer stays valid; each call writes the same contents again.
const S_SHLIB_SHADER_PARAM_DECL_LIST* CMultiBRDFEnvMapShader::GetLocalParamDeclList()
{
    static S_SHLIB_SHADER_PARAM_DECL_LIST list;
    list = {&s_ParamDecls, kParamCount, static_cast<uint32_t>(kEnvParamCount) - kParamCount, mbe::kDecls};
    return &list;
}

void CMultiBRDFEnvMapShader::ReplaceEnvironment(CResource* holder, S_CAFE_TEXCTX_ELEM* element)
{
    // Referencing the new holder first keeps it alive when it is also the old one. An element
    // without a holder is dropped, because nothing would keep it valid.
    AddRefResource(holder);
    bReleaseResource(m_pEnvHolder);
    m_pEnvHolder = holder;
    m_pEnvElement = holder != nullptr ? element : nullptr;
}

void CMultiBRDFEnvMapShader::SetEnvironmentTexture(CCafeTexture* texture)
{
    ReplaceEnvironment(texture, texture != nullptr ? &texture->GetElem() : nullptr);
}

void CMultiBRDFEnvMapShader::SetEnvironmentTexture(CCafeCubeTexture* cube)
{
    ReplaceEnvironment(cube, cube != nullptr ? &cube->GetElem() : nullptr);
}

void CMultiBRDFEnvMapShader::SetEnvironmentTexture(CCafeTexContext* context, uint32_t index)
{
    ReplaceEnvironment(context, context != nullptr ? context->pGetHandle(index) : nullptr);
}

void CMultiBRDFEnvMapShader::SetEnvironmentTexture(CEnvironmentTexture* environment, uint32_t index)
{
    CCafeTexContext* context = environment != nullptr ? environment->pGetTexContext() : nullptr;
    // The reference goes to the environment texture and not to its context, whose lifetime remains
    // the creator's duty.
    ReplaceEnvironment(environment, context != nullptr ? context->pGetHandle(index) : nullptr);
    const CEnvironmentTexture::S_ENTRY* entry = environment != nullptr ? environment->pGetEntry(index) : nullptr;
    // An index without an entry leaves the RGBS switch, range and map type as they were. An entry
    // with range 4.0 switches RGBS on and puts 4.0 into the scale's w; a range of 0 switches it
    // off.
    if (entry != nullptr) {
        EnableRGBS(entry->fRGBSMax > 0.0f);
        SetRGBSMaxValue(entry->fRGBSMax);
        SetMapType(entry->nMapType);
    }
}

void CMultiBRDFEnvMapShader::EnableRGBS(bool on) { mo::RequestSwitch(*this, mbe::kWordRGBS, on); }

void CMultiBRDFEnvMapShader::EnableFresnelReflection(bool on) { mo::RequestSwitch(*this, mbe::kWordFresnel, on); }

void CMultiBRDFEnvMapShader::EnableEnvironmentCoordinate(bool on)
{
    mo::RequestSwitch(*this, mbe::kWordEnvCoordinate, on);
}

void CMultiBRDFEnvMapShader::SetMapType(int32_t type) { mo::RequestWord(*this, mbe::kWordMapType, type); }

void CMultiBRDFEnvMapShader::SetRGBSMaxValue(float value)
{
    m_fRGBSMax = value;
    pGetScaleStorage()[0].w = value;
    // The value travels in stage 0 of the scale array, so element 0 is marked. SetStageData leaves
    // w alone when it has a record, which keeps this range across a change of BRDF.
    mo::MarkElements(pGetParameterTable(), kScale, 0, 1);
}

void CMultiBRDFEnvMapShader::SetEnvironmentMatrix(const S_FLOAT_MATRIX44& matrix)
{
    // The matrix is dropped silently while the table lacks the parameter or its data, so it has to
    // be set after Initialize.
    CShaderStateTable* table = pGetParameterTable();
    if (table == nullptr || table->uiGetParameterCount() < kEnvParamCount) {
        return;
    }
    auto* rows = static_cast<S_FLOAT_MATRIX44*>(table->pGetData(kEnvMatrix));
    if (rows == nullptr) {
        return;
    }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            rows->m[r][c] = matrix.m[r][c];
        }
    }
    // One element is one row of four floats, so the three rows copied make three elements; the
    // fourth row is not passed on.
    mo::MarkElements(table, kEnvMatrix, 0, 3);
}

void CMultiBRDFEnvMapShader::SetTextureHandle(uint32_t usage, S_CAFE_TEXCTX_ELEM* element, CResource* resource)
{
    if (usage == kUsageEnvironment) {
        // The arguments change places here: holder first, then element. A null resource clears the
        // map even when an element is given.
        ReplaceEnvironment(resource, element);
    }
}

bool CMultiBRDFEnvMapShader::Initialize()
{
    if (!CMultiBRDFShader::Initialize()) {
        return false;
    }
    for (uint32_t s = 0; s < kStages; ++s) {
        m_aReflection[s] = {1.0f, 1.0f, 1.0f, 1.0f};
        m_aFresnel[s] = {mbe::kFresnelStart, mbe::kFresnelStart, mbe::kFresnelStart, mbe::kFresnelStart};
    }
    if (CShaderStateTable* table = pGetParameterTable()) {
        table->SetDataStorage(kReflection, m_aReflection, sizeof(m_aReflection));
        table->SetDataStorage(kFresnel, m_aFresnel, sizeof(m_aFresnel));
        table->SetDataStorage(kEnvMatrix, &m_mEnvironment, sizeof(m_mEnvironment));
    }
    // Comes after the base's set-up because marking the scale needs the data attached there.
    SetRGBSMaxValue(1.0f);
    return true;
}

void CMultiBRDFEnvMapShader::CommitChanges()
{
    // Pending options and shader indices are settled before the binding below, which depends on
    // the sampler recorded for the program's usage table.
    if ((uiGetFlags() & kFlagUsageTableStale) != 0) {
        CommitOptionRequest();
        UpdateShaderIndices();
    }
    SetTextureBinding(m_uiEnvSampler, m_pEnvElement);
    CMultiBRDFShader::CommitChanges();
}

void CMultiBRDFEnvMapShader::GetTextureUsageTable(CTextureUsageTable& table)
{
    // The base fills the table first, so that the environment usage is looked up in the finished
    // table.
    CMultiBRDFShader::GetTextureUsageTable(table);
    m_uiEnvSampler = uiSamplerOrSink(table, kUsageEnvironment);
}

bool CMultiBRDFEnvMapShader::IsOptionSettingOK(const uint8_t* candidate, const uint8_t* request) const
{
    // The map type must match in value, while the three switches need just the same on or off
    // state.
    return CMultiBRDFShader::IsOptionSettingOK(candidate, request) &&
           mo::bEqual(*this, candidate, request, mbe::kWordMapType) &&
           mo::bSameZeroness(*this, candidate, request, mbe::kWordFresnel) &&
           mo::bSameZeroness(*this, candidate, request, mbe::kWordEnvCoordinate) &&
           mo::bSameZeroness(*this, candidate, request, mbe::kWordRGBS);
}

}  // namespace ovra
