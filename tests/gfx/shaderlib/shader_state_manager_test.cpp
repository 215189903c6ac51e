// The shader state manager: one manager per device, the forced first binding and its uploads of
// the start values, rebinding rules, the commit order and its clearing of the masks, local
// matrices, the palette size, register tables and the light needs of a new shader.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/memory/memory_allocator.h"
#include "gfx/shaderlib/shader_register_table.h"
#include "shader_manager_fixture.h"

namespace shader_state_manager_test {

using namespace ovra;
using namespace shlib_param;
using shader_manager_fixture::OptionBit;
using shaderlib_fixture::SUpload;

// Every test builds on the fixture's m_pDevice, m_pManager and m_Shader, and the tests that free
// the manager do so by hand. An upload is written as pixel stage or not, first float and float
// count, so vertex register n starts at float 4n.
class ShaderStateManagerTest : public shader_manager_fixture::ShaderManagerFixture {};

TEST_F(ShaderStateManagerTest, TheDeviceKeepsOneManagerAndTheFirstIsCurrent)
{
    // Two references exist before the test adds its own; the tests that free the manager therefore
    // release twice.
    EXPECT_EQ(m_pManager->uiGetRefCount(), 2u);
    EXPECT_EQ(m_pDevice->pGetShaderStateManager(), m_pManager);
    EXPECT_EQ(CShaderStateManager::pGetCurrent(), m_pManager);
    // A second creation call returns the existing manager with one more reference, so it has to be
    // paired with the Release below.
    CShaderStateManager* again = CShaderStateManager::CreateShaderStateManager(m_pDevice, nullptr);
    EXPECT_EQ(again, m_pManager);
    EXPECT_EQ(m_pManager->uiGetRefCount(), 3u);
    again->Release();
    // The start values of creation.
    EXPECT_EQ(Value4(OVRA_SHLIB_STATE_TABLE_OPTIONAL, vTimer), (std::vector<float>{0, 0, 3600, 0}));
    EXPECT_EQ(Value4(OVRA_SHLIB_STATE_TABLE_MATERIAL, vDiffSrc), (std::vector<float>{0, 0, 1, 1}));
    // 192 rows are 64 palette matrices of three rows each.
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->GetStates()[mL2W].usElementCount, 192u);
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_LIGHT)->GetStates()[litCol].usStorage, OVRA_SHLIB_STORAGE_DIRECT);
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_PARAMETER), nullptr);
}

TEST_F(ShaderStateManagerTest, ReleasingTheLastReferenceFreesTheManagerAndClearsTheCurrentOne)
{
    // Counted while the manager is alive: the manager holds one device reference, which must be
    // given back when it is freed.
    const uint32_t deviceRefs = m_pDevice->uiGetRefCount();
    m_pManager->Release();
    m_pManager->Release();
    // The pointer dangles after the second release, so it is cleared here.
    m_pManager = nullptr;
    EXPECT_EQ(CShaderStateManager::pGetCurrent(), nullptr);
    EXPECT_EQ(m_pDevice->pGetShaderStateManager(), nullptr);
    EXPECT_EQ(m_pDevice->uiGetRefCount(), deviceRefs - 1);
}

TEST_F(ShaderStateManagerTest, AFailedAllocationRecordsNothing)
{
    // The existing manager has to go first; otherwise creation would hand it back with another
    // reference and never try the small allocator.
    m_pManager->Release();
    m_pManager->Release();
    m_pManager = nullptr;
    // Declared before the allocator, so that the memory outlives it when the locals are destroyed
    // in reverse order.
    std::unique_ptr<uint8_t[]> heap(new uint8_t[4096]);
    CMemoryAllocator small;
    // Init must succeed, so that the null result below comes from creating the manager in 4096
    // bytes and not from an unusable allocator.
    ASSERT_TRUE(small.Init(heap.get(), 4096, 4, 4, 16));
    const uint32_t deviceRefs = m_pDevice->uiGetRefCount();
    EXPECT_EQ(CShaderStateManager::CreateShaderStateManager(m_pDevice, &small), nullptr);
    EXPECT_EQ(m_pDevice->pGetShaderStateManager(), nullptr);
    EXPECT_EQ(CShaderStateManager::pGetCurrent(), nullptr);
    EXPECT_EQ(m_pDevice->uiGetRefCount(), deviceRefs);
}

// The first binding is forced: the next commit uploads every start value the programs read, in
// table order, and the commit clears every modified mask, bound or not.
TEST_F(ShaderStateManagerTest, TheFirstBindingUploadsTheStartValuesOnce)
{
    m_Shader.SetOptionMask(OptionBit(nBLoop) | OptionBit(wmask) | OptionBit(vTimer));
    m_pManager->SetShader(&m_Shader);
    // Each entry gives a parameter name, its first register and its extent. Registers 0 to 3
    // become the uploads at floats 0, 4, 8 and 12 below.
    CShaderLibVertexShader* vs =
        pCommonVertex({{"cDiff", 0, 1, 1}, {"cSpec", 1, 1, 1}, {"nBLoop", 2, 1, 1}, {"wmask", 3, 1, 1}});
    m_pManager->SetVertexShader(vs);
    plat::Gx2LogClear();
    m_pManager->CommitChanges();
    EXPECT_EQ(Uploads(), (std::vector<SUpload>{{false, 0, 4}, {false, 4, 4}, {false, 8, 4}, {false, 12, 4}}));
    EXPECT_EQ(Register(false, 0), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(Register(false, 1), (std::vector<float>{0, 0, 0, 1}));
    EXPECT_EQ(ullModifiedAnywhere(), 0u);  // vTimer was modified and is read by no stage

    plat::Gx2LogClear();
    // Nothing was set since the last commit, and that commit cleared the masks, so no value goes
    // up twice.
    m_pManager->CommitChanges();
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(ShaderStateManagerTest, TheSameProgramIsRewalkedOnlyWhenTheDeviceBoundAnotherInBetween)
{
    m_pManager->SetShader(&m_Shader);
    CShaderLibVertexShader* vs = pCommonVertex({{"cDiff", 0, 1, 1}});
    m_pManager->SetVertexShader(vs);
    m_pManager->CommitChanges();
    m_pManager->SetVertexShader(vs);
    // An empty mask shows that the tables were not walked again: the device still has this program
    // bound.
    EXPECT_EQ(ullModifiedAnywhere(), 0u);
    EXPECT_EQ(m_pDevice->GetRenderState().pVertexShader, vs->pGetHLShader());

    CShaderLibVertexShader* other = pCommonVertex({{"cAmb", 0, 1, 1}});
    // Bound on the device directly, behind the manager's back. The manager's last program is still
    // vs, so only a look at the device can tell that a rebind is needed.
    m_pDevice->SetHLVertexShader(other->pGetHLShader());
    m_pManager->SetVertexShader(vs);
    // The walk marks cDiff again although its value never changed, so the next commit restores it
    // for the rebound program.
    EXPECT_TRUE(isModified(OVRA_SHLIB_STATE_TABLE_MATERIAL, cDiff));
    EXPECT_EQ(m_pDevice->GetRenderState().pVertexShader, vs->pGetHLShader());

    // Unbinding walks every table without a program.
    m_pManager->CommitChanges();
    m_pManager->SetVertexShader(nullptr);
    // With no program, no parameter of the table counts as bound any more.
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_MATERIAL)->ullGetBoundMask(), 0u);
    EXPECT_EQ(m_pDevice->GetRenderState().pVertexShader, nullptr);
}

TEST_F(ShaderStateManagerTest, AVertexCommitLeavesNothingForThePixelCommit)
{
    m_pManager->SetShader(&m_Shader);
    // Both stages read the same parameter, from vertex register 0 and pixel register 5.
    m_pManager->SetShaders(pCommonVertex({{"cDiff", 0, 1, 1}}), pCommonPixel({{"cDiff", 5, 1, 1}}));
    plat::Gx2LogClear();
    m_pManager->CommitVertexShaderParameters();
    EXPECT_EQ(Uploads(), (std::vector<SUpload>{{false, 0, 4}}));
    plat::Gx2LogClear();
    // The modified bits are shared by the stages and the vertex commit has already cleared them,
    // so cDiff is not sent to pixel register 5 by this separate commit.
    m_pManager->CommitPixelShaderParameters();
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(ShaderStateManagerTest, UserTablesBindAfterTheCommonOnesAndAreUploadedInFull)
{
    static constexpr S_SHLIB_SHADER_PARAM_DECL kDecls[] = {{"gloss", kShlibParamVertex, OVRA_SHLIB_PARAM_FLOAT4, 0}};
    static constexpr S_SHLIB_SHADER_PARAM_DECL_LIST kList = {nullptr, 0, 1, kDecls};
    CShaderStateTable* table = CShaderStateTable::CreateStateTable(&m_Allocator, &kList, 0);
    ASSERT_NE(table, nullptr);
    const float gloss[4] = {2, 3, 4, 5};
    table->SetParameter(0, OVRA_SHLIB_PARAM_FLOAT4, gloss, m_pDevice);
    // Cleared so that the bit found after SetShader can only come from attaching the table, not
    // from the SetParameter above.
    table->ClearModifiedMask();
    m_Shader.SetParameterTable(table);
    m_pManager->SetShader(&m_Shader);
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_PARAMETER), table);
    EXPECT_EQ(table->ullGetModifiedMask(), 1u);  // a newly attached table goes up in full

    // Common parameters take the first handles, so this count is also the index of the first user
    // handle; the program needs one more handle for gloss.
    const uint32_t common = m_pManager->CountCommonVertexShaderParamNum(&m_Shader);
    CShaderLibVertexShader* vs = pVertexProgram(common + 1, {{"gloss", 9, 1, 1}});
    ASSERT_TRUE(m_pManager->CreateCommonVertexShaderParamHandles(vs, &m_Shader));
    ASSERT_TRUE(vs->CreateParameterHandles(table, common, ~uint64_t{0}));
    m_pManager->SetVertexShader(vs);
    plat::Gx2LogClear();
    m_pManager->CommitChanges();
    EXPECT_EQ(Uploads(), (std::vector<SUpload>{{false, 36, 4}}));
    EXPECT_EQ(Register(false, 9), (std::vector<float>{2, 3, 4, 5}));
    // Detaches the table from the manager before the test gives up the reference it got from
    // creation.
    m_pManager->SetShader(nullptr);
    EXPECT_EQ(Table(OVRA_SHLIB_STATE_TABLE_PARAMETER), nullptr);
    table->Release();
}

TEST_F(ShaderStateManagerTest, PaletteSizeCutsOrClearsThePendingPaletteUpload)
{
    m_pManager->SetShader(&m_Shader);
    m_pManager->SetVertexShader(pCommonVertex({{"mL2W[0]", 8, 12, 1}}));
    // Flushes the start values, so that only the rows written below are pending.
    m_pManager->CommitChanges();
    CShaderStateTable* transform = Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM);
    // Six rows of four floats, that is two matrices.
    std::vector<float> rows(6 * 4, 1.0f);
    transform->SetArrayParameter(mL2W, OVRA_SHLIB_PARAM_FLOAT4, 6, rows.data(), m_pDevice);
    // A palette of zero matrices drops the pending rows altogether, so the commit has nothing to
    // upload.
    m_pManager->SetMatrixPaletteSize(0);
    EXPECT_FALSE(isModified(OVRA_SHLIB_STATE_TABLE_TRANSFORM, mL2W));
    plat::Gx2LogClear();
    m_pManager->CommitChanges();
    EXPECT_TRUE(Uploads().empty());

    // Undoes the size of zero before rows are written again.
    m_pManager->SetMatrixPaletteSize(64);
    transform->SetArrayParameter(mL2W, OVRA_SHLIB_PARAM_FLOAT4, 6, rows.data(), m_pDevice);
    m_pManager->SetMatrixPaletteSize(1);
    // One matrix is three rows, so the six pending rows are cut to three: 12 floats from register
    // 8, which is float 32.
    EXPECT_EQ(transform->GetStates()[mL2W].usModifiedCount, 3u);
    m_pManager->CommitChanges();
    EXPECT_EQ(Uploads(), (std::vector<SUpload>{{false, 32, 12}}));
}

TEST_F(ShaderStateManagerTest, LocalMatricesFollowTheFirstPaletteMatrix)
{
    m_Shader.SetOptionMask(OptionBit(mL2P) | OptionBit(mL2WT));
    m_pManager->SetShader(&m_Shader);
    // The program reads only the two derived matrices, not mL2W itself; a change of mL2W must
    // still reach them at commit.
    m_pManager->SetVertexShader(pCommonVertex({{"mL2P", 20, 1, 4}, {"mL2WT[0]", 30, 3, 1}}));
    m_pManager->CommitChanges();
    // A translation by (5, 6, 7) and a scale of 2 on x, as three transposed rows.
    const float rows[3][4] = {{2, 0, 0, 5}, {0, 1, 0, 6}, {0, 0, 1, 7}};
    Table(OVRA_SHLIB_STATE_TABLE_TRANSFORM)->SetArrayParameter(mL2W, OVRA_SHLIB_PARAM_FLOAT4, 3, rows, m_pDevice);
    plat::Gx2LogClear();
    m_pManager->CommitChanges();
    EXPECT_EQ(Uploads(), (std::vector<SUpload>{{false, 80, 16}, {false, 120, 12}}));
    // The result is transposed against the input rows: the translation, last in each row there,
    // ends up in the fourth register, 23.
    EXPECT_EQ(Register(false, 20), (std::vector<float>{2, 0, 0, 0}));
    EXPECT_EQ(Register(false, 23), (std::vector<float>{5, 6, 7, 1}));  // times the identity view-projection
    // The scale of 2 on x inverts to 0.5, and the translation is dropped.
    EXPECT_EQ(Register(false, 30), (std::vector<float>{0.5f, 0, 0, 0}));  // the inverse's upper 3x3
    EXPECT_EQ(Register(false, 32), (std::vector<float>{0, 0, 1, 0}));
}

TEST_F(ShaderStateManagerTest, ARegisterTableMustMatchTheShadersOptionMask)
{
    // The tables live on the stack with a count of one, so the manager has to let go of its
    // reference before the test ends.
    CShaderRegisterTable matching(OptionBit(bSkin));
    CShaderRegisterTable other(OptionBit(wmask));
    EXPECT_FALSE(m_pManager->SetRegisterTable(&matching));  // no current shader
    m_Shader.SetOptionMask(OptionBit(bSkin));
    m_pManager->SetShader(&m_Shader);
    EXPECT_TRUE(m_pManager->SetRegisterTable(&matching));
    EXPECT_EQ(matching.uiGetRefCount(), 2u);
    // A refused table leaves the one already set in place.
    EXPECT_FALSE(m_pManager->SetRegisterTable(&other));
    EXPECT_EQ(m_pManager->pGetRegisterTable(), &matching);
    EXPECT_TRUE(m_pManager->SetRegisterTable(nullptr));
    EXPECT_EQ(matching.uiGetRefCount(), 1u);
}

TEST_F(ShaderStateManagerTest, AShaderNeedingOtherLightCountsMarksTheParallelSourceOnce)
{
    const S_PARALLEL_LIGHT sun = {{0, -1, 0, 0}, {1, 1, 1, 1}};
    S_SHLIB_SHADER_ENVIRONMENT environment = {};
    environment.auiLightCount[0] = 1;
    environment.pParallel = &sun;
    m_pManager->SetSceneEnvironment(&environment);
    CShaderStateTable* sources = Table(OVRA_SHLIB_STATE_TABLE_LIGHT_SOURCE);
    // Drops the marks left by setting the environment, so that those seen below come from
    // SetShader.
    sources->ClearModifiedMask();

    // Two parallel lights are needed where the environment supplies one; the differing count is
    // what marks the source.
    const S_SHLIB_LIGHT_SETTING two = {{2, 0, 0, 0}};
    m_Shader.SetLightSetting(&two);
    m_pManager->SetShader(&m_Shader);
    EXPECT_EQ(sources->ullGetModifiedMask(), uint64_t{1} << DirLit);
    EXPECT_EQ(sources->GetStates()[DirLit].usModifiedCount, 16u);
    sources->ClearModifiedMask();
    // Setting the same shader again must not repeat the mark.
    m_pManager->SetShader(&m_Shader);
    EXPECT_EQ(sources->ullGetModifiedMask(), 0u);

    // Once the committed counts match the need, a shader with that need marks nothing.
    m_pManager->CommitLightsBody(two);
    // A different shader object with an equal need, so the absence of a mark rests on comparing
    // counts and not on recognising the same shader.
    shader_manager_fixture::CBareShader same;
    same.SetLightSetting(&two);
    m_pManager->SetShader(&same);
    EXPECT_EQ(sources->ullGetModifiedMask(), 0u);
}

}  // namespace shader_state_manager_test
