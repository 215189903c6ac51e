// A receiving shader over a test file with a shadow scene setting: its scene begin asks the
// environment's shadow mapper for its constants, and its commit binds the map to the shadow sampler.
#include <gtest/gtest.h>

#include "core/system/cafe_system.h"
#include "gfx/g1s/shader_settings.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "gfx/shadow/shadow_mapper.h"
#include "../shaderlib/shader_object_fixture.h"

namespace shadow_receiver_shader_test {

using namespace ovra;
namespace sp = shlib_param;

class ShadowReceiverShaderTest : public shader_object_fixture::ShaderObjectFixture {};

TEST_F(ShadowReceiverShaderTest, SceneBeginTakesTheMappersConstantsAndTheCommitBindsTheMap)
{
    g1s_writer::SG1S d;
    d.auiCounts[CShader::kSettingScene] = 1;
    S_SHLIB_SCENE_SETTING scene{};
    scene.uiShadowMode = 5;  // light plane with the jitter texture
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingScene], scene);
    CShader* shader = pCreate(d);
    ASSERT_NE(shader, nullptr);
    ASSERT_GE(shader->nGetShadowSamplerIndex(), 0);

    CShadowMapper mapper;
    mapper.SetJitterScale(4.0f);
    CCafeTexture* map = m_pDevice->CreateRenderTargetTexture(128, 64, 1, OVRA_PIXEL_FORMAT_D24S8,
                                                             OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR);
    ASSERT_NE(map, nullptr);
    mapper.SetRenderTargetTexture(map, nullptr, 0);
    S_SHLIB_SHADER_ENVIRONMENT environment{};
    environment.pShadowMapper = &mapper;
    m_pManager->SetSceneEnvironment(&environment);

    ASSERT_TRUE(shader->BeginScene());
    const CShaderOptionalStateTable& O = *m_pManager->pGetOptionalTable();
    EXPECT_EQ(O.GetStates()[sp::scSM].value.af[2], 128.0f);
    EXPECT_EQ(O.GetStates()[sp::scSM].value.af[3], 64.0f);
    EXPECT_EQ(O.GetStates()[sp::jitter].value.af[0], 0.125f);  // 4 / 32
    shader->CommitChanges();
    EXPECT_EQ(shader->pGetTextureBinding(static_cast<uint32_t>(shader->nGetShadowSamplerIndex())), &map->GetElem());
    shader->EndScene();
    m_pManager->SetSceneEnvironment(nullptr);
    Drop();
    mapper.SetRenderTargetTexture(nullptr, nullptr, 0);
    bReleaseResource(map);
}

}  // namespace shadow_receiver_shader_test
