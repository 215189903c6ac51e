// The unit manager's vector helpers (the integer norm with its halvings, scaling a vector with 64-bit
// products, the direction index, the grid square of a coordinate), what it keeps for the path finder: what each side sees and the list of units, and
// the units of its slots over the battles it is made for.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_formation_def.h"
#include "battle/field/unit_soldier.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"

#include "battle/field/unit_field_fixture.h"
#include "battle/formation_tables.h"

namespace unit_manager_test {

// The norm halves both components while either is 32,767 or more, so large vectors lose their low
// bits: 32,767 comes out as 32,766; a length that does not fit 32 bits is held at the largest value.
TEST(UnitManagerTest, TheNormHalvesLargeVectors)
{
    struct SCase {
        CNPOINT vector;
        int32_t nNorm;
    };
    const SCase kCases[] = {
        {{0, 0}, 0},
        {{3, -4}, 5},
        {{32766, 0}, 32766},
        {{32767, 0}, 32766},
        {{51200, 0}, 51200},
        {{51200, 51200}, 72406},
        {{-30000, 40000}, 50000},
        {{1, 1}, 1},
        {{0, -2000000}, 2000000},
        {{65536, 0}, 65536},
        {{-3, -4}, 5},
        // The extremes: the halvings keep the squares in range whatever the signs, and a length beyond
        // 32 bits is held at the largest value instead of turning negative.
        {{2147483647, 0}, 16383 << 17},
        {{-2147483647 - 1, 0}, 2147483647},
        {{-2147483647 - 1, -2147483647 - 1}, 2147483647},
        {{2147483647, -2147483647}, 2147483647},
    };
    for (const SCase& c : kCases) {
        EXPECT_EQ(CUnitManager::nPointNorm(c.vector), c.nNorm) << c.vector.x << ", " << c.vector.y;
    }
}

// Scaling to a length divides by the norm; a given divisor is used as it is (0 leaves the vector);
// the products are taken in 64 bits; the divisor comes back.
TEST(UnitManagerTest, ScalingTakesTheNormOrTheDivisorGiven)
{
    CNPOINT out;
    EXPECT_EQ(CUnitManager::nPointScale(&out, CNPOINT(3, -4), 10), 5);
    EXPECT_EQ(out, CNPOINT(6, -8));
    EXPECT_EQ(CUnitManager::nPointScale(&out, CNPOINT(6, 0), 40960), 6);
    EXPECT_EQ(out, CNPOINT(40960, 0));
    EXPECT_EQ(CUnitManager::nPointScale(&out, CNPOINT(100000, -7), 100000, 1000), 1000);
    EXPECT_EQ(out, CNPOINT(10000000, -700));
    EXPECT_EQ(CUnitManager::nPointScale(&out, CNPOINT(9, 9), 5, 0), 0);
    EXPECT_EQ(out, CNPOINT(9, 9));
    EXPECT_EQ(CUnitManager::nPointScale(&out, CNPOINT(0, 0), 5), 0) << "no direction: the vector itself";
    EXPECT_EQ(out, CNPOINT(0, 0));
}

// The direction index of a vector: the sectors of r = y x 1,000 / x against the tangents of -75, -45,
// 0, 45 and 75 degrees, the other half turned by six; the product taken in 64 bits.
TEST(UnitManagerTest, TheDirectionIndexBySectors)
{
    struct SCase {
        CNPOINT vector;
        int32_t nDir;
    };
    const SCase kCases[] = {
        {{1, 0}, 4},          {{0, 5}, 0},         {{0, -5}, 7},          {{0, 0}, 7},
        {{-1, 0}, 10},        {{-1, 1}, 11},       {{1, -1}, 5},          {{1, 1}, 3},
        {{1, -4}, 7},         {{1, 4}, 0},         {{-1, -4}, 6},         {{-1, 4}, 1},
        {{-1, -1}, 9},        {{1000, 3731}, 3},   {{1000, 3732}, 0},     {{1, 2147483647}, 0},
        {{1, -2147483647}, 7}, {{-2, 2147483647}, 1},  {{-2, -2147483647}, 6},
    };
    for (const SCase& c : kCases) {
        EXPECT_EQ(CUnitManager::nDirFromPt(c.vector), c.nDir) << c.vector.x << ", " << c.vector.y;
    }
}

// The grid square of a coordinate: (v >> 10) / 50, clamped to 64..191.
TEST(UnitManagerTest, TheGridSquareIsClampedAtBothEnds)
{
    struct SCase {
        int32_t nValue;
        int32_t nSquare;
    };
    const SCase kCases[] = {
        {64 * 51200, 64},      {64 * 51200 - 1, 64},  {0, 64},           {-1, 64},
        {-2147483647 - 1, 64}, {100 * 51200 + 51199, 100}, {191 * 51200, 191}, {192 * 51200, 191},
        {2147483647, 191},
    };
    for (const SCase& c : kCases) {
        EXPECT_EQ(CUnitManager::nGridSquare(c.nValue), c.nSquare) << c.nValue;
    }
}

TEST(UnitManagerTest, SidesSeeWhatTheyAreToldAndTheListHoldsUnitsById)
{
    CUnitManager units;
    units.SetSeenMask(1, 0x5u);
    units.SetSeenMask(2, 0xFFu);
    EXPECT_EQ(units.dwGetSeenMask(1), 0x5u);
    EXPECT_EQ(units.dwGetSeenMask(0), 0u);
    EXPECT_EQ(units.dwGetSeenMask(2), 0u);
    CUnitFormation unit;
    units.SetUnit(31, &unit);
    units.SetUnit(32, &unit);
    EXPECT_EQ(units.pcGetUnit(31), &unit);
    EXPECT_EQ(units.pcGetUnit(32), nullptr);
    CBtlSceneManager* savedScene = g_pBtlSceneManager;
    g_pBtlSceneManager = nullptr;  // without a scene both sides count as shown
    EXPECT_TRUE(units.bIsVisibleFromViewSide(31)) << "its own side knows of it from its listing";
    EXPECT_TRUE(units.bIsVisibleFromViewSide(0)) << "side 1 was told of it";
    EXPECT_FALSE(units.bIsVisibleFromViewSide(1)) << "no side knows of it";
    g_pBtlSceneManager = savedScene;
    EXPECT_FALSE(units.bIsVisibleFromViewSide(-1));
}

using CUnitSlotsTest = battle_test::CUnitFieldTest;

// A slot's unit is made when a formation first takes the slot and serves the slot's later formations in
// the same battle; every battle made after gives the heap back what the one before took, over slots
// taken, given up and taken again.
TEST_F(CUnitSlotsTest, TheSlotsUnitsServeEachBattleAndGoBackWhole)
{
    CUnitManager& units = m_pWorld->Units();
    ovra::CMemoryAllocator& heap = m_pWorld->Heap();
    units.Destroy();
    const uint32_t before = heap.GetUsedSize();
    for (int32_t battle = 0; battle < 3; ++battle) {
        // The heap's bytes where the units' block goes are left dirty, as the heap's other users leave
        // them: a slot's unit is nothing until made there.
        const uint32_t block = static_cast<uint32_t>(sizeof(CUnitFormation)) * CUnitManager::kUnitNum;
        void* dirty = heap.Alloc(block, ovra::MakeAllocInfo(ovra::kAllocTagGame));
        ASSERT_NE(dirty, nullptr);
        std::memset(dirty, 0xA5, block);
        heap.Free(dirty);
        ASSERT_TRUE(units.bCreate(&heap)) << battle;
        const uint32_t made = heap.GetUsedSize();
        for (const int32_t slot : {2, 20, 31}) {
            CUnitFormation& unit = Make(slot, 1'000 + 100 * battle, ptNode(40 + slot, 40));
            EXPECT_EQ(unit.nGetUnitID(), slot);
            EXPECT_EQ(unit.nGetHeiryoku(), 1'000 + 100 * battle) << "a unit of this battle's source";
        }
        EXPECT_EQ(units.pcGetUnit(3), nullptr) << "an untaken slot holds no unit";
        CUnitFormation* first = units.pcGetUnit(20);
        units.DestroyFormation(first);
        EXPECT_EQ(units.pcGetUnit(20), nullptr);
        EXPECT_EQ(&Make(20, 700, ptNode(60, 60)), first) << "the slot's unit serves again";
        EXPECT_EQ(units.pcGetUnit(20)->nGetHeiryoku(), 700);
        EXPECT_FALSE(units.bCreateFormation(2, &m_aSource[2], 0, 0, 0)) << "a slot with a unit is not taken twice";
        EXPECT_GT(heap.GetUsedSize(), made);
        units.Destroy();
        EXPECT_EQ(heap.GetUsedSize(), before) << battle;
        EXPECT_EQ(units.pcGetUnit(2), nullptr);
    }
    ASSERT_TRUE(units.bCreate(&heap));
}

// A unit of a side the player is not shown starts unseen (the three alphas 0), one of a shown side
// opaque; the figures its officer's own arms need beyond its formation wait as spares, fallen and
// unseen at their side's headquarters, facing east.
TEST_F(CUnitSlotsTest, AnUnshownSidesUnitStartsUnseenAndItsSparesWaitAtTheHeadquarters)
{
    battle_test::SFormationsCleared cleared;
    content_builder::SFormationTables tables = battle_test::EmptyFormations();
    Arms(1).Set<SHeikaSaveData::kFormation>(1);
    const int32_t own = unit_formation_def::nGetKind(static_cast<EHeika>(0));
    const int32_t officers = unit_formation_def::nGetKind(static_cast<EHeika>(1));
    ASSERT_NE(own, officers);
    // Three cells for the unit's arms, five for its officer's.
    for (int32_t size = 0; size < FORMATION_SIZE_NUM; ++size) {
        for (const int32_t kind : {own, officers}) {
            tables.counts[static_cast<size_t>(kind * FORMATION_SIZE_NUM + size)] = kind == own ? 3 : 5;
            tables.cells[unit_formation_def::uiCellIndex(0, kind, size, 0, 8)] = unit_formation_def::kCellCommander;
            for (int32_t column = 7; column < (kind == own ? 9 : 11); ++column) {
                tables.cells[unit_formation_def::uiCellIndex(0, kind, size, 1, column)] = 1;
            }
        }
    }
    battle_test::LoadFormations(tables);
    m_pWorld->PutHeadQuarters(0, CNPOINT(64 + 20, 64 + 40));
    m_pWorld->PutHeadQuarters(1, CNPOINT(64 + 90, 64 + 40));
    CBtlSceneManager& scene = m_pWorld->Scene();
    scene.SetSideMasks(0x1, 0x1);
    CUnitManager& units = m_pWorld->Units();
    for (const int32_t slot : {0, 16}) {
        SCOPED_TRACE(slot);
        CUnitSrc& source = m_aSource[slot];
        Person(100 + slot).Abilities(60, 60, 60, 60);
        ASSERT_TRUE(source.bCreate(static_cast<EPerson>(100 + slot), static_cast<EHeika>(0), 1'000, 0));
        source.eBushouHeika = static_cast<EHeika>(1);
        const int32_t side = slot / 16;
        ASSERT_TRUE(units.bCreateFormation(static_cast<uint32_t>(slot), &source, side, side * 10, 0));
        const CUnitFormation& unit = *units.pcGetUnit(slot);
        EXPECT_EQ(unit.byGetAlpha(), side == 0 ? 255 : 0);
        EXPECT_EQ(unit.nGetFormationCount(), 3);
        ASSERT_EQ(unit.nGetFigureNum(), 5);
        CNPOINT home;
        m_pWorld->Objects().pcGetHeadQuartersBySide(side)->ptGetTargetMilliMeterPos(home);
        for (int32_t k = 3; k < 5; ++k) {
            const CUnitSoldier& spare = *unit.pcGetFigure(k);
            EXPECT_EQ(spare.dwGetCellFlags() & 0x402u, 0x402u);
            EXPECT_EQ(spare.ptGetTargetMilliMeterPos(), home);
            EXPECT_EQ(spare.byGetFigureAlpha(), 0);
        }
    }
}

}  // namespace unit_manager_test
