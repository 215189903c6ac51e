// The player's marks on the battle's command bar: the face buttons' status icons (what a unit is doing),
// the command-point gauge's pips, speed signs and flow strip, the battle clock's game speed, the tactic
// highlight and the well on the face plate where the tactic's name stands.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"
#include "content_builder/player_marks.h"

namespace content_builder {

// A unit's status icons, one a part (20 x 20): a round plate of the sign's colour with a light symbol,
// blue for the player's side and red for the other's where a sign has both.
constexpr int32_t kUnitStatusIconFirst = 2536;
constexpr int32_t kUnitStatusIconLast = 2552;
// The command-point gauge's pip and the pips it shows through its rise and fall fanfares, and the base
// plate under them: a dark groove with a well where each of the twelve pips stands (in threes, pip k at
// (76 (k / 3) + 23 (k % 3) + 4, 2) of the plate), so that the points not yet gained read as empty wells.
constexpr int32_t kCommandPointPipFirst = 2483;
constexpr int32_t kCommandPointPipLast = 2491;
constexpr int32_t kCommandPointBase = 2312;
constexpr int32_t kCommandPointPips = 12;
// The gauge's speed sign (one a level of speed) and the special sign that stands in for the first, each
// part two halves (the player's gauge shows the right, the other side's the left); the strip that flows
// along the gauge at speeds 1 and 2, 3 and 4, 5 and 6, and the light drawn over it.
constexpr int32_t kSpeedSign = 2532;
constexpr int32_t kSpecialSpeedSign = 2533;
constexpr int32_t kFlowStripFirst = 2313;
constexpr int32_t kFlowLight = 2316;
// The battle clock's game-speed pictures (normal, slow, fast).
constexpr int32_t kGameSpeedFirst = 2393;
constexpr int32_t kGameSpeedLast = 2395;
// The highlight that fades in behind a tactic's name once the tactic can be used.
constexpr int32_t kTacticHighlight = 2456;
// The player's bar's face plate, and the well on it where the tactic plate and name lie (the plate's
// pixels): the name's letters are tinted dark, so the well is light.
constexpr int32_t kFaceButtonPlate = 2360;
constexpr SPlateWell kFaceTacticWell{4, 80, 54, 34};

// The status icons, the pips, their base, the speed signs, the flow strip, the highlight and the
// game-speed pictures (the parts above but the face plate).
bool bIsBattleBarMarkPart(int32_t part);
SPartColour BattleBarMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);
// The face plate's well: parchment in a dark line; false outside it (the plate's own panel shows).
bool bFaceTacticWellPixel(int32_t x, int32_t y, SPartColour* colour);

}  // namespace content_builder
