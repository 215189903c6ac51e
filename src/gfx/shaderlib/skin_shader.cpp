// The skin shader's targets, options and blur tables: the three render-target textures, the radius,
// rim-lighting and light-map coordinate options, the Gaussian weights per colour channel and the tap
// offsets of the two blur passes, and the commit that picks the light-map coordinate variant.
#include "gfx/shaderlib/skin_shader.h"

#include <algorithm>
#include <cmath>

#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_stream.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/resources/cafe_vertex_decl.h"
#include "gfx/shaderlib/material_options.h"
#include "gfx/shaderlib/shader_state_table.h"

namespace ovra {

namespace skin_shader {

// Rewrites the blur's weight and offset arrays in place inside the shader object; Initialize hands
// them to the parameter table by reference, so each rewrite is followed by marking the elements
// modified. Weights follow from the variances, the radius, the wide switch and the source width,
// and offsets from the radius, the wide switch and the source size. CommitChanges rebuilds the
// weights once the variances are modified, and DrawBlurPass rebuilds both arrays when its source
// differs in size from the cached one. The entries below must stay in the order of EParam, whose
// values index the parameter states.
constexpr S_SHLIB_SHADER_PARAM_DECL kDecls[] = {
    {"gbDis", 0, OVRA_SHLIB_PARAM_FLOAT3, 0},
    {"gbPix", kShlibParamVertex, OVRA_SHLIB_PARAM_FLOAT2, 0},
    {"gbOff", kShlibParamVertex, OVRA_SHLIB_PARAM_FLOAT4, 4},
    {"gbW", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT4, 8},
    {"vLMOf", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT2, 0},
};
// Option words.
constexpr uint32_t kWordRadius = 0;
constexpr uint32_t kWordRimLighting = 1;
constexpr uint32_t kWordLightMapCoordinate = 2;
// Settings-mask bit: the file has more than one option setting.
constexpr uint32_t kSeveralOptions = 1u << 13;
// Texture-blend flag that keeps a separate light-map coordinate set.
constexpr uint32_t kBlendKeepsOwnCoordinates = 1u << 3;
// A variance (or weight sum) this close to 0 blurs nothing.
constexpr float kEpsilon = 0.0011920929f;
// Start values for weight columns 0 to 2. The 0 gives its column a centre weight of 1 and side
// weights of 0, so that channel is not blurred.
constexpr float kStartVariances[3] = {25.0f, 5.0f, 0.0f};

// The quad over the whole target: position, texture coordinate.
constexpr float kQuad[4][5] = {
    {-1.0f, 1.0f, 0.5f, 0.0f, 0.0f},
    {1.0f, 1.0f, 0.5f, 1.0f, 0.0f},
    {-1.0f, -1.0f, 0.5f, 0.0f, 1.0f},
    {1.0f, -1.0f, 0.5f, 1.0f, 1.0f},
};
// The texture coordinate starts at byte 12, after three 4-byte floats; two more floats make a
// vertex of 20 bytes, the stride EndPass binds the stream with.
constexpr S_GD_VERTEX_ELEMENT kQuadElements[] = {
    {0, 0, kGdDeclFloat3, 0, kGdUsagePosition, 0},
    {0, 12, kGdDeclFloat2, 0, kGdUsageTexcoord, 0},
};

// A texture the blur reads or writes: wrapped, filtered linearly without mip levels.
void PrepareTarget(CCafeTexture* texture)
{
    S_CAFE_TEXCTX_ELEM& e = texture->GetElem();
    e.SetTexAddrMode(OVRA_GD_TEXADDRESS_WRAP, OVRA_GD_TEXADDRESS_WRAP);
    e.SetTexFilterMode(OVRA_GD_TEXFILTER_LINEAR, OVRA_GD_TEXFILTER_LINEAR, OVRA_GD_MIPFILTER_NONE);
}

}  // namespace skin_shader

namespace skin = skin_shader;
namespace mo = material_options;

const S_SHLIB_SHADER_PARAM_DECL_LIST CSkinShader::s_ParamDecls = {nullptr, 0, kParamCount, skin::kDecls};

CSkinShader::CSkinShader() { SetFlags(kFlagDerived); }

bool CSkinShader::SetRenderTargetTextures(CCafeTexture* lightMap, CCafeTexture* intermediate, CCafeTexture* blurred)
{
    // A blur pass samples one texture while rendering into another, so the intermediate one can be
    // neither the first pass's source nor the second's target. The light map and the blurred
    // texture may be the same, since the vertical pass reads only the intermediate one; the
    // two-argument overload relies on this.
    if (intermediate != nullptr && (intermediate == lightMap || intermediate == blurred)) {
        return false;
    }
    // New references are taken before the old ones are released below. In the opposite order,
    // setting a texture again could destroy it when this object held its last reference.
    for (CCafeTexture* t : {lightMap, intermediate, blurred}) {
        if (t != nullptr) {
            AddRefResource(t);
            skin::PrepareTarget(t);
        }
    }
    if (blurred != nullptr) {
        // Half a texel of the blurred texture, the one the final pass samples: a width of 512
        // gives 0.5 / 512, about 0.00098.
        const float half[2] = {0.5f / static_cast<float>(blurred->GetElem().width),
                               0.5f / static_cast<float>(blurred->GetElem().height)};
        SetParameter(kLightMapHalfTexel, OVRA_SHLIB_PARAM_FLOAT2, 1, half, nullptr);
    }
    bReleaseResource(m_pLightMap);
    bReleaseResource(m_pIntermediate);
    bReleaseResource(m_pBlurred);
    m_pLightMap = lightMap;
    m_pIntermediate = intermediate;
    m_pBlurred = blurred;
    return true;
}

// Files a request only, while the getter reads the current word. CommitChanges commits requests
// just for files whose settings mask has kSeveralOptions.
void CSkinShader::SetBlurFilterRadius(int32_t radius)
{
    mo::RequestWord(*this, skin::kWordRadius, std::clamp(radius, 1, kMaxRadius));
}

int32_t CSkinShader::GetBlurFilterRadius() const { return mo::nCurrentWord(*this, skin::kWordRadius, 0); }

void CSkinShader::EnableRimLighting(bool on) { mo::RequestSwitch(*this, skin::kWordRimLighting, on); }

bool CSkinShader::IsEnabledRimLighting() const { return mo::nCurrentWord(*this, skin::kWordRimLighting, 0) != 0; }

void CSkinShader::SetLightMapTexCoordOption(int32_t option)
{
    mo::RequestWord(*this, skin::kWordLightMapCoordinate, option);
}

int32_t CSkinShader::GetLightMapTexCoordOption() const
{
    return mo::nCurrentWord(*this, skin::kWordLightMapCoordinate, 0);
}

uint32_t CSkinShader::uiRadius() const
{
    // The tables hold taps 0-7 whatever the file's option word says.
    return static_cast<uint32_t>(std::clamp(GetBlurFilterRadius(), 0, kMaxRadius));
}

// Switching the spacing makes both tables stale. The modified bit has the next CommitChanges redo
// the weights, and clearing the cached size has the next blur pass redo weights and offsets
// together.
void CSkinShader::EnableWideBlurSampling(bool on)
{
    if ((m_byWide != 0) == on) {
        return;
    }
    m_byWide = on ? 1 : 0;
    CShaderStateTable* table = pGetParameterTable();
    if (table != nullptr && table->uiGetParameterCount() > kVariances &&
        table->GetStates()[kVariances].value.af[0] != 0.0f) {
        table->SetModifiedBit(kVariances);
    }
    m_nCachedWidth = 0;
    m_nCachedHeight = 0;
}

// Fills rows 0 to R of one column with exp(-x² / (2 · variance)), x being the tap's distance from
// the centre, then normalises them. Row 0 is the centre tap; every other row serves two taps, one
// on each side.
void CSkinShader::CreateGaussianWeightTable(float variance, uint32_t column)
{
    if (column >= kColumns) {
        return;
    }
    const uint32_t R = uiRadius();
    m_aafWeight[0][column] = 1.0f;
    // Besides leaving the channel sharp, this branch keeps a zero variance from reaching the
    // division in the exponent.
    if (variance >= -skin::kEpsilon && variance <= skin::kEpsilon) {
        for (uint32_t k = 1; k <= R; ++k) {
            m_aafWeight[k][column] = 0.0f;
        }
        return;
    }
    // Distances are measured as on a source 256 texels wide, so the blur covers the same share of
    // the picture at other widths: 512 gives s = 0.5, and tap 2 then counts as distance 1. While
    // no size is cached s stays 0 and all taps weigh the same, until a blur pass caches a size and
    // rebuilds.
    float s = static_cast<float>(m_nCachedWidth) / 256.0f;
    if (s > 0.0f) {
        s = 1.0f / s;
    }
    float sum = 1.0f;
    for (uint32_t k = 1; k <= R; ++k) {
        // Wide taps lie at 1.5, 3.5, 5.5 texels and so on, the same distances UpdateOffsetTable
        // writes; the two formulas must change together.
        const float x = m_byWide != 0 ? (2.0f * static_cast<float>(k) - 0.5f) * s : static_cast<float>(k) * s;
        const float w = std::exp(-0.5f * x * x / variance);
        m_aafWeight[k][column] = w;
        sum += 2.0f * w;
    }
    // Scales the centre plus twice the side weights to 1, so the blur keeps overall brightness.
    // With width 256, variance 5, radius 1 and narrow taps, w is 0.905 and the sum 2.810, giving
    // 0.356 for the centre and 0.322 for each side.
    if (sum < -skin::kEpsilon || sum > skin::kEpsilon) {
        for (uint32_t k = 0; k <= R; ++k) {
            m_aafWeight[k][column] /= sum;
        }
    }
}

void CSkinShader::UpdateWeightTable()
{
    CShaderStateTable* table = pGetParameterTable();
    if (table == nullptr || table->uiGetParameterCount() < kParamCount) {
        return;
    }
    const float* v = table->GetStates()[kVariances].value.af;
    CreateGaussianWeightTable(v[0], 0);
    CreateGaussianWeightTable(v[1], 1);
    CreateGaussianWeightTable(v[2], 2);
    CreateGaussianWeightTable(std::max({v[0], v[1], v[2]}), 3);
    mo::MarkElements(table, kWeights, 0, kTaps);
}

void CSkinShader::UpdateOffsetTable()
{
    // Without a cached size the divisions below would be by zero; DrawBlurPass stores the size
    // before it calls this.
    if (m_nCachedWidth == 0 || m_nCachedHeight == 0) {
        return;
    }
    const float w = static_cast<float>(m_nCachedWidth);
    const float h = static_cast<float>(m_nCachedHeight);
    const float half[2] = {0.5f / w, 0.5f / h};
    SetParameter(kHalfTexel, OVRA_SHLIB_PARAM_FLOAT2, 1, half, nullptr);
    const uint32_t R = uiRadius();
    for (uint32_t k = 0; k < R; ++k) {
        // Offset row k belongs to weight row k + 1, as the centre tap needs no offset. A wide step
        // ends midway between two texels, where linear filtering averages both, so one tap covers
        // two texels.
        const float step = m_byWide != 0 ? 2.0f * static_cast<float>(k) + 1.5f : static_cast<float>(k + 1);
        m_aafHOffset[k][0] = step / w;
        m_aafHOffset[k][1] = 0.0f;
        m_aafVOffset[k][0] = 0.0f;
        m_aafVOffset[k][1] = step / h;
    }
    // Each float4 register packs two float2 offsets, so the count is rounded up: radius 5 marks 3
    // registers, radius 7 all 4.
    mo::MarkElements(pGetParameterTable(), kOffsets, 0, (R + 1) / 2);
}

bool CSkinShader::Initialize()
{
    if (!CShader::Initialize()) {
        return false;
    }
    // The table keeps referring to these member arrays, so they must stay in place for as long as
    // it uses them.
    if (CShaderStateTable* table = pGetParameterTable()) {
        table->SetDataReference(kOffsets, m_aafHOffset, sizeof(m_aafHOffset));
        table->SetDataReference(kWeights, m_aafWeight, sizeof(m_aafWeight));
        table->SetParameter(kVariances, OVRA_SHLIB_PARAM_FLOAT3, skin::kStartVariances, pGetDevice());
    }
    m_nCachedWidth = 0;
    m_nCachedHeight = 0;
    m_byWide = 0;
    CCafeGraphicsDevice* device = pGetDevice();
    // The null tests let a repeated Initialize keep the existing quad; InterRelease sets both
    // pointers back to null so that it can be created again.
    if (device != nullptr && m_pQuadDecl == nullptr) {
        m_pQuadDecl = device->CreateVertexDeclaration(skin::kQuadElements, 2);
    }
    if (device != nullptr && m_pQuadStream == nullptr) {
        m_pQuadStream = device->CreateVertexStream(skin::kQuad, sizeof(skin::kQuad), OVRA_GD_STREAM_USAGE_STATIC);
    }
    return m_pQuadDecl != nullptr && m_pQuadStream != nullptr;
}

// Settles the option setting first, because the sampler and coordinate lookups depend on it, then
// the weights, so that the base commit can send them. The blurred light map is bound last.
void CSkinShader::CommitChanges()
{
    if ((uiGetSettingsMask() & skin::kSeveralOptions) != 0) {
        CommitOptionRequest();
        UpdateSamplerIndices();
        const CTextureUsageTable::S_SLOT* slot = GetUsageTable().pGetSlot(kUsageLightMap, false);
        const float coordinate =
            slot != nullptr && slot->uiCoordinate < kTexCoordSlots ? fGetTexCoordSlot(slot->uiCoordinate) : 0.0f;
        const S_SHLIB_TEXBLEND_SETTING* blend = GetTextureBlendSetting();
        const bool keep = blend != nullptr && (blend->uiFlags & skin::kBlendKeepsOwnCoordinates) != 0;
        const int32_t option = GetLightMapTexCoordOption();
        // The option follows the coordinate slot in use: a non-zero slot value turns 0 into 1, and
        // a zero one turns 1 back into 0 unless the blend setting keeps separate coordinates. Each
        // switch needs a second option commit to take effect in this call. Other option values are
        // left alone.
        if (coordinate != 0.0f && option == 0) {
            SetLightMapTexCoordOption(1);
            CommitOptionRequest();
        } else if (coordinate == 0.0f && option == 1 && !keep) {
            SetLightMapTexCoordOption(0);
            CommitOptionRequest();
        }
    } else {
        UpdateSamplerIndices();
    }
    CShaderStateTable* table = pGetParameterTable();
    if (table != nullptr && (table->ullGetModifiedMask() & (uint64_t{1} << kVariances)) != 0) {
        UpdateWeightTable();
    }
    CShader::CommitChanges();
    if (nGetPass() == static_cast<int32_t>(kFinalFilePass)) {
        BindBlurredLightMap();
    }
}

bool CSkinShader::IsOptionSettingOK(const uint8_t* candidate, const uint8_t* request) const
{
    return CShader::IsOptionSettingOK(candidate, request) && mo::bEqual(*this, candidate, request, skin::kWordRadius) &&
           mo::bSameZeroness(*this, candidate, request, skin::kWordRimLighting) &&
           mo::bCoordinateServes(*this, candidate, request, skin::kWordLightMapCoordinate);
}

void CSkinShader::InterRelease()
{
    bReleaseResource(m_pQuadDecl);
    bReleaseResource(m_pQuadStream);
    m_pQuadDecl = nullptr;
    m_pQuadStream = nullptr;
    // Three nulls pass the check on the intermediate texture, so this call just releases the
    // textures still held.
    SetRenderTargetTextures(nullptr, nullptr, nullptr);
    CShader::InterRelease();
}

}  // namespace ovra
