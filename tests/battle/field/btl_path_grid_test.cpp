// The path grid: what each terrain kind makes of a node, the tier rings and check zones (also against
// the block-by-block rule on random maps), the enterability rules in their order, the cost classes and
// step costs, the outside-castle flags from the castle masks, and the map-info file's reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "battle/field/btl_path_finder.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "support/battle_field_world.h"

namespace btl_path_grid_test {

using N = SBtlPathNode;
using battle_field_world::CBattleFieldWorld;

constexpr uint32_t kNoFlags = 0;

class PathGridTest : public ::testing::Test {
protected:
    // Node (nx, ny) of the built grid.
    SBtlPathNode& Node(int32_t nx, int32_t ny) { return m_World.Node(nx, ny); }
    bool bRefused(int32_t nx, int32_t ny, const CUnitFormation* unit, uint32_t flags, int32_t level = 0)
    {
        return m_World.Finder().bIsUnenterableWithFlag(&Node(nx, ny), unit, flags, static_cast<EGridLevel>(level));
    }

    CBattleFieldWorld m_World;
};

// Every kind 0..31 (and 32) on a node of its own, with the camps, a fort and a gate standing where the
// kinds 1, 2, 3 and 11 lie: its flags, object, grid level and step level.
TEST_F(PathGridTest, EachTerrainKindGivesItsFlagsObjectAndLevels)
{
    struct SKind {
        uint32_t uiFlags;
        uint32_t uiObject;
        uint32_t uiGrid;
        uint32_t uiStep;
    };
    constexpr uint32_t kOut = N::kFlagOutsideCastle;
    constexpr uint32_t kNone = N::kNoObject;
    const SKind kKinds[33] = {
        {N::kFlagImpassable | N::kFlagSightBlocking | kOut, kNone, 0, 0},
        {N::kFlagHeadQuarters1, 1, 0, 0},
        {N::kFlagHeadQuarters0, 0, 0, 0},
        {N::kFlagFort, 4, 0, 0},
        {0, kNone, 0, 0},
        {0, kNone, 0, 0},
        {N::kFlagTag2000, kNone, 0, 0},
        {N::kFlagTag1000, kNone, 0, 0},
        {N::kFlagImpassable | kOut, kNone, 0, 0},
        {N::kFlagRestricted | N::kFlagSlow, kNone, 2, 4},
        {N::kFlagHighCost, kNone, 0, 0},
        {N::kFlagGate | N::kFlagSlow, 3, 0, 0},
        {N::kFlagGate | N::kFlagImpassable | kOut, kNone, 0, 0},
        {N::kFlagRestricted | N::kFlagTag10000 | N::kFlagSlow, kNone, 1, 3},
        {N::kFlagTag10000 | N::kFlagSlow, kNone, 1, 1},
        {N::kFlagTag10000 | N::kFlagSlow, kNone, 1, 2},
        {N::kFlagTag40000 | N::kFlagSlow, kNone, 2, 1},
        {N::kFlagTag40000 | N::kFlagSlow, kNone, 2, 2},
        {N::kFlagTier2 | N::kFlagTierPassage, kNone, 0, 0},
        {N::kFlagImpassable | kOut, kNone, 0, 0},
        {N::kFlagTier1 | N::kFlagTierPassage, kNone, 0, 0},
        {N::kFlagTag80000 | N::kFlagSlow, kNone, 2, 2},
        {N::kFlagTag80000 | N::kFlagSlow, kNone, 2, 1},
        {N::kFlagHighCost | N::kFlagTag2000, kNone, 0, 0},
        {N::kFlagHighCost | N::kFlagTag1000, kNone, 0, 0},
        {N::kFlagImpassable | N::kFlagTierPassage | kOut, kNone, 0, 0},
        {N::kFlagImpassable | kOut, kNone, 0, 0},
        {N::kFlagRestricted | N::kFlagSlow, kNone, 2, 4},
        {0, kNone, 0, 3},
        {0, kNone, 0, 2},
        {0, kNone, 0, 1},
        {N::kFlagHighCost | N::kFlagRestricted | N::kFlagSlow, kNone, 2, 4},
        {0, kNone, 0, 0},
    };
    // Kind k at node (3 k, 100): apart, so that no zone or ring of one reaches another.
    for (int32_t k = 0; k < 33; ++k) {
        CBattleFieldWorld::Draw(3 * k, 100, 3 * k, 100, static_cast<uint8_t>(k));
    }
    const auto square = [](int32_t k) { return CNPOINT(3 * k + 64, 100 + 64); };
    m_World.PutHeadQuarters(1, square(1) - CNPOINT(3, 3));  // the camp holds the square of kind 1 ...
    m_World.PutHeadQuarters(0, square(2));                  // ... and kind 2 lies in side 0's
    m_World.PutFort(4, square(3) - CNPOINT(5, 5), 1, 0);    // fallen: it makes no check zone
    m_World.PutGate(3, square(11) - CNPOINT(1, 0), 10);
    ASSERT_TRUE(m_World.bBuild());
    constexpr uint32_t kSearchAndZones = N::kFlagCheckZones | N::kFlagOpen | N::kFlagClosed;
    for (int32_t k = 0; k < 33; ++k) {
        SCOPED_TRACE(k);
        const SBtlPathNode& node = Node(3 * k, 100);
        EXPECT_EQ(node.uiFlags & ~kSearchAndZones, kKinds[k].uiFlags);
        EXPECT_EQ(node.uiObject, kKinds[k].uiObject);
        EXPECT_EQ(node.uiGridLevel, kKinds[k].uiGrid);
        EXPECT_EQ(node.uiStepLevel, kKinds[k].uiStep);
        EXPECT_EQ(node.byTerrain, k);
    }
    // Camp squares outside every camp, a fort and a gate square without an object.
    m_World.Objects().SetHeadQuartersBySide(0, nullptr);
    m_World.Objects().SetHeadQuartersBySide(1, nullptr);
    m_World.Objects().SetFort(4, nullptr);
    m_World.Objects().SetGate(3, nullptr);
    ASSERT_TRUE(m_World.bBuild());
    for (int32_t x : {3, 6}) {
        EXPECT_EQ(Node(x, 100).uiFlags & (N::kFlagHeadQuarters0 | N::kFlagHeadQuarters1), 0u);
        EXPECT_EQ(Node(x, 100).uiObject, N::kNoObject);
    }
    EXPECT_EQ(Node(9, 100).uiObject, N::kNoObject);
    EXPECT_EQ(Node(33, 100).uiObject, N::kNoObject);
}

// Tier rings go to the plain neighbours of a tier; check zones go around special squares (a camp's
// only of its side), standing forts (of the fort's side) and steps of two levels or more, on the
// nodes inside the grid's border.
TEST_F(PathGridTest, RingsAndCheckZonesMarkTheBlocksAroundTheirNodes)
{
    CBattleFieldWorld::Draw(10, 10, 10, 10, 20);  // tier 1 ...
    CBattleFieldWorld::Draw(11, 10, 11, 10, 18);  // ... beside tier 2
    CBattleFieldWorld::Draw(30, 30, 37, 37, 1);   // side 1's camp
    m_World.PutHeadQuarters(1, CNPOINT(30 + 64, 30 + 64));
    CBattleFieldWorld::Draw(50, 50, 55, 55, 3);  // a fort of side 0
    m_World.PutFort(0, CNPOINT(50 + 64, 50 + 64), 0, 5);
    CBattleFieldWorld::Draw(70, 70, 70, 70, 28);  // step level 3 beside level 0
    CBattleFieldWorld::Draw(90, 90, 90, 90, 30);  // step level 1: not enough
    CBattleFieldWorld::Draw(0, 60, 0, 60, 19);    // impassable on the border: no zone
    ASSERT_TRUE(m_World.bBuild());

    EXPECT_TRUE(Node(9, 9).isFlag(N::kFlagTier1Ring));
    EXPECT_TRUE(Node(12, 11).isFlag(N::kFlagTier2Ring));
    EXPECT_FALSE(Node(11, 10).isFlag(N::kFlagTier1Ring)) << "a tier takes no ring";
    EXPECT_FALSE(Node(10, 10).isFlag(N::kFlagTier2Ring));
    EXPECT_FALSE(Node(13, 10).isFlag(N::kFlagTier1Ring));
    EXPECT_EQ(Node(9, 9).uiFlags & N::kFlagCheckZones, N::kFlagCheckZones) << "a tier passage zones both sides";

    EXPECT_EQ(Node(29, 29).uiFlags & N::kFlagCheckZones, N::kFlagCheckZone1);
    EXPECT_EQ(Node(33, 33).uiFlags & N::kFlagCheckZones, N::kFlagCheckZone1);
    EXPECT_EQ(Node(28, 28).uiFlags & N::kFlagCheckZones, 0u);
    EXPECT_EQ(Node(56, 56).uiFlags & N::kFlagCheckZones, N::kFlagCheckZone0);
    EXPECT_EQ(Node(69, 71).uiFlags & N::kFlagCheckZones, N::kFlagCheckZones) << "beside a step of three levels";
    EXPECT_EQ(Node(70, 70).uiFlags & N::kFlagCheckZones, N::kFlagCheckZones);
    EXPECT_EQ(Node(89, 89).uiFlags & N::kFlagCheckZones, 0u) << "beside a step of one level";
    EXPECT_EQ(Node(1, 60).uiFlags & N::kFlagCheckZones, 0u) << "the border node zones nothing";

    // A fallen fort zones nothing; a standing one of side 1 zones side 1's check zone.
    m_World.PutFort(0, CNPOINT(50 + 64, 50 + 64), 0, 0);
    ASSERT_TRUE(m_World.bBuild());
    EXPECT_EQ(Node(52, 52).uiFlags & N::kFlagCheckZones, 0u);
    m_World.PutFort(0, CNPOINT(50 + 64, 50 + 64), 1, 5);
    ASSERT_TRUE(m_World.bBuild());
    EXPECT_EQ(Node(52, 52).uiFlags & N::kFlagCheckZones, N::kFlagCheckZone1);
}

// Random maps of step levels 0 to 4 with special squares, camp, fort and gate squares and a standing
// camp and fort among them, patches of one level and single squares alike, up to the grid's border:
// every node's check zones are those the rule gives when each inside node's block is compared square
// by square; so again over the same squares once the camp has moved and the fort has fallen.
TEST_F(PathGridTest, CheckZonesOfRandomStepsAreThoseOfTheBlockByBlockRule)
{
    // Kinds: plain (level 0), levels 1, 2, 3, slow level 4 (special), high cost, impassable, fort, camp,
    // gate.
    constexpr uint8_t kKinds[] = {4, 4, 4, 30, 29, 28, 27, 10, 26, 3, 1, 11};
    constexpr int32_t kSide = CBtlPathFinder::kNodeSide;
    const auto expectRule = [&]() {
        std::vector<uint32_t> expected(static_cast<size_t>(kSide * kSide), 0);
        constexpr uint32_t kSpecial = N::kFlagImpassable | N::kFlagSlow | N::kFlagHeadQuarters0 |
                                      N::kFlagHeadQuarters1 | N::kFlagGate | N::kFlagTierPassage;
        for (int32_t nx = 1; nx < kSide - 1; ++nx) {
            for (int32_t ny = 1; ny < kSide - 1; ++ny) {
                const SBtlPathNode& centre = Node(nx, ny);
                const CBtlObjFort* fort = centre.isFlag(N::kFlagFort)
                                              ? m_World.Objects().pcGetFort(static_cast<int32_t>(centre.uiObject))
                                              : nullptr;
                const bool standing = fort != nullptr && fort->nGetEndurance() > 0;
                const uint32_t camp = centre.isFlag(N::kFlagHeadQuarters0)   ? N::kFlagCheckZone0
                                      : centre.isFlag(N::kFlagHeadQuarters1) ? N::kFlagCheckZone1
                                                                              : N::kFlagCheckZones;
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    for (int32_t dy = -1; dy <= 1; ++dy) {
                        const int32_t apart = static_cast<int32_t>(Node(nx + dx, ny + dy).uiStepLevel) -
                                              static_cast<int32_t>(centre.uiStepLevel);
                        expected[static_cast<size_t>((nx + dx) * kSide + ny + dy)] |=
                            centre.isFlag(kSpecial)     ? camp
                            : standing                  ? (fort->eGetBattleSide() == 0 ? N::kFlagCheckZone0
                                                                                       : N::kFlagCheckZone1)
                            : apart >= 2 || apart <= -2 ? N::kFlagCheckZones
                                                        : 0;
                    }
                }
            }
        }
        int32_t zoned = 0;
        int32_t wrong = 0;
        for (int32_t nx = 0; nx < kSide; ++nx) {
            for (int32_t ny = 0; ny < kSide; ++ny) {
                const uint32_t want = expected[static_cast<size_t>(nx * kSide + ny)];
                const uint32_t got = Node(nx, ny).uiFlags & N::kFlagCheckZones;
                zoned += want != 0 ? 1 : 0;
                if (got != want && ++wrong <= 5) {
                    ADD_FAILURE() << "node (" << nx << ", " << ny << "): " << got << " against " << want;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(zoned, 1000);
        EXPECT_LT(zoned, kSide * kSide - 1000);
    };
    std::mt19937 random(62);
    for (int32_t map = 0; map < 6; ++map) {
        SCOPED_TRACE(map);
        std::uniform_int_distribution<size_t> kind(0, sizeof(kKinds) - 1);
        std::uniform_int_distribution<int32_t> size(0, map % 3 == 0 ? 0 : 6);
        CBattleFieldWorld::DrawAll(4);
        for (int32_t patch = 0; patch < 3000; ++patch) {
            std::uniform_int_distribution<int32_t> place(0, kSide - 1);
            const int32_t x = place(random);
            const int32_t y = place(random);
            CBattleFieldWorld::Draw(x, y, std::min(x + size(random), kSide - 1), std::min(y + size(random), kSide - 1),
                                    kKinds[kind(random)]);
        }
        m_World.PutHeadQuarters(map % 2, CNPOINT(60 + 64, 60 + 64));
        m_World.PutFort(0, CNPOINT(40 + 64, 40 + 64), map % 2, 5);
        ASSERT_TRUE(m_World.bBuild());
        expectRule();
        SCOPED_TRACE("the camp moved, the fort fallen");
        m_World.PutHeadQuarters(map % 2, CNPOINT(64, 64));
        m_World.PutFort(0, CNPOINT(40 + 64, 40 + 64), map % 2, 0);
        ASSERT_TRUE(m_World.bBuild());
        expectRule();
    }
}

// The rules in their order, each where the one before it lets the node through: impassable; a seen
// enemy with 0x200 (not for a unit passing through); middle cost with 0x10; outside the check zones;
// gates with 0x100; step levels with 0x40; no unit; restricted ground; tiers; camps; forts.
TEST_F(PathGridTest, TheEnterabilityRulesApplyInTheirOrder)
{
    CBattleFieldWorld::Draw(10, 10, 10, 10, 12);                                   // gate, impassable
    CBattleFieldWorld::Draw(20, 20, 20, 20, 9);                                    // restricted (level 4)
    CBattleFieldWorld::Draw(30, 30, 31, 31, 11);                                   // a gate
    m_World.PutGate(1, CNPOINT(30 + 64, 30 + 64), 100);
    CBattleFieldWorld::Draw(40, 40, 40, 40, 20);                                   // tier 1
    CBattleFieldWorld::Draw(50, 50, 57, 57, 2);                                    // side 0's camp
    m_World.PutHeadQuarters(0, CNPOINT(50 + 64, 50 + 64));
    CBattleFieldWorld::Draw(70, 70, 75, 75, 3);                                    // side 1's fort
    m_World.PutFort(2, CNPOINT(70 + 64, 70 + 64), 1, 5);
    CBattleFieldWorld::Draw(90, 90, 90, 90, 30);                                   // level 1 ...
    CBattleFieldWorld::Draw(91, 90, 91, 90, 29);                                   // level 2 ...
    CBattleFieldWorld::Draw(92, 90, 92, 90, 28);                                   // level 3, zoned
    ASSERT_TRUE(m_World.bBuild());
    CUnitFormation& attacker = m_World.Unit(3);   // side 0
    CUnitFormation& defender = m_World.Unit(20);  // side 1
    // Arm 0 may enter restricted ground, arm 1 may not.
    CHeikaElement* arms = g_GameData.cGetHeikaElement();
    arms->Bind();
    arms->SetLoadedCount(2);
    arms->pGetRecord(0)->Set<SHeikaSaveData::kTerrainFlags>(2);
    arms->pGetRecord(1)->Set<SHeikaSaveData::kTerrainFlags>(0);
    attacker.SetHeika(static_cast<EHeika>(1));
    defender.SetHeika(static_cast<EHeika>(0));
    using F = CBtlPathFinder;

    // 1. Impassable, whatever the unit and flags.
    for (uint32_t flags : {kNoFlags, 0x7FFFu}) {
        EXPECT_TRUE(bRefused(10, 10, nullptr, flags));
        EXPECT_TRUE(bRefused(10, 10, &defender, flags));
    }
    // 2. A seen enemy on the node, with 0x200: the enemy alone must be seen, and a unit passing
    // through does not mind.
    Node(60, 10).AddInfo(SUnitInfo::eINFO_OWN, defender.nGetUnitID());
    EXPECT_FALSE(bRefused(60, 10, &attacker, F::kPathEnemyRefused)) << "not seen";
    m_World.Units().SetSeenMask(0, 1u << defender.nGetUnitID());
    EXPECT_TRUE(bRefused(60, 10, &attacker, F::kPathEnemyRefused));
    EXPECT_FALSE(bRefused(60, 10, &attacker, kNoFlags));
    EXPECT_FALSE(bRefused(60, 10, &defender, F::kPathEnemyRefused)) << "its own side";
    attacker.SetPassThrough(true);
    EXPECT_FALSE(bRefused(60, 10, &attacker, F::kPathEnemyRefused));
    attacker.SetPassThrough(false);
    // 3. Middle cost refused with 0x10: a slow node costs middle with 0x1.
    EXPECT_TRUE(bRefused(20, 20, nullptr, F::kPathMiddleRefused | F::kPathSlowMiddle));
    EXPECT_FALSE(bRefused(20, 20, nullptr, F::kPathSlowMiddle));
    // 4. Outside the check zones everything else is enterable: the fort's plain neighbour.
    EXPECT_FALSE(bRefused(80, 80, &attacker, 0x7FFFu & ~(F::kPathMiddleRefused | F::kPathEnemyRefused)));
    // 5. Gates with 0x100: the gate's side passes, the other side (asked for nobody) does not, any
    // side once it is broken.
    EXPECT_TRUE(bRefused(30, 30, &attacker, F::kPathGates));
    EXPECT_TRUE(bRefused(30, 30, nullptr, F::kPathGates));
    EXPECT_FALSE(bRefused(30, 30, &defender, F::kPathGates));
    EXPECT_FALSE(bRefused(30, 30, &attacker, kNoFlags));
    m_World.Objects().pcGetGate(1)->SetEndurance(0);
    EXPECT_FALSE(bRefused(30, 30, &attacker, F::kPathGates));
    // 6. Step levels with 0x40: from level 0 one level up, not two.
    EXPECT_FALSE(bRefused(90, 90, nullptr, F::kPathStepLevels, 0));
    EXPECT_TRUE(bRefused(91, 90, nullptr, F::kPathStepLevels, 0));
    EXPECT_FALSE(bRefused(91, 90, nullptr, kNoFlags, 0));
    EXPECT_FALSE(bRefused(92, 90, nullptr, F::kPathStepLevels, 4));
    // 7. Nobody enters the rest: restricted ground, tiers, camps, forts.
    for (auto [x, y] : {std::pair{20, 20}, std::pair{40, 40}, std::pair{52, 52}, std::pair{72, 72}}) {
        EXPECT_FALSE(bRefused(x, y, nullptr, F::kPathNoTierPassage)) << x;
    }
    // 8. Restricted ground: by the arm's ability.
    EXPECT_TRUE(bRefused(20, 20, &attacker, kNoFlags));
    EXPECT_FALSE(bRefused(20, 20, &defender, kNoFlags));
    // 9. Tiers: with 0x800; with 0x1000 unless the unit's path runs over them (its row trail marks it).
    EXPECT_FALSE(bRefused(40, 40, &attacker, kNoFlags));
    EXPECT_TRUE(bRefused(40, 40, &attacker, F::kPathNoTierPassage));
    EXPECT_TRUE(bRefused(40, 40, &attacker, F::kPathTierPassageByUnit));
    attacker.SetState(CUnitFormation::kUnitSpecialPath);
    EXPECT_FALSE(bRefused(40, 40, &attacker, F::kPathTierPassageByUnit));
    EXPECT_TRUE(bRefused(40, 40, &attacker, F::kPathNoTierPassage));
    // 10. Camps: only their own side.
    EXPECT_FALSE(bRefused(52, 52, &attacker, kNoFlags));
    EXPECT_TRUE(bRefused(52, 52, &defender, kNoFlags));
    // 11. Forts: not a standing enemy fort; a fallen one lets everybody in.
    EXPECT_TRUE(bRefused(72, 72, &attacker, kNoFlags));
    EXPECT_FALSE(bRefused(72, 72, &defender, kNoFlags));
    m_World.Objects().pcGetFort(2)->SetEndurance(0);
    ASSERT_TRUE(m_World.bBuild());
    EXPECT_FALSE(bRefused(72, 72, &attacker, kNoFlags));
    m_World.Objects().pcGetFort(2)->SetEndurance(1);
    ASSERT_TRUE(m_World.bBuild());
    EXPECT_TRUE(bRefused(72, 72, &attacker, kNoFlags));
    arms->pGetRecord(0)->Set<SHeikaSaveData::kTerrainFlags>(0);
    arms->SetLoadedCount(0);
}

// Step costs: the centres' distance (51,200 straight, 72,406 diagonal), x 8 into a middle-cost node,
// x 256 into a high-cost one; the middle-cost rules by the zone's units and the path flags.
TEST_F(PathGridTest, StepCostsFollowTheCostClasses)
{
    CBattleFieldWorld::Draw(11, 10, 11, 10, 10);  // high cost
    CBattleFieldWorld::Draw(10, 11, 10, 11, 16);  // slow
    CBattleFieldWorld::Draw(30, 30, 31, 31, 11);  // a gate of side 1
    m_World.PutGate(0, CNPOINT(30 + 64, 30 + 64), 100);
    ASSERT_TRUE(m_World.bBuild());
    CBtlPathFinder& finder = m_World.Finder();
    using F = CBtlPathFinder;
    const auto cost = [&](int32_t x, int32_t y, const CUnitFormation* unit, uint32_t flags) {
        return finder.unGetNodeCost(&Node(10, 10), &Node(x, y), unit, flags);
    };
    EXPECT_EQ(cost(9, 10, nullptr, kNoFlags), 51200u);
    EXPECT_EQ(cost(9, 9, nullptr, kNoFlags), 72406u);
    EXPECT_EQ(cost(11, 10, nullptr, kNoFlags), 256u * 51200u);
    EXPECT_EQ(cost(10, 11, nullptr, kNoFlags), 51200u);
    EXPECT_EQ(cost(10, 11, nullptr, F::kPathSlowMiddle), 8u * 51200u);
    EXPECT_EQ(finder.unGetHeuristic(CNPOINT(0, 0), CNPOINT(3 * 51200, 4 * 51200)), 5u * 51200u);

    // A closed gate: middle with 0x2000, high with 0x4000, for a side it does not let through.
    CUnitFormation& attacker = m_World.Unit(1);
    CUnitFormation& defender = m_World.Unit(17);
    EXPECT_TRUE(finder.bIsMiddleCost(&Node(30, 30), &attacker, F::kPathClosedGateMiddle));
    EXPECT_FALSE(finder.bIsMiddleCost(&Node(30, 30), &defender, F::kPathClosedGateMiddle));
    EXPECT_TRUE(finder.bIsHighCost(&Node(30, 30), &attacker, F::kPathClosedGateHigh));
    EXPECT_FALSE(finder.bIsHighCost(&Node(30, 30), &attacker, kNoFlags));

    // The zone's units: unit 1 targets unit 18; unit 2 is its side's, unit 18 and unit 19 the enemy's.
    attacker.SetTargetMask(1u << 18);
    m_World.Units().SetSeenMask(0, 1u << 19);
    struct SCase {
        const char* pszWhat;
        uint32_t uiZone;
        uint32_t uiFlags;
        bool bMiddle;
    };
    const SCase kCases[] = {
        {"an empty zone", 0, 0xF, false},
        {"a seen enemy with 0x2", 1u << 19, F::kPathEnemyZoneMiddle, true},
        {"an unseen enemy with 0x2", 1u << 18, F::kPathEnemyZoneMiddle, false},
        {"another own unit with 0x4 and 0x8", 1u << 2, F::kPathTargetZoneMiddle | F::kPathOwnZoneMiddle, true},
        {"itself alone with 0x4 and 0x8", 1u << 1, F::kPathTargetZoneMiddle | F::kPathOwnZoneMiddle, false},
        {"a target with 0x4", 1u << 18, F::kPathTargetZoneMiddle, true},
        {"an own unit with 0x4", 1u << 2, F::kPathTargetZoneMiddle, false},
        {"an own unit with 0x8", 1u << 2, F::kPathOwnZoneMiddle, true},
        {"an own unit and a target with 0x8", 1u << 2 | 1u << 18, F::kPathOwnZoneMiddle, false},
        {"units but no flag", 1u << 2 | 1u << 19, kNoFlags, false},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        Node(50, 50).puiUnitMasks[SUnitInfo::eINFO_ZONE] = c.uiZone;
        EXPECT_EQ(finder.bIsMiddleCost(&Node(50, 50), &attacker, c.uiFlags), c.bMiddle);
        EXPECT_FALSE(finder.bIsMiddleCost(&Node(50, 50), nullptr, c.uiFlags)) << "nobody";
    }
    attacker.SetPassThrough(true);
    EXPECT_FALSE(finder.bIsMiddleCost(&Node(10, 11), &attacker, F::kPathSlowMiddle)) << "passing through";
}

// The castle masks hold one bit per set of broken gates: with gate 1 fallen alone, the nodes whose
// mask has bit 2 become outside the castle; the flags stay when the gate stands again.
TEST_F(PathGridTest, AFallenGateFlagsTheNodesOfItsSetOfBrokenGates)
{
    m_World.PutGate(0, CNPOINT(64, 64), 100);
    CBtlObjDoor& gate1 = m_World.PutGate(1, CNPOINT(66, 64), 100);
    std::vector<uint8_t> info(CBtlPathFinder::kMapInfoBytes, 0);
    const auto mask = [&](int32_t node, uint16_t bits) {
        info[CBtlPathFinder::kCastleMaskAt + 2 * node] = static_cast<uint8_t>(bits >> 8);
        info[CBtlPathFinder::kCastleMaskAt + 2 * node + 1] = static_cast<uint8_t>(bits);
    };
    mask(5 * 128 + 5, 1u << 2);
    mask(6 * 128 + 6, 1u << 1);
    mask(7 * 128 + 7, 1u << 0);
    ASSERT_TRUE(m_World.bBuild(info));
    EXPECT_TRUE(Node(7, 7).isFlag(N::kFlagOutsideCastle)) << "every gate standing";
    EXPECT_FALSE(Node(5, 5).isFlag(N::kFlagOutsideCastle));
    gate1.SetEndurance(0);
    m_World.Finder().UpdateOutsideCastle();
    EXPECT_TRUE(Node(5, 5).isFlag(N::kFlagOutsideCastle));
    EXPECT_FALSE(Node(6, 6).isFlag(N::kFlagOutsideCastle));
    gate1.SetEndurance(100);
    m_World.Finder().UpdateOutsideCastle();
    EXPECT_TRUE(Node(5, 5).isFlag(N::kFlagOutsideCastle));
    EXPECT_EQ(m_World.Finder().wGetCastleMask(5 * 128 + 5), 1u << 2);
}

// The map-info file: its areas name their nodes (a byte of 128 or more names none); a short file is
// refused and changes no table.
TEST_F(PathGridTest, TheMapInfoFileNamesAreasAndAShortOneChangesNothing)
{
    std::vector<uint8_t> info(CBtlPathFinder::kMapInfoBytes, 0);
    const auto area = [&](int32_t a, uint8_t x, uint8_t y) {
        info[2 * a] = x;
        info[2 * a + 1] = y;
    };
    area(0, 3, 4);
    area(1, 128, 4);
    area(2, 5, 200);
    area(1023, 127, 127);
    info[CBtlPathFinder::kRegionAt + 9 * 128 + 9] = 7;
    ASSERT_TRUE(m_World.bBuild(info));
    EXPECT_EQ(m_World.Finder().psGetAreaNode(0), &Node(3, 4));
    EXPECT_EQ(m_World.Finder().psGetAreaNode(1), nullptr);
    EXPECT_EQ(m_World.Finder().psGetAreaNode(2), nullptr);
    EXPECT_EQ(m_World.Finder().psGetAreaNode(1023), &Node(127, 127));
    EXPECT_EQ(*Node(9, 9).pbyRegion, 7);

    std::vector<uint8_t> other(CBtlPathFinder::kMapInfoBytes - 1, 0x11);
    ovra::CByteArrayInputStream stream;
    ASSERT_TRUE(stream.Open(other.data(), 0, static_cast<uint32_t>(other.size())));
    EXPECT_FALSE(m_World.Finder().bReadMapInfo(&stream, static_cast<uint32_t>(other.size())));
    EXPECT_EQ(*Node(9, 9).pbyRegion, 7);
    EXPECT_EQ(m_World.Finder().wGetCastleMask(0), 0u);
}

// A node's unit masks by kind: a unit's bit, any unit of a side, a side leaving one unit out.
TEST_F(PathGridTest, UnitMasksAnswerByUnitAndSide)
{
    ASSERT_TRUE(m_World.bBuild());
    SBtlPathNode& node = Node(40, 40);
    node.AddInfo(SUnitInfo::eINFO_LINE1, 17);
    EXPECT_TRUE(node.bIsInfo(SUnitInfo::eINFO_LINE1, 17));
    EXPECT_FALSE(node.bIsInfo(SUnitInfo::eINFO_LINE0, 17));
    EXPECT_TRUE(node.bIsInfo(SUnitInfo::eINFO_LINE1, static_cast<EBTL_SIDE>(1)));
    EXPECT_FALSE(node.bIsInfo(SUnitInfo::eINFO_LINE1, static_cast<EBTL_SIDE>(0)));
    EXPECT_FALSE(node.bIsInfo(SUnitInfo::eINFO_LINE1, static_cast<EBTL_SIDE>(1), 17));
    node.AddInfo(SUnitInfo::eINFO_LINE1, 31);
    EXPECT_TRUE(node.bIsInfo(SUnitInfo::eINFO_LINE1, static_cast<EBTL_SIDE>(1), 17));
    EXPECT_FALSE(node.bIsInfo(SUnitInfo::eINFO_LINE1, static_cast<EBTL_SIDE>(2)));
    m_World.Finder().ClearUnitMap();
    EXPECT_EQ(node.uiGetInfo(SUnitInfo::eINFO_LINE1), 0u);
}

}  // namespace btl_path_grid_test
