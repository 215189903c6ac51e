// Samplers and textures of a shader object: the sampler layout of a combination, the usage table
// filled from the sampler table (records decoding outside 0-15 never reach a binding), coordinate
// order, the gathered bindings and selectors, the blend constants, and the commit to the device
// that leaves alone samplers that are not to be bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/shaderlib/shader_state_manager.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "shader_object_fixture.h"

namespace shader_textures_test {

using namespace ovra;
using g1s_writer::SG1S;
using S = S_SHLIB_TEXBLEND_SETTING;

class ShaderTexturesTest : public shader_object_fixture::ShaderObjectFixture {
protected:
    void SetUp() override
    {
        ShaderObjectFixture::SetUp();
        for (uint32_t i = 0; i < 4; ++i) {
            m_apHandle[i] = &m_aElement[i];
        }
        m_Context.SetRefCount(1);  // the test's own: the shader never releases the last one
    }

    // Scene records with shadow modes 4 and 0, texture blend records with 3 stages with and
    // without the specular map, and one sampler table.
    static SG1S LayoutFile(const std::vector<g1s_writer::SSampler>& samplers)
    {
        SG1S d;
        d.auiCounts[CShader::kSettingScene] = 2;
        for (uint32_t mode : {4u, 0u}) {
            S_SHLIB_SCENE_SETTING scene{};
            scene.uiShadowMode = mode;
            g1s_writer::AppendSetting(d.aSettings[CShader::kSettingScene], scene);
        }
        d.auiCounts[CShader::kSettingTexBlend] = 2;
        g1s_writer::AppendSetting(d.aSettings[CShader::kSettingTexBlend], S{.uiFlags = 0x20, .uiStageNum = 3});
        g1s_writer::AppendSetting(d.aSettings[CShader::kSettingTexBlend], S{.uiFlags = 0x0, .uiStageNum = 3});
        d.samplerTables = {samplers};
        return d;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (uint32_t i = 0; i < CShader::kSamplers; ++i) {
            const char* name = m_pShader->pcGetSamplerName(i);
            out.push_back(name != nullptr ? name : "");
        }
        while (!out.empty() && out.back().empty()) {
            out.pop_back();
        }
        return out;
    }
    const float* Optional(uint32_t param) { return Value(OVRA_SHLIB_STATE_TABLE_OPTIONAL, param); }
    std::vector<float> Optional4(uint32_t param) { return Value4(OVRA_SHLIB_STATE_TABLE_OPTIONAL, param); }

    S_CAFE_TEXCTX_ELEM m_aElement[4] = {};
    S_CAFE_TEXCTX_ELEM* m_apHandle[4] = {};
    CCafeTexContext m_Context{nullptr, m_apHandle, 4};
};

// Blend stages, then the specular map (texture blend bit 5), the shadow map and the jitter texture
// (shadow mode bit 2), then the sampler table's records at their decoded indices.
TEST_F(ShaderTexturesTest, TheSamplerLayoutFollowsTheBlendAndSceneSettings)
{
    CShader* shader = pCreate(LayoutFile({{1, 0, 9, 0, "sDiffuse"}, {2, 0, 0x41, 0, "sLost"}}));
    ASSERT_NE(shader, nullptr);
    struct SCase {
        uint32_t uiScene, uiBlend;
        std::vector<std::string> names;
        uint32_t uiCount;
        int32_t nShadow;
    };
    const SCase cases[] = {
        {0, 0, {"sStage0", "sStage1", "sStage2", "sSpMap", "sShadow", "sJitter", "", "", "", "sDiffuse"}, 6, 4},
        {0, 1, {"sStage0", "sStage1", "sStage2", "sShadow", "sJitter", "", "", "", "", "sDiffuse"}, 5, 3},
        {1, 1, {"sStage0", "sStage1", "sStage2", "", "", "", "", "", "", "sDiffuse"}, 3, -1},
    };
    for (const SCase& c : cases) {
        EXPECT_TRUE(shader->SetSceneSetting(c.uiScene));
        EXPECT_TRUE(shader->SetTextureBlendSetting(c.uiBlend));
        EXPECT_EQ(Names(), c.names) << c.uiScene << c.uiBlend;
        EXPECT_EQ(shader->uiGetSamplerCount(), c.uiCount) << c.uiScene << c.uiBlend;
        EXPECT_EQ(shader->nGetShadowSamplerIndex(), c.nShadow) << c.uiScene << c.uiBlend;
    }
    // No shadow after a shadow: the shadow textures are no longer pending.
    EXPECT_EQ(shader->uiGetFlags() & CShader::kFlagShadowTexturesStale, 0u);
    EXPECT_TRUE(shader->SetSceneSetting(0u));
    EXPECT_NE(shader->uiGetFlags() & CShader::kFlagShadowTexturesStale, 0u);
}

// A stored sampler index with bit 6 (0x41: 64 - 65 = -1) names no sampler: the usage table keeps
// what is stored, and committing a shader stage of that usage binds nothing of 0-15.
TEST_F(ShaderTexturesTest, ASamplerOutsideTheSixteenNeverReachesABinding)
{
    CShader* shader = pCreate(LayoutFile({{3, 0, 5, 1, "sNormal"}, {6, 0, 0x41, 2, "sLost"}}));
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(CShaderFile::GetShaderSamplerIndex(0x41), -1);
    const CTextureUsageTable::S_SLOT* normal = shader->GetUsageTable().pGetSlot(3, false);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->uiSampler, 5u);
    EXPECT_EQ(normal->uiCoordinate, 1u);

    S_SHLIB_TEXTURE_STAGES stages{};
    stages.usStageCount = 2;
    stages.sSpecularStage = -1;
    stages.aStage[0] = {.usTexture = 2, .usTexCoord = 1, .usUsage = 3};
    stages.aStage[1] = {.usTexture = 3, .usTexCoord = 2, .usUsage = 6};
    shader->SetTextures(stages, &m_Context);
    shader->CommitTextures();
    EXPECT_EQ(shader->pGetTextureBinding(5), &m_aElement[2]);
    EXPECT_EQ(normal->uiStage, 0u);
    for (uint32_t i = 0; i < CShader::kSamplers; ++i) {
        EXPECT_NE(shader->pGetTextureBinding(i), &m_aElement[3]) << i;
    }
    EXPECT_EQ(shader->fGetTexCoordSlot(1), 1.0f);
    EXPECT_EQ(m_pDevice->GetRenderState().apTexture[5], &m_aElement[2]);
    shader->EndScene();
    EXPECT_EQ(m_Context.uiGetRefCount(), 1u);
}

// The blend stages' textures and coordinate sets fill samplers 0 to N-1, the specular map N; the
// commit hands 0-15 to the device except samplers still marked not to be bound.
TEST_F(ShaderTexturesTest, BlendTexturesAreGatheredAndCommitted)
{
    SG1S d = LayoutFile({});
    d.aSettings[CShader::kSettingTexBlend].clear();
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingTexBlend], S{.uiFlags = 0xA0, .uiStageNum = 2});
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingTexBlend], S{.uiFlags = 0x0, .uiStageNum = 3});
    CShader* shader = pCreate(d);
    ASSERT_NE(shader, nullptr);
    ASSERT_TRUE(shader->SetSceneSetting(1u));
    EXPECT_EQ(shader->uiGetBlendTextureSlotCount(), 3u);  // the specular map has its own coordinates

    S_CAFE_TEXCTX_ELEM untouched = {};
    m_pDevice->SetTexture(9, &untouched);
    S_SHLIB_TEXTURE_STAGES stages{};
    stages.usStageCount = 3;
    stages.usBlendStageCount = 2;
    stages.sSpecularStage = 2;
    stages.aStage[0] = {.usTexture = 3, .usTexCoord = 0};
    stages.aStage[1] = {.usTexture = 1, .usTexCoord = 1};
    stages.aStage[2] = {.usTexture = 0, .usTexCoord = 3};
    shader->SetTextures(stages, &m_Context);
    shader->CommitTextures();
    EXPECT_EQ(shader->uiGetBoundTextureCount(), 3u);
    EXPECT_EQ(m_pDevice->GetRenderState().apTexture[0], &m_aElement[3]);
    EXPECT_EQ(m_pDevice->GetRenderState().apTexture[1], &m_aElement[1]);
    EXPECT_EQ(m_pDevice->GetRenderState().apTexture[2], &m_aElement[0]);
    EXPECT_EQ(shader->fGetTexCoordSlot(2), 3.0f);
    EXPECT_EQ(m_pDevice->GetRenderState().apTexture[9], &untouched);
    EXPECT_EQ(shader->pGetTextureBinding(9), CShader::kNoBinding);

    // Without a context the stages bind nothing and the selectors count up.
    shader->EndScene();
    shader->SetTextures(stages, nullptr);
    shader->CommitTextures();
    EXPECT_EQ(shader->pGetTextureBinding(0), nullptr);
    EXPECT_NE(m_pDevice->GetRenderState().apTexture[0], &m_aElement[3]);  // the device's default
    EXPECT_EQ(shader->fGetTexCoordSlot(1), 1.0f);
    EXPECT_EQ(Optional(shlib_param::nStageNum)[0], 0.0f);
}

// In alpha-texture mode stage 0 (alpha usage 1 or 4) and every later stage of alpha usage 1 with
// alpha operation 4 are gathered; more of them than the record's stages (or out of order) ask for
// another texture blend setting when a reselection is pending.
TEST_F(ShaderTexturesTest, AlphaTexturesAreGatheredInAlphaMode)
{
    SG1S d;
    d.auiCounts[CShader::kSettingTexBlend] = 2;
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingTexBlend], S{.uiFlags = 0x0, .uiStageNum = 1});
    S alpha{.uiFlags = 0x8, .uiStageNum = 2};
    for (S_SHLIB_TEXBLEND_STAGE& op : alpha.aStage) {
        op = {4, 4};
    }
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingTexBlend], alpha);
    CShader* shader = pCreate(d);
    ASSERT_NE(shader, nullptr);
    shader->SetAlphaTextureMode(true);
    S_SHLIB_TEXTURE_STAGES stages{};
    stages.usStageCount = 3;
    stages.aStage[0] = {.usTexture = 0, .usTexCoord = 0, .usAlphaUsage = 1};
    stages.aStage[1] = {.usTexture = 1, .usTexCoord = 2, .usAlphaUsage = 1, .usAlphaOp = 4};
    stages.aStage[2] = {.usTexture = 2, .usTexCoord = 1, .usAlphaUsage = 1, .usAlphaOp = 3};
    shader->SetTextures(stages, &m_Context);
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingTexBlend), 0u);
    shader->SetFlags(CShader::kFlagTexBlendReselect);
    shader->CommitTextures();
    EXPECT_EQ(shader->uiGetBoundTextureCount(), 2u);
    EXPECT_EQ(shader->pGetTextureBinding(0), &m_aElement[0]);
    EXPECT_EQ(shader->pGetTextureBinding(1), &m_aElement[1]);
    EXPECT_EQ(shader->fGetTexCoordSlot(1), 2.0f);
    EXPECT_EQ(Optional(shlib_param::nStageNum)[0], 2.0f);
    EXPECT_EQ(Optional4(shlib_param::vSAMap), (std::vector<float>{1, 1, 0, 0}));
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingTexBlend), 1u);

    // No stages: nothing gathered.
    shader->SetTextures(S_SHLIB_TEXTURE_STAGES{}, &m_Context);
    shader->CommitTextures();
    EXPECT_EQ(shader->uiGetBoundTextureCount(), 0u);
    EXPECT_EQ(Optional(shlib_param::nStageNum)[0], 0.0f);
    shader->EndScene();
}

// Coordinate order: blend stage i must use set i; a shader stage the set its usage's coordinate slot
// records; the specular stage set 0 unless the blend record gives it coordinates of its own.
TEST_F(ShaderTexturesTest, CoordinateOrderTests)
{
    CShader* shader = pCreate(LayoutFile({{3, 2, 5, 1, "sNormal"}}));
    ASSERT_NE(shader, nullptr);
    S_SHLIB_TEXTURE_STAGES stages{};
    stages.usStageCount = 3;
    stages.usBlendStageCount = 2;
    stages.sSpecularStage = -1;
    stages.aStage[0].usTexCoord = 1;
    EXPECT_FALSE(shader->IsBlendTexCoordInOrder(stages));  // sets 1 and 0
    stages.aStage[0].usTexCoord = 0;
    stages.aStage[1].usTexCoord = 1;
    EXPECT_TRUE(shader->IsBlendTexCoordInOrder(stages));

    stages.aStage[2] = {.usTexCoord = 1, .usUsage = 3};
    EXPECT_TRUE(shader->IsShaderTexCoordInOrder(stages));
    stages.aStage[2].usTexCoord = 2;
    EXPECT_FALSE(shader->IsShaderTexCoordInOrder(stages));
    stages.aStage[2] = {.usTexCoord = 1, .usUsage = 9, .usAlphaUsage = 2};  // alpha usage 2 records slot 1 as well
    EXPECT_TRUE(shader->IsShaderTexCoordInOrder(stages));

    EXPECT_TRUE(shader->IsSpecularTexCoordInOrder(stages));  // no specular stage
    stages.sSpecularStage = 2;
    EXPECT_FALSE(shader->IsSpecularTexCoordInOrder(stages));  // set 1, record without bit 7
    stages.aStage[2].usTexCoord = 0;
    EXPECT_TRUE(shader->IsSpecularTexCoordInOrder(stages));
}

// The specular switch vector (bit 4) and the specular-alpha vector (bits 1 or 8) by the stages;
// files compiled before revision 0x10010 read the latter at half scale.
TEST_F(ShaderTexturesTest, BlendConstantsFollowTheStages)
{
    struct SCase {
        int32_t nRevision;
        int16_t sSpecular;
        uint16_t usBlend;
        uint16_t usAlphaUsage;
        std::vector<float> spMap;
        std::vector<float> saMap;
    };
    const float s = -128.0f / 127.0f;
    const SCase cases[] = {
        {0x10010, 1, 2, 0, {1, 0, 1, 0}, {1, 0, 1, 0}},
        {0x10010, 0, 2, 2, {0, 1, 0, 1}, {0, 0, 1, 1}},
        {0x10010, 0, 0, 1, {1, 0, 1, 0}, {1, 1, 0, 0}},
        {0x10010, -1, 2, 4, {0, 0, 1, 1}, {s, 255.0f / 128.0f, 0, 255.0f / 127.0f}},
        {0x1000F, -1, 2, 2, {0, 0, 1, 1}, {0, 0, 0.5f, 0.5f}},
    };
    for (const SCase& c : cases) {
        SG1S d;
        d.nRevision = c.nRevision;
        d.auiCounts[CShader::kSettingTexBlend] = 1;
        g1s_writer::AppendSetting(d.aSettings[CShader::kSettingTexBlend], S{.uiFlags = 0x150, .uiStageNum = 2});
        CShader* shader = pCreate(d);
        ASSERT_NE(shader, nullptr);
        S_SHLIB_TEXTURE_STAGES stages{};
        stages.usStageCount = c.usBlend;
        stages.usBlendStageCount = c.usBlend;
        stages.sSpecularStage = c.sSpecular;
        stages.aStage[0].usAlphaUsage = c.usAlphaUsage;
        shader->SetTextures(stages, &m_Context);
        EXPECT_EQ(Optional4(shlib_param::vSpMap), c.spMap) << c.sSpecular << " " << c.usAlphaUsage;
        EXPECT_EQ(Optional4(shlib_param::vSAMap), c.saMap) << c.sSpecular << " " << c.usAlphaUsage;
        EXPECT_EQ(Optional(shlib_param::nStageNum)[0], static_cast<float>(c.usBlend));
        shader->EndScene();
    }
}

// With coordinate remapping (bit 3) the coordinate slots go up as texIdx when they change.
TEST_F(ShaderTexturesTest, RemappedCoordinatesAreUploadedWhenTheyChange)
{
    SG1S d;
    d.auiCounts[CShader::kSettingTexBlend] = 1;
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingTexBlend], S{.uiFlags = 0x8, .uiStageNum = 2});
    CShader* shader = pCreate(d);
    ASSERT_NE(shader, nullptr);
    CShaderOptionalStateTable* optional = m_pManager->pGetOptionalTable();
    const auto* texIdx = static_cast<const float*>(optional->pGetData(shlib_param::texIdx));
    ASSERT_NE(texIdx, nullptr);
    S_SHLIB_TEXTURE_STAGES stages{};
    stages.usStageCount = 2;
    stages.usBlendStageCount = 2;
    stages.sSpecularStage = -1;
    stages.aStage[0].usTexCoord = 1;
    stages.aStage[1].usTexCoord = 0;
    shader->SetTextures(stages, &m_Context);
    optional->ClearModifiedMask();
    shader->CommitTextures();
    EXPECT_EQ(texIdx[0], 1.0f);
    EXPECT_EQ(texIdx[1], 0.0f);
    EXPECT_NE(optional->ullGetModifiedMask() & (uint64_t{1} << shlib_param::texIdx), 0u);
    optional->ClearModifiedMask();
    shader->SetTextures(stages, &m_Context);
    shader->CommitTextures();
    EXPECT_EQ(optional->ullGetModifiedMask() & (uint64_t{1} << shlib_param::texIdx), 0u);
    shader->EndScene();
}

}  // namespace shader_textures_test
