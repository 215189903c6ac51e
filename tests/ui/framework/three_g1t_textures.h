// Three 16 x 8 textures in formats 9, 96 and 98 for the content builder's G1T writer, the surfaces'
// stream loaders' test input: each level a gradient of its own, levels halving in size.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "content_builder/g1t_writer.h"

namespace three_g1t_textures {

inline std::vector<content_builder::SG1TTexture> ThreeG1TTextures(uint32_t levels)
{
    std::vector<content_builder::SG1TTexture> textures(3);
    const uint32_t formats[] = {content_builder::kG1TFormatRGBA8, content_builder::kG1TFormatBC1,
                                content_builder::kG1TFormatBC3};
    for (size_t i = 0; i < textures.size(); ++i) {
        content_builder::SG1TTexture& t = textures[i];
        t.uiFormat = formats[i];
        t.uiLog2Width = 4;
        t.uiLog2Height = 3;
        for (uint32_t level = 0; level < levels; ++level) {
            const uint32_t w = 16u >> level;
            const uint32_t h = 8u >> level;
            std::vector<uint8_t> pixels(size_t{w} * h * 4);
            for (size_t p = 0; p < pixels.size(); ++p) {
                pixels[p] = static_cast<uint8_t>(p * 7 + i * 50 + level);
            }
            t.levels.push_back(pixels);
        }
    }
    return textures;
}

}  // namespace three_g1t_textures
