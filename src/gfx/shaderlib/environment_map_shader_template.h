// The environment-map feature of a material shader: the environment texture and its matrix, the
// refraction terms worked out from the refractive index, the RGBS range of an encoded map, and
// four option words from word b on (b and b + 1 fixed for the variant, b + 2 and b + 3 on or off,
// b + 3 the RGBS decoding).
#pragma once
#include <cstdint>

#include "core/lowlib/big_endian.h"
#include "gfx/math/cafe_math.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "gfx/shaderlib/material_options.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "gfx/shaderlib/standard_shader.h"

namespace ovra {

// Puts an environment map on top of the material shader TBase. SetTextureHandle stores the map
// under usage 6 and asks OnChangeEnvMap whether its texels are RGBS-encoded; the answer goes into
// the requested options and into m_fRGBSMaximum. CommitChanges then commits the options, works out
// the parameters that depend on the refractive index and the RGBS range, binds the map and hands
// over to TBase::CommitChanges. Initialize has to succeed first, because CommitChanges reads
// parameter states by fixed index and relies on the count checked there.
template <typename TBase, uint32_t kFirstWord>
class CEnvironmentMapShaderTemplate : public TBase {
public:
    static constexpr uint32_t kUsageEnvironmentMap = 6;
    // The shader's own parameters the template works with.
    enum EParam : uint32_t {
        kEnvColour = 0, kFresnel = 1, kEnvMatrix = 2, kColour = 3, kInverseIndex = 4, kRefractiveIndex = 5,
        kEnvColourRGBS = 6, kParamCount = 7
    };
    // Attribute 0 of the environment texture: flags (bit 0: RGBS-encoded), then the RGBS maximum.
    static constexpr uint16_t kAttrEnvironment = 0;
    static constexpr uint32_t kAttrRGBS = 0x1;

    ~CEnvironmentMapShaderTemplate() override
    {
        ReleaseEnvironment();
        m_pEnvElement = nullptr;
    }

    void SetTextureHandle(uint32_t usage, S_CAFE_TEXCTX_ELEM* element, CResource* resource) override
    {
        if (usage != kUsageEnvironmentMap) {
            return;
        }
        // The new reference is taken before the old one is dropped. If the same resource is set
        // again and this object holds its last reference, the other order would release it while
        // it is being stored.
        if (resource != nullptr) {
            resource->uiIncRef();
        }
        ReleaseEnvironment();
        m_pEnvResource = resource;
        m_pEnvElement = element;
        OnChangeEnvMap();
    }

    // Reads the RGBS attribute of the environment texture and requests the matching option.
    void OnChangeEnvMap()
    {
        // Without an element there is no attribute to read, so the range and the requested option
        // stay as the previous map left them.
        if (m_pEnvElement == nullptr) {
            return;
        }
        const void* data = nullptr;
        uint32_t size = 0;
        // Eight bytes are needed: the big-endian flags in bytes 0 to 3 and the maximum as a
        // big-endian float in bytes 4 to 7. Flags 1 with a maximum of 4.0 store 4.0 and request
        // word kFirstWord + 3 as on; a missing or short attribute counts as not encoded.
        if (CCafeTexHandleUtil::GetTexAttrData(m_pEnvElement, this->pGetDevice(), kAttrEnvironment, &data, &size) &&
            size >= 8 && (uiReadBe32(static_cast<const uint8_t*>(data)) & kAttrRGBS) != 0) {
            m_fRGBSMaximum = fReadBeFloat(static_cast<const uint8_t*>(data) + 4);
            material_options::RequestSwitch(*this, kFirstWord + 3, true);
        } else {
            m_fRGBSMaximum = 1.0f;
            material_options::RequestSwitch(*this, kFirstWord + 3, false);
        }
    }

    // The base's set-up, then the matrix attached and the colours and index at their start values.
    // A parameter table without the template's seven parameters fails.
    bool Initialize() override
    {
        if (!TBase::Initialize()) {
            return false;
        }
        m_fRGBSMaximum = 1.0f;
        CShaderStateTable* table = this->pGetParameterTable();
        if (table == nullptr || table->uiGetParameterCount() < kParamCount) {
            return false;
        }
        table->SetDataReference(kEnvMatrix, &m_mEnvironment, sizeof(m_mEnvironment));
        const S_FLOAT_VECTOR4 one = {1.0f, 1.0f, 1.0f, 1.0f};
        // The w of 1.0 selects the per-channel branch in CommitChanges. There 1.4 gives a Fresnel
        // term of 0.4 / 2.4, about 0.167, and a w of 3 / 4.2, about 0.714.
        const S_FLOAT_VECTOR4 index = {1.4f, 1.4f, 1.4f, 1.0f};
        for (uint32_t p : {kEnvColour, kColour, kEnvColourRGBS}) {
            table->SetParameter(p, OVRA_SHLIB_PARAM_FLOAT4, &one, this->pGetDevice());
        }
        table->SetParameter(kRefractiveIndex, OVRA_SHLIB_PARAM_FLOAT4, &index, this->pGetDevice());
        return true;
    }

    void CommitChanges() override
    {
        // Options are committed before the flag is read, so programs made stale by the commit are
        // replaced in this same call. A negative pass number selects pass 0.
        this->CommitOptionRequest();
        if ((this->uiGetFlags() & CShader::kFlagProgramsStale) != 0) {
            this->SetShaders(static_cast<uint32_t>(this->nGetPass() > 0 ? this->nGetPass() : 0));
        }
        CShaderStateTable* table = this->pGetParameterTable();
        if (table != nullptr) {
            CCafeGraphicsDevice* device = this->pGetDevice();
            const uint64_t bound = table->ullGetBoundMask();
            // The terms are recomputed just when the program uses the Fresnel parameter and the
            // index has changed. They are set ahead of TBase::CommitChanges so that they belong to
            // the same commit.
            if ((bound >> kFresnel & 1u) != 0 && (table->ullGetModifiedMask() >> kRefractiveIndex & 1u) != 0) {
                const float* n = table->GetStates()[kRefractiveIndex].value.af;
                S_FLOAT_VECTOR4 fresnel{};
                float m = 0.0f;
                // A w of exactly 1 means x, y and z are separate indices per channel; any other w
                // is one index for all three. For {1.4, 1.5, 1.6, 1} the w result is 3 / 4.5,
                // about 0.667, the reciprocal of the mean; for w = 1.5 the term is 0.5 / 2.5 = 0.2
                // and the result again 0.667.
                if (n[3] == 1.0f) {
                    fresnel = {(n[0] - 1.0f) / (n[0] + 1.0f), (n[1] - 1.0f) / (n[1] + 1.0f), (n[2] - 1.0f) / (n[2] + 1.0f), 0.0f};
                    m = 3.0f / (n[0] + n[1] + n[2]);
                } else {
                    const float r = (n[3] - 1.0f) / (n[3] + 1.0f);
                    fresnel = {r, r, r, 0.0f};
                    m = 1.0f / n[3];
                }
                fresnel.w = m;
                table->SetParameter(kFresnel, OVRA_SHLIB_PARAM_FLOAT4, &fresnel, device);
                if ((bound >> kInverseIndex & 1u) != 0) {
                    const S_FLOAT_VECTOR4 inverse = {1.0f / n[0], 1.0f / n[1], 1.0f / n[2], m};
                    table->SetParameter(kInverseIndex, OVRA_SHLIB_PARAM_FLOAT4, &inverse, device);
                }
            }
            // The colour's own w is replaced by the RGBS maximum. This is repeated at each commit
            // because a new map can change the maximum while the colour stays the same.
            const float* colour = table->GetStates()[kEnvColour].value.af;
            const S_FLOAT_VECTOR4 rgbs = {colour[0], colour[1], colour[2], m_fRGBSMaximum};
            table->SetParameter(kEnvColourRGBS, OVRA_SHLIB_PARAM_FLOAT4, &rgbs, device);
        }
        const CTextureUsageTable::S_SLOT* slot = this->GetUsageTable().pGetSlot(kUsageEnvironmentMap, false);
        if (slot != nullptr && slot->uiSampler < CShader::kSamplers) {
            this->SetTextureBinding(slot->uiSampler, m_pEnvElement);
        }
        TBase::CommitChanges();
    }

    bool IsOptionSettingOK(const uint8_t* candidate, const uint8_t* request) const override
    {
        // The first two words must match in value, the last two just in being zero or not, so a
        // candidate with 1 there serves a request with 2.
        return TBase::IsOptionSettingOK(candidate, request) &&
               material_options::bEqual(*this, candidate, request, kFirstWord) &&
               material_options::bEqual(*this, candidate, request, kFirstWord + 1) &&
               material_options::bSameZeroness(*this, candidate, request, kFirstWord + 2) &&
               material_options::bSameZeroness(*this, candidate, request, kFirstWord + 3);
    }

    float fGetRGBSMaximum() const { return m_fRGBSMaximum; }
    S_FLOAT_MATRIX44& GetEnvironmentMatrix() { return m_mEnvironment; }
    S_CAFE_TEXCTX_ELEM* pGetEnvironmentElement() const { return m_pEnvElement; }

private:
    void ReleaseEnvironment()
    {
        // Clearing the pointer afterwards keeps a later call from dropping the reference twice.
        // The element is left to the caller, which replaces or clears it.
        if (m_pEnvResource != nullptr && m_pEnvResource->bDecRef()) {
            m_pEnvResource->InterRelease();
        }
        m_pEnvResource = nullptr;
    }

    S_FLOAT_MATRIX44 m_mEnvironment{};
    CResource* m_pEnvResource = nullptr;
    // Carries no reference of its own: m_pEnvResource is what keeps it alive, so a caller that
    // passes no resource must keep the element valid itself.
    S_CAFE_TEXCTX_ELEM* m_pEnvElement = nullptr;
    float m_fRGBSMaximum = 1.0f;
};

}  // namespace ovra
