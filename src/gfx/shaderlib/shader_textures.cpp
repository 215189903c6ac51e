// The shader object's textures and samplers: sampler names, the usage table, a stage description
// turned into a texture blend request, bindings, coordinate selectors and blend constants, the
// shadow textures, and the commit that hands the bindings to the device.
#include <algorithm>
#include <cstring>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/g1s/shader_file.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/shaderlib/shader.h"
#include "gfx/shaderlib/shader_sampler_layout.h"
#include "gfx/shaderlib/shader_state_manager.h"
#include "gfx/shadow/shadow_mapper.h"

namespace ovra {

namespace shader_textures {

// Texture blend flag bits.
constexpr uint32_t kBlendMoreStages = 0x1;
// With this bit the stage operations reach the program through SetTextureBlendOperations; without
// it RequestTextureBlend compares them with the operations of the selected setting.
constexpr uint32_t kBlendOpsAsConstants = 0x2;
constexpr uint32_t kBlendCoordRemap = 0x8;
// Programs with this bit read vSpMap, so SetTexturesBody can steer the specular source, or turn it
// off, without another selection.
constexpr uint32_t kBlendSpecularSwitch = 0x10;
// The specular texture gets a binding of its own, in the slot directly behind the blend stages.
constexpr uint32_t kBlendSpecularMap = 0x20;
constexpr uint32_t kBlendSpecularInStage0 = 0x40;
constexpr uint32_t kBlendSpecularCoord = 0x80;
constexpr uint32_t kBlendAlphaMap = 0x100;
constexpr uint32_t kBlendCoordRemap2 = 0x200;
// Either remap bit is enough: the program then takes its coordinates from texIdx, and stages may
// use them in any order.
constexpr uint32_t kBlendAnyRemap = kBlendCoordRemap | kBlendCoordRemap2;
// Alpha usages of stage 0 the constants tell apart.
constexpr uint16_t kAlphaUsageOne = 1;
constexpr uint16_t kAlphaUsageSpecular = 2;
constexpr uint16_t kAlphaUsageSigned = 4;
// Files compiled before this revision read the specular-alpha vector at half scale.
constexpr int32_t kHalfScaleRevision = 0x10010;
// The coordinate selector constant holds two float4.
constexpr uint32_t kTexIdxSlots = 8;

// The first and last components belong together: 255/127 * a - 128/127 gives 0 at a = 128/255 and
// 1 at a = 1. Users copy the vector before scaling it.
const S_FLOAT_VECTOR4 kSignedAlphaMap = {-128.0f / 127.0f, 255.0f / 128.0f, 0.0f, 255.0f / 127.0f};

// A null context yields a null element, so callers can unbind a slot without a case of their own.
S_CAFE_TEXCTX_ELEM* pElement(CCafeTexContext* context, uint32_t texture)
{
    return context != nullptr ? context->pGetHandle(texture) : nullptr;
}

// The clamp keeps loops over aStage inside the array, whatever count the description carries.
uint32_t uiStageCount(const S_SHLIB_TEXTURE_STAGES& stages)
{
    return std::min<uint32_t>(stages.usStageCount, kShlibMaxTextureStages);
}

// Blend stages are the first ones of the description. With 5 stages of which 2 are blend stages,
// stages 0-1 are blended and stages 2-4 are matched to samplers through the usage table.
uint32_t uiBlendCount(const S_SHLIB_TEXTURE_STAGES& stages)
{
    return std::min<uint32_t>(stages.usBlendStageCount, uiStageCount(stages));
}

}  // namespace shader_textures

namespace st = shader_textures;

// Rebuilds the sampler names and counts for the current file, blend setting and shadow mode.
// GetBlendTextures returns the slot count stored here, and GetShadowMapTexture binds at the shadow
// sampler stored here.
void CShader::UpdateSamplerIndices()
{
    // Cleared first because the callback only writes the samplers it visits; a name from the
    // previous layout would otherwise remain.
    std::fill_n(m_apcSamplerName, kSamplers, nullptr);
    const shader_sampler_layout::SCounts counts = shader_sampler_layout::ForEachSampler(
        m_pFile, m_TexBlend, m_Scene.uiShadowMode, m_uiSamplerTable,
        [this](uint32_t sampler, const char* name) { m_apcSamplerName[sampler] = name; });
    // A layout without a shadow sampler has nothing to fetch, so a pending fetch is dropped.
    // Otherwise a moved shadow sampler, say from 4 to 5, or a changed sampler count asks for the
    // shadow textures to be bound again. The comparison needs the old members, which is why they
    // are overwritten only afterwards.
    if (counts.nShadowSampler < 0) {
        m_uiFlags &= ~kFlagShadowTexturesStale;
    } else if ((m_uiFlags & kFlagShadowTexturesStale) != 0 || counts.nShadowSampler != m_nShadowSampler ||
               counts.uiSamplerCount != m_uiSamplerCount) {
        m_uiFlags |= kFlagShadowTexturesStale;
    }
    m_nShadowSampler = counts.nShadowSampler;
    m_uiSamplerCount = counts.uiSamplerCount;
    m_uiBlendSlotCount = counts.uiBlendSlotCount;
}

// Enters each sampler record under its colour usage and its alpha usage; usage 0 means none.
// Entries are added to whatever the table already holds, and nothing is added without a file or
// sampler table.
void CShader::GetTextureUsageTable(CTextureUsageTable& table)
{
    if (m_pFile == nullptr || m_uiSamplerTable == 0) {
        return;
    }
    const uint32_t records = m_pFile->GetSamplerCount(m_uiSamplerTable);
    for (uint32_t r = 0; r < records; ++r) {
        const S_SHLIB_SAMPLER_INFO info = m_pFile->GetSampler(m_uiSamplerTable, r);
        if (info.sTextureUsage != 0) {
            table.SetUsage(static_cast<uint16_t>(info.sTextureUsage), info.sSamplerIndex, info.sTexCoordSlot,
                           info.pcName);
        }
        // A record whose alpha usage equals its colour usage is entered once, as a colour usage
        // only.
        if (info.sAlphaTextureUsage != 0 && info.sAlphaTextureUsage != info.sTextureUsage) {
            table.SetAlphaUsage(static_cast<uint16_t>(info.sAlphaTextureUsage), info.sSamplerIndex,
                                info.sTexCoordSlot, info.pcName);
        }
    }
}

// Keeps a copy of the description and a counted reference to the context, then selects the blend
// and sets its constants at once. The textures themselves are gathered later, by CommitTextures.
bool CShader::SetTextures(const S_SHLIB_TEXTURE_STAGES& stages, CCafeTexContext* context)
{
    m_Stages = stages;
    if (context != m_pTexContext) {
        if (context != nullptr) {
            // The new context is referenced before the old one is released. Passing the context
            // already held changes no count.
            context->uiIncRef();
        }
        ReleaseTexContext();
        m_pTexContext = context;
    }
    m_uiFlags |= kFlagTexturesStale | kFlagTexBlendReselect;
    return SetTexturesBody(m_Stages, m_pTexContext);
}

// ---- coordinate order ----

bool CShader::IsBlendTexCoordInOrder(const S_SHLIB_TEXTURE_STAGES& stages) const
{
    // Stage i has to use coordinate i: coordinates 0, 1, 2 are in order, while 0, 2 fail at stage
    // 1. Without blend stages the result is true.
    for (uint32_t i = 0; i < st::uiBlendCount(stages); ++i) {
        if (stages.aStage[i].usTexCoord != i) {
            return false;
        }
    }
    return true;
}

// Checks the stages behind the blend stages against the coordinate the usage table recorded for
// their sampler. A usage the table lacks, or a slot without a coordinate, puts no demand on the
// stage.
bool CShader::IsShaderTexCoordInOrder(const S_SHLIB_TEXTURE_STAGES& stages) const
{
    for (uint32_t s = st::uiBlendCount(stages); s < st::uiStageCount(stages); ++s) {
        const S_SHLIB_TEXTURE_STAGE& stage = stages.aStage[s];
        for (const CTextureUsageTable::S_SLOT* slot :
             {m_UsageTable.pGetSlot(stage.usUsage, false), m_UsageTable.pGetSlot(stage.usAlphaUsage, true)}) {
            if (slot != nullptr && slot->uiCoordinate < CTextureUsageTable::kNoCoordinate &&
                slot->uiCoordinate != stage.usTexCoord) {
                return false;
            }
        }
    }
    return true;
}

bool CShader::IsSpecularTexCoordInOrder(const S_SHLIB_TEXTURE_STAGES& stages) const
{
    // Without a valid specular stage there is no coordinate to disagree about.
    if (stages.sSpecularStage < 0 || static_cast<uint32_t>(stages.sSpecularStage) >= kShlibMaxTextureStages) {
        return true;
    }
    const uint32_t coord = stages.aStage[stages.sSpecularStage].usTexCoord;
    const uint32_t f = m_TexBlend.uiFlags;
    // Here the specular texture has a coordinate of its own, so the stage must match the one in
    // the usage table; a missing slot counts as out of order. In the other cases only coordinate 0
    // is in order.
    if ((f & st::kBlendSpecularCoord) != 0 && (f & (st::kBlendSpecularInStage0 | st::kBlendAlphaMap)) == 0) {
        const CTextureUsageTable::S_SLOT* slot = m_UsageTable.pGetSlot(st::kAlphaUsageSpecular, true);
        return slot != nullptr && slot->uiCoordinate == coord;
    }
    return coord == 0;
}

// ---- the texture blend request ----

bool CShader::RequestTextureBlend(const S_SHLIB_TEXTURE_STAGES& stages)
{
    const uint32_t n = st::uiBlendCount(stages);
    const S_SHLIB_TEXTURE_STAGE& stage0 = stages.aStage[0];
    const S_SHLIB_TEXBLEND_SETTING& cur = m_TexBlend;
    const uint32_t F = cur.uiFlags;
    const uint32_t C = cur.uiStageNum;
    const int32_t spec = stages.sSpecularStage;
    const bool blendInOrder = IsBlendTexCoordInOrder(stages);
    const bool shaderInOrder = IsShaderTexCoordInOrder(stages);
    const bool specInOrder = IsSpecularTexCoordInOrder(stages);
    const bool remap = (F & st::kBlendAnyRemap) != 0;

    const auto positiveSpecularServes = [&] { return (F & st::kBlendSpecularMap) != 0 && (remap || specInOrder); };
    // A selected setting of 3 stages serves a request for 2 only with kBlendMoreStages; without
    // that bit the counts must be equal.
    bool serves = ((F & st::kBlendMoreStages) != 0 && n <= C) || n == C;
    // Stage 0 is left out of the operation comparison below and has this test instead: a setting
    // with alpha operation 0 there cannot serve a stage that wants one, unless its alpha is the
    // specular source.
    if (serves && n > 0) {
        serves = !(stage0.usAlphaUsage != st::kAlphaUsageSpecular && cur.aStage[0].sAlphaOp == 0 &&
                   stage0.usAlphaOp != 0);
    }
    serves = serves && ((F & st::kBlendAlphaMap) != 0 || stage0.usAlphaUsage != st::kAlphaUsageSigned);
    // Operations that are not constants are part of the program, so one difference in stages 1 and
    // up rules the setting out.
    if (serves && (F & st::kBlendOpsAsConstants) == 0) {
        for (uint32_t s = 1; s < n && s < kShlibTexBlendStages; ++s) {
            if (static_cast<int16_t>(stages.aStage[s].usColourOp) != cur.aStage[s].sColorOp ||
                static_cast<int16_t>(stages.aStage[s].usAlphaOp) != cur.aStage[s].sAlphaOp) {
                serves = false;
            }
        }
    }
    serves = serves && (remap || blendInOrder);
    serves = serves && (st::uiStageCount(stages) <= n || remap || shaderInOrder);
    if (serves) {
        // A specular stage outside the blend stages needs a specular map binding, and a remap or a
        // matching coordinate with it. Stage 0 counts as outside when there are no blend stages.
        if (spec > 0 || (spec == 0 && n == 0)) {
            serves = positiveSpecularServes();
        } else if (spec < 0) {
            // Without a specular stage the program must either be able to switch specular off or
            // not read a specular texture at all.
            serves = (F & st::kBlendSpecularSwitch) != 0 ||
                     (F & (st::kBlendSpecularMap | st::kBlendSpecularInStage0)) == 0;
        } else if ((F & st::kBlendSpecularCoord) != 0 && !remap) {
            serves = false;
        } else {
            // Specular in blend stage 0 is served by a program with any of these three bits.
            serves = (F & (st::kBlendSpecularMap | st::kBlendSpecularInStage0 | st::kBlendAlphaMap)) != 0;
        }
    }
    if (serves) {
        return true;
    }
    S_SHLIB_TEXBLEND_SETTING request{};
    const auto positiveFlags = [&]() -> uint32_t {
        const uint32_t coord = spec >= 0 && static_cast<uint32_t>(spec) < kShlibMaxTextureStages
                                   ? stages.aStage[spec].usTexCoord
                                   : 0u;
        // A specular stage on coordinate 3 asks for 0x20 | 0x80 = 0xA0; on coordinate 0 the map
        // bit 0x20 alone is enough.
        return coord != 0 ? (st::kBlendSpecularMap | st::kBlendSpecularCoord) : st::kBlendSpecularMap;
    };
    if (spec > 0 || (spec == 0 && n == 0)) {
        request.uiFlags = positiveFlags();
    } else if (spec == 0) {
        // Signed alpha in stage 0 asks for the alpha map bit in place of the specular one.
        request.uiFlags = stage0.usAlphaUsage == st::kAlphaUsageSigned ? st::kBlendAlphaMap : st::kBlendSpecularInStage0;
    }
    if (!blendInOrder) {
        request.uiFlags |= st::kBlendCoordRemap;
    }
    request.uiStageNum = n;
    // The count above is n itself, but operations are copied only as far as the request has room
    // for them.
    for (uint32_t s = 0; s < n && s < kShlibTexBlendStages; ++s) {
        request.aStage[s] = {static_cast<int16_t>(stages.aStage[s].usColourOp),
                             static_cast<int16_t>(stages.aStage[s].usAlphaOp)};
    }
    bool found = SetTextureBlendSetting(request);
    // The first request asks for a remap only when the blend stages are out of order. If the
    // setting now selected has no remap and the other stages or the specular stage need one, a
    // second request adds it, and its result replaces the first.
    if ((m_TexBlend.uiFlags & st::kBlendAnyRemap) == 0 && (!shaderInOrder || !specInOrder)) {
        request.uiFlags |= st::kBlendCoordRemap;
        found = SetTextureBlendSetting(request);
    }
    return found;
}

bool CShader::SetTexturesBody(const S_SHLIB_TEXTURE_STAGES& stages, CCafeTexContext* context)
{
    bool result = true;
    // The reselect flag makes the search run once per SetTextures, and only while this setting's
    // upper mask bit is set. It is cleared before the request; the constants below then follow the
    // flags of the setting selected by it.
    if ((m_uiSettingsMask & (2u << (2 * kSettingTexBlend))) != 0 && (m_uiFlags & kFlagTexBlendReselect) != 0) {
        m_uiFlags &= ~kFlagTexBlendReselect;
        result = RequestTextureBlend(stages);
    }
    if (m_pStateManager == nullptr) {
        return result;
    }
    CShaderStateManager& manager = *m_pStateManager;
    CShaderOptionalStateTable* optional = manager.pGetOptionalTable();
    // Without a context the program is told that it has no stages, whatever the description says.
    const float stageNum = context != nullptr ? static_cast<float>(stages.usBlendStageCount) : 0.0f;
    optional->SetParameter(shlib_param::nStageNum, OVRA_SHLIB_PARAM_FLOAT, &stageNum, m_pDevice);
    const uint32_t f = m_TexBlend.uiFlags;
    if ((f & st::kBlendOpsAsConstants) != 0) {
        manager.SetTextureBlendOperations(stages);
    }
    // Three cases: no specular stage gives (0, 0, 1, 1), specular inside blend stage 0 gives (0,
    // 1, 0, 1), and a specular map of its own keeps the initial (1, 0, 1, 0).
    if ((f & st::kBlendSpecularSwitch) != 0) {
        S_FLOAT_VECTOR4 spMap{1.0f, 0.0f, 1.0f, 0.0f};
        if (stages.sSpecularStage < 0) {
            spMap = {0.0f, 0.0f, 1.0f, 1.0f};
        } else if (stages.sSpecularStage == 0 && stages.usBlendStageCount != 0 &&
                   (f & (st::kBlendSpecularInStage0 | st::kBlendAlphaMap)) != 0) {
            spMap = {0.0f, 1.0f, 0.0f, 1.0f};
        }
        optional->SetParameter(shlib_param::vSpMap, OVRA_SHLIB_PARAM_FLOAT4, &spMap, m_pDevice);
    }
    if ((f & (st::kBlendOpsAsConstants | st::kBlendAlphaMap)) != 0) {
        // The initial value serves usage 1 and any usage not listed below; usage 0 has its own
        // vector.
        S_FLOAT_VECTOR4 saMap{1.0f, 1.0f, 0.0f, 0.0f};
        switch (stages.aStage[0].usAlphaUsage) {
            case st::kAlphaUsageSigned: saMap = st::kSignedAlphaMap; break;
            case st::kAlphaUsageSpecular: saMap = {0.0f, 0.0f, 1.0f, 1.0f}; break;
            case 0: saMap = {1.0f, 0.0f, 1.0f, 0.0f}; break;
            default: break;
        }
        // For files older than the revision each component is halved, so (1, 1, 0, 0) is set as
        // (0.5, 0.5, 0, 0).
        if (m_pFile != nullptr &&
            static_cast<int32_t>(m_pFile->GetHeader().uiGet(S_G1S_FILEHEADER::kCompilerRevision)) < st::kHalfScaleRevision) {
            CCafeMath::VectorScale(saMap, saMap, 0.5f);
        }
        optional->SetParameter(shlib_param::vSAMap, OVRA_SHLIB_PARAM_FLOAT4, &saMap, m_pDevice);
    }
    return result;
}

// ---- gathering ----

uint32_t CShader::GetBlendTextures(const S_SHLIB_TEXTURE_STAGES& stages, CCafeTexContext* context, float* coords,
                                   S_CAFE_TEXCTX_ELEM** bindings)
{
    const uint32_t n = std::min<uint32_t>(m_TexBlend.uiStageNum, kShlibTexBlendStages);
    const uint32_t blend = st::uiBlendCount(stages);
    // Slot 0 gets a defined coordinate even when the setting has no stages and neither loop runs.
    coords[0] = 0.0f;
    uint32_t i = 0;
    if (context != nullptr) {
        // Bounded by both counts. With a setting of 4 stages and 2 blend stages, slots 0 and 1
        // take their textures here, and the loop below gives slots 2 and 3 null bindings with
        // coordinates 2 and 3.
        for (; i < std::min(n, blend); ++i) {
            bindings[i] = st::pElement(context, stages.aStage[i].usTexture);
            coords[i] = static_cast<float>(stages.aStage[i].usTexCoord);
        }
    }
    for (; i < n; ++i) {
        bindings[i] = nullptr;
        coords[i] = static_cast<float>(i);
    }
    const uint32_t f = m_TexBlend.uiFlags;
    if ((f & st::kBlendSpecularMap) != 0 && n < kSamplers) {
        const int32_t spec = stages.sSpecularStage;
        const bool hasSpec = spec >= 0 && static_cast<uint32_t>(spec) < kShlibMaxTextureStages;
        // Specular that is read from blend stage 0 is already bound there, so the separate slot
        // stays null.
        const bool inStage0 = spec == 0 && stages.usBlendStageCount != 0 &&
                              (f & (st::kBlendSpecularInStage0 | st::kBlendAlphaMap)) != 0;
        bindings[n] = context != nullptr && hasSpec && !inStage0 ? st::pElement(context, stages.aStage[spec].usTexture)
                                                                 : nullptr;
        if ((f & st::kBlendSpecularCoord) != 0) {
            coords[n] = hasSpec ? static_cast<float>(stages.aStage[spec].usTexCoord) : 0.0f;
        }
    }
    // The slot count of the sampler layout, as UpdateSamplerIndices stored it, not the number of
    // textures found above.
    return m_uiBlendSlotCount;
}

// Gathers only the stages that contribute alpha and packs them into consecutive slots. Returns how
// many leading slots it accounts for, cleared ones included.
uint32_t CShader::GetAlphaTextures(const S_SHLIB_TEXTURE_STAGES& stages, CCafeTexContext* context, float* coords,
                                   S_CAFE_TEXCTX_ELEM** bindings)
{
    CShaderOptionalStateTable* optional = m_pStateManager != nullptr ? m_pStateManager->pGetOptionalTable() : nullptr;
    const auto setStageNum = [&](float value) {
        if (optional != nullptr) {
            optional->SetParameter(shlib_param::nStageNum, OVRA_SHLIB_PARAM_FLOAT, &value, m_pDevice);
        }
    };
    const uint32_t total = st::uiStageCount(stages);
    const uint32_t n = std::min<uint32_t>(m_TexBlend.uiStageNum, kShlibTexBlendStages);
    if (total == 0) {
        setStageNum(0.0f);
        return 0;
    }
    // The setting's slots are emptied and still counted.
    if (context == nullptr) {
        std::fill_n(bindings, n, nullptr);
        std::fill_n(coords, n, 0.0f);
        return n;
    }
    const S_SHLIB_TEXTURE_STAGE& stage0 = stages.aStage[0];
    uint32_t count = 0;
    // Stage 0 takes slot 0 only with one of these two usages; otherwise the first matching later
    // stage gets it.
    if (stage0.usAlphaUsage == st::kAlphaUsageOne || stage0.usAlphaUsage == st::kAlphaUsageSigned) {
        S_FLOAT_VECTOR4 saMap = stage0.usAlphaUsage == st::kAlphaUsageOne ? S_FLOAT_VECTOR4{1.0f, 1.0f, 0.0f, 0.0f}
                                                                          : st::kSignedAlphaMap;
        if (stage0.usAlphaUsage == st::kAlphaUsageSigned && m_pFile != nullptr &&
            static_cast<int32_t>(m_pFile->GetHeader().uiGet(S_G1S_FILEHEADER::kCompilerRevision)) < st::kHalfScaleRevision) {
            CCafeMath::VectorScale(saMap, saMap, 0.5f);
        }
        if (optional != nullptr) {
            optional->SetParameter(shlib_param::vSAMap, OVRA_SHLIB_PARAM_FLOAT4, &saMap, m_pDevice);
        }
        bindings[0] = st::pElement(context, stage0.usTexture);
        coords[0] = static_cast<float>(stage0.usTexCoord);
        count = 1;
    }
    bool outOfOrder = false;
    constexpr uint16_t kAlphaOpModulate = 4;
    // Stages are packed, so slot and stage numbers can differ. If stage 0 is taken and stages 1
    // and 3 match with coordinates 1 and 3, stage 3 lands in slot 2; coordinate 3 is not 2, so a
    // remap is needed.
    for (uint32_t s = 1; s < total && count < kSamplers; ++s) {
        const S_SHLIB_TEXTURE_STAGE& stage = stages.aStage[s];
        if (stage.usAlphaUsage == st::kAlphaUsageOne && stage.usAlphaOp == kAlphaOpModulate) {
            coords[count] = static_cast<float>(stage.usTexCoord);
            bindings[count] = st::pElement(context, stage.usTexture);
            outOfOrder = outOfOrder || stage.usTexCoord != count;
            ++count;
        }
    }
    setStageNum(static_cast<float>(count));
    const uint32_t F = m_TexBlend.uiFlags;
    if ((m_uiSettingsMask & (2u << (2 * kSettingTexBlend))) != 0 && (m_uiFlags & kFlagTexBlendReselect) != 0) {
        m_uiFlags &= ~kFlagTexBlendReselect;
        const bool signedAlpha = stage0.usAlphaUsage == st::kAlphaUsageSigned;
        // A new setting is requested when the selected one has too few stages, has too many
        // without kBlendMoreStages, or lacks the alpha map or remap these stages need.
        if (count > n || (count < n && (F & st::kBlendMoreStages) == 0) ||
            (signedAlpha && (F & st::kBlendAlphaMap) == 0) || (outOfOrder && (F & st::kBlendAnyRemap) == 0)) {
            S_SHLIB_TEXBLEND_SETTING request{};
            request.uiFlags = (signedAlpha ? st::kBlendAlphaMap : 0u) | (outOfOrder ? st::kBlendCoordRemap : 0u);
            request.uiStageNum = count;
            for (S_SHLIB_TEXBLEND_STAGE& op : request.aStage) {
                op = {kAlphaOpModulate, kAlphaOpModulate};
            }
            SetTextureBlendSetting(request);
        }
    }
    // Slots the setting had beyond the gathered ones are emptied. With 2 gathered and n = 4, slots
    // 2 and 3 become null and 4 is returned.
    for (uint32_t i = count; i < n; ++i) {
        bindings[i] = nullptr;
        coords[i] = 0.0f;
    }
    return std::max(count, n);
}

// ---- committing ----

void CShader::CommitTexUsageTableBody()
{
    const uint32_t total = st::uiStageCount(m_Stages);
    // Starts behind the blend stages, whose bindings the gathering has already written. One stage
    // may feed two samplers, through its colour and its alpha usage.
    for (uint32_t s = st::uiBlendCount(m_Stages); s < total; ++s) {
        const S_SHLIB_TEXTURE_STAGE& stage = m_Stages.aStage[s];
        CTextureUsageTable::S_SLOT* colour = m_UsageTable.pGetSlot(stage.usUsage, false);
        CTextureUsageTable::S_SLOT* alpha = m_UsageTable.pGetSlot(stage.usAlphaUsage, true);
        S_CAFE_TEXCTX_ELEM* texture = st::pElement(m_pTexContext, stage.usTexture);
        const float coord = static_cast<float>(stage.usTexCoord);
        // A sampler or coordinate slot the table holds past the shader's own goes to the sink entry.
        for (CTextureUsageTable::S_SLOT* slot : {colour, alpha}) {
            if (slot == nullptr) {
                continue;
            }
            slot->uiStage = s;
            const uint32_t sampler = std::min<uint32_t>(slot->uiSampler, kSamplerSink);
            m_apBinding[sampler] = texture;
            m_apcSamplerName[sampler] = sampler < kSamplerSink ? slot->pcName : nullptr;
            // Slots without a usable coordinate still get their texture; only the selector entry
            // is skipped.
            if (slot->uiCoordinate < kTexCoordSlots) {
                m_afTexCoord[slot->uiCoordinate] = coord;
            }
        }
    }
    // Coordinates may have been rewritten above, so the selector constant must be compared again;
    // CommitTextures does that after this call.
    if (m_UsageTable.usGetCoordinateCount() != 0) {
        m_uiFlags |= kFlagTexCoordStale;
    }
}

void CShader::CommitTexCoordIndicesBody()
{
    // Cleared before the early returns: without a remap bit, a state manager or storage for texIdx
    // there is nothing to upload.
    m_uiFlags &= ~kFlagTexCoordStale;
    if ((m_TexBlend.uiFlags & st::kBlendAnyRemap) == 0 || m_pStateManager == nullptr) {
        return;
    }
    CShaderOptionalStateTable* optional = m_pStateManager->pGetOptionalTable();
    auto* current = static_cast<float*>(optional->pGetData(shlib_param::texIdx));
    if (current == nullptr) {
        return;
    }
    // Compares as many entries as are in use, 8 at most. With 3 table coordinates and 5 bound
    // textures, 5 floats are compared; with none in use nothing is uploaded.
    const uint32_t used = std::max<uint32_t>(std::min<uint32_t>(m_UsageTable.usGetCoordinateCount(), st::kTexIdxSlots),
                                             m_uiBoundTextureCount);
    const uint32_t n = std::min<uint32_t>(used, st::kTexIdxSlots);
    if (std::memcmp(current, m_afTexCoord, n * sizeof(float)) != 0) {
        std::memcpy(current, m_afTexCoord, st::kTexIdxSlots * sizeof(float));
        // The values were written straight into the attached data, past SetParameter, so the
        // parameter has to be marked modified by hand. The range covers both float4 elements, as
        // all 8 floats were copied.
        optional->SetModifiedBit(shlib_param::texIdx);
        CShaderStateTable::UpdateModifiedIndex(optional->GetStates()[shlib_param::texIdx], 0, 2);
    }
}

void CShader::GetShadowMapTexture(S_CAFE_TEXCTX_ELEM** bindings)
{
    if ((m_uiFlags & kFlagShadowTexturesStale) == 0) {
        return;
    }
    const S_SHLIB_SHADER_ENVIRONMENT* environment =
        m_pStateManager != nullptr ? m_pStateManager->pGetSceneEnvironment() : nullptr;
    if (environment != nullptr && environment->pShadowMapper != nullptr) {
        GetShadowMapTexture(environment->pShadowMapper, bindings);
    }
    // Cleared even when no shadow mapper was found; the bindings then stay as they are until the
    // flag is raised again.
    m_uiFlags &= ~kFlagShadowTexturesStale;
}

void CShader::GetShadowMapTexture(CShadowMapper* mapper, S_CAFE_TEXCTX_ELEM** bindings)
{
    if (mapper == nullptr || m_nShadowSampler < 0 || m_nShadowSampler >= static_cast<int32_t>(kSamplers)) {
        return;
    }
    bindings[m_nShadowSampler] = mapper->pGetShadowMapTextureElement();
    // The jitter texture takes the sampler right behind the shadow map, provided there is one.
    if ((m_Scene.uiShadowMode & shader_sampler_layout::kShadowJitter) != 0 &&
        m_nShadowSampler + 1 < static_cast<int32_t>(kSamplers)) {
        bindings[m_nShadowSampler + 1] = mapper->pGetJitterTextureElement();
    }
}

// The order matters: the usage table is written over the gathered stages and the shadow textures
// over both, so the later writer keeps a shared sampler. The coordinate selectors come last
// because the earlier steps raise their flag.
void CShader::CommitTextures()
{
    if ((m_uiFlags & kFlagTexturesStale) != 0) {
        m_uiBoundTextureCount = (m_uiFlags & kFlagAlphaTextureMode) != 0
                                    ? GetAlphaTextures(m_Stages, m_pTexContext, m_afTexCoord, m_apBinding)
                                    : GetBlendTextures(m_Stages, m_pTexContext, m_afTexCoord, m_apBinding);
        // Gathering rewrites the coordinates, so the selectors must be compared again.
        m_uiFlags = (m_uiFlags | kFlagTexCoordStale) & ~kFlagTexturesStale;
    }
    UpdateShaderIndices();
    if ((m_uiFlags & kFlagUsageTableStale) != 0) {
        if (!m_UsageTable.isEmpty()) {
            CommitTexUsageTableBody();
        }
        m_uiFlags &= ~kFlagUsageTableStale;
    }
    GetShadowMapTexture(m_apBinding);
    if ((m_uiFlags & kFlagTexCoordStale) != 0) {
        CommitTexCoordIndicesBody();
    }
    // Without a device the bindings are still gathered and the flags cleared; only the hand-over
    // is left out.
    if (m_pDevice == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < kSamplers; ++i) {
        // A slot holding kNoBinding leaves the device's sampler untouched. The other slots are
        // handed over on each commit, changed or not.
        if (m_apBinding[i] != kNoBinding) {
            m_pDevice->SetTexture(static_cast<int32_t>(i), m_apBinding[i]);
        }
    }
}

}  // namespace ovra
