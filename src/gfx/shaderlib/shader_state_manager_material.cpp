// The material half of the shader state manager: material colours and their sources, skinning
// weights and the palette size, and the packing of texture-stage blend operations.
#include <algorithm>
#include <cstring>

#include "gfx/shaderlib/shader_state_manager.h"

namespace ovra {

namespace shader_state_manager_material {

// The five blend coefficients of each operation.
constexpr float kBlendCoefficients[6][5] = {
    {0, 0, 1, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {0, 1, 1, -1, 0}, {0, 0, 0, 0, 1}, {0, 1, 1, 0, 0},
};
// Highest valid row of kBlendCoefficients; operations are clamped to it before they index the
// table.
constexpr uint32_t kLastBlendOperation = 5;

// bSkin and wmask by weights per vertex.
constexpr int32_t kSkinRows[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
// Row n has its first n components set to 1, one for each stored weight.
constexpr S_FLOAT_VECTOR4 kWeightMasks[4] = {
    {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}};
constexpr uint32_t kMaxWeights = 3;

// Gives a bit as 0 or 1 in float, ready to be used as a blend factor in a source vector.
float Bit(uint32_t field, uint32_t bit) { return ((field >> bit) & 1u) != 0 ? 1.0f : 0.0f; }

// Compares bits, not values: 0.0 and -0.0 count as different, which at worst costs one more
// update.
bool isSame(const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

}  // namespace shader_state_manager_material

namespace ssmm = shader_state_manager_material;
using namespace shlib_param;

// Splits flags into four bits each for diffuse, ambient, specular and emissive, from the lowest
// up. Bit 0 of a group takes the colour from colours, and bit 1 goes into the source vectors.
// Sources are rewritten only when their flags change, but the chosen colours are applied on every
// call.
void CShaderStateManager::SetMaterial(uint32_t flags, const S_SHLIB_MATERIAL_COLORS& colours)
{
    if (flags != m_uiMaterialSources) {
        const uint32_t changed = flags ^ m_uiMaterialSources;
        const uint32_t d = flags & 15u;
        const uint32_t a = (flags >> 4) & 15u;
        const uint32_t s = (flags >> 8) & 15u;
        const uint32_t e = (flags >> 12) & 15u;
        const S_FLOAT_VECTOR4 one = {1.0f, 1.0f, 1.0f, 1.0f};
        // Diffuse and ambient share vDiffSrc, so a change in either rewrites both. For flags 0x12
        // the diffuse group is 2 and the ambient group 1, giving {1, 0, 1, 0}.
        if ((changed & 0xFFu) != 0) {
            SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, vDiffSrc,
                      {ssmm::Bit(d, 1), ssmm::Bit(a, 1), 1.0f - ssmm::Bit(a, 1), 1.0f - ssmm::Bit(d, 1)});
            if ((d & 1u) == 0) {
                SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cDiff, m_vColourMultiplier);
                // The table now holds white times the multiplier, so the unscaled copy must say
                // white too, or SetScaledMaterial would compare against a stale colour.
                m_vDiffuse = one;
            }
            if ((a & 1u) == 0) {
                SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cAmb, m_vColourMultiplier);
                m_vAmbient = one;
            }
        }
        if ((changed & 0xFF00u) != 0) {
            // Stores the whole group, so a set bit 0 or bit 1 alike makes it nonzero.
            SetInt(OVRA_SHLIB_STATE_TABLE_MATERIAL, bSpec, static_cast<int32_t>(s));
            SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, vMatSrc, {ssmm::Bit(s, 1), ssmm::Bit(e, 1), 0.0f, 0.0f});
            if ((s & 1u) == 0) {
                // Specular and emissive fall back to black with alpha 1, as an unused term must
                // add nothing; the multiplier is not applied to them.
                SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cSpec, {0.0f, 0.0f, 0.0f, 1.0f});
            }
            if ((e & 1u) == 0) {
                SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cEmis, {0.0f, 0.0f, 0.0f, 1.0f});
            }
        }
        m_uiMaterialSources = flags;
    }
    if ((flags & 0x1u) != 0) {
        SetDiffuseMaterial(colours.diffuse);
    }
    if ((flags & 0x10u) != 0) {
        SetAmbientMaterial(colours.ambient);
    }
    if ((flags & 0x100u) != 0) {
        SetSpecularMaterial(colours.specular);
    }
    if ((flags & 0x1000u) != 0) {
        SetEmissiveMaterial(colours.emissive);
    }
}

// Keeps the unscaled colour in stored and writes its product with the multiplier to the table. The
// early return compares unscaled colours, so it does not notice a change of the multiplier alone.
void CShaderStateManager::SetScaledMaterial(uint32_t param, S_FLOAT_VECTOR4* stored, const S_FLOAT_VECTOR4& colour)
{
    if (ssmm::isSame(colour, *stored)) {
        return;
    }
    *stored = colour;
    // Stored and marked without a further comparison.
    S_SHLIB_SHADER_PARAM_STATE& state = m_Material.table.GetStates()[param];
    CCafeMath::VectorMultiply(*reinterpret_cast<S_FLOAT_VECTOR4*>(state.value.af), colour, m_vColourMultiplier);
    // The entry must be flagged as holding its value inline, since the product was written
    // straight into the state and not through a setter.
    state.usStorage = OVRA_SHLIB_STORAGE_INLINE;
    m_Material.table.SetModifiedBit(param);
}

void CShaderStateManager::SetDiffuseMaterial(const S_FLOAT_VECTOR4& colour) { SetScaledMaterial(cDiff, &m_vDiffuse, colour); }

void CShaderStateManager::SetAmbientMaterial(const S_FLOAT_VECTOR4& colour) { SetScaledMaterial(cAmb, &m_vAmbient, colour); }

void CShaderStateManager::SetSpecularMaterial(const S_FLOAT_VECTOR4& colour)
{
    SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cSpec, colour);
}

void CShaderStateManager::SetEmissiveMaterial(const S_FLOAT_VECTOR4& colour)
{
    SetFloat4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cEmis, colour);
}

// Sets the loop count, skin switches and weight mask together. Two weights give nBLoop 2, bSkin
// {1, 0} and wmask {1, 1, 0, 0}; anything above 3 is treated as 3.
void CShaderStateManager::SetWeightNum(uint32_t n)
{
    n = uiShlibClampToLimit(n, ssmm::kMaxWeights);
    CShaderOptionalStateTable& optional = m_Optional.table;
    // nBLoop stands for all three parameters in this test, so code that changed it alone would
    // leave the other two out of step.
    if (optional.GetStates()[nBLoop].value.an[0] == static_cast<int32_t>(n)) {
        return;
    }
    SetInt(OVRA_SHLIB_STATE_TABLE_OPTIONAL, nBLoop, static_cast<int32_t>(n));
    optional.SetBoolArray(bSkin, 0, 2, ssmm::kSkinRows[n]);
    SetFloat4(OVRA_SHLIB_STATE_TABLE_OPTIONAL, wmask, ssmm::kWeightMasks[n]);
}

// Resizes the bone palette at three rows per matrix and trims the pending range, so that no row
// past the new end is sent.
void CShaderStateManager::SetMatrixPaletteSize(uint32_t matrices)
{
    const uint32_t rows = 3u * uiShlibClampToLimit(matrices, kPaletteMatrices);
    CShaderStateTable& transform = m_Transform.table;
    S_SHLIB_SHADER_PARAM_STATE& state = transform.GetStates()[mL2W];
    state.usElementCount = static_cast<uint16_t>(rows);
    // The whole pending range lies beyond the new end, so nothing remains to upload and the bit
    // goes too.
    if (rows <= state.usModifiedStart) {
        state.usModifiedStart = 0;
        state.usModifiedCount = 0;
        transform.ClearModifiedBit(mL2W);
    } else {
        // With 20 matrices there are 60 rows: a pending range of 60 rows from row 30 shrinks to
        // 30. The branch above rules out a negative difference.
        state.usModifiedCount = static_cast<uint16_t>(std::min<uint32_t>(state.usModifiedCount, rows - state.usModifiedStart));
    }
}

// Repacks only if a stage within the count has a new operation. Stage 0 is not compared, and a
// lower count with equal operations changes nothing.
void CShaderStateManager::SetTextureBlendOperations(const S_SHLIB_TEXTURE_STAGES& stages)
{
    const uint32_t count = uiShlibClampToLimit(stages.usBlendStageCount, kShlibMaxBlendStages);
    for (uint32_t i = 1; i < count; ++i) {
        if (stages.aStage[i].usColourOp != m_aStageOps[i].usColourOp ||
            stages.aStage[i].usAlphaOp != m_aStageOps[i].usAlphaOp) {
            UpdateTextureBlendOperations(stages);
            return;
        }
    }
}

void CShaderStateManager::UpdateTextureBlendOperations(const S_SHLIB_TEXTURE_STAGES& stages)
{
    const uint32_t count = uiShlibClampToLimit(stages.usBlendStageCount, kShlibMaxBlendStages);
    // Stage 0 has no rows, so a single stage leaves nothing to pack.
    if (count < 2) {
        return;
    }
    S_FLOAT_VECTOR4 rows[kTexBlendRows];
    uint32_t n = 0;
    for (uint32_t i = 1; i < count; ++i) {
        // Remembered for the comparison in SetTextureBlendOperations, which would otherwise repack
        // on every call.
        m_aStageOps[i] = stages.aStage[i];
        const float* C = ssmm::kBlendCoefficients[uiShlibClampToLimit(stages.aStage[i].usColourOp, ssmm::kLastBlendOperation)];
        const float* A = ssmm::kBlendCoefficients[uiShlibClampToLimit(stages.aStage[i].usAlphaOp, ssmm::kLastBlendOperation)];
        // Three rows per stage interleave colour and alpha coefficients. Colour operation 3 with
        // alpha operation 1 gives {0, 1, 0, 1}, {1, 0, 0, -1} and {0, 0, 0, 0}. The 21 rows hold
        // seven stages after stage 0.
        rows[n++] = {C[0], A[0], A[1], C[1]};
        rows[n++] = {C[2], A[2], A[3], C[3]};
        rows[n++] = {C[4], C[4], C[4], A[4]};
    }
    m_Optional.table.SetArrayParameter(texBlend, OVRA_SHLIB_PARAM_FLOAT4, n, rows, m_pDevice);
}

}  // namespace ovra
