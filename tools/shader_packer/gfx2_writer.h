// Writer of compiled-shader files ("Gfx2", big-endian): shaders described by their tables, host
// source and program, laid out as the engine's readers expect (each shader's header block then its
// program block, vertex shaders first, then the end block). The packer writes the engine's shaders
// with it and the tests build their files with it; the offsets of each written part are kept so a
// test can damage one field.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "content_builder/link_file_writer.h"
#include "gfx/device/gfx2_shader_file.h"

namespace shader_packer {

using content_builder::Bytes;

struct SUniform {
    std::string name;
    uint32_t uiRegister;
    uint32_t uiArrayCount;
    uint32_t uiPerElement;
};
struct SSampler {
    std::string name;
    uint32_t uiLocation;
};
struct SAttribute {
    std::string name;
    uint32_t uiLocation;
    uint32_t uiComponents;
};
// One shader as written; the defaults make a minimal valid shader.
struct SShader {
    uint32_t uiHostId = 7;
    uint32_t uiRegisters = 16;
    std::string source = "void main() {}";
    Bytes program = {0xC0, 0xDE, 0x00, 0x01};
    std::vector<SUniform> uniforms;
    std::vector<SSampler> samplers;
    std::vector<SAttribute> attributes;
};

// Where the parts of one written shader lie in the file.
struct SShaderPlace {
    uint32_t uiHeaderBlock;  // the header block's block header
    uint32_t uiHeaderData;   // its data: the fixed part, then the tables
    uint32_t uiHeaderSize;
    uint32_t uiProgramBlock;
    uint32_t uiSource;  // the source's first byte
};

struct SFile {
    Bytes bytes;
    std::vector<SShaderPlace> vertex;
    std::vector<SShaderPlace> pixel;
    uint32_t uiEndBlock = 0;

    // Overwrites the big-endian word at byte offset at.
    void Put32(uint32_t at, uint32_t value) { content_builder::PutBe32(bytes, at, value); }
    // The offset of word n of a shader's fixed part.
    uint32_t uiFixed(const SShaderPlace& s, uint32_t word) const { return s.uiHeaderData + 4 * word; }
};

// The file of the given shaders.
SFile Build(const std::vector<SShader>& vertex, const std::vector<SShader>& pixel);

// Opens bytes and reads one shader: what an engine load does (the readers live in the engine).
inline bool bLoad(const Bytes& bytes, ovra::E_GFX2_STAGE stage, uint32_t index, ovra::S_GFX2_SHADER* out)
{
    ovra::S_GFX2_FILE file = {};
    return ovra::bGfx2OpenFile(bytes.data(), static_cast<uint32_t>(bytes.size()), &file) &&
           ovra::bGfx2GetShader(file, stage, index, out);
}

}  // namespace shader_packer
