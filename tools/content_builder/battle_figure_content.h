// The sample's drawn soldier figures of the battle's motion sets, and the cavalry's motion set.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

// The picture of a battle motion set's figures (32 x 32): two frames of 16 x 24 side by side in its
// top rows, a figure drawn in light shades (the battle tints them with its side's colour) with a dark
// outline, standing on the frame's bottom middle, the second frame a step apart. Entry 0 a spearman,
// 1 a horseman, 2 an archer, every other a spearman behind a shield.
Bytes BuildBattleFigurePicture(uint32_t entry);

// The cavalry's motion set (battle entry 1): its figures' picture and its animation table.
std::vector<SContentResource> BuildCavalryMotionResources();

}  // namespace content_builder
