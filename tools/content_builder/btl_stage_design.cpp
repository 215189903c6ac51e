// The sample stages' designs: a castle with its walls, gates, keep, rampart, moat and causeway in open
// country; an open field between two camps; the versus fields; and the city maps of streets and
// houses. The camps' and forts' ground is drawn where each stage's arrangement places them. Everything
// is drawn in node coordinates of the path grid (square - 64).
#include "content_builder/btl_stage_design.h"

#include <algorithm>
#include <iterator>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_stage_ids.h"
#include "strategy/mapfx/town_layouts.h"

namespace content_builder {

namespace btl_stage_design {

constexpr int32_t kSide = btl_map_grid::kSquareSide;
constexpr int32_t kNodeOrigin = 64;


// Fills the node rectangle x0..x1, y0..y1 (inclusive) with a kind.
void Fill(SStageDesign& d, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t kind)
{
    for (int32_t x = std::max(x0 + kNodeOrigin, 0); x <= std::min(x1 + kNodeOrigin, kSide - 1); ++x) {
        for (int32_t y = std::max(y0 + kNodeOrigin, 0); y <= std::min(y1 + kNodeOrigin, kSide - 1); ++y) {
            d.terrain[static_cast<size_t>(x) * kSide + y] = kind;
        }
    }
}

// A ring of walls two nodes thick around x0..x1, y0..y1.
void Walls(SStageDesign& d, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    Fill(d, x0, y0, x1, y0 + 1, kWall);
    Fill(d, x0, y1 - 1, x1, y1, kWall);
    Fill(d, x0, y0, x0 + 1, y1, kWall);
    Fill(d, x1 - 1, y0, x1, y1, kWall);
}

// Plain ground framed by mountains beyond the squares a battle reaches.
SStageDesign Country(uint8_t ground)
{
    SStageDesign d;
    d.terrain.assign(static_cast<size_t>(kSide) * kSide, ground);
    for (int32_t x = 0; x < kSide; ++x) {
        for (int32_t y = 0; y < kSide; ++y) {
            const bool rim = x < 40 || x >= kSide - 40 || y < 40 || y >= kSide - 40;
            d.terrain[static_cast<size_t>(x) * kSide + y] = rim ? static_cast<uint8_t>(kMountain) : ground;
        }
    }
    return d;
}

CNPOINT ptSquare(int32_t nx, int32_t ny) { return CNPOINT(nx + kNodeOrigin, ny + kNodeOrigin); }

SSampleCastleObjects CastleObjects()
{
    SSampleCastleObjects o{};
    o.aHeadQuarters[0] = ptSquare(10, 100);
    o.aHeadQuarters[1] = ptSquare(90, 24);
    o.aForts[0] = ptSquare(66, 80);
    o.anFortSides[0] = 1;
    o.aForts[1] = ptSquare(20, 40);
    o.anFortSides[1] = 0;
    o.aGates[0] = ptSquare(60, 38);  // the outer wall's west gate
    o.aGates[1] = ptSquare(84, 62);  // its south gate
    o.aGates[2] = ptSquare(84, 26);  // the keep's gate
    return o;
}

SStageDesign Castle()
{
    const SSampleCastleObjects o = CastleObjects();
    SStageDesign d = Country(kPlain);
    // Meadows, woods, a marsh, rocks and a hill around the castle.
    Fill(d, 0, 115, 127, 127, kMeadow);
    Fill(d, 30, 60, 45, 75, kForest);
    Fill(d, 34, 64, 41, 71, kDenseForest);
    Fill(d, 40, 90, 52, 100, kMarsh);
    Fill(d, 100, 92, 104, 96, kRock);
    Fill(d, 75, 95, 78, 99, kMountain);
    Fill(d, 110, 70, 122, 90, kHill);
    Fill(d, 113, 74, 119, 86, kHilltop);
    Fill(d, 115, 20, 117, 30, kSlopeLow);
    Fill(d, 118, 20, 120, 30, kSlopeHigh);
    Fill(d, 5, 5, 9, 9, kRoughRoad);
    Fill(d, 120, 110, 124, 114, kRoughPath);
    // Roads from side 0's camp to the south gate, and from the field fort.
    Fill(d, 18, 104, 85, 104, kRoad);
    Fill(d, 84, 64, 85, 104, kRoad);
    Fill(d, 22, 46, 22, 103, kPath);
    // The moat before the west wall, its ends deep, and the causeway across it to the west gate: plain
    // ground, not the tier squares of a ford, on which a lone fast unit's figures, trailing its head by
    // more than its rows reach, would be left standing once its head had passed.
    Fill(d, 56, 14, 57, 65, kWater);
    Fill(d, 56, 14, 57, 14, kDeepWater);
    Fill(d, 56, 65, 57, 65, kDeepWater);
    Fill(d, 56, 38, 57, 39, kPlain);
    // The castle: its outer wall with two gates and a barred one, the rampart along the north wall with
    // its ramp, a tower, a storehouse, brambles, and the keep with its own gate around side 1's camp.
    Walls(d, 60, 16, 109, 63);
    Fill(d, 62, 18, 83, 20, kRampart);
    Fill(d, 62, 21, 64, 21, kRamp3);
    Fill(d, 62, 22, 64, 22, kRamp2);
    Fill(d, 62, 23, 64, 23, kRamp1);
    Fill(d, 98, 40, 101, 43, kTower);
    Fill(d, 64, 56, 66, 59, kRoof);
    Fill(d, 102, 50, 104, 52, kBramble);
    Walls(d, 84, 20, 103, 35);
    Fill(d, 84, 16, 85, 17, kBarredGate);
    for (const CNPOINT& gate : o.aGates) {
        Fill(d, gate.x - kNodeOrigin, gate.y - kNodeOrigin, gate.x - kNodeOrigin + 1, gate.y - kNodeOrigin + 1, kGate);
        d.gates.push_back(gate);
    }
    // Regions: the keep 2, the rampart 3, the rest of the castle 1.
    d.region = [](int32_t sx, int32_t sy) -> uint8_t {
        const int32_t nx = sx - kNodeOrigin;
        const int32_t ny = sy - kNodeOrigin;
        if (nx >= 84 && nx <= 103 && ny >= 20 && ny <= 35) {
            return 2;
        }
        return nx >= 62 && nx <= 83 && ny >= 18 && ny <= 20 ? 3 : 1;
    };
    return d;
}

SStageDesign Field()
{
    SStageDesign d = Country(kPlain);
    // A river down the middle with two fords, woods, marsh, hills and rocks.
    Fill(d, 50, 0, 51, 127, kWater);
    Fill(d, 50, 30, 51, 33, kForest);
    Fill(d, 50, 90, 51, 93, kForest);
    Fill(d, 20, 10, 35, 30, kForest);
    Fill(d, 90, 95, 105, 115, kDenseForest);
    Fill(d, 70, 60, 80, 68, kMarsh);
    Fill(d, 25, 80, 38, 92, kHill);
    Fill(d, 28, 83, 35, 89, kHilltop);
    Fill(d, 95, 30, 97, 40, kRamp1);
    Fill(d, 98, 30, 100, 40, kRamp2);
    Fill(d, 101, 30, 103, 40, kRamp3);
    Fill(d, 84, 84, 88, 88, kRock);
    Fill(d, 16, 60, 111, 60, kRoad);
    return d;
}

// The versus fields' layouts, stage 45 on: the river, its ford and bridge, the woods and the walled
// yards; the camps and forts stand on open ground inside the squares a battle reaches, and the ford
// and bridge join the banks.
constexpr SVersusLayout kVersusLayouts[] = {
    {62, 30, 90, {{10, 20, 40, 40}, {80, 80, 110, 100}}, {{60, 30, 66, 36}, {20, 90, 24, 94}},
     {CNPOINT(64, 110), CNPOINT(64, 70)}, {CNPOINT(66, 90), CNPOINT(80, 90)}},
    {58, 24, 96, {{4, 70, 30, 96}, {88, 18, 118, 40}}, {{36, 28, 42, 34}, {84, 80, 90, 86}},
     {CNPOINT(112, 162), CNPOINT(112, 84)}, {CNPOINT(140, 140), CNPOINT(150, 108)}},
    {66, 100, 40, {{60, 84, 84, 100}, {10, 20, 34, 44}}, {{100, 40, 106, 46}, {20, 80, 26, 86}},
     {CNPOINT(96, 166), CNPOINT(150, 80)}, {CNPOINT(110, 150), CNPOINT(130, 100)}},
    {50, 60, 110, {{30, 60, 56, 80}, {70, 90, 100, 112}}, {{90, 20, 96, 26}, {10, 100, 16, 106}},
     {CNPOINT(110, 172), CNPOINT(104, 78)}, {CNPOINT(150, 126), CNPOINT(96, 104)}},
    {74, 16, 70, {{20, 30, 50, 50}, {84, 84, 116, 104}}, {{64, 40, 70, 46}, {40, 96, 46, 102}},
     {CNPOINT(124, 172), CNPOINT(124, 76)}, {CNPOINT(90, 130), CNPOINT(160, 120)}},
};

// A versus field: the river across the field, crossed at a ford and a bridge; two woods, two walled
// yards, a road and a path. The ford is plain ground: tier squares (one bank's tier 1, the other's tier
// 2) joined neither bank for the path finder, so that a unit beside the ford went round by the road.
SStageDesign Versus(const SVersusLayout& layout)
{
    SStageDesign d = Country(kPlain);
    const int32_t river = layout.nRiverRow;
    Fill(d, 0, river, 127, river + 1, kWater);
    Fill(d, layout.nFordColumn, river, layout.nFordColumn + 1, river + 1, kPlain);
    Fill(d, layout.nBridgeColumn, river, layout.nBridgeColumn + 1, river + 1, kGate);
    for (const auto& r : layout.anWoods) {
        Fill(d, r[0], r[1], r[2], r[3], kForest);
    }
    for (const auto& r : layout.anYards) {
        Fill(d, r[0], r[1], r[2], r[3], kWall);
    }
    Fill(d, 5, 10, 5, 120, kRoad);
    Fill(d, 120, 10, 120, 120, kPath);
    return d;
}

// The town of the city map's layout: its streets two squares wide along the walkers' roads, a pond
// under its bridge, houses in the blocks between the streets, and a park west of the town.
SStageDesign City(uint32_t cityMap)
{
    using namespace town_layouts;
    SStageDesign d;
    d.terrain.assign(static_cast<size_t>(kSide) * kSide, kMeadow);
    const auto at = [&](int32_t sx, int32_t sy) -> uint8_t& { return d.terrain[static_cast<size_t>(sx) * kSide + sy]; };
    const SLayout layout = MakeLayout(static_cast<int32_t>(cityMap % kMapNum));
    constexpr int32_t kSquareMetres = 50;
    // The town's extent in squares and its streets.
    int32_t minX = kSide, minY = kSide, maxX = 0, maxY = 0;
    for (const SInterSection& s : layout.aInterSection) {
        if (isEnd(s)) {
            break;
        }
        minX = std::min(minX, (s.x >> 10) / kSquareMetres);
        minY = std::min(minY, (s.y >> 10) / kSquareMetres);
        maxX = std::max(maxX, (s.x >> 10) / kSquareMetres);
        maxY = std::max(maxY, (s.y >> 10) / kSquareMetres);
    }
    for (const STerrain& t : layout.aTerrain) {
        if (isEnd(t)) {
            break;
        }
        const int32_t middle = (t.x0 + t.x1) / 2;
        for (int32_t x = middle - 1; x <= middle; ++x) {
            for (int32_t y = std::max(t.y0 - 4, 0); y < std::min(t.y0 + 4, kSide); ++y) {
                at(x, y) = kWater;
            }
        }
    }
    for (const SRoad& r : layout.aRoad) {
        if (isEnd(r)) {
            break;
        }
        const SInterSection& a = layout.aInterSection[r.a];
        const SInterSection& b = layout.aInterSection[r.b];
        const double ax = a.x >> 10, ay = a.y >> 10, bx = b.x >> 10, by = b.y >> 10;
        const double reach = r.width / 2.0 + kSquareMetres / 2.0;
        const double length2 = std::max((bx - ax) * (bx - ax) + (by - ay) * (by - ay), 1.0);
        for (int32_t sx = std::max(std::min(a.x, b.x) / 1024 / kSquareMetres - 2, 0);
             sx <= std::min(std::max(a.x, b.x) / 1024 / kSquareMetres + 2, kSide - 1); ++sx) {
            for (int32_t sy = std::max(std::min(a.y, b.y) / 1024 / kSquareMetres - 2, 0);
                 sy <= std::min(std::max(a.y, b.y) / 1024 / kSquareMetres + 2, kSide - 1); ++sy) {
                const double cx = sx * kSquareMetres + kSquareMetres / 2.0;
                const double cy = sy * kSquareMetres + kSquareMetres / 2.0;
                const double t = std::clamp(((cx - ax) * (bx - ax) + (cy - ay) * (by - ay)) / length2, 0.0, 1.0);
                const double dx = cx - (ax + t * (bx - ax));
                const double dy = cy - (ay + t * (by - ay));
                if (dx * dx + dy * dy < reach * reach) {
                    at(sx, sy) = kRoad;
                }
            }
        }
    }
    // Houses in the town's blocks, a square clear of every street, here and there a yard.
    for (int32_t sx = minX + 1; sx < maxX; ++sx) {
        for (int32_t sy = minY + 1; sy < maxY; ++sy) {
            bool clear = at(sx, sy) == kMeadow;
            for (int32_t dx = -1; dx <= 1 && clear; ++dx) {
                for (int32_t dy = -1; dy <= 1 && clear; ++dy) {
                    clear = at(sx + dx, sy + dy) != kRoad;
                }
            }
            if (clear && (sx / 3 + sy / 2 + static_cast<int32_t>(cityMap)) % 5 != 0) {
                at(sx, sy) = kWall;
            }
        }
    }
    Fill(d, 20 - kNodeOrigin, 100 - kNodeOrigin, 50 - kNodeOrigin, 140 - kNodeOrigin, kForest);
    return d;
}

// The open field's camps, west and east of the river at the road's ends, and its forts north and south
// of the road by the river.
constexpr SStageObjects kFieldObjects = {{CNPOINT(72, 120), CNPOINT(176, 120)}, {CNPOINT(124, 84), CNPOINT(124, 164)}};

// The camps' ground (side 0's camp kind B, side 1's kind A) and the forts' under a stage's objects.
void CampAndFortGround(SStageDesign& d, const SStageObjects& objects)
{
    constexpr int32_t kCampSquares = 8;
    constexpr int32_t kFortSquares = 6;
    const auto block = [&d](const CNPOINT& square, int32_t squares, uint8_t kind) {
        const int32_t nx = square.x - kNodeOrigin;
        const int32_t ny = square.y - kNodeOrigin;
        Fill(d, nx, ny, nx + squares - 1, ny + squares - 1, kind);
    };
    block(objects.aHeadQuarters[0], kCampSquares, kCampB);
    block(objects.aHeadQuarters[1], kCampSquares, kCampA);
    for (const CNPOINT& fort : objects.aForts) {
        block(fort, kFortSquares, kFort);
    }
}

}  // namespace btl_stage_design

SSampleCastleObjects SampleCastleObjects() { return btl_stage_design::CastleObjects(); }

const SVersusLayout& GetVersusLayout(uint32_t stage)
{
    return btl_stage_design::kVersusLayouts[(stage - btl_map_stage_ids::kFirstVsStage) % std::size(btl_stage_design::kVersusLayouts)];
}

SStageDesign SampleStageDesign(uint32_t stage)
{
    using namespace btl_stage_design;
    if (btl_map_stage_ids::isCity(stage)) {
        return City(btl_map_stage_ids::uiCityMapOf(stage));
    }
    // The defence practice is fought on the open field, the siege practice (and every other battle
    // stage) at the castle.
    SStageDesign d = btl_map_stage_ids::isVs(stage)                                  ? Versus(GetVersusLayout(stage))
                     : stage == kSampleFieldStage || stage == kSampleDefenceStage ? Field()
                                                                                    : Castle();
    CampAndFortGround(d, SampleStageObjects(stage));
    return d;
}

SStageObjects SampleStageObjects(uint32_t stage)
{
    using namespace btl_stage_design;
    if (btl_map_stage_ids::isVs(stage)) {
        const SVersusLayout& layout = GetVersusLayout(stage);
        return {{layout.aHeadQuarters[0], layout.aHeadQuarters[1]}, {layout.aForts[0], layout.aForts[1]}};
    }
    if (stage == kSampleFieldStage || stage == kSampleDefenceStage) {
        return kFieldObjects;
    }
    const SSampleCastleObjects o = CastleObjects();
    return {{o.aHeadQuarters[0], o.aHeadQuarters[1]}, {o.aForts[0], o.aForts[1]}};
}

uint32_t dwTerrainColour(uint8_t kind)
{
    static constexpr uint32_t kColours[32] = {
        0x505050, 0xB04848, 0x4868B0, 0xA08060, 0x78A050, 0x88B060, 0xB8A070, 0xA89060,
        0x606070, 0x908878, 0x507060, 0x8B5A2B, 0x5A3A1B, 0x9A9080, 0x8AA060, 0x9AA868,
        0x3A6A30, 0x2E5A28, 0xC0B090, 0x3060A0, 0xB0A080, 0x7A8A50, 0x6A7A48, 0x607A58,
        0x58705A, 0x204878, 0x707070, 0x8A8070, 0x8CA468, 0x94AC70, 0x9CB478, 0x7A7060,
    };
    return kind < 32 ? kColours[kind] : 0xFF00FF;
}

float fTerrainHeight(uint8_t kind)
{
    using namespace btl_stage_design;
    // Walls stand 12 metres; every step level is 6 metres; the heights keep a fraction, which the
    // game drops.
    switch (kind) {
    case kWall:
    case kBarredGate:
        return 12.75f;
    case kRampart:
    case kRoof:
    case kBramble:
        return 24.75f;
    case kTower:
    case kRamp3:
        return 18.75f;
    case kHilltop:
    case kDenseForest:
    case kSlopeHigh:
    case kRamp2:
        return 12.5f;
    case kHill:
    case kForest:
    case kSlopeLow:
    case kRamp1:
        return 6.5f;
    case kWater:
    case kDeepWater:
        return -2.25f;
    default:
        return 0.25f;
    }
}

uint8_t byOldTerrainKind(uint8_t kind)
{
    // The first old kind that becomes the kind; kinds 18 and up are the same in both.
    for (uint8_t old = 0; old < sizeof(btl_map_grid::kOldTerrainKinds); ++old) {
        if (btl_map_grid::kOldTerrainKinds[old] == kind) {
            return old;
        }
    }
    return kind;
}

}  // namespace content_builder
