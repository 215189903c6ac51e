// Builds compiled-shader files ("Gfx2") for the tests: shaders described by their tables, source
// and program, written as the packer lays them out (each shader's header block then its program
// block, vertex shaders first, then the end block), with the offsets of each part kept so a test
// can damage one field.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/device/gfx2_shader_file.h"

namespace gfx2_file_builder {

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
struct SShader {
    uint32_t uiHostId = 7;
    uint32_t uiRegisters = 16;
    std::string source = "void main() {}";
    std::vector<uint8_t> program = {0xC0, 0xDE, 0x00, 0x01};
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
    std::vector<uint8_t> bytes;
    std::vector<SShaderPlace> vertex;
    std::vector<SShaderPlace> pixel;
    uint32_t uiEndBlock = 0;

    void Put32(uint32_t at, uint32_t value)
    {
        bytes[at] = static_cast<uint8_t>(value >> 24);
        bytes[at + 1] = static_cast<uint8_t>(value >> 16);
        bytes[at + 2] = static_cast<uint8_t>(value >> 8);
        bytes[at + 3] = static_cast<uint8_t>(value);
    }
    // Offsets of a shader's fields: the fixed word n, and word w of entry i of each table.
    uint32_t uiFixed(const SShaderPlace& s, uint32_t word) const { return s.uiHeaderData + 4 * word; }
};

namespace detail {

inline void Append32(std::vector<uint8_t>* out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out->push_back(static_cast<uint8_t>(value >> shift));
    }
}

inline uint32_t uiAppendBlock(std::vector<uint8_t>* out, uint32_t type, const std::vector<uint8_t>& data)
{
    const auto at = static_cast<uint32_t>(out->size());
    Append32(out, ovra::kGfx2BlockMagic);
    Append32(out, ovra::kGfx2BlockHeaderSize);
    Append32(out, type);
    Append32(out, static_cast<uint32_t>(data.size()));
    out->insert(out->end(), data.begin(), data.end());
    return at;
}

// The header block's data; *source gets the source's offset in it.
inline std::vector<uint8_t> HeaderData(const SShader& s, uint32_t* source)
{
    const auto tables = static_cast<uint32_t>(
        ovra::kGfx2ShaderFixedSize + s.uniforms.size() * ovra::kGfx2UniformEntrySize +
        s.samplers.size() * ovra::kGfx2SamplerEntrySize + s.attributes.size() * ovra::kGfx2AttributeEntrySize);
    std::vector<uint8_t> strings;
    auto name = [&](const std::string& text) {
        const auto at = static_cast<uint32_t>(tables + strings.size());
        strings.insert(strings.end(), text.begin(), text.end());
        strings.push_back(0);
        return at;
    };
    std::vector<uint8_t> table;
    for (const SUniform& u : s.uniforms) {
        Append32(&table, name(u.name));
        Append32(&table, u.uiRegister);
        Append32(&table, u.uiArrayCount);
        Append32(&table, u.uiPerElement);
    }
    for (const SSampler& t : s.samplers) {
        Append32(&table, name(t.name));
        Append32(&table, t.uiLocation);
    }
    for (const SAttribute& a : s.attributes) {
        Append32(&table, name(a.name));
        Append32(&table, a.uiLocation);
        Append32(&table, a.uiComponents);
    }
    *source = name(s.source);
    std::vector<uint8_t> out;
    for (uint32_t word : {s.uiHostId, s.uiRegisters, static_cast<uint32_t>(s.program.size()), *source,
                          static_cast<uint32_t>(s.source.size()), static_cast<uint32_t>(s.uniforms.size()),
                          static_cast<uint32_t>(s.samplers.size()), static_cast<uint32_t>(s.attributes.size())}) {
        Append32(&out, word);
    }
    out.insert(out.end(), table.begin(), table.end());
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
}

}  // namespace detail

inline SFile Build(const std::vector<SShader>& vertex, const std::vector<SShader>& pixel)
{
    SFile file;
    std::vector<uint8_t>& out = file.bytes;
    for (uint32_t word : {ovra::kGfx2Magic, ovra::kGfx2HeaderSize, ovra::kGfx2Version,
                          static_cast<uint32_t>(vertex.size()), static_cast<uint32_t>(pixel.size()), 0u, 0u, 0u}) {
        detail::Append32(&out, word);
    }
    auto write = [&](const SShader& s, uint32_t headerType, std::vector<SShaderPlace>* places) {
        uint32_t source = 0;
        const std::vector<uint8_t> data = detail::HeaderData(s, &source);
        SShaderPlace place = {};
        place.uiHeaderBlock = detail::uiAppendBlock(&out, headerType, data);
        place.uiHeaderData = place.uiHeaderBlock + ovra::kGfx2BlockHeaderSize;
        place.uiHeaderSize = static_cast<uint32_t>(data.size());
        place.uiSource = place.uiHeaderData + source;
        place.uiProgramBlock = detail::uiAppendBlock(&out, headerType + 1, s.program);
        places->push_back(place);
    };
    for (const SShader& s : vertex) {
        write(s, ovra::kGfx2BlockVertexHeader, &file.vertex);
    }
    for (const SShader& s : pixel) {
        write(s, ovra::kGfx2BlockPixelHeader, &file.pixel);
    }
    file.uiEndBlock = detail::uiAppendBlock(&out, ovra::kGfx2BlockEnd, {});
    return file;
}

// Opens bytes and reads one shader: what an engine load does.
inline bool bLoad(const std::vector<uint8_t>& bytes, ovra::E_GFX2_STAGE stage, uint32_t index,
                  ovra::S_GFX2_SHADER* out)
{
    ovra::S_GFX2_FILE file = {};
    return ovra::bGfx2OpenFile(bytes.data(), static_cast<uint32_t>(bytes.size()), &file) &&
           ovra::bGfx2GetShader(file, stage, index, out);
}

}  // namespace gfx2_file_builder
