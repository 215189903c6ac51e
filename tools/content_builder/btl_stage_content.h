// Writers of the battle and city maps' files (the height and square-attribute file, the rendered
// grids, the cell depths, the bitmap-to-metre table and the path finder's map-info file, in their real
// formats) and the sample's stages: the castle and the open field (each drawn for two stages), the five
// versus stages and the drawn city maps, each with its map, depth and position pictures; every battle
// stage's camps and forts stand on their own ground.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "content_builder/link_file_writer.h"
#include "content_builder/sample_content.h"
#include "core/lowlib/geometry.h"

namespace content_builder {

// ---- the file formats ----
// A height and square-attribute file: magic "70QV", the version, W and H, the 257 x 257 heights
// (fewer given are written as 0), SW and SH, then the attributes given (terrain kind, diagonal bit).
struct SStageSquare {
    uint8_t byTerrain;
    bool bSplitRising;
};
Bytes BuildStageDataFile(uint32_t version, uint32_t w, uint32_t h, const std::vector<float>& heights, uint32_t sw,
                         uint32_t sh, const std::vector<SStageSquare>& squares);
// A rendered-grid file: the row count, the entries per row, then the points given.
Bytes BuildRenderdFile(uint32_t rows, uint32_t perRow, const std::vector<CNPOINT>& points);
// A cell-depth file (65,536 depths; fewer given are written as 0).
Bytes BuildCellDepthFile(const std::vector<int32_t>& depths);
// A bitmap-to-metre file (384 x 336 cells; fewer given are written as 0).
Bytes BuildBmp2MeterFile(const std::vector<SBmp2Meter>& cells);
// A map-info file: area-to-node table (32 x 32, 0xFFFF none), node-to-area bytes per node, area
// distances (1,024 x 1,024 bytes), region bytes and castle masks per node; each part written as
// given and padded with zeros to its size.
struct SMapInfo {
    std::vector<uint16_t> areaToNode;
    std::vector<uint8_t> nodeToArea;
    std::vector<uint8_t> areaDistance;
    std::vector<uint8_t> region;
    std::vector<uint16_t> castleMask;
};
Bytes BuildMapInfoFile(const SMapInfo& info);

// ---- the sample's stages ----
inline constexpr uint32_t kSampleCastleStage = 0;
inline constexpr uint32_t kSampleFieldStage = 14;
inline constexpr uint32_t kSampleVsStage = 45;
// The battle practice's siege and defence stages, fought at the castle and on the field.
inline constexpr uint32_t kSampleSiegeStage = 9;
inline constexpr uint32_t kSampleDefenceStage = 15;
// Every battle and versus stage the sample draws: the campaign's battlefields (the castle and the
// field), the battle practice's three stages and the five versus stages of the online matches.
inline constexpr uint32_t kSampleBattleStages[] = {kSampleCastleStage, kSampleFieldStage, kSampleVsStage,
                                                   kSampleSiegeStage, kSampleDefenceStage, 46, 47, 48, 49};
// The drawn towns' city maps: 0 (stage 54, which the strategy screen's start measures its depths
// against), 2 (stage 50) and 4 (stage 62); every other city map shows one of them (town_layouts.h),
// its files the same members of the bundle.
inline constexpr uint32_t kSampleCityStages[] = {54, 50, 62};
// Where a grid point of a city map lies in the map's layout (2,400 units across the picture): the
// layout is 3,600 x 3,152 and its picture of 2,400 x 1,350 lies in its middle, where the map manager
// draws it; the map's squares cover the picture.
CNPOINT ptCityLayout(const CNPOINT& gridPoint);

// Where the castle stage's field objects stand (top-left map squares), and each fort's side, for the
// tests and benchmarks that put them on the field.
struct SSampleCastleObjects {
    CNPOINT aHeadQuarters[2];  // side 0's, side 1's
    CNPOINT aForts[2];
    int32_t anFortSides[2];
    CNPOINT aGates[3];
};
const SSampleCastleObjects& GetSampleCastleObjects();

// The terrain kind of every square of a sample stage (index sx x 256 + sy), as the game reads it.
std::vector<uint8_t> BuildSampleStageTerrain(uint32_t stage);
// A stage's files as resources: its height, grid, depth and bitmap-to-metre files and (battle and
// versus stages) its map-info file, and with pictures its map bitmap, depth bitmap and position
// texture (the map bitmap a 4,096 x 4,096 BC1 texture of which the first 3,072 x 2,688 pixels are the
// map), its mini-map and (battle stages) its mid map.
std::vector<SContentResource> BuildSampleStageResources(uint32_t stage, bool withPictures);
// Every sample stage with its pictures, and the sample arrangements with their per-map resources.
std::vector<SContentResource> BuildSampleStages();
// The files of the city maps that show another map's town (town_layouts::nDrawnTown): each file's
// resource id with the id of the same file of the drawn town, whose bytes it shares in the bundle.
std::vector<std::pair<uint32_t, uint32_t>> CityMapFileAliases();

}  // namespace content_builder
