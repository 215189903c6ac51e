// The battle view's sight circles and shader constants: fog and open circles, the last group of four
// filled from its first, exactly 32 circles with (-1, -1, -1, -1) past the count and inner and outer
// at least 1.0 apart, the tactic area's direction, and the halo colours by army.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/scene/btl_view_circles.h"

namespace btl_view_circles_test {

using namespace btl_view;

// Radius r with and without fog: a radius up to 100 fades from the centre; without fog the circle
// reaches past the field.
TEST(BtlViewCirclesTest, CirclesWithAndWithoutFog)
{
    struct SCase {
        int32_t nRadius;
        bool bFog;
        int32_t nInner;
        int32_t nOuter;
    };
    const SCase cases[] = {
        {3000, true, 2900 * 2900, 3000 * 3000}, {100, true, 0, 10'000}, {0, true, 0, 1},
        {3000, false, 1'067'132'889, 32'767 * 32'767},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nRadius << " fog " << c.bFog);
        SFriendUnitFormationInfo records[2] = {};
        SetCircle(records, 5, CNPOINT(2048 * 7, 1024 * 9 + 1023), c.nRadius, c.bFog);
        EXPECT_EQ(records[1].anInner[1], c.nInner);
        EXPECT_EQ(records[1].anOuter[1], c.nOuter);
        EXPECT_EQ(records[1].asCentre[1][0], 14);
        EXPECT_EQ(records[1].asCentre[1][1], 9);
    }
    SFriendUnitFormationInfo records[1] = {};
    SetCircle(records, kCircleNum, CNPOINT(), 10, true);  // past the array: nothing written
    EXPECT_EQ(records[0].anOuter[0], 0);
}

// With five circles the sixth to eighth places repeat the fifth; the shader still gets 32 circles,
// those past the count (-1, -1, -1, -1); inner and outer are at least 1.0 apart; the view block holds
// the map's offset and the screen over the map's size.
TEST(BtlViewCirclesTest, TheShaderGetsThirtyTwoCircles)
{
    SFriendUnitFormationInfo records[kCircleNum / 4] = {};
    for (int32_t n = 0; n < 5; ++n) {
        SetCircle(records, n, CNPOINT(1024 * (10 + n), 1024 * 20), 150 + n, true);
    }
    records[0].anInner[2] = records[0].anOuter[2];  // no band at all
    FillLastGroup(records, 5);
    for (int32_t k = 1; k < 4; ++k) {
        EXPECT_EQ(records[1].anOuter[k], records[1].anOuter[0]) << k;
        EXPECT_EQ(records[1].asCentre[k][0], 14) << k;
    }
    SSenpouUnitFormationInfo tactic{};
    tactic.asCentre[0][0] = 11;
    tactic.asCentre[0][1] = 12;
    tactic.nStrength = 51;
    SViewConstants out{};
    BuildConstants(records, 5, tactic, CNPOINT(1280, 720), CNPOINT(2560, 1440), CNPOINT(-640, -360), nullptr, &out);
    EXPECT_FLOAT_EQ(out.afView[0], 0.25f);
    EXPECT_FLOAT_EQ(out.afView[1], 0.25f);
    EXPECT_FLOAT_EQ(out.afView[2], 0.5f);
    EXPECT_FLOAT_EQ(out.afView[3], 0.5f);
    EXPECT_FLOAT_EQ(out.afView[4], 0.75f);
    EXPECT_FLOAT_EQ(out.afView[5], 0.65625f);
    EXPECT_FLOAT_EQ(out.aafCircle[0][0], 10.0f);
    EXPECT_FLOAT_EQ(out.aafCircle[0][2], 50.0f * 50.0f);
    EXPECT_FLOAT_EQ(out.aafCircle[0][3], 1.0f / (150.0f * 150.0f - 50.0f * 50.0f));
    EXPECT_FLOAT_EQ(out.aafCircle[2][3], 1.0f) << "inner and outer at least 1.0 apart";
    EXPECT_FLOAT_EQ(out.aafCircle[4][0], 14.0f);
    for (int32_t n = 5; n < kShaderCircleNum; ++n) {
        for (float v : out.aafCircle[n]) {
            EXPECT_EQ(v, -1.0f) << n;
        }
    }
    // A tactic without a direction is sent pointing (-32,768, 0).
    EXPECT_FLOAT_EQ(out.afTactic[0], 11.0f);
    EXPECT_FLOAT_EQ(out.afTactic[2], -32768.0f);
    EXPECT_FLOAT_EQ(out.afTactic[3], 0.0f);
    EXPECT_FLOAT_EQ(out.afTactic[6], 0.2f);
}

// The records hold field units; the shader measures the map picture in texels: centres move to their
// texels, squared radii grow by the squared texels a unit, the tactic's half-sizes by the texels a unit
// and its area terms by the fourth power. A point the mapping cannot place stays as it stands.
TEST(BtlViewCirclesTest, FieldUnitsReachTheShaderAsMapTexels)
{
    SFriendUnitFormationInfo records[kCircleNum / 4] = {};
    SetCircle(records, 0, CNPOINT(1024 * 300, 1024 * 200), 150, true);
    SetCircle(records, 1, CNPOINT(1024 * 7, 1024 * 9), 150, true);
    SSenpouUnitFormationInfo tactic{};
    tactic.asCentre[0][0] = 300;
    tactic.asCentre[0][1] = 200;
    tactic.asHalf[0] = 60;
    tactic.asHalf[1] = 70;
    tactic.nFullArea = 1000;
    tactic.nOuterBand = 100;
    tactic.nInnerBand = 500;
    // Two texels a unit, shifted by (10, 20); the point (7, 9) lies off the map.
    const FieldToTexel toTexel = [](const CNPOINT& field, float texel[3]) {
        if (field.x < 100) {
            return false;
        }
        texel[0] = static_cast<float>(field.x * 2 + 10);
        texel[1] = static_cast<float>(field.y * 2 + 20);
        texel[2] = 2.0f;
        return true;
    };
    SViewConstants out{};
    BuildConstants(records, 2, tactic, CNPOINT(1280, 720), CNPOINT(2560, 1440), CNPOINT(), toTexel, &out);
    EXPECT_FLOAT_EQ(out.aafCircle[0][0], 610.0f);
    EXPECT_FLOAT_EQ(out.aafCircle[0][1], 420.0f);
    EXPECT_FLOAT_EQ(out.aafCircle[0][2], 4.0f * 50.0f * 50.0f);
    EXPECT_FLOAT_EQ(out.aafCircle[0][3], 1.0f / (4.0f * (150.0f * 150.0f - 50.0f * 50.0f)));
    EXPECT_FLOAT_EQ(out.aafCircle[1][0], 7.0f);
    EXPECT_FLOAT_EQ(out.aafCircle[1][1], 9.0f);
    EXPECT_FLOAT_EQ(out.aafCircle[1][2], 50.0f * 50.0f);
    EXPECT_FLOAT_EQ(out.afTactic[0], 610.0f);
    EXPECT_FLOAT_EQ(out.afTactic[1], 420.0f);
    EXPECT_FLOAT_EQ(out.afTactic[4], 120.0f);
    EXPECT_FLOAT_EQ(out.afTactic[5], 140.0f);
    EXPECT_FLOAT_EQ(out.afTactic[9], 1600.0f);
    EXPECT_FLOAT_EQ(out.afTactic[10], 8000.0f);
    EXPECT_FLOAT_EQ(out.afTactic[11], 16000.0f);
}

// Armies' colour entries and the halo colours; an entry past 3 draws no halo.
TEST(BtlViewCirclesTest, HaloColoursByArmy)
{
    struct SCase {
        int32_t nArmy;
        int32_t nEntry;
        bool bHalo;
        uint8_t abyRgb[3];
    };
    const SCase cases[] = {
        {0, 0, true, {128, 128, 255}}, {3, 1, true, {50, 255, 50}}, {10, 2, true, {255, 0, 0}},
        {19, 3, true, {255, 255, 0}},  {20, 4, false, {0, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nArmy);
        EXPECT_EQ(nArmyColourEntry(c.nArmy), c.nEntry);
        uint8_t rgb[3] = {};
        EXPECT_EQ(bHaloColour(c.nEntry, rgb), c.bHalo);
        EXPECT_EQ(rgb[0], c.abyRgb[0]);
        EXPECT_EQ(rgb[1], c.abyRgb[1]);
        EXPECT_EQ(rgb[2], c.abyRgb[2]);
    }
}

// The shader's sight at field point p, in its float arithmetic, over the circles of mask.
float fSightOver(const SViewConstants& c, float px, float py, uint32_t mask)
{
    float sight = 0.0f;
    for (int32_t i = 0; i < kShaderCircleNum; ++i) {
        const float* circle = c.aafCircle[i];
        if ((mask >> i & 1u) == 0 || circle[3] < 0.0f) {
            continue;
        }
        const float dx = px - circle[0];
        const float dy = py - circle[1];
        const float d2 = dx * dx + dy * dy;
        sight = std::max(sight, std::clamp(1.0f - (d2 - circle[2]) * circle[3], 0.0f, 1.0f));
    }
    return sight;
}

// The tile the shader finds field point p in.
int32_t nTileAt(const SViewConstants& c, float px, float py)
{
    const float* grid = c.afTiles;
    const float ax = std::clamp(std::floor((px - grid[0]) * grid[2]), 0.0f, static_cast<float>(kSightTileColumns - 1));
    const float ay = std::clamp(std::floor((py - grid[1]) * grid[3]), 0.0f, static_cast<float>(kSightTileRows - 1));
    return (static_cast<int32_t>(ay) & 15) * kSightTileColumns + (static_cast<int32_t>(ax) & 15);
}

// Whether p's tile is marked as lying within an inner disc, where the shader takes sight 1.
bool isWithinTile(const SViewConstants& c, float px, float py) { return c.afTiles[4 + nTileAt(c, px, py) * 2] < 0.0f; }

// The circles the shader measures at field point p: those its tile does not leave out (none in a
// tile marked as within an inner disc).
uint32_t uiMeasured(const SViewConstants& c, float px, float py)
{
    if (isWithinTile(c, px, py)) {
        return 0;
    }
    const int32_t tile = nTileAt(c, px, py);
    const uint32_t lo = static_cast<uint32_t>(c.afTiles[4 + tile * 2]);
    const uint32_t hi = static_cast<uint32_t>(c.afTiles[4 + tile * 2 + 1]);
    return ~(lo | hi << 16);
}

// The sight the shader gives at field point p.
float fShaderSight(const SViewConstants& c, float px, float py)
{
    return isWithinTile(c, px, py) ? 1.0f : fSightOver(c, px, py, uiMeasured(c, px, py));
}

// A view of 1,280 x 720 texels at (x0, y0) of a map picture of 2,560 x 1,440 texels.
SViewConstants ViewAt(float x0, float y0)
{
    SViewConstants c{};
    c.afView[0] = x0 / 2560.0f;
    c.afView[1] = y0 / 1440.0f;
    c.afView[2] = 0.5f;
    c.afView[3] = 0.5f;
    for (float* circle : c.aafCircle) {
        std::fill(circle, circle + 4, -1.0f);
    }
    return c;
}

void PutCircle(SViewConstants* c, int32_t n, float x, float y, float inner, float outer)
{
    const float circle[4] = {x, y, inner, 1.0f / std::max(outer - inner, 1.0f)};
    std::copy(circle, circle + 4, c->aafCircle[n]);
}

// Over the texel centres of the view (every row beside a tile's edge) and beyond its edges, the sight the
// shader gives from the tiles (1 in a tile marked as within an inner disc, else measured over the tile's
// circles) equals the sight over all circles, bit for bit, for circles of every kind: fog circles across
// tile borders and off the view, a circle whose inner disc covers tiles, one without a band, and the
// open circles of a field without fog; the tiles do leave circles out, and mark tiles as within a disc
// where one covers them.
TEST(BtlViewCirclesTest, SightTilesLeaveOutOnlyCirclesThatChangeNothing)
{
    struct SCase {
        const char* pcName;
        float fX0;
        float fY0;
        std::vector<std::array<float, 4>> aCircles;  // x, y, inner, outer
        bool bSomeLeftOut;
        bool bSomeWithin;
    };
    const SCase cases[] = {
        {"fog circles", 640.0f, 360.0f,
         {{700.0f, 400.0f, 150.0f * 150.0f, 250.0f * 250.0f},
          {1280.0f, 720.0f, 0.0f, 100.0f * 100.0f},
          {1920.0f, 1080.0f, 50.0f * 50.0f, 51.0f * 51.0f},
          {720.0f, 1000.0f, 90.0f * 90.0f, 90.0f * 90.0f},
          {300.0f, 200.0f, 0.0f, 200.0f * 200.0f},
          {1600.0f, 500.0f, 600.0f * 600.0f, 700.0f * 700.0f}},
         true, true},
        {"a circle over the view", 0.0f, 0.0f,
         {{640.0f, 360.0f, 1000.0f * 1000.0f, 1100.0f * 1100.0f}, {300.0f, 300.0f, 0.0f, 80.0f * 80.0f}},
         true, true},
        {"open field", 100.0f, 50.0f,
         {{500.0f, 500.0f, 32'667.0f * 32'667.0f, 32'767.0f * 32'767.0f},
          {900.0f, 300.0f, 32'667.0f * 32'667.0f, 32'767.0f * 32'767.0f}},
         true, true},
        // Reaching only the points beyond the view's left and right edges.
        {"circles beside the view", 640.0f, 360.0f,
         {{490.0f, 660.0f, 0.0f, 120.0f * 120.0f}, {2070.0f, 760.0f, 0.0f, 120.0f * 120.0f}}, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        SViewConstants view = ViewAt(c.fX0, c.fY0);
        for (size_t n = 0; n < c.aCircles.size(); ++n) {
            const auto& [x, y, inner, outer] = c.aCircles[n];
            PutCircle(&view, static_cast<int32_t>(n), x, y, inner, outer);
        }
        BuildSightTiles(2560.0f, 1440.0f, &view);
        const uint32_t all = c.aCircles.size() == 32 ? ~0u : (1u << c.aCircles.size()) - 1u;
        int32_t mismatches = 0;
        uint32_t leftOut = 0;
        bool within = false;
        for (int32_t y = -40; y < 760; ++y) {
            // Every fifth row, and every row beside a tile's edge (80 texels a tile).
            if (y % 5 != 0 && (y + 82) % 80 >= 4) {
                continue;
            }
            for (int32_t x = -40; x < 1320; ++x) {
                const float px = c.fX0 + static_cast<float>(x) + 0.5f;
                const float py = c.fY0 + static_cast<float>(y) + 0.5f;
                const uint32_t measured = uiMeasured(view, px, py);
                leftOut |= all & ~measured;
                within = within || isWithinTile(view, px, py);
                if (fShaderSight(view, px, py) != fSightOver(view, px, py, all) && ++mismatches <= 3) {
                    ADD_FAILURE() << "sight differs at texel " << x << ", " << y;
                }
            }
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(leftOut != 0, c.bSomeLeftOut);
        EXPECT_EQ(within, c.bSomeWithin);
    }
}

// The places past the count are left out of every tile; a circle that is not finite is left out of
// none; a view without an area has no grid (every point finds the first tile) and leaves out nothing
// in use.
TEST(BtlViewCirclesTest, SightTilesKeepWhatTheyCannotMeasure)
{
    SViewConstants view = ViewAt(0.0f, 0.0f);
    PutCircle(&view, 0, 100.0f, 100.0f, 0.0f, 50.0f * 50.0f);
    PutCircle(&view, 1, std::numeric_limits<float>::quiet_NaN(), 100.0f, 0.0f, 50.0f * 50.0f);
    BuildSightTiles(2560.0f, 1440.0f, &view);
    for (int32_t tile = 0; tile < kSightTileNum; ++tile) {
        const uint32_t left = static_cast<uint32_t>(view.afTiles[4 + tile * 2]) |
                              static_cast<uint32_t>(view.afTiles[4 + tile * 2 + 1]) << 16;
        EXPECT_EQ(left & ~3u, ~3u) << tile;
        EXPECT_EQ(left & 2u, 0u) << tile;
    }
    EXPECT_EQ(uiMeasured(view, 1200.0f, 700.0f) & 1u, 0u) << "the small circle is far from the bottom right";

    view.afView[2] = 0.0f;
    BuildSightTiles(2560.0f, 1440.0f, &view);
    EXPECT_EQ(view.afTiles[2], 0.0f);
    EXPECT_EQ(view.afTiles[3], 0.0f);
    EXPECT_EQ(uiMeasured(view, 1200.0f, 700.0f) & 3u, 3u);
}

}  // namespace btl_view_circles_test
