// The sampler layout of one setting combination: the blend stages' samplers, the specular map, the
// shadow map and its jitter texture, then the records of the combination's sampler table; and the
// scene and texture blend setting of an index entry worked out from its position in the table.
#pragma once
#include <cstdint>

#include "gfx/g1s/shader_file.h"
#include "gfx/g1s/shader_settings.h"

namespace ovra::shader_sampler_layout {

inline constexpr const char* kStageNames[kShlibTexBlendStages] = {"sStage0", "sStage1", "sStage2", "sStage3",
                                                                  "sStage4", "sStage5", "sStage6", "sStage7"};
inline constexpr const char* kSpecularMapName = "sSpMap";
inline constexpr const char* kShadowName = "sShadow";
inline constexpr const char* kJitterName = "sJitter";
// Texture blend flag bits the layout reads.
inline constexpr uint32_t kTexBlendSpecularMap = 0x20;
inline constexpr uint32_t kTexBlendSpecularCoord = 0x80;
// Shadow mode bit of the jitter texture.
inline constexpr uint32_t kShadowJitter = 0x4;

struct SCounts {
    int32_t nShadowSampler;  // -1 without a shadow
    uint32_t uiSamplerCount;
    uint32_t uiBlendSlotCount;
};

// Calls name(sampler, name) for every row of the layout, in order: the sampler table's records last,
// those whose decoded index lies outside 0-15 skipped. samplerTable 0: none.
template <typename FName>
SCounts ForEachSampler(const CShaderFile* file, const S_SHLIB_TEXBLEND_SETTING& blend, uint32_t shadowMode,
                       uint32_t samplerTable, FName name)
{
    const uint32_t n = blend.uiStageNum < kShlibTexBlendStages ? blend.uiStageNum : kShlibTexBlendStages;
    const uint32_t p = (blend.uiFlags & kTexBlendSpecularMap) != 0 ? 1u : 0u;
    for (uint32_t i = 0; i < n; ++i) {
        name(i, kStageNames[i]);
    }
    if (p != 0) {
        name(n, kSpecularMapName);
    }
    SCounts counts{-1, n + p, n};
    if ((blend.uiFlags & (kTexBlendSpecularMap | kTexBlendSpecularCoord)) == (kTexBlendSpecularMap | kTexBlendSpecularCoord)) {
        counts.uiBlendSlotCount = n + 1;
    }
    if (shadowMode != 0) {
        const uint32_t s = n + p;
        counts.nShadowSampler = static_cast<int32_t>(s);
        counts.uiSamplerCount = s + 1 + ((shadowMode & kShadowJitter) != 0 ? 1u : 0u);
        name(s, kShadowName);
        if ((shadowMode & kShadowJitter) != 0) {
            name(s + 1, kJitterName);
        }
    }
    if (file != nullptr && samplerTable != 0) {
        counts.uiSamplerCount += file->GetExtraSamplerCount(samplerTable);
        const uint32_t records = file->GetSamplerCount(samplerTable);
        for (uint32_t r = 0; r < records; ++r) {
            const S_SHLIB_SAMPLER_INFO info = file->GetSampler(samplerTable, r);
            const int32_t sampler = CShaderFile::GetShaderSamplerIndex(info.sSamplerIndex);
            if (sampler >= 0 && sampler < 16) {
                name(static_cast<uint32_t>(sampler), info.pcName);
            }
        }
    }
    return counts;
}

// The scene and texture blend setting indices of index entry number entry.
inline void EntrySettings(const S_G1S_FILEHEADER& h, uint64_t entry, uint32_t* scene, uint32_t* texBlend)
{
    const auto count = [&h](uint32_t field) -> uint64_t {
        const uint32_t c = h.uiGet(field);
        return c == 0 ? 1u : c;
    };
    const uint64_t passes = h.uiGet(S_G1S_FILEHEADER::kPassCount);
    uint64_t rest = passes != 0 ? entry / passes : 0;
    rest /= count(S_G1S_FILEHEADER::kOptionCount);
    rest /= count(S_G1S_FILEHEADER::kMRTCount);
    *texBlend = static_cast<uint32_t>(rest % count(S_G1S_FILEHEADER::kTexBlendCount));
    rest /= count(S_G1S_FILEHEADER::kTexBlendCount);
    rest /= count(S_G1S_FILEHEADER::kMaterialCount);
    rest /= count(S_G1S_FILEHEADER::kSkinningCount);
    rest /= count(S_G1S_FILEHEADER::kInstancingCount);
    *scene = static_cast<uint32_t>(rest);
}

}  // namespace ovra::shader_sampler_layout
