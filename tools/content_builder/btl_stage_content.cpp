// The battle and city maps' file writers and the sample's stages: their terrain, heights, regions and
// castle masks, the files made from them, and their pictures.
#include "content_builder/btl_stage_content.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

#include "battle/field/btl_map_stage_ids.h"
#include "content_builder/btl_arr_content.h"
#include "content_builder/campaign_stage_content.h"
#include "content_builder/btl_stage_design.h"
#include "content_builder/stage_ground_pictures.h"
#include "content_builder/g1t_writer.h"
#include "strategy/mapfx/town_layouts.h"

namespace content_builder {

namespace btl_stage_content {

using namespace btl_map_grid;

// The path grid: node (nx, ny) is square (nx + 64, ny + 64).
constexpr int32_t kNodeSide = 128;
constexpr int32_t kNodeNum = kNodeSide * kNodeSide;
// The 128 nodes a side cover squares 64 to 191 of the map, its middle half in each direction.
constexpr int32_t kFirstSquare = 64;
constexpr int32_t kAreaSide = 32;
constexpr int32_t kAreaNum = kAreaSide * kAreaSide;
constexpr int32_t kNodesPerArea = kNodeSide / kAreaSide;
// Map-info parts.
constexpr uint32_t kAreaToNodeBytes = kAreaNum * 2;
// Two bytes a node, the area's x and then its y.
constexpr uint32_t kNodeToAreaBytes = kNodeNum * 2;
constexpr uint32_t kAreaDistanceBytes = kAreaNum * kAreaNum;
// An area distance counts 60 metres; areas lie 4 squares (200 metres) apart.
constexpr double kAreaMetres = 200.0;
constexpr double kDistanceUnitMetres = 60.0;

// A battle map's rendered grid: 12 pixels a square across, 10.5 down; the planes above the ground are
// drawn 6 pixels higher each.
constexpr int32_t kBattlePixelsX = 12;
constexpr int32_t kPlaneLift = 6;
CNPOINT ptBattleRenderd(int32_t gx, int32_t gy, int32_t plane)
{
    // The product is taken before the halving so that 10.5 pixels a square do not drift: gy 1
    // gives 10, gy 2 gives 21, gy 256 gives 2,688.
    return CNPOINT(gx * kBattlePixelsX, gy * 21 / 2 - plane * kPlaneLift);
}
// A city map's rendered grid, laid out for a 2,400 x 1,350 bitmap in the middle of a 3,600 x 3,152
// layout.
constexpr int32_t kCityMarginX = (3600 - 2400) / 2;
// With the integer sizes above, the margins are 600 units across and 901 down.
constexpr int32_t kCityMarginY = (3152 - 1350) / 2;
constexpr int32_t kCityPictureHeight = 720;
// The fractions are 2,400 / 256 and 1,350 / 256 in lowest terms, so grid point (256, 256) lands
// exactly on (2400, 1350).
CNPOINT ptCityRenderd(int32_t gx, int32_t gy) { return CNPOINT(gx * 75 / 8, gy * 675 / 128); }
// The depth of the ground at a full-size bitmap row: nearer lower down.
constexpr int32_t kDepthTop = 0xE00000;
constexpr int32_t kDepthPerRow = 0x800;
// The value falls as the row grows. The last row of a battle map, near 2,688, still gives about
// 0x8C0000, so the result stays positive and fits the 24 bits of a depth texel.
int32_t nDepthAtRow(int32_t y) { return kDepthTop - y * kDepthPerRow; }

void AppendBe16(Bytes& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

// Appends the values given and zeros up to count entries.
template <class T, class TAppend>
void AppendPadded(Bytes& out, const std::vector<T>& values, size_t count, TAppend append)
{
    // Values past count are dropped, so a part takes up the same number of entries whatever its
    // vector holds, and the parts written after it keep their offsets.
    for (size_t i = 0; i < count; ++i) {
        append(out, i < values.size() ? values[i] : T{});
    }
}

// ---- pictures ----

// An RGBA8 texture of 2^log2W x 2^log2H whose pixel (x, y) is colour(x, y) (0xAARRGGBB) inside w x h
// and opaque black outside.
template <class TColour>
Bytes PictureFile(uint32_t format, uint32_t log2W, uint32_t log2H, int32_t w, int32_t h, TColour colour)
{
    const int32_t tw = 1 << log2W;
    const int32_t th = 1 << log2H;
    SG1TTexture texture;
    texture.uiFormat = format;
    texture.uiLog2Width = log2W;
    texture.uiLog2Height = log2H;
    // The level is filled with four bytes a pixel whatever the format asked for, BC1 included.
    texture.levels.emplace_back(static_cast<size_t>(tw) * th * 4, 0);
    Bytes& pixels = texture.levels.back();
    for (int32_t y = 0; y < th; ++y) {
        for (int32_t x = 0; x < tw; ++x) {
            // The colour function is called only inside w x h, so callers need not handle
            // coordinates in the black margin.
            const uint32_t c = x < w && y < h ? colour(x, y) : 0xFF000000u;
            // The colour's alpha is its top byte but is stored last, after red, green and blue.
            uint8_t* p = pixels.data() + (static_cast<size_t>(y) * tw + x) * 4;
            p[0] = static_cast<uint8_t>(c >> 16);
            p[1] = static_cast<uint8_t>(c >> 8);
            p[2] = static_cast<uint8_t>(c);
            p[3] = static_cast<uint8_t>(c >> 24);
        }
    }
    Bytes file;
    // When the texture cannot be built the result is an empty file; the callers here add it to
    // their resources without checking.
    return bBuildG1T({texture}, &file) ? file : Bytes{};
}

// A depth picture's texel: the 24-bit depth in R, G, B, opaque.
uint32_t dwDepthTexel(int32_t depth) { return 0xFF000000u | (static_cast<uint32_t>(depth) & 0xFFFFFFu); }

// A battle map picture's pixel (x, y) of the 3,072 x 2,688 map (12 pixels a square across, 10.5
// down), drawn at this many picture pixels a square.
uint32_t dwGroundAt(const SStageDesign& design, int32_t x, int32_t y, double pixelsPerSquare)
{
    // Half a pixel is added to sample at the pixel's centre. The factor 2 / 21 divides by 10.5 in
    // floating point, giving a fractional square position.
    return dwStageGroundPixel(design.terrain, (x + 0.5) / kBattlePixelsX, (y + 0.5) * 2 / 21, pixelsPerSquare);
}

// ---- derived tables ----

bool isImpassableKind(uint8_t kind)
{
    // Only these six kinds block the way; any other value counts as passable. The choice of area
    // nodes and the flood fill both ask here, so they agree on what can be walked on.
    return kind == 0 || kind == 8 || kind == 12 || kind == 19 || kind == 25 || kind == 26;
}

uint8_t byNodeKind(const std::vector<uint8_t>& terrain, int32_t nx, int32_t ny)
{
    // Terrain is indexed x first, so node (0, 0) reads entry 64 x 256 + 64 = 16,448. There is no
    // range check: the caller must pass node coordinates within the grid.
    return terrain[static_cast<size_t>(nx + kFirstSquare) * kSquareSide + ny + kFirstSquare];
}

// The nodes reached from the grid's edge over passable ground and through the gates open in mask d
// (gate nodes: the gate's index, -1 for none).
std::vector<bool> Reached(const std::vector<uint8_t>& terrain, const std::vector<int32_t>& gateOf, uint32_t d)
{
    std::vector<bool> reached(kNodeNum, false);
    std::vector<int32_t> queue;
    const auto passable = [&](int32_t nx, int32_t ny) {
        const int32_t gate = gateOf[static_cast<size_t>(nx) * kNodeSide + ny];
        // An open gate lets the fill through only if its ground is passable as well; a gate whose
        // bit is clear blocks it on any ground.
        return !isImpassableKind(byNodeKind(terrain, nx, ny)) && (gate < 0 || (d >> gate & 1u) != 0);
    };
    const auto visit = [&](int32_t nx, int32_t ny) {
        const int32_t i = nx * kNodeSide + ny;
        // The range tests must come before the lookup. Node (1, -1) has index 127, which is a
        // valid entry but belongs to node (0, 127), so the index alone would not show that the
        // step left the grid.
        if (nx >= 0 && nx < kNodeSide && ny >= 0 && ny < kNodeSide && !reached[i] && passable(nx, ny)) {
            // A node is marked when it is queued, not when it is taken out, so it enters the queue
            // at most once and the fill ends.
            reached[i] = true;
            queue.push_back(i);
        }
    };
    // The four edges are the starting points. Corners are visited twice, and the second visit does
    // nothing.
    for (int32_t k = 0; k < kNodeSide; ++k) {
        visit(k, 0);
        visit(k, kNodeSide - 1);
        visit(0, k);
        visit(kNodeSide - 1, k);
    }
    // The queue grows while it is walked, and growing may move its storage, so it is read by index
    // and its size is taken afresh on each pass.
    for (size_t at = 0; at < queue.size(); ++at) {
        const int32_t nx = queue[at] / kNodeSide;
        const int32_t ny = queue[at] % kNodeSide;
        visit(nx + 1, ny);
        visit(nx - 1, ny);
        visit(nx, ny + 1);
        visit(nx, ny - 1);
    }
    return reached;
}

SMapInfo MakeMapInfo(const SStageDesign& design)
{
    SMapInfo info;
    for (int32_t ax = 0; ax < kAreaSide; ++ax) {
        for (int32_t ay = 0; ay < kAreaSide; ++ay) {
            // The area's node: the first passable one of its block from its middle on; none when all
            // are impassable.
            uint16_t node = 0xFFFF;
            // The offsets start at 2 and wrap within the block of 4 x 4: the nodes tried are (2,
            // 2), (2, 3), (2, 0), (2, 1), then (3, 2) and so on through all 16. The search stops
            // at the first passable one.
            for (int32_t k = 0; k < kNodesPerArea * kNodesPerArea && node == 0xFFFF; ++k) {
                const int32_t nx = ax * kNodesPerArea + (k / kNodesPerArea + 2) % kNodesPerArea;
                const int32_t ny = ay * kNodesPerArea + (k % kNodesPerArea + 2) % kNodesPerArea;
                // The node's x is the high byte and its y the low byte, so area (0, 0) normally
                // gets 0x0202. Coordinates end at 127, so a real node is at most 0x7F7F and cannot
                // be mistaken for the 0xFFFF of none.
                node = isImpassableKind(byNodeKind(design.terrain, nx, ny)) ? 0xFFFF : static_cast<uint16_t>(nx << 8 | ny);
            }
            info.areaToNode.push_back(node);
        }
    }
    for (int32_t nx = 0; nx < kNodeSide; ++nx) {
        for (int32_t ny = 0; ny < kNodeSide; ++ny) {
            // Node (5, 9) gets the bytes 1 and 2, the area whose block contains it, even where
            // that area has no passable node.
            info.nodeToArea.push_back(static_cast<uint8_t>(nx / kNodesPerArea));
            info.nodeToArea.push_back(static_cast<uint8_t>(ny / kNodesPerArea));
        }
    }
    info.areaDistance.resize(kAreaDistanceBytes);
    for (int32_t a = 0; a < kAreaNum; ++a) {
        for (int32_t b = 0; b < kAreaNum; ++b) {
            // An area's number is x x 32 + y, so the division gives its x and the remainder its y;
            // the differences are whole areas.
            const double dx = a / kAreaSide - b / kAreaSide;
            const double dy = a % kAreaSide - b % kAreaSide;
            const double units = std::sqrt(dx * dx + dy * dy) * kAreaMetres / kDistanceUnitMetres;
            // This is the straight line between the areas, whatever ground lies between, with the
            // fraction cut off: neighbours are 200 / 60 = 3.33 units apart and store 3. The
            // farthest corners come to about 146, so the limit of 255 is not reached on this grid.
            info.areaDistance[static_cast<size_t>(a) * kAreaNum + b] = static_cast<uint8_t>(std::min(units, 255.0));
        }
    }
    std::vector<int32_t> gateOf(kNodeNum, -1);
    for (size_t g = 0; g < design.gates.size(); ++g) {
        for (int32_t dx = 0; dx < 2; ++dx) {
            for (int32_t dy = 0; dy < 2; ++dy) {
                // A gate fills 2 x 2 squares from its top-left one. The design gives map squares,
                // so 64 is taken off to get nodes. Nothing checks the range here: both coordinates
                // of a gate must lie between 64 and 190, or the write below misses its node.
                const CNPOINT node(design.gates[g].x + dx - kFirstSquare, design.gates[g].y + dy - kFirstSquare);
                gateOf[static_cast<size_t>(node.x) * kNodeSide + node.y] = static_cast<int32_t>(g);
            }
        }
    }
    // Bit d of a node's mask tells whether it is reached when exactly the gates in d are open.
    // Open ground outside has 0xFFFF and impassable ground 0. A node behind gate 0 alone is
    // reached for each odd d, which gives 0xAAAA; one behind gate 0 and then gate 1 needs both and
    // gets 0x8888.
    info.castleMask.assign(kNodeNum, 0);
    // Sixteen combinations cover gates 0 to 3, one bit of the 16-bit mask for each combination.
    for (uint32_t d = 0; d < 16; ++d) {
        const std::vector<bool> reached = Reached(design.terrain, gateOf, d);
        for (int32_t i = 0; i < kNodeNum; ++i) {
            info.castleMask[i] = static_cast<uint16_t>(info.castleMask[i] | (reached[i] ? 1u << d : 0u));
        }
    }
    // Regions: the ground reached with every gate standing, and what the design calls each of the rest.
    const std::vector<bool> outside = Reached(design.terrain, gateOf, 0);
    for (int32_t nx = 0; nx < kNodeSide; ++nx) {
        for (int32_t ny = 0; ny < kNodeSide; ++ny) {
            const int32_t i = nx * kNodeSide + ny;
            // Region 0 is the ground reached with no gate open. Impassable nodes are never
            // reached, so they too take the region the design names, wherever they lie. The design
            // is asked in map squares, hence the 64 added back.
            info.region.push_back(outside[i] ? 0 : design.region(nx + kFirstSquare, ny + kFirstSquare));
        }
    }
    return info;
}

std::vector<SStageSquare> MakeSquares(const SStageDesign& design)
{
    std::vector<SStageSquare> squares;
    for (int32_t sx = 0; sx < kSquareSide; ++sx) {
        for (int32_t sy = 0; sy < kSquareSide; ++sy) {
            const uint8_t kind = design.terrain[static_cast<size_t>(sx) * kSquareSide + sy];
            // The diagonal bit follows a fixed pattern, one square in five along each line, so
            // repeated builds give the same file. Squares (0, 0) and (1, 1) have it, as their sums
            // are 0 and 10.
            squares.push_back({kind, (sx * 7 + sy * 3) % 5 == 0});
        }
    }
    return squares;
}

std::vector<float> MakeHeights(const SStageDesign& design)
{
    std::vector<float> heights;
    for (int32_t gx = 0; gx < kGridSide; ++gx) {
        for (int32_t gy = 0; gy < kGridSide; ++gy) {
            // The grid has one more point a side than there are squares, so point 256 has no
            // square of its own and takes the height of square 255. Without the limit the last
            // points would read outside the terrain or from the next column.
            const int32_t sx = std::min(gx, kSquareSide - 1);
            const int32_t sy = std::min(gy, kSquareSide - 1);
            heights.push_back(fTerrainHeight(design.terrain[static_cast<size_t>(sx) * kSquareSide + sy]));
        }
    }
    return heights;
}

// The files of the stage's data are always written; the pictures follow only on request, as they
// are far more work. Data and pictures are drawn from the same design, so they show the same
// ground.
std::vector<SContentResource> BattleStageResources(uint32_t stage, const SStageDesign& design, bool withPictures)
{
    using namespace btl_map_stage_ids;
    std::vector<SContentResource> out;
    out.push_back({uiStageDataFileID(stage),
                   BuildStageDataFile(kVersion2002, kGridSide, kGridSide,
                                      MakeHeights(design), kSquareSide, kSquareSide, MakeSquares(design))});
    // One grid file is written for each plane. The type's number serves as the plane, so type 0
    // lies on the ground and each later type 6 pixels higher.
    for (int32_t t = 0; t < kGridTypeNum; ++t) {
        std::vector<CNPOINT> points;
        for (int32_t gx = 0; gx < kGridSide; ++gx) {
            for (int32_t gy = 0; gy < kGridSide; ++gy) {
                // Points go in x first, so a row of the file is one gx with its gy values, in step
                // with the heights.
                points.push_back(ptBattleRenderd(gx, gy, t));
            }
        }
        out.push_back({uiGridRenderdFileID(stage, static_cast<uint32_t>(t)), BuildRenderdFile(kGridSide, kGridSide, points)});
    }
    std::vector<int32_t> depths;
    // Here gy is the outer loop: depths are stored by map row, unlike the heights, squares and
    // grid points, which are stored by column. Squares of one row share a depth; row 2 lies at
    // pixel row 21 and gets 0xE00000 - 21 x 0x800 = 0xDF5800.
    for (int32_t gy = 0; gy < kSquareSide; ++gy) {
        for (int32_t gx = 0; gx < kSquareSide; ++gx) {
            depths.push_back(nDepthAtRow(ptBattleRenderd(gx, gy, 0).y));
        }
    }
    out.push_back({uiCellDepthFileID(stage), BuildCellDepthFile(depths)});
    std::vector<SBmp2Meter> cells;
    for (int32_t cx = 0; cx < kBmp2MeterCx; ++cx) {
        for (int32_t cy = 0; cy < kBmp2MeterCy; ++cy) {
            // The middle of the cell stands for the whole cell.
            const int32_t px = cx * kBmp2MeterCellSide + kBmp2MeterCellSide / 2;
            const int32_t py = cy * kBmp2MeterCellSide + kBmp2MeterCellSide / 2;
            // A square is 50 metres a side, so pixels are multiplied by 50 / 12 across and 50 /
            // 10.5 = 100 / 21 down. The map's far corner comes to 12,800 metres both ways, which
            // fits 16 signed bits.
            cells.push_back({static_cast<int16_t>(px * 50 / kBattlePixelsX), static_cast<int16_t>(py * 100 / 21)});
        }
    }
    out.push_back({uiBmp2WorldTblFileID(stage), BuildBmp2MeterFile(cells)});
    out.push_back({uiMapInfoFileID(stage), BuildMapInfoFile(MakeMapInfo(design))});
    if (!withPictures) {
        return out;
    }
    constexpr int32_t kMapW = 3072;
    constexpr int32_t kMapH = 2688;
    out.push_back({uiBmpFileID(stage), PictureFile(kG1TFormatBC1, 12, 12, kMapW, kMapH, [&](int32_t x, int32_t y) {
                       return dwGroundAt(design, x, y, kBattlePixelsX);
                   })});
    // The depth picture is a quarter of the map's size each way, so its row y stands for map rows
    // 4y to 4y + 3 and takes the depth near their middle, 4y + 2.
    out.push_back({uiDepthFileID(stage), PictureFile(kG1TFormatRGBA8, 10, 10, kMapW / 4, kMapH / 4, [](int32_t, int32_t y) {
                       return dwDepthTexel(nDepthAtRow(4 * y + 2));
                   })});
    // Red grows with x and green with y in steps of 16, from 0 to 240, with blue left at 0.
    out.push_back({uiPositionFileID(stage), PictureFile(kG1TFormatRGBA8, 4, 4, 16, 16, [](int32_t x, int32_t y) {
                       return 0xFF000000u | static_cast<uint32_t>(x * 16) << 16 | static_cast<uint32_t>(y * 16) << 8;
                   })});
    // The mini-map: the part of the map the battle covers, 192 pixels square.
    constexpr int32_t kMini = 192;
    out.push_back({uiMinimapFileID(stage), PictureFile(kG1TFormatRGBA8, 8, 8, kMini, kMini, [&](int32_t x, int32_t y) {
                       // The part shown starts at map pixel (304, 580) and is 2,508 x 1,653
                       // pixels. The last pixel, 191, reads column 2,798 and row 2,224, still
                       // inside the map.
                       const int32_t bx = 304 + x * 2508 / kMini;
                       const int32_t by = 580 + y * 1653 / kMini;
                       // The scale is 12 x 192 / 2,508, about 0.92 picture pixels a square. The
                       // divisor is a floating-point number because whole-number division would
                       // give 0.
                       return dwGroundAt(design, bx, by, kBattlePixelsX * kMini / 2508.0);
                   })});
    // The mid map: the same part of the map, 512 x 354 in a texture of 512 x 512, with the squares'
    // edges.
    if (const uint32_t mid = uiMidmapFileID(stage); mid != 0) {
        // A mid-map id of 0 means the stage has none, and no resource is added for it.
        constexpr int32_t kMidW = 512;
        constexpr int32_t kMidH = 354;
        out.push_back({mid, PictureFile(kG1TFormatRGBA8, 9, 9, kMidW, kMidH, [&](int32_t x, int32_t y) {
                           const int32_t bx = 304 + x * 2508 / kMidW;
                           const int32_t by = 580 + y * 1653 / kMidH;
                           // About 2.45 picture pixels a square, taken from the width; the
                           // mini-map's scale is worked out in the same way.
                           return dwGroundAt(design, bx, by, kBattlePixelsX * kMidW / 2508.0);
                       })});
    }
    return out;
}

std::vector<SContentResource> CityStageResources(uint32_t stage, const SStageDesign& design, bool withPictures)
{
    using namespace btl_map_stage_ids;
    std::vector<SContentResource> out;
    out.push_back({uiStageDataFileID(stage), BuildStageDataFile(kVersion2002, kGridSide, kGridSide, MakeHeights(design),
                                                               kSquareSide, kSquareSide, MakeSquares(design))});
    std::vector<CNPOINT> points;
    for (int32_t gx = 0; gx < kGridSide; ++gx) {
        for (int32_t gy = 0; gy < kGridSide; ++gy) {
            // The points are in layout units with the margins already added, whereas the depths
            // below go by rows of the smaller picture.
            points.push_back(ptCityLayout(CNPOINT(gx, gy)));
        }
    }
    // A city has a single plane, so only grid file 0 is written.
    out.push_back({uiGridRenderdFileID(stage, 0), BuildRenderdFile(kGridSide, kGridSide, points)});
    std::vector<int32_t> depths;
    // Stored by map row, as for battle maps, but scaled to the 720-row picture: square row 128 is
    // picture row 360 and gets 0xD4C000. These depths must use the same rows as the depth picture
    // below, or the two would disagree about what lies in front.
    for (int32_t gy = 0; gy < kSquareSide; ++gy) {
        for (int32_t gx = 0; gx < kSquareSide; ++gx) {
            // The ground's depth at the grid point's row of the 1,280 x 720 picture, as the depth picture
            // holds it.
            depths.push_back(nDepthAtRow(gy * kCityPictureHeight / kSquareSide));
        }
    }
    out.push_back({uiCellDepthFileID(stage), BuildCellDepthFile(depths)});
    if (!withPictures) {
        return out;
    }
    // The picture at a 1,280-pixel-wide screen: 5 pixels a square across, 720 / 256 down.
    constexpr int32_t kCityW = 1280;
    constexpr int32_t kCityH = kCityPictureHeight;
    // The picture fills the top-left 1,280 x 720 pixels of a 2,048 x 1,024 texture. Both axes are
    // sampled at pixel centres.
    out.push_back({uiBmpFileID(stage), PictureFile(kG1TFormatBC1, 11, 10, kCityW, kCityH, [&](int32_t x, int32_t y) {
                       return dwStageGroundPixel(design.terrain, (x + 0.5) / 5.0, (y + 0.5) * kSquareSide / kCityH, 5.0);
                   })});
    // Half the picture's size each way: row y stands for picture rows 2y and 2y + 1 and takes the
    // depth of the second.
    out.push_back({uiDepthFileID(stage), PictureFile(kG1TFormatRGBA8, 10, 9, kCityW / 2, kCityH / 2, [](int32_t, int32_t y) {
                       return dwDepthTexel(nDepthAtRow(2 * y + 1));
                   })});
    return out;
}

}  // namespace btl_stage_content

CNPOINT ptCityLayout(const CNPOINT& gridPoint)
{
    using namespace btl_stage_content;
    // Grid point (128, 128) is (1200, 675) in the picture and (1800, 1576) in the layout, the
    // middle of both.
    const CNPOINT p = ptCityRenderd(gridPoint.x, gridPoint.y);
    return CNPOINT(p.x + kCityMarginX, p.y + kCityMarginY);
}

Bytes BuildStageDataFile(uint32_t version, uint32_t w, uint32_t h, const std::vector<float>& heights, uint32_t sw,
                         uint32_t sh, const std::vector<SStageSquare>& squares)
{
    using namespace btl_stage_content;
    Bytes out;
    AppendBe32(out, kMagic70QV);
    AppendBe32(out, version);
    AppendBe32(out, w);
    AppendBe32(out, h);
    // The height part has a fixed size whatever w and h say, so the square counts after it stay at
    // the same offset. Each float is written as its bit pattern, high byte first.
    AppendPadded(out, heights, kGridPointNum, [](Bytes& o, float v) { AppendBe32(o, std::bit_cast<uint32_t>(v)); });
    AppendBe32(out, sw);
    AppendBe32(out, sh);
    // Four bytes a square: two zeros, the terrain kind and the flag byte. Unlike the heights, the
    // squares are not padded, so the caller must pass exactly sw x sh of them.
    for (const SStageSquare& s : squares) {
        out.push_back(0);
        out.push_back(0);
        out.push_back(s.byTerrain);
        out.push_back(s.bSplitRising ? 0x10 : 0);
    }
    return out;
}

Bytes BuildRenderdFile(uint32_t rows, uint32_t perRow, const std::vector<CNPOINT>& points)
{
    Bytes out;
    AppendBe32(out, rows);
    AppendBe32(out, perRow);
    // The points are neither counted nor padded, so the caller must pass rows x perRow of them in
    // row order. Negative coordinates keep their two's complement bits.
    for (const CNPOINT& p : points) {
        AppendBe32(out, static_cast<uint32_t>(p.x));
        AppendBe32(out, static_cast<uint32_t>(p.y));
    }
    return out;
}

Bytes BuildCellDepthFile(const std::vector<int32_t>& depths)
{
    Bytes out;
    // Two zero words stand ahead of the depths, so the first depth is at byte 8.
    AppendBe32(out, 0);
    AppendBe32(out, 0);
    btl_stage_content::AppendPadded(out, depths, btl_map_grid::kSquareNum,
                                    [](Bytes& o, int32_t v) { AppendBe32(o, static_cast<uint32_t>(v)); });
    return out;
}

Bytes BuildBmp2MeterFile(const std::vector<SBmp2Meter>& cells)
{
    Bytes out;
    AppendBe32(out, btl_map_grid::kMagic70QV);
    // With the magic these three zero words make a header of 16 bytes before the first cell.
    for (int32_t i = 0; i < 3; ++i) {
        AppendBe32(out, 0);
    }
    btl_stage_content::AppendPadded(out, cells, btl_map_grid::kBmp2MeterNum, [](Bytes& o, SBmp2Meter v) {
        // Each cell takes four bytes, x then y. The casts keep the bits of a negative value.
        btl_stage_content::AppendBe16(o, static_cast<uint16_t>(v.x));
        btl_stage_content::AppendBe16(o, static_cast<uint16_t>(v.y));
    });
    return out;
}

Bytes BuildMapInfoFile(const SMapInfo& info)
{
    using namespace btl_stage_content;
    const auto byte = [](Bytes& o, uint8_t v) { o.push_back(v); };
    const auto word = [](Bytes& o, uint16_t v) { AppendBe16(o, v); };
    Bytes out;
    // The file has no header and no part sizes: a part is found only by the order and fixed
    // lengths used here, 1,132,544 bytes together. The count is in entries, so the two word tables
    // take the number of areas or nodes and the byte tables their size in bytes. A missing area
    // entry is filled with 0, which reads as node (0, 0) and not as none, so the area table should
    // be given in full.
    AppendPadded(out, info.areaToNode, kAreaNum, word);
    AppendPadded(out, info.nodeToArea, kNodeToAreaBytes, byte);
    AppendPadded(out, info.areaDistance, kAreaDistanceBytes, byte);
    AppendPadded(out, info.region, kNodeNum, byte);
    AppendPadded(out, info.castleMask, kNodeNum, word);
    return out;
}

const SSampleCastleObjects& GetSampleCastleObjects()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const SSampleCastleObjects objects = SampleCastleObjects();
    return objects;
}

std::vector<uint8_t> BuildSampleStageTerrain(uint32_t stage) { return SampleStageDesign(stage).terrain; }

std::vector<SContentResource> BuildSampleStageResources(uint32_t stage, bool withPictures)
{
    // The design is made once and handed on, so the files of one stage are drawn from the same
    // terrain and gates.
    const SStageDesign design = SampleStageDesign(stage);
    return btl_map_stage_ids::isCity(stage) ? btl_stage_content::CityStageResources(stage, design, withPictures)
                                            : btl_stage_content::BattleStageResources(stage, design, withPictures);
}

std::vector<SContentResource> BuildSampleStages()
{
    std::vector<SContentResource> out;
    for (uint32_t stage : kSampleBattleStages) {
        // The loop keeps the returned vector alive until it ends, so the resources can be moved
        // out of it instead of copying large pictures.
        for (SContentResource& r : BuildSampleStageResources(stage, true)) {
            out.push_back(std::move(r));
        }
    }
    for (uint32_t stage : kSampleCityStages) {
        for (SContentResource& r : BuildSampleStageResources(stage, true)) {
            out.push_back(std::move(r));
        }
    }
    for (SContentResource& r : BuildSampleArrangements()) {
        out.push_back(std::move(r));
    }
    for (SContentResource& r : BuildSampleCampaignStages()) {
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<std::pair<uint32_t, uint32_t>> CityMapFileAliases()
{
    using namespace btl_map_stage_ids;
    // A city stage of each city map: 50 and the first city shown on it.
    const auto stageOf = [](int32_t map) {
        // If no city used the map, the search would stop at the table's end and give the number
        // just past the last city stage, so each map number passed in must occur in the table.
        const uint8_t* city = std::find(std::begin(kCityMap), std::end(kCityMap), static_cast<uint8_t>(map));
        return kFirstCityStage + static_cast<uint32_t>(city - std::begin(kCityMap));
    };
    std::vector<std::pair<uint32_t, uint32_t>> aliases;
    for (int32_t map = 0; map < town_layouts::kMapNum; ++map) {
        const int32_t town = town_layouts::nDrawnTown(map);
        // A map that shows its own town has files of its own and needs no alias.
        if (town == map) {
            continue;
        }
        const uint32_t own = stageOf(map);
        const uint32_t drawn = stageOf(town);
        // These id functions take only the stage, so one loop serves them; the same list is
        // applied to both stages, which pairs each file with its own kind.
        for (uint32_t (*file)(uint32_t) : {uiStageDataFileID, uiBmpFileID, uiDepthFileID, uiBmp2WorldTblFileID,
                                          uiCellDepthFileID, uiArrDataFileID}) {
            aliases.emplace_back(file(own), file(drawn));
        }
        // The grid file's id also needs a plane, so it is added apart from the loop, with plane 0,
        // the only one a city has.
        aliases.emplace_back(uiGridRenderdFileID(own, 0), uiGridRenderdFileID(drawn, 0));
    }
    return aliases;
}

}  // namespace content_builder
