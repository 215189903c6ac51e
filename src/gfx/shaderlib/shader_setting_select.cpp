// The shader object's settings: the file's counts and records, selection by index and by a
// requested record, the option walk with its revert, and the draw-time requests for instancing,
// skinning and material that search only when the current setting does not serve them.
#include <cstring>

#include "gfx/g1s/shader_file.h"
#include "gfx/shaderlib/shader.h"
#include "gfx/shaderlib/shader_state_manager.h"

namespace ovra {

namespace shader_setting_select {

// Picks which of the file's setting records are current, for seven kinds of setting. A request by
// record searches the file and ends in bSetSettingIndex, which checks the index and hands over to
// the kind's body; the body stores the index, marks programs and indices stale and copies the
// record out. Options differ: requests gather in a separate record until CommitOptionRequest walks
// the file for a match. The draw-time calls first test whether the current setting already serves,
// and search only if it does not.
constexpr uint32_t kCountFields[CShader::kSettingKinds] = {
    S_G1S_FILEHEADER::kSceneCount,    S_G1S_FILEHEADER::kInstancingCount, S_G1S_FILEHEADER::kSkinningCount,
    S_G1S_FILEHEADER::kMaterialCount, S_G1S_FILEHEADER::kTexBlendCount,   S_G1S_FILEHEADER::kMRTCount,
    S_G1S_FILEHEADER::kOptionCount};
// These tables are indexed by ESettingKind, so their entries must keep the order of that
// enumeration.
constexpr uint32_t kTableFields[CShader::kSettingKinds] = {
    S_G1S_FILEHEADER::kSceneTable,    S_G1S_FILEHEADER::kInstancingTable, S_G1S_FILEHEADER::kSkinningTable,
    S_G1S_FILEHEADER::kMaterialTable, S_G1S_FILEHEADER::kTexBlendTable,   S_G1S_FILEHEADER::kMRTTable,
    S_G1S_FILEHEADER::kOptionTable};
// One entry short, because option records have no fixed size: theirs is read from the file header.
// This needs kSettingOption to be the last kind.
constexpr uint32_t kRecordSizes[CShader::kSettingKinds - 1] = {
    kG1SSceneSettingSize,    kG1SInstancingSettingSize, kG1SSkinningSettingSize,
    kG1SMaterialSettingSize, kG1STexBlendSettingSize,   kG1SMRTSettingSize};

// Instancing flags a request is matched under.
constexpr uint32_t kInstancingMask = 0xF1FF1;
// Skinning request and record bits.
constexpr uint32_t kSkinAnyWeights = 0x1;
constexpr uint32_t kSkinAnyPalette = 0x4;
constexpr uint32_t kSkinUnawareFeature = 0x20;
constexpr uint32_t kSkinExact = 0xC0;
constexpr uint32_t kSkinDoublePalette = 0x80;
// The bits a caller may ask for: 0x20 with the 0xC0 pair. The two "any" bits are masked out of a
// request and read from the current record only.
constexpr uint32_t kSkinRequestMask = 0xE0;

}  // namespace shader_setting_select

namespace sss = shader_setting_select;

// Without a file this gives 0, so bSetSettingIndex refuses every index and the bodies behind it
// can use m_pFile unchecked.
uint32_t CShader::uiGetSettingNum(ESettingKind kind) const
{
    return m_pFile != nullptr ? m_pFile->GetHeader().uiGet(sss::kCountFields[kind]) : 0;
}

// Needs a file and an index already checked against the count; neither is tested here. The pointer
// leads into the file's own header block.
const uint8_t* CShader::pGetSettingRecord(ESettingKind kind, uint32_t index) const
{
    const S_G1S_FILEHEADER& h = m_pFile->GetHeader();
    const uint32_t size = kind == kSettingOption ? h.uiGet(S_G1S_FILEHEADER::kOptionRecordSize) : sss::kRecordSizes[kind];
    return m_pFile->GetHeaderBlock() + h.uiGet(sss::kTableFields[kind]) + static_cast<uint64_t>(index) * size;
}

bool CShader::bSetSettingIndex(ESettingKind kind, uint32_t index)
{
    if (index >= uiGetSettingNum(kind)) {
        return false;
    }
    // Choosing the current index again leaves the programs and indices as they are, but for
    // options it still cancels a pending request.
    if (index == m_auiSettingIndex[kind]) {
        if (kind == kSettingOption) {
            m_uiFlags &= ~kFlagOptionRequest;
        }
        return true;
    }
    switch (kind) {
        case kSettingScene: return SetSceneSettingBody(index);
        case kSettingInstancing: return SetInstancingSettingBody(index);
        case kSettingSkinning: return SetSkinningSettingBody(index);
        case kSettingMaterial: return SetMaterialSettingBody(index);
        case kSettingTexBlend: return SetTextureBlendSettingBody(index);
        case kSettingMRT: return SetMRTSettingBody(index);
        default: return SetOptionSettingBody(index);
    }
}

void CShader::SelectIndex(ESettingKind kind, uint32_t index)
{
    m_auiSettingIndex[kind] = index;
    m_uiFlags |= kFlagProgramsStale | kFlagIndicesStale;
}

template <typename T>
bool CShader::SelectRecord(ESettingKind kind, uint32_t index, T& current, T (*read)(const uint8_t*))
{
    SelectIndex(kind, index);
    current = read(pGetSettingRecord(kind, index));
    return true;
}

bool CShader::SetSceneSettingBody(uint32_t index)
{
    SelectRecord(kSettingScene, index, m_Scene, &ReadSceneSetting);
    // Has to follow SelectRecord, so that the update sees the newly selected scene. Only the scene
    // and texture blend bodies do this.
    UpdateSamplerIndices();
    return true;
}

bool CShader::SetInstancingSettingBody(uint32_t index)
{
    return SelectRecord(kSettingInstancing, index, m_Instancing, &ReadInstancingSetting);
}

bool CShader::SetSkinningSettingBody(uint32_t index)
{
    return SelectRecord(kSettingSkinning, index, m_Skinning, &ReadSkinningSetting);
}

bool CShader::SetMaterialSettingBody(uint32_t index)
{
    return SelectRecord(kSettingMaterial, index, m_Material, &ReadMaterialSetting);
}

bool CShader::SetTextureBlendSettingBody(uint32_t index)
{
    SelectRecord(kSettingTexBlend, index, m_TexBlend, &ReadTexBlendSetting);
    UpdateSamplerIndices();
    return true;
}

bool CShader::SetMRTSettingBody(uint32_t index) { return SelectRecord(kSettingMRT, index, m_MRT, &ReadMRTSetting); }

bool CShader::SetOptionSettingBody(uint32_t index)
{
    SelectIndex(kSettingOption, index);
    const uint32_t size = m_pFile->GetHeader().uiGet(S_G1S_FILEHEADER::kOptionRecordSize);
    // The two option buffers go together: only the current one is tested before both are written.
    // Copying the record into the request as well makes later changes start from what is selected.
    if (m_pCurrentOption != nullptr) {
        std::memcpy(m_pCurrentOption, pGetSettingRecord(kSettingOption, index), size);
        std::memcpy(m_pRequestedOption, m_pCurrentOption, size);
    }
    m_uiFlags &= ~kFlagOptionRequest;
    if ((m_uiFlags & kFlagImmediateIndexUpdate) != 0) {
        UpdateShaderIndices();
    }
    return true;
}

// ---- the option walk ----

bool CShader::UpdateOptionSetting()
{
    // Cleared before the search, so a request that fails is not tried again at the next commit.
    m_uiFlags &= ~kFlagOptionRequest;
    const uint32_t count = GetOptionSettingNum();
    if (m_pCurrentOption == nullptr || count == 0) {
        return false;
    }
    // The current record is kept if it satisfies the request, even when an earlier one in the file
    // would too. The index test guards against a selection outside this file's table.
    if (m_auiSettingIndex[kSettingOption] < count && IsOptionSettingOK(m_pCurrentOption, m_pRequestedOption)) {
        return true;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (IsOptionSettingOK(pGetSettingRecord(kSettingOption, i), m_pRequestedOption)) {
            SetOptionSetting(i);
            return true;
        }
    }
    // Called before the revert, while the requested record still holds what could not be met.
    OnOptionSettingFailed();
    std::memcpy(m_pRequestedOption, m_pCurrentOption, m_pFile->GetHeader().uiGet(S_G1S_FILEHEADER::kOptionRecordSize));
    return false;
}

bool CShader::CommitOptionRequest()
{
    // With nothing pending this is true, so the commit after a failed one succeeds: the request
    // has been reverted to the current option by then.
    return (m_uiFlags & kFlagOptionRequest) != 0 ? UpdateOptionSetting() : true;
}

// ---- selection by a requested record ----

template <typename T>
bool CShader::SelectFound(ESettingKind kind, const T& request, int32_t (CShaderFile::*find)(const T&, bool*) const)
{
    bool found = false;
    const int32_t index = m_pFile != nullptr ? (m_pFile->*find)(request, &found) : -1;
    // The index and the found flag are judged apart: if the search yields an index but leaves
    // found false, that setting is still selected and the caller gets false.
    if (index >= 0 && static_cast<uint32_t>(index) != m_auiSettingIndex[kind]) {
        bSetSettingIndex(kind, static_cast<uint32_t>(index));
    }
    return found;
}

bool CShader::SetSceneSetting(const S_SHLIB_SCENE_SETTING& request)
{
    return SelectFound(kSettingScene, request, &CShaderFile::FindSceneSetting);
}

bool CShader::SetInstancingSetting(const S_SHLIB_INSTANCING_SETTING& request)
{
    return SelectFound(kSettingInstancing, request, &CShaderFile::FindInstancingSetting);
}

bool CShader::SetSkinningSetting(const S_SHLIB_SKINNING_SETTING& request)
{
    return SelectFound(kSettingSkinning, request, &CShaderFile::FindSkinningSetting);
}

bool CShader::SetMaterialSetting(const S_SHLIB_MATERIAL_SETTING& request)
{
    return SelectFound(kSettingMaterial, request, &CShaderFile::FindMaterialSetting);
}

bool CShader::SetTextureBlendSetting(const S_SHLIB_TEXBLEND_SETTING& request)
{
    return SelectFound(kSettingTexBlend, request, &CShaderFile::FindTextureBlendSetting);
}

bool CShader::SetMRTSetting(const S_SHLIB_MRT_SETTING& request)
{
    return SelectFound(kSettingMRT, request, &CShaderFile::FindMRTSetting);
}

// ---- draw-time requests ----

bool CShader::SetInstancing(uint32_t flags)
{
    // The settings mask has two bits per kind, and instancing is searched only if the upper one of
    // its pair is set. Flags outside kInstancingMask do not count: a request that differs from the
    // current setting only in 0x2 returns true without a search.
    if ((m_uiSettingsMask & (2u << (2 * kSettingInstancing))) == 0 ||
        ((flags ^ m_Instancing.uiFlags) & sss::kInstancingMask) == 0) {
        return true;
    }
    return SetInstancingSetting(S_SHLIB_INSTANCING_SETTING{flags});
}

bool CShader::SetSkinning(uint32_t weightNum, uint32_t paletteSize, uint32_t flags, uint32_t paletteLimit)
{
    // With no skinning settings the call ends here, and the state manager is not told of the
    // weights or palette.
    const uint32_t count = GetSkinningSettingNum();
    if (count == 0) {
        return true;
    }
    const uint32_t q = flags & sss::kSkinRequestMask;
    bool result = true;
    // A single setting leaves nothing to search, so the palette is held to its size instead.
    bool clamp = count == 1;
    if (count > 1) {
        const S_SHLIB_SKINNING_SETTING& r = m_Skinning;
        const uint32_t f = r.uiFlags;
        // Whether the current record can serve as it is. For one with 4 weights, palette size 60
        // and neither "any" bit, a request for 4 weights and 50 matrices passes on these points,
        // while 70 matrices or 3 weights force a search. A nonzero palette limit serves requests
        // from 1 up to it, and a limit of 0 serves only 0. A record with kSkinUnawareFeature
        // serves only requests that carry it too.
        const bool serves = ((f & sss::kSkinAnyPalette) != 0 || (paletteSize != 0) == (r.uiPaletteSize != 0)) &&
                            (paletteSize <= r.uiPaletteSize || paletteSize <= 1) &&
                            paletteLimit <= r.uiPaletteLimit && (paletteLimit != 0 || r.uiPaletteLimit == 0) &&
                            ((f & sss::kSkinAnyWeights) != 0 || weightNum == r.uiWeightNum) &&
                            ((q & sss::kSkinUnawareFeature) != 0 || (f & sss::kSkinUnawareFeature) == 0) &&
                            (q & sss::kSkinExact) == (f & sss::kSkinExact);
        if (!serves && !SetSkinningSetting(S_SHLIB_SKINNING_SETTING{q, weightNum, paletteSize, paletteLimit})) {
            result = false;
            clamp = true;
        }
    }
    // Reads m_Skinning after the search, so it holds the size to whichever setting is now current:
    // 80 against 60 becomes 60. It must precede the zero test, since a setting with palette size 0
    // brings the request down to 0.
    if (clamp && paletteSize > m_Skinning.uiPaletteSize) {
        paletteSize = m_Skinning.uiPaletteSize;
    }
    float skinSwitch = 1.0f;
    if (paletteSize == 0) {
        // Without a palette the size becomes the weight count plus one, 4 for 3 weights, and the
        // switch passed to the optional table is 0.
        paletteSize = weightNum + 1;
        skinSwitch = 0.0f;
    }
    if ((q & sss::kSkinDoublePalette) != 0) {
        // Doubled last, so the comparisons above work on the undoubled size: 50 is checked, 100 is
        // handed on.
        paletteSize *= 2;
    }
    if (m_pStateManager != nullptr) {
        m_pStateManager->SetWeightNum(weightNum);
        m_pStateManager->SetMatrixPaletteSize(paletteSize);
        m_pStateManager->pGetOptionalTable()->SetParameter(shlib_param::bMatIdx, OVRA_SHLIB_PARAM_FLOAT, &skinSwitch,
                                                           m_pDevice);
    }
    return result;
}

bool CShader::SetMaterial(uint32_t flags, const S_SHLIB_MATERIAL_COLORS& colours)
{
    // Returning here also skips the state manager, so the colours are not passed on.
    if (GetMaterialSettingNum() == 0) {
        return true;
    }
    bool result = true;
    const uint32_t current = m_Material.uiFlags;
    if (flags != current && GetMaterialSettingNum() > 1) {
        // The current setting serves if it has every requested flag and, in each of the four 4-bit
        // groups, agrees on the group's second bit unless relaxation bit k waives that. With 0x33
        // current, a request for 0x31 is a subset but differs in 0x2, so it serves only if
        // relaxation bit 0 is set.
        bool serves = (flags & ~current) == 0;
        for (uint32_t k = 0; k < 4 && serves; ++k) {
            const uint32_t bit1 = 0x2u << (4 * k);
            if ((m_Material.uiRelaxation & (1u << k)) == 0 && (flags & bit1) != (current & bit1)) {
                serves = false;
            }
        }
        if (!serves) {
            result = SetMaterialSetting(S_SHLIB_MATERIAL_SETTING{0, flags});
        }
    }
    if (m_pStateManager != nullptr) {
        // Gets the flags as requested, not those of the selected setting, even when the search
        // failed.
        m_pStateManager->SetMaterial(flags, colours);
    }
    return result;
}

}  // namespace ovra
