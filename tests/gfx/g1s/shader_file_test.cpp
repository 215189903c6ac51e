// The G1S loader: header rules (size, file size, target and world-view), the index arithmetic over
// mixed counts, sampler tables and index decoding, programs loaded whole or read from a file kept
// open, and a table of damaged fields and every cut length refused with nothing left allocated.
#include "gfx/g1s/shader_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/fs/cafe_file_system.h"
#include "core/fs/core_fs_fixture.h"
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "gfx/device/device_fixture.h"
#include "gfx/g1s/g1s_writer.h"
#include "gfx/resources/cafe_shader.h"
#include "shader_packer/gfx2_writer.h"

namespace shader_file_test {

using g1s_writer::Bytes;
using H = ovra::S_G1S_FILEHEADER;

// Each test gets its own allocator over a private heap, and TearDown expects nothing in use. A
// loaded file therefore has to be released before its test ends, and a refused one must have given
// back whatever it took on the way.
class ShaderFileTest : public ::testing::Test {
protected:
    static constexpr uint32_t kHeapBytes = 1u << 20;

    void SetUp() override { ASSERT_TRUE(m_Allocator.Init(m_Heap.get(), kHeapBytes, 4, 4, 16)); }
    void TearDown() override { EXPECT_EQ(m_Allocator.GetUsedSize(), 0u) << "the loader left memory behind"; }

    // The stream covers only the first size bytes, which is how a shortened file is made. It is
    // gone when this returns, and callers often pass a temporary byte array, so the file must not
    // depend on either after CreateInstance.
    ovra::CShaderFile* pLoad(const Bytes& bytes, uint32_t size)
    {
        ovra::CByteArrayInputStream stream;
        EXPECT_TRUE(stream.Open(bytes.data(), 0, size));
        return ovra::CShaderFile::CreateInstance(&stream, &m_Allocator);
    }
    ovra::CShaderFile* pLoad(const Bytes& bytes) { return pLoad(bytes, static_cast<uint32_t>(bytes.size())); }
    // The tests hold the only reference, so bDecRef has to return true, and only then may
    // InterRelease destroy the file. A null file stops here and does not reach the calls below.
    static void Release(ovra::CShaderFile* file)
    {
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(file->bDecRef());
        file->InterRelease();
    }

    // Declared before the allocator and so destroyed after it: the allocator never outlives the
    // memory it manages.
    std::unique_ptr<uint8_t[]> m_Heap{new uint8_t[kHeapBytes]};
    ovra::CMemoryAllocator m_Allocator;
};

// A small file with two samplers, an accessory, an annotation and user data.
g1s_writer::SG1S RichFile()
{
    g1s_writer::SG1S d;
    d.auiCounts[0] = 2;  // scene
    d.auiCounts[3] = 1;  // material
    d.uiPasses = 2;
    // The first sampler stores index 0x41, which decodes to -1, and the second has alpha usage 3.
    // The two differ so that a test can tell which record it has read.
    d.samplerTables = {{{1, 0, 0x41, 0, "albedo"}, {2, 3, 5, 1, "normal"}}};
    d.accessories = {{"glow", 0, {{"power", 3}}}};
    d.bAnnotations = true;
    d.annotations = {{0, 3, "tint", {0.5f, 1.0f}, "red;green"}};
    d.userData = {1, 2, 3, 4};
    return d;
}

TEST_F(ShaderFileTest, AWholeFileLoadsWithItsNameTablesAndUserData)
{
    // The writer reports where it placed each part, so the tests compare against its offsets and
    // do not work them out again.
    g1s_writer::SLayout layout;
    const Bytes bytes = g1s_writer::Build(RichFile(), &layout);
    ovra::CShaderFile* file = pLoad(bytes);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->uiGetRefCount(), 1u);
    EXPECT_STREQ(file->GetShaderName(), "test_shader");
    EXPECT_EQ(file->GetHeaderBlockSize(), layout.uiBlockSize);
    ASSERT_NE(file->GetUserData(), nullptr);
    EXPECT_EQ(file->GetUserData()[3], 4);
    EXPECT_EQ(ovra::CShaderFile::GetShaderIndicesNum(file->GetHeader()), 4u);  // 2 scenes x 2 passes
    // GetShaderIndices gives the address of the stored entry, and ReadShaderIndex turns it into
    // values. The sampler table it names is an offset in the header block, and the same offset is
    // what GetSamplerCount and GetSampler take.
    const ovra::S_G1S_SHADER_INDEX index = ovra::CShaderFile::ReadShaderIndex(file->GetShaderIndices(1, 0, 0, 0, 0, 0, 0));
    ASSERT_EQ(index.uiSamplerTable, layout.samplerTables[0]);
    EXPECT_EQ(file->GetSamplerCount(index.uiSamplerTable), 2u);
    const ovra::S_SHLIB_SAMPLER_INFO normal = file->GetSampler(index.uiSamplerTable, 1);
    EXPECT_STREQ(normal.pcName, "normal");
    EXPECT_EQ(normal.sAlphaTextureUsage, 3);
    EXPECT_EQ(ovra::CShaderFile::GetShaderSamplerIndex(file->GetSampler(index.uiSamplerTable, 0).sSamplerIndex), -1);
    Release(file);

    // The name can also be stored in the header. The second file checks that it is read from there
    // and that the user data is still found.
    g1s_writer::SG1S inHeader = RichFile();
    inHeader.bNameInHeader = true;
    inHeader.strName = "named_in_header";
    file = pLoad(g1s_writer::Build(inHeader));
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(file->GetShaderName(), "named_in_header");
    EXPECT_EQ(file->GetUserData() != nullptr, true);
    Release(file);
}

// Stored sampler indices with bit 6 set count down from 64: 0x41 is -1, outside every unit.
TEST(ShaderSamplerIndex, Bit6CountsDownFrom64)
{
    // With bit 6 set the unit is 64 minus the stored value: 0x40 gives 0 and 0x4F gives 64 - 79 =
    // -15. 0x30 lacks the bit and stays 48, although it is past the ordinary units too.
    const struct {
        int16_t stored;
        int32_t unit;
    } cases[] = {{0, 0}, {5, 5}, {15, 15}, {0x40, 0}, {0x41, -1}, {0x4F, -15}, {0x30, 0x30}};
    for (const auto& c : cases) {
        EXPECT_EQ(ovra::CShaderFile::GetShaderSamplerIndex(c.stored), c.unit) << c.stored;
    }
}

TEST(ShaderAccessoryHash, IsTimes27PlusEachSignedCharacter)
{
    EXPECT_EQ(ovra::CShaderFile::HashAccessoryOptionName("ab"), 97u * 27u + 98u);  // 2717
    EXPECT_EQ(ovra::CShaderFile::HashAccessoryOptionName(""), 0u);
    // Read as an unsigned character this byte would give 255. As a signed one it is -1, which
    // wraps to the largest 32-bit value.
    EXPECT_EQ(ovra::CShaderFile::HashAccessoryOptionName("\xFF"), 0xFFFFFFFFu);  // -1 as a signed byte
}

// The entry of (scene, instancing, skinning, material, texture blend, MRT, option) is the
// mixed-radix number over the counts (0 as 1) times the pass count; coordinates outside a count find
// nothing.
TEST_F(ShaderFileTest, IndexEntriesAreTheMixedRadixNumberOfTheSettings)
{
    g1s_writer::SG1S d;
    // The two zeros stand between real counts, so a zero that was multiplied in as it is would
    // empty the whole table.
    const uint32_t counts[7] = {2, 3, 0, 2, 0, 1, 2};
    std::copy(std::begin(counts), std::end(counts), d.auiCounts);
    d.uiOptionRecordSize = 4;
    d.uiPasses = 2;
    g1s_writer::SLayout layout;
    ovra::CShaderFile* file = pLoad(g1s_writer::Build(d, &layout));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ovra::CShaderFile::GetShaderIndicesNum(file->GetHeader()), 2u * 3u * 1u * 2u * 1u * 1u * 2u * 2u);
    // The table's place is relative to the start of the header block, as are the other offsets in
    // the layout.
    const uint8_t* table = file->GetHeaderBlock() + layout.uiIndexTable;
    for (uint32_t s = 0; s < 2; ++s) {
        for (uint32_t i = 0; i < 3; ++i) {
            for (uint32_t m = 0; m < 2; ++m) {
                for (uint32_t o = 0; o < 2; ++o) {
                    // For scene 1, instancing 2, material 1 and option 1 this is ((1 * 3 + 2) * 2
                    // + 1) * 2 + 1 = 23, times two passes 46. That is the first pass of the last
                    // setting in a table of 48 entries.
                    const uint32_t number = ((((s * 3 + i) * 1 + 0) * 2 + m) * 1 * 1 * 2 + o) * 2;
                    // An entry takes 8 bytes, and the address returned is that of pass 0; the
                    // other pass follows directly.
                    EXPECT_EQ(file->GetShaderIndices(s, i, 0, m, 0, 0, o), table + 8 * number) << s << i << m << o;
                }
            }
        }
    }
    // The short forms count only the innermost settings: 1 * 2 + 1 = 3 here, and (0 * 2 + 1) * 2 +
    // 0 = 2 in the next line.
    EXPECT_EQ(file->GetIndex(1, 1), 3u);        // option 1, pass 1
    EXPECT_EQ(file->GetIndex(0, 1, 0), 2u);     // MRT 0, option 1, pass 0
    EXPECT_EQ(file->GetShaderIndices(2, 0, 0, 0, 0, 0, 0), nullptr);  // scene past the count
    EXPECT_EQ(file->GetShaderIndices(0, 0, 1, 0, 0, 0, 0), nullptr);  // skinning: count 0 reads as 1
    // Each coordinate is checked by itself. Option 2 of 2 would otherwise work out to entry 4,
    // which is inside the table but belongs to material 1, option 0.
    EXPECT_EQ(file->GetShaderIndices(0, 0, 0, 0, 0, 0, 2), nullptr);
    Release(file);

    // With every setting count 0 and two passes the table has two entries, both of setting 0.
    g1s_writer::SG1S bare;
    bare.uiPasses = 2;
    file = pLoad(g1s_writer::Build(bare, &layout));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ovra::CShaderFile::GetShaderIndicesNum(file->GetHeader()), 2u);
    EXPECT_EQ(file->GetShaderIndices(0, 0, 0, 0, 0, 0, 0), file->GetHeaderBlock() + layout.uiIndexTable);
    Release(file);
}

// The header's own rules: the header block larger than 184 bytes, the file size the sum of the two
// parts, and no world-view matrix for target 1.
TEST_F(ShaderFileTest, HeaderRulesRefuseTheFileOrLetItLoad)
{
    const Bytes good = g1s_writer::Build(RichFile());
    // The header stores its numbers big-endian. Both sizes are taken from the good file so that
    // the cases can miss their sum by exactly one.
    const uint32_t block = uiReadBe32(good.data() + H::kHeaderBlockSize);
    const uint32_t data = uiReadBe32(good.data() + H::kShaderDataSize);
    // Bit 3 of the high word is bit 32 + 3 = 35. The last three rows separate the two conditions:
    // the bit alone loads, target 1 alone loads, and only both together are refused. The last row
    // sets the same bit in the low word, where it means something else.
    const struct {
        const char* pcName;
        uint32_t uiField;
        uint32_t uiValue;
        uint16_t wTarget;
        bool bLoads;
    } cases[] = {
        {"header block of exactly 184", H::kHeaderBlockSize, 184, 0, false},
        {"file size one more", H::kFileSize, block + data + 1, 0, false},
        {"file size one less", H::kFileSize, block + data - 1, 0, false},
        {"pass count 0", H::kPassCount, 0, 0, false},
        {"bad magic", H::kMagic, 0x5A53484Du, 0, false},
        {"bad version", H::kVersion, 0x30313138u, 0, false},
        {"target 1 with mWV (bit 35)", H::kOptionalMaskHigh, 1u << 3, 1, false},
        {"target 0 with mWV", H::kOptionalMaskHigh, 1u << 3, 0, true},
        {"target 1 without mWV", H::kOptionalMaskLow, 1u << 3, 1, true},
    };
    for (const auto& c : cases) {
        // Every case starts from a fresh copy, so one changed field, with the target, decides the
        // result.
        Bytes bytes = good;
        g1s_writer::PutBe32(bytes, c.uiField, c.uiValue);
        g1s_writer::PutBe16(bytes, H::kTarget, c.wTarget);
        ovra::CShaderFile* file = pLoad(bytes);
        EXPECT_EQ(file != nullptr, c.bLoads) << c.pcName;
        if (file != nullptr) {
            Release(file);
        }
    }
}

// Fields of the header block that point outside it, or at strings that never end inside it, and
// index entries naming programs past the tables: each refuses the file.
TEST_F(ShaderFileTest, DamagedFieldsAreRefused)
{
    // One program of each kind gives the file real program tables, so that program 1 is the first
    // number past the end of each.
    g1s_writer::SG1S d = RichFile();
    d.vertexPrograms = {Bytes(8, 0xAA)};
    d.pixelPrograms = {Bytes(4, 0xBB)};
    g1s_writer::SLayout layout;
    const Bytes good = g1s_writer::Build(d, &layout);
    const uint32_t block = layout.uiBlockSize;
    const uint32_t vsTable = uiReadBe32(good.data() + H::kVSTable);
    const uint32_t sampler = layout.samplerTables[0];
    const uint32_t accessory = layout.accessories[0];
    const uint32_t annotation = layout.annotationRecords[0];
    const uint32_t annotations = layout.uiAnnotations;
    // Each row overwrites one big-endian word, and a few need a second one. An offset of 0 marks
    // that there is no second word. The unterminated name uses it to fill the last four bytes of
    // the block with letters, so that no zero is left before the end.
    const struct {
        const char* pcName;
        uint32_t uiAt;
        uint32_t uiValue;
        uint32_t uiAt2 = 0;  // a second word, when not 0
        uint32_t uiValue2 = 0;
    } cases[] = {
        {"name offset past the block", H::kNameOffset, block},
        {"name running to the block's end", H::kNameOffset, block - 4, block - 4, 0x41414141u},
        {"scene table past the block", H::kSceneTable, block - 8},
        {"material count beyond the block", H::kMaterialCount, block},
        {"option records that do not fit", H::kOptionRecordSize, 0xFFFFFFF0u, H::kOptionCount, 3},
        {"index table past the block", H::kIndexTable, block - 16},
        {"index count multiplied past 64 bits", H::kInstancingCount, 0xFFFFFFFFu},
        {"vertex table past the block", H::kVSTable, block - 4},
        {"vertex count above the table", H::kVSCount, 0x20000000u},
        {"program past the shader data", vsTable, 28},
        {"program size past the shader data", vsTable + 4, 0xFFFFFFFFu},
        {"entry naming vertex program 1 of 1", layout.uiIndexTable, 0x00010000u},
        {"entry naming pixel program 1 of 1", layout.uiIndexTable, 0x00000001u},
        {"sampler table past the block", layout.uiIndexTable + 4, block - 2},
        {"sampler record count past the block", sampler, 0x7FFF0000u},
        {"accessory table past the block", H::kAccessoryTable, block},
        {"accessory record past the block", uiReadBe32(good.data() + H::kAccessoryTable), block},
        {"accessory options past the block", accessory + 8, 0x10000000u},
        {"user data past the block", H::kUserDataSize, block},
        {"annotation block past the block", H::kAnnotations, block - 8},
        {"annotation count past the block", annotations + 8, 0x40000000u},
        {"annotation record past the block", annotations + 20, block},
        {"annotation name past the block", annotation + 16, block},
        {"defaults past the block", annotation + 32, block - annotation - 4},
        {"data string past the block", annotation + 36, block},
    };
    for (const auto& c : cases) {
        Bytes bytes = good;
        g1s_writer::PutBe32(bytes, c.uiAt, c.uiValue);
        if (c.uiAt2 != 0) {
            g1s_writer::PutBe32(bytes, c.uiAt2, c.uiValue2);
        }
        ovra::CShaderFile* file = pLoad(bytes);
        EXPECT_EQ(file, nullptr) << c.pcName;
        // Reached only when the expectation above has failed. Releasing the file keeps that
        // failure from showing up again as memory left behind in TearDown.
        if (file != nullptr) {
            Release(file);
        }
    }
    // A sampler name that does not end inside the header block reads as empty.
    Bytes unnamed = good;
    // The table begins with a 4-byte record count, and the name offset lies 8 bytes into a record,
    // so this changes the first sampler only. The second one must keep its name.
    g1s_writer::PutBe32(unnamed, sampler + 4 + 8, block + 10);
    ovra::CShaderFile* named = pLoad(unnamed);
    ASSERT_NE(named, nullptr);
    EXPECT_STREQ(named->GetSampler(sampler, 0).pcName, "");
    EXPECT_STREQ(named->GetSampler(sampler, 1).pcName, "normal");
    Release(named);
    // An annotation block of another version counts as absent and is not read.
    Bytes other = good;
    // The version is the second word of the annotation block. With it changed, the oversized count
    // written next, which the table above shows being refused, no longer matters, and the file
    // loads without annotations.
    std::memcpy(other.data() + annotations + 4, "0003", 4);
    g1s_writer::PutBe32(other, annotations + 8, 0x40000000u);
    ovra::CShaderFile* file = pLoad(other);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetAnnotations(), nullptr);
    Release(file);
}

// Every cut of a good file is refused, and nothing stays allocated.
TEST_F(ShaderFileTest, EveryCutLengthIsRefused)
{
    g1s_writer::SG1S d = RichFile();
    d.vertexPrograms = {Bytes(8, 0xAA)};
    const Bytes good = g1s_writer::Build(d);
    // Starts with an empty stream and stops one byte short of the full file. Anything a refused
    // load kept would add up over the loop and be seen in TearDown.
    for (uint32_t size = 0; size < good.size(); ++size) {
        EXPECT_EQ(pLoad(good, size), nullptr) << size;
    }
    // The full length does load, so the refusals above come from the cuts and not from the file
    // itself.
    Release(pLoad(good));
}

// Programs of a file loaded whole, then of a file read program by program from an open file; the
// device makes them; an index past the table, or a file closed, gives none.
class ShaderFileProgramTest : public device_fixture::GraphicsDeviceFixture {
protected:
    // The programs are real shader files made by the packer, because the device has to build
    // shaders from them. Two pixel programs against one vertex program make the valid ranges
    // differ, so index 1 is valid for one kind and past the end for the other.
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
        shader_packer::SShader vertex;
        vertex.attributes.push_back({"aPosition", 0, 4});
        shader_packer::SShader pixel;
        m_Vertex = shader_packer::Build({vertex}, {}).bytes;
        m_Pixel = shader_packer::Build({}, {pixel}).bytes;
        m_File.vertexPrograms = {m_Vertex};
        m_File.pixelPrograms = {m_Pixel, m_Pixel};
    }

    ovra::CCafeGraphicsDevice* m_pDevice = nullptr;
    Bytes m_Vertex;
    Bytes m_Pixel;
    g1s_writer::SG1S m_File;
};

TEST_F(ShaderFileProgramTest, ProgramsOfAWholeFileAreMadeByTheDevice)
{
    const Bytes bytes = g1s_writer::Build(m_File);
    ovra::CByteArrayInputStream stream;
    ASSERT_TRUE(stream.Open(bytes.data(), 0, static_cast<uint32_t>(bytes.size())));
    ovra::CShaderFile* file = ovra::CShaderFile::CreateInstance(&stream, &m_Allocator);
    ASSERT_NE(file, nullptr);
    ovra::CCafeHLVertexShader* vertex = file->CreateVertexShader(m_pDevice, 0);
    ovra::CCafeHLPixelShader* pixel = file->CreatePixelShader(m_pDevice, 1);
    EXPECT_NE(vertex, nullptr);
    EXPECT_NE(pixel, nullptr);
    EXPECT_EQ(file->CreateVertexShader(m_pDevice, 1), nullptr);
    EXPECT_EQ(file->CreatePixelShader(m_pDevice, 2), nullptr);
    // Index 0 is within the pixel table, so the null that follows comes from closing the file. The
    // shaders made earlier are still there, and they go back to the device that made them.
    file->Close();
    EXPECT_EQ(file->CreatePixelShader(m_pDevice, 0), nullptr);
    m_pDevice->DeleteHLVertexShader(vertex);
    m_pDevice->DeleteHLPixelShader(pixel);
    ASSERT_TRUE(file->bDecRef());
    file->InterRelease();
}

TEST_F(ShaderFileProgramTest, AFileKeptOpenIsReadProgramByProgram)
{
    fstest::CVolumeFolders folders;
    fstest::WriteHostFile(folders.Content() / "shader.g1s", [&] {
        const Bytes bytes = g1s_writer::Build(m_File);
        return std::string(bytes.begin(), bytes.end());
    }());
    // Has one entry in its vertex table, but the program holds no bytes.
    g1s_writer::SG1S empty;
    empty.vertexPrograms = {Bytes()};
    fstest::WriteHostFile(folders.Content() / "empty.g1s", [&] {
        const Bytes bytes = g1s_writer::Build(empty);
        return std::string(bytes.begin(), bytes.end());
    }());
    systest::DropSystem();
    // The system lives inside this block, so the block may be freed only after DropSystem at the
    // end of the test.
    void* systemBlock = plat::pHeapAllocAligned(16u << 20, 64);
    const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(fstest::kProgramFlags, 24, 0, 16, 0, 4));
    ASSERT_NE(ovra::CCafeSystem::CreateSystem(systemBlock, 16u << 20, &params), nullptr);
    ovra::CCafeFileSystem* fs = ovra::CCafeSystem::pGetSystem()->pGetFileSystem();
    // The two files are opened by bare name below, which resolves against this directory.
    ASSERT_EQ(fs->SetCurrentDirectory("/vol/content"), ovra::OVRA_FS_OK);

    uint64_t handle = 0;
    ASSERT_EQ(fs->OpenFile("shader.g1s", ovra::OVRA_FS_OPEN_READ, ovra::OVRA_FS_PRIORITY_2, &handle, nullptr, 0),
              ovra::OVRA_FS_OK);
    // The file takes over the handle: the test never closes it, and the file does so when it is
    // released.
    ovra::CShaderFile* file = ovra::CShaderFile::CreateInstance(handle, &m_Allocator);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->bIsStreamed());
    // The second pixel program is asked for before the vertex program, so a read cannot rely on
    // the position where the previous one ended.
    ovra::CCafeHLPixelShader* pixel = file->CreatePixelShader(m_pDevice, 1);
    ovra::CCafeHLVertexShader* vertex = file->CreateVertexShader(m_pDevice, 0);
    EXPECT_NE(pixel, nullptr);
    EXPECT_NE(vertex, nullptr);
    m_pDevice->DeleteHLVertexShader(vertex);
    m_pDevice->DeleteHLPixelShader(pixel);
    ASSERT_TRUE(file->bDecRef());
    file->InterRelease();  // closes the file

    // Every program empty: closed at once, and nothing can be made.
    ASSERT_EQ(fs->OpenFile("empty.g1s", ovra::OVRA_FS_OPEN_READ, ovra::OVRA_FS_PRIORITY_2, &handle, nullptr, 0),
              ovra::OVRA_FS_OK);
    file = ovra::CShaderFile::CreateInstance(handle, &m_Allocator);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->bIsStreamed());
    EXPECT_FALSE(file->bHasShaderData());
    // Program 0 exists in the table, so it is the absence of data that gives null here and not the
    // index.
    EXPECT_EQ(file->CreateVertexShader(m_pDevice, 0), nullptr);
    ASSERT_TRUE(file->bDecRef());
    file->InterRelease();
    // Both shader files are released by now. The first still had to close its file through this
    // system, so dropping the system earlier would leave it nothing to close with.
    systest::DropSystem();
    plat::HeapFree(systemBlock);
}

}  // namespace shader_file_test
