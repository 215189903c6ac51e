// The normal-map and environment-map features of material shaders: option requests worked out from
// the normal map's stage, the option checks, the refraction terms from the refractive index, the
// RGBS range of an encoded environment map and its binding.
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "core/lowlib/raw_field.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/shaderlib/environment_map_shader_template.h"
#include "gfx/shaderlib/material_options.h"
#include "gfx/shaderlib/normal_map_shader_template.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "shader_object_fixture.h"

namespace shader_templates_test {

using namespace ovra;
using g1s_writer::SG1S;

using CEnvMapShader = CEnvironmentMapShaderTemplate<CStandardShader, 0>;

class ShaderTemplatesTest : public shader_object_fixture::ShaderObjectFixture {
protected:
    void SetUp() override
    {
        ShaderObjectFixture::SetUp();
        m_apHandle[0] = &m_aElement[0];
        m_Context.SetRefCount(1);
    }
    // Option records of several words each.
    static void SetOptionRecords(SG1S& d, const std::vector<std::vector<uint32_t>>& records)
    {
        d.auiCounts[CShader::kSettingOption] = static_cast<uint32_t>(records.size());
        d.uiOptionRecordSize = static_cast<uint32_t>(4 * records[0].size());
        d.aSettings[CShader::kSettingOption].clear();
        for (const std::vector<uint32_t>& r : records) {
            for (uint32_t w : r) {
                g1s_writer::AppendWords(d.aSettings[CShader::kSettingOption], {w});
            }
        }
    }
    std::vector<uint32_t> CurrentWords(uint32_t n) const
    {
        std::vector<uint32_t> out;
        for (uint32_t k = 0; k < n; ++k) {
            out.push_back(static_cast<uint32_t>(material_options::nCurrentWord(*m_pShader, k, 0)));
        }
        return out;
    }

    S_CAFE_TEXCTX_ELEM m_aElement[1] = {};
    S_CAFE_TEXCTX_ELEM* m_apHandle[1] = {};
    CCafeTexContext m_Context{nullptr, m_apHandle, 1};
};

// The stage feeding the normal map (usage 3) decides the options: its own coordinate set asks for
// the separate-coordinate variant, alpha usage 2 for the specular-map variant. A separate-coordinate
// variant also serves a request without one, not the reverse.
TEST_F(ShaderTemplatesTest, TheNormalMapStageRequestsItsVariant)
{
    SG1S d;
    SetOptionRecords(d, {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {5, 0, 0}});
    d.samplerTables = {{{3, 0, 5, 1, "sNormal"}}};
    auto* shader = pCreate<CNormalMapShader>(d);
    ASSERT_NE(shader, nullptr);
    S_SHLIB_TEXTURE_STAGES stages{};
    stages.usStageCount = 1;
    stages.sSpecularStage = -1;
    struct SCase {
        uint16_t usTexCoord;
        uint16_t usAlphaUsage;
        std::vector<uint32_t> words;
    };
    const SCase cases[] = {
        {1, 0, {0, 1, 0}},
        {1, 2, {0, 1, 1}},
        {0, 2, {0, 1, 1}},  // coordinate set 0: the separate-coordinate variant still serves
        {0, 0, {0, 0, 0}},  // the specular map goes: the first record that serves is the plain one
    };
    for (const SCase& c : cases) {
        stages.aStage[0] = {.usTexture = 0, .usTexCoord = c.usTexCoord, .usUsage = 3, .usAlphaUsage = c.usAlphaUsage};
        shader->SetTextures(stages, &m_Context);
        shader->CommitChanges();
        EXPECT_EQ(CurrentWords(3), c.words) << c.usTexCoord << " " << c.usAlphaUsage;
        EXPECT_EQ(shader->IsUniqueNormalMapTexCoord(), c.words[1] == 1);
        EXPECT_EQ(shader->IsIncludedSpecularMap(), c.words[2] == 1);
    }
    shader->EndScene();
    const uint8_t separate[12] = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    const uint8_t shared[12] = {};
    EXPECT_TRUE(shader->IsOptionSettingOK(separate, shared));
    EXPECT_FALSE(shader->IsOptionSettingOK(shared, separate));
}

// A file with a single option setting skips the whole evaluation; without option records every
// setter does nothing and every query is false.
TEST_F(ShaderTemplatesTest, ANormalMapWithoutOptionChoicesAsksForNothing)
{
    SG1S single;
    SetOptionRecords(single, {{0, 0, 0}});
    auto* shader = pCreate<CNormalMapShader>(single);
    S_SHLIB_TEXTURE_STAGES stages{};
    stages.usStageCount = 1;
    stages.sSpecularStage = -1;
    stages.aStage[0] = {.usTexture = 0, .usTexCoord = 1, .usUsage = 3, .usAlphaUsage = 2};
    shader->SetTextures(stages, &m_Context);
    shader->CommitChanges();
    EXPECT_EQ(uiReadBe32(shader->pGetRequestedOption() + 4), 0u);
    shader->EndScene();

    shader = pCreate<CNormalMapShader>(SG1S{});
    shader->SetNormalMapTexCoordOption(1);
    shader->IncludeSpecularMap(true);
    EXPECT_FALSE(shader->IsUniqueNormalMapTexCoord());
    EXPECT_FALSE(shader->IsIncludedSpecularMap());
    EXPECT_EQ(shader->uiGetFlags() & CShader::kFlagOptionRequest, 0u);
}

constexpr S_SHLIB_SHADER_PARAM_DECL kEnvDecls[] = {
    {"cEnv", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT4, 0},    {"vFresnel", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT4, 0},
    {"mEnv", kShlibParamVertex, OVRA_SHLIB_PARAM_FLOAT4X4, 0}, {"cRefr", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT4, 0},
    {"vInvIdx", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT4, 0}, {"vIdx", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT4, 0},
    {"cEnvRGBS", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT4, 0},
};
constexpr S_SHLIB_SHADER_PARAM_DECL_LIST kEnvList = {nullptr, 0, 7, kEnvDecls};

// Refractive index (1.5, 1.5, 1.5, 1.0) gives the Fresnel ratio 0.2 per channel and 2/3; one index
// 2.0 for all channels gives 1/3 and 0.5 (and the inverse index on the same terms).
TEST_F(ShaderTemplatesTest, RefractionTermsFollowTheRefractiveIndex)
{
    SG1S d;
    SetOptionRecords(d, {{0, 0, 0, 0}});
    d.vertexPrograms = {shader_object_fixture::VertexProgram()};
    shader_packer::SShader pixel;
    pixel.uniforms = {{"vFresnel", 0, 1, 1}, {"vInvIdx", 1, 1, 1}};
    d.pixelPrograms = {shader_packer::Build({}, {pixel}).bytes};
    auto* shader = pCreate<CEnvMapShader>(d, &kEnvList);
    ASSERT_NE(shader, nullptr);
    CShaderStateTable* table = shader->pGetParameterTable();
    const auto value = [table](uint32_t p) {
        const float* v = table->GetStates()[p].value.af;
        return std::vector<float>(v, v + 4);
    };
    EXPECT_EQ(value(CEnvMapShader::kRefractiveIndex), (std::vector<float>{1.4f, 1.4f, 1.4f, 1.0f}));
    EXPECT_EQ(value(CEnvMapShader::kEnvColour), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(table->pGetData(CEnvMapShader::kEnvMatrix), &shader->GetEnvironmentMatrix());
    ASSERT_TRUE(shader->BeginScene());

    struct SCase {
        std::vector<float> index;
        std::vector<float> fresnel;
        std::vector<float> inverse;
    };
    const SCase cases[] = {
        {{1.5f, 1.5f, 1.5f, 1.0f}, {0.2f, 0.2f, 0.2f, 2.0f / 3.0f}, {1 / 1.5f, 1 / 1.5f, 1 / 1.5f, 2.0f / 3.0f}},
        {{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f, 0.5f}, {}},
    };
    for (const SCase& c : cases) {
        EXPECT_TRUE(shader->SetParameter(CEnvMapShader::kRefractiveIndex, OVRA_SHLIB_PARAM_FLOAT4, 1, c.index.data(), nullptr));
        shader->CommitChanges();
        const std::vector<float> fresnel = value(CEnvMapShader::kFresnel);
        for (uint32_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(fresnel[i], c.fresnel[i], 1e-6f) << i;
        }
        if (!c.inverse.empty()) {
            const std::vector<float> inverse = value(CEnvMapShader::kInverseIndex);
            for (uint32_t i = 0; i < 4; ++i) {
                EXPECT_NEAR(inverse[i], c.inverse[i], 1e-6f) << i;
            }
        }
    }
    shader->EndScene();
}

// An environment texture whose attribute says RGBS with maximum 8 requests the RGBS variant and
// puts 8 into the colour's w at the next commit, and the map is bound to the sampler of usage 6;
// a texture without the attribute turns the decoding off again.
TEST_F(ShaderTemplatesTest, AnRGBSEnvironmentMapRequestsItsDecoding)
{
    SG1S d;
    SetOptionRecords(d, {{0, 0, 0, 0}, {0, 0, 0, 1}});
    d.samplerTables = {{{6, 0, 2, 0, "sEnv"}}};
    auto* shader = pCreate<CEnvMapShader>(d, &kEnvList);
    ASSERT_NE(shader, nullptr);
    alignas(4) uint8_t attribute[12] = {0, 0, 2, 1, 0, 0, 0, 1};
    StoreBigEndian(attribute + 8, 4, std::bit_cast<uint32_t>(8.0f));
    S_CAFE_TEXCTX_ELEM rgbs = {};
    rgbs.attributes = reinterpret_cast<S_G1T_TEX_ATTR_HEADER*>(attribute);
    S_CAFE_TEXCTX_ELEM plain = {};
    CCafeTexContext owner{nullptr, nullptr, 0};
    owner.SetRefCount(1);

    shader->SetTextureHandle(6, &rgbs, &owner);
    EXPECT_EQ(owner.uiGetRefCount(), 2u);
    EXPECT_EQ(shader->fGetRGBSMaximum(), 8.0f);
    shader->CommitChanges();
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingOption), 1u);
    EXPECT_EQ(shader->pGetParameterTable()->GetStates()[CEnvMapShader::kEnvColourRGBS].value.af[3], 8.0f);
    EXPECT_EQ(shader->pGetTextureBinding(2), &rgbs);

    shader->SetTextureHandle(3, &plain, nullptr);  // another usage: ignored
    EXPECT_EQ(shader->pGetEnvironmentElement(), &rgbs);
    shader->SetTextureHandle(6, &plain, nullptr);
    EXPECT_EQ(owner.uiGetRefCount(), 1u);
    shader->CommitChanges();
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingOption), 0u);
    EXPECT_EQ(shader->pGetParameterTable()->GetStates()[CEnvMapShader::kEnvColourRGBS].value.af[3], 1.0f);
    EXPECT_EQ(shader->pGetTextureBinding(2), &plain);
}

}  // namespace shader_templates_test
