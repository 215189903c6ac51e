// The battle map's coordinates: the scaled sizes of the zoom levels, positions in metres and
// millimetres to map-bitmap points through their triangles, depth values, map-bitmap points back to
// metres, the rendered-grid lookup, scrolling to a focus point and changing the zoom.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_manager.h"

namespace btl_map_transform_test {

using namespace btl_map_grid;

constexpr EZoomMode kFull = static_cast<EZoomMode>(0);
constexpr EZoomMode kScaled = static_cast<EZoomMode>(1);
constexpr EGridType kGround = static_cast<EGridType>(0);

// Grid point (gx, gy) of plane t is drawn at (12 gx + gy, 10 gy + 100 t); cell (x, y) lies at depth
// 1,000 x + y; bitmap-to-metre cell (cx, cy) shows (cx, -cy) metres.
class MapTransformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int32_t t = 0; t < kGridTypeNum; ++t) {
            for (int32_t gx = 0; gx < kGridSide; ++gx) {
                for (int32_t gy = 0; gy < kGridSide; ++gy) {
                    GetRenderdTable()[t * kGridPointNum + gx * kGridSide + gy] = CNPOINT(12 * gx + gy, 10 * gy + 100 * t);
                }
            }
        }
        for (int32_t i = 0; i < kSquareNum; ++i) {
            GetCellDepthTable()[i] = 1000 * (i % kSquareSide) + i / kSquareSide;
            GetSqrAttrTable()[i] = SSqrAttr{};
        }
        for (int32_t cx = 0; cx < kBmp2MeterCx; ++cx) {
            for (int32_t cy = 0; cy < kBmp2MeterCy; ++cy) {
                GetBmp2MeterTable()[cx * kBmp2MeterCy + cy] = SBmp2Meter{static_cast<int16_t>(cx), static_cast<int16_t>(-cy)};
            }
        }
        m_Map.Init(1280, 720);
        m_Map.SetStageID(0);
    }

    static void SplitRising(int32_t sx, int32_t sy) { GetSqrAttrTable()[sx * kSquareSide + sy].Set<SSqrAttr::kSplitRising>(1); }

    CBtlMapManager m_Map;
};

// The scaled sizes at levels 0, 5 and 10, and what ChangeZoom makes of them: the field and sprite
// scales, zoom mode 1, and a focus that stays on its map point.
TEST_F(MapTransformTest, ZoomLevelsScaleTheMapAndChangeZoomKeepsTheFocus)
{
    EXPECT_EQ(CBtlMapManager::nBmpWidthAtLevel(0), 3072);
    EXPECT_EQ(CBtlMapManager::nBmpHeightAtLevel(0), 2688);
    EXPECT_EQ(CBtlMapManager::nBmpWidthAtLevel(5), 2176);
    EXPECT_EQ(CBtlMapManager::nBmpHeightAtLevel(5), 1904);
    EXPECT_EQ(CBtlMapManager::nBmpWidthAtLevel(10), 1280);
    EXPECT_EQ(CBtlMapManager::nBmpHeightAtLevel(10), 1120);
    EXPECT_EQ(m_Map.GetBfiledMapSCx(), 3072);
    EXPECT_EQ(m_Map.GetBfieldScale(), 1.0f);

    m_Map.Update(CNPOINT(1536, 1344));
    m_Map.ChangeZoom(static_cast<EZoomLevel>(0), static_cast<EZoomLevel>(10));
    EXPECT_EQ(m_Map.ptGetFocus(), CNPOINT(640, 560));
    EXPECT_EQ(m_Map.eGetZoomMode(), kScaled);
    EXPECT_EQ(m_Map.GetBfiledMapSCx(), 1280);
    EXPECT_EQ(m_Map.GetBfiledMapSCy(), 1120);
    EXPECT_EQ(m_Map.nGetMapBmpWidth(), 1280);
    EXPECT_FLOAT_EQ(m_Map.GetBfieldScale(), 0.41666666f);
    EXPECT_FLOAT_EQ(m_Map.fGetSpriteScale(), (0.41666666f + 1.0f) / 2.0f);
    EXPECT_EQ(m_Map.GetCxMapBmp2(kScaled), 1280);
    EXPECT_EQ(m_Map.GetCxMapBmp2(kFull), 3072);
    EXPECT_EQ(m_Map.ptGetScreenOffset(), CNPOINT(0, -200));

    m_Map.ChangeZoom(static_cast<EZoomLevel>(10), static_cast<EZoomLevel>(5));
    EXPECT_EQ(m_Map.ptGetFocus(), CNPOINT(1088, 952));

    // Nothing changes on a city map or without a stage.
    for (uint32_t stage : {54u, CBtlMapManager::kNoStage}) {
        m_Map.SetStageID(stage);
        m_Map.ChangeZoom(static_cast<EZoomLevel>(5), static_cast<EZoomLevel>(0));
        EXPECT_EQ(m_Map.GetBfiledMapSCx(), 2176) << stage;
    }
}

// A position's triangle: on a rising split (fx + fy = 50 counts as the far side) and on a falling one
// (fx = fy counts as the far side), the corners and the weights towards B and C; the point is the
// corners' rendered positions blended by the weights and rounded.
TEST_F(MapTransformTest, APositionsTriangleAndPoint)
{
    SplitRising(10, 20);
    struct SCase {
        CNPOINT metres;
        CNPOINT a, b, c;
        int32_t u, v;
    };
    const SCase kCases[] = {
        {{510, 1010}, {10, 20}, {11, 20}, {10, 21}, 10, 10},      // rising, near side
        {{530, 1020}, {11, 21}, {10, 21}, {11, 20}, 20, 30},      // rising, fx + fy = 50: far side
        {{1510, 1040}, {30, 21}, {31, 21}, {30, 20}, 10, 10},     // falling, fx < fy
        {{1520, 1020}, {31, 20}, {30, 20}, {31, 21}, 30, 20},     // falling, fx = fy: far side
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.metres.x << ", " << c.metres.y);
        CNPOINT a, b, cc, metres = c.metres, point;
        int32_t u = 0, v = 0;
        m_Map.MeterToMapBmpReady(&a, &b, &cc, &u, &v, &metres, &point, kFull, kGround);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(cc, c.c);
        EXPECT_EQ(u, c.u);
        EXPECT_EQ(v, c.v);
        // The grid is affine: the point is the position's own (12 x + y, 10 y) in squares, rounded.
        const int32_t x = (12 * c.metres.x + c.metres.y + 25) / 50;
        const int32_t y = (10 * c.metres.y + 25) / 50;
        EXPECT_EQ(point, CNPOINT(x, y));
        CNPOINT fromMm;
        CNPOINT mm = c.metres * 1024;
        m_Map.MilliMeterToMapBmpReady(&a, &b, &cc, &u, &v, &mm, &fromMm, kFull, kGround);
        EXPECT_EQ(fromMm, point) << "the same from millimetres";
        EXPECT_EQ(u, c.u * 1024);
    }
    CNPOINT point;
    EXPECT_EQ(*m_Map.MeterToMapBmp(kFull, &point, CNPOINT(500, 500), static_cast<EGridType>(2)), CNPOINT(130, 300));
}

// Positions are clamped to the map; at 12,800 metres the square is 256, whose attribute index lies
// past the table: square (0, 0)'s attribute decides, and the corners are clamped to grid point 256.
TEST_F(MapTransformTest, ThePositionAtTheMapsEdgeUsesSquareZerosAttribute)
{
    CNPOINT a, b, c, point;
    int32_t u = 0, v = 0;
    CNPOINT metres(12800, 0);
    m_Map.MeterToMapBmpReady(&a, &b, &c, &u, &v, &metres, &point, kFull, kGround);
    EXPECT_EQ(a, CNPOINT(256, 0));  // falling split, fx = fy = 0: the far side
    EXPECT_EQ(b, CNPOINT(256, 0));
    EXPECT_EQ(c, CNPOINT(256, 1));
    SplitRising(0, 0);
    m_Map.MeterToMapBmpReady(&a, &b, &c, &u, &v, &metres, &point, kFull, kGround);
    EXPECT_EQ(a, CNPOINT(256, 0));  // rising split, near side
    EXPECT_EQ(b, CNPOINT(256, 0));
    EXPECT_EQ(c, CNPOINT(256, 1));
    metres = CNPOINT(-5, 99999);
    m_Map.MeterToMapBmpReady(&a, &b, &c, &u, &v, &metres, &point, kFull, kGround);
    EXPECT_EQ(metres, CNPOINT(0, 12800)) << "written back clamped";
}

// Depth values: the cell depths of the triangle's corners (clamped to cell 255) blended by the
// weights; from millimetres the weights count whole metres.
TEST_F(MapTransformTest, DepthValuesBlendTheCornersCellDepths)
{
    CNPOINT point;
    int32_t depth = 0;
    // Square (10, 20), falling split, fx = 10 < fy = 30: A (10, 21), B (11, 21), C (10, 20), u 10, v 20.
    m_Map.MeterToMapBmpWithZAlpha(kFull, &point, &depth, CNPOINT(510, 1030), kGround);
    const int32_t da = 1000 * 10 + 21;
    const int32_t db = 1000 * 11 + 21;
    const int32_t dc = 1000 * 10 + 20;
    EXPECT_EQ(depth, (50 * da + 10 * (db - da) + 20 * (dc - da) + 25) / 50);
    m_Map.MilliMeterToMapBmpWithZAlpha(kFull, &point, &depth, CNPOINT(510 * 1024 + 1023, 1030 * 1024));
    EXPECT_EQ(depth, da + (10 * (db - da) + 20 * (dc - da) + 25) / 50);
    m_Map.MeterToMapBmpWithZAlpha(kFull, &point, &depth, CNPOINT(12799, 12799), kGround);
    EXPECT_EQ(depth, 1000 * 255 + 255) << "corners clamped to cell 255";
}

// Map-bitmap points back to metres by the bitmap-to-metre cell under them, for the zoom's logical
// size; past the bitmap's edge the last cell.
TEST_F(MapTransformTest, MapBitmapPointsGiveTheirCellsMetres)
{
    CNPOINT metres;
    EXPECT_EQ(m_Map.MapBmpToMeter(kFull, &metres, CNPOINT(17, 100)), 1);
    EXPECT_EQ(metres, CNPOINT(2, -12));
    m_Map.MapBmpToMeter(kFull, &metres, CNPOINT(5000, 100));
    EXPECT_EQ(metres, CNPOINT(383, -12)) << "past the right edge: cell 383 of the row";
    m_Map.MapBmpToMeter(kFull, &metres, CNPOINT(-40, 99999));
    EXPECT_EQ(metres, CNPOINT(0, -335));
    m_Map.ChangeZoom(static_cast<EZoomLevel>(0), static_cast<EZoomLevel>(10));
    m_Map.MapBmpToMeter(kScaled, &metres, CNPOINT(640, 560));
    EXPECT_EQ(metres, CNPOINT(192, -168)) << "the middle at every zoom";
}

// The rendered-grid lookup: coordinates above 256 count as 256, a negative one gives the first entry
// of plane 0; zoom mode 1 scales by the program's map manager's field scale into a shared point.
TEST_F(MapTransformTest, TheRenderedGridLookup)
{
    const CNPOINT* entry = CBtlMapManager::GetGridsRenderd(kFull, 300, 5, static_cast<EGridType>(1), 0);
    EXPECT_EQ(*entry, CNPOINT(12 * 256 + 5, 50 + 100));
    EXPECT_EQ(entry, &GetRenderdTable()[kGridPointNum + 256 * kGridSide + 5]);
    EXPECT_EQ(*CBtlMapManager::GetGridsRenderd(kFull, 7, -1, static_cast<EGridType>(2), 0), CNPOINT(0, 0));
    CBtlMapManager* kept = g_pBtlMapManager;
    g_pBtlMapManager = &m_Map;
    m_Map.ChangeZoom(static_cast<EZoomLevel>(0), static_cast<EZoomLevel>(10));
    EXPECT_EQ(*CBtlMapManager::GetGridsRenderd(kScaled, 100, 100, kGround, 0), CNPOINT(541, 416));
    EXPECT_EQ(*CBtlMapManager::GetGridsRenderd(kScaled, 100, 100, kGround, 1), CNPOINT(1300, 1000)) << "raw";
    g_pBtlMapManager = kept;
    // The transforms scale on a battle stage and take raw entries on a city stage.
    CNPOINT point;
    m_Map.MeterToMapBmp(kScaled, &point, CNPOINT(5000, 5000), kGround);
    EXPECT_EQ(point, CNPOINT(541, 416));
    m_Map.SetStageID(60);
    m_Map.MeterToMapBmp(kScaled, &point, CNPOINT(5000, 5000), kGround);
    EXPECT_EQ(point, CNPOINT(1300, 1000));
}

// Scrolling: the screen offset puts the focus in the screen's middle as far as the map reaches; the
// map sprite shows the same part of the map (held inside the bitmap, so that at its edges the picture
// and what is drawn at the offset stay together), its depth the same part at a quarter.
TEST_F(MapTransformTest, ScrollingSetsTheOffsetAndTheMapsPart)
{
    CQuorSprite& sprite = m_Map.rGetPartSprite(0);
    m_Map.Update(CNPOINT(1000, 800));
    EXPECT_EQ(m_Map.ptGetScreenOffset(), CNPOINT(-360, -440));
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(360, 440, 1280, 720));
    EXPECT_EQ(sprite.rGetDrawParameter().rcZSource, CREGION(90, 110, 320, 180));
    EXPECT_EQ(sprite.rcGetArea(), CREGION(0, 0, 1280, 720));
    m_Map.Update(CNPOINT(0, 0));
    EXPECT_EQ(m_Map.ptGetScreenOffset(), CNPOINT(0, 0));
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(0, 0, 1280, 720)) << "not (-640, -360, ...)";
    m_Map.Update(CNPOINT(3072, 2688));
    EXPECT_EQ(m_Map.ptGetScreenOffset(), CNPOINT(1280 - 3072, 720 - 2688));
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(3072 - 1280, 2688 - 720, 1280, 720));
    // At zoom level 5 the part is the screen's size in full-size pixels around the focus's place.
    m_Map.Update(CNPOINT(1536, 1344));
    m_Map.ChangeZoom(static_cast<EZoomLevel>(0), static_cast<EZoomLevel>(5));
    EXPECT_EQ(m_Map.ptGetFocus(), CNPOINT(1088, 952));
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(1536 - 903, 1344 - 508, 1807, 1016));
}

}  // namespace btl_map_transform_test
