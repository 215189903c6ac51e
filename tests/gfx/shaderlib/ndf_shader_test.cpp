// The NDF shader over test files with several option settings: its start values, the variant the
// bound texture stages ask for at each commit, and its option check.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/shaderlib/ndf_shader.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "material_shader_fixture.h"

namespace ndf_shader_test {

using namespace ovra;
using material_shader_fixture::Stages;
using N = CNDFShader;

class NDFShaderTest : public material_shader_fixture::MaterialShaderFixture {
protected:
    // Option records (stage count, colour specular map); samplers for both usages.
    N* pMake(std::vector<std::vector<uint32_t>> options)
    {
        g1s_writer::SG1S d;
        material_shader_fixture::SetOptionRecords(d, options);
        d.samplerTables = {{{129, 0, 2, 0, "sNDF"}, {130, 0, 3, 1, "sSpec"}}};
        return pCreate<N>(d, &N::s_ParamDecls);
    }
    int32_t StageNum() const { return m_pShader->pGetParameterTable()->GetStates()[N::kStageNum].value.an[0]; }
};

TEST_F(NDFShaderTest, CreationAttachesTheScalesAndClearsTheStageCount)
{
    N* shader = pMake({{0, 0}});
    ASSERT_NE(shader, nullptr);
    CShaderStateTable* table = shader->pGetParameterTable();
    EXPECT_EQ(table->pGetData(N::kScale), shader->pGetScales());
    for (uint32_t i = 0; i < 12; ++i) {
        EXPECT_EQ(shader->pGetScales()[i], 1.0f) << i;
    }
    EXPECT_EQ(StageNum(), 0);
    EXPECT_EQ(table->GetStates()[N::kStageNum].usStorage, OVRA_SHLIB_STORAGE_INLINE);
}

TEST_F(NDFShaderTest, BoundStagesChooseTheVariantAndItsWords)
{
    N* shader = pMake({{0, 0}, {3, 0}, {0, 1}, {3, 1}, {2, 0}});
    ASSERT_NE(shader, nullptr);
    CCafeTexContext* context = pContext(4);
    struct SStep {
        const char* pcName;
        std::vector<uint16_t> usages;  // of the shader stages
        int32_t nSetStages;            // SetStageNum before the commit; -1: none
        std::vector<int32_t> words;    // the current option record after the commit
        int32_t nStageNum;             // "NDFNum" after the commit
    };
    const SStep steps[] = {
        {"stages bound", {129}, 3, {3, 0}, 3},
        {"and a colour specular map", {129, 130}, -1, {3, 1}, 3},
        {"stages gone", {130}, -1, {0, 1}, 0},
        // A count set without a usage-129 stage is undone at the next commit.
        {"count without stages", {}, 2, {0, 0}, 0},
    };
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.pcName);
        shader->SetTextures(Stages(s.usages), context);
        if (s.nSetStages >= 0) {
            shader->SetStageNum(s.nSetStages);
        }
        shader->CommitChanges();
        EXPECT_EQ(CurrentWords(2), s.words);
        EXPECT_EQ(StageNum(), s.nStageNum);
        shader->EndScene();  // the next scene's stages refill the usage entries
    }
}

TEST_F(NDFShaderTest, SettersWriteTheRequestAndTheCheckComparesBothWords)
{
    N* shader = pMake({{0, 0}, {2, 1}});
    ASSERT_NE(shader, nullptr);
    shader->EnableColorSpecularMap(true);
    EXPECT_EQ(RequestedWords(2), (std::vector<int32_t>{0, 1}));
    EXPECT_NE(shader->uiGetFlags() & CShader::kFlagOptionRequest, 0u);
    shader->ClearFlags(CShader::kFlagOptionRequest);
    shader->EnableColorSpecularMap(true);  // unchanged: no new request
    EXPECT_EQ(shader->uiGetFlags() & CShader::kFlagOptionRequest, 0u);
    shader->SetStageNum(2);
    EXPECT_EQ(RequestedWords(2), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(StageNum(), 2);

    struct SCase {
        std::vector<uint32_t> candidate, request;
        bool bOK;
    };
    const SCase cases[] = {
        {{2, 1}, {2, 1}, true}, {{2, 0}, {2, 1}, false}, {{3, 1}, {2, 1}, false}, {{0, 7}, {0, 1}, false}};
    for (const SCase& c : cases) {
        EXPECT_EQ(shader->IsOptionSettingOK(Record(c.candidate).data(), Record(c.request).data()), c.bOK)
            << c.candidate[0] << "," << c.candidate[1];
    }
}

TEST_F(NDFShaderTest, AFileWithOneOptionSettingKeepsItsWords)
{
    N* shader = pMake({{0, 0}});
    ASSERT_NE(shader, nullptr);
    CCafeTexContext* context = pContext(2);
    shader->SetTextures(Stages({129, 130}), context);
    const int32_t three = 3;
    shader->SetParameter(N::kStageNum, OVRA_SHLIB_PARAM_INT, 1, &three, nullptr);
    shader->CommitChanges();
    EXPECT_EQ(CurrentWords(2), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(StageNum(), 3);
}

// A file whose option records are shorter than the shader's words: the missing words are neither
// read nor written.
TEST_F(NDFShaderTest, WordsPastAShortRecordAreLeftAlone)
{
    N* shader = pMake({{0}, {3}});
    ASSERT_NE(shader, nullptr);
    shader->EnableColorSpecularMap(true);
    EXPECT_EQ(shader->uiGetFlags() & CShader::kFlagOptionRequest, 0u);
    shader->SetStageNum(3);
    EXPECT_EQ(RequestedWords(1), (std::vector<int32_t>{3}));
    EXPECT_TRUE(shader->IsOptionSettingOK(Record({3}).data(), Record({3}).data()));
    shader->CommitChanges();
    EXPECT_EQ(CurrentWords(1), (std::vector<int32_t>{0}));  // no usage-129 stage: back to 0
}

}  // namespace ndf_shader_test
