// Settings chosen for a request: the record-form setters select the closest record and report
// whether it serves; the draw-time requests for instancing, skinning and material search only when
// the current setting does not serve them, and hand the palette and material to the state manager.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/shaderlib/shader_state_manager.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "shader_object_fixture.h"

namespace shader_setting_request_test {

using namespace ovra;
using g1s_writer::SG1S;

class ShaderSettingRequestTest : public shader_object_fixture::ShaderObjectFixture {
protected:
    template <typename TRecord>
    static void Add(SG1S& d, CShader::ESettingKind kind, const std::vector<TRecord>& records)
    {
        d.auiCounts[kind] = static_cast<uint32_t>(records.size());
        for (const TRecord& r : records) {
            g1s_writer::AppendSetting(d.aSettings[kind], r);
        }
    }
    // Rows of the skinning palette the manager uploads, and the skinning switch.
    uint32_t uiPaletteRows() { return Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->GetStates()[shlib_param::mL2W].usElementCount; }
    float fSkinSwitch() { return Value(OVRA_SHLIB_STATE_TABLE_OPTIONAL, shlib_param::bMatIdx)[0]; }
};

// Two point lights asked of records with one and three: misses of 256 and 16, so the second is
// selected but does not serve; with bit 1 in the second record's flags it serves.
TEST_F(ShaderSettingRequestTest, TheClosestSceneIsSelectedEvenWhenNothingServes)
{
    S_SHLIB_SCENE_SETTING one{};
    one.light.auiCount[1] = 1;
    S_SHLIB_SCENE_SETTING three{};
    three.light.auiCount[1] = 3;
    S_SHLIB_SCENE_SETTING request{};
    request.light.auiCount[1] = 2;
    for (const auto& [flags, found] : {std::pair{0x0u, false}, std::pair{0x2u, true}}) {
        three.uiFlags = flags;
        SG1S d;
        Add(d, CShader::kSettingScene, std::vector{one, three});
        CShader* shader = pCreate(d);
        ASSERT_NE(shader, nullptr);
        EXPECT_EQ(shader->SetSceneSetting(request), found) << flags;
        EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingScene), 1u);
        EXPECT_EQ(shader->GetSceneSetting()->light.auiCount[1], 3u);
    }
    // A kind without records: nothing found and nothing changed.
    CShader* shader = pCreate(SG1S{});
    EXPECT_FALSE(shader->SetSceneSetting(request));
    EXPECT_EQ(shader->GetSceneSetting(), nullptr);
}

// A texture blend record of cost 15 serves; of cost 16 it is selected as the closest, not found.
TEST_F(ShaderSettingRequestTest, ATextureBlendCostBelowSixteenServes)
{
    using S = S_SHLIB_TEXBLEND_SETTING;
    for (const auto& [stages, found] : {std::pair{15u, true}, std::pair{16u, false}}) {
        SG1S d;
        Add(d, CShader::kSettingTexBlend, std::vector{S{.uiFlags = 0x0, .uiStageNum = 2}, S{.uiFlags = 0x1, .uiStageNum = stages}});
        CShader* shader = pCreate(d);
        ASSERT_NE(shader, nullptr);
        EXPECT_EQ(shader->SetTextureBlendSetting(S{}), found) << stages;
        EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingTexBlend), 1u) << stages;
    }
}

// With one instancing setting nothing is searched; with more, only flags that differ under the
// matched mask search.
TEST_F(ShaderSettingRequestTest, InstancingSearchesOnlyForFlagsThatMatter)
{
    using S = S_SHLIB_INSTANCING_SETTING;
    SG1S single;
    Add(single, CShader::kSettingInstancing, std::vector{S{0x10}});
    CShader* shader = pCreate(single);
    EXPECT_TRUE(shader->SetInstancing(0x20));
    EXPECT_EQ(shader->GetCurrentInstancingSetting().uiFlags, 0x10u);

    SG1S d;
    Add(d, CShader::kSettingInstancing, std::vector{S{0x10}, S{0x20}, S{0x12}});
    shader = pCreate(d);
    EXPECT_TRUE(shader->SetInstancing(0x12 & ~0x2u));  // bit 1 lies outside the mask: no search
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingInstancing), 0u);
    EXPECT_TRUE(shader->SetInstancing(0x20));
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingInstancing), 1u);
    EXPECT_FALSE(shader->SetInstancing(0x40));  // nothing exact: the closest is kept
}

// The palette the manager gets: clamped to a single setting's, weights + 1 without a palette (the
// switch off), doubled for request bit 7; a current setting that serves is kept.
TEST_F(ShaderSettingRequestTest, SkinningSetsThePaletteAndTheSwitch)
{
    using S = S_SHLIB_SKINNING_SETTING;
    SG1S none;
    CShader* shader = pCreate(none);
    const uint32_t rows = uiPaletteRows();
    EXPECT_TRUE(shader->SetSkinning(2, 20, 0, 0));
    EXPECT_EQ(uiPaletteRows(), rows);

    SG1S single;
    Add(single, CShader::kSettingSkinning, std::vector{S{0x4, 2, 8, 0}});
    shader = pCreate(single);
    struct SCase {
        uint32_t w, p, flags;
        uint32_t uiMatrices;
        float fSwitch;
    };
    const SCase cases[] = {
        {2, 20, 0x00, 8, 1.0f},   // clamped to the setting's palette
        {3, 0, 0x00, 4, 0.0f},    // no palette: weights + 1
        {2, 5, 0x80, 10, 1.0f},   // doubled
        {2, 5, 0x1F, 5, 1.0f},    // only bits 5-7 of the flags are the request's
    };
    for (const SCase& c : cases) {
        EXPECT_TRUE(shader->SetSkinning(c.w, c.p, c.flags, 0));
        EXPECT_EQ(uiPaletteRows(), 3 * c.uiMatrices) << c.w << " " << c.p;
        EXPECT_EQ(fSkinSwitch(), c.fSwitch) << c.w << " " << c.p;
    }

    SG1S two;
    Add(two, CShader::kSettingSkinning, std::vector{S{0x0, 1, 8, 0}, S{0x0, 3, 16, 0}});
    shader = pCreate(two);
    EXPECT_TRUE(shader->SetSkinning(1, 6, 0, 0));  // served by the current setting
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingSkinning), 0u);
    EXPECT_TRUE(shader->SetSkinning(3, 12, 0, 0));
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingSkinning), 1u);
    EXPECT_EQ(uiPaletteRows(), 3u * 12u);
    EXPECT_FALSE(shader->SetSkinning(3, 40, 0, 0));  // nothing serves: clamped to the closest
    EXPECT_EQ(uiPaletteRows(), 3u * 16u);
}

// Flags that are a subset of the current ones are served, unless bit 1 of a field whose relaxation
// bit is clear differs; the manager takes the material in every case.
TEST_F(ShaderSettingRequestTest, MaterialSearchesOnlyWhenTheCurrentRecordDoesNotServe)
{
    using S = S_SHLIB_MATERIAL_SETTING;
    SG1S d;
    Add(d, CShader::kSettingMaterial, std::vector{S{0x1, 0x33}, S{0x0, 0x11}});
    CShader* shader = pCreate(d);
    const S_SHLIB_MATERIAL_COLORS colours{};
    struct SCase {
        uint32_t uiFlags;
        bool bResult;
        uint32_t uiIndex;
    };
    const SCase cases[] = {
        {0x31, true, 0},   // a subset; field 0's bit 1 may differ, it is relaxed
        {0x13, false, 1},  // field 1's bit 1 differs: searched, record 1 is closest (cost 2 against 32)
        {0x11, true, 1},   // the current flags
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(shader->SetMaterial(c.uiFlags, colours), c.bResult) << c.uiFlags;
        EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingMaterial), c.uiIndex) << c.uiFlags;
        EXPECT_EQ(m_pManager->uiGetMaterialSources(), c.uiFlags);
    }
}

// A stage description picks the texture blend record with its stage count, and one whose blend
// coordinates are out of order the record with coordinate remapping (bit 3); without the
// reselection flag the record stays.
TEST_F(ShaderSettingRequestTest, TextureStagesRequestTheirBlendSetting)
{
    using S = S_SHLIB_TEXBLEND_SETTING;
    SG1S d;
    Add(d, CShader::kSettingTexBlend,
        std::vector{S{.uiFlags = 0x0, .uiStageNum = 1}, S{.uiFlags = 0x0, .uiStageNum = 2}, S{.uiFlags = 0x8, .uiStageNum = 2}});
    CShader* shader = pCreate(d);
    S_SHLIB_TEXTURE_STAGES stages{};
    stages.usStageCount = 2;
    stages.usBlendStageCount = 2;
    stages.sSpecularStage = -1;
    stages.aStage[1].usTexCoord = 1;
    EXPECT_TRUE(shader->SetTextures(stages, nullptr));
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingTexBlend), 1u);
    EXPECT_EQ(shader->uiGetBlendTextureSlotCount(), 2u);

    stages.aStage[0].usTexCoord = 1;
    stages.aStage[1].usTexCoord = 0;
    EXPECT_FALSE(shader->IsBlendTexCoordInOrder(stages));
    EXPECT_TRUE(shader->SetTexturesBody(stages, nullptr));  // no reselection pending
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingTexBlend), 1u);
    EXPECT_TRUE(shader->SetTextures(stages, nullptr));
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingTexBlend), 2u);
    // The remapping record serves stages in order too.
    stages.aStage[0].usTexCoord = 0;
    stages.aStage[1].usTexCoord = 1;
    EXPECT_TRUE(shader->SetTextures(stages, nullptr));
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingTexBlend), 2u);
}

}  // namespace shader_setting_request_test
