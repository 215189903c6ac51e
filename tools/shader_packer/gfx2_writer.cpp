// Writer of compiled-shader files: the header, the blocks of each shader and the end block.
#include "shader_packer/gfx2_writer.h"

namespace shader_packer {

namespace gfx2_writer {

using content_builder::AppendBe32;

// Serialises shaders into one growing vector of big-endian words and raw bytes. Build writes the
// file header, then for each shader a header block made by HeaderData and straight after it a
// program block, and closes with the end block. uiAppendBlock returns where its block starts, and
// Build derives the offsets kept in SFile from that. HeaderData counts offsets from the start of
// its own data, so it needs no file position; Build adds the position when it records a place.
uint32_t uiAppendBlock(Bytes* out, uint32_t type, const Bytes& data)
{
    const auto at = static_cast<uint32_t>(out->size());
    AppendBe32(*out, ovra::kGfx2BlockMagic);
    AppendBe32(*out, ovra::kGfx2BlockHeaderSize);
    AppendBe32(*out, type);
    AppendBe32(*out, static_cast<uint32_t>(data.size()));
    out->insert(out->end(), data.begin(), data.end());
    return at;
}

// The header block's data: the fixed part, the uniform, sampler and attribute tables, then the
// names and the source, each terminated. *source gets the source's offset in it.
Bytes HeaderData(const SShader& s, uint32_t* source)
{
    // The strings follow the tables, yet each table entry stores its name's offset, so the size of
    // all tables must be known before the first name is placed. The entry sizes must match the
    // words appended below, or the name offsets shift.
    const auto tables = static_cast<uint32_t>(
        ovra::kGfx2ShaderFixedSize + s.uniforms.size() * ovra::kGfx2UniformEntrySize +
        s.samplers.size() * ovra::kGfx2SamplerEntrySize + s.attributes.size() * ovra::kGfx2AttributeEntrySize);
    Bytes strings;
    // With tables ending at 100, a first name "ab" gets 100 and the next gets 103, as the
    // terminator takes a byte. An empty text still takes one byte.
    auto name = [&](const std::string& text) {
        const auto at = static_cast<uint32_t>(tables + strings.size());
        strings.insert(strings.end(), text.begin(), text.end());
        strings.push_back(0);
        return at;
    };
    Bytes table;
    for (const SUniform& u : s.uniforms) {
        AppendBe32(table, name(u.name));
        AppendBe32(table, u.uiRegister);
        AppendBe32(table, u.uiArrayCount);
        AppendBe32(table, u.uiPerElement);
    }
    for (const SSampler& t : s.samplers) {
        AppendBe32(table, name(t.name));
        AppendBe32(table, t.uiLocation);
    }
    for (const SAttribute& a : s.attributes) {
        AppendBe32(table, name(a.name));
        AppendBe32(table, a.uiLocation);
        AppendBe32(table, a.uiComponents);
    }
    *source = name(s.source);
    Bytes out;
    // The source's size leaves out its terminator, though the zero byte is in the data.
    for (uint32_t word : {s.uiHostId, s.uiRegisters, static_cast<uint32_t>(s.program.size()), *source,
                          static_cast<uint32_t>(s.source.size()), static_cast<uint32_t>(s.uniforms.size()),
                          static_cast<uint32_t>(s.samplers.size()), static_cast<uint32_t>(s.attributes.size())}) {
        AppendBe32(out, word);
    }
    out.insert(out.end(), table.begin(), table.end());
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
}

}  // namespace gfx2_writer

SFile Build(const std::vector<SShader>& vertex, const std::vector<SShader>& pixel)
{
    using namespace gfx2_writer;
    SFile file;
    Bytes& out = file.bytes;
    for (uint32_t word : {ovra::kGfx2Magic, ovra::kGfx2HeaderSize, ovra::kGfx2Version,
                          static_cast<uint32_t>(vertex.size()), static_cast<uint32_t>(pixel.size()), 0u, 0u, 0u}) {
        AppendBe32(out, word);
    }
    auto write = [&](const SShader& s, uint32_t headerType, std::vector<SShaderPlace>* places) {
        uint32_t source = 0;
        const Bytes data = HeaderData(s, &source);
        SShaderPlace place = {};
        place.uiHeaderBlock = uiAppendBlock(&out, headerType, data);
        // Valid while the block header size equals the four words that uiAppendBlock writes ahead
        // of the data.
        place.uiHeaderData = place.uiHeaderBlock + ovra::kGfx2BlockHeaderSize;
        place.uiHeaderSize = static_cast<uint32_t>(data.size());
        place.uiSource = place.uiHeaderData + source;
        // A program block's type is its header block's type plus one, for both stages.
        place.uiProgramBlock = uiAppendBlock(&out, headerType + 1, s.program);
        places->push_back(place);
    };
    for (const SShader& s : vertex) {
        write(s, ovra::kGfx2BlockVertexHeader, &file.vertex);
    }
    for (const SShader& s : pixel) {
        write(s, ovra::kGfx2BlockPixelHeader, &file.pixel);
    }
    file.uiEndBlock = uiAppendBlock(&out, ovra::kGfx2BlockEnd, {});
    return file;
}

}  // namespace shader_packer
