// The normal-map feature of a material shader: three option words from word b on (b fixed for the
// variant, b + 1 the normal map's own coordinate set, b + 2 the specular map in its alpha) chosen at
// every commit from the stage that feeds the normal map.
#pragma once
#include <cstdint>

#include "gfx/shaderlib/standard_shader.h"

namespace ovra {

template <typename TBase, uint32_t kFirstWord>
class CNormalMapShaderTemplate : public TBase {
public:
    static constexpr uint32_t kUsageNormalMap = 3;
    static constexpr uint16_t kAlphaUsageSpecular = 2;
    static constexpr uint32_t kTexBlendCoordRemap = 0x8;

    ~CNormalMapShaderTemplate() override = default;

    bool IsUniqueNormalMapTexCoord() const
    {
        return this->pGetCurrentOption() != nullptr && this->uiGetOptionWord(this->pGetCurrentOption(), kFirstWord + 1) == 1;
    }
    void SetNormalMapTexCoordOption(int32_t value)
    {
        uint8_t* request = this->pGetRequestedOption();
        if (request != nullptr && this->uiGetOptionWord(request, kFirstWord + 1) != static_cast<uint32_t>(value) &&
            this->bSetOptionWord(request, kFirstWord + 1, static_cast<uint32_t>(value))) {
            this->SetOptionRequest();
        }
    }
    bool IsIncludedSpecularMap() const
    {
        return this->pGetCurrentOption() != nullptr && this->uiGetOptionWord(this->pGetCurrentOption(), kFirstWord + 2) != 0;
    }
    void IncludeSpecularMap(bool on)
    {
        uint8_t* request = this->pGetRequestedOption();
        if (request != nullptr && (this->uiGetOptionWord(request, kFirstWord + 2) != 0) != on &&
            this->bSetOptionWord(request, kFirstWord + 2, on ? 1u : 0u)) {
            this->SetOptionRequest();
        }
    }

    bool IsOptionSettingOK(const uint8_t* candidate, const uint8_t* request) const override
    {
        if (!TBase::IsOptionSettingOK(candidate, request)) {
            return false;
        }
        const auto word = [this](const uint8_t* record, uint32_t k) { return this->uiGetOptionWord(record, kFirstWord + k); };
        if (word(candidate, 0) != word(request, 0) || (word(candidate, 2) != 0) != (word(request, 2) != 0)) {
            return false;
        }
        return word(candidate, 1) == word(request, 1) || (word(candidate, 1) == 1 && word(request, 1) == 0);
    }

    void CommitChanges() override
    {
        if ((this->uiGetSettingsMask() & (2u << (2 * CShader::kSettingOption))) != 0) {
            this->CommitOptionRequest();
            this->UpdateShaderIndices();
            if ((this->uiGetFlags() & CShader::kFlagUsageTableStale) != 0 && !this->GetUsageTable().isEmpty()) {
                this->CommitTexUsageTableBody();
            }
            this->ClearFlags(CShader::kFlagUsageTableStale);
            const CTextureUsageTable::S_SLOT* slot = this->GetUsageTable().pGetSlot(kUsageNormalMap, false);
            const uint32_t s = slot != nullptr ? slot->uiStage : 0;
            const S_SHLIB_TEXTURE_STAGE& stage = this->GetTextureStages().aStage[s < kShlibMaxTextureStages ? s : 0];
            const bool unique = IsUniqueNormalMapTexCoord();
            const S_SHLIB_TEXBLEND_SETTING* blend = this->GetTextureBlendSetting();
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
        TBase::CommitChanges();
    }
};

class CNormalMapShader : public CNormalMapShaderTemplate<CStandardShader, 0> {};

}  // namespace ovra
