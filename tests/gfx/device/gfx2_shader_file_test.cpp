// Compiled-shader file readers: a sound file reads back whole; every damaged field, every cut and
// every name without its terminator is refused without reading outside the bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "shader_packer/gfx2_writer.h"
#include "core/system/debug_log.h"
#include "gfx/device/gfx2_shader_file.h"
#include "platform/kernel/os_report.h"

namespace gfx2_shader_file_test {

using namespace shader_packer;
using ovra::E_GFX2_STAGE_PIXEL;
using ovra::E_GFX2_STAGE_VERTEX;
using ovra::S_GFX2_SHADER;

// Vertex half of the sound file. The damage cases count on its exact tables, three uniforms then
// three attributes and no sampler, so a change here moves the offsets and limits they use.
SShader VertexShader()
{
    SShader s;
    s.uiHostId = 0x2D;
    s.uiRegisters = 12;
    s.source = "in vec4 ovraPosition0; void main() { gl_Position = ovraPosition0; }";
    // Name, first register, array count, registers per element. The ranges are 0 to 3, 4 to 7 (2
    // elements of 2) and 8, which fit in the 12 registers declared above.
    s.uniforms = {{"ovraWorld", 0, 1, 4}, {"ovraLights[0]", 4, 2, 2}, {"ovraClipPlane", 8, 1, 1}};
    s.attributes = {{"ovraPosition0", 0, 4}, {"ovraColor0", 1, 4}, {"ovraTexcoord0", 2, 2}};
    return s;
}

// Pixel half of the sound file. It has no attributes, since a pixel shader that claims one is
// refused, and its 40-byte program can't be mistaken for the vertex shader's 4 bytes.
SShader PixelShader()
{
    SShader s;
    s.uiHostId = 0x51;
    s.uiRegisters = 2;
    s.program = std::vector<uint8_t>(40, 0x5A);
    // Register 1 is the last of the two declared, so this uniform ends exactly at the count and
    // must still be accepted.
    s.uniforms = {{"ovraTint", 1, 1, 1}};
    // Location 15 is the highest accepted; the damage cases try 16.
    s.samplers = {{"ovraBase", 0}, {"ovraMask", 15}};
    return s;
}

// Built anew on each call, so a test may damage its copy without touching another's.
SFile TwoShaderFile() { return Build({VertexShader()}, {PixelShader()}); }

TEST(Gfx2ShaderFileTest, ASoundFileReadsBackEveryTable)
{
    const SFile f = TwoShaderFile();
    ovra::S_GFX2_FILE file = {};
    ASSERT_TRUE(ovra::bGfx2OpenFile(f.bytes.data(), static_cast<uint32_t>(f.bytes.size()), &file));
    EXPECT_EQ(file.auiShaderCount[0], 1u);
    EXPECT_EQ(file.auiShaderCount[1], 1u);

    S_GFX2_SHADER v = {};
    ASSERT_TRUE(ovra::bGfx2GetShader(file, E_GFX2_STAGE_VERTEX, 0, &v));
    EXPECT_EQ(v.uiHostId, 0x2Du);
    EXPECT_EQ(v.uiRegisterCount, 12u);
    // The source is compared as a C string, so its terminator has to be in the file, while the
    // length below leaves the terminator out.
    EXPECT_STREQ(v.pcSource, VertexShader().source.c_str());
    EXPECT_EQ(v.uiSourceLength, VertexShader().source.size());
    ASSERT_EQ(v.uiProgramSize, 4u);
    EXPECT_EQ(std::memcmp(v.pProgram, VertexShader().program.data(), 4), 0);
    ovra::S_GFX2_UNIFORM u = {};
    ASSERT_TRUE(ovra::bGfx2GetUniform(v, 1, &u));
    EXPECT_STREQ(u.pcName, "ovraLights[0]");
    EXPECT_EQ(u.uiRegister, 4u);
    EXPECT_EQ(u.uiArrayCount, 2u);
    EXPECT_EQ(u.uiRegistersPerElement, 2u);
    // Index 3 equals the uniform count, the first index out of range.
    EXPECT_FALSE(ovra::bGfx2GetUniform(v, 3, &u));
    ovra::S_GFX2_ATTRIBUTE a = {};
    ASSERT_TRUE(ovra::bGfx2GetAttribute(v, 2, &a));
    EXPECT_STREQ(a.pcName, "ovraTexcoord0");
    EXPECT_EQ(a.uiLocation, 2u);
    EXPECT_EQ(a.uiComponents, 2u);

    S_GFX2_SHADER p = {};
    ASSERT_TRUE(ovra::bGfx2GetShader(file, E_GFX2_STAGE_PIXEL, 0, &p));
    EXPECT_EQ(p.uiHostId, 0x51u);
    EXPECT_EQ(p.uiProgramSize, 40u);
    ovra::S_GFX2_SAMPLER t = {};
    ASSERT_TRUE(ovra::bGfx2FindSampler(p, "ovraMask", &t));
    EXPECT_EQ(t.uiLocation, 15u);
    EXPECT_FALSE(ovra::bGfx2FindSampler(p, "ovraMissing", &t));
    // No second shader of either stage.
    EXPECT_FALSE(ovra::bGfx2GetShader(file, E_GFX2_STAGE_VERTEX, 1, &v));
    EXPECT_FALSE(ovra::bGfx2GetShader(file, E_GFX2_STAGE_PIXEL, 1, &p));
}

// Two pixel shaders and no vertex shader: the second must come back with its own two-byte program,
// not the first one's 40 bytes of 0x5A.
TEST(Gfx2ShaderFileTest, ShadersPairWithTheirOwnProgramsInOrder)
{
    SShader second = PixelShader();
    second.uiHostId = 0x52;
    second.program = {1, 2};
    const SFile f = Build({}, {PixelShader(), second});
    S_GFX2_SHADER p = {};
    ASSERT_TRUE(bLoad(f.bytes, E_GFX2_STAGE_PIXEL, 1, &p));
    EXPECT_EQ(p.uiHostId, 0x52u);
    ASSERT_EQ(p.uiProgramSize, 2u);
    EXPECT_EQ(p.pProgram[1], 2);
}

// One damage to a sound two-shader file, and whether the vertex (else the pixel) shader is read.
struct SDamage {
    const char* pcWhat;
    // Edits the built file in place. The recorded places are not recomputed, so they still give
    // the offsets of the sound layout.
    std::function<void(SFile*)> damage;
    // Cases that break the file or block framing read the vertex shader even where a pixel block
    // is hit: bad framing must refuse the whole file, not just the shader it belongs to.
    bool bVertex;
};

TEST(Gfx2ShaderFileTest, EveryDamagedFieldIsRefused)
{
    // Words of the fixed part as the cases use them: 1 register count, 2 program size, 3 source
    // offset, 4 source length, then the uniform, sampler and attribute counts in 5, 6 and 7.
    const auto vFixed = [](SFile* f, uint32_t word, uint32_t value) { f->Put32(f->uiFixed(f->vertex[0], word), value); };
    const auto pFixed = [](SFile* f, uint32_t word, uint32_t value) { f->Put32(f->uiFixed(f->pixel[0], word), value); };
    // Entry word w of the vertex shader's uniform i, sampler i (pixel) and attribute i.
    const auto vUniform = [](SFile* f, uint32_t i, uint32_t w, uint32_t value) {
        // The tables start after the 32-byte fixed part, and a uniform entry is four words. Word 2
        // of uniform 1 is at 32 + 16 + 8 = 56.
        f->Put32(f->vertex[0].uiHeaderData + 32 + 16 * i + 4 * w, value);
    };
    const auto pSampler = [](SFile* f, uint32_t w, uint32_t value) {
        // Skips the one uniform and the first sampler, so this edits the second sampler, ovraMask:
        // word 0 is its name offset, word 1 its location.
        f->Put32(f->pixel[0].uiHeaderData + 32 + 16 * 1 + 8 * 1 + 4 * w, value);
    };
    const auto vAttribute = [](SFile* f, uint32_t i, uint32_t w, uint32_t value) {
        // Skips the three uniforms; the vertex shader has no samplers, so its 12-byte attribute
        // entries follow directly, from offset 80.
        f->Put32(f->vertex[0].uiHeaderData + 32 + 16 * 3 + 12 * i + 4 * w, value);
    };
    // Several values are picked to look valid once 32-bit arithmetic wraps. A block size of
    // 0xFFFFFFF0 plus the 16-byte header gives 0; 0x10000001 uniforms of 16 bytes give 16, the
    // size of one entry; 0x80000001 elements of 2 registers give 2, so the array would seem to end
    // at register 6. Others miss by little: 5 elements of 2 from register 4 end at 14, above 12,
    // and a source length of 3 puts the terminator on the 'v' of "in vec4".
    const std::vector<SDamage> cases = {
        {"file magic", [](SFile* f) { f->bytes[0] = 'g'; }, true},
        {"file header size", [](SFile* f) { f->Put32(4, 36); }, true},
        {"version", [](SFile* f) { f->Put32(8, 2); }, true},
        {"reserved word", [](SFile* f) { f->Put32(28, 1); }, true},
        {"vertex count above the blocks", [](SFile* f) { f->Put32(12, 2); }, true},
        {"pixel count below the blocks", [](SFile* f) { f->Put32(16, 0); }, true},
        {"block magic", [](SFile* f) { f->bytes[f->pixel[0].uiProgramBlock] = 'b'; }, true},
        {"block header size", [](SFile* f) { f->Put32(f->vertex[0].uiProgramBlock + 4, 20); }, true},
        {"block type", [](SFile* f) { f->Put32(f->pixel[0].uiProgramBlock + 8, 9); }, true},
        {"block past the file", [](SFile* f) { f->Put32(f->pixel[0].uiProgramBlock + 12, 0x7FFFFFF0); }, true},
        {"block size wrapping", [](SFile* f) { f->Put32(f->vertex[0].uiProgramBlock + 12, 0xFFFFFFF0); }, true},
        {"no end block", [](SFile* f) { f->bytes.resize(f->uiEndBlock); }, true},
        {"register count past the register file", [&](SFile* f) { vFixed(f, 1, 257); }, true},
        {"program past its block", [&](SFile* f) { vFixed(f, 2, 5); }, true},
        {"source offset past the block", [&](SFile* f) { vFixed(f, 3, 0xFFFFFFF0); }, true},
        {"source without terminator", [&](SFile* f) { vFixed(f, 4, 3); }, true},
        {"uniform count past the block", [&](SFile* f) { vFixed(f, 5, 200); }, true},
        {"uniform count past the registers", [&](SFile* f) { vFixed(f, 5, 0x10000001); }, true},
        {"17 samplers", [&](SFile* f) { pFixed(f, 6, 17); }, false},
        {"17 attributes", [&](SFile* f) { vFixed(f, 7, 17); }, true},
        {"attributes of a pixel shader", [&](SFile* f) { pFixed(f, 7, 1); }, false},
        {"uniform name past the block", [&](SFile* f) { vUniform(f, 0, 0, 0x100000); }, true},
        {"uniform name at the block's end", [&](SFile* f) { vUniform(f, 0, 0, f->vertex[0].uiHeaderSize); }, true},
        {"uniform registers past the count", [&](SFile* f) { vUniform(f, 2, 1, 12); }, true},
        {"uniform array past the count", [&](SFile* f) { vUniform(f, 1, 2, 5); }, true},
        {"uniform array count wrapping", [&](SFile* f) { vUniform(f, 1, 2, 0x80000001); }, true},
        {"uniform of no registers", [&](SFile* f) { vUniform(f, 0, 3, 0); }, true},
        {"uniform of five registers per element", [&](SFile* f) { vUniform(f, 0, 3, 5); }, true},
        {"sampler location 16", [&](SFile* f) { pSampler(f, 1, 16); }, false},
        {"sampler name past the block", [&](SFile* f) { pSampler(f, 0, 0xFFFFFFFF); }, false},
        {"attribute location 16", [&](SFile* f) { vAttribute(f, 1, 1, 16); }, true},
        {"attribute of five components", [&](SFile* f) { vAttribute(f, 0, 2, 5); }, true},
        {"attribute name past the block", [&](SFile* f) { vAttribute(f, 2, 0, f->vertex[0].uiHeaderSize + 1); }, true},
    };
    for (const SDamage& c : cases) {
        SCOPED_TRACE(c.pcWhat);
        SFile f = TwoShaderFile();
        S_GFX2_SHADER s = {};
        // The same read must succeed before the damage, so the refusal below can only come from
        // the edited field.
        ASSERT_TRUE(bLoad(f.bytes, c.bVertex ? E_GFX2_STAGE_VERTEX : E_GFX2_STAGE_PIXEL, 0, &s));
        c.damage(&f);
        // Exactly the file's bytes, so a read past them is caught.
        const std::vector<uint8_t> exact(f.bytes);
        EXPECT_FALSE(bLoad(exact, c.bVertex ? E_GFX2_STAGE_VERTEX : E_GFX2_STAGE_PIXEL, 0, &s));
    }
}

// A name that starts inside its block but has no zero byte before the block's end must be refused,
// even though more file bytes follow.
TEST(Gfx2ShaderFileTest, ANameThatRunsToTheBlocksEndIsRefused)
{
    // The empty source's terminator is the block's last byte.
    SShader s = PixelShader();
    s.source.clear();
    s.samplers = {{"ovraBase", 0}};
    SFile f = Build({}, {s});
    S_GFX2_SHADER p = {};
    ASSERT_TRUE(bLoad(f.bytes, E_GFX2_STAGE_PIXEL, 0, &p));
    // Overwrite that terminator and point the sampler's name at it (the source moves to the
    // block's first byte, a zero): the name would run on into the next block.
    f.bytes[f.pixel[0].uiSource] = 'x';
    // The pixel shader's one uniform takes 16 bytes after the fixed part, so this is word 0 of its
    // only sampler, the name offset.
    f.Put32(f.pixel[0].uiHeaderData + 32 + 16, f.pixel[0].uiSource - f.pixel[0].uiHeaderData);
    // Length 0 at offset 0 keeps the source itself valid, which leaves the sampler's name as the
    // only fault in the file.
    f.Put32(f.uiFixed(f.pixel[0], 4), 0);
    f.Put32(f.uiFixed(f.pixel[0], 3), 0);
    EXPECT_FALSE(bLoad(f.bytes, E_GFX2_STAGE_PIXEL, 0, &p));
}

TEST(Gfx2ShaderFileTest, EveryCutOfAFileIsRefused)
{
    const SFile f = TwoShaderFile();
    // Stops one byte short of the full size, so the cuts include those that lose all or part of
    // the end block.
    for (size_t size = 0; size < f.bytes.size(); ++size) {
        const std::vector<uint8_t> cut(f.bytes.begin(), f.bytes.begin() + static_cast<std::ptrdiff_t>(size));
        ovra::S_GFX2_FILE file = {};
        EXPECT_FALSE(ovra::bGfx2OpenFile(cut.data(), static_cast<uint32_t>(size), &file)) << size;
    }
    ovra::S_GFX2_FILE file = {};
    // A null pointer is refused even when the size given with it is not zero.
    EXPECT_FALSE(ovra::bGfx2OpenFile(nullptr, 64, &file));
}

TEST(Gfx2ShaderFileTest, UniformHandlesAreOnlyTheShadersOwnEntries)
{
    const SFile f = TwoShaderFile();
    S_GFX2_SHADER v = {};
    ASSERT_TRUE(bLoad(f.bytes, E_GFX2_STAGE_VERTEX, 0, &v));
    // ovraClipPlane is the last of the three uniforms, which the offsets tried below depend on.
    const void* handle = ovra::pGfx2FindUniform(v, "ovraClipPlane");
    ovra::S_GFX2_UNIFORM u = {};
    ASSERT_TRUE(ovra::bGfx2UniformOfHandle(v, handle, &u));
    EXPECT_EQ(u.uiRegister, 8u);
    EXPECT_EQ(ovra::pGfx2FindUniform(v, "ovraLights"), nullptr);  // exact names only
    // Entries are 16 bytes long: 4 bytes on lies inside this entry, and 16 bytes on is just past
    // the uniform table, where the attributes begin.
    EXPECT_FALSE(ovra::bGfx2UniformOfHandle(v, static_cast<const uint8_t*>(handle) + 4, &u));
    EXPECT_FALSE(ovra::bGfx2UniformOfHandle(v, static_cast<const uint8_t*>(handle) + 16, &u));
    EXPECT_FALSE(ovra::bGfx2UniformOfHandle(v, v.pBlock, &u));
    EXPECT_FALSE(ovra::bGfx2UniformOfHandle(v, nullptr, &u));
}

// A clamped upload is counted; its warning goes to the debug log, which writes nothing unless its
// level is enabled (never in the game).
TEST(Gfx2ShaderFileTest, UniformUploadsAreClampedToTheRegisterFile)
{
    std::string debugOutput;
    // The sink keeps a pointer to the local string, so it has to be removed before this test
    // returns.
    plat::DebugOutputSetSink([](void* context, const char* text) { *static_cast<std::string*>(context) += text; },
                             &debugOutput);
    struct SCase {
        uint32_t uiFirst;
        uint32_t uiCount;
        uint32_t uiWritten;
        bool bClamped;
    };
    // Positions and counts are in floats, and the limit is 1024. From 1020, 8 floats are cut to 4.
    // In the last two cases first plus count wraps, to 4 and to 3, so a plain check of the sum
    // would let them through unclamped.
    const SCase cases[] = {
        {0, 16, 16, false},          {1020, 4, 4, false},         {1020, 8, 4, true},
        {1024, 4, 0, true},          {0xFFFFFFFCu, 8, 0, true},   {4, 0xFFFFFFFFu, 1020, true},
    };
    for (const SCase& c : cases) {
        // Reset for each case, so the count expected below is 0 or 1 and not a running total.
        ovra::Gfx2ResetClampedUploadCount();
        EXPECT_EQ(ovra::uiGfx2ClampUniformUpload(c.uiFirst, c.uiCount), c.uiWritten) << c.uiFirst << " " << c.uiCount;
        EXPECT_EQ(ovra::uiGfx2ClampedUploadCount(), c.bClamped ? 1u : 0u);
    }
    // Four of the cases above were clamped and counted, yet with the level off nothing may reach
    // the sink.
    EXPECT_EQ(debugOutput, "");
    // The argument is a mask with one bit per trace level, hence the shift; passing 0 below turns
    // them all off again.
    ovra::CDebugLogControl::EnableDebugTrace(1u << ovra::OVRA_DEBUG_TRACE_WAR1_R);
    ovra::uiGfx2ClampUniformUpload(1020, 8);
    ovra::CDebugLogControl::EnableDebugTrace(0);
    plat::DebugOutputSetSink(nullptr, nullptr);
    EXPECT_EQ(debugOutput, " - war1_r - uniform upload of 8 floats at 1020 clamped to 4\n");
    // The counter outlives the test, so it is left at zero for whatever runs next in the process.
    ovra::Gfx2ResetClampedUploadCount();
}

}  // namespace gfx2_shader_file_test
