// The player's pictures of the battle field's small marks: the mini-map's sheets (the headquarters' and
// forts' icons, the units' dots, the view frame's corners, the fort-jump highlight, the focus flare and
// the headquarters' alert ring), a unit's destination flag and way-point sign, and the unit icon's
// enemy signs.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The parts, and the sheets' cells as the mini-map reads them (a cell's offset into its part).
inline constexpr int32_t kMiniMapHighlightPart = 2322;
inline constexpr int32_t kMiniMapIconPart = 2325;
inline constexpr int32_t kMiniMapDotPart = 2326;
inline constexpr int32_t kMiniMapCornerPart = 2450;
inline constexpr int32_t kMiniMapAlertPart = 2480;
inline constexpr int32_t kMiniMapFlarePart = 2482;
inline constexpr int32_t kDestinationFlagPart = 2458;
inline constexpr int32_t kWayPointSignPart = 2459;
inline constexpr int32_t kEnemySignFirst = 2471;
inline constexpr int32_t kEnemySignLast = 2478;
// The icon sheet: fifteen cells of 20 x 20 (the headquarters by side colour, the fallen camps, the
// three kinds of strengthening camp, the forts standing and fallen); the dot sheet four 5 x 5 dots 8
// apart (by battle colour); the corner sheet the four 12 x 12 corners at 0 and 24; the highlight five
// cells of 40 x 40.
inline constexpr int32_t kMiniMapIconCell = 20;
inline constexpr int32_t kMiniMapIconCells = 15;
inline constexpr int32_t kMiniMapDotStep = 8;
inline constexpr int32_t kMiniMapDotSide = 5;
inline constexpr int32_t kMiniMapCornerSide = 12;
inline constexpr int32_t kMiniMapCornerStep = 24;
inline constexpr int32_t kMiniMapHighlightCell = 40;
inline constexpr int32_t kMiniMapHighlightCells = 5;
// Where a route sign stands on its point: the flag's pole foot, from the part's top left.
inline constexpr int32_t kRouteSignFootX = 27;
inline constexpr int32_t kRouteSignFootY = 74;

// What a cell of the icon sheet shows: the kind of object and the colour column (0 the player's side,
// 1 the other side, 2 no side).
enum class EMiniMapIcon {
    HEADQUARTERS,
    FALLEN,
    SPEAR_CAMP,
    BOW_CAMP,
    HORSE_CAMP,
    FORT,
    FALLEN_FORT,
};
struct SMiniMapIconCell {
    EMiniMapIcon eIcon;
    int32_t nColumn;
};
// The cell at this offset of the sheet (the mini-map's x offset over 20); a cell past the sheet's end
// reads as the last.
SMiniMapIconCell MiniMapIconCell(int32_t cell);

// The colour of a colour column (0 the player's side, 1 the other side, 2 no side).
SPartColour MiniMapColumnColour(int32_t column);
// A shape's pixel as the marks ink theirs: fill inside a one-pixel dark outline round the shape of
// this signed distance (pixels, negative inside), see-through beyond, its outer edge smoothed.
SPartColour InkedShapePixel(float d, const SPartColour& fill);

// An icon of the sheet drawn as large as a square part allows (the deployment scene's legend and place
// pictures show the same signs as the mini-map).
SPartColour MiniMapIconPixel(const SMiniMapIconCell& cell, const SIdCodedPartSize& size, int32_t x, int32_t y);

// A mini-map sheet's pixel, by part (2322, 2325, 2326, 2450, 2480, 2482): every mark a light or
// coloured sign in a dark outline, see-through round it, so that the map shows between them.
SPartColour MiniMapMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

// A route sign's pixel: the destination flag (2458) a red pennant on a pole standing on its point, the
// way-point sign (2459) a gold peg with a small pennant; see-through round them.
SPartColour RouteSignPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

// An enemy sign's pixel (2471 to 2478: sign B, the four force colours in the unit plates' order, then
// sign A): sign B a round badge of the colour with a light crossed pair of blades, sign A a soft ring of
// the colour that the icon pulses behind the badge.
SPartColour EnemySignPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
