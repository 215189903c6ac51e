// Shader state tables and the programs they bind to: building from a list with a parent, id
// look-ups, attached data and its capacity, bounded array writes, compare-and-set, binding with
// its forced and unforced rules, commits through the device's padded setters, the optional
// table's numbering and the texture usage table.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gfx/shaderlib/shader_state_params.h"
#include "gfx/shaderlib/texture_usage_table.h"
#include "shaderlib_fixture.h"

namespace shader_state_table_test {

using namespace ovra;
using shaderlib_fixture::SUpload;

constexpr uint8_t V = kShlibParamVertex;
constexpr uint8_t P = kShlibParamPixel;
// The last number is the declared array length, with 0 for a single value; a parameter whose stage
// byte holds both V and P is numbered once for each stage.
constexpr S_SHLIB_SHADER_PARAM_DECL kParent[] = {{"tint", V | P, OVRA_SHLIB_PARAM_FLOAT4, 0},
                                                 {"count", V, OVRA_SHLIB_PARAM_INT, 0}};
// The lengths decide the storage: rows (16 float4), flags (8 ints) and world (a matrix) exceed the
// four values a state can hold inline, while pair, scale and bools fit.
constexpr S_SHLIB_SHADER_PARAM_DECL kChild[] = {
    {"rows", V, OVRA_SHLIB_PARAM_FLOAT4, 16},  {"flags", P, OVRA_SHLIB_PARAM_INT, 8},
    {"pair", V, OVRA_SHLIB_PARAM_INT, 2},      {"world", V, OVRA_SHLIB_PARAM_FLOAT4X4, 0},
    {"scale", P, OVRA_SHLIB_PARAM_FLOAT, 0},   {"bools", V | P, OVRA_SHLIB_PARAM_BOOL, 3}};
constexpr S_SHLIB_SHADER_PARAM_DECL_LIST kParentList = {nullptr, 0, 2, kParent};
// The 2 is the number of inherited parameters that come before this list's own six, so it must
// equal the parent's count or every index past the parent would shift.
constexpr S_SHLIB_SHADER_PARAM_DECL_LIST kChildList = {&kParentList, 2, 6, kChild};
// These are indices into the whole table, parent entries first, and must stay in the order of
// kParent followed by kChild. They also serve as bit numbers in the modified and bound masks.
enum : uint32_t { kTint, kCount, kRows, kFlags, kPair, kWorld, kScale, kBools, kParams };

// The vertex program's uniforms: every vertex parameter, rows declared 8 long.
const std::vector<shader_packer::SUniform> kVertexUniforms = {
    {"tint", 0, 1, 1}, {"count", 1, 1, 1}, {"rows[0]", 2, 8, 1}, {"pair[0]", 10, 2, 1},
    {"world", 12, 1, 4}, {"bools[0]", 16, 3, 1}};

// Each test gets its own table built from kChildList, in which nothing has been attached or bound
// yet.
class ShaderStateTableTest : public shaderlib_fixture::ShaderLibFixture {
protected:
    void SetUp() override
    {
        ShaderLibFixture::SetUp();
        m_pTable = CShaderStateTable::CreateStateTable(&m_Allocator, &kChildList, 0);
        ASSERT_NE(m_pTable, nullptr);
    }
    void TearDown() override
    {
        // TearDown still runs when the assertion in SetUp fails, so the table may be null here. It
        // is released before the base fixture is torn down because it was created from the
        // fixture's allocator.
        if (m_pTable != nullptr) {
            m_pTable->Release();
        }
        ShaderLibFixture::TearDown();
    }
    S_SHLIB_SHADER_PARAM_STATE& State(uint32_t i) { return m_pTable->GetStates()[i]; }
    // A vertex program over the uniforms with its handles taken from the table.
    CShaderLibVertexShader* pBoundVertexProgram(const std::vector<shader_packer::SUniform>& uniforms, char force)
    {
        // The program gets one handle record per vertex parameter of the table, six here, so that
        // the request for all parameters below can succeed.
        CShaderLibVertexShader* vs = pVertexProgram(m_pTable->uiGetVertexParameterCount(), uniforms);
        EXPECT_TRUE(vs->CreateParameterHandles(m_pTable, 0, ~uint64_t{0}));
        // The records must be filled before this call, which takes the handles and registers from
        // them. The 0 is the first record to use, and force selects whether values are marked for
        // upload regardless of what was uploaded before.
        m_pTable->SetVSParameterHandles(vs, 0, force);
        return vs;
    }
    // Uploads just the parameters that are both modified and bound, then clears the whole mask. A
    // change to an unbound parameter is therefore forgotten here, and a later forced binding has
    // to mark it again.
    void Commit()
    {
        m_pTable->CommitChangesBody(m_pDevice, m_pTable->ullGetModifiedMask() & m_pTable->ullGetBoundMask());
        m_pTable->ClearModifiedMask();
    }

    CShaderStateTable* m_pTable = nullptr;
};

TEST_F(ShaderStateTableTest, BuildingNumbersEachStageParentsFirstAndPicksTheStorage)
{
    EXPECT_EQ(m_pTable->uiGetParameterCount(), kParams);
    EXPECT_EQ(m_pTable->uiGetVertexParameterCount(), 6u);
    EXPECT_EQ(m_pTable->uiGetPixelParameterCount(), 4u);
    struct SCase {
        uint32_t index;
        int16_t vertex;
        int16_t pixel;
        uint16_t storage;
    };
    // Each stage counts only the parameters it reads, and -1 marks a stage that does not read one.
    // For example flags is pixel 1, after tint, although it is parameter 3 of the table. Storage 1
    // is inline and 0 is nothing attached yet.
    const SCase cases[] = {{kTint, 0, 0, 1}, {kCount, 1, -1, 1}, {kRows, 2, -1, 0}, {kFlags, -1, 1, 0},
                           {kPair, 3, -1, 1}, {kWorld, 4, -1, 0}, {kScale, -1, 2, 1}, {kBools, 5, 3, 1}};
    for (const SCase& c : cases) {
        EXPECT_EQ(State(c.index).sVertexIndex, c.vertex) << c.index;
        EXPECT_EQ(State(c.index).sPixelIndex, c.pixel) << c.index;
        EXPECT_EQ(State(c.index).usStorage, c.storage) << c.index;
        EXPECT_EQ(State(c.index).uiVertexRegister, kShlibNoRegister) << c.index;
    }
    EXPECT_STREQ(m_pTable->GetParameterDecl(kCount)->pcName, "count");
    EXPECT_STREQ(m_pTable->GetParameterDecl(kBools)->pcName, "bools");
    EXPECT_EQ(m_pTable->GetParameterDecl(kParams), nullptr);
}

TEST_F(ShaderStateTableTest, IdsCarryTheListPositionAndLookUpsFallBackToTheName)
{
    EXPECT_EQ(CShaderStateTable::GetParameterIDByName(&kChildList, "count"), 1);
    EXPECT_EQ(CShaderStateTable::GetParameterIDByName(&kChildList, "flags"), 3);
    EXPECT_EQ(CShaderStateTable::GetParameterIDByName(&kChildList, "nothing"), -1);
    // An id holds the position within the declaring list above the low byte and the index in the
    // whole table in the low byte: flags is entry 1 of kChild and parameter 2 + 1 = 3.
    EXPECT_EQ(CShaderStateTable::GetModifiedParameterIDByName(&kChildList, "flags"), (1 << 8) | 3);
    struct SCase {
        uint32_t id;
        const char* name;
        int32_t parameter;
        int32_t validated;
    };
    // In the stale case index 7 is bools, not flags, but list position 1 plus the two inherited
    // parameters gives 3, whose name agrees. In the last case index 40 is out of range and
    // position 5 is bools, so GetParameterID gives up while ValidateParameterID searches by name
    // and returns a repaired id.
    const SCase cases[] = {
        {3, nullptr, 3, -1},                       // index alone
        {3, "flags", 3, (1 << 8) | 3},             // index and name agree
        {(1 << 8) | 7, "flags", 3, (1 << 8) | 3},  // a stale index: the list position finds it
        {200, nullptr, -1, -1},                    // out of range without a name
        {(5 << 8) | 40, "pair", -1, (2 << 8) | 4}, // neither fits: only the name search finds it
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(m_pTable->GetParameterID(c.id, c.name), c.parameter) << c.id;
        if (c.name != nullptr) {
            EXPECT_EQ(m_pTable->ValidateParameterID(c.id, c.name), c.validated) << c.id;
        }
    }
}

TEST_F(ShaderStateTableTest, AttachedStorageSetsTheCapacityAndInlineParametersRefuseIt)
{
    CShaderStateTable* table = CShaderStateTable::CreateStateTable(&m_Allocator, &g_ShlibTransformDecls, 0);
    ASSERT_NE(table, nullptr);
    std::vector<uint8_t> palette(3072);
    ASSERT_TRUE(table->SetDataStorage(shlib_param::mL2W, palette.data(), 3072));
    // The capacity comes from the attached bytes: 3072 bytes at 16 per element give 192.
    EXPECT_EQ(table->GetStates()[shlib_param::mL2W].usElementCount, 192u);
    EXPECT_EQ(table->GetStates()[shlib_param::mL2W].usStorage, OVRA_SHLIB_STORAGE_DATA);
    table->Release();

    float value[4] = {};
    EXPECT_FALSE(m_pTable->SetDataStorage(kScale, value, 4));
    // Sixteen bytes would be more than enough for two ints, so the refusal depends on the
    // parameter being inline and not on the size offered.
    EXPECT_FALSE(m_pTable->SetDataStorage(kPair, value, 16));
    EXPECT_FALSE(m_pTable->SetDataReference(kTint, value, 16));
    EXPECT_EQ(State(kScale).usStorage, OVRA_SHLIB_STORAGE_INLINE);

    // Detaching resets the capacity and drops a pending upload.
    std::vector<float> rows(4 * 4);
    ASSERT_TRUE(m_pTable->SetDataStorage(kRows, rows.data(), 64));
    // The source is the attached memory itself, so no byte changes, yet the parameter is still
    // marked. That gives the detach below a pending upload to drop.
    m_pTable->SetArrayParameter(kRows, OVRA_SHLIB_PARAM_FLOAT4, 2, rows.data(), m_pDevice);
    ASSERT_NE(m_pTable->ullGetModifiedMask() & (1u << kRows), 0u);
    ASSERT_TRUE(m_pTable->SetDataStorage(kRows, nullptr, 0));
    EXPECT_EQ(State(kRows).usStorage, OVRA_SHLIB_STORAGE_NONE);
    // The capacity had been 64 / 16 = 4 while the memory was attached; it returns to the declared
    // length of 16.
    EXPECT_EQ(State(kRows).usElementCount, 16u);
    EXPECT_EQ(m_pTable->ullGetModifiedMask() & (1u << kRows), 0u);
}

TEST_F(ShaderStateTableTest, ADoubleBufferPointsAtTheBufferInUse)
{
    // The two buffers must directly follow the header, since the buffer in use is found from the
    // header's address, the buffer size and the index.
    struct SBlock {
        S_SHLIB_PARAM_DOUBLEBUFFER_HEADER header;
        float buffers[2][8 * 4];
    } block = {};
    block.header.uiBufferSize = sizeof(block.buffers[0]);
    block.header.uiIndex = 1;
    ASSERT_TRUE(m_pTable->SetDataStorageDoubleBuffer(kRows, &block.header));
    EXPECT_EQ(m_pTable->pGetData(kRows), block.buffers[1]);
    // One buffer is 8 * 4 floats, 128 bytes, which is 8 float4 elements; the second buffer does
    // not add to the capacity.
    EXPECT_EQ(State(kRows).usElementCount, 8u);
    // For a double buffer the size field holds the negated distance from the header to the buffer
    // in use, here the header plus one skipped buffer.
    EXPECT_EQ(State(kRows).value.ext.nSize, -static_cast<int32_t>(sizeof(block.header) + sizeof(block.buffers[0])));
}

// Writes never pass the parameter's storage, however many elements the caller names.
TEST_F(ShaderStateTableTest, ArrayWritesStopAtTheAttachedCapacity)
{
    // The guard lies right behind the storage, so a write that runs past the capacity changes its
    // 0x5A pattern instead of going unnoticed.
    struct SGuarded {
        int32_t storage[8];
        int32_t guard[8];
    } flags = {};
    std::memset(flags.guard, 0x5A, sizeof(flags.guard));
    ASSERT_TRUE(m_pTable->SetDataStorage(kFlags, flags.storage, sizeof(flags.storage)));
    const int32_t values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Five ints from element 6 would reach element 10, but only 6 and 7 exist, so the first two
    // values are written and the rest dropped. The modified range still runs from 0 to the clipped
    // end, 8.
    m_pTable->SetIntArray(kFlags, 6, 5, values);
    EXPECT_EQ(flags.storage[6], 1);
    EXPECT_EQ(flags.storage[7], 2);
    EXPECT_EQ(State(kFlags).usModifiedStart, 0u);
    EXPECT_EQ(State(kFlags).usModifiedCount, 8u);
    // The limit is the four inline values and not the declared length of 2: from element 1 three
    // values fit, so the last one written is 3.
    m_pTable->SetIntArray(kPair, 1, 8, values);  // inline: four elements at most
    EXPECT_EQ(State(kPair).value.an[1], 1);
    EXPECT_EQ(State(kPair).value.an[3], 3);

    struct SRows {
        float storage[4][4];
        float guard[4];
    } rows = {};
    std::memset(rows.guard, 0x5A, sizeof(rows.guard));
    ASSERT_TRUE(m_pTable->SetDataStorage(kRows, rows.storage, sizeof(rows.storage)));
    std::vector<float> many(8 * 4, 2.0f);
    m_pTable->SetArrayParameter(kRows, OVRA_SHLIB_PARAM_FLOAT4, 8, many.data(), m_pDevice);
    EXPECT_EQ(State(kRows).usModifiedCount, 4u);
    EXPECT_FLOAT_EQ(rows.storage[3][3], 2.0f);
    // Without clipping, the int write would have hit flags.guard[0] to [2] and the row write would
    // have hit rows.guard first, so four entries of each are enough to check. The floats are
    // copied to an int to compare their exact bits.
    for (uint32_t i = 0; i < 4; ++i) {
        int32_t bits;
        std::memcpy(&bits, &rows.guard[i], 4);
        EXPECT_EQ(bits, 0x5A5A5A5A) << i;
        EXPECT_EQ(flags.guard[i], 0x5A5A5A5A) << i;
    }
}

TEST_F(ShaderStateTableTest, AValueSetTwiceIsMarkedAndUploadedOnce)
{
    pBoundVertexProgram(kVertexUniforms, 1);
    Commit();
    // The forced binding has already uploaded the inline values, so the log is emptied to leave
    // just the uploads caused by the two SetParameter calls.
    plat::Gx2LogClear();
    const float tint[4] = {0.5f, 0.25f, 1.0f, 1.0f};
    m_pTable->SetParameter(kTint, OVRA_SHLIB_PARAM_FLOAT4, tint, m_pDevice);
    EXPECT_EQ(m_pTable->ullGetModifiedMask(), uint64_t{1} << kTint);
    Commit();
    m_pTable->SetParameter(kTint, OVRA_SHLIB_PARAM_FLOAT4, tint, m_pDevice);
    EXPECT_EQ(m_pTable->ullGetModifiedMask(), 0u);
    Commit();
    // An upload is listed as pixel stage or not, offset, and length, the last two in 32-bit
    // values. A second entry would mean that setting an equal value had marked the parameter
    // again.
    EXPECT_EQ(Uploads(), (std::vector<SUpload>{{false, 0, 4}}));
    EXPECT_EQ(Register(false, 0), (std::vector<float>{0.5f, 0.25f, 1.0f, 1.0f}));
}

// The first binding of a program is forced: every parameter with a value that the program reads
// goes up at the next commit, single values padded to a register and ints as one value.
TEST_F(ShaderStateTableTest, AForcedBindingUploadsEveryValueTheProgramReads)
{
    const int32_t count = 7;
    m_pTable->SetParameter(kCount, OVRA_SHLIB_PARAM_INT, &count, m_pDevice);
    const int32_t bools[3] = {1, 0, 1};
    m_pTable->SetBoolArray(kBools, 0, 3, bools);
    // The marks left by the setters are removed so that the bits seen below can come from the
    // forced binding alone.
    m_pTable->ClearModifiedMask();
    pBoundVertexProgram(kVertexUniforms, 1);
    // tint, count, pair and bools have values; rows and world have none.
    EXPECT_EQ(m_pTable->ullGetModifiedMask(),
              (1u << kTint) | (1u << kCount) | (1u << kPair) | (1u << kBools));
    // Binding depends on the program's handles and not on data, so rows and world are bound
    // although there is nothing to upload for them.
    EXPECT_EQ(m_pTable->ullGetBoundMask(),
              (1u << kTint) | (1u << kCount) | (1u << kRows) | (1u << kPair) | (1u << kWorld) | (1u << kBools));
    Commit();
    // Offsets are registers times four: pair at register 10 gives 40, bools at 16 gives 64. Each
    // int or bool element takes a register of its own, so two pairs make 8 values and three bools
    // make 12.
    EXPECT_EQ(Uploads(), (std::vector<SUpload>{{false, 0, 4}, {false, 4, 4}, {false, 40, 8}, {false, 64, 12}}));
    int32_t countRegister[4];
    std::memcpy(countRegister, Register(false, 1).data(), sizeof(countRegister));
    EXPECT_EQ(countRegister[0], 7);
    EXPECT_EQ(countRegister[1], 0);
    int32_t lastBool[4];
    // The third bool lies at register 16 + 2 = 18.
    std::memcpy(lastBool, Register(false, 18).data(), sizeof(lastBool));
    EXPECT_EQ(lastBool[0], 1);
    EXPECT_EQ(lastBool[3], 0);
}

TEST_F(ShaderStateTableTest, ALongerArrayAtTheSameRegisterUploadsTheNewElementsWithoutAForcedRebind)
{
    std::vector<float> rows(16 * 4);
    // Every float equals its own index, so the content of a register tells which row was written
    // there.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i] = static_cast<float>(i);
    }
    ASSERT_TRUE(m_pTable->SetDataStorage(kRows, rows.data(), 16 * 16));
    pBoundVertexProgram(kVertexUniforms, 1);
    Commit();
    plat::Gx2LogClear();

    std::vector<shader_packer::SUniform> longer = kVertexUniforms;
    // The table has 16 rows attached, but the first program read 8. This one reads 12 from the
    // same register, so rows 0 to 7 are already in place and 8 to 11 are missing.
    longer[2] = {"rows[0]", 2, 12, 1};
    pBoundVertexProgram(longer, 0);
    EXPECT_EQ(m_pTable->ullGetModifiedMask(), uint64_t{1} << kRows);
    EXPECT_EQ(State(kRows).usModifiedStart, 8u);
    EXPECT_EQ(State(kRows).usModifiedCount, 4u);
    Commit();
    // The upload begins at the array's own register, 2 * 4 = 8, and runs to the end of the
    // modified range, 12 rows or 48 values, so it covers the rows before the modified start as
    // well.
    EXPECT_EQ(Uploads(), (std::vector<SUpload>{{false, 8, 48}}));
    // Register 13 is row 13 - 2 = 11, whose floats start at 11 * 4 = 44.
    EXPECT_EQ(Register(false, 13), (std::vector<float>{44, 45, 46, 47}));

    // Another register: the whole used length again, even when shorter.
    plat::Gx2LogClear();
    // What was uploaded at register 2 is of no use at register 20, so all four rows the program
    // reads are marked even without force.
    longer[2] = {"rows[0]", 20, 4, 1};
    pBoundVertexProgram(longer, 0);
    EXPECT_EQ(State(kRows).usModifiedCount, 4u);
    Commit();
    EXPECT_EQ(Uploads(), (std::vector<SUpload>{{false, 80, 16}}));
}

TEST_F(ShaderStateTableTest, AProgramWithoutTheParameterLeavesItUnboundAndNotUploaded)
{
    pBoundVertexProgram({{"count", 1, 1, 1}}, 1);
    EXPECT_EQ(State(kTint).pVertexHandle, nullptr);
    EXPECT_EQ(m_pTable->ullGetBoundMask(), uint64_t{1} << kCount);
    // Too few records for the base: every parameter loses its handle.
    m_pTable->SetVSParameterHandles(static_cast<CShaderLibVertexShader*>(m_Programs.back()), 6, 0);
    // The program has six records and the base is 6, so not even the first vertex parameter has
    // one. Count, bound just before, loses its bit too.
    EXPECT_EQ(m_pTable->ullGetBoundMask(), 0u);
}

TEST_F(ShaderStateTableTest, ProgramHandlesFollowTheTableAndStopAtTheirCount)
{
    CShaderLibVertexShader* empty = pVertexProgram(0, kVertexUniforms);
    EXPECT_EQ(empty->uiGetHandleCount(), 0u);
    EXPECT_TRUE(empty->CreateParameterHandles(m_pTable, 0, 0));  // nothing asked
    // Bit 0 asks for tint, which needs a record the program does not have.
    EXPECT_FALSE(empty->CreateParameterHandles(m_pTable, 0, 1));

    CShaderLibVertexShader* vs = pVertexProgram(3, {{"count", 5, 1, 1}, {"rows[0]", 6, 8, 1}});
    // The call reports failure but still fills the three records it has, and the checks below rely
    // on that.
    EXPECT_FALSE(vs->CreateParameterHandles(m_pTable, 0, ~uint64_t{0}));  // six vertex parameters, three records
    const S_SHLIB_HANDLE_RECORD* records = vs->pGetRecords();
    EXPECT_EQ(records[0].pHandle, nullptr);  // tint: absent
    EXPECT_EQ(records[0].nRegister, -1);
    EXPECT_NE(records[1].pHandle, nullptr);
    EXPECT_EQ(records[1].nRegister, 20);  // register 5, in 32-bit values
    EXPECT_EQ(records[1].usArrayLength, 1u);
    EXPECT_EQ(records[2].nRegister, 24);
    EXPECT_EQ(records[2].usArrayLength, 8u);
    // A mask picks the parameters: the records follow the table's order among them.
    EXPECT_TRUE(vs->CreateParameterHandles(m_pTable, 0, (1u << kRows) | (1u << kFlags)));
    EXPECT_EQ(records[0].nRegister, 24);
}

TEST_F(ShaderStateTableTest, OptionalFlagsNumberTheActiveParametersInBitOrder)
{
    // The caller provides the memory: the table is created inside the block, behind the prefix
    // that holds the active count and index list, so there is nothing to release.
    TOptionalStateTableBlock<shlib_param::kOptionalCount> block = {};
    CShaderOptionalStateTable* optional = CShaderOptionalStateTable::CreateOptionalStateTable(&block, &g_ShlibOptionalDecls);
    ASSERT_EQ(optional, &block.table);
    using namespace shlib_param;
    const uint64_t mask = (uint64_t{1} << nBLoop) | (uint64_t{1} << texBlend) | (uint64_t{1} << nDirLit) |
                          (uint64_t{1} << vTimer);
    optional->SetOptionalStateFlags(mask);
    // All four flags count as active, including vTimer, which receives no number in either stage.
    EXPECT_EQ(block.prefix.uiActiveCount, 4u);
    EXPECT_EQ(block.prefix.abyIndex[0], nBLoop);
    EXPECT_EQ(block.prefix.abyIndex[3], vTimer);
    const S_SHLIB_SHADER_PARAM_STATE* states = optional->GetStates();
    EXPECT_EQ(states[nBLoop].sVertexIndex, 0);
    EXPECT_EQ(states[nDirLit].sVertexIndex, 1);
    EXPECT_EQ(states[texBlend].sPixelIndex, 0);
    EXPECT_EQ(states[nDirLit].sPixelIndex, 1);
    EXPECT_EQ(optional->uiGetVertexParameterCount(), 2u);  // vTimer is read by no stage
    EXPECT_EQ(optional->uiGetPixelParameterCount(), 2u);
    EXPECT_EQ(optional->GetVertexShaderParameterNum(mask), 2u);
    // The count follows the mask passed in and not the active flags, of which only two are read by
    // the pixel stage.
    EXPECT_EQ(optional->GetPixelShaderParameterNum(~uint64_t{0}), 23u);
}

TEST(TextureUsageTableTest, UsesFillTheirGridSlotAndCountCoordinateSlots)
{
    CTextureUsageTable table;
    table.Reset();
    EXPECT_TRUE(table.isEmpty());
    table.SetUsage(0x8A, 3, 2, "base");  // row 1*4 + 1 = 5: outside the grid, only counted
    // The coordinate count is the highest coordinate slot used plus one, so slot 2 gives 3; a
    // later use of slot 1 leaves it unchanged.
    EXPECT_EQ(table.usGetCoordinateCount(), 3u);
    EXPECT_FALSE(table.isEmpty());
    table.SetUsage(0x0A, -1, -1, "spec");  // row 1, slot 2
    CTextureUsageTable::S_SLOT* slot = table.pGetSlot(0x0A, false);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->uiSampler, CTextureUsageTable::kNoSampler);
    EXPECT_EQ(slot->uiCoordinate, CTextureUsageTable::kNoCoordinate);
    EXPECT_STREQ(slot->pcName, "spec");
    // Alpha usage has a slot of its own for the same usage number, so the sampler recorded here
    // must not show up in the slot read without the alpha flag.
    table.SetAlphaUsage(0x0A, 4, 1, "alpha");
    EXPECT_EQ(table.pGetSlot(0x0A, true)->uiSampler, 4u);
    EXPECT_EQ(table.pGetSlot(0x0A, false)->uiSampler, CTextureUsageTable::kNoSampler);
    EXPECT_EQ(table.usGetCoordinateCount(), 3u);
}

// The device's padded setters: one register per element, given components first.
TEST_F(ShaderStateTableTest, PaddedSettersWriteOneRegisterPerElement)
{
    const S_GFX2_UNIFORM u = {"v", 40, 3, 1};
    const float f3[6] = {1, 2, 3, 4, 5, 6};
    // Two elements are asked for although the uniform has three, so exactly the six floats of f3
    // are read, three per register, with the fourth component filled with 0.
    m_pDevice->SetHLVertexShaderParamFloat3Array(u, 2, f3);
    EXPECT_EQ(Register(false, 40), (std::vector<float>{1, 2, 3, 0}));
    EXPECT_EQ(Register(false, 41), (std::vector<float>{4, 5, 6, 0}));
    m_pDevice->SetHLPixelShaderParamFloat2(u, f3);
    EXPECT_EQ(Register(true, 40), (std::vector<float>{1, 2, 0, 0}));
    m_pDevice->SetHLPixelShaderParamFloat(u, 9.0f);
    EXPECT_EQ(Register(true, 40), (std::vector<float>{9, 0, 0, 0}));
    // Register 40 lies at offset 40 * 4 = 160 in both stages, which keep separate registers. The
    // two-element array goes up as one upload of 8 values, and the single values are padded to 4.
    EXPECT_EQ(Uploads(), (std::vector<SUpload>{{false, 160, 8}, {true, 160, 4}, {true, 160, 4}}));
}

}  // namespace shader_state_table_test
