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

}  // namespace btl_view_circles_test
