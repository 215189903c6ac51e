// Packing one shader: host source and shader record.
#include "shader_packer/shader_pack.h"

#include <algorithm>

namespace shader_packer {

namespace shader_pack {

// Generates the GLSL host source of a manifest shader and wraps it as a one-shader file. PackFile
// calls PackShader, which gets the text from HostSource, hashes it into the program bytes and
// copies the tables, and Build then lays out the file. HostSource turns each uniform into a macro
// over the register array through UniformDefine and Register, then adds the body. Register ranges
// and names are not checked here; bParseManifest has done that.
std::string Register(const std::string& file, uint32_t reg, const std::string& offset)
{
    return file + "[" + std::to_string(reg) + offset + "]";
}

// The define of one uniform over the register file.
std::string UniformDefine(const std::string& file, const SUniform& u)
{
    const std::string name = GlslName(u.name);
    // An array count of 1 gives a plain name even when the table name ends in "[0]", so the body
    // writes name and not name(0).
    const bool array = u.uiArrayCount > 1;
    // The index is bracketed so that an expression can be passed. For a matrix array at register
    // 8, the second column is [9 + 4 * (i)], which is register 17 for element 2.
    const std::string element = u.uiPerElement == 1 ? " + (i)" : " + 4 * (i)";
    std::string value;
    if (u.uiPerElement == 1) {
        value = Register(file, u.uiRegister, array ? element : "");
    } else {
        value = "mat4(";
        for (uint32_t r = 0; r < 4; ++r) {
            value += (r == 0 ? "" : ", ") + Register(file, u.uiRegister + r, array ? element : "");
        }
        value += ")";
    }
    return "#define " + name + (array ? "(i) " : " ") + value + "\n";
}

const char* pcVectorType(uint32_t components)
{
    static const char* const kTypes[] = {"float", "vec2", "vec3", "vec4"};
    // The clamp keeps the index inside the table: 0 gives float and 5 gives vec4.
    return kTypes[std::clamp<uint32_t>(components, 1, 4) - 1];
}

// FNV-1a over the bytes of text.
uint32_t uiHash(const std::string& text)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

}  // namespace shader_pack

std::string HostSource(const SManifestShader& shader, const std::string& body)
{
    using namespace shader_pack;
    const bool vertex = shader.eStage == EShaderStage::Vertex;
    const std::string file = vertex ? "gx2_VS" : "gx2_PS";
    std::string out = "// Prelude written by the shader packer for " + shader.name + ".\n";
    if (!shader.uniforms.empty()) {
        out += "uniform vec4 " + file + "[" + std::to_string(ovra::kGfx2Registers) + "];\n";
    }
    for (const SUniform& u : shader.uniforms) {
        out += UniformDefine(file, u);
    }
    for (const SManifestSampler& t : shader.samplers) {
        const std::string unit = "gx2_Tex" + std::to_string(t.uiUnit);
        out += std::string("uniform ") + (t.bCube ? "samplerCube " : "sampler2D ") + unit + ";\n";
        out += "#define " + t.name + " " + unit + "\n";
    }
    for (const SAttribute& a : shader.attributes) {
        out += "layout(location = " + std::to_string(a.uiLocation) + ") in " + pcVectorType(a.uiComponents) + " " +
               a.name + ";\n";
    }
    // Restarts line numbering so that compile messages count lines from the body's start, not the
    // prelude's.
    out += "#line 1\n" + body;
    if (!body.empty() && body.back() != '\n') {
        out += "\n";
    }
    return out;
}

SShader PackShader(const SManifestShader& shader, const std::string& body)
{
    SShader s;
    s.uiHostId = shader.uiHostId;
    // Replaces the record's default of 16, which would otherwise be a floor for the maximum. Three
    // vectors at 0 and a matrix at 8 end at 3 and 12, giving 12; no uniforms gives 0.
    s.uiRegisters = 0;
    for (const SUniform& u : shader.uniforms) {
        s.uiRegisters = std::max(s.uiRegisters, u.uiRegister + u.uiArrayCount * u.uiPerElement);
    }
    s.source = HostSource(shader, body);
    // The record starts with default program bytes, which would otherwise stay in front of these
    // two words.
    s.program.clear();
    content_builder::AppendBe32(s.program, shader.uiHostId);
    content_builder::AppendBe32(s.program, shader_pack::uiHash(s.source));
    s.uniforms = shader.uniforms;
    // The unit becomes the location; the cube flag has no field in the record and shows only in
    // the source.
    for (const SManifestSampler& t : shader.samplers) {
        s.samplers.push_back({t.name, t.uiUnit});
    }
    s.attributes = shader.attributes;
    return s;
}

SFile PackFile(const SManifestShader& shader, const std::string& body)
{
    const SShader s = PackShader(shader, body);
    return shader.eStage == EShaderStage::Vertex ? Build({s}, {}) : Build({}, {s});
}

}  // namespace shader_packer
