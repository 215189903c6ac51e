// Writers of the animation and effect resources: sprite-sheet animation tables ("GMIA"), effect
// archives (key count, rate, scale, flags, keys, then the picture), and the sample's set: effect
// archives of all 118 kinds, the flare picture (archive 517), and the pictures and animations of the
// battle motion sets 0, 2 and 5 (drawn soldiers) and the first city figure set.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/link_file_writer.h"
#include "content_builder/sample_content.h"
#include "ui/framework/effect_archive_format.h"

namespace content_builder {

// One frame of an animation table: end time, then left, top, width, height and anchor as fractions
// of the picture.
struct SGmiaFrame {
    uint32_t uiEndTime;
    float fLeft;
    float fTop;
    float fWidth;
    float fHeight;
    float fAnchorX;
    float fAnchorY;
};
// An animation file of rows x columns cells (row-major; cells.size() must be rows x columns), each
// cell's frames stored after the cell table in cell order.
Bytes BuildGmiaFile(uint32_t rows, uint32_t columns, const std::vector<std::vector<SGmiaFrame>>& cells);

// A battle motion set's animation table: 8 motions (rows) of 12 directions (columns), each cell two
// frames of 200 ms, the picture's halves cut to a figure 24 pixels tall of a picture drawn height
// pixels tall, anchored at the feet.
Bytes BuildBattleGmia(uint32_t height);

// The decoded bytes of an effect archive: the header (keyCount is written as given, so a count that
// does not match the keys can be made), the keys, then the picture's texture container.
Bytes BuildEffectArchive(uint32_t keyCount, float frameRate, float scale, uint32_t flags,
                         const std::vector<SEffectKey>& keys, const Bytes& picture);

// The sample's effect archives of the 118 kinds (two keys at 10 keys per second, the picture's halves:
// the start-up screens' clouds, focus glow and flash drawn for a person, every other kind a 16 x 8
// picture of two cells in the kind's colours), the flare picture, the animations, the town walkers'
// figure sets (city entries 1-9) and the bird sheet (resource 1671), as resources (archives LZP-packed).
std::vector<SContentResource> BuildSampleEffectResources();
// The flags the sample gives a kind's archive.
uint32_t uiSampleEffectFlags(int32_t kind);

}  // namespace content_builder
