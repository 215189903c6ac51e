// The shader object over a G1S file: its settings mask and first records, selection by index, the
// option walk with its revert, programs made all at once (with sampler names) or per pass, the
// passes, the scene with its shadow mapper, parameters by name and identifier, defaults from
// annotations and the list items.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/lowlib/raw_field.h"
#include "gfx/g1s/shader_annotations.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/shaderlib/shader_lib_shader.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "gfx/shadow/shadow_mapper.h"
#include "shader_object_fixture.h"

namespace shader_object_test {

using namespace ovra;
using g1s_writer::SG1S;
using shader_object_fixture::CProbeShader;

class ShaderObjectTest : public shader_object_fixture::ShaderObjectFixture {};

// Bit 2k: the kind has a setting; bit 2k+1: more than one. The first record of each kind is current.
TEST_F(ShaderObjectTest, TheSettingsMaskAndTheFirstRecordsComeFromTheFile)
{
    SG1S d;
    d.auiCounts[CShader::kSettingScene] = 2;
    d.auiCounts[CShader::kSettingSkinning] = 1;
    d.auiCounts[CShader::kSettingTexBlend] = 3;
    S_SHLIB_SCENE_SETTING scene{};
    scene.light.auiCount[1] = 2;
    scene.uiFogType = 3;
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingScene], scene);
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingScene], S_SHLIB_SCENE_SETTING{});
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingSkinning], S_SHLIB_SKINNING_SETTING{1, 4, 20, 30});
    shader_object_fixture::SetOptionWords(d, {7, 8});
    CShader* shader = pCreate(d);
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->uiGetSettingsMask(), 0x3u | 0x10u | 0x300u | 0x3000u);
    ASSERT_NE(shader->GetSceneSetting(), nullptr);
    EXPECT_EQ(shader->GetSceneSetting()->uiFogType, 3u);
    EXPECT_EQ(shader->pGetLightSetting()->auiCount[1], 2u);
    EXPECT_EQ(shader->GetCurrentSkinningSetting().uiPaletteSize, 20u);
    EXPECT_TRUE(shader->IsTextureBlendRequired());
    EXPECT_EQ(uiReadBe32(shader->pGetCurrentOption()), 7u);
    EXPECT_EQ(uiReadBe32(m_Options.data() + 4), 7u);  // the requested record follows the current one
    EXPECT_EQ(shader->Begin(), 1u);
    EXPECT_EQ(shader->nGetPass(), -1);

    // Without settings of a kind: no record, no bits.
    SG1S bare;
    shader = pCreate(bare);
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->uiGetSettingsMask(), 0u);
    EXPECT_EQ(shader->GetSceneSetting(), nullptr);
    EXPECT_EQ(shader->GetTextureBlendSetting(), nullptr);
    EXPECT_EQ(shader->pGetCurrentOption(), nullptr);
}

// A shader made without a file has no passes: Begin gives 0, and it has 16 samplers and no shadow.
TEST_F(ShaderObjectTest, AShaderWithoutAFileHasNoPasses)
{
    void* block = m_Allocator.Alloc(sizeof(CProbeShader), MakeAllocInfo(6));
    auto* shader = new (block) CProbeShader;
    ASSERT_TRUE(shader->Create(m_pDevice, &m_Allocator, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                               nullptr, m_pManager));
    EXPECT_EQ(shader->Begin(), 0u);
    EXPECT_EQ(shader->uiGetSamplerCount(), 16u);
    EXPECT_EQ(shader->nGetShadowSamplerIndex(), -1);
    EXPECT_STREQ(shader->GetShaderName(), "");
    EXPECT_TRUE(shader->CreateAllShaders());
    EXPECT_FALSE(shader->SetSceneSetting(0u));
    bReleaseResource(shader);
}

TEST_F(ShaderObjectTest, MoreThanFourUserTablesAreRefused)
{
    SG1S d;
    m_Bytes = g1s_writer::Build(d);
    m_pFile = g1s_file_fixture::pLoadFile(m_Bytes, &m_Allocator);
    ASSERT_NE(m_pFile, nullptr);
    CShaderStateTable* tables[5] = {};
    void* block = m_Allocator.Alloc(sizeof(CProbeShader), MakeAllocInfo(6));
    m_pShader = new (block) CProbeShader;
    EXPECT_FALSE(m_pShader->Create(m_pDevice, &m_Allocator, m_pFile, nullptr, nullptr, 5, tables, nullptr, nullptr,
                                   nullptr, m_pManager));
    EXPECT_EQ(m_pFile->uiGetRefCount(), 2u);  // the shader's reference goes with the shader
}

// Selecting by index: the current index is kept as it is, an index past the count is refused, and
// another index takes the record and makes the programs and the index entry stale.
TEST_F(ShaderObjectTest, SelectionByIndexTakesTheRecordAndTheIndexEntry)
{
    SG1S d;
    d.uiPasses = 2;
    d.auiCounts[CShader::kSettingMaterial] = 3;
    for (uint32_t flags : {0x1u, 0x2u, 0x3u}) {
        g1s_writer::AppendSetting(d.aSettings[CShader::kSettingMaterial], S_SHLIB_MATERIAL_SETTING{0, flags});
    }
    CShader* shader = pCreate(d);
    ASSERT_NE(shader, nullptr);
    const uint8_t* first = shader->pGetCurrentIndexEntry();
    ASSERT_NE(first, nullptr);
    shader->ClearFlags(CShader::kFlagProgramsStale | CShader::kFlagIndicesStale);
    EXPECT_TRUE(shader->SetMaterialSetting(0u));
    EXPECT_EQ(shader->uiGetFlags() & (CShader::kFlagProgramsStale | CShader::kFlagIndicesStale), 0u);
    EXPECT_FALSE(shader->SetMaterialSetting(3u));
    EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingMaterial), 0u);

    EXPECT_TRUE(shader->SetMaterialSetting(2u));
    EXPECT_EQ(shader->GetCurrentMaterialSetting().uiFlags, 0x3u);
    EXPECT_NE(shader->uiGetFlags() & CShader::kFlagProgramsStale, 0u);
    shader->UpdateShaderIndices();
    // Material 2 of 3, two passes: entry 2 x 2.
    EXPECT_EQ(shader->pGetCurrentIndexEntry(), first + 4 * kG1SIndexEntrySize);
    EXPECT_EQ(shader->uiGetFlags() & CShader::kFlagIndicesStale, 0u);
}

// A request the current option serves stays; else the first option record that serves it is
// selected; when none does the request goes back to the current record.
TEST_F(ShaderObjectTest, TheOptionWalkSelectsTheFirstRecordThatServesOrReverts)
{
    SG1S d;
    shader_object_fixture::SetOptionWords(d, {5, 9, 7, 9});
    auto* shader = pCreate<CProbeShader>(d);
    ASSERT_NE(shader, nullptr);
    EXPECT_TRUE(shader->CommitOptionRequest());  // nothing pending

    struct SCase {
        uint32_t uiRequest;
        bool bResult;
        uint32_t uiIndex;
        uint32_t uiRequested;  // after the walk
        uint32_t uiFailures;
    };
    const SCase cases[] = {
        {9, true, 1, 9, 0},  // the first of the two 9s
        {9, true, 1, 9, 0},  // served by the current one
        {7, true, 2, 7, 0},
        {4, false, 2, 7, 1},  // nothing serves it: reverted
    };
    for (const SCase& c : cases) {
        StoreBigEndian(shader->pGetRequestedOption(), 4, c.uiRequest);
        shader->SetOptionRequest();
        EXPECT_EQ(shader->CommitOptionRequest(), c.bResult) << c.uiRequest;
        EXPECT_EQ(shader->uiGetSettingIndex(CShader::kSettingOption), c.uiIndex) << c.uiRequest;
        EXPECT_EQ(uiReadBe32(shader->pGetRequestedOption()), c.uiRequested) << c.uiRequest;
        EXPECT_EQ(shader->m_uiFailures, c.uiFailures) << c.uiRequest;
        EXPECT_EQ(shader->uiGetFlags() & CShader::kFlagOptionRequest, 0u);
    }
}

// Every program of the file with its handles; the file's data is closed afterwards and every
// combination still binds. Pixel programs get the sampler names of every entry that uses them.
TEST_F(ShaderObjectTest, CreateAllShadersMakesEveryProgramNamesItsSamplersAndClosesTheFile)
{
    SG1S d;
    d.auiCounts[CShader::kSettingScene] = 1;
    S_SHLIB_SCENE_SETTING scene{};
    scene.uiShadowMode = 4;
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingScene], scene);
    d.auiCounts[CShader::kSettingTexBlend] = 1;
    S_SHLIB_TEXBLEND_SETTING blend{};
    blend.uiStageNum = 1;
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingTexBlend], blend);
    d.samplerTables = {{{3, 0, 5, 0, "sNormal"}, {4, 0, 0x41, 0, "sLost"}}};
    d.vertexPrograms = {shader_object_fixture::VertexProgram()};
    d.pixelPrograms = {shader_object_fixture::PixelProgram({{"sShadow", 3}, {"sNormal", 7}, {"sStage0", 1}})};
    CShader* shader = pCreate(d);
    ASSERT_NE(shader, nullptr);
    ASSERT_TRUE(shader->CreateAllShaders());
    EXPECT_FALSE(m_pFile->bHasShaderData());
    ASSERT_NE(m_Vertex[0], nullptr);
    ASSERT_NE(m_Pixel[0], nullptr);
    EXPECT_EQ(m_Vertex[0]->uiGetHandleCount(), shader->GetVertexShaderParameterNum());
    const CCafeHLPixelShader* pixel = m_Pixel[0]->pGetHLShader();
    const std::vector<int32_t> expected = {1, 3, -1, -1, -1, 7};  // sStage0, sShadow, sJitter (absent), ..., sNormal
    for (uint32_t stage = 0; stage < expected.size(); ++stage) {
        EXPECT_EQ(pixel->nGetSamplerLocation(stage), expected[stage]) << stage;
    }
    EXPECT_TRUE(shader->BeginScene());
    EXPECT_EQ(m_pManager->pGetVertexShader(), m_Vertex[0]);
    EXPECT_EQ(m_pManager->pGetPixelShader(), m_Pixel[0]);
    shader->EndScene();
}

// Programs are made for the current combination's passes when first needed; a pass whose
// programs cannot be made is refused and the current pass stays.
TEST_F(ShaderObjectTest, APassWhoseProgramCannotBeMadeIsRefused)
{
    SG1S d;
    d.auiCounts[CShader::kSettingMaterial] = 2;
    d.vertexPrograms = {shader_object_fixture::VertexProgram(), g1s_writer::Bytes{1, 2, 3, 4, 5, 6, 7, 8}};
    d.pixelPrograms = {shader_object_fixture::PixelProgram()};
    d.indices = {{0, 0, 0}, {1, 0, 0}};
    CShader* shader = pCreate(d);
    ASSERT_NE(shader, nullptr);
    EXPECT_TRUE(shader->BeginPass(0));
    EXPECT_EQ(shader->nGetPass(), 0);
    EXPECT_NE(m_Vertex[0], nullptr);
    EXPECT_EQ(m_Vertex[1], nullptr);
    EXPECT_TRUE(shader->SetMaterialSetting(1u));
    EXPECT_FALSE(shader->BeginPass(0));
    EXPECT_EQ(shader->nGetPass(), 0);
    shader->EndPass();
    EXPECT_EQ(shader->nGetPass(), -1);
    // Made lazily, so the file is still open; making all of them fails and leaves it open.
    EXPECT_TRUE(m_pFile->bHasShaderData());
    EXPECT_FALSE(shader->CreateAllShaders());
    EXPECT_TRUE(m_pFile->bHasShaderData());
    EXPECT_TRUE(shader->SetMaterialSetting(0u));
    EXPECT_TRUE(shader->BeginPass(0));
}

// The scene hands the manager the shader, its main light and fog; a shadowing scene asks the
// environment's shadow mapper for its constants, and the next commit binds the shadow samplers.
TEST_F(ShaderObjectTest, BeginSceneHandsTheSceneToTheManagerAndTheShadowMapper)
{
    struct CCountingMapper : CShadowMapper {
        void SetShadowParameter(CShader* shader) override
        {
            ++uiCalls;
            CShadowMapper::SetShadowParameter(shader);
        }
        void InterRelease() override {}
        uint32_t uiCalls = 0;
    } mapper;
    S_SHLIB_SHADER_ENVIRONMENT environment = {};
    environment.pShadowMapper = &mapper;
    m_pManager->SetSceneEnvironment(&environment);

    SG1S d;
    d.auiCounts[CShader::kSettingScene] = 2;
    S_SHLIB_SCENE_SETTING scene{};
    scene.uiMainLightType = OVRA_SHLIB_LIGHT_POINT;
    scene.uiFogType = 3;
    scene.uiFogFormula = 2;
    scene.uiShadowMode = 4;
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingScene], scene);
    g1s_writer::AppendSetting(d.aSettings[CShader::kSettingScene], S_SHLIB_SCENE_SETTING{});
    CShader* shader = pCreate(d);
    ASSERT_NE(shader, nullptr);
    ASSERT_TRUE(shader->BeginScene());
    EXPECT_EQ(m_pManager->pGetShader(), shader);
    EXPECT_EQ(m_pManager->uiGetMainLightType(), OVRA_SHLIB_LIGHT_POINT);
    EXPECT_EQ(m_pManager->uiGetFogType(), 3u);
    EXPECT_EQ(m_pManager->uiGetFogFormula(), 2u);
    EXPECT_EQ(mapper.uiCalls, 1u);
    EXPECT_NE(shader->uiGetFlags() & CShader::kFlagShadowTexturesStale, 0u);
    ASSERT_EQ(shader->nGetShadowSamplerIndex(), 0);
    shader->CommitChanges();
    // The mapper has no map and no jitter texture: both samplers take the device's default.
    EXPECT_EQ(shader->pGetTextureBinding(0), nullptr);
    EXPECT_EQ(shader->pGetTextureBinding(1), nullptr);
    EXPECT_EQ(shader->pGetTextureBinding(2), CShader::kNoBinding);
    EXPECT_EQ(shader->uiGetFlags() & CShader::kFlagShadowTexturesStale, 0u);
    shader->EndScene();

    // Without a shadow the mapper is not asked.
    ASSERT_TRUE(shader->SetSceneSetting(1u));
    ASSERT_TRUE(shader->BeginScene());
    EXPECT_EQ(mapper.uiCalls, 1u);
    m_pManager->SetSceneEnvironment(nullptr);
}

// ---- parameters ----

constexpr S_SHLIB_SHADER_PARAM_DECL kOwnDecls[] = {
    {"gloss", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT4, 0},
    {"count", kShlibParamPixel, OVRA_SHLIB_PARAM_INT, 0},
};
constexpr S_SHLIB_SHADER_PARAM_DECL_LIST kOwnList = {nullptr, 0, 2, kOwnDecls};
constexpr S_SHLIB_SHADER_PARAM_DECL kUserDecls[] = {
    {"gloss", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT4, 0},
    {"tint", kShlibParamPixel, OVRA_SHLIB_PARAM_FLOAT4, 0},
};
constexpr S_SHLIB_SHADER_PARAM_DECL_LIST kUserList = {nullptr, 0, 2, kUserDecls};

class ShaderParameterTest : public ShaderObjectTest {
protected:
    void SetUp() override
    {
        ShaderObjectTest::SetUp();
        for (CShaderStateTable*& table : m_apUser) {
            table = CShaderStateTable::CreateStateTable(&m_Allocator, &kUserList, 0);
            ASSERT_NE(table, nullptr);
        }
    }
    void TearDown() override
    {
        Drop();
        for (CShaderStateTable* table : m_apUser) {
            table->Release();
        }
        ShaderObjectTest::TearDown();
    }
    static float X(const CShaderStateTable* table, uint32_t i) { return table->GetStates()[i].value.af[0]; }

    CShaderStateTable* m_apUser[4] = {};
};

// By name: the parameter table first, then the user tables in slot order; by identifier: the user
// slot above bit 14 says where the walk over the user tables starts.
TEST_F(ShaderParameterTest, NamesAndIdentifiersFindTheirTable)
{
    CShader* shader = pCreate(SG1S{}, &kOwnList, {m_apUser[0], m_apUser[1], m_apUser[2], m_apUser[3]});
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(m_apUser[0]->uiGetRefCount(), 2u);
    const float v[4] = {2, 0, 0, 0};
    EXPECT_TRUE(shader->SetParameterByName("gloss", OVRA_SHLIB_PARAM_FLOAT4, 1, v));
    EXPECT_EQ(X(shader->pGetParameterTable(), 0), 2.0f);
    EXPECT_EQ(X(m_apUser[0], 0), 0.0f);
    EXPECT_TRUE(shader->SetParameterByName("tint", OVRA_SHLIB_PARAM_FLOAT4, 1, v));
    EXPECT_EQ(X(m_apUser[0], 1), 2.0f);
    EXPECT_FALSE(shader->SetParameterByName("none", OVRA_SHLIB_PARAM_FLOAT4, 1, v));
    int32_t id = 0;
    EXPECT_EQ(shader->GetParameterStateTable("none", &id), nullptr);
    EXPECT_EQ(id, -1);

    // Slot bits 3: user tables 2, 3, 0, 1 in that order; the first with the name takes it.
    const float w[4] = {5, 0, 0, 0};
    EXPECT_TRUE(shader->SetUserParameter((3u << 14) | 1u, OVRA_SHLIB_PARAM_FLOAT4, 1, w, "tint"));
    EXPECT_EQ(X(m_apUser[2], 1), 5.0f);
    EXPECT_EQ(X(m_apUser[1], 1), 2.0f - 2.0f);
    shader->SetUserStateTable(2, nullptr);
    shader->SetUserStateTable(3, nullptr);
    const float z[4] = {6, 0, 0, 0};
    EXPECT_TRUE(shader->SetUserParameter((3u << 14) | 1u, OVRA_SHLIB_PARAM_FLOAT4, 1, z, "tint"));
    EXPECT_EQ(X(m_apUser[0], 1), 6.0f);
    EXPECT_EQ(m_apUser[2]->uiGetRefCount(), 1u);
    EXPECT_TRUE(shader->AddUserStateTable(m_apUser[3]));
    EXPECT_EQ(shader->pGetUserStateTable(2), m_apUser[3]);
    EXPECT_EQ(shader->FindUserStateTable(&kUserList), m_apUser[0]);
    EXPECT_EQ(shader->FindUserStateTable(&kOwnList), nullptr);

    // Identifiers: the parameter table's as they are, a user table's with its slot + 1 above bit 14.
    S_MD_PROPERTY properties[] = {{0, 0, "count", nullptr}, {0, 0, "tint", nullptr}, {0, 0, "none", nullptr}};
    S_MD_PROPERTYSET set = {3, properties};
    shader->ValidateParameterID(&set);
    EXPECT_EQ(properties[0].sParameterID, (1 << 8) | 1);
    EXPECT_EQ(properties[1].sParameterID, static_cast<int16_t>(((1 << 8) | 1) | (1 << 14)));
    EXPECT_LT(properties[2].sParameterID, 0);
}

// Defaults of the annotations: integers truncated, a record with bit 3 or without defaults skipped.
TEST_F(ShaderParameterTest, DefaultsComeFromTheAnnotations)
{
    SG1S d;
    EXPECT_EQ(pCreate(d, &kOwnList)->SetDefaultParameters(), false);  // no annotation block
    d.bAnnotations = true;
    d.annotations = {{0, OVRA_SHLIB_PARAM_FLOAT4, "gloss", {1.5f, 2, 3, 4}, "", 0},
                     {0, OVRA_SHLIB_PARAM_INT, "count", {-2.75f}, "", 0},
                     {CShaderParameterAnnotations::kFlagNoDefaults, OVRA_SHLIB_PARAM_FLOAT4, "tint", {9, 9, 9, 9}, "", 0}};
    CShader* shader = pCreate(d, &kOwnList, {m_apUser[0]});
    ASSERT_NE(shader, nullptr);
    EXPECT_TRUE(shader->SetDefaultParameters());
    const S_SHLIB_SHADER_PARAM_STATE* own = shader->pGetParameterTable()->GetStates();
    EXPECT_EQ(own[0].value.af[0], 1.5f);
    EXPECT_EQ(own[0].value.af[3], 4.0f);
    EXPECT_EQ(own[1].value.an[0], -2);
    EXPECT_EQ(X(m_apUser[0], 1), 0.0f);
}

// List items are separated by ";"; a trailing ";" adds no item.
TEST_F(ShaderObjectTest, ListItemsOfAnAnnotationsDataString)
{
    SG1S d;
    d.bAnnotations = true;
    d.annotations = {{0, 1, "a", {}, "one;three;", 0}, {0, 1, "b", {}, "one;three", 0}, {0, 1, "c", {}, "", 0},
                     {0, 1, "d", {}, "x;y;z", 0}};
    CShader* shader = pCreate(d);
    ASSERT_NE(shader, nullptr);
    const std::vector<uint32_t> counts = {2, 2, 0, 3};  // "c" has no data string
    for (uint32_t i = 0; i < counts.size(); ++i) {
        const CShaderParameterAnnotations a = GetAnnotation(*m_pFile, i);
        EXPECT_EQ(shader->GetUIListItemNum(&a), counts[i]) << i;
    }
    const CShaderParameterAnnotations a = GetAnnotation(*m_pFile, 0);
    char buffer[8] = "zzzzzzz";
    EXPECT_EQ(shader->GetUIListItemString(buffer, 4, &a, 1), 5u);  // does not fit: left empty
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(shader->GetUIListItemString(buffer, sizeof(buffer), &a, 1), 5u);
    EXPECT_STREQ(buffer, "three");
    EXPECT_EQ(shader->GetUIListItemString(buffer, sizeof(buffer), &a, 2), 0u);
    EXPECT_EQ(shader->GetUIListItemString(nullptr, 0, &a, 0), 3u);
    const CShaderParameterAnnotations last = GetAnnotation(*m_pFile, 3);
    EXPECT_EQ(shader->GetUIListItemString(buffer, sizeof(buffer), &last, 3), 0u);
}

}  // namespace shader_object_test
