// Test writer of multi-BRDF blocks ("SLCB"): records with their scale, offset, size and ambient
// values, the name block and a lookup texture (a G1T file), laid out as the loader reads them.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "content_builder/g1t_writer.h"
#include "gfx/g1s/g1s_writer.h"

namespace slcb_writer {

using g1s_writer::Bytes;

struct SRecord {
    float afScale[3] = {1.0f, 1.0f, 1.0f};
    float afOffset[4] = {};
    float afSize[4] = {};
    float afAmbient[4] = {};
};

struct SSlcb {
    std::vector<SRecord> records = {SRecord{}};
    std::vector<std::string> names;  // none when empty
    uint32_t uiGap = 0;              // bytes between the names and the texture
};

// A one-texel RGBA texture file.
inline Bytes LookupTexture()
{
    content_builder::SG1TTexture texture;
    texture.levels = {Bytes{10, 20, 30, 255}};
    Bytes file;
    content_builder::bBuildG1T({texture}, &file);
    return file;
}

inline Bytes Build(const SSlcb& d)
{
    Bytes b(32, 0);
    g1s_writer::PutBe32(b, 0, 0x534C4342u);
    g1s_writer::PutBe32(b, 4, 0x30303031u);
    g1s_writer::PutBe32(b, 0x0C, static_cast<uint32_t>(d.records.size()));
    for (const SRecord& r : d.records) {
        const uint32_t at = g1s_writer::AppendZeros(b, 96);
        for (int i = 0; i < 4; ++i) {
            if (i < 3) {
                g1s_writer::PutBe32(b, at + 0x04 + 4 * i, std::bit_cast<uint32_t>(r.afScale[i]));
            }
            g1s_writer::PutBe32(b, at + 0x10 + 4 * i, std::bit_cast<uint32_t>(r.afOffset[i]));
            g1s_writer::PutBe32(b, at + 0x20 + 4 * i, std::bit_cast<uint32_t>(r.afSize[i]));
            g1s_writer::PutBe32(b, at + 0x50 + 4 * i, std::bit_cast<uint32_t>(r.afAmbient[i]));
        }
        g1s_writer::PutBe32(b, at + 0x3C, 0xDEADBEEFu);  // replaced when names are read
    }
    const auto namesAt = static_cast<uint32_t>(b.size());
    for (const std::string& name : d.names) {
        g1s_writer::AppendString(b, name);
    }
    const auto namesSize = static_cast<uint32_t>(b.size()) - namesAt;
    g1s_writer::AppendZeros(b, d.uiGap);
    g1s_writer::PutBe32(b, 0x10, namesAt);
    g1s_writer::PutBe32(b, 0x14, namesSize);
    g1s_writer::PutBe32(b, 0x18, static_cast<uint32_t>(b.size()));
    const Bytes texture = LookupTexture();
    b.insert(b.end(), texture.begin(), texture.end());
    return b;
}

}  // namespace slcb_writer
