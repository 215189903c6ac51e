// High-level shaders over compiled-shader records: uniform look-up with the "[0]" retry in a
// bounded name, sampler locations and their remap flag, the clip-plane uniform, attribute-name
// semantics, and the shader's block going back to its allocator.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "shader_packer/gfx2_writer.h"
#include "gfx/resources/cafe_shader.h"

namespace cafe_shader_test {

using namespace shader_packer;

// 1 << 20 is 1,048,576 bytes, used both to allocate the heap and to tell the allocator its size.
constexpr uint32_t kHeapBytes = 1u << 20;

// Gives each test a fresh heap and allocator, builds compiled-shader files in memory and creates
// shaders from their records. A test releases the shaders it creates before the fixture is torn
// down.
class CafeShaderTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on an allocator that was not set up.
    void SetUp() override { ASSERT_TRUE(m_Allocator.Init(m_Heap.get(), kHeapBytes, 4, 4, 16)); }

    // Loads the only shader of a stage from the newest file (every file is kept: records point
    // into its bytes).
    ovra::S_GFX2_SHADER Record(ovra::E_GFX2_STAGE stage)
    {
        // Index 0 is enough because the helpers below build files with a single shader.
        ovra::S_GFX2_SHADER record = {};
        EXPECT_TRUE(bLoad(m_Files.back().bytes, stage, 0, &record));
        return record;
    }
    ovra::CCafeHLPixelShader* pPixel(const SShader& shader)
    {
        // Must come before Record, which reads the newest file. Vertex shaders go in the first
        // list and pixel shaders in the second.
        m_Files.push_back(Build({}, {shader}));
        return ovra::CCafeHLPixelShader::Create(Record(ovra::E_GFX2_STAGE_PIXEL), &m_Allocator);
    }
    ovra::CCafeHLVertexShader* pVertex(const SShader& shader)
    {
        m_Files.push_back(Build({shader}, {}));
        return ovra::CCafeHLVertexShader::Create(Record(ovra::E_GFX2_STAGE_VERTEX), &m_Allocator);
    }

    // Declared before the allocator and so destroyed after it: the memory outlives the object that
    // manages it.
    std::unique_ptr<uint8_t[]> m_Heap{new uint8_t[kHeapBytes]};
    ovra::CMemoryAllocator m_Allocator;
    // A deque grows at the end without moving its elements, so earlier files stay in place when a
    // test builds a second shader.
    std::deque<SFile> m_Files;
};

TEST_F(CafeShaderTest, UniformsAreFoundByNameAndArraysByTheirBareName)
{
    SShader s;
    s.uiRegisters = 40;
    // ovraBones starts at register 1 and spans 8 * 4 = 32 registers, which puts ovraFog at 33.
    s.uniforms = {{"ovraTint", 0, 1, 1}, {"ovraBones[0]", 1, 8, 4}, {"ovraFog", 33, 1, 1}};
    ovra::CCafeHLPixelShader* shader = pPixel(s);
    ASSERT_NE(shader, nullptr);
    const void* tint = shader->GetShaderParamHandleByNameImpl("ovraTint");
    // No uniform has this bare name; the look-up succeeds on its second try, with "[0]" appended.
    const void* bones = shader->GetShaderParamHandleByNameImpl("ovraBones");
    ASSERT_NE(tint, nullptr);
    ASSERT_NE(bones, nullptr);
    EXPECT_EQ(shader->GetShaderParamHandleByNameImpl("ovraBones[0]"), bones);
    EXPECT_EQ(shader->GetArrayLengthOfImpl(bones), 8u);
    EXPECT_EQ(shader->GetArrayLengthOfImpl(tint), 1u);
    // An element's handle is the index itself, not a register such as 1 + 5 * 4 = 21.
    EXPECT_EQ(shader->GetShaderParamHandleOfImpl(bones, 5), 5u);
    ovra::S_GFX2_UNIFORM uniform = {};
    ASSERT_TRUE(shader->bGetUniform(bones, &uniform));
    EXPECT_EQ(uniform.uiRegister, 1u);
    // Absent names, and a name that only prefixes a uniform's.
    EXPECT_EQ(shader->GetShaderParamHandleByNameImpl("ovraMissing"), nullptr);
    // Names are compared whole: neither "ovraBon" nor the retried "ovraBon[0]" exists.
    EXPECT_EQ(shader->GetShaderParamHandleByNameImpl("ovraBon"), nullptr);
    EXPECT_EQ(shader->GetShaderParamHandleByNameImpl(nullptr), nullptr);
    // Another shader's handle is not this one's.
    ovra::CCafeHLPixelShader* other = pPixel(s);
    ASSERT_NE(other, nullptr);
    // Both shaders have the same uniforms, so only the handle's owner can explain the 0.
    EXPECT_EQ(other->GetArrayLengthOfImpl(bones), 0u);
    other->InterRelease();
    shader->InterRelease();
}

TEST_F(CafeShaderTest, TheIndexedRetryIsBuiltInABoundedName)
{
    // 256 characters and "[0]" fill the 260-byte buffer exactly; one more cannot be looked up.
    const std::string fits(256, 'a');
    const std::string tooLong(257, 'b');
    SShader s;
    s.uiRegisters = 4;
    s.uniforms = {{fits + "[0]", 0, 2, 1}, {tooLong + "[0]", 2, 2, 1}, {tooLong + "[", 0, 1, 1}};
    ovra::CCafeHLPixelShader* shader = pPixel(s);
    ASSERT_NE(shader, nullptr);
    EXPECT_NE(shader->GetShaderParamHandleByNameImpl(fits.c_str()), nullptr);
    // Cut to the buffer, 257 b with "[0]" would read "b…b[", which exists and must not answer.
    EXPECT_EQ(shader->GetShaderParamHandleByNameImpl(tooLong.c_str()), nullptr);
    EXPECT_EQ(shader->GetShaderParamHandleByNameImpl(std::string(4000, 'c').c_str()), nullptr);
    shader->InterRelease();
}

TEST_F(CafeShaderTest, SamplerLocationsComeFromNamesAndOnlyUnitsBelowSixteenAreKept)
{
    SShader s;
    s.samplers = {{"ovraBase", 3}, {"ovraMask", 15}, {"ovraHigh", 14}};
    ovra::CCafeHLPixelShader* shader = pPixel(s);
    ASSERT_NE(shader, nullptr);
    // Stage 16 is one past the last and is asked for as well: reading out of range answers -1, as
    // an unset stage does.
    for (uint32_t stage = 0; stage < 17; ++stage) {
        EXPECT_EQ(shader->nGetSamplerLocation(stage), -1);
    }
    EXPECT_FALSE(shader->isSamplerRemapped());

    // The stage number and the unit are independent: stage 0 gets unit 15 because that is where
    // the record places ovraMask.
    shader->SetSamplerInfo(0, "ovraMask");
    shader->SetSamplerInfo(1, "ovraBase");
    shader->SetSamplerInfo(2, "ovraMissing");
    shader->SetSamplerInfo(16, "ovraBase");  // no seventeenth stage
    EXPECT_TRUE(shader->isSamplerRemapped());
    EXPECT_EQ(shader->nGetSamplerLocation(0), 15);
    EXPECT_EQ(shader->nGetSamplerLocation(1), 3);
    EXPECT_EQ(shader->nGetSamplerLocation(2), -1);
    EXPECT_EQ(shader->nGetSamplerLocation(16), -1);

    // A location the platform answers at or past the sixteen units is stored as -1: write 16 and 17
    // into the record's bytes behind the reader's back.
    struct SCase {
        uint32_t uiLocation;
        int32_t nStored;
    };
    for (const SCase& c : {SCase{0, 0}, SCase{15, 15}, SCase{16, -1}, SCase{17, -1}, SCase{0xFFFFFFFFu, -1}}) {
        // ovraHigh is the third sampler, so its entry lies 8 * 2 bytes into the table that starts
        // 32 bytes in, and its location is 4 bytes into the entry. The shader sees the change
        // because its record points into these bytes.
        m_Files.back().Put32(m_Files.back().pixel[0].uiHeaderData + 32 + 8 * 2 + 4, c.uiLocation);
        // The location is looked up and stored during this call, so it has to be repeated after
        // each patch.
        shader->SetSamplerInfo(5, "ovraHigh");
        EXPECT_EQ(shader->nGetSamplerLocation(5), c.nStored) << c.uiLocation;
    }

    // Clears both the flag and the stored locations, so stage 0 drops from 15 back to -1.
    shader->ResetSamplerLocation();
    EXPECT_FALSE(shader->isSamplerRemapped());
    EXPECT_EQ(shader->nGetSamplerLocation(0), -1);
    shader->InterRelease();
}

TEST_F(CafeShaderTest, TheClipPlaneUniformIsTheNewNameElseTheOld)
{
    struct SCase {
        std::vector<std::string> names;
        int32_t nClipIndex;  // which uniform is the clip plane, -1 none
    };
    // The new name wins whatever the order: in the third row the old name comes first, yet uniform
    // 1 is chosen. The fourth row is found through the "[0]" retry.
    const SCase cases[] = {
        {{"ovraWorld", "ovraClipPlane"}, 1},
        {{"pvxClipPlane"}, 0},
        {{"pvxClipPlane", "ovraClipPlane"}, 1},
        {{"ovraClipPlane[0]"}, 0},
        {{"ovraWorld"}, -1},
    };
    for (const SCase& c : cases) {
        SShader s;
        for (uint32_t i = 0; i < c.names.size(); ++i) {
            // The register equals the position in the list, so the register read back tells which
            // uniform was picked.
            s.uniforms.push_back({c.names[i], i, 1, 1});
        }
        ovra::CCafeHLVertexShader* shader = pVertex(s);
        ASSERT_NE(shader, nullptr);
        ovra::S_GFX2_UNIFORM clip = {};
        if (c.nClipIndex < 0) {
            EXPECT_EQ(shader->pGetClipPlane(), nullptr);
        } else {
            ASSERT_TRUE(shader->bGetUniform(shader->pGetClipPlane(), &clip));
            EXPECT_EQ(clip.uiRegister, static_cast<uint32_t>(c.nClipIndex));
        }
        // Creating a vertex shader attaches no fetch shader set.
        EXPECT_EQ(shader->pGetFetchShaderSet(), nullptr);
        shader->InterRelease();
    }
}

TEST_F(CafeShaderTest, ShadersPointTheGpuAtTheirProgramAndSource)
{
    SShader s;
    s.source = "void main() { gx2_Color0 = vec4(1.0); }";
    ovra::CCafeHLPixelShader* shader = pPixel(s);
    ASSERT_NE(shader, nullptr);
    // The creator holds the one reference, so the single InterRelease below destroys the shader.
    EXPECT_EQ(shader->uiGetRefCount(), 1u);
    EXPECT_STREQ(shader->pGetShader()->hostSource, s.source.c_str());
    EXPECT_EQ(shader->pGetShader()->programSize, s.program.size());
    const uint32_t used = m_Allocator.GetUsedSize();
    // Without this check the final zero would also pass if the shader had never taken memory from
    // the allocator.
    EXPECT_GT(used, 0u);
    shader->InterRelease();
    EXPECT_EQ(m_Allocator.GetUsedSize(), 0u);
}

// Needs no fixture: the parser is a static method and allocates nothing from the test heap.
TEST(CafeShaderAttributeTest, AttributeNamesGiveTheirSemantic)
{
    struct SCase {
        const char* pcName;
        bool bKnown;
        uint32_t uiUsage;
        uint32_t uiIndex;
    };
    // A known name needs the exact-case prefix and semantic followed by a digit; text after the
    // digits is ignored, so "ovraColor1x" gives index 1. "ovraPositiont0" must not be taken for
    // ovraPosition with a bad index.
    const SCase cases[] = {
        {"ovraPosition0", true, 0, 0},     {"ovraPosition3", true, 0, 3},   {"ovraPositiont0", true, 9, 0},
        {"ovraTexcoord12", true, 5, 12},   {"ovraBlendindices1", true, 2, 1}, {"ovraColor1x", true, 10, 1},
        {"ovraSample7", true, 13, 7},      {"ovraColor", false, 0, 0},      {"ovraNormalX", false, 0, 0},
        {"ovratexcoord0", false, 0, 0},    {"position0", false, 0, 0},      {"", false, 0, 0},
    };
    for (const SCase& c : cases) {
        // Distinct starting values show which fields a call has written.
        ovra::CAFE_RAW_VERTEX_ATTRIBUTE out = {99, 98, 97, nullptr};
        EXPECT_EQ(ovra::CCafeHLVertexShader::GetVertexAttributeData(c.pcName, &out), c.bKnown) << c.pcName;
        EXPECT_EQ(out.uiLocation, 99u);  // never written
        if (c.bKnown) {
            EXPECT_EQ(out.uiUsage, c.uiUsage) << c.pcName;
            EXPECT_EQ(out.uiUsageIndex, c.uiIndex) << c.pcName;
            // Compares pointers, not text: the result refers to the caller's string, which must
            // outlive it.
            EXPECT_EQ(out.pcName, c.pcName);
        } else {
            // A rejected name leaves the output as it was.
            EXPECT_EQ(out.uiUsage, 98u) << c.pcName;
            EXPECT_EQ(out.pcName, nullptr);
        }
    }
    ovra::CAFE_RAW_VERTEX_ATTRIBUTE out = {};
    EXPECT_FALSE(ovra::CCafeHLVertexShader::GetVertexAttributeData(nullptr, &out));
}

}  // namespace cafe_shader_test
