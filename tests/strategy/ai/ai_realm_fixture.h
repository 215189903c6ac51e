// Test support for the strategy AI: a small realm of nine cities and four forces laid out in memory
// (a chain with a branch, so front-line, second-line and cut-off cities occur), facilities of every
// kind and level, an army, a transport unit and a foreign army in place, the strategy AI manager made
// and created for each test, and the decision runner that runs one decision slot on one district and
// leaves the commit journal to compare.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_block.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/gunzei.h"
#include "rules/domestic_fixture.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/command_commit_journal.h"

namespace ai_realm_fixture {

using realm_test::kNone;

// The realm every test starts with. The map, a chain with a branch on city 2:
//
//     0 - 1 - 2 - 3 - 4 - 5 - 6 - 8
//             |
//             7
//
// Force 0 (the player's) holds 0, 1 | 2, 7; force 1 holds 3, 4 and 6 (cut off behind its ally's 5);
// force 2, allied with force 1, holds 5; force 3 holds 8, far from the player. So city 2 is the
// player's front line (facing 3) and 1 and 7 stand behind it.
namespace realm {
// Forces.
inline constexpr int32_t kPlayer = 0;     // the player's
inline constexpr int32_t kNeighbour = 1;  // borders the player
inline constexpr int32_t kAlly = 2;       // the neighbour's ally (12 months both ways)
inline constexpr int32_t kDistant = 3;    // borders only force 1
inline constexpr int32_t kAllianceMonths = 12;
// Districts: 0 the player's, ruled by his sovereign directly (cities 0, 1); 1 the player's, ruled by
// officer 11 and run by the computer (cities 2, 7); 2 force 1 (3, 4, 6); 3 force 2 (5); 4 force 3 (8).
inline constexpr int32_t kPlayerDistrict = 0;
inline constexpr int32_t kPlayerAiDistrict = 1;
inline constexpr int32_t kNeighbourDistrict = 2;
inline constexpr int32_t kAllyDistrict = 3;
inline constexpr int32_t kDistantDistrict = 4;
inline constexpr int32_t kCityNum = 9;
inline constexpr int32_t kFrontCity = 2;    // the player's city facing force 1
inline constexpr int32_t kCutOffCity = 6;   // force 1's city behind force 2's
// Officers: the sovereigns and the district ruler, each in his district's first city.
inline constexpr int32_t kPlayerSovereign = 10;
inline constexpr int32_t kPlayerRuler = 11;
inline constexpr int32_t kNeighbourSovereign = 20;
inline constexpr int32_t kAllySovereign = 30;
inline constexpr int32_t kDistantSovereign = 40;
// Officers 12..14 serve district 0, 15..18 district 1, 21..26 force 1, 31..33 force 2, 41..43
// force 3 (cities and abilities in CAiRealmTest::BuildRealm); 50 and 51 are unaffiliated in city 1,
// 52 is a prisoner of district 1 in city 2.
inline constexpr int32_t kFreeOfficer = 50;
inline constexpr int32_t kPrisoner = 52;
// The army: force 1's army 0, led by officer 25 (unit of 3,000 soldiers, arm kind 2) with officer 26
// (2,000), home city 3, marching on city 2.
inline constexpr int32_t kArmy = 0;
inline constexpr int32_t kArmyLeader = 25;
inline constexpr int32_t kArmyMember = 26;
// The transport unit: action unit 0, officers 16 and 17 of district 1 taking 2,000 soldiers, 5 rams
// (arm 0) and 3 catapults (arm 1) from city 7 to city 2.
inline constexpr int32_t kTransportUnit = 0;
inline constexpr int32_t kTransportFrom = 7;
inline constexpr int32_t kTransportTo = 2;
// The foreign army: army 0 of foreign district 1 (foreign force 1, tribe 1), led by officer 1400,
// staying in city 4.
inline constexpr int32_t kForeignArmy = 0;
inline constexpr int32_t kForeignArmyCity = 4;
inline constexpr int32_t kForeignArmyLeader = 1400;
}  // namespace realm

// Every design's stored base construction cost: 100 x (design + 1).
inline constexpr int32_t DesignCost(int32_t design) { return 100 * (design + 1); }

// The realm above on the domestic fixture (designs of every kind and level, houses, results,
// technologies), with the city techniques (37 loaded, unnamed), city types, skills, ranks, troop
// types, tactics and foreign armies bound, every action unit numbered, the game key 0 and the year
// 200 at month 0, the strategy AI manager created and set as the program's, the commit journal empty,
// the no-player mode off, the game running and the frame count 0. Tuning parameters read 0 until
// SetParam and are reset after each test.
class CAiRealmTest : public domestic_test::CDomesticTest {
protected:
    void SetUp() override {
        CDomesticTest::SetUp();
        BindTables();
        ResetRunState();
        m_pSavedManager = g_pStrategyAlgoManager;
        g_pStrategyAlgoManager = &m_Manager;
        BuildRealm();
        m_Manager.bCreate();
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        m_Manager.Destory();
        g_pStrategyAlgoManager = m_pSavedManager;
        ResetRunState();
        CDomesticTest::TearDown();
    }

    // ---- the decision runner ----

    // Runs the decision in slot algo for district d as one step of the manager's full run: the
    // district's force refreshed, the commit journal told the decision and district, the slot run
    // with no screen, the journal's decision reset. False (nothing run) when the slot is empty or the
    // district has no force.
    bool bRunDecision(ECommandAlgo algo, int32_t d) {
        CDistrict* district = pcDistrict(d);
        CStrategyBaseAlgo* decision = m_Manager.pGetAlgo(algo);
        if (decision == nullptr || district == nullptr || district->pGetForce() == nullptr) {
            return false;
        }
        m_Manager.UpdateEveryDistrictTempData(district->pGetForce());
        g_CommitJournal.SetDecision(algo, d);
        decision->Update(district, nullptr, 1);
        g_CommitJournal.SetDecision(-1, -1);
        return true;
    }

    // The names of the commits made since the journal was cleared, in order.
    static std::vector<std::string> CommitNames() {
        std::vector<std::string> names;
        for (uint32_t i = 0; const SCommitEntry* entry = g_CommitJournal.pGetEntry(i); ++i) {
            names.emplace_back(entry->pszCommand);
        }
        return names;
    }
    // The fields of commit i (empty past the end).
    static std::vector<int32_t> CommitFields(uint32_t i) {
        const SCommitEntry* entry = g_CommitJournal.pGetEntry(i);
        return entry != nullptr ? std::vector<int32_t>(entry->anField, entry->anField + entry->uiFieldNum)
                                : std::vector<int32_t>{};
    }

    // ---- small setters ----

    // The months since the start (the calendar starts at month 0 of year 200) and the game key.
    static void Turn(int32_t turn) { g_GameData.SetCurrentTurn(turn); }
    static void GameKey(int32_t key) { g_GameData.pGetGameBlock()->Set<SGameBlock::kGameKey>(key); }
    // Alliance months of forces a and b toward each other.
    static void Alliance(int32_t a, int32_t b, int32_t months) {
        pcForce(a)->SetAliance(b, months);
        pcForce(b)->SetAliance(a, months);
    }
    // Slot k of city c becomes an empty plot.
    static void EmptyHouse(int32_t c, int32_t slot) {
        g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(c * 12 + slot))->Set<SHouseSaveData::kDesign>(-1);
    }
    // City c's stock of an arm (EHeisou 0..6).
    static void Arm(int32_t c, int32_t arm, int32_t n) { pcCity(c)->SetHeisouNum(static_cast<EHeisou>(arm), n); }
    static CActionUnit* pcUnit(int32_t u) {
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
    }
    static CGunzei* pcArmy(int32_t g) { return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)); }

    // Action unit u: command, city, target, the officers (each moved into it, and from the list of
    // serving officers of the city he stood in to that of the unit's city), the district of the first
    // officer, and the soldiers and the counts of the seven arms.
    static CActionUnit* Unit(int32_t u, int32_t command, int32_t city, int32_t target, std::initializer_list<int32_t> persons,
                             int32_t soldiers = 0, std::initializer_list<int32_t> arms = {}) {
        using S = SActionUnitSaveData;
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        *r = SActionUnitSaveData{};
        r->Set<S::kNumber>(u);
        r->Set<S::kCommand>(command);
        r->Set<S::kCity>(city);
        r->Set<S::kTarget>(target);
        r->Set<S::kSoldier>(soldiers);
        r->Set<S::kPurpose>(kNone);
        r->Set<S::kSecondCity>(kNone);
        r->Set<S::kSupplyKind>(kNone);
        uint32_t slot = 0;
        for (const int32_t p : persons) {
            r->SetAt<S::kPerson>(slot++, p);
            CPerson* person = pcPerson(p);
            if (CCity* from = person->pGetLocationCity(); from != nullptr) {
                from->RemoveStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(p), 0);
            }
            person->SetLocationActionUnit(static_cast<EActionUnit>(u));
            if (slot == 1) {
                r->Set<S::kDistrict>(person->eGetDistrict());
            }
            if (CCity* home = pcCity(city); home != nullptr) {
                home->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(p));
            }
        }
        CActionUnit* unit = pcUnit(u);
        int32_t arm = 0;
        for (const int32_t n : arms) {
            unit->SetHeisouNum(static_cast<EHeisou>(arm++), n);
        }
        return unit;
    }

    // Force 1's army goes home: its officers stand in city 3 again, so force 1's district has no army
    // in the field.
    void DisbandArmy() {
        pcArmy(realm::kArmy)->pGetRecord()->Set<SGunzeiSaveData::kLeader>(-1);
        for (const int32_t p : {realm::kArmyLeader, realm::kArmyMember}) {
            Person(p).Location(3);
        }
        RebuildAll();
    }

    // Rebuilds the derived lists as a load does (CRealmTest::Rebuild, then the rules' own rebuild of
    // the staying officers, which keeps an officer in an action unit or army in the list of its city)
    // and marks the cut-off cities.
    void RebuildAll() {
        Rebuild();
        quorfunc::ResetCityStayers();
        quorfunc::CalcExsistBundan();
    }

    CStrategyAlgoManager m_Manager;

private:
    static void BindTables() {
        CGameData& gd = g_GameData;
        gd.cGetCityTypeElement()->Bind();
        gd.cGetCityTechElement()->Bind();
        gd.cGetCityTechElement()->SetLoadedCount(CCityTech::kCityTechNum);
        gd.cGetCityTechEntityElement()->Bind();
        gd.cGetSkillElement()->Bind();
        gd.cGetRankElement()->Bind();
        gd.cGetHeikaElement()->Bind();
        gd.cGetTacticsElement()->Bind();
        for (uint32_t n = 0; n < CActionUnitElement::kCapacity; ++n) {
            gd.cGetActionUnitElement()->pGetRecord(n)->Set<SActionUnitSaveData::kNumber>(static_cast<int32_t>(n));
        }
        gd.cGetForeignerCityElement()->Bind();
        CForeignerGunzeiElement* foreign = gd.cGetForeignerGunzeiElement();
        foreign->Bind();
        for (uint32_t g = 0; g < CForeignerGunzeiElement::kCapacity; ++g) {
            SForeignerGunzeiSaveData* r = foreign->pGetRecord(g);
            r->Set<SForeignerGunzeiSaveData::kNumber>(static_cast<int32_t>(g));
            r->Set<SForeignerGunzeiSaveData::kLeader>(-1);
            r->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(-1);
            r->Set<SForeignerGunzeiSaveData::kCity>(-1);
            r->Set<SForeignerGunzeiSaveData::kTargetCity>(-1);
        }
        for (int32_t design = 0; design < 40; ++design) {
            gd.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(design))->Set<SHouseDesignSaveData::kKensetsuCost>(DesignCost(design));
        }
        for (int32_t c = 0; c < 40; ++c) {
            for (uint32_t n = 0; n < CCity::kCityTechSlotNum; ++n) {
                gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->SetAt<SCitySaveData::kCityTech>(n, -1);
            }
        }
        SGameBlock* block = gd.pGetGameBlock();
        block->Set<SGameBlock::kEmperor>(-1);
        block->Set<SGameBlock::kUnionField>(-1);
        block->Set<SGameBlock::kGameKey>(0);
    }

    static void ResetRunState() {
        g_CommitJournal.Clear();
        g_CommitJournal.SetDecision(-1, -1);
        pGetGame()->ClearGameEndState();
        SetZeroNinMode(false);
        ResetFramePump();
    }

    void BuildRealm() {
        using namespace realm;
        AddForce(kPlayer, kPlayerSovereign, true);
        AddForce(kNeighbour, kNeighbourSovereign);
        AddForce(kAlly, kAllySovereign);
        AddForce(kDistant, kDistantSovereign);
        AddDistrict(kPlayerDistrict, kPlayer, kPlayerSovereign);
        AddDistrict(kPlayerAiDistrict, kPlayer, kPlayerRuler);
        AddDistrict(kNeighbourDistrict, kNeighbour, kNeighbourSovereign);
        AddDistrict(kAllyDistrict, kAlly, kAllySovereign);
        AddDistrict(kDistantDistrict, kDistant, kDistantSovereign);
        struct SCityRow {
            int32_t nDistrict, nTaishu, nSoldier, nSlots;
        };
        const SCityRow rows[kCityNum] = {
            {kPlayerDistrict, kPlayerSovereign, 20000, 8},       {kPlayerDistrict, kNone, 8000, 8},
            {kPlayerAiDistrict, kPlayerRuler, 30000, 8},         {kNeighbourDistrict, kNeighbourSovereign, 25000, 8},
            {kNeighbourDistrict, kNone, 12000, 8},               {kAllyDistrict, kAllySovereign, 15000, 8},
            {kNeighbourDistrict, kNone, 6000, 8},                {kPlayerAiDistrict, kNone, 5000, 8},
            {kDistantDistrict, kDistantSovereign, 18000, 8},
        };
        for (int32_t c = 0; c < kCityNum; ++c) {
            AddCity(c, rows[c].nDistrict, rows[c].nTaishu);
            pcCity(c)->SetSoldier(rows[c].nSoldier);
            Slots(c, rows[c].nSlots);
            // Facilities: one of each kind 0..7 per city, the level running through 1..5 with the city
            // and the kind, so that every kind appears at every level.
            for (int32_t kind = 0; kind < 8; ++kind) {
                PutHouse(c, kind, kind, 1 + (c + kind) % 5);
            }
        }
        // City 7's technique facility (kind 5) is still being built.
        PutHouse(7, 5, 5, 1 + (7 + 5) % 5, HOUSE_STATUS_BUILDING);
        for (int32_t c = 0; c < 6; ++c) {
            Link(c, c + 1);
        }
        Link(2, 7);
        Link(6, 8);
        Alliance(kNeighbour, kAlly, kAllianceMonths);
        for (int32_t d = 0; d < 5; ++d) {
            pcDistrict(d)->SetGold(10000 + 1000 * d);
            pcDistrict(d)->SetFood(50000 + 1000 * d);
        }

        // Officers: number, district, city, leadership, war, intelligence, politics.
        struct SOfficerRow {
            int32_t nPerson, nDistrict, nCity, nTou, nBu, nChi, nSei;
        };
        const SOfficerRow officers[] = {
            {kPlayerSovereign, 0, 0, 80, 75, 70, 85}, {12, 0, 0, 60, 55, 72, 78},  {13, 0, 0, 45, 40, 65, 80},
            {14, 0, 1, 70, 82, 30, 25},               {kPlayerRuler, 1, 2, 85, 80, 60, 55}, {15, 1, 2, 75, 88, 35, 30},
            {16, 1, 7, 50, 50, 50, 50},               {17, 1, 7, 40, 45, 55, 60},  {18, 1, 7, 65, 60, 68, 70},
            {kNeighbourSovereign, 2, 3, 90, 70, 85, 80}, {21, 2, 3, 70, 72, 60, 50}, {22, 2, 3, 55, 60, 75, 70},
            {23, 2, 4, 60, 65, 40, 45},               {24, 2, 6, 50, 55, 50, 55},  {kArmyLeader, 2, 3, 82, 90, 45, 30},
            {kArmyMember, 2, 3, 68, 74, 52, 41},      {kAllySovereign, 3, 5, 75, 70, 80, 85}, {31, 3, 5, 60, 78, 40, 35},
            {32, 3, 5, 45, 35, 82, 76},               {33, 3, 5, 58, 62, 58, 62},  {kDistantSovereign, 4, 8, 70, 65, 75, 90},
            {41, 4, 8, 66, 71, 49, 52},               {42, 4, 8, 52, 48, 77, 74},  {43, 4, 8, 61, 59, 63, 57},
        };
        for (const SOfficerRow& o : officers) {
            Officer(o.nPerson, o.nDistrict, o.nCity).Abilities(o.nTou, o.nBu, o.nChi, o.nSei);
        }
        Person(kFreeOfficer).Mibun(kMibunZaiya).Location(1).Born(175).Abilities(72, 64, 58, 61);
        Person(51).Mibun(kMibunZaiya).Location(1).Born(178).Abilities(35, 40, 80, 75);
        Person(kPrisoner).Mibun(kMibunHoryo).District(kPlayerAiDistrict).Location(2).Born(172).Abilities(66, 70, 45, 40);
        Person(kForeignArmyLeader).Mibun(kMibunGeneki).Born(170).Abilities(70, 85, 30, 20);

        // Force 1's army marching on the player's front city.
        {
            using S = SGunzeiSaveData;
            SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(kArmy));
            r->Set<S::kLeader>(kArmyLeader);
            r->Set<S::kDistrict>(kNeighbourDistrict);
            r->Set<S::kCity>(3);
            r->Set<S::kTargetCity>(kFrontCity);
            const int32_t troops[2][3] = {{kArmyLeader, 2, 3000}, {kArmyMember, 2, 2000}};
            for (uint32_t slot = 0; slot < 2; ++slot) {
                const int32_t leader = troops[slot][0];
                r->SetAt<S::kButai>(slot, leader);
                SButaiSaveData* b = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(leader));
                b->Set<SButaiSaveData::kCommander>(leader);
                b->Set<SButaiSaveData::kHeisou>(troops[slot][1]);
                b->Set<SButaiSaveData::kSoldier>(troops[slot][2]);
                b->Set<SButaiSaveData::kGunzei>(kArmy);
                pcPerson(leader)->SetLocationGunzei(static_cast<EGunzei>(kArmy));
            }
        }
        // The player's transport from city 7 to the front.
        Unit(kTransportUnit, kQuorCmdYusou, kTransportFrom, kTransportTo, {16, 17}, 2000, {5, 3, 0, 0, 0, 0, 0});
        // A foreign army staying in force 1's city 4.
        {
            AddForeignerForce(1, 1, 1, kForeignArmyLeader);
            SForeignerGunzeiSaveData* r =
                g_GameData.cGetForeignerGunzeiElement()->pGetRecord(static_cast<uint32_t>(kForeignArmy));
            r->Set<SForeignerGunzeiSaveData::kLeader>(kForeignArmyLeader);
            r->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(1);
            r->Set<SForeignerGunzeiSaveData::kCity>(kForeignArmyCity);
            r->Set<SForeignerGunzeiSaveData::kSoldier>(4000);
            pcPerson(kForeignArmyLeader)->SetLocationForeignerGunzei(static_cast<EForeignerGunzei>(kForeignArmy));
        }
        RebuildAll();
    }

    CStrategyAlgoManager* m_pSavedManager = nullptr;
};

}  // namespace ai_realm_fixture
