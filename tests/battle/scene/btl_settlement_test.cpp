// The settlement of a battle of armies: the units written back into their troop units within the
// records' bounds, the armies' results and reserves, the defended city's gates, barrier and camps by
// the winner's floor, the beaten officers' fates with a missing officer record in between, the beaten
// strategist; and the defending side's deployment by its defence strategy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "battle/ai/btl_algo_map_info.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_settlement.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/heika.h"
#include "gamedata/item.h"
#include "gamedata/realm/force.h"
#include "text/narration.h"

#include "battle/battle_fixture.h"

namespace btl_settlement_test {

using battle_test::CBattleTest;

class BtlSettlementTest : public CBattleTest {
protected:
    void SetUp() override {
        CBattleTest::SetUp();
        AddRealm(1, 1, 1, 10);
        AddRealm(2, 2, 2, 20);
        Link(1, 2);
        Rebuild();
        for (EGunzei& army : m_aeArmies) {
            army = static_cast<EGunzei>(-1);
        }
    }
    void TearDown() override {
        for (int32_t n = 0; n < CBtlObjManager::kGateNum; ++n) {
            m_Objects.SetGate(n, nullptr);
        }
        m_Objects.SetHeadQuartersBySide(0, nullptr);
        m_Objects.SetHeadQuartersBySide(1, nullptr);
        ClearForts();
        CBattleTest::TearDown();
    }

    // Realm army g in battle slot, of district d in city c, led by officer leader.
    CGunzei* Army(int32_t slot, int32_t g, int32_t d, int32_t c, int32_t leader) {
        SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<SGunzeiSaveData::kLeader>(leader);
        r->Set<SGunzeiSaveData::kDistrict>(d);
        r->Set<SGunzeiSaveData::kCity>(c);
        r->Set<SGunzeiSaveData::kStrategist>(-1);
        m_aeArmies[slot] = static_cast<EGunzei>(g);
        return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g));
    }

    CUnitFormation& Unit(int32_t slot) { return *m_Units.pcGetUnit(slot); }
    CButai& Troop(int32_t officer) { return *g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(officer)); }

    // A fort of kind in slot at map square (x, 100).
    void PlaceFort(int32_t slot, int32_t kind, int32_t side, int32_t x, int32_t durability = 0) {
        SetFort(slot, side, durability, 0);
        m_aForts[slot].SetEffectKind(kind);
        const CNPOINT pictures[2] = {};
        m_aForts[slot].SetPos(CNPOINT(x, 100), pictures);
    }

    // Arms 0..11 numbered as themselves (their troop classes: none for 0..2, then 0, 1, 2, 2, 2, 3,
    // 4, 5, 6).
    static void NumberArms() {
        CHeikaElement* heika = g_GameData.cGetHeikaElement();
        heika->SetLoadedCount(std::max(heika->nGetLoadedCount(), 12));
        heika->Bind();
        for (uint32_t n = 0; n < 12; ++n) {
            heika->pGetRecord(n)->Set<SHeikaSaveData::kNumber>(static_cast<int32_t>(n));
        }
    }
    // The numbers of the messages narrated since the journal was cleared, in order.
    static std::vector<int32_t> Narrated() {
        std::vector<int32_t> out;
        for (uint32_t i = 0; const SNarrationCall* call = pGetNarrationCall(i); ++i) {
            out.push_back(call->message.nMessage);
        }
        return out;
    }
    // Realm force f made a foreign tribe's: its type, and realm army g of foreign district fd of
    // foreign force ff.
    void MakeTribe(int32_t f, int32_t g, int32_t ff, int32_t fd, int32_t chief) {
        g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f))->SetForceType(CForce::kForceTypeForeigner);
        AddForeignerForce(ff, fd, 1, chief);
        g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g))->Set<SGunzeiSaveData::kForeignerDistrict>(fd);
    }

    EGunzei m_aeArmies[btl::kArmyNum];
};

// Each unit's troop unit takes its soldiers and wounded (0..30,000), its officer's endurance (0..100),
// its arms (0..17) and its status (killed 3, captured 2, withdrawn 1, else 0); a captured or killed
// unit in a capture list gets its captor's army (all ones for a captor's army slot without a realm
// army), one in none keeps the army it had. The armies lose without a winner
// flag, the main armies take the side's reserve and wounded (0..800,000), and the record the time
// the battle took and the ends of the headquarters.
TEST_F(BtlSettlementTest, AfterBattleWritesEveryUnitBackWithinTheRecordsBounds) {
    // Army slots 1 and 12 have no realm army.
    CBtlSceneManager::SInitParam param = Record(0, 900'000, {0, 1, 10, 11, 12});
    Army(0, 3, 1, 1, 100);
    Army(10, 4, 2, 2, 110);
    Army(11, 5, 2, 2, 111);
    CreateScene(param, 1);
    ASSERT_EQ(Unit(8).nGetGunzei(), 1);
    ASSERT_EQ(Unit(25).nGetGunzei(), 12);
    m_Scene.SetWinner(0, 1);
    m_Scene.IncreaseHeadQuartersDamagedHeiryoku(-5, 0);
    m_Scene.SetRemainingTime(600'000);
    struct SCase {
        int32_t nSlot;
        int32_t nOfficer;
        int32_t nSoldiers, nWounded, nEndurance, nHeika;
        uint32_t uiState;
        int32_t nSoldiersAfter, nWoundedAfter, nPercentAfter, nHeikaAfter, nStatus;
    };
    const SCase cases[] = {
        {0, 100, 40'000, -5, 1'000, 40, 0, 30'000, 0, 100, 17, 0},
        {16, 110, -3, 40'000, 50, 3, CUnitFormation::kStateCaptured, 0, 30'000, 50, 3, 2},
        {24, 111, 700, 20, -4, 2, CUnitFormation::kStateKilled | CUnitFormation::kStateCaptured, 700, 20, 0, 2, 3},
        {8, 101, 10, 0, 50, 0, CUnitFormation::kStateWithdrawn, 10, 0, 50, 0, 1},
        {25, 112, 10, 0, 50, 0, CUnitFormation::kStateCaptured, 10, 0, 50, 0, 2},
    };
    for (const SCase& c : cases) {
        CUnitFormation& unit = Unit(c.nSlot);
        unit.SetHeiryoku(c.nSoldiers);
        unit.SetShouhei(c.nWounded);
        unit.SetOfficerEndurance(c.nEndurance);
        unit.SetHeika(static_cast<EHeika>(c.nHeika));
        unit.SetState(unit.dwGetState() | c.uiState);
    }
    // Unit 16 was taken by unit 0 (army slot 0, realm army 3); unit 24 by nobody.
    Unit(0).pcGetUnitList(CUnitFormation::UNIT_LIST_CAPTURE)->Add(&Unit(16), -1, 1);
    Troop(111).SetCaptorGunzei(7);
    // Unit 25 was taken by unit 8, whose army slot has no realm army.
    Unit(8).pcGetUnitList(CUnitFormation::UNIT_LIST_CAPTURE)->Add(&Unit(25), -1, 1);
    Troop(112).SetCaptorGunzei(7);

    AfterBattle(m_aeArmies);

    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nSlot);
        const CButai& troop = Troop(c.nOfficer);
        EXPECT_EQ(troop.nGetHeiryoku(), c.nSoldiersAfter);
        EXPECT_EQ(troop.nGetWounded(), c.nWoundedAfter);
        EXPECT_EQ(troop.nGetPercent(), c.nPercentAfter);
        EXPECT_EQ(troop.eGetHeika(), c.nHeikaAfter);
        EXPECT_EQ(troop.nGetStatus(), c.nStatus);
    }
    EXPECT_EQ(Troop(110).eGetGunzei(), 3);
    EXPECT_EQ(Troop(111).eGetGunzei(), 7);  // in no capture list: left as it was
    EXPECT_EQ(Troop(112).eGetGunzei(), -1);  // a captor without a realm army: all ones
    const auto army = [&](int32_t slot) { return g_GameData.cGetGunzeiElement()->pcGetGunzei(m_aeArmies[slot]); };
    EXPECT_EQ(army(0)->nGetBattleResult(), 0);
    EXPECT_EQ(army(10)->nGetBattleResult(), 1);
    EXPECT_EQ(army(11)->nGetBattleResult(), 1);
    EXPECT_EQ(army(0)->nGetWounded(), 0);
    EXPECT_EQ(army(10)->nGetYobihei(), 800'000);
    EXPECT_EQ(CBtlRecord::nGetBattleTime(), 300'000);
    EXPECT_EQ(CBtlRecord::nGetBattleTimeLimit(), CBtlRecord::kTimeLimitOffline);
    EXPECT_EQ(CBtlRecord::nGetHeadQuartersHeiryoku(1), 900'000);
}

// The defended city's gates and barrier keep at least tuning parameter 215 after an attack that won,
// 1 otherwise; camps at least 1; every fort of kind 0..5 writes the one tactics-camp field (the last
// wins); the main map's fields when the battle's stage is the city's main map, else the second map's.
TEST_F(BtlSettlementTest, TheCitysDefencesKeepTheWinnersFloor) {
    SetParam(215, 40);
    struct SCase {
        int32_t nWinner;
        bool bMainMap;
        int32_t nFloor;
    };
    for (const SCase& c : {SCase{0, true, 40}, SCase{1, true, 1}, SCase{0, false, 40}}) {
        SCOPED_TRACE(c.nWinner * 10 + (c.bMainMap ? 1 : 0));
        SCitySaveData* city = g_GameData.cGetCityElement()->pGetRecord(2);
        city->Set<SCitySaveData::kStage>(c.bMainMap ? 3 : 9);
        city->Set<SCitySaveData::kStage2>(c.bMainMap ? 9 : 3);
        CBtlObjDoor doors[3];
        doors[1].SetBarrier(true);
        for (int32_t n = 0; n < 3; ++n) {
            m_Objects.SetGate(n, &doors[n]);
        }
        PlaceFort(0, 7, 1, 60);  // a camp
        PlaceFort(1, 2, 1, 70);  // a fort
        PlaceFort(2, 4, 1, 80);  // a fort: the last of kind 0..5
        PlaceFort(3, 9, 1, 90);  // no kind of the settlement
        CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
        Army(0, 3, 1, 1, 100);
        Army(10, 4, 2, 2, 110);
        CreateScene(param, 1);
        m_Scene.SetWinner(c.nWinner, 1);
        // What the battle left: gate 0 and the camp and fort 1 fallen, the barrier at 5, gate 1 and
        // fort 2 at 45.
        doors[0].SetEndurance(0);
        doors[1].SetEndurance(5);
        doors[2].SetEndurance(45);
        m_aForts[0].SetEndurance(0);
        m_aForts[1].SetEndurance(0);
        m_aForts[2].SetEndurance(45);

        AfterBattle(m_aeArmies);

        const CCity* defended = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(2));
        const auto gate = [&](uint32_t n) { return c.bMainMap ? defended->nGetGateDefense(n) : defended->nGetGateDefense2(n); };
        EXPECT_EQ(gate(0), c.nFloor);
        EXPECT_EQ(gate(1), 45);
        EXPECT_EQ(c.bMainMap ? defended->nGetBarrierDefense() : defended->nGetBarrierDefense2(), std::max(5, c.nFloor));
        EXPECT_EQ(c.bMainMap ? defended->nGetKyoukaJinDef(0) : defended->nGetKyoukaJinDef2(0), 1);
        EXPECT_EQ(c.bMainMap ? defended->nGetHeihouJinDef() : defended->nGetHeihouJinDef2(), 45);
        m_Scene.Destroy();
        m_Scene.Initialize();
        ClearForts();
        for (int32_t n = 0; n < CBtlObjManager::kGateNum; ++n) {
            m_Objects.SetGate(n, nullptr);
        }
    }
}

// A beaten unit whose officer record is missing leaves bEndBattle false, but the units after it are
// settled all the same: each leaves play with its fate and the settled bit, those taken go into the
// capture list of the winner's commander unit; a unit already in a capture list is not settled again;
// the winner's captured officers come back free, and the beaten side is wiped out.
TEST_F(BtlSettlementTest, AMissingOfficerLeavesNoBeatenUnitHalfSettled) {
    CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
    EXPECT_TRUE(param.psGetUnitSrc(0, 1)->bCreate(static_cast<EPerson>(101), static_cast<EHeika>(0), 1000, 0));
    EXPECT_TRUE(param.psGetUnitSrc(0, 2)->bCreate(static_cast<EPerson>(102), static_cast<EHeika>(0), 1000, 0));
    EXPECT_TRUE(param.psGetUnitSrc(0, 3)->bCreate(static_cast<EPerson>(103), static_cast<EHeika>(0), 1000, 0));
    param.aeCommander[1] = static_cast<EPerson>(110);
    Army(0, 3, 1, 1, 100);
    Army(10, 4, 2, 2, 110);
    CreateScene(param, 1);
    m_Scene.SetWinner(1, 1);
    // Units 0..3 of side 0: 1 has no officer record; 3 was taken during the battle by unit 16.
    Unit(1).SetBushouID(static_cast<EPerson>(1600));
    Unit(3).SetState(Unit(3).dwGetState() | CUnitFormation::kStateCaptured);
    Unit(16).pcGetUnitList(CUnitFormation::UNIT_LIST_CAPTURE)->Add(&Unit(3), -1, 1);
    const uint32_t stateOfThree = Unit(3).dwGetState();
    Unit(16).SetState(Unit(16).dwGetState() | CUnitFormation::kStateCaptured);

    EXPECT_FALSE(bEndBattle(m_aeArmies, 0, nullptr, 0));

    for (const int32_t slot : {0, 2}) {
        SCOPED_TRACE(slot);
        const uint32_t state = Unit(slot).dwGetState();
        EXPECT_NE(state & CUnitFormation::kStateGone, 0u);
        EXPECT_NE(state & 0x2u, 0u);
        const bool taken = (state & CUnitFormation::kStateWithdrawn) == 0;
        EXPECT_EQ(btl_settlement::pcFindCaptor(Unit(slot)) == &Unit(16), taken);
    }
    EXPECT_EQ(Unit(1).dwGetState() & CUnitFormation::kStateGone, 0u);
    EXPECT_EQ(Unit(3).dwGetState(), stateOfThree);
    EXPECT_EQ(Unit(16).dwGetState() & CUnitFormation::kStateCaptured, 0u);
}

// Shown, each beaten officer's fate is narrated after the beaten forces' line: killed or captured by
// the plain messages for arms without a troop class, by the class's own messages (officer, winner's
// force) for classes 2..6 while the unit has soldiers, and not at all for the other classes or an
// empty unit; the loser's retreat ends them. Every one of them is settled, the killed and captured in
// the winner's commander unit's capture list; a map war narrates nothing.
TEST_F(BtlSettlementTest, EachFateAndTroopClassHasItsNarration) {
    NumberArms();
    SetParam(211, 1000);  // every officer who can be taken is taken
    struct SCase {
        int32_t nOfficer;  // 1,350 and above are killed
        int32_t nArms;
        int32_t nSoldiers;
        int32_t nMessage;  // -1: none
    };
    const SCase cases[] = {
        {1350, 0, 500, 5392}, {120, 1, 500, 5393},
        {1351, 5, 500, 5397}, {1352, 8, 500, 5399}, {1353, 9, 500, 5401}, {1354, 10, 500, 5403}, {1355, 11, 500, 5405},
        {121, 6, 500, 5398}, {122, 8, 500, 5400}, {123, 9, 500, 5402}, {124, 10, 500, 5404}, {125, 11, 500, 5406},
        {126, 3, 500, -1}, {1356, 7, 0, -1},
    };
    for (const int32_t shown : {1, 0}) {
        SCOPED_TRACE(shown);
        CBtlSceneManager::SInitParam param = Record(0, 0, {10});
        param.aeCommander[0] = static_cast<EPerson>(10);
        param.aeCommander[1] = static_cast<EPerson>(20);
        // Army 0 takes the first six officers, army 1 the next six, army 2 the last two.
        for (size_t k = 0; k < std::size(cases); ++k) {
            const SCase& c = cases[k];
            Person(c.nOfficer).Abilities(60, 60, 60, 60);
            const int32_t army = static_cast<int32_t>(k / 6);
            ASSERT_TRUE(param.psGetUnitSrc(army, static_cast<int32_t>(k % 6))
                            ->bCreate(static_cast<EPerson>(c.nOfficer), static_cast<EHeika>(c.nArms), 1000, 0));
        }
        Army(0, 3, 1, 1, 10);
        Army(10, 4, 2, 2, 20);
        CreateScene(param, 1);
        m_Scene.SetWinner(1, 1);
        std::vector<int32_t> expected;
        for (const SCase& c : cases) {
            for (int32_t slot = 0; slot < btl::kUnitSlotsPerSide; ++slot) {
                if (CUnitFormation* unit = m_Units.pcGetUnit(slot); unit != nullptr && unit->eGetBushouID() == c.nOfficer) {
                    unit->SetHeiryoku(c.nSoldiers);
                }
            }
        }
        ClearNarrationJournal();

        EXPECT_TRUE(bEndBattle(m_aeArmies, shown, nullptr, 0));

        // The narrations in the units' list order, each officer's fate after them.
        std::vector<int32_t> narrated = Narrated();
        if (shown == 0) {
            EXPECT_TRUE(narrated.empty());
        } else {
            ASSERT_GE(narrated.size(), 2u);
            EXPECT_EQ(narrated.front(), 5391);
            EXPECT_EQ(narrated.back(), 5395);
            narrated = std::vector<int32_t>(narrated.begin() + 1, narrated.end() - 1);
            std::sort(narrated.begin(), narrated.end());
            for (const SCase& c : cases) {
                if (c.nMessage != -1) {
                    expected.push_back(c.nMessage);
                }
            }
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(narrated, expected);
        }
        const CFocusableObjList* held = Unit(16).pcGetUnitList(CUnitFormation::UNIT_LIST_CAPTURE);
        for (int32_t slot = 0; slot < btl::kUnitSlotsPerSide; ++slot) {
            const CUnitFormation* unit = m_Units.pcGetUnit(slot);
            if (unit == nullptr) {
                continue;
            }
            SCOPED_TRACE(unit->eGetBushouID());
            const uint32_t fate = unit->dwGetState() & (CUnitFormation::kStateCaptured | CUnitFormation::kStateKilled |
                                                        CUnitFormation::kStateWithdrawn);
            EXPECT_EQ(fate, unit->eGetBushouID() >= 1350 ? CUnitFormation::kStateKilled : CUnitFormation::kStateCaptured);
            EXPECT_NE(held->psSearchObj(unit), nullptr);
        }
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// A foreign tribe's battle settles none of the beaten officers. Lost by the tribe (the attacker), the
// beaten strategist is still settled and the tribe's retreat is narrated; won by it, the defender's
// strategist is left as he was and the defender's force retreats.
TEST_F(BtlSettlementTest, ATribesBattleSettlesNoOfficer) {
    for (const int32_t winner : {1, 0}) {
        SCOPED_TRACE(winner);
        CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
        param.aeCommander[0] = static_cast<EPerson>(10);
        param.aeCommander[1] = static_cast<EPerson>(20);
        CGunzei* tribe = Army(0, 3, 1, 1, 10);
        CGunzei* defender = Army(10, 4, 2, 2, 20);
        MakeTribe(1, 3, 2, 3, 10);
        Officer(105, 1, 1);
        Officer(115, 2, 2);
        g_GameData.cGetGunzeiElement()->pGetRecord(3)->Set<SGunzeiSaveData::kStrategist>(105);
        g_GameData.cGetGunzeiElement()->pGetRecord(4)->Set<SGunzeiSaveData::kStrategist>(115);
        defender->SetStrategistCaptured(false);
        CreateScene(param, 1);
        m_Scene.SetForeignTribe(1);
        m_Scene.SetWinner(winner, 1);
        const int32_t beaten = winner == 1 ? 0 : 16;
        const uint32_t state = Unit(beaten).dwGetState();
        ClearNarrationJournal();

        EXPECT_TRUE(bEndBattle(m_aeArmies, 1, nullptr, 0));

        EXPECT_EQ(Unit(beaten).dwGetState(), state);
        if (winner == 1) {
            EXPECT_TRUE(tribe->IsStrategistCaptured());
            EXPECT_EQ(Narrated(), (std::vector<int32_t>{5393, 6517}));
        } else {
            EXPECT_FALSE(defender->IsStrategistCaptured());
            EXPECT_EQ(Narrated(), (std::vector<int32_t>{5395}));
        }
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// The beaten strategist withdraws when a unit of his side's main army withdrew, and is captured
// otherwise (his army's strategist-captured word says which), narrated when shown.
TEST_F(BtlSettlementTest, TheBeatenStrategistWithdrawsOrIsCaptured) {
    CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
    CGunzei* loser = Army(0, 3, 1, 1, 100);
    Army(10, 4, 2, 2, 110);
    Officer(105, 1, 1);
    g_GameData.cGetGunzeiElement()->pGetRecord(3)->Set<SGunzeiSaveData::kStrategist>(105);
    CreateScene(param, 1);
    StrategistCaptureRetreat(loser, 0, 0);
    EXPECT_TRUE(loser->IsStrategistCaptured());
    Unit(0).SetState(Unit(0).dwGetState() | CUnitFormation::kStateWithdrawn);
    StrategistCaptureRetreat(loser, 0, 0);
    EXPECT_FALSE(loser->IsStrategistCaptured());
    // With the always-retreat item he withdraws only while his army's city has a city of its force to
    // go to.
    Unit(0).SetState(Unit(0).dwGetState() & ~CUnitFormation::kStateWithdrawn);
    SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(9);
    item->Set<SItemSaveData::kEffectTitle>(4);
    g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(9))->SetOwner(static_cast<EPerson>(105));
    ASSERT_TRUE(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(105))->IsAlwaysRetreat());
    ClearNarrationJournal();
    StrategistCaptureRetreat(loser, 0, 1);
    EXPECT_TRUE(loser->IsStrategistCaptured());
    AddCity(3, 1, 10);
    Link(1, 3);
    Rebuild();
    StrategistCaptureRetreat(loser, 0, 1);
    EXPECT_FALSE(loser->IsStrategistCaptured());
    EXPECT_EQ(Narrated(), (std::vector<int32_t>{5393, 5394}));
    StrategistCaptureRetreat(loser, 0, 0);
    EXPECT_EQ(Narrated().size(), 2u);
}

// A decisive duel lost (score 200) outside a campaign battle leaves its officer wounded: the settlement
// narrates it (6236) when his health showed no injury yet and writes the wound into his health; a
// closer duel wounds nobody, and an officer who came wounded stays wounded without a narration.
TEST_F(BtlSettlementTest, AnOfficerWoundedInADuelComesHomeWounded) {
    struct SCase {
        int32_t nHealth;  // before the battle
        int32_t nScore;   // of the duel the winner's unit 16 lost; -1 none
        bool bNarrated;
        int32_t nHealthAfter;
    };
    const SCase cases[] = {
        {0, 200, true, 1},
        {0, 150, false, 0},
        {0, -1, false, 0},
        {1, 200, false, 1},
        {1, -1, false, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nHealth * 1000 + c.nScore);
        Person(110).Abilities(60, 60, 60, 60);
        g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(110))->SetHealth(c.nHealth);
        CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
        Army(0, 3, 1, 1, 100);
        Army(10, 4, 2, 2, 110);
        CreateScene(param, 1);
        if (c.nScore >= 0) {
            *Unit(16).pcGetSingleCombatResult() = CSingleCombatResult{{0, 16, c.nScore, 0}};
            Unit(16).UpdateSingleCombatResult();
        }
        m_Scene.SetWinner(1, 1);
        ClearNarrationJournal();

        EXPECT_TRUE(bEndBattle(m_aeArmies, 1, nullptr, 0));
        AfterBattle(m_aeArmies);

        const std::vector<int32_t> narrated = Narrated();
        EXPECT_EQ(std::count(narrated.begin(), narrated.end(), 6236), c.bNarrated ? 1 : 0);
        EXPECT_EQ(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(110))->nGetHealth(), c.nHealthAfter);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// Case B: every placed defender gets the target of the defence strategy: the fort nearest side 0's
// headquarters (assault 0, converged 2), the counter strategy's forts by unit slot (1), the fort
// strategy's fort (6), the fort nearest the last barrier (5); the headquarters for any other strategy,
// without a barrier and when no fort stands.
TEST_F(BtlSettlementTest, TheDefendersGoWhereTheirStrategySendsThem) {
    CBtlObjHeadQuarters home[2];
    home[0].SetSquarePos(CNPOINT(60, 100));
    home[1].SetSquarePos(CNPOINT(150, 100));
    struct SCase {
        int32_t nStrategy;
        int32_t nFort;
        std::vector<int32_t> counter;
        std::vector<int32_t> codes;  // units of side 1 in slot order (16, 17)
        std::vector<int32_t> barriers;  // door slots 1, 2.. made barriers at these map squares' x
    };
    const SCase cases[] = {
        {0, 6, {}, {5, 5}, {}},
        {2, 6, {}, {5, 5}, {}},
        {6, 4, {}, {6, 6}, {}},
        {1, 6, {1, 6, 4}, {3, 6}, {}},
        {1, 6, {}, {1, 1}, {}},
        {5, 6, {}, {6, 6}, {138, 118}},  // the last barrier's nearest fort
        {5, 6, {}, {1, 1}, {}},
        {7, 6, {}, {1, 1}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nStrategy);
        // Door slot 0 is a gate beside side 0's headquarters.
        CBtlObjDoor doors[3];
        doors[0].SetSquarePos(CNPOINT(62, 100));
        m_Objects.SetGate(0, &doors[0]);
        for (size_t k = 0; k < c.barriers.size(); ++k) {
            doors[k + 1].SetBarrier(true);
            doors[k + 1].SetSquarePos(CNPOINT(c.barriers[k], 100));
            m_Objects.SetGate(static_cast<int32_t>(k + 1), &doors[k + 1]);
        }
        m_Objects.SetHeadQuartersBySide(0, &home[0]);
        m_Objects.SetHeadQuartersBySide(1, &home[1]);
        PlaceFort(1, 2, 1, 140);
        PlaceFort(3, 0, 1, 75);  // nearest to side 0's headquarters
        PlaceFort(4, 7, 1, 120);
        CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
        EXPECT_TRUE(param.psGetUnitSrc(10, 1)->bCreate(static_cast<EPerson>(111), static_cast<EHeika>(0), 1000, 0));
        CreateScene(param, 1);
        CBtlSceneManager::SDefencePlan plan;
        plan.nStrategy = c.nStrategy;
        plan.nFort = c.nFort;
        for (size_t k = 0; k < c.counter.size(); ++k) {
            plan.anCounterFort[k] = c.counter[k];
        }
        m_Scene.SetDefencePlan(plan);
        m_Scene.AutoRelocateUnitFormation(param, 1, 1);
        EXPECT_EQ((std::vector<int32_t>{param.anLocateCode[10][0], param.anLocateCode[10][1]}), c.codes);
        EXPECT_EQ(param.anLocateCode[0][0], 0);  // side 0 is never placed
        if (c.nStrategy == 7) {
            ClearForts();
            EXPECT_EQ(m_Scene.GetNearestSPDFFortID(CNPOINT()), CBtlSceneManager::kNoDefenceFort);
        }
        m_Scene.Destroy();
        m_Scene.Initialize();
        for (int32_t n = 0; n < CBtlObjManager::kGateNum; ++n) {
            m_Objects.SetGate(n, nullptr);
        }
    }
    EXPECT_EQ(m_Scene.GetNearestSPDFFortID(CNPOINT()), CBtlSceneManager::kNoDefenceFort);
}

// Case A (the all-round defence with four units or more): the units are dealt out over the forts by
// quota, camps first with a unit of the category they take, the strongest unit first; no fort takes
// more than its quota; without a fort every unit goes to the headquarters. The units then stand on
// the unit slots of their places.
TEST_F(BtlSettlementTest, TheAllRoundDefenceDealsTheUnitsOverTheForts) {
    CBtlObjHeadQuarters home[2];
    home[1].SetSquarePos(CNPOINT(150, 100));
    m_Objects.SetHeadQuartersBySide(1, &home[1]);
    PlaceFort(0, 1, 1, 140);
    PlaceFort(2, 8, 1, 130);  // a camp for cavalry (category 1)
    m_aForts[0].SetDeployPriority(1);
    m_aForts[2].SetDeployPriority(1);
    CBtlSceneManager::SInitParam param = Record(0, 0, {10});
    for (int32_t k = 1; k < 5; ++k) {
        EXPECT_TRUE(param.psGetUnitSrc(10, k)->bCreate(static_cast<EPerson>(110 + k), static_cast<EHeika>(0),
                                                      1000 * (k + 1), 0));
    }
    CreateScene(param, 1);
    Unit(18).SetHeikaCategory(1);
    m_Scene.AutoRelocateUnitFormation(param, 1, 1);
    std::vector<int32_t> codes(param.anLocateCode[10], param.anLocateCode[10] + 5);
    // Quotas 3 and 2 (forts dealt in key order: slot 2, then slot 0); the camp, chosen first while its
    // quota lasts, takes the cavalry unit (source 2), then the strongest left (sources 4 and 3).
    EXPECT_EQ(codes, (std::vector<int32_t>{2, 2, 4, 4, 4}));
    m_aForts[2].CreateWaitPoint(0);
    m_Scene.RelocateUnitFormation(param);
    for (int32_t n = 0; n < 3; ++n) {
        const int32_t slot = 18 + n;  // the fort's unit slots in army and source order
        EXPECT_EQ(Unit(slot).ptGetHeadMilliMeterPos().x, m_aForts[2].ptGetWaitPoint(n).x) << slot;
        EXPECT_EQ(Unit(slot).ptGetHeadMilliMeterPos().y, m_aForts[2].ptGetWaitPoint(n).y) << slot;
    }

    ClearForts();
    m_Scene.AutoRelocateUnitFormation(param, 1, 1);
    EXPECT_EQ(std::vector<int32_t>(param.anLocateCode[10], param.anLocateCode[10] + 5),
              (std::vector<int32_t>{1, 1, 1, 1, 1}));
}

// The map's say in Case A: the battle AI's map analysis gives each fort on a route its point's weight on
// line 7 as its deployment priority (the capacity byte the deployment reads); a fort of 0 takes no unit,
// and the others are dealt their quotas in the order of priority, then slot.
TEST_F(BtlSettlementTest, TheMapsFortPrioritiesLeaveAFortEmptyAndOrderTheOthers) {
    CBtlObjHeadQuarters home[2];
    home[1].SetSquarePos(CNPOINT(150, 100));
    m_Objects.SetHeadQuartersBySide(1, &home[1]);
    struct SFortCase {
        int32_t nSlot;
        uint8_t byWeight;  // the point's weight on line 7
        int32_t nX;
    };
    const SFortCase forts[] = {{0, 0, 140}, {2, 1, 130}, {4, 5, 120}};
    SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
    for (size_t i = 0; i < std::size(forts); ++i) {
        const SFortCase& f = forts[i];
        PlaceFort(f.nSlot, 1, 1, f.nX, 100);
        SAlgoPoint& point = points[i];
        point.nX = f.nX + 1;
        point.nY = 101;
        point.abyWeight[0] = 1;
        point.abyWeight[7] = f.byWeight;
        point.abyRoute[0] = static_cast<uint8_t>(i + 1);
        point.pObj = &m_aForts[f.nSlot];
    }
    CBtlAlgoMapInfo map;
    ASSERT_TRUE(map.bCreateFromPoints(0, m_Main.pGet(), 0, points));
    for (const SFortCase& f : forts) {
        EXPECT_EQ(m_aForts[f.nSlot].byGetDeployPriority(), f.byWeight) << f.nSlot;
    }
    CBtlSceneManager::SInitParam param = Record(0, 0, {10});
    for (int32_t k = 1; k < 5; ++k) {
        EXPECT_TRUE(param.psGetUnitSrc(10, k)->bCreate(static_cast<EPerson>(110 + k), static_cast<EHeika>(0),
                                                      1000 * (k + 1), 0));
    }
    CreateScene(param, 1);
    CBtlSceneManager::SDefencePlan plan;
    plan.nStrategy = 3;
    m_Scene.SetDefencePlan(plan);
    m_Scene.AutoRelocateUnitFormation(param, 1, 1);
    // Fort 0 (priority 0) stays empty; quotas are dealt to fort 4 (priority 5) first, then fort 2: 3 and
    // 2; the fort chosen first takes the strongest units (sources 4, 3, 2).
    EXPECT_EQ(std::vector<int32_t>(param.anLocateCode[10], param.anLocateCode[10] + 5),
              (std::vector<int32_t>{4, 4, 6, 6, 6}));
    map.Destroy();
}

}  // namespace btl_settlement_test
