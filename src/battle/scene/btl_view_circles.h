// What the battle view's fog and halo pass is given: the sight circles of the viewing side (four to a
// record), the area of a tactic being aimed, the shader's three constant blocks made from them and
// the map's screen offset and scale, and the halo colour of a unit's force.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

// Four sight circles side by side: squared radii up to which everything shows (inner) and beyond which
// nothing shows (outer), and the centres (field position / 1,024).
struct SFriendUnitFormationInfo {
    int32_t anInner[4];
    int32_t anOuter[4];
    int16_t asCentre[4][2];
};
static_assert(sizeof(SFriendUnitFormationInfo) == 48, "four circles in 48 bytes");

// The area of a tactic being aimed: its squared-size terms, strength, centre, direction, half-sizes and
// depth, the pairs doubled as the shader reads them.
struct SSenpouUnitFormationInfo {
    int32_t nOuterBand;
    int32_t nFullArea;
    int32_t nInnerBand;
    int32_t nReserved;
    int32_t nStrength;
    int32_t nComplement;
    int16_t asCentre[2][2];
    int16_t asDirection[2][2];
    int16_t asHalf[4];
    int32_t nDepth;
    int32_t anTail[3];
};
static_assert(sizeof(SSenpouUnitFormationInfo) == 64, "the tactic area's record");

namespace btl_view {

inline constexpr int32_t kCircleNum = 128;
inline constexpr int32_t kShaderCircleNum = 32;
// Without fog every circle reaches past the field.
inline constexpr int32_t kOpenInner = 32'667;
inline constexpr int32_t kOpenOuter = 32'767;

// The tiles the shader divides the shown field into, columns by rows: each tile names the circles
// that cannot change its pixels' sight, which the shader then does not measure.
inline constexpr int32_t kSightTileColumns = 16;
inline constexpr int32_t kSightTileRows = 9;
inline constexpr int32_t kSightTileNum = kSightTileColumns * kSightTileRows;
// The tile block's floats: the grid (x, y of its origin in map texels, tiles per texel along x and
// y), then the tiles' masks of circles left out, two floats each (bits 0-15, bits 16-31).
inline constexpr uint32_t kSightTileFloats = 4 + kSightTileNum * 2;
// A tile's first float when the tile lies wholly within one circle's inner disc: its sight is 1
// throughout, and no circle is measured there.
inline constexpr float kSightTileWithin = -1.0f;

// The shader's constant blocks.
struct SViewConstants {
    float afView[8];
    float aafCircle[kShaderCircleNum][4];
    float afTactic[12];
    float afTiles[kSightTileFloats];
};

// Circle n of the records: centred on centre (millimetres), radius r with fog ((r - 100)² to r², inner 0
// up to 100, so that the inner never passes the outer; r at least 1), the open circle without.
void SetCircle(SFriendUnitFormationInfo* records, int32_t n, const CNPOINT& centre, int32_t radius, bool fog);
// The places after the count in its group of four repeat the group's first circle.
void FillLastGroup(SFriendUnitFormationInfo* records, int32_t count);

// Where a field point of the records (position / 1,024) lies on the map picture the shader measures
// in: its texel (x, y) and how many texels one record unit spans there. False leaves the point as it
// stands (one texel a unit).
using FieldToTexel = bool (*)(const CNPOINT& field, float texel[3]);

// The three blocks: the view (the map's offset and the screen over the map's size), the first 32
// circles as (x, y, inner, 1 / (outer - inner), at least 1.0 apart) with (-1, -1, -1, -1) past the
// count, and the tactic area. Centres, radii and the tactic's sizes go through toTexel (none: taken
// as texels already), since the records hold field units and the shader the map picture's texels.
void BuildConstants(const SFriendUnitFormationInfo* records, int32_t count, const SSenpouUnitFormationInfo& tactic,
                    const CNPOINT& screen, const CNPOINT& map, const CNPOINT& mapScreenOffset, FieldToTexel toTexel,
                    SViewConstants* out);

// The tile block of the circles built (constants->aafCircle), over the field the view shows: the map
// picture's texels (mapWidth x mapHeight) under constants->afView's origin and span. A circle is left
// out of a tile only where, by a margin, its sight is 0 over the whole tile; where one circle's inner
// disc covers a bounded tile, the tile is marked kSightTileWithin (its sight is 1 there). The tiles
// of the grid's outer rows and columns reach on without bound, so that every field point has a tile.
// Places past the count and circles with values that are not finite are never left out.
void BuildSightTiles(float mapWidth, float mapHeight, SViewConstants* constants);

// The scene's colour entry of an army: 2 (army / 10) + 1 for an army other than a side's first, else
// 2 (army / 10).
int32_t nArmyColourEntry(int32_t army);
// The halo colour of a colour entry (0 blue, 1 green, 2 red, 3 yellow); false (no halo) for others.
bool bHaloColour(int32_t entry, uint8_t rgb[3]);
// A halo's alpha: the unit's alpha, fading with the scene's fade counter below 10 (none at 5 or less).
uint8_t byHaloAlpha(uint8_t unitAlpha, int32_t fadeCounter);

}  // namespace btl_view
