// The battle AI's map analysis (its data read only when whole, points, the weakest gate and its rate,
// the lines and the last line's fall) and the strategy chosen at battle start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_base_obj.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_path_node.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/campaign_config.h"
#include "battle/field/btl_map_stage_ids.h"
#include "content_builder/btl_algo_content.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/sample_content.h"
#include "content_builder/sample_records.h"
#include "gamedata/tactics.h"

namespace algo_test {
namespace {

// ---- the data ----

TEST(BtlAlgoData, BlocksAreReadOnlyWhenTheyLieWhollyInsideTheResource)
{
    std::vector<content_builder::SAlgoPointData> given(10);
    given[0].x = 100;
    given[0].y = 120;
    given[0].weight[1] = 5;
    given[0].flags = 0x40;
    given[0].gateDirection = 3;
    const content_builder::Bytes block = content_builder::BuildAlgoPointBlock(given);
    ASSERT_EQ(block.size(), CBtlAlgoMapInfo::kBlockBytes);
    content_builder::Bytes two(block.size(), 0);
    two.insert(two.end(), block.begin(), block.end());
    SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
    struct SCase {
        uint32_t uSize;
        uint32_t uIndex;
        bool bRead;
    };
    const SCase cases[] = {{1200, 1, true}, {1199, 1, false}, {1200, 2, false}, {600, 0xFFFFFFFFu, false}, {0, 0, false}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CBtlAlgoMapInfo::bReadPoints(two.data(), c.uSize, c.uIndex, points), c.bRead) << c.uSize << " " << c.uIndex;
        EXPECT_EQ(points[0].nX, c.bRead ? 100 : 0);
        EXPECT_EQ(points[0].isUsed(), c.bRead);
        if (c.bRead) {
            EXPECT_EQ(points[0].abyWeight[1], 5);
            EXPECT_EQ(points[0].dwFlags, 0x40u);
            EXPECT_EQ(points[0].nGateDirection, 3);
        }
    }
    const uint8_t flags[8] = {0, 0, 0, 5, 0, 0, 0, 7};
    EXPECT_EQ(CBtlAlgoMapInfo::dwReadFlagWord(flags, 8, 1), 7u);
    EXPECT_EQ(CBtlAlgoMapInfo::dwReadFlagWord(flags, 7, 1), 0u);
    EXPECT_EQ(CBtlAlgoMapInfo::dwReadFlagWord(flags, 8, 0x40000000u), 0u);
}

TEST(BtlAlgoData, TheSampleCastleGatesPointIntoTheCastle)
{
    // A unit sent to guard its own gate waits eight squares along the gate's direction: each gate of
    // the sample castle points towards the defending headquarters, so its guard stands behind the gate.
    std::vector<uint8_t> block;
    for (const content_builder::SContentResource& r : content_builder::BuildSampleAlgoResources()) {
        block = r.uiId == CBtlAlgoMapInfo::kPointResource ? r.data : block;
    }
    SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
    ASSERT_TRUE(CBtlAlgoMapInfo::bReadPoints(block.data(), static_cast<uint32_t>(block.size()),
                                             btl_map_stage_ids::uiMapOf(content_builder::kSampleCastleStage), points));
    const content_builder::SSampleCastleObjects& castle = content_builder::GetSampleCastleObjects();
    const CNPOINT home = castle.aHeadQuarters[1];
    static constexpr int32_t kDx[4] = {1, -1, 0, 0};
    static constexpr int32_t kDy[4] = {0, 0, 1, -1};
    int32_t gates = 0;
    for (const CNPOINT& gate : castle.aGates) {
        for (const SAlgoPoint& point : points) {
            if (point.nX == gate.x + 1 && point.nY == gate.y + 1) {
                ASSERT_GE(point.nGateDirection, 0);
                ASSERT_LT(point.nGateDirection, 4);
                const int32_t d = point.nGateDirection;
                EXPECT_GT(kDx[d] * (home.x - gate.x) + kDy[d] * (home.y - gate.y), 0) << gate.x << "," << gate.y;
                ++gates;
            }
        }
    }
    EXPECT_EQ(gates, 3);
}

TEST(BtlAlgoData, TheGateRateComputesIn64BitsAndNeverDividesByZero)
{
    struct SCase {
        int64_t nDamage;
        int32_t nWeakest;
        int32_t nDivisor;
        int32_t nRate;
    };
    const SCase cases[] = {
        {0, 300, 10, 100},            // no attacker: X = 50
        {0, 30, 10, 60},              // endurance x 2 below 50
        {10, 1'000, 2'000, 100},      // X = 10 x 20,000 / 2,000 = 100
        {100, 500, 2'000, 50},        // X = 1,000
        {200'000, 2'000'000'000, 1, 50},  // X = 4 x 10^9 passes 2^32 (32 bits would give 100)
        {200'000, 40'000'000, 1, 1},
        {0, 30, 0, 60},               // a divisor of 0 is taken as 1
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CBtlAlgoMapInfo::nGateRate(c.nDamage, c.nWeakest, c.nDivisor), c.nRate) << c.nDamage << " " << c.nWeakest;
    }
}

TEST(BtlAlgoData, TheTacticTableTakesTheWholeWordsReadInOrderAndLeavesTheRest)
{
    // The words walked one by one, as the table was first read: word w is tactic w / 8 bytes' entry
    // w / 4 % 2, while it lies wholly inside the bytes and the tactic inside the table.
    using Table = int32_t[CBtlAlgoManager::kTacticNum][2];
    const auto plain = [](const uint8_t* bytes, uint32_t size, Table& table) {
        for (uint32_t w = 0; w + 4 <= size && w / 8 < static_cast<uint32_t>(CBtlAlgoManager::kTacticNum); w += 4) {
            table[w / 8][w / 4 % 2] = static_cast<int32_t>(static_cast<uint32_t>(bytes[w]) << 24 | bytes[w + 1] << 16 |
                                                           bytes[w + 2] << 8 | bytes[w + 3]);
        }
    };
    constexpr uint32_t kWhole = CBtlAlgoManager::kTacticNum * 8;
    std::vector<uint8_t> bytes(kWhole + 16);
    uint32_t seed = 12'345;
    for (uint8_t& b : bytes) {
        seed = seed * 1'103'515'245u + 12'345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    // Sizes around nothing, a part word, one entry, a half entry and the table's end.
    const uint32_t sizes[] = {0, 1, 3, 4, 5, 7, 8, 12, 15, 16, 1'000, 1'001, kWhole - 5, kWhole - 4, kWhole - 1,
                              kWhole, kWhole + 3, kWhole + 4, kWhole + 16};
    for (const uint32_t size : sizes) {
        Table expected;
        Table got;
        for (int32_t t = 0; t < CBtlAlgoManager::kTacticNum; ++t) {
            expected[t][0] = got[t][0] = -1 - t;
            expected[t][1] = got[t][1] = 7'000 + t;
        }
        plain(bytes.data(), size, expected);
        CBtlAlgoManager::ReadTacticWords(bytes.data(), size, got);
        for (int32_t t = 0; t < CBtlAlgoManager::kTacticNum; ++t) {
            ASSERT_EQ(got[t][0], expected[t][0]) << "size " << size << " tactic " << t;
            ASSERT_EQ(got[t][1], expected[t][1]) << "size " << size << " tactic " << t;
        }
    }
    Table untouched = {};
    CBtlAlgoManager::ReadTacticWords(nullptr, kWhole, untouched);
    EXPECT_EQ(untouched[0][0], 0);
}

TEST(BtlAlgoData, TheSampleTacticTableClassesEachTacticByWhomItWorksOn)
{
    // The AI casts a rally on its own units and a strike at the enemy's: every sample tactic's class
    // is one whose rule reads units of the side the tactic reaches. A strike (reaching enemies and
    // killing soldiers) waits, by its class, for a unit in its reach to be fighting; a rally (bringing
    // back wounded of the caster's own unit) is of a recovery class.
    std::vector<uint8_t> table;
    for (const content_builder::SContentResource& r : content_builder::BuildSampleAlgoResources()) {
        table = r.uiId == CBtlAlgoManager::kTacticResource ? r.data : table;
    }
    ASSERT_EQ(table.size(), static_cast<size_t>(CBtlAlgoManager::kTacticNum) * 8);
    int32_t read[CBtlAlgoManager::kTacticNum][2] = {};
    CBtlAlgoManager::ReadTacticWords(table.data(), static_cast<uint32_t>(table.size()), read);
    // The classes whose rules look for the own side's units in need (buffs, recoveries, protection),
    // and the strike's, which casts a soldier-killing tactic only while a unit in reach is engaged.
    const std::vector<int32_t> ownSide = {0, 1, 2, 3, 4, 11, 12, 21};
    constexpr int32_t kStrikeClass = 5;
    const auto in = [](const std::vector<int32_t>& set, int32_t c) { return std::find(set.begin(), set.end(), c) != set.end(); };
    int32_t strikes = 0;
    int32_t rallies = 0;
    const char* name = nullptr;
    int32_t category = 0;
    for (uint32_t slot = 0; content_builder::bSampleTacticLook(slot, &name, &category); ++slot) {
        STacticsSaveData record{};
        content_builder::FillSampleTactic(record, slot);
        const int32_t target = record.nGet<STacticsSaveData::kTarget>();
        const int32_t cls = read[slot][1];
        if (target == 1) {
            ++strikes;
            EXPECT_GT(record.nGet<STacticsSaveData::kHeiryoku>(), 0) << slot;
            EXPECT_EQ(cls, kStrikeClass) << "strike " << slot;
        } else {
            ++rallies;
            EXPECT_EQ(target, 0) << slot;
            EXPECT_TRUE(in(ownSide, cls)) << "rally " << slot << " class " << cls;
        }
    }
    EXPECT_GT(strikes, 0);
    EXPECT_GT(rallies, 0);
}

// ---- the analysis ----

class CAlgoMapTest : public CAlgoTest {
protected:
    // Points at nodes, given objects or own points, one weight on a line each.
    SAlgoPoint Point(int32_t x, int32_t y, int32_t line, IBtlFocusableObj* obj = nullptr)
    {
        SAlgoPoint p;
        p.nX = x;
        p.nY = y;
        if (line >= 0) {
            p.abyWeight[line] = 1;
        }
        p.pObj = obj;
        return p;
    }
    // The analysis gives its blocks back to the world's heap, which the fixture's teardown frees.
    void TearDown() override
    {
        m_Map.Destroy();
        CAlgoTest::TearDown();
    }
    CBtlAlgoMapInfo m_Map;
};

TEST_F(CAlgoMapTest, PointsOutsideTheGridTakeNoPartAndOwnPointsStandOnTheirSquare)
{
    SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
    points[0] = Point(100, 120, 0);
    points[1] = Point(63, 120, 1);
    points[2] = Point(100, 197, 1);
    points[3] = Point(196, 64, 2);
    ASSERT_TRUE(m_Map.bCreateFromPoints(14, &m_pWorld->Heap(), 0, points));
    EXPECT_NE(m_Map.psGetPoint(0)->pObj, nullptr);
    EXPECT_EQ(m_Map.psGetPoint(1)->pObj, nullptr);
    EXPECT_EQ(m_Map.psGetPoint(2)->pObj, nullptr);
    EXPECT_NE(m_Map.psGetPoint(3)->pObj, nullptr);
    CNPOINT at;
    m_Map.psGetPoint(0)->pObj->ptGetTargetMilliMeterPos(at);
    EXPECT_EQ(at, CNPOINT(100 * 51'200, 120 * 51'200));
    EXPECT_EQ(m_Map.pcGetPointObjList()->nGetCount(), 2);
    EXPECT_EQ(m_Map.nGetLineNum(), 3);
    EXPECT_NE(m_Map.psGetPoint(4)->dwFlags & SAlgoPoint::kNoLine, 0u);
    EXPECT_EQ(m_Map.psGetPoint(0)->dwFlags & SAlgoPoint::kNoLine, 0u);
}

// Objects found by the walk over the object manager's slots: where several cover a point's square the
// first in slot order is the point's object, and the walk ends there (a fort listed after it is never
// met, so it cannot become the special fort); a gate found takes the point's direction.
TEST_F(CAlgoMapTest, TheFirstObjectInSlotOrderOnAPointsSquareIsItsObject)
{
    // Fort 1 covers squares 100..105, gate 0 squares 102..103, the headquarters 98..105; the point
    // stands on square (102, 102), inside all three.
    CBtlObjFort& fort = m_pWorld->PutFort(1, CNPOINT(100, 100), 1, 500);
    fort.SetIndex(1);
    fort.SetEffectKind(2);
    CBtlObjDoor& gate = m_pWorld->PutGate(0, CNPOINT(102, 102), 500);
    gate.SetIndex(0);
    m_pWorld->PutHeadQuarters(1, CNPOINT(98, 98));
    CBtlBaseObj* home = m_pWorld->Objects().pcGetHeadQuartersBySide(1);
    ASSERT_NE(home, nullptr);
    struct SCase {
        const char* name;
        std::vector<CBtlBaseObj*> slots;
        CBtlBaseObj* object;
        int32_t specialFort;
        int32_t gateDirection;
    };
    const SCase cases[] = {
        {"the fort first", {&fort, &gate, home}, &fort, 1, 0},
        {"the gate first", {&gate, &fort, home}, &gate, 6, 3},
        {"the headquarters first", {home, &gate, &fort}, home, 6, 0},
        {"a fort elsewhere, then the gate", {&gate}, &gate, 6, 3},
    };
    for (const SCase& c : cases) {
        m_pWorld->Objects().ForgetOwnedObjForTest();
        for (CBtlBaseObj* object : c.slots) {
            m_pWorld->Objects().ListOwnedObjForTest(object);
        }
        SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
        points[0] = Point(102, 102, 1);
        points[0].nGateDirection = 3;
        ASSERT_TRUE(m_Map.bCreateFromPoints(0, &m_pWorld->Heap(), 0, points)) << c.name;
        EXPECT_EQ(m_Map.psGetPoint(0)->pObj, c.object) << c.name;
        EXPECT_EQ(m_Map.nGetSpecialFort(), c.specialFort) << c.name;
        EXPECT_EQ(m_Map.nGetGateDirection(0), c.gateDirection) << c.name;
        m_Map.Destroy();
    }
    m_pWorld->Objects().ForgetOwnedObjForTest();
}

// On a map with gates the first line holding a point whose object is not a gate clears the
// map-information bytes of the 2 x 2 squares up and left of each such object's centre square; gate
// points, later lines and a map without gates leave every byte as it was.
TEST_F(CAlgoMapTest, TheAreaStepClearsTheRegionBytesAroundTheFirstNonGateLinesObjects)
{
    CBtlObjFort& fort = m_pWorld->PutFort(0, CNPOINT(110, 110), 1, 500);  // centre square (113, 113)
    CBtlObjFort& outer = m_pWorld->PutFort(1, CNPOINT(130, 110), 1, 500);  // centre (133, 113), line 2
    CBtlObjDoor& gate = m_pWorld->PutGate(0, CNPOINT(120, 120), 500);      // centre (121, 121), line 0
    for (CBtlBaseObj* object : std::initializer_list<CBtlBaseObj*>{&fort, &outer, &gate}) {
        m_pWorld->Objects().ListOwnedObjForTest(object);
    }
    const auto region = [this](int32_t x, int32_t y) -> uint8_t& { return *m_pWorld->Node(x - 64, y - 64).pbyRegion; };
    // The squares the step may touch: each object's 2 x 2 block up and left of its centre square.
    const CNPOINT blocks[3] = {{113, 113}, {133, 113}, {121, 121}};
    struct SCase {
        const char* name;
        uint32_t stage;   // 39 has no gates
        int32_t fortLine;  // line of fort 0's point (-1: fort 0 has no point)
        bool cleared[3];   // fort 0's, fort 1's, the gate's block
    };
    const SCase cases[] = {
        {"a fort on line 1 below the outer fort's line 2", 0, 1, {true, false, false}},
        {"no fort on the first lines: the outer fort's line 2", 0, -1, {false, true, false}},
        {"a map without gates", 39, 1, {false, false, false}},
    };
    for (const SCase& c : cases) {
        for (const CNPOINT& centre : blocks) {
            for (int32_t dx = -1; dx <= 0; ++dx) {
                for (int32_t dy = -1; dy <= 0; ++dy) {
                    ASSERT_NE(&region(centre.x + dx, centre.y + dy), nullptr);
                    region(centre.x + dx, centre.y + dy) = 7;
                }
            }
        }
        region(112, 114) = 7;  // beside fort 0's block, never touched
        SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
        points[0] = Point(121, 121, 0, &gate);
        points[1] = Point(133, 113, 2, &outer);
        if (c.fortLine >= 0) {
            points[2] = Point(113, 113, c.fortLine, &fort);
        }
        ASSERT_TRUE(m_Map.bCreateFromPoints(c.stage, &m_pWorld->Heap(), 0, points)) << c.name;
        for (int32_t b = 0; b < 3; ++b) {
            for (int32_t dx = -1; dx <= 0; ++dx) {
                for (int32_t dy = -1; dy <= 0; ++dy) {
                    EXPECT_EQ(region(blocks[b].x + dx, blocks[b].y + dy), c.cleared[b] ? 0 : 7)
                        << c.name << ": block " << b << " square " << dx << "," << dy;
                }
            }
        }
        EXPECT_EQ(region(112, 114), 7) << c.name;
        m_Map.Destroy();
    }
    m_pWorld->Objects().ForgetOwnedObjForTest();
}

TEST_F(CAlgoMapTest, TheWeakestGateOnLineOneIsTheLaterOfEqualOnesAndABrokenGateIsHeldBySideZero)
{
    CBtlObjDoor& a = m_pWorld->PutGate(0, CNPOINT(120, 100), 500);
    CBtlObjDoor& b = m_pWorld->PutGate(1, CNPOINT(124, 100), 300);
    CBtlObjDoor& c = m_pWorld->PutGate(2, CNPOINT(128, 100), 300);
    SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
    points[0] = Point(140, 100, 0);
    points[1] = Point(120, 100, 1, &a);
    points[2] = Point(124, 100, 1, &b);
    points[3] = Point(128, 100, 1, &c);
    ASSERT_TRUE(m_Map.bCreateFromPoints(0, &m_pWorld->Heap(), 0, points));
    SetParam(174, 2'000);
    m_Map.UpdateMinEndurance();
    EXPECT_EQ(m_Map.nGetMinEndurance(), 300);
    EXPECT_EQ(m_Map.nGetGateRate(), 100);
    c.SetEndurance(20);
    m_Map.UpdateMinEndurance();
    EXPECT_EQ(m_Map.nGetMinEndurance(), 20);
    EXPECT_EQ(m_Map.nGetGateRate(), 40);
    c.SetEndurance(0);
    m_Map.UpdatePointControl();
    EXPECT_NE(m_Map.psGetPoint(3)->dwFlags & SAlgoPoint::kHeld0, 0u);
    EXPECT_EQ(m_Map.psGetPoint(3)->dwFlags & SAlgoPoint::kHeld1, 0u);
    EXPECT_NE(m_Map.psGetPoint(1)->dwFlags & SAlgoPoint::kHeld1, 0u);
}

// Each unit defends the nearest line point whose object stands outside the castle or on its wall; one
// standing on the wall only a gate point; without any such point its headquarters (point 9 for side 0,
// 0 for side 1). A unit engaged without a target of its own presses its point. (On this open field
// every distance is 0: the first point of the list is the nearest.)
TEST_F(CAlgoMapTest, EachUnitDefendsAPointOutsideAGateFromTheWallItsHeadquartersWithoutOne)
{
    Rebuild();
    CBtlObjDoor& gate = m_pWorld->PutGate(0, CNPOINT(120, 100), 500);
    SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
    points[0] = Point(100, 100, 0);
    points[1] = Point(120, 100, 1, &gate);
    ASSERT_TRUE(m_Map.bCreateFromPoints(0, &m_pWorld->Heap(), 0, points));
    IBtlFocusableObj* own = m_Map.psGetPoint(0)->pObj;
    const auto node = [](IBtlFocusableObj* obj) { return const_cast<SBtlPathNode*>(btl_algo::psNodeAt(btl_algo::ptTargetOf(*obj))); };
    m_pWorld->Node(120 - 64, 100 - 64).uiFlags |= SBtlPathNode::kFlagGate;
    CUnitFormation& ground = Unit(0, 40, 36);
    CUnitFormation& onWall = Unit(1, 41, 36);
    m_pWorld->Node(41, 36).uiFlags |= btl_algo::kWallFlag;
    CUnitFormation& defender = Unit(16, 40, 38);
    ground.pcGetUnitList(CUnitFormation::UNIT_LIST_CONTACT)->Add(&defender, 0, 0);
    struct SCase {
        const char* name;
        bool ownOutside;
        bool gateOutside;
        uint32_t ground;
        uint32_t onWall;
        uint32_t defender;
    };
    const SCase cases[] = {
        {"the own point outside", true, false, 0, 9, 0},
        {"the gate outside too (first in the list)", true, true, 1, 1, 1},
        {"nothing outside", false, false, 9, 9, 0},
    };
    for (const SCase& c : cases) {
        node(own)->uiFlags = c.ownOutside ? node(own)->uiFlags | SBtlPathNode::kFlagOutsideCastle
                                          : node(own)->uiFlags & ~SBtlPathNode::kFlagOutsideCastle;
        node(&gate)->uiFlags = c.gateOutside ? node(&gate)->uiFlags | SBtlPathNode::kFlagOutsideCastle
                                             : node(&gate)->uiFlags & ~SBtlPathNode::kFlagOutsideCastle;
        m_Map.ClearAlgoPointTempFlag();
        m_Map.UpdateCurrentDefenceTarget();
        EXPECT_EQ(ground.rGetAlgo().uiDefencePointIndex, c.ground) << c.name;
        EXPECT_EQ(onWall.rGetAlgo().uiDefencePointIndex, c.onWall) << c.name;
        EXPECT_EQ(defender.rGetAlgo().uiDefencePointIndex, c.defender) << c.name;
        EXPECT_EQ(onWall.rGetAlgo().pDefencePoint, c.onWall == 1 ? &gate : nullptr) << c.name << ": no headquarters here";
        for (uint32_t i = 0; i < 2; ++i) {
            const bool pressed = (m_Map.psGetPoint(static_cast<int32_t>(i))->dwFlags & SAlgoPoint::kPressed) != 0;
            EXPECT_EQ(pressed, c.ground == i) << c.name << ": point " << i;
        }
    }
    node(own)->uiFlags &= ~SBtlPathNode::kFlagOutsideCastle;
    m_pWorld->Node(41, 36).uiFlags &= ~btl_algo::kWallFlag;
    m_pWorld->Node(120 - 64, 100 - 64).uiFlags &= ~SBtlPathNode::kFlagGate;
}

// A point without an object of the field is held by the side whose seen units alone stand within
// 409,600 of it; with units of both sides there it keeps its holder.
TEST_F(CAlgoMapTest, APointWithUnitsOfBothSidesKeepsItsHolder)
{
    Rebuild();
    SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
    points[0] = Point(100, 100, 0);
    ASSERT_TRUE(m_Map.bCreateFromPoints(0, &m_pWorld->Heap(), 0, points));
    Units().SetSeenMask(0, ~0u);
    Units().SetSeenMask(1, ~0u);
    const uint32_t both = SAlgoPoint::kHeld0 | SAlgoPoint::kHeld1;
    CUnitFormation& attacker = Unit(0, 38, 36);
    m_Map.UpdatePointControl();
    EXPECT_EQ(m_Map.psGetPoint(0)->dwFlags & both, SAlgoPoint::kHeld0);
    Unit(16, 34, 36);
    m_Map.UpdatePointControl();
    EXPECT_EQ(m_Map.psGetPoint(0)->dwFlags & both, SAlgoPoint::kHeld0) << "both sides there";
    Units().DestroyFormation(&attacker);
    m_Map.UpdatePointControl();
    EXPECT_EQ(m_Map.psGetPoint(0)->dwFlags & both, SAlgoPoint::kHeld1);
}

TEST_F(CAlgoMapTest, TheLastLineFallsOnceNeverOnlineNorOnStage39NorWithoutLines)
{
    g_pBtlAlgoManager = &m_Manager;
    struct SCase {
        uint32_t uStage;
        int32_t nOnline;
        bool bLines;
        bool bFalls;
    };
    // A map without lines (no point weighs on any line) has line 0 current for both sides from
    // the start: it has no line to lose, so its "last line" never falls.
    const SCase cases[] = {{0, 0, true, true}, {39, 0, true, false}, {0, 1, true, false}, {0, 0, false, false}};
    for (const SCase& c : cases) {
        SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
        points[0] = Point(140, 100, c.bLines ? 0 : -1);
        points[1] = Point(120, 100, c.bLines ? 1 : -1);
        CBtlAlgoMapInfo map;
        ASSERT_TRUE(map.bCreateFromPoints(c.uStage, &m_pWorld->Heap(), 0, points));
        Scene().SetOnlineType(c.nOnline);
        CBtlRecord::ClearLastLineFallen();
        map.psGetPoint(1)->dwFlags |= SAlgoPoint::kHeld0;
        map.ManagedUpdateAfterChangeAlgo();
        EXPECT_EQ(map.nGetCurrentLine(1), 0);
        EXPECT_EQ(CBtlRecord::IsLastLineFallen(), c.bFalls) << c.uStage;
        EXPECT_EQ(map.psGetPoint(1)->dwFlags & SAlgoPoint::kHeld0, c.bFalls ? 0u : SAlgoPoint::kHeld0);
    }
    Scene().SetOnlineType(0);
    CBtlRecord::ClearLastLineFallen();
}

TEST_F(CAlgoMapTest, RoutesRunBothWaysAndTheDrawAvoidsABarrierWhenAsked)
{
    CBtlObjDoor& barrier = m_pWorld->PutGate(0, CNPOINT(120, 100), 500);
    barrier.SetBarrier(true);
    SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
    points[0] = Point(140, 100, 0);
    points[1] = Point(120, 100, 1, &barrier);
    points[2] = Point(140, 130, 1);
    points[3] = Point(100, 100, 2);
    // Route 0: 0, 1 (the barrier), 3; route 1: 0, 2, 3.
    points[0].abyRoute[0] = 1;
    points[1].abyRoute[0] = 2;
    points[3].abyRoute[0] = 3;
    points[0].abyRoute[1] = 1;
    points[2].abyRoute[1] = 2;
    points[3].abyRoute[1] = 3;
    ASSERT_TRUE(m_Map.bCreateFromPoints(14, &m_pWorld->Heap(), 0, points));
    ASSERT_EQ(m_Map.nGetRouteNum(), 2);
    EXPECT_TRUE(m_Map.isBarrierMap());
    EXPECT_TRUE(m_Map.isRouteGate());
    const SAlgoRoute* attack0 = m_Map.psGetRoute(0, 0);
    const SAlgoRoute* defence0 = m_Map.psGetRoute(1, 0);
    ASSERT_EQ(attack0->nPointNum, 3);
    EXPECT_EQ(defence0->apPoint[0], m_Map.psGetPoint(0));
    EXPECT_EQ(attack0->apPoint[0], m_Map.psGetPoint(3));
    EXPECT_TRUE(attack0->bBarrier);
    EXPECT_FALSE(m_Map.psGetRoute(0, 1)->bBarrier);
    EXPECT_FALSE(attack0->sPath.nodes.isEmpty());
    EXPECT_EQ(m_Map.psGetAlgoRouteRnd(0, 1, 0), m_Map.psGetRoute(0, 1));
    EXPECT_EQ(m_Map.psGetAlgoRouteRnd(0, 0, 0), attack0);
    // The safe route: the other one while nobody threatens it; none once its points are contested.
    EXPECT_EQ(m_Map.psGetAlgoRouteSafe(0, attack0), m_Map.psGetRoute(0, 1));
    m_Map.psGetPoint(2)->dwFlags |= SAlgoPoint::kContested;
    CUnitFormation& enemy = Unit(16, 40, 40);
    enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitSpotted);
    EXPECT_EQ(m_Map.psGetAlgoRouteSafe(0, attack0), nullptr);
}

TEST_F(CAlgoMapTest, TheHeadQuartersStrengthPoolsTheReserveWithTheUndetectedUnits)
{
    m_pWorld->PutHeadQuarters(0, CNPOINT(64 + 10, 64 + 10));
    SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
    ASSERT_TRUE(m_Map.bCreateFromPoints(14, &m_pWorld->Heap(), 0, points));
    CUnitFormation& seen = Unit(0, 12, 12, 50);
    CUnitFormation& hidden = Unit(1, 14, 12, 75);
    for (CUnitFormation* u : {&seen, &hidden}) {
        u->SetHeiryoku(56'250);
        u->SetBattleValue(CUnitFormation::BATTLE_VALUE_BASE_POWER, 4);
        u->SetBattleValue(CUnitFormation::BATTLE_VALUE_OFFENCE, 4);
        u->SetBattleValue(CUnitFormation::BATTLE_VALUE_DEFENCE, 4);
    }
    seen.SetState(seen.dwGetState() | CUnitFormation::kUnitSpotted);
    Scene().SetYobihei(56'250, 0);
    CFocusableObjList out;
    // The seen unit 4; the pool 112,500 troops led by (25 + 75) / 2 = 50: 100.
    EXPECT_EQ(m_Map.nEvaluateHeadQuartersPowerRate(0, 1, &out), 104);
    EXPECT_EQ(out.nGetCount(), 2);
    EXPECT_EQ(m_Map.nEvaluatePowerRate(0, ptNode(12, 12), 1, 1, nullptr), 4);
}

// ---- the selection ----

TEST_F(CAlgoTest, FixedAnswersOfVersusTutorialAndCampaignBattles)
{
    ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
    for (uint32_t stage = 45; stage <= 49; ++stage) {
        Scene().SetStageID(stage);
        m_Manager.SelectAlgo(0, 1);
        m_Manager.SelectAlgo(1, 1);
        EXPECT_EQ(m_Manager.uiGetAlgoIndex(0), 11u) << stage;
        EXPECT_EQ(m_Manager.uiGetAlgoIndex(1), 11u) << stage;
    }
    Scene().SetStageID(0);
    Scene().SetTutorial(1, 1, 0);  // a tutorial from the command screen (its entry argument 0)
    m_Manager.SelectAlgo(1, 1);
    EXPECT_EQ(m_Manager.uiGetAlgoIndex(1), 3u);
    Scene().SetTutorial(0, 0, 0);
    pcGetCampaignConfig()->rGetSetting().Set<SCampaignBattleSetting::kAttackAlgo>(13);
    pcGetCampaignConfig()->rGetSetting().Set<SCampaignBattleSetting::kDefenceAlgo>(6);
    Scene().SetCampaign(1);
    m_Manager.SelectAlgo(0, 1);
    m_Manager.SelectAlgo(1, 1);
    pcGetCampaignConfig()->Reset();
    Scene().SetCampaign(0);
    EXPECT_EQ(m_Manager.uiGetAlgoIndex(0), 13u);
    EXPECT_EQ(m_Manager.uiGetAlgoIndex(1), 6u);
    // A side of index 13 or more runs no strategy.
    std::vector<int32_t> sides;
    m_Manager.SetStepObserver([](void* c, int32_t, int32_t side) { static_cast<std::vector<int32_t>*>(c)->push_back(side); }, &sides);
    Unit(0, 10, 10);
    Scene().SetTick(10);
    m_Manager.ManagedUpdate();
    EXPECT_EQ(sides, (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(CAlgoTest, PowerRatesFollowTheFormulaWithinOneTo255)
{
    struct SCase {
        int32_t nTroops;
        int32_t nFactor;
        int32_t nPower;
    };
    const SCase cases[] = {{0, 50, 1}, {56'250, 1, 1}, {56'250, 3, 3}, {10'000, 100, 17}, {1'000'000, 100, 255}, {-5, 9, 1}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CBtlAlgoManager::nGetPowerRate(c.nTroops, c.nFactor), c.nPower) << c.nTroops << " " << c.nFactor;
    }
    CUnitFormation& unit = Unit(0, 10, 10);
    unit.SetHeiryoku(30'000);
    unit.SetBattleValue(CUnitFormation::BATTLE_VALUE_BASE_POWER, 100);
    unit.SetBattleValue(CUnitFormation::BATTLE_VALUE_OFFENCE, 120);
    unit.SetBattleValue(CUnitFormation::BATTLE_VALUE_DEFENCE, 80);
    // q = (200 + 120 + 80) / 4 = 100; 30,000 x 100 / 56,250 = 53.
    EXPECT_EQ(CBtlAlgoManager::nGetPowerRate(&unit), 53);
    EXPECT_EQ(CBtlAlgoManager::nGetPowerRate(nullptr), 1);
    EXPECT_EQ(CBtlAlgoManager::nGetPowerRateFromList(Units().pcGetListSides(0)), 53);
}

TEST_F(CAlgoTest, TheOffenceDrawAlwaysChoosesAnOffenceStrategyKeyedByTheTroops)
{
    ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
    Scene().SetStageID(14);
    std::vector<uint32_t> chosen;
    for (int32_t troops = 1'000; troops <= 20'000; troops += 1'000) {
        Scene().SetYobihei(troops, 0);
        m_Manager.SelectAlgo(0, 1);
        const uint32_t first = m_Manager.uiGetAlgoIndex(0);
        m_Manager.SelectAlgo(0, 1);
        EXPECT_EQ(m_Manager.uiGetAlgoIndex(0), first);
        EXPECT_GE(first, 9u);
        EXPECT_LE(first, 12u);
        EXPECT_EQ(m_Manager.nGetForeignTimeOffset() % 1'000, 0);
        chosen.push_back(first);
    }
}

}  // namespace
}  // namespace algo_test
