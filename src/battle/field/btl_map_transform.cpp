// The battle map's coordinates: positions in metres and millimetres to map-bitmap points and depth
// values through the triangles of the rendered grid, map-bitmap points back to metres, the logical
// bitmap size, scrolling to a focus point and changing the zoom.
#include <algorithm>

#include "battle/field/btl_map_manager.h"
#include "core/lowlib/census.h"
#include "core/lowlib/float_convert.h"

namespace btl_map_transform {

constexpr int32_t kSquareMetres = 50;
// 50 times 1,024: a millimetre here is 1/1024 of a metre, which lets the two position units share
// the same squares.
constexpr int32_t kSquareMilliMetres = 51200;
constexpr int32_t kMilliMetresPerMetre = 1024;
constexpr int32_t kLastGridPoint = btl_map_grid::kGridSide - 1;
constexpr int32_t kLastCell = btl_map_grid::kSquareSide - 1;
// The city map's logical size against its layout (2,400 wide, or 1,350 high on a narrow screen).
constexpr int32_t kCityLogicalWidth = 3600;
constexpr int32_t kCityLogicalHeight = 3152;
constexpr int32_t kCityNarrowLayoutHeight = 1350;

// The shared point GetGridsRenderd answers scaled lookups in.
CNPOINT s_ptScaledRenderd;

// The table is laid out by grid type, then gx, then gy. Indices past the last grid point are held
// to it, while a negative one gives the very first entry, whatever the type.
const CNPOINT& rGridEntry(int32_t gx, int32_t gy, EGridType type)
{
    using namespace btl_map_grid;
    const CNPOINT(&table)[kGridTypeNum * kGridPointNum] = GetRenderds();
    if (gx < 0 || gy < 0) {
        return table[0];
    }
    const int32_t plane = type >= 0 && type < kGridTypeNum ? static_cast<int32_t>(type) : 0;
    return table[plane * kGridPointNum + std::min(gx, kLastGridPoint) * kGridSide + std::min(gy, kLastGridPoint)];
}

CNPOINT ptScaled(const CNPOINT& point, float scale)
{
    return CNPOINT(nTruncF(static_cast<float>(point.x) * scale), nTruncF(static_cast<float>(point.y) * scale));
}

CNPOINT ptClamped(const CNPOINT& point, int32_t low, int32_t high)
{
    return CNPOINT(std::clamp(point.x, low, high), std::clamp(point.y, low, high));
}

// (side A + u (B - A) + v (C - A) + side / 2) / side, with 64-bit products.
int32_t nBlend(int64_t a, int64_t b, int64_t c, int64_t u, int64_t v, int64_t side)
{
    // Adding half the side rounds a positive result to the nearest whole number. With side 50, a =
    // 0, b = 3, u = 25 and v = 0 the sum is 75 + 25 = 100, which gives 2 for an exact 1.5.
    return static_cast<int32_t>((side * a + u * (b - a) + v * (c - a) + side / 2) / side);
}

}  // namespace btl_map_transform

using namespace btl_map_transform;

// A straight line between two sizes: level 0 gives 3,072, level 5 gives 640 + 1,536 = 2,176 and
// level 10 gives 1,280. A higher level is therefore a smaller bitmap.
int32_t CBtlMapManager::nBmpWidthAtLevel(int32_t level) { return 128 * level + (30720 - 3072 * level) / 10; }

int32_t CBtlMapManager::nBmpHeightAtLevel(int32_t level) { return 112 * level + (26880 - 2688 * level) / 10; }

// The result points into the grid table for raw or unzoomed lookups, otherwise at one shared point
// that the next scaled lookup overwrites. Copy the point before calling again.
const CNPOINT* CBtlMapManager::GetGridsRenderd(EZoomMode zoom, int32_t gx, int32_t gy, EGridType type, int32_t raw)
{
    const CNPOINT& entry = rGridEntry(gx, gy, type);
    if (raw != 0 || zoom == 0) {
        return &entry;
    }
    s_ptScaledRenderd = ptScaled(entry, g_pBtlMapManager != nullptr ? g_pBtlMapManager->GetBfieldScale() : 1.0f);
    return &s_ptScaledRenderd;
}

// Returns by value, so the three corners of a triangle can be held at once, which the shared point
// of GetGridsRenderd would not allow. City maps are not scaled here.
CNPOINT CBtlMapManager::ptRenderd(EZoomMode zoom, const CNPOINT& point, EGridType type) const
{
    const CNPOINT& entry = rGridEntry(point.x, point.y, type);
    return bCityMapStageID(m_uiStageID) || zoom == 0 ? entry : ptScaled(entry, m_fFieldScale);
}

void CBtlMapManager::PickTriangle(int32_t sx, int32_t sy, int32_t fx, int32_t fy, int32_t side, CNPOINT* a,
                                  CNPOINT* b, CNPOINT* c, int32_t* u, int32_t* v) const
{
    using namespace btl_map_grid;
    // The attributes are stored by sx first and then sy, the other way round from the cell depths
    // in CornerDepths.
    int32_t index = std::min(sx, kGridSide) * kSquareSide + std::min(sy, kGridSide);
    index = index >= 0 && index < kSquareNum ? index : 0;
    // The attribute tells which diagonal cuts the square. The two triangles of a cut share its
    // ends as b and c or as a and c, and the weights are measured from corner a: u towards b, v
    // towards c. With side 50, fx = 40 and fy = 30 on a rising split, a is the far corner (sx + 1,
    // sy + 1), u is 10 and v is 20.
    if (GetSqrAttrs()[index].isSplitRising()) {
        if (fx + fy < side) {
            *a = CNPOINT(sx, sy), *b = CNPOINT(sx + 1, sy), *c = CNPOINT(sx, sy + 1);
            *u = fx, *v = fy;
        } else {
            *a = CNPOINT(sx + 1, sy + 1), *b = CNPOINT(sx, sy + 1), *c = CNPOINT(sx + 1, sy);
            *u = side - fx, *v = side - fy;
        }
    } else if (fx < fy) {
        *a = CNPOINT(sx, sy + 1), *b = CNPOINT(sx + 1, sy + 1), *c = CNPOINT(sx, sy);
        *u = fx, *v = side - fy;
    } else {
        *a = CNPOINT(sx + 1, sy), *b = CNPOINT(sx, sy), *c = CNPOINT(sx + 1, sy + 1);
        *u = side - fx, *v = fy;
    }
    *a = ptClamped(*a, 0, kLastGridPoint);
    *b = ptClamped(*b, 0, kLastGridPoint);
    *c = ptClamped(*c, 0, kLastGridPoint);
}

// Besides the bitmap point, this hands back the held position, the corners and the weights, so
// that the depth variants can blend over the same triangle without picking it again.
void CBtlMapManager::MeterToMapBmpReady(CNPOINT* a, CNPOINT* b, CNPOINT* c, int32_t* u, int32_t* v, CNPOINT* metres,
                                        CNPOINT* point, EZoomMode zoom, EGridType type) const
{
    *metres = ptClamped(*metres, 0, btl_map_grid::kSquareSide * kSquareMetres);
    // A position on the far edge gives square index kSquareSide with remainder 0. The corner
    // clamps in PickTriangle then keep the grid lookups inside the table.
    const CNPOINT square = *metres / kSquareMetres;
    PickTriangle(square.x, square.y, metres->x - square.x * kSquareMetres, metres->y - square.y * kSquareMetres,
                 kSquareMetres, a, b, c, u, v);
    const CNPOINT pa = ptRenderd(zoom, *a, type);
    const CNPOINT pb = ptRenderd(zoom, *b, type);
    const CNPOINT pc = ptRenderd(zoom, *c, type);
    *point = CNPOINT(nBlend(pa.x, pb.x, pc.x, *u, *v, kSquareMetres), nBlend(pa.y, pb.y, pc.y, *u, *v, kSquareMetres));
}

void CBtlMapManager::MilliMeterToMapBmpReady(CNPOINT* a, CNPOINT* b, CNPOINT* c, int32_t* u, int32_t* v,
                                             CNPOINT* millimetres, CNPOINT* point, EZoomMode zoom,
                                             EGridType type) const
{
    *millimetres = ptClamped(*millimetres, 0, btl_map_grid::kSquareSide * kSquareMilliMetres);
    // 76,800 falls in square 1 with a remainder of 25,600, the same place as 75 metres: square 1,
    // remainder 25.
    const CNPOINT square = *millimetres / kSquareMilliMetres;
    PickTriangle(square.x, square.y, millimetres->x - square.x * kSquareMilliMetres,
                 millimetres->y - square.y * kSquareMilliMetres, kSquareMilliMetres, a, b, c, u, v);
    const CNPOINT pa = ptRenderd(zoom, *a, type);
    const CNPOINT pb = ptRenderd(zoom, *b, type);
    const CNPOINT pc = ptRenderd(zoom, *c, type);
    *point = CNPOINT(nBlend(pa.x, pb.x, pc.x, *u, *v, kSquareMilliMetres),
                     nBlend(pa.y, pb.y, pc.y, *u, *v, kSquareMilliMetres));
}

// Works on a copy of the position, because the shared step clamps it in place. The returned
// pointer is the one passed in.
CNPOINT* CBtlMapManager::MeterToMapBmp(EZoomMode zoom, CNPOINT* point, const CNPOINT& metres, EGridType type) const
{
    CNPOINT a, b, c, position = metres;
    int32_t u = 0, v = 0;
    MeterToMapBmpReady(&a, &b, &c, &u, &v, &position, point, zoom, type);
    return point;
}

namespace btl_map_transform {

// The cell depths of a triangle's corners, each corner clamped to the cells.
void CornerDepths(const CNPOINT& a, const CNPOINT& b, const CNPOINT& c, int64_t* da, int64_t* db, int64_t* dc)
{
    const int32_t(&depths)[btl_map_grid::kSquareNum] = btl_map_grid::GetCellDepths();
    const auto at = [&](const CNPOINT& p) {
        // Corners are grid points and may lie past the last cell, so they are held to the cells
        // before being used as indices.
        const CNPOINT q = ptClamped(p, 0, kLastCell);
        return int64_t{depths[q.x + btl_map_grid::kSquareSide * q.y]};
    };
    *da = at(a);
    *db = at(b);
    *dc = at(c);
}

}  // namespace btl_map_transform

// The depth comes from the same corners and weights as the point. Neither the zoom nor the grid
// type changes it, since the cell depths are not scaled.
void CBtlMapManager::MeterToMapBmpWithZAlpha(EZoomMode zoom, CNPOINT* point, int32_t* depth, const CNPOINT& metres,
                                             EGridType type) const
{
    CNPOINT a, b, c, position = metres;
    int32_t u = 0, v = 0;
    MeterToMapBmpReady(&a, &b, &c, &u, &v, &position, point, zoom, type);
    int64_t da = 0, db = 0, dc = 0;
    CornerDepths(a, b, c, &da, &db, &dc);
    *depth = nBlend(da, db, dc, u, v, kSquareMetres);
}

void CBtlMapManager::MilliMeterToMapBmpWithZAlpha(EZoomMode zoom, CNPOINT* point, int32_t* depth,
                                                  const CNPOINT& millimetres) const
{
    CNPOINT a, b, c, position = millimetres;
    int32_t u = 0, v = 0;
    MilliMeterToMapBmpReady(&a, &b, &c, &u, &v, &position, point, zoom, static_cast<EGridType>(2));
    int64_t da = 0, db = 0, dc = 0;
    CornerDepths(a, b, c, &da, &db, &dc);
    // The weights are brought back to whole metres, so that they fit the divisor of 50: a weight
    // of 25,600 becomes 25. The rounding here works on the difference alone, so falling depths can
    // differ by one from nBlend: from 100 to 80 at weight 25 this form gives 91, nBlend 90.
    const int64_t um = u / kMilliMetresPerMetre;
    const int64_t vm = v / kMilliMetresPerMetre;
    *depth = static_cast<int32_t>(da + (um * (db - da) + vm * (dc - da) + kSquareMetres / 2) / kSquareMetres);
}

// Scales the point up to the full bitmap, finds its table cell and returns the metres stored
// there, so the answer is as coarse as the cells. A point outside the bitmap gets the nearest edge
// cell.
int32_t CBtlMapManager::MapBmpToMeter(EZoomMode zoom, CNPOINT* metres, const CNPOINT& point) const
{
    using namespace btl_map_grid;
    // At least 1, so that a bitmap size still at 0 does not divide by zero.
    const int64_t cx = std::max(GetCxMapBmp2(zoom), 1);
    const int64_t cy = std::max(GetCyMapBmp2(zoom), 1);
    const int64_t x = point.x * int64_t{kFullBmpWidth} / cx / kBmp2MeterCellSide;
    const int64_t y = point.y * int64_t{kFullBmpHeight} / cy / kBmp2MeterCellSide;
    const SBmp2Meter& entry =
        GetBmp2Meters()[std::clamp<int64_t>(x, 0, kBmp2MeterCx - 1) * kBmp2MeterCy +
                            std::clamp<int64_t>(y, 0, kBmp2MeterCy - 1)];
    *metres = CNPOINT(entry.x, entry.y);
    return 1;
}

// A city map ignores the zoom and grows with its bitmap: a bitmap 1,200 wide against the 2,400
// layout gives a logical width of 1,200 * 3,600 / 2,400 = 1,800.
int32_t CBtlMapManager::nLogicalSide(EZoomMode zoom, int32_t full, int32_t scaled, int32_t cityLogical) const
{
    if (!bCityMapStageID(m_uiStageID)) {
        return zoom == 0 ? full : scaled;
    }
    // Compares the screen's shape in whole numbers. A screen of exactly 4:3 takes the width branch
    // below.
    if (m_nScreenHeight * 4 > m_nScreenWidth * 3) {
        return m_nMapBmpHeight * cityLogical / kCityNarrowLayoutHeight;
    }
    return m_nMapBmpWidth * cityLogical / kCityLayoutWidth;
}

int32_t CBtlMapManager::GetCxMapBmp2(EZoomMode zoom) const
{
    return nLogicalSide(zoom, kFullBmpWidth, m_nScaledWidth, kCityLogicalWidth);
}

int32_t CBtlMapManager::GetCyMapBmp2(EZoomMode zoom) const
{
    return nLogicalSide(zoom, kFullBmpHeight, m_nScaledHeight, kCityLogicalHeight);
}

void CBtlMapManager::Update(const CNPOINT& focus)
{
    census::Updated("g_pBtlMapManager");
    // Kept as given, before any clamping, because ChangeZoom starts from it.
    m_ptFocus = focus;
    const int32_t cx = GetCxMapBmp2(m_eZoomMode);
    const int32_t cy = GetCyMapBmp2(m_eZoomMode);
    const int32_t w2 = m_nScreenWidth / 2;
    const int32_t h2 = m_nScreenHeight / 2;
    // The far edge is applied before the near one, so a bitmap smaller than the screen starts at
    // 0. With a bitmap 2,176 wide, a screen of 1,280 and focus 2,000, the focus is held to 1,536
    // and left becomes 896, which shows exactly the last 1,280 pixels.
    const int32_t left = std::max(0, std::min(focus.x, cx - w2) - w2);
    const int32_t top = std::max(0, std::min(focus.y, cy - h2) - h2);
    m_ptScreenOffset = CNPOINT(-left, -top);
    if (bCityMapStageID(m_uiStageID)) {
        for (int32_t r = 0; r < m_nPartRows; ++r) {
            for (int32_t c = 0; c < m_nPartColumns; ++c) {
                // The row step is the fixed kPartColumns, even when the map uses fewer columns.
                CQuorSprite& tile = m_aPartSprites[r * kPartColumns + c];
                tile.SetVisible(m_nVisible);
                // Half the difference between logical and real size centres the tiles in the
                // scrolling area: 3,600 against 2,400 leaves a margin of 600.
                tile.SetAreaPos(c * kPartSide + (cx - m_nMapBmpWidth) / 2 - left,
                                r * kPartSide + (cy - m_nMapBmpHeight) / 2 - top);
            }
        }
        return;
    }
    // The picture is cut around the focus as the screen offset takes it, held inside the bitmap, so
    // that the map and what is drawn over it at the offset stay together at the map's edges.
    CQuorSprite& sprite = m_aPartSprites[0];
    sprite.SetVisible(m_nVisible);
    CREGION region(left, top, m_nScreenWidth, m_nScreenHeight);
    // When zoomed, the source is still the full-size bitmap, so the screen's rectangle is
    // converted back to its pixels. At half scale a screen 1,280 wide takes 2,560 source pixels
    // around the same centre.
    if (m_eZoomMode != 0) {
        const int32_t sx = std::max(m_nScaledWidth, 1);
        const int32_t sy = std::max(m_nScaledHeight, 1);
        const int32_t w = m_nScreenWidth * kFullBmpWidth / sx;
        const int32_t h = m_nScreenHeight * kFullBmpHeight / sy;
        region = CREGION((left + w2) * kFullBmpWidth / sx - w / 2, (top + h2) * kFullBmpHeight / sy - h / 2, w, h);
    }
    if (region != sprite.rcGetSrcRegion()) {
        sprite.SetSrcRegion(region);
        // The depth source is the same rectangle at a quarter of the size on both axes. It must
        // change together with the colour region, or the depths would no longer match the picture.
        sprite.rGetDrawParameter().rcZSource =
            CREGION(region.x / 4, region.y / 4, region.width / 4, region.height / 4);
    }
    sprite.SetArea(CREGION(0, 0, m_nScreenWidth, m_nScreenHeight));
}

void CBtlMapManager::ChangeZoom(EZoomLevel oldLevel, EZoomLevel newLevel)
{
    if (bCityMapStageID(m_uiStageID)) {
        return;
    }
    // The old size comes from the level passed in, not from the members, so oldLevel must be the
    // level that m_ptFocus was set at. It is 64 bits wide to keep the products below from
    // overflowing.
    const int64_t oldWidth = std::max(nBmpWidthAtLevel(oldLevel), 1);
    const int64_t oldHeight = std::max(nBmpHeightAtLevel(oldLevel), 1);
    const int32_t newWidth = nBmpWidthAtLevel(newLevel);
    const int32_t newHeight = nBmpHeightAtLevel(newLevel);
    // The mode becomes 1 at level 0 too. From here GetCxMapBmp2 and GetCyMapBmp2 answer with the
    // scaled sizes, so those must be set before Update runs.
    m_eZoomMode = static_cast<EZoomMode>(1);
    m_nScaledWidth = newWidth;
    m_nScaledHeight = newHeight;
    m_nMapBmpWidth = newWidth;
    m_nMapBmpHeight = newHeight;
    m_fFieldScale = static_cast<float>(newWidth) / kFullBmpWidth;
    // Sprites shrink half as much as the field: a field scale of 0.5 gives 0.75.
    m_fSpriteScale = (m_fFieldScale + 1.0f) / 2.0f;
    // The focus is scaled about the bitmap's centre. From width 3,072 to 2,176, focus 2,000 lies
    // 464 right of the centre, which becomes 328, and 1,088 + 328 = 1,416.
    const CNPOINT focus(static_cast<int32_t>((m_ptFocus.x - oldWidth / 2) * newWidth / oldWidth + newWidth / 2),
                        static_cast<int32_t>((m_ptFocus.y - oldHeight / 2) * newHeight / oldHeight + newHeight / 2));
    // Stores the new focus and renews the screen offset and source region for the new size.
    Update(focus);
}
