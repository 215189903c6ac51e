// The normal-map feature of a material shader: three option words from word b on (b fixed for the
// variant, b + 1 the normal map's own coordinate set, b + 2 the specular map in its alpha) chosen at
// every commit from the stage that feeds the normal map.
#pragma once
#include <cstdint>

#include "gfx/shaderlib/material_options.h"
#include "gfx/shaderlib/standard_shader.h"

namespace ovra {

// Lays a normal-map layer over any shader base: before the base commits, it reads the texture
// stage assigned to the normal map and turns that stage's coordinate set and alpha usage into
// option requests. The getters read option words through material_options and the setters request
// them. IsOptionSettingOK then compares candidate records with the request, on top of the base's
// own test.
template <typename TBase, uint32_t kFirstWord>
class CNormalMapShaderTemplate : public TBase {
public:
    static constexpr uint32_t kUsageNormalMap = 3;
    static constexpr uint16_t kAlphaUsageSpecular = 2;
    static constexpr uint32_t kTexBlendCoordRemap = 0x8;

    ~CNormalMapShaderTemplate() override = default;

    bool IsUniqueNormalMapTexCoord() const { return material_options::nCurrentWord(*this, kFirstWord + 1, 0) == 1; }
    void SetNormalMapTexCoordOption(int32_t value) { material_options::RequestWord(*this, kFirstWord + 1, value); }
    bool IsIncludedSpecularMap() const { return material_options::nCurrentWord(*this, kFirstWord + 2, 0) != 0; }
    void IncludeSpecularMap(bool on) { material_options::RequestSwitch(*this, kFirstWord + 2, on); }

    // The first word must be equal, while the specular word only has to agree on being zero or
    // not, which is also how IsIncludedSpecularMap reads it.
    bool IsOptionSettingOK(const uint8_t* candidate, const uint8_t* request) const override
    {
        return TBase::IsOptionSettingOK(candidate, request) &&
               material_options::bEqual(*this, candidate, request, kFirstWord) &&
               material_options::bSameZeroness(*this, candidate, request, kFirstWord + 2) &&
               material_options::bCoordinateServes(*this, candidate, request, kFirstWord + 1);
    }

    void CommitChanges() override
    {
        // Create stores two bits for each setting kind k: bit 2k for at least one record, bit 2k +
        // 1 for more than one. Shifting 2u tests the second, as a file with a single option record
        // leaves nothing to choose.
        if ((this->uiGetSettingsMask() & (2u << (2 * CShader::kSettingOption))) != 0) {
            material_options::CommitRequestsAndUsage(*this);
            const CTextureUsageTable::S_SLOT* slot = this->GetUsageTable().pGetSlot(kUsageNormalMap, false);
            const uint32_t s = slot != nullptr ? slot->uiStage : 0;
            // With no slot for the normal map, or a stage number beyond the array, stage 0 decides
            // instead.
            const S_SHLIB_TEXTURE_STAGE& stage = this->GetTextureStages().aStage[s < kShlibMaxTextureStages ? s : 0];
            const bool unique = IsUniqueNormalMapTexCoord();
            const S_SHLIB_TEXBLEND_SETTING* blend = this->GetTextureBlendSetting();
            // A request is made only on a mismatch: coordinate set 1 with the word at 0 asks for
            // 1. The way back to 0 has one more condition, that the blend setting is absent or has
            // flag 0x8 clear.
            if (stage.usTexCoord != 0 && !unique) {
                SetNormalMapTexCoordOption(1);
            } else if (stage.usTexCoord == 0 && unique &&
                       (blend == nullptr || (blend->uiFlags & kTexBlendCoordRemap) == 0)) {
                SetNormalMapTexCoordOption(0);
            }
            const bool specular = stage.usAlphaUsage == kAlphaUsageSpecular;
            if (specular != IsIncludedSpecularMap()) {
                IncludeSpecularMap(specular);
            }
        }
        // Runs last so that the requests made above are already in place when the base commits.
        TBase::CommitChanges();
    }
};

// With first word 0, the normal map takes option words 0, 1 and 2.
class CNormalMapShader : public CNormalMapShaderTemplate<CStandardShader, 0> {};

}  // namespace ovra
