// The battle and city stages' ground drawn as what it is, for the stage pictures (the map, its mini
// and mid maps, the city maps): grass and meadows, roads with their verges and ruts, water with
// ripples and a lighter shore, stone walls in courses of blocks, wooden gates with iron bands, towers,
// forts behind palisades, the camps' headquarters as striped tents, woods as tree crowns, hills
// shaded, rock, marsh, roofs and ramps; each kind's edge drawn where it meets another, so that the
// squares' grid does not show. Only the pictures: the stage files, the terrain and the path grid
// stay as the designs make them.
#pragma once

#include <cstdint>
#include <vector>

namespace content_builder {

// The opaque colour (0xFFRRGGBB) of the ground at square coordinates (sx, sy) (fractions within a
// square) of a 256 x 256 terrain (index sx x 256 + sy), drawn at this many picture pixels per square
// across: below three the kinds are plain colours with their edges (but from one and a half on the
// camps' headquarters and the forts, drawn as tents and palisades in whole pixels), above it each
// shows its grain.
uint32_t dwStageGroundPixel(const std::vector<uint8_t>& terrain, double sx, double sy, double pixelsPerSquare);

}  // namespace content_builder
