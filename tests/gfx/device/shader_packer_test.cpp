// The shader packer: a manifest's shaders packed and read back by the engine's readers with every
// table intact, the built-in 2-D shaders embedded with the layout the 2-D batch relies on, and
// manifests that the packer refuses with the line at fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/device/cafe_builtin_shaders.h"
#include "gfx/device/gfx2_shader_file.h"
#include "shader_packer/shader_pack.h"

namespace shader_packer_test {

using namespace shader_packer;
using ovra::S_GFX2_SHADER;

// Each statement belongs to the shader line above it. A uniform gives its first register, element
// count and registers per element, so u_world fills registers 0-3 and lights 4-6. An attribute
// gives location and components; a sampler gives its unit and, optionally, cube.
const char* kManifest = R"(
# two shaders
shader tint_vs vertex tint.vert 0x31   # comment after a statement
uniform u_world 0 1 4
uniform lights[0] 4 3 1
attribute ovraPosition0 0 3
attribute ovraColor0 5 4
shader tint_ps pixel tint.frag 0x32
uniform params[0] 2 2 1
sampler baseMap 3
sampler skyMap 15 cube
)";

std::vector<SManifestShader> Parsed(const char* text)
{
    // EXPECT rather than ASSERT, since gtest's fatal checks can't be used in a function that
    // returns a value. A failed parse therefore still returns, and the callers assert the shader
    // count before indexing.
    std::vector<SManifestShader> shaders;
    std::string error;
    EXPECT_TRUE(bParseManifest(text, &shaders, &error)) << error;
    return shaders;
}

TEST(ShaderPackerTest, PackedShadersReadBackWithTheirTables)
{
    const std::vector<SManifestShader> shaders = Parsed(kManifest);
    ASSERT_EQ(shaders.size(), 2u);
    const std::string body = "void main() {}\n";

    // The records point into the files' bytes.
    const SFile vertexFile = PackFile(shaders[0], body);
    S_GFX2_SHADER v = {};
    ASSERT_TRUE(bLoad(vertexFile.bytes, ovra::E_GFX2_STAGE_VERTEX, 0, &v));
    EXPECT_EQ(v.uiHostId, 0x31u);
    EXPECT_EQ(v.uiRegisterCount, 7u);  // the end of lights: 4 + 3
    // The length is passed explicitly, so the comparison covers the whole stored source without
    // leaning on a terminator.
    EXPECT_EQ(std::string(v.pcSource, v.uiSourceLength), HostSource(shaders[0], body));
    ASSERT_EQ(v.uiUniformCount, 2u);
    ovra::S_GFX2_UNIFORM u = {};
    // Index 1 is the second uniform of the manifest, so the table has to keep the order of the
    // statements.
    ASSERT_TRUE(ovra::bGfx2GetUniform(v, 1, &u));
    EXPECT_STREQ(u.pcName, "lights[0]");
    EXPECT_EQ(u.uiRegister, 4u);
    EXPECT_EQ(u.uiArrayCount, 3u);
    EXPECT_EQ(u.uiRegistersPerElement, 1u);
    ASSERT_EQ(v.uiAttributeCount, 2u);
    ovra::S_GFX2_ATTRIBUTE a = {};
    ASSERT_TRUE(ovra::bGfx2GetAttribute(v, 1, &a));
    EXPECT_STREQ(a.pcName, "ovraColor0");
    EXPECT_EQ(a.uiLocation, 5u);
    EXPECT_EQ(a.uiComponents, 4u);
    // The program stands in for the console's: the host id, then a hash of the host source.
    ASSERT_EQ(v.uiProgramSize, 8u);
    // The id is stored high byte first, so 0x31 appears as 00 00 00 31 and its last byte is at
    // index 3.
    EXPECT_EQ(v.pProgram[2], 0x00);
    EXPECT_EQ(v.pProgram[3], 0x31);

    S_GFX2_SHADER p = {};
    const SFile pixelFile = PackFile(shaders[1], body);
    ASSERT_TRUE(bLoad(pixelFile.bytes, ovra::E_GFX2_STAGE_PIXEL, 0, &p));
    S_GFX2_SHADER none = {};
    // The file holds just a pixel shader, so asking it for vertex shader 0 has to fail.
    EXPECT_FALSE(bLoad(pixelFile.bytes, ovra::E_GFX2_STAGE_VERTEX, 0, &none));
    // The end of params: it starts at register 2 and has two one-register elements, 2 + 2 = 4.
    EXPECT_EQ(p.uiRegisterCount, 4u);
    ovra::S_GFX2_SAMPLER t = {};
    // skyMap is looked up before baseMap, against manifest order, so a look-up that returned the
    // first entry would be caught. Unit 15 is also the highest a manifest may use.
    ASSERT_TRUE(ovra::bGfx2FindSampler(p, "skyMap", &t));
    EXPECT_EQ(t.uiLocation, 15u);
    ASSERT_TRUE(ovra::bGfx2FindSampler(p, "baseMap", &t));
    EXPECT_EQ(t.uiLocation, 3u);
}

TEST(ShaderPackerTest, TheHostSourceNamesTheTablesOverRegistersAndUnits)
{
    const std::vector<SManifestShader> shaders = Parsed(kManifest);
    ASSERT_EQ(shaders.size(), 2u);
    const std::string vertex = HostSource(shaders[0], "BODY");
    // A one-element uniform of four registers becomes a mat4, while a name ending in [0] becomes a
    // macro with an index: lights(2) expands to gx2_VS[4 + (2)], register 6. Each text is searched
    // for separately, so their order in the source is not checked.
    for (const char* line : {"uniform vec4 gx2_VS[256];\n",
                             "#define u_world mat4(gx2_VS[0], gx2_VS[1], gx2_VS[2], gx2_VS[3])\n",
                             "#define lights(i) gx2_VS[4 + (i)]\n", "layout(location = 5) in vec4 ovraColor0;\n",
                             "layout(location = 0) in vec3 ovraPosition0;\n", "#line 1\nBODY\n"}) {
        EXPECT_NE(vertex.find(line), std::string::npos) << line;
    }
    const std::string pixel = HostSource(shaders[1], "BODY");
    // Without a type word the sampler is declared sampler2D; cube turns it into samplerCube. The
    // unit number is part of the declared name, so baseMap on unit 3 reads gx2_Tex3.
    for (const char* line : {"uniform vec4 gx2_PS[256];\n", "#define params(i) gx2_PS[2 + (i)]\n",
                             "uniform sampler2D gx2_Tex3;\n#define baseMap gx2_Tex3\n",
                             "uniform samplerCube gx2_Tex15;\n#define skyMap gx2_Tex15\n"}) {
        EXPECT_NE(pixel.find(line), std::string::npos) << line;
    }
}

TEST(ShaderPackerTest, RefusedManifestsNameTheLine)
{
    struct SCase {
        const char* pcText;
        // Just the start of the expected message; a case may leave out the wording that follows.
        const char* pcError;
    };
    // Several rows sit on a limit. Uniform m at 253 with four registers would end at 257, past the
    // 256 available. With m in registers 0-3, n at 3 overlaps its last one. A uniform m[0] and an
    // attribute m clash because the suffix is not part of the name. 0x has no digits, and
    // 0x100000000 is one past 32 bits. The last row shows that blank and comment lines still count
    // towards the line number.
    const SCase cases[] = {
        {"uniform a 0 1 1\n", "line 1: 'uniform' before any shader"},
        {"shader s vertex s.vert\n", "line 1: shader needs"},
        {"shader s geometry s.vert 1\n", "line 1: shader needs"},
        {"shader 2s pixel s.frag 1\n", "line 1: bad shader name"},
        {"shader s pixel a 1\nshader s pixel b 2\n", "line 2: shader 's' named twice"},
        {"shader s pixel a 1\nsampler t 16\n", "line 2: sampler 't' must use a unit below 16"},
        {"shader s pixel a 1\nsampler t 1\nsampler u 1\n", "line 3: sampler 'u' takes the unit of 't'"},
        {"shader s pixel a 1\nsampler t 1 3d\n", "line 2: sampler needs"},
        {"shader s pixel a 1\nattribute p 0 4\n", "line 2: pixel shaders have no attributes"},
        {"shader s vertex a 1\nattribute p 16 4\n", "line 2: attribute 'p' must have a location below 16"},
        {"shader s vertex a 1\nattribute p 0 5\n", "line 2: attribute 'p' must have"},
        {"shader s vertex a 1\nattribute p 0 4\nattribute q 0 2\n", "line 3: attribute 'q' takes the location"},
        {"shader s vertex a 1\nuniform m 253 1 4\n", "line 2: uniform 'm' must have elements"},
        {"shader s vertex a 1\nuniform m 0 1 2\n", "line 2: uniform 'm' must have elements of 1 or 4"},
        {"shader s vertex a 1\nuniform m 0 0 1\n", "line 2: uniform 'm' must have"},
        {"shader s vertex a 1\nuniform m 0 1 4\nuniform n 3 1 1\n", "line 3: uniform 'n' overlaps 'm'"},
        {"shader s vertex a 1\nuniform m 0 1 1\nsampler m 0\n", "line 3: bad or repeated sampler name 'm'"},
        {"shader s vertex a 1\nuniform m[0] 0 2 1\nattribute m 0 1\n", "line 3: bad or repeated attribute"},
        {"shader s vertex a 1\nuniform m 0x 1 1\n", "line 2: uniform needs"},
        {"shader s vertex a 0x100000000\n", "line 1: shader needs"},
        {"shader s vertex a 1\n\n  # nothing\nlight x\n", "line 4: unknown statement 'light'"},
    };
    for (const SCase& c : cases) {
        std::vector<SManifestShader> shaders;
        // Fresh for each case, so a message left by the case before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(bParseManifest(c.pcText, &shaders, &error)) << c.pcText;
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(error.rfind(c.pcError, 0), 0u) << c.pcText << " gave " << error;
    }
}

TEST(ShaderPackerTest, BuiltInShadersHaveTheLayoutOfTheBatch)
{
    using ovra::E_BUILTIN_SHADER;
    // The vertex shader: the projection in registers 0-3, the three attributes of the 2-D vertex.
    const ovra::S_BUILTIN_SHADER_IMAGE vertexImage = ovra::GetBuiltinShaderImage(ovra::E_BUILTIN_SHADER_2D_VERTEX);
    ovra::S_GFX2_FILE file = {};
    ASSERT_TRUE(ovra::bGfx2OpenFile(vertexImage.pData, vertexImage.uiSize, &file));
    EXPECT_EQ(file.auiShaderCount[0], 1u);
    EXPECT_EQ(file.auiShaderCount[1], 0u);
    S_GFX2_SHADER v = {};
    ASSERT_TRUE(ovra::bGfx2GetShader(file, ovra::E_GFX2_STAGE_VERTEX, 0, &v));
    ovra::S_GFX2_UNIFORM projection = {};
    // Finding by name yields a handle, which a second call turns into the record, so this covers
    // both steps the name look-up takes.
    ASSERT_TRUE(ovra::bGfx2UniformOfHandle(v, ovra::pGfx2FindUniform(v, ovra::kBuiltin2DProjectionUniform),
                                           &projection));
    EXPECT_EQ(projection.uiRegister, 0u);
    // One element of four registers is what places the matrix in registers 0-3.
    EXPECT_EQ(projection.uiArrayCount, 1u);
    EXPECT_EQ(projection.uiRegistersPerElement, 4u);
    struct SAttr {
        const char* pcName;
        uint32_t uiLocation;
        uint32_t uiComponents;
    };
    // Listed in the order of the shader's table as well as by location, since the loop below
    // compares entry i with row i.
    const SAttr attributes[] = {{"ovraPosition0", 0, 3}, {"ovraColor0", 1, 4}, {"ovraTexcoord0", 2, 2}};
    ASSERT_EQ(v.uiAttributeCount, 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        ovra::S_GFX2_ATTRIBUTE a = {};
        ASSERT_TRUE(ovra::bGfx2GetAttribute(v, i, &a));
        EXPECT_STREQ(a.pcName, attributes[i].pcName);
        EXPECT_EQ(a.uiLocation, attributes[i].uiLocation);
        EXPECT_EQ(a.uiComponents, attributes[i].uiComponents);
    }

    // The pixel shaders: one each, no uniforms; every one but operation 0's samples unit 0.
    std::vector<uint32_t> hostIds = {v.uiHostId};
    for (uint32_t op = 0; op < 5; ++op) {
        // Relies on the five pixel shader enumerators being consecutive, starting at operation 0.
        const auto id = static_cast<E_BUILTIN_SHADER>(ovra::E_BUILTIN_SHADER_2D_PIXEL_OP0 + op);
        const ovra::S_BUILTIN_SHADER_IMAGE image = ovra::GetBuiltinShaderImage(id);
        ASSERT_TRUE(ovra::bGfx2OpenFile(image.pData, image.uiSize, &file)) << op;
        EXPECT_EQ(file.auiShaderCount[0], 0u);
        S_GFX2_SHADER p = {};
        ASSERT_TRUE(ovra::bGfx2GetShader(file, ovra::E_GFX2_STAGE_PIXEL, 0, &p)) << op;
        EXPECT_EQ(p.uiUniformCount, 0u);
        ovra::S_GFX2_SAMPLER sampler = {};
        EXPECT_EQ(ovra::bGfx2FindSampler(p, ovra::kBuiltin2DSampler, &sampler), op != 0) << op;
        // For operation 0 the look-up fails, and the record is expected to keep the zero it was
        // initialised with.
        EXPECT_EQ(sampler.uiLocation, 0u);
        EXPECT_EQ(p.uiSamplerCount, op != 0 ? 1u : 0u);
        for (uint32_t seen : hostIds) {
            EXPECT_NE(p.uiHostId, seen) << op;
        }
        hostIds.push_back(p.uiHostId);
    }
    // The count is one past the last image, so it must yield null data rather than some image.
    EXPECT_EQ(ovra::GetBuiltinShaderImage(ovra::E_BUILTIN_SHADER_COUNT).pData, nullptr);
}

}  // namespace shader_packer_test
