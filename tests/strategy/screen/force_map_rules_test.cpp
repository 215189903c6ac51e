// The force map's rules that need no screen: colour conversion and the force colour table's bounds,
// blink colours, the layout's scaling, the plan pulse, the foreign figures' idle frames, directions,
// patrols and march points, the march's direction rule, and the flag colour of a sovereign city by
// union, alliance and truce.
#include <gtest/gtest.h>

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "rules/realm_fixture.h"
#include "strategy/mapfx/tac_invasion.h"
#include "strategy/screen/force_map.h"

namespace force_map_rules_test {
namespace {

bool operator==(const SColor& a, const SColor& b)
{
    return a.byA == b.byA && a.byR == b.byR && a.byG == b.byG && a.byB == b.byB;
}

TEST(ForceMapRules, TableColoursScaleTo64AndOutOfRangeIndicesShowNoOwner)
{
    EXPECT_TRUE(sScaledColour(0xFFFFFFFFu) == (SColor{64, 64, 64, 64}));
    EXPECT_TRUE(sScaledColour(0x80FE0100u) == (SColor{32, 63, 0, 0}));
    // The record's index is a signed byte: negative and past-the-table indices are no owner.
    for (const int32_t index : {-1, -128, 66, 100, 127}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(sGetForceMapColour(index, 0) == kNoOwnerColour);
        EXPECT_TRUE(sGetForceMapColour(index, 2) == kNoOwnerColour);
    }
    EXPECT_FALSE(sGetForceMapColour(0, 0) == kNoOwnerColour);
}

// The program's mode (a test program turns recording on for all its tests): there is one map, never
// null, made before anything is created on it.
TEST(ForceMapRules, TheProgramsForceMapIsTheOneStaticMapNeverNull)
{
    const int32_t was = CForceMap::isRecordOnly();
    CForceMap::SetRecordOnly(0);
    CForceMap* first = pGetForceMap();
    CForceMap* second = pGetForceMap();
    CForceMap::SetRecordOnly(was);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
}

TEST(ForceMapRules, BlinkColourRaisesByFortyEightUpTo255WithFullAlpha)
{
    EXPECT_TRUE(MAKE_BLINK_COLOR(SColor{1, 10, 64, 250}) == (SColor{64, 58, 112, 255}));
    EXPECT_EQ(dwColourWord(SColor{1, 2, 3, 4}), 0x01020304u);
}

TEST(ForceMapRules, ReferencePointsScaleWithTheDisplayTruncating)
{
    struct SCase {
        CNPOINT display, point, expected;
    };
    const SCase cases[] = {
        {{1280, 720}, {955, 13}, {955, 13}},
        {{854, 480}, {955, 13}, {637, 8}},      // 955 x 854 / 1280 = 637.2, 13 x 480 / 720 = 8.7
        {{854, 480}, {1028, 2}, {685, 1}},      // the overlay plate
        {{1920, 1080}, {201, 461}, {301, 691}},
    };
    for (const SCase& c : cases) {
        const CNPOINT p = CForceMap::ptScaled(c.point, c.display);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
    }
    EXPECT_EQ(CForceMap::rgReferenceArea(39), CREGION(201, 461, 312, 192));
    EXPECT_EQ(CForceMap::ptReferenceAnchor(0).x, 1048);
    EXPECT_EQ(CForceMap::rgReferenceArea(40), CREGION());
    EXPECT_EQ(CForceMap::rgGetCityIcon(-1), CREGION());
}

TEST(ForceMapRules, PlanPulseRisesToTwelveAndThirtyEightAndFallsBack)
{
    int32_t maxA = 0;
    int32_t maxB = 0;
    for (int32_t left = 1000; left >= 0; --left) {
        int32_t a = 0;
        int32_t b = 0;
        CForceMap::CalcHisakuPulse(left, a, b);
        maxA = a > maxA ? a : maxA;
        maxB = b > maxB ? b : maxB;
        if (left == 1000 || left == 0) {
            EXPECT_EQ(a, 0) << left;
            EXPECT_EQ(b, 0) << left;
        }
    }
    EXPECT_EQ(maxA, 12);
    EXPECT_EQ(maxB, 38);
    // Each code adds to its channels; untouched cities vanish during the pulse.
    EXPECT_TRUE(CForceMap::sHisakuPulseColour(SColor{64, 30, 41, 57}, 12, 38) == (SColor{64, 30, 41, 95}));
    EXPECT_TRUE(CForceMap::sHisakuPulseColour(SColor{64, 48, 24, 16}, 12, 38) == (SColor{64, 60, 24, 16}));
    EXPECT_TRUE(CForceMap::sHisakuPulseColour(SColor{64, 48, 24, 57}, 12, 38) == (SColor{64, 60, 24, 95}));
    EXPECT_TRUE(CForceMap::sHisakuPulseColour(SColor{64, 48, 57, 16}, 12, 38) == (SColor{64, 48, 69, 16}));
    EXPECT_TRUE(CForceMap::sHisakuPulseColour(SColor{1, 0, 0, 0}, 12, 38) == (SColor{0, 0, 0, 0}));
    EXPECT_TRUE(CForceMap::sHisakuPulseColour(SColor{0, 0, 0, 0}, 12, 38) == (SColor{0, 0, 0, 0}));
}

TEST(ForceMapRules, ForeignFiguresPatrolTwentyFramesApartAndStandOutsideThePlayersTurn)
{
    // (T / 50 + 20 t) mod 120; a tribe of 6 and above has frame 0.
    EXPECT_EQ(CForceMap::nCalcForeignerAnimeFrame(0, 0), 0);
    EXPECT_EQ(CForceMap::nCalcForeignerAnimeFrame(0, 1049), 20);
    EXPECT_EQ(CForceMap::nCalcForeignerAnimeFrame(1, 0), 20);
    EXPECT_EQ(CForceMap::nCalcForeignerAnimeFrame(5, 6000), 100);
    EXPECT_EQ(CForceMap::nCalcForeignerAnimeFrame(3, 5000), (100 + 60) % 120);
    EXPECT_EQ(CForceMap::nCalcForeignerAnimeFrame(6, 5000), 0);
    EXPECT_EQ(CForceMap::nCalcForeignerAnimeFrame(-1, 5000), 0);
    struct SCase {
        int32_t nFrame, nDir, nX;
    };
    const SCase cases[] = {{0, 9, 0},   {20, 9, -40}, {21, 10, -40}, {26, 11, -40}, {31, 1, -40}, {36, 3, -40},
                           {41, 3, -38}, {80, 3, 40},  {81, 4, 40},   {86, 5, 40},   {91, 7, 40},  {96, 9, 40},
                           {101, 9, 38}, {119, 9, 2}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nFrame);
        EXPECT_EQ(CForceMap::nCalcForeignerDirection(c.nFrame, 1), c.nDir);
        EXPECT_EQ(CForceMap::ptCalcForeignerPosition(c.nFrame, 1).x, c.nX);
        EXPECT_EQ(CForceMap::ptCalcForeignerPosition(c.nFrame, 1).y, 0);
        EXPECT_EQ(CForceMap::nCalcForeignerDirection(c.nFrame, 0), 9);
        EXPECT_EQ(CForceMap::ptCalcForeignerPosition(c.nFrame, 0).x, 0);
    }
}

TEST(ForceMapRules, MarchesLastTwoSecondsWhateverTheDistance)
{
    const CNPOINT from(100, 200);
    const CNPOINT to(900, 600);
    const CNPOINT start = CForceMap::ptMarchPoint(from, to, 0);
    const CNPOINT middle = CForceMap::ptMarchPoint(from, to, 1000);
    const CNPOINT end = CForceMap::ptMarchPoint(from, to, 2000);
    const CNPOINT after = CForceMap::ptMarchPoint(from, to, 9000);
    EXPECT_EQ(start.x, 100);
    EXPECT_EQ(start.y, 200);
    EXPECT_EQ(middle.x, 500);
    EXPECT_EQ(middle.y, 400);
    EXPECT_EQ(end.x, 900);
    EXPECT_EQ(end.y, 600);
    EXPECT_EQ(after.x, 900);
    EXPECT_EQ(after.y, 600);
}

TEST(ForceMapRules, MarchDirectionBySlope)
{
    struct SCase {
        CNPOINT v;
        int32_t nDir;
    };
    const SCase cases[] = {
        {{0, -5}, 6},  {{0, 5}, 0},    {{0, 0}, 0},   {{1, 3}, 0},    {{2, 3}, 1},   {{4, 1}, 2},
        {{4, 0}, 3},   {{4, -1}, 3},   {{2, -3}, 4},  {{1, -3}, 5},   {{-1, -3}, 6}, {{-2, -3}, 7},
        {{-4, -1}, 8}, {{-4, 0}, 8},   {{-4, 1}, 9},  {{-2, 3}, 10},  {{-1, 3}, 11}, {{2, 1}, 2},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CTacInvasionEff::GetAnimeDirFromVec2D(c.v), c.nDir) << c.v.x << "," << c.v.y;
    }
}

TEST(ForceMapRules, FlagColourIsNeutralWithoutBothForces)
{
    EXPECT_EQ(CForceMap::dwGetCityFlagColor(nullptr, nullptr), 0x40404040u);
}

class ForceMapFlagColour : public realm_test::CRealmTest {};

// The first rule that holds gives the colour: the union's target seen by a member, a member seen by the
// target, an alliance, two members, a truce; otherwise (and for a missing force) neutral grey.
TEST_F(ForceMapFlagColour, UnionAllianceAndTruceInTheirOrder)
{
    constexpr int32_t kUser = 0;
    constexpr int32_t kCity = 1;
    constexpr int32_t kNoUnion = -1;
    CForce* user = AddForce(kUser, 10, true);
    CForce* city = AddForce(kCity, 20);
    struct SCase {
        const char* pszName;
        int32_t nTarget;  // the union's target force
        bool bUserMember, bCityMember;
        int32_t nAlliance, nTruce;
        uint32_t dwColour;
    };
    const SCase cases[] = {
        {"nothing between them", kNoUnion, false, false, 0, 0, 0x40404040u},
        {"the player's union against the city's force", kCity, true, false, 6, 6, 0x4038161Fu},
        {"the city's union against the player", kUser, false, true, 6, 6, 0x402A233Fu},
        {"an alliance before two members and a truce", kNoUnion, true, true, 1, 1, 0x40183E3Fu},
        {"two members before a truce", kNoUnion, true, true, 0, 1, 0x402A233Fu},
        {"a truce", kNoUnion, false, false, 0, 1, 0x403F3C00u},
        {"members of no union with a target of neither", 5, false, false, 0, 0, 0x40404040u},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(c.nTarget);
        user->SetUnionMember(c.bUserMember);
        city->SetUnionMember(c.bCityMember);
        city->SetAliance(kUser, c.nAlliance);
        city->SetNoWarfare(kUser, c.nTruce);
        EXPECT_EQ(CForceMap::dwGetCityFlagColor(city, user), c.dwColour);
        EXPECT_EQ(CForceMap::dwGetCityFlagColor(city, nullptr), 0x40404040u);
    }
}

class ForceMapCityColour : public realm_test::CRealmTest {};

// A force's city colours are its record's colour index converted (the main colour for the piece, the
// light one for the layer), for every index a signed byte holds; a missing force shows no owner.
TEST_F(ForceMapCityColour, EachIndexGivesItsOwnMainAndLightColours)
{
    CForce* force = AddForce(0, 10);
    for (int32_t index = -128; index < 128; ++index) {
        SCOPED_TRACE(index);
        force->pGetRecord()->Set<SForceSaveData::kColor>(index);
        const SCityColor colour = GetForceCityColour(force->eGetNumber());
        EXPECT_TRUE(colour.cPiece == sGetForceMapColour(index, 0));
        EXPECT_TRUE(colour.cLayer == sGetForceMapColour(index, 2));
    }
    // Neighbouring indices differ, so an entry taken from its neighbour shows.
    EXPECT_FALSE(sGetCityColourOfIndex(1).cPiece == sGetCityColourOfIndex(2).cPiece);
    const SCityColor none = GetForceCityColour(static_cast<EForce>(-1));
    EXPECT_TRUE(none.cPiece == kNoOwnerColour);
    EXPECT_TRUE(none.cLayer == kNoOwnerColour);
}

}  // namespace
}  // namespace force_map_rules_test
