// The battle's units as scene creation makes them in the unit manager: the slot layout by army group,
// the wait points by arms and their limits (wait points, slot groups, banner records), the reserve the
// units at their headquarters draw, the units' state hash, and battles created again and again on
// reused memory, and units whose wait point or start square they cannot enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <vector>

#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/scene/campaign_config.h"
#include "ui/widgets/flags_manager.h"
#include "gamedata/heika.h"

#include "battle/battle_fixture.h"
#include "battle/formation_tables.h"
#include "support/battle_field_world.h"
#include "support/test_heap.h"

namespace btl_scene_units_test {

using battle_test::CBattleTest;
using battle_test::CErrLogCapture;

class BtlSceneUnitsTest : public CBattleTest {
protected:
    void TearDown() override {
        pcGetCampaignConfig()->Reset();
        CBattleTest::TearDown();
    }
    // Entry e of the campaign configuration: its officer, start square, troops and held-back word.
    static void SetEntry(int32_t e, int32_t officer, int32_t column, int32_t row, int32_t troops, int32_t heldBack)
    {
        SCampaignUnitEntry& entry = pcGetCampaignConfig()->rGetEntry(e);
        entry.Set<SCampaignUnitEntry::kOfficer>(officer);
        entry.Set<SCampaignUnitEntry::kStartColumn>(column);
        entry.Set<SCampaignUnitEntry::kStartRow>(row);
        entry.Set<SCampaignUnitEntry::kTroops>(troops);
        entry.Set<SCampaignUnitEntry::kHeldBack>(heldBack);
        pcGetCampaignConfig()->MakeStartPoints();
    }
    void SetUp() override {
        CBattleTest::SetUp();
        for (int32_t side = 0; side < 2; ++side) {
            m_aHome[side].SetSquarePos(CNPOINT(80 + 60 * side, 100));
            m_aHome[side].ChangeBattleSide(static_cast<EBTL_SIDE>(side));
            m_aHome[side].CreateWaitPoint(CNPOINT(side == 0 ? 32768 : -32768, 0));
        }
        PlaceHeadQuarters();
    }
    // Both sides' headquarters in the object manager, facing each other, with their wait points (a
    // battle's teardown empties the manager's tables).
    void PlaceHeadQuarters() {
        m_Objects.SetHeadQuartersBySide(0, &m_aHome[0]);
        m_Objects.SetHeadQuartersBySide(1, &m_aHome[1]);
    }
    CBtlObjHeadQuarters m_aHome[2];
    // Officer 200 + 6 x army + u leads unit u of army with the arms and troops given.
    void AddUnit(CBtlSceneManager::SInitParam& param, int32_t army, int32_t u, int32_t arms, int32_t troops) {
        const int32_t officer = 200 + 6 * army + u;
        Person(officer).Abilities(50, 50, 50, 50);
        ASSERT_TRUE(param.psGetUnitSrc(army, u)->bCreate(static_cast<EPerson>(officer), static_cast<EHeika>(arms),
                                                         troops, 0));
    }
    // The officer of the unit in slot, -1 for an empty slot.
    int32_t Officer(int32_t slot) {
        const CUnitFormation* unit = m_Units.pcGetUnit(slot);
        return unit != nullptr ? static_cast<int32_t>(unit->eGetBushouID()) : -1;
    }
    CUnitFormation& Unit(int32_t slot) { return *m_Units.pcGetUnit(slot); }
};

// A unit leads its side when its officer is the side's commander in the set-up record; an officer
// of another army does not, nor anyone of a side without a commander.
TEST_F(BtlSceneUnitsTest, TheLeaderIsTheSidesCommander) {
    CBtlSceneManager::SInitParam param = Record(0, 0, {0, 1, 10});
    param.aeCommander[0] = static_cast<EPerson>(100);
    param.aeCommander[1] = static_cast<EPerson>(110);
    CreateScene(param, 1);
    EXPECT_TRUE(m_Units.pcGetUnit(0)->bIsLeader());
    EXPECT_FALSE(m_Units.pcGetUnit(8)->bIsLeader()) << "army 1's officer";
    EXPECT_TRUE(m_Units.pcGetUnit(16)->bIsLeader());
    param.aeCommander[0] = static_cast<EPerson>(-1);
    EXPECT_FALSE(m_Units.pcGetUnit(0)->bIsLeader()) << "a side without a commander";
}

// With n armies a side (one unit each), a side's main army takes the first slot of its half and its
// other armies the next eight; a ninth other army finds no slot (an error-log line). Each unit stands
// in the lists of all units, of its side, its force and its army.
TEST_F(BtlSceneUnitsTest, TheSlotsGoByArmyGroup) {
    for (int32_t n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        std::vector<int32_t> armies;
        for (int32_t k = 0; k < n; ++k) {
            armies.push_back(k);
            armies.push_back(10 + k);
        }
        CBtlSceneManager::SInitParam param = Record(0, 0, armies);
        const CErrLogCapture log;
        CreateScene(param, 1);
        for (int32_t side = 0; side < 2; ++side) {
            EXPECT_EQ(Officer(16 * side), 100 + 10 * side);
            for (int32_t k = 1; k <= 8; ++k) {
                EXPECT_EQ(Officer(16 * side + 8 + k - 1), k < n ? 100 + 10 * side + k : -1) << k;
            }
            EXPECT_EQ(m_Units.pcGetListSides(side)->nGetCount(), std::min(n, 9));
            EXPECT_EQ(m_Units.pcGetListForces(2 * side)->nGetCount(), 1);
            EXPECT_EQ(m_Units.pcGetListForces(2 * side + 1)->nGetCount(), std::min(n - 1, 8));
            for (int32_t k = 0; k < 10; ++k) {
                EXPECT_EQ(m_Units.pcGetListGunzeis(10 * side + k)->nGetCount(), k < n && k <= 8 ? 1 : 0);
            }
        }
        EXPECT_EQ(m_Units.pcGetListAll()->nGetCount(), 2 * std::min(n, 9));
        EXPECT_EQ(log.Lines().size(), n == 10 ? 2u : 0u);
        EXPECT_EQ(m_Units.pcGetUnit(32), nullptr);
        EXPECT_FALSE(m_Units.bCreateFormation(20, param.pcGetUnitSrc(0, 0), 0, 0, 0));  // slot 20 is side 1's
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// Each side's units wait at its headquarters' wait points, an army's units by arms (siege, spears,
// cavalry, bows; among equal arms the later source first). Beyond ten units a side they share the
// tenth wait point, beyond eight a group they stay out, beyond 24 they show no banner: each limit
// writes the error log.
TEST_F(BtlSceneUnitsTest, WaitPointsByArmsAndTheLimitsOfCreation) {
    CBtlObjHeadQuarters* home = m_aHome;
    // Arms n of category n: army 0 has bows, cavalry, spears, siege, spears.
    CHeikaElement* heika = g_GameData.cGetHeikaElement();
    heika->SetLoadedCount(std::max(heika->nGetLoadedCount(), 4));
    heika->Bind();
    for (uint32_t n = 0; n < 4; ++n) {
        g_GameData.cGetHeikaElement()->pGetRecord(n)->Set<SHeikaSaveData::kEquipType>(static_cast<int32_t>(n));
    }
    CBtlSceneManager::SInitParam param = Record(0, 0);
    const int32_t arms[5] = {2, 1, 0, 3, 0};
    for (int32_t u = 0; u < 5; ++u) {
        AddUnit(param, 0, u, arms[u], 1000 + u);
    }
    for (int32_t army = 1; army < 20; ++army) {
        if (army == 10) {
            for (int32_t u = 0; u < 6; ++u) {
                AddUnit(param, army, u, 0, 1000);
            }
        } else {
            AddUnit(param, army, 0, 0, 1000);
            AddUnit(param, army, 1, 0, 1000);
        }
    }
    const CErrLogCapture log;
    CreateScene(param, 1);

    // Army 0 by arms: the siege unit (slot 3) first, the spears of source 4 before those of source 2.
    const int32_t byArms[5] = {3, 4, 2, 1, 0};
    for (int32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(Unit(byArms[k]).ptGetHeadMilliMeterPos(), home[0].ptGetWaitPoint(k)) << k;
        EXPECT_EQ(Unit(byArms[k]).ptGetDirection(), home[0].ptGetWaitFacing(k)) << k;
    }
    // Side 0: 5 + 8 units (the ninth to eighteenth sources of its other armies stay out); the
    // eleventh and later share wait point 9.
    EXPECT_EQ(m_Units.pcGetListSides(0)->nGetCount(), 13);
    EXPECT_EQ(m_Units.pcGetListSides(1)->nGetCount(), 14);
    EXPECT_EQ(Unit(15).ptGetHeadMilliMeterPos(), home[0].ptGetWaitPoint(9));
    EXPECT_EQ(Unit(31).ptGetHeadMilliMeterPos(), home[1].ptGetWaitPoint(9));
    int32_t refused = 0;
    int32_t waits = 0;
    int32_t banners = 0;
    for (const std::string& line : log.Lines()) {
        refused += line.find("finds no free slot") != std::string::npos ? 1 : 0;
        waits += line.find("share wait point 9") != std::string::npos ? 1 : 0;
        banners += line.find("show no banner") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(refused, 2 * 18 - 2 * 8);
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(log.Lines().size(), static_cast<size_t>(refused + waits + banners));
    // The 27th unit made has no banner of its own: its index lies past every banner.
    EXPECT_EQ(Unit(31).uiGetFlagID(), static_cast<uint32_t>(CFlagsManager::kFlags));
    EXPECT_EQ(Unit(16).uiGetFlagID(), 13u);
}

// The reserve drawn by units at their headquarters: everything they lack when it is enough; otherwise
// the smallest shortfall to all, then the rest shared out, the remainder one soldier at a time from
// the largest shortfall; all of them leave the order's mask when there is not one soldier each.
TEST_F(BtlSceneUnitsTest, UnitsAtTheirHeadquartersDrawTheReserve) {
    struct SUnit {
        int32_t nSlot;
        int32_t nShort;
        bool bAtHome;
        int32_t nGain;
    };
    struct SCase {
        const char* pszName;
        int32_t nReserve;
        std::vector<SUnit> units;
        uint32_t uiMask;
        uint32_t uiKept;
        int32_t nReserveAfter;
    };
    const uint32_t four = 1u << 0 | 1u << 8 | 1u << 9 | 1u << 10;
    const SCase cases[] = {
        {"enough for all", 10'000, {{0, 300, true, 300}, {8, 900, true, 900}}, 1u | 1u << 8, 1u | 1u << 8, 8'800},
        {"smallest first, then shared", 1'000, {{0, 300, true, 300}, {8, 900, true, 450}}, 1u | 1u << 8,
         1u | 1u << 8, 250},
        {"one soldier for one unit", 1, {{0, 300, true, 1}}, 1u, 1u, 0},
        {"the remainder from the largest", 800, {{0, 500, true, 233}, {8, 500, true, 233}, {9, 500, true, 234}},
         1u | 1u << 8 | 1u << 9, 1u | 1u << 8 | 1u << 9, 100},
        {"not one soldier each", 3,
         {{0, 300, true, 0}, {8, 300, true, 0}, {9, 300, true, 0}, {10, 300, true, 0}}, four, 0u, 3},
        {"units in the field draw nothing", 1'000, {{0, 300, false, 0}, {8, 900, true, 500}}, 1u | 1u << 8,
         1u | 1u << 8, 500},
        {"a mask of both sides", 1'000, {{0, 300, true, 0}, {16, 300, true, 0}}, 1u | 1u << 16, 1u | 1u << 16,
         1'000},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CBtlSceneManager::SInitParam param = Record(0, 0, {0, 1, 2, 3, 10});
        CreateScene(param, 1);
        m_Scene.SetYobihei(c.nReserve, 0);
        for (const SUnit& u : c.units) {
            Unit(u.nSlot).SetHeiryoku(1000 - u.nShort);
            if (u.bAtHome) {
                Unit(u.nSlot).rGetStateStack().Push(UNIT_STATE_AT_HEADQUARTERS, nullptr, nullptr, nullptr, 0);
            }
        }
        EXPECT_EQ(m_Units.unOrganizeFormation(c.uiMask, BTL_SIDE_NONE), c.uiKept);
        for (const SUnit& u : c.units) {
            EXPECT_EQ(Unit(u.nSlot).nGetHeiryoku(), 1000 - u.nShort + u.nGain) << u.nSlot;
        }
        EXPECT_EQ(m_Scene.nGetYobihei(0), c.nReserveAfter);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
    EXPECT_EQ(CUnitManager::nCountFlagBit(0u), 0);
    EXPECT_EQ(CUnitManager::nCountFlagBit(0x80000001u), 2);
    EXPECT_EQ(CUnitManager::nCountFlagBit(0xFFFFFFFFu), 32);
}

// The units' hash follows every figure of the formation that moves, leaves or falls.
TEST_F(BtlSceneUnitsTest, TheHashFollowsTheFiguresOfTheFormation) {
    // The smallest formation of kind 0 (a battle without display takes it): the commander and one
    // soldier beside him.
    battle_test::SFormationsCleared cleared;
    content_builder::SFormationTables tables = battle_test::EmptyFormations();
    tables.cells[unit_formation_def::uiCellIndex(0, 0, 9, 0, 8)] = unit_formation_def::kCellCommander;
    tables.cells[unit_formation_def::uiCellIndex(0, 0, 9, 0, 9)] = 1;
    tables.counts[9] = 2;
    battle_test::LoadFormations(tables);
    CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
    CreateScene(param, 1);
    CUnitFormation& unit = Unit(0);
    ASSERT_EQ(unit.nGetFormationCount(), 2);
    ASSERT_EQ(unit.nGetFigureNum(), 2);
    const uint32_t before = m_Units.nGetHash();

    CUnitSoldier& soldier = *unit.pcGetFigure(1);
    soldier.SetMilliMeterPos(CNPOINT(soldier.ptGetTargetMilliMeterPos().x + 1, soldier.ptGetTargetMilliMeterPos().y));
    EXPECT_EQ(m_Units.nGetHash(), before + 1);
    soldier.SetCellFlags(CUnitSoldier::kCellLeaving);
    EXPECT_EQ(m_Units.nGetHash(), before + 2);
    soldier.SetCellFlags(CUnitSoldier::kCellDead);
    EXPECT_EQ(m_Units.nGetHash(), before + 5);
    unit.SetHeiryoku(unit.nGetHeiryoku() - 10);
    EXPECT_EQ(m_Units.nGetHash(), before + 5 - 10);
}

// Fifty battles created and torn down on one heap, whose blocks are filled with a pattern when they
// come back, give the same hashes: no field of a unit or the manager is left to what memory held.
TEST_F(BtlSceneUnitsTest, BattlesOnReusedMemoryGiveTheSameHash) {
    battle_test::CPoisoningHeap main(4u * 1024u * 1024u);
    CBtlSceneManager::SInitParam param = Record(300, 400, {0, 1, 10, 12});
    std::vector<uint32_t> hashes;
    for (int32_t round = 0; round < 50; ++round) {
        PlaceHeadQuarters();
        ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 1, 0, -1, -1, 0, 0, 0, 0));
        ASSERT_TRUE(m_Scene.bCreate(param, &main, m_Second.pGet(), m_Third.pGet()));
        ASSERT_TRUE(m_Scene.bCreateAfterCouncil(param, 0));
        hashes.push_back(m_Units.nGetHash());
        hashes.push_back(m_Scene.nGetHash());
        m_Scene.Destroy();
    }
    for (size_t i = 2; i < hashes.size(); ++i) {
        EXPECT_EQ(hashes[i], hashes[i % 2]) << i;
    }
    EXPECT_EQ(main.GetUsedSize(), 0u);
}

// A campaign battle places each unit at its configuration's start square facing its side's wait-point
// facing; a unit held back waits unseen at its headquarters and counts only in its side's maximum.
TEST_F(BtlSceneUnitsTest, ACampaignPlacesItsUnitsAndHoldsSomeBack) {
    CBtlObjHeadQuarters* home = m_aHome;
    pcGetCampaignConfig()->SetStage(7);
    SetEntry(0, 200, 90, 110, 1000, 0);
    SetEntry(1, 201, 91, 111, 1000, 1);
    SetEntry(2 * CCampaignConfig::kUnitsPerGroup, 260, 120, 100, 1000, 0);
    CBtlSceneManager::SInitParam param = Record(500, 600);
    AddUnit(param, 0, 0, 0, 1000);
    AddUnit(param, 0, 1, 0, 2000);
    AddUnit(param, 10, 0, 0, 3000);
    ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 1, 0, -1, -1, 0, 0, 1, 0));
    ASSERT_TRUE(m_Scene.bCreate(param, m_Main.pGet(), m_Second.pGet(), m_Third.pGet()));
    m_Scene.CampaignLocateUnitFormation(param);

    const auto square = [](int32_t x, int32_t y) { return CNPOINT(x * 50 * 1024, y * 50 * 1024); };
    EXPECT_EQ(Unit(0).ptGetHeadMilliMeterPos(), square(90, 110));
    EXPECT_EQ(Unit(0).ptGetDirection(), home[0].ptGetWaitFacing(0));
    EXPECT_EQ(Unit(16).ptGetHeadMilliMeterPos(), square(120, 100));
    EXPECT_EQ(Unit(16).ptGetDirection(), home[1].ptGetWaitFacing(0));
    CNPOINT homePoint;
    home[0].ptGetTargetMilliMeterPos(homePoint);
    EXPECT_EQ(Unit(1).ptGetHeadMilliMeterPos(), homePoint);
    EXPECT_EQ(Unit(1).dwGetState() & 0x202u, 0x202u);
    EXPECT_EQ(Unit(1).byGetAlpha(), 0);
    EXPECT_EQ(Unit(0).byGetAlpha(), 255);
    EXPECT_EQ(m_Scene.nGetSideTotal(0), 500 + 1000);
    EXPECT_EQ(m_Scene.nGetSideTotal(1), 600 + 3000);
    EXPECT_EQ(m_Scene.nGetInPlay(0), 1);
}

// A unit whose wait point lies on a square its arms cannot enter waits at its headquarters' own
// position instead, with the wait point's facing; so does a campaign unit whose start square is one.
TEST_F(BtlSceneUnitsTest, AUnitOnAnUnenterableSquareWaitsAtItsHeadquarters) {
    using World = battle_field_world::CBattleFieldWorld;
    const auto block = [](const CNPOINT& p) {
        const int32_t nx = (p.x >> 10) / 50 - World::kNodeOrigin;
        const int32_t ny = (p.y >> 10) / 50 - World::kNodeOrigin;
        World::Draw(nx, ny, nx, ny, 8);
    };
    const std::vector<SSqrAttr> squares(std::begin(btl_map_grid::GetSqrAttrTable()),
                                        std::end(btl_map_grid::GetSqrAttrTable()));
    World::DrawAll(4);
    block(m_aHome[0].ptGetWaitPoint(1));
    const CNPOINT campaignSquare(90, 110);
    block(CNPOINT(campaignSquare.x * 50 * 1024, campaignSquare.y * 50 * 1024));
    // The scene's creation builds the path grid over the squares.
    CBtlPathFinder finder;
    CBtlPathFinder* kept = g_pBtlPathFinder;
    g_pBtlPathFinder = &finder;
    CNPOINT homePoint;
    m_aHome[0].ptGetTargetMilliMeterPos(homePoint);

    // Two spearmen: the later source takes wait point 0, the first wait point 1 (blocked).
    CBtlSceneManager::SInitParam param = Record(0, 0, {10});
    AddUnit(param, 0, 0, 0, 1000);
    AddUnit(param, 0, 1, 0, 1000);
    CreateScene(param, 1);
    EXPECT_EQ(Unit(1).ptGetHeadMilliMeterPos(), m_aHome[0].ptGetWaitPoint(0));
    EXPECT_EQ(Unit(0).ptGetHeadMilliMeterPos(), homePoint);
    EXPECT_EQ(Unit(0).ptGetDirection(), m_aHome[0].ptGetWaitFacing(1));
    EXPECT_FALSE(Unit(0).bInsideUnenterable());
    m_Scene.Destroy();
    m_Scene.Initialize();

    SetEntry(0, 200, campaignSquare.x, campaignSquare.y, 1000, 0);
    SetEntry(1, 201, 91, 111, 1000, 0);
    PlaceHeadQuarters();
    ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 1, 0, -1, -1, 0, 0, 1, 0));
    ASSERT_TRUE(m_Scene.bCreate(param, m_Main.pGet(), m_Second.pGet(), m_Third.pGet()));
    m_Scene.CampaignLocateUnitFormation(param);
    EXPECT_EQ(Unit(0).ptGetHeadMilliMeterPos(), homePoint);
    EXPECT_EQ(Unit(0).ptGetDirection(), m_aHome[0].ptGetWaitFacing(0));
    EXPECT_EQ(Unit(1).ptGetHeadMilliMeterPos(), CNPOINT(91 * 50 * 1024, 111 * 50 * 1024));

    m_Scene.Destroy();
    g_pBtlPathFinder = kept;
    finder.Destroy();
    std::copy(squares.begin(), squares.end(), btl_map_grid::GetSqrAttrTable());
}

}  // namespace btl_scene_units_test
