// The battle AI's sample data files.
#include "content_builder/btl_algo_content.h"

#include <algorithm>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/field/btl_map_stage_ids.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/sample_records.h"

namespace content_builder {

namespace {

// A point of the sample data: square, the line it stands on with its weight, its route orders
// (route r's byte at r, 0 none), flags and gate direction.
SAlgoPointData Point(int32_t x, int32_t y, int32_t line, std::vector<uint8_t> routes, uint32_t flags = 0,
                     uint32_t direction = 0, uint8_t weight = 10)
{
    SAlgoPointData p;
    p.x = x;
    p.y = y;
    if (line >= 0) {
        p.weight[line] = weight;
        p.priority[line] = 1;
    }
    std::copy(routes.begin(), routes.end(), p.route);
    p.flags = flags;
    p.gateDirection = direction;
    return p;
}

// The castle stage: its headquarters, the keep's gate, the outer gates with their wall sides, the
// forts and a field point; lines 0 (the keep) to 3 (before the walls); three routes. The west gate is
// the castle's main gate: it weighs three times the south gate on their line, so that an attacker's
// share of units by weight (three units: 3 x 33 / 46 = 2 to the west, 3 x 13 / 46 = 0 to the south, the
// one left over to the west, which comes first) storms it together. With equal weights the share was
// one to each gate and the third to the west, and the unit alone at the south gate met both defenders,
// was routed, and led them to its headquarters, which fell while the others stood at the west gate
// some 65 squares away (the call back comes only once they are within tuning parameter 213 of it).
// The keep's gate is the defender's last gate and carries no flag 0x10: with it, its fall left the
// defender's current line at 1, so that its headquarters stayed armed, and an attacker, whose line then
// holds the headquarters alone and passes it over while it is armed, was left with nothing to take.
std::vector<SAlgoPointData> CastlePoints()
{
    const SSampleCastleObjects& o = GetSampleCastleObjects();
    const auto at = [](const CNPOINT& square, int32_t d) { return CNPOINT(square.x + d, square.y + d); };
    std::vector<SAlgoPointData> points(10);
    const CNPOINT home1 = at(o.aHeadQuarters[1], 4);
    const CNPOINT keep = at(o.aGates[2], 1);
    const CNPOINT west = at(o.aGates[0], 1);
    const CNPOINT south = at(o.aGates[1], 1);
    const CNPOINT fort0 = at(o.aForts[0], 3);
    const CNPOINT fort1 = at(o.aForts[1], 3);
    points[0] = Point(home1.x, home1.y, 0, {1, 1, 1}, 0x1);
    points[1] = Point(keep.x, keep.y, 1, {2, 2, 2}, 0x8, 0);
    points[2] = Point(west.x, west.y, 2, {3, 0, 3}, 0x2 | 0x40 | 0x80, 0, 30);
    points[3] = Point(south.x, south.y, 2, {0, 3, 0}, 0x4 | 0x40, 3);
    points[4] = Point(fort0.x, fort0.y, 3, {0, 4, 0}, 0x8);
    // The defender's special fort takes defenders in the all-round deployment (its weight on line 7 is
    // its deployment priority); side 0's effect fort, on no route, takes none.
    points[4].weight[7] = 5;
    points[5] = Point(110, 120, 3, {4, 0, 4}, 0x2 | 0x4);
    points[6] = Point(fort1.x, fort1.y, -1, {});
    const CNPOINT home0 = at(o.aHeadQuarters[0], 4);
    points[9] = Point(home0.x, home0.y, -1, {});
    return points;
}

// The open field and the versus stage: three field points on lines 0 to 2 along one route.
std::vector<SAlgoPointData> FieldPoints()
{
    std::vector<SAlgoPointData> points(10);
    points[0] = Point(128, 100, 0, {1}, 0x1);
    points[1] = Point(128, 128, 1, {2}, 0x2 | 0x4);
    points[2] = Point(128, 156, 2, {3}, 0x8);
    return points;
}

// The resources' index of a stage: its map, versus stages 27 on.
uint32_t uiIndexOf(uint32_t stage)
{
    return btl_map_stage_ids::uiMapOf(stage) + (btl_map_stage_ids::isVs(stage) ? 27u : 0u);
}

}  // namespace

Bytes BuildAlgoPointBlock(const std::vector<SAlgoPointData>& points)
{
    Bytes out;
    for (size_t i = 0; i < static_cast<size_t>(CBtlAlgoMapInfo::kPointNum); ++i) {
        const SAlgoPointData p = i < points.size() ? points[i] : SAlgoPointData{};
        AppendBe32(out, static_cast<uint32_t>(p.x));
        AppendBe32(out, static_cast<uint32_t>(p.y));
        for (const uint8_t* bytes : {p.weight, p.priority, p.sortie, p.route}) {
            out.insert(out.end(), bytes, bytes + 8);
        }
        AppendBe32(out, p.flags);
        AppendBe32(out, p.linked);
        AppendBe32(out, p.fallback);
        AppendBe32(out, p.gateDirection);
        AppendBe32(out, 0);
    }
    return out;
}

std::vector<SContentResource> BuildSampleAlgoResources()
{
    struct SMap {
        uint32_t index;
        uint32_t flags;
        std::vector<SAlgoPointData> points;
    };
    const SMap maps[] = {
        {uiIndexOf(kSampleCastleStage), 0x1, CastlePoints()},
        {uiIndexOf(kSampleFieldStage), 0x1, FieldPoints()},
        {uiIndexOf(kSampleVsStage), 0x0, FieldPoints()},
    };
    uint32_t count = 0;
    for (const SMap& map : maps) {
        count = std::max(count, map.index + 1);
    }
    Bytes flags(count * 4u, 0);
    Bytes points(count * CBtlAlgoMapInfo::kBlockBytes, 0);
    for (const SMap& map : maps) {
        PutBe32(flags, map.index * 4u, map.flags);
        const Bytes block = BuildAlgoPointBlock(map.points);
        std::copy(block.begin(), block.end(), points.begin() + static_cast<std::ptrdiff_t>(map.index * CBtlAlgoMapInfo::kBlockBytes));
    }
    // Each tactic's class is the rule of its kind: a strike at the enemy (class 5) waits, as it kills
    // soldiers, for a unit in its reach to be fighting; a rally of the caster's own unit (class 12)
    // waits for wounded to bring back in a fighting unit down to half its soldiers.
    constexpr uint32_t kStrikeClass = 5;
    constexpr uint32_t kRallyClass = 12;
    Bytes tactics;
    for (int32_t t = 0; t < CBtlAlgoManager::kTacticNum; ++t) {
        AppendBe32(tactics, static_cast<uint32_t>(10 + t * 7 % 50));
        AppendBe32(tactics, bSampleTacticStrikes(static_cast<uint32_t>(t)) ? kStrikeClass : kRallyClass);
    }
    return {{CBtlAlgoMapInfo::kFlagResource, flags},
            {CBtlAlgoMapInfo::kPointResource, points},
            {CBtlAlgoManager::kTacticResource, tactics}};
}

}  // namespace content_builder
