// The path finder's queries: line tests, enterable, around and warp points, units counted along a
// line, the unit map's zones, attack lines and area distances.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_path_finder.h"
#include "support/battle_field_world.h"

namespace btl_path_query_test {

using N = SBtlPathNode;
using F = CBtlPathFinder;
using battle_field_world::CBattleFieldWorld;

constexpr uint32_t kNoFlags = 0;

constexpr auto ptAt = &CBattleFieldWorld::ptCentre;
CNPOINT ptCorner(int32_t nx, int32_t ny) { return CNPOINT((nx + 64) * 51200, (ny + 64) * 51200); }

class PathQueryTest : public ::testing::Test {
protected:
    CBtlPathFinder& Finder() { return m_World.Finder(); }
    SBtlPathNode& Node(int32_t nx, int32_t ny) { return m_World.Node(nx, ny); }
    void Build() { ASSERT_TRUE(m_World.bBuild()); }
    // A soldier standing on node (nx, ny).
    CUnitSoldier& Soldier(int32_t n, int32_t nx, int32_t ny)
    {
        m_aSoldiers[n].SetMilliMeterPos(ptAt(nx, ny));
        m_aSoldiers[n].SetBtlPathNode(&Node(nx, ny));
        return m_aSoldiers[n];
    }

    CBattleFieldWorld m_World;
    CUnitSoldier m_aSoldiers[2];
};

// A line is blocked at its first refused sample (its square corner comes out), clear to its end (b
// comes out); within one node the node alone decides and nothing comes out. A soldier's step looks at
// the square it steps into only.
TEST_F(PathQueryTest, LinesAreBlockedAtTheirFirstRefusedSample)
{
    CBattleFieldWorld::Draw(20, 5, 20, 30, 26);
    Build();
    CNPOINT out(7, 7);
    EXPECT_TRUE(Finder().bIsCrossUnenterable(ptAt(10, 10), ptAt(30, 10), &out, nullptr, kNoFlags));
    EXPECT_EQ(out, ptCorner(20, 10));
    EXPECT_FALSE(Finder().bIsCrossUnenterable(ptAt(10, 10), ptAt(18, 40), &out, nullptr, kNoFlags));
    EXPECT_EQ(out, ptAt(18, 40));
    out = CNPOINT(7, 7);
    EXPECT_TRUE(Finder().bIsCrossUnenterable(ptAt(20, 10), ptAt(20, 10) + CNPOINT(900, 0), &out, nullptr, kNoFlags));
    EXPECT_FALSE(Finder().bIsCrossUnenterable(ptAt(21, 10), ptAt(21, 10), &out, nullptr, kNoFlags));
    EXPECT_EQ(out, CNPOINT(7, 7));

    EXPECT_FALSE(Finder().bIsCrossUnenterableForSoldier(ptAt(20, 10), ptAt(20, 10) + CNPOINT(100, 0), nullptr, kNoFlags))
        << "one square";
    EXPECT_TRUE(Finder().bIsCrossUnenterableForSoldier(ptAt(19, 10), ptAt(20, 10), nullptr, kNoFlags));
    EXPECT_FALSE(Finder().bIsCrossUnenterableForSoldier(ptAt(20, 10), ptAt(21, 10), nullptr, kNoFlags));
    EXPECT_TRUE(Finder().bIsCrossUnenterableForSoldierSq(CNPOINT(19 + 64, 10 + 64), ptAt(20, 10), nullptr, kNoFlags));
}

// Enterable points: towards a reference from a blocked point (the first enterable sample's corner, the
// reference when the whole line is blocked), and the last enterable point before a block.
TEST_F(PathQueryTest, EnterablePointsAlongALine)
{
    CBattleFieldWorld::Draw(20, 5, 25, 30, 26);
    Build();
    EXPECT_EQ(Finder().ptSearchEnterable(ptAt(10, 10), ptAt(40, 10), nullptr, kNoFlags), ptAt(10, 10));
    EXPECT_EQ(Finder().ptSearchEnterable(ptAt(23, 10), ptAt(10, 10), nullptr, kNoFlags), ptCorner(19, 10));
    EXPECT_EQ(Finder().ptSearchEnterable(ptAt(23, 10), ptAt(21, 10), nullptr, kNoFlags), ptAt(21, 10))
        << "the whole line blocked: the reference itself";

    EXPECT_EQ(Finder().ptSearchEnterableReverse(ptAt(10, 10), ptAt(40, 10), nullptr, kNoFlags), ptCorner(19, 10));
    EXPECT_EQ(Finder().ptSearchEnterableReverse(ptAt(20, 10), ptAt(40, 10), nullptr, kNoFlags), ptAt(40, 10))
        << "the first sample (a's own node) blocked: b";
    EXPECT_EQ(Finder().ptSearchEnterableReverse(ptAt(10, 10), ptAt(10, 40), nullptr, kNoFlags), ptAt(10, 10))
        << "the whole line clear: a";
    EXPECT_EQ(Finder().ptSearchEnterableReverse(ptAt(10, 10), ptAt(10, 10), nullptr, kNoFlags), ptAt(10, 10));
}

// An enterable point around a blocked one: towards the commander when that is within two squares, else
// the first enterable neighbour in its order, else (-1, -1).
TEST_F(PathQueryTest, EnterablePointsAroundABlockedOne)
{
    CBattleFieldWorld::Draw(20, 20, 24, 24, 26);
    CBattleFieldWorld::Draw(50, 50, 52, 52, 26);
    CBattleFieldWorld::Draw(52, 51, 52, 51, 4);  // the neighbours (+1, 0) and (0, +1) of the middle open
    CBattleFieldWorld::Draw(51, 52, 51, 52, 4);
    Build();
    CUnitFormation& unit = m_World.Unit(0);
    m_World.Commander(0).SetMilliMeterPos(ptAt(22, 30));
    EXPECT_EQ(Finder().ptSearchEntarableAround(ptAt(10, 10), &unit, kNoFlags), ptAt(10, 10));
    EXPECT_EQ(Finder().ptSearchEntarableAround(ptAt(22, 24), &unit, kNoFlags), ptCorner(22, 25));
    // From the middle of the block the commander's line ends too far, and every neighbour is blocked.
    EXPECT_EQ(Finder().ptSearchEntarableAround(ptAt(22, 22), &unit, kNoFlags), CNPOINT(-1, -1));
    EXPECT_EQ(Finder().ptSearchEntarableAround(ptAt(51, 51), nullptr, kNoFlags), ptAt(52, 51)) << "(+1, 0) first";
}

// A warp point: the first passable square in each direction in turn within four squares; a restricted
// or tier-passage square gives a direction up at once.
TEST_F(PathQueryTest, WarpPointsGiveUpADirectionAtRestrictedGround)
{
    CBattleFieldWorld::Draw(40, 40, 44, 44, 26);
    CBattleFieldWorld::Draw(43, 42, 43, 42, 9);  // restricted in direction (+1, 0)
    Build();
    const CNPOINT middle(42 + 64, 42 + 64);
    EXPECT_EQ(Finder().ptSearchWarpPoint(middle), middle + CNPOINT(0, 3));
    CBattleFieldWorld::Draw(43, 42, 43, 42, 26);
    Build();
    EXPECT_EQ(Finder().ptSearchWarpPoint(middle), middle + CNPOINT(3, 0));
    CBattleFieldWorld::Draw(30, 30, 54, 54, 26);
    Build();
    EXPECT_EQ(Finder().ptSearchWarpPoint(middle), middle) << "nothing within four squares";
}

// Units along a line: the samples whose line mask holds a unit of the side other than the asking
// unit, each node once; with visible-only, a sample whose first standing unit the viewing side does not
// see does not count.
TEST_F(PathQueryTest, UnitsAlongALineAreCountedPerSample)
{
    Build();
    CUnitFormation& asking = m_World.Unit(2);
    for (int32_t x : {12, 14, 15}) {
        Node(x, 10).AddInfo(SUnitInfo::eINFO_LINE1, 18);
    }
    Node(13, 10).AddInfo(SUnitInfo::eINFO_LINE1, 2);
    Node(16, 10).AddInfo(SUnitInfo::eINFO_LINE1, 3);
    EXPECT_EQ(Finder().nSearchNodeNumUnitExist(ptAt(10, 10), ptAt(20, 10), 1, &asking, 0), 3);
    EXPECT_EQ(Finder().nSearchNodeNumUnitExist(ptAt(10, 10), ptAt(20, 10), 0, &asking, 0), 1) << "not itself";
    EXPECT_EQ(Finder().nSearchNodeNumUnitExist(ptAt(10, 10), ptAt(10, 10), 1, &asking, 0), 0);
    m_World.Units().SetUnit(18, &m_World.Unit(18));
    m_World.Units().SetSeenMask(0, ~(1u << 18));
    m_World.Units().SetSeenMask(1, ~(1u << 18));
    EXPECT_EQ(Finder().nSearchNodeNumUnitExist(ptAt(10, 10), ptAt(20, 10), 1, &asking, 1), 0);
    m_World.Unit(18).SetState(0x100);  // gone: it no longer hides the sample
    EXPECT_EQ(Finder().nSearchNodeNumUnitExist(ptAt(10, 10), ptAt(20, 10), 1, &asking, 1), 3);
}

// The unit map: lines set a unit's bit along them; the zone is the 5 x 5 block of same step level
// around each node with units, the node's own mask its units; a node on another level adds nothing to
// its neighbours' zones.
TEST_F(PathQueryTest, TheUnitMapDerivesZonesFromTheLines)
{
    CBattleFieldWorld::Draw(40, 40, 40, 40, 30);  // step level 1
    Build();
    Finder().SetUnitInfoOneLine(SUnitInfo::eINFO_LINE0, ptAt(10, 10), ptAt(13, 10), &m_World.Unit(5));
    EXPECT_TRUE(Node(10, 10).bIsInfo(SUnitInfo::eINFO_LINE0, 5)) << "the first sample falls on the start";
    EXPECT_FALSE(Node(14, 10).bIsInfo(SUnitInfo::eINFO_LINE0, 5));
    EXPECT_TRUE(Node(11, 10).bIsInfo(SUnitInfo::eINFO_LINE0, 5));
    EXPECT_TRUE(Node(13, 10).bIsInfo(SUnitInfo::eINFO_LINE0, 5));
    Node(40, 40).AddInfo(SUnitInfo::eINFO_LINE1, 20);
    Finder().CreateUnitMap();
    EXPECT_EQ(Node(11, 12).uiGetInfo(SUnitInfo::eINFO_ZONE), 1u << 5);
    EXPECT_EQ(Node(15, 12).uiGetInfo(SUnitInfo::eINFO_ZONE), 1u << 5);
    EXPECT_EQ(Node(16, 12).uiGetInfo(SUnitInfo::eINFO_ZONE), 0u);
    EXPECT_EQ(Node(12, 10).uiGetInfo(SUnitInfo::eINFO_OWN), 1u << 5);
    EXPECT_EQ(Node(12, 11).uiGetInfo(SUnitInfo::eINFO_OWN), 0u);
    EXPECT_EQ(Node(41, 41).uiGetInfo(SUnitInfo::eINFO_ZONE), 0u) << "another step level";
    EXPECT_EQ(Node(40, 40).uiGetInfo(SUnitInfo::eINFO_ZONE), 1u << 20);
    EXPECT_EQ(Node(40, 40).uiGetInfo(SUnitInfo::eINFO_OWN), 1u << 20);
    // Units on the grid's two outer rows make no zones.
    Node(1, 50).AddInfo(SUnitInfo::eINFO_LINE1, 6);
    Finder().CreateUnitMap();
    EXPECT_EQ(Node(2, 50).uiGetInfo(SUnitInfo::eINFO_ZONE), 0u);
}

// The unit map's clears and derivation look only at the lines of nodes written since their clear: over
// rounds of writes on random nodes of every line (the grid's edges too, several step levels), the
// derivation gives what the rule gives over the whole table, and a clear leaves every mask of every
// node 0, the zones it derived included; a write made while the path finder is not the battle's is
// still cleared and derived.
TEST_F(PathQueryTest, TheUnitMapsWrittenLinesAreTheWholeTables)
{
    CBattleFieldWorld::Draw(30, 0, 60, 127, 30);  // step level 1
    CBattleFieldWorld::Draw(90, 0, 95, 127, 29);  // step level 2
    Build();
    constexpr int32_t kSide = CBtlPathFinder::kNodeSide;
    using Table = std::vector<std::array<uint32_t, SUnitInfo::eINFO_NUM>>;
    const auto read = [&] {
        Table table(CBtlPathFinder::kNodeNum);
        for (int32_t i = 0; i < CBtlPathFinder::kNodeNum; ++i) {
            for (int32_t k = 0; k < SUnitInfo::eINFO_NUM; ++k) {
                table[i][k] = Node(i / kSide, i % kSide).uiGetInfo(static_cast<SUnitInfo::eINFO>(k));
            }
        }
        return table;
    };
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int32_t round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        for (int32_t w = 0; w < 40 + round * 30; ++w) {
            const int32_t nx = w < 4 ? std::array<int32_t, 4>{0, 1, 126, 127}[w] : static_cast<int32_t>(next(kSide));
            Node(nx, static_cast<int32_t>(next(kSide)))
                .AddInfo(static_cast<SUnitInfo::eINFO>(next(SUnitInfo::eINFO_NUM)), static_cast<int32_t>(next(32)));
        }
        // The rule over the whole table: every inside node standing units (lines 0 and 1) adds them to
        // the zones of the 5 x 5 block of its step level and to its own mask.
        Table expected = read();
        const Table before = expected;
        for (int32_t nx = 2; nx < kSide - 2; ++nx) {
            for (int32_t ny = 2; ny < kSide - 2; ++ny) {
                const uint32_t standing = before[nx * kSide + ny][SUnitInfo::eINFO_LINE0] |
                                          before[nx * kSide + ny][SUnitInfo::eINFO_LINE1];
                for (int32_t dx = -2; dx <= 2 && standing != 0; ++dx) {
                    for (int32_t dy = -2; dy <= 2; ++dy) {
                        if (Node(nx + dx, ny + dy).uiStepLevel == Node(nx, ny).uiStepLevel) {
                            expected[(nx + dx) * kSide + ny + dy][SUnitInfo::eINFO_ZONE] |= standing;
                        }
                    }
                }
                expected[nx * kSide + ny][SUnitInfo::eINFO_OWN] |= standing;
            }
        }
        Finder().CreateUnitMap();
        ASSERT_TRUE(read() == expected);
        if (round % 2 == 1) {
            continue;  // a derivation over masks already derived once
        }
        Finder().ClearUnitMap();
        ASSERT_TRUE(read() == Table(CBtlPathFinder::kNodeNum)) << "every mask 0 after the clear";
    }
    // A new build starts from masks all 0.
    Node(77, 3).AddInfo(SUnitInfo::eINFO_SPARE, 4);
    Build();
    EXPECT_TRUE(read() == Table(CBtlPathFinder::kNodeNum));
    // Units written while another path finder (or none) is the battle's.
    CBtlPathFinder* const battle = g_pBtlPathFinder;
    const auto other = std::make_unique<CBtlPathFinder>();
    g_pBtlPathFinder = other.get();
    Node(70, 70).AddInfo(SUnitInfo::eINFO_LINE0, 3);
    g_pBtlPathFinder = nullptr;
    Node(100, 9).AddInfo(SUnitInfo::eINFO_LINE1, 21);
    g_pBtlPathFinder = battle;
    Finder().CreateUnitMap();
    EXPECT_EQ(Node(72, 72).uiGetInfo(SUnitInfo::eINFO_ZONE), 1u << 3);
    EXPECT_EQ(Node(98, 7).uiGetInfo(SUnitInfo::eINFO_ZONE), 1u << 21);
    Finder().ClearUnitMap();
    EXPECT_TRUE(read() == Table(CBtlPathFinder::kNodeNum));
}

// Direct attacks: sight-blocking ground in a check zone stops them, outside every zone it does not;
// tier passages and restricted ground on the way need an end on them; ends more than one step level
// apart refuse.
TEST_F(PathQueryTest, DirectAttackLines)
{
    CBattleFieldWorld::Draw(20, 10, 20, 10, 0);   // sight-blocking, zoned by its own impassability
    CBattleFieldWorld::Draw(20, 30, 20, 30, 20);  // a tier passage
    CBattleFieldWorld::Draw(20, 50, 20, 50, 9);   // restricted (level 4)
    CBattleFieldWorld::Draw(40, 10, 40, 10, 29);  // level 2
    Build();
    const auto direct = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
        return Finder().bAcceptDirectAttack(&Soldier(0, ax, ay), &Soldier(1, bx, by));
    };
    EXPECT_TRUE(direct(18, 10, 18, 10));
    EXPECT_FALSE(direct(18, 10, 22, 10));
    EXPECT_TRUE(direct(18, 12, 22, 12));
    // Sight-blocking ground outside every zone: nothing zones a kind-0 node whose flags are cleared.
    Node(20, 10).uiFlags &= ~N::kFlagCheckZones;
    for (int32_t x = 19; x <= 21; ++x) {
        Node(x, 10).uiFlags &= ~N::kFlagCheckZones;
    }
    EXPECT_TRUE(direct(18, 10, 22, 10));
    EXPECT_FALSE(direct(18, 30, 22, 30));
    EXPECT_TRUE(direct(20, 30, 22, 30)) << "from the passage itself";
    EXPECT_FALSE(direct(18, 50, 22, 50));
    EXPECT_FALSE(direct(20, 50, 22, 50)) << "restricted at an end, but four levels apart";
    EXPECT_TRUE(direct(38, 10, 39, 10));
    EXPECT_FALSE(direct(38, 10, 40, 10)) << "levels 0 and 2";
    EXPECT_FALSE(Finder().bAcceptDirectAttack(nullptr, &Soldier(1, 1, 1)));
}

// Ranged attacks: between regions only with a restricted end; a barrier on the way (restricted ground
// or a gate) needs a restricted or gate end; over a tier passage only downhill; a shot from plain
// ground onto restricted ground reaches six squares.
TEST_F(PathQueryTest, IndirectAttackLines)
{
    CBattleFieldWorld::Draw(30, 10, 30, 10, 9);   // restricted
    CBattleFieldWorld::Draw(30, 30, 31, 31, 11);  // a gate
    CBattleFieldWorld::Draw(30, 50, 30, 50, 20);  // a tier passage
    std::vector<uint8_t> info(CBtlPathFinder::kMapInfoBytes, 0);
    for (int32_t x = 30; x < 128; ++x) {
        for (int32_t y = 0; y < 20; ++y) {
            info[CBtlPathFinder::kRegionAt + x * 128 + y] = 1;  // region 1 east of x 30, rows 0..19
        }
    }
    ASSERT_TRUE(m_World.bBuild(info));
    const auto indirect = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t* range = nullptr) {
        return Finder().bAcceptIndirectAttack(&Soldier(0, ax, ay), &Soldier(1, bx, by), range);
    };
    EXPECT_TRUE(indirect(30, 10, 20, 10)) << "from restricted ground into another region";
    EXPECT_FALSE(indirect(20, 12, 35, 12)) << "plain ground into another region";
    int32_t range = 0;
    EXPECT_TRUE(indirect(20, 10, 30, 10, &range)) << "onto restricted ground in another region";
    EXPECT_EQ(range, 6 * 51200);
    range = 0;
    EXPECT_TRUE(indirect(30, 10, 20, 10, &range));
    EXPECT_EQ(range, 0) << "from restricted ground the range stays";
    EXPECT_FALSE(indirect(25, 30, 35, 31)) << "through the gate";
    EXPECT_TRUE(indirect(30, 30, 35, 30)) << "from the gate";
    EXPECT_TRUE(indirect(25, 70, 35, 70));

    // Over the tier passage: heights of the ends' grid points decide.
    int32_t(&heights)[btl_map_grid::kGridPointNum] = btl_map_grid::GetHeightTable();
    const auto height = [&](int32_t nx, int32_t ny) -> int32_t& {
        return heights[(nx + 64) * btl_map_grid::kGridSide + ny + 64];
    };
    height(25, 50) = 10;
    height(35, 50) = 0;
    EXPECT_TRUE(indirect(25, 50, 35, 50)) << "downhill";
    EXPECT_FALSE(indirect(35, 50, 25, 50)) << "uphill";
    height(25, 50) = 0;

    EXPECT_TRUE(Finder().bAcceptIndirectAttackYarihei(&Soldier(0, 30, 10), &Soldier(1, 20, 10)));
    EXPECT_FALSE(Finder().bAcceptIndirectAttackYarihei(&Soldier(0, 20, 10), &Soldier(1, 30, 10)));
    EXPECT_TRUE(Finder().bAcceptIndirectAttack(ptAt(30, 10), ptAt(20, 10), nullptr));
}

// Area distances: the distance byte of the two nodes' areas times 60 metres; an area the file names
// beyond the distance table has none.
TEST_F(PathQueryTest, AreaDistancesComeFromTheMapInfoFile)
{
    std::vector<uint8_t> info(CBtlPathFinder::kMapInfoBytes, 0);
    const auto area = [&](int32_t nx, int32_t ny, uint8_t a1, uint8_t a2) {
        info[CBtlPathFinder::kNodeToAreaAt + 2 * (nx * 128 + ny)] = a1;
        info[CBtlPathFinder::kNodeToAreaAt + 2 * (nx * 128 + ny) + 1] = a2;
    };
    area(10, 10, 1, 2);  // area 34
    area(11, 11, 1, 2);
    area(50, 50, 3, 4);  // area 100
    area(60, 60, 40, 0);  // area 1,280: beyond the table
    info[CBtlPathFinder::kAreaDistanceAt + 34 * 1024 + 34] = 2;
    info[CBtlPathFinder::kAreaDistanceAt + 34 * 1024 + 100] = 9;
    ASSERT_TRUE(m_World.bBuild(info));
    EXPECT_EQ(Finder().nGetDistanceMilliMeter(ptAt(10, 10), ptAt(11, 11)), 2 * 61440);
    EXPECT_EQ(Finder().byGetDistance(ptAt(10, 10), ptAt(50, 50)), 9);
    EXPECT_EQ(Finder().nGetNodeDistanceMilliMeter(&Node(10, 10), &Node(50, 50)), 9 * 61440);
    EXPECT_EQ(Finder().byGetNodeDistance(&Node(10, 10), &Node(60, 60)), 0);
    EXPECT_EQ(Finder().byGetNodeDistance(&Node(60, 60), &Node(10, 10)), 0);
}

}  // namespace btl_path_query_test
