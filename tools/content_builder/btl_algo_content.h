// The battle AI's sample data: the map AI flag words (resource 670), the ten AI points of each sample
// map (resource 671, 60-byte records) and the AI tactic table (resource 672, 255 pairs of base score
// and class), in their real big-endian formats, with content invented to fit the sample stages.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/link_file_writer.h"
#include "content_builder/sample_content.h"

namespace content_builder {

// One AI point as the data holds it.
struct SAlgoPointData {
    int32_t x = 0;
    int32_t y = 0;
    uint8_t weight[8] = {};
    uint8_t priority[8] = {};
    uint8_t sortie[8] = {};
    uint8_t route[8] = {};
    uint32_t flags = 0;
    uint32_t linked = 255;
    uint32_t fallback = 255;
    uint32_t gateDirection = 0;
};

// Ten points as a 600-byte block.
Bytes BuildAlgoPointBlock(const std::vector<SAlgoPointData>& points);
// The three resources.
std::vector<SContentResource> BuildSampleAlgoResources();

}  // namespace content_builder
