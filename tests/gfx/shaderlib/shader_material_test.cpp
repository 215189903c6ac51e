// Material colours and their sources, skinning weights and texture-stage blend packing of the
// shader state manager, and the caller errors beyond their tables.
#include <gtest/gtest.h>

#include <vector>

#include "shader_manager_fixture.h"

namespace shader_material_test {

using namespace ovra;
using namespace shlib_param;
using shader_manager_fixture::OptionBit;
using shaderlib_fixture::SUpload;

// Calls the manager's material, skinning and texture-stage setters and checks both the values they
// store and whether they mark them as modified. A marked value is what the next CommitChanges
// uploads, so a setter given what it already holds must mark nothing. Most checks read the state
// tables directly; the blend test goes on to the pixel registers and the upload log. Colours
// supplies four distinct colours, so one stored in the wrong constant shows up.
class ShaderMaterialTest : public shader_manager_fixture::ShaderManagerFixture {
protected:
    S_SHLIB_MATERIAL_COLORS Colours() const
    {
        return {{0.5f, 0.5f, 0.5f, 1}, {0.25f, 0.25f, 0.25f, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}};
    }
};

TEST_F(ShaderMaterialTest, SourceFlagsChooseBetweenMaterialAndVertexColours)
{
    struct SCase {
        uint32_t flags;
        std::vector<float> diffSrc;
        std::vector<float> diff;
        std::vector<float> matSrc;
        std::vector<float> specular;
        int32_t bSpec;
    };
    // The flags hold one hex digit per colour, from the lowest: diffuse, ambient, specular,
    // emissive; 1 means material, 2 vertex colour and 0 none. In vDiffSrc, x and w tell whether
    // diffuse comes from the vertex or the material, and y and z say the same for ambient. In
    // vMatSrc, x and y mark specular and emissive from the vertex. For 0x2112 that gives (1, 0, 1,
    // 0) and (0, 1, 0, 0), and bSpec is the specular digit, 1.
    const SCase cases[] = {
        // Diffuse and ambient from the material: the colours given.
        {0x0011, {0, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}, 0},
        // Diffuse from the vertex colour: the multiplier, and the ambient from the material.
        {0x0012, {1, 0, 1, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}, 0},
        // Specular from the material, emissive from the vertex colour.
        {0x2112, {1, 0, 1, 0}, {1, 1, 1, 1}, {0, 1, 0, 0}, {1, 1, 0, 1}, 1},
        // Specular from the vertex colour: (0, 0, 0, 1) stands in.
        {0x0222, {1, 1, 0, 0}, {1, 1, 1, 1}, {1, 0, 0, 0}, {0, 0, 0, 1}, 2},
    };
    for (const SCase& c : cases) {
        m_pManager->SetMaterial(c.flags, Colours());
        EXPECT_EQ(m_pManager->uiGetMaterialSources(), c.flags);
        EXPECT_EQ(Value4(OVRA_SHLIB_STATE_TABLE_MATERIAL, vDiffSrc), c.diffSrc) << std::hex << c.flags;
        EXPECT_EQ(Value4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cDiff), c.diff) << std::hex << c.flags;
        EXPECT_EQ(Value4(OVRA_SHLIB_STATE_TABLE_MATERIAL, vMatSrc), c.matSrc) << std::hex << c.flags;
        EXPECT_EQ(Value4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cSpec), c.specular) << std::hex << c.flags;
        EXPECT_EQ(Int(OVRA_SHLIB_STATE_TABLE_MATERIAL, bSpec), c.bSpec) << std::hex << c.flags;
    }
}

TEST_F(ShaderMaterialTest, UnchangedColoursMarkNothing)
{
    m_pManager->SetMaterial(0x0011, Colours());
    Table(OVRA_SHLIB_STATE_TABLE_MATERIAL)->ClearModifiedMask();
    m_pManager->SetMaterial(0x0011, Colours());  // the stored flags: only the colours, unchanged
    m_pManager->SetDiffuseMaterial(Colours().diffuse);
    // Flags 0x0011 name no specular source, so cSpec already holds (0, 0, 0, 1) and this call
    // changes nothing.
    m_pManager->SetSpecularMaterial({0, 0, 0, 1});
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_MATERIAL)->ullGetModifiedMask(), 0u);
    m_pManager->SetAmbientMaterial({0, 1, 0, 1});
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_MATERIAL)->ullGetModifiedMask(), uint64_t{1} << cAmb);
    EXPECT_EQ(Value4(OVRA_SHLIB_STATE_TABLE_MATERIAL, cAmb), (std::vector<float>{0, 1, 0, 1}));
}

TEST_F(ShaderMaterialTest, WeightCountsSelectTheSkinningRows)
{
    m_pManager->SetWeightNum(2);
    const int32_t* skin = Table(OVRA_SHLIB_STATE_TABLE_OPTIONAL)->GetStates()[bSkin].value.an;
    EXPECT_EQ(std::vector<int32_t>(skin, skin + 2), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(Value4(OVRA_SHLIB_STATE_TABLE_OPTIONAL, wmask), (std::vector<float>{1, 1, 0, 0}));
    EXPECT_EQ(Int(OVRA_SHLIB_STATE_TABLE_OPTIONAL, nBLoop), 2);
    Table(OVRA_SHLIB_STATE_TABLE_OPTIONAL)->ClearModifiedMask();
    m_pManager->SetWeightNum(2);
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_OPTIONAL)->ullGetModifiedMask(), 0u);
    m_pManager->SetWeightNum(3);
    // skin points into the live table, so it shows the new switches without being fetched again.
    // The second switch comes on at the third weight.
    EXPECT_EQ(std::vector<int32_t>(skin, skin + 2), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(Value4(OVRA_SHLIB_STATE_TABLE_OPTIONAL, wmask), (std::vector<float>{1, 1, 1, 0}));
}

TEST_F(ShaderMaterialTest, OnlyChangedStageOperationsRepackTheBlendRows)
{
    m_Shader.SetOptionMask(OptionBit(texBlend));
    m_pManager->SetShader(&m_Shader);
    m_pManager->SetPixelShader(pCommonPixel({{"texBlend[0]", 10, 21, 1}}));
    S_SHLIB_TEXTURE_STAGES stages = {};
    // Stage 0 has no rows: a count of 3 packs stages 1 and 2, three registers each, into 10 to 12
    // and 13 to 15.
    stages.usBlendStageCount = 3;
    stages.aStage[1] = {.usColourOp = 3, .usAlphaOp = 1};
    stages.aStage[2] = {.usColourOp = 4, .usAlphaOp = 5};
    m_pManager->SetTextureBlendOperations(stages);
    m_pManager->CommitChanges();
    // Stage 1: colour operation 3, alpha operation 1.
    EXPECT_EQ(Register(true, 10), (std::vector<float>{0, 1, 0, 1}));
    EXPECT_EQ(Register(true, 11), (std::vector<float>{1, 0, 0, -1}));
    EXPECT_EQ(Register(true, 12), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(Register(true, 15), (std::vector<float>{1, 1, 1, 0}));

    plat::Gx2LogClear();
    m_pManager->SetTextureBlendOperations(stages);
    m_pManager->CommitChanges();
    // The same operations again mark nothing, so the commit has nothing to send.
    EXPECT_TRUE(Uploads().empty());
    stages.aStage[2].usAlphaOp = 4;
    m_pManager->SetTextureBlendOperations(stages);
    m_pManager->CommitChanges();
    // One changed operation sends the rows of both stages: 2 * 3 registers of 4 floats are 24,
    // from register 10, which is float 40.
    EXPECT_EQ(Uploads(), (std::vector<SUpload>{{true, 40, 24}}));
    // Alpha operation 4 sets w just as colour operation 4 had already set x, y and z; with
    // operation 5 it was 0.
    EXPECT_EQ(Register(true, 15), (std::vector<float>{1, 1, 1, 1}));
}

// Counts past the tables stop a debug build; a release build clamps them to the tables.
TEST_F(ShaderMaterialTest, CountsPastTheirTablesAreClamped)
{
    S_SHLIB_TEXTURE_STAGES stages = {};
    stages.usBlendStageCount = 12;
    stages.aStage[1] = {9, 2};
    // In a debug build the statement runs and dies in a child process, so this process keeps its
    // old state. With NDEBUG it simply runs here, which is why the clamped values are checked only
    // under that macro.
    EXPECT_DEBUG_DEATH(m_pManager->SetWeightNum(7), "past its table");
    EXPECT_DEBUG_DEATH(m_pManager->SetMatrixPaletteSize(65), "past its table");
    EXPECT_DEBUG_DEATH(m_pManager->UpdateTextureBlendOperations(stages), "past its table");
    m_pManager->SetShader(&m_Shader);
    m_pManager->SetVertexShader(pCommonVertex({{"litDir[0]", 0, 24, 1}}));
    EXPECT_DEBUG_DEATH(m_pManager->CommitLightsBody({{30, 0, 0, 0}}), "past its table");
#ifdef NDEBUG
    EXPECT_EQ(Int(OVRA_SHLIB_STATE_TABLE_OPTIONAL, nBLoop), 3);
    // 65 matrices are cut to 64 of three rows each, 192. The 12 blend stages are cut so that 21
    // rows remain, three for each of stages 1 to 7.
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->GetStates()[mL2W].usElementCount, 192u);
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_OPTIONAL)->GetStates()[texBlend].usModifiedCount, 21u);
#endif
}

}  // namespace shader_material_test
