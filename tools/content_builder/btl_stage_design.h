// The sample stages' designs: the terrain kind of every square (today's kinds), the gates, the regions
// inside the castle, and what the kinds look like and how high they stand.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content_builder/btl_stage_content.h"
#include "core/lowlib/geometry.h"

namespace content_builder {

namespace btl_stage_design {

// Terrain kinds the designs use.
enum : uint8_t {
    kMountain = 0,
    kCampA = 1,
    kCampB = 2,
    kFort = 3,
    kPlain = 4,
    kMeadow = 5,
    kRoad = 6,
    kPath = 7,
    kWall = 8,
    kRampart = 9,
    kMarsh = 10,
    kGate = 11,
    kBarredGate = 12,
    kTower = 13,
    kHill = 14,
    kHilltop = 15,
    kForest = 16,
    kDenseForest = 17,
    kTier2 = 18,
    kWater = 19,
    kTier1 = 20,
    kSlopeHigh = 21,
    kSlopeLow = 22,
    kRoughRoad = 23,
    kRoughPath = 24,
    kDeepWater = 25,
    kRock = 26,
    kRoof = 27,
    kRamp3 = 28,
    kRamp2 = 29,
    kRamp1 = 30,
    kBramble = 31,
};

}  // namespace btl_stage_design

struct SStageDesign {
    std::vector<uint8_t> terrain;  // 256 x 256 squares, index sx x 256 + sy
    // The gates' top-left squares, in gate order (their castle-mask bits).
    std::vector<CNPOINT> gates;
    // The region byte of a square the ground outside does not reach.
    std::function<uint8_t(int32_t sx, int32_t sy)> region = [](int32_t, int32_t) { return uint8_t{1}; };
};

// A versus field's layout: the node row of the river (two nodes wide), the node columns of its ford and
// its bridge (two nodes wide each), two woods and two walled yards (node rectangles x0, y0, x1, y1),
// and the top-left squares of both camps (side 0's, side 1's) and of the two forts.
struct SVersusLayout {
    int32_t nRiverRow;
    int32_t nFordColumn;
    int32_t nBridgeColumn;
    int32_t anWoods[2][4];
    int32_t anYards[2][4];
    CNPOINT aHeadQuarters[2];
    CNPOINT aForts[2];
};
// The layout of a versus stage (45 to 49).
const SVersusLayout& GetVersusLayout(uint32_t stage);

// Where a battle or versus stage's camps (8 x 8 squares, side 0's first) and forts (6 x 6) stand, by
// their top-left squares: its arrangement places them there and its ground is drawn under them.
struct SStageObjects {
    CNPOINT aHeadQuarters[2];
    CNPOINT aForts[2];
};
SStageObjects SampleStageObjects(uint32_t stage);

// The design of a sample stage (the castle, the field, a versus field, a city map).
SStageDesign SampleStageDesign(uint32_t stage);
SSampleCastleObjects SampleCastleObjects();

// The map colour (0xRRGGBB) and the height in metres of a terrain kind.
uint32_t dwTerrainColour(uint8_t kind);
float fTerrainHeight(uint8_t kind);
// The old kind that a version "2001" file writes for a kind of today (the kind itself when no old kind
// becomes it: camps and forts).
uint8_t byOldTerrainKind(uint8_t kind);

}  // namespace content_builder
