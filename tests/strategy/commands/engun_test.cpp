// The sorties that answer other armies' moves, formed by the rules: the automatic choice of the
// sending city, the soldier budgets, the reinforcement, the interception with its request city, the
// reinforcement of an interception and of a subjugation, and the player's branches that send nothing
// until his dialogs are built.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "military_commands_fixture.h"
#include "strategy/ai/hisaku_points_support.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"
#include "strategy/turn/turn_after_battle_foreigner.h"

namespace engun_test {

using namespace military_commands_test;

// The answering sorties' tuning: an army and its reinforcements have at most 6 units, one
// reinforcement at most 3, a unit 1,000 soldiers; the interception's margin 500, its enemy rate
// 150 / 150 and its food divisor 2.
class CEngunTest : public CMilitaryCommandTest {
protected:
    void SetUp() override {
        CMilitaryCommandTest::SetUp();
        SetParam(52, 6);
        SetParam(53, 3);
        SetParam(96, 1000);
        SetParam(106, 500);
        SetParam(107, 150);
        SetParam(108, 2);
        pcArmy(realm::kArmy)->SetDepartureSoldier(5000);
        g_StandInJournal.Clear();
    }

    // Army g of district d from home against target, its units led by the officers with the soldiers.
    static CGunzei* MakeArmy(int32_t g, int32_t d, int32_t home, int32_t target,
                             std::initializer_list<std::pair<int32_t, int32_t>> units) {
        using S = SGunzeiSaveData;
        SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<S::kDistrict>(d);
        r->Set<S::kCity>(home);
        r->Set<S::kTargetCity>(target);
        r->Set<S::kSecondCity>(-1);
        r->Set<S::kLeader>(units.begin()->first);
        int32_t total = 0;
        uint32_t slot = 0;
        for (const auto& [officer, soldiers] : units) {
            r->SetAt<S::kButai>(slot++, officer);
            pcPerson(officer)->MakeButai(static_cast<ECity>(home), static_cast<EHeika>(0), soldiers,
                                         static_cast<EHeisou>(-1), 0);
            pcPerson(officer)->SetLocationGunzei(static_cast<EGunzei>(g));
            total += soldiers;
        }
        r->Set<S::kDepartureSoldier>(total);
        return pcArmy(g);
    }
    // Force 3, made the player's ally, holds city 8 beside his city 2.
    void AllyBesideTheFront() {
        Link(8, realm::kFrontCity);
        Alliance(realm::kPlayer, realm::kDistant, 12);
        RebuildAll();
    }
    // The record fields of the last commit of the name (empty when none).
    static std::vector<int32_t> LastCommit(const char* name) {
        std::vector<int32_t> fields;
        for (uint32_t i = 0; const SCommitEntry* e = g_CommitJournal.pGetEntry(i); ++i) {
            if (std::string(e->pszCommand) == name) {
                fields.assign(e->anField, e->anField + e->uiFieldNum);
            }
        }
        return fields;
    }
    // The sortie record's fields after the units: city, target, request city, army slot, army
    // answered, main army, enemy's reinforcement, enemy force, reserve, report, type.
    static std::vector<int32_t> SortieHead(const std::vector<int32_t>& fields) {
        return fields.size() < 35u ? std::vector<int32_t>{}
                                   : std::vector<int32_t>(fields.begin() + 24, fields.begin() + 35);
    }
};

// ---- the automatic choice of the sending city ----

// Candidates scanned from the last: the first one not under the supply cut is taken while the
// preference lasts, any other only with strictly more soldiers than the one taken. Force 1's city 3
// and force 3's city 8 are cut in the cases that say so; force 2's city 5 never is.
TEST_F(CEngunTest, AutomaticChoiceOfTheSendingCity) {
    struct SCase {
        const char* pszName;
        std::vector<std::pair<int32_t, int32_t>> candidates;  // city, soldiers
        bool bCut;                                            // forces 1 and 3 under the supply cut
        bool bPrefer;
        int32_t nChosen;
    };
    const SCase cases[] = {
        {"the last uncut city starts; an earlier one needs more soldiers", {{3, 9000}, {5, 5000}, {8, 7000}}, false,
         true, 3},
        {"equal soldiers: the later city", {{3, 7000}, {8, 7000}}, false, true, 8},
        {"an uncut city wins over a later cut one with more soldiers", {{5, 5000}, {8, 9000}}, true, true, 5},
        {"an earlier cut city with more soldiers replaces the uncut one", {{3, 9000}, {5, 5000}}, true, true, 3},
        {"all cut: the most soldiers", {{3, 5000}, {8, 9000}}, true, true, 8},
        {"all cut without soldiers: none", {{3, 0}, {8, 0}}, true, true, -1},
        {"the preference takes an uncut city without soldiers", {{5, 0}}, false, true, 5},
        {"no preference: the most soldiers", {{5, 5000}, {3, 9000}, {8, 7000}}, false, false, 3},
        {"no candidate", {}, false, true, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        NextCase();
        if (c.bCut) {
            hisaku_points_support::CutOffSupply(realm::kNeighbour, realm::kPlayer);
            hisaku_points_support::CutOffSupply(realm::kDistant, realm::kPlayer);
        }
        std::vector<ECity> list;
        for (const auto& [city, soldiers] : c.candidates) {
            pcCity(city)->SetSoldier(soldiers);
            list.push_back(static_cast<ECity>(city));
        }
        const int32_t count = static_cast<int32_t>(list.size());
        EXPECT_EQ(CStrategyShutsujinCmdCtrl::eChooseEngunCity(list.data(), count, c.bPrefer), c.nChosen);
    }
}

// ---- the budgets ----

// The soldier budgets of city 3 (district 2) by its soldiers, its district's food (a soldier eats 1
// a month, 1.5 at the interception rate) and the enemy's strength.
TEST_F(CEngunTest, BudgetsByTheRealm) {
    struct SCase {
        const char* pszName;
        int32_t nSoldiers;
        int32_t nFood;
        std::function<int32_t()> budget;
        int32_t nExpected;
    };
    const CCity& city = *pcCity(3);
    const CDistrict& district = *pcDistrict(realm::kNeighbourDistrict);
    const auto engun = [&](const CGunzei* army) {
        return [&city, &district, army] { return CStrategyShutsujinCmdCtrl::nCalcEngunBudget(city, district, army); };
    };
    const auto geigeki = [&](int32_t enemy) {
        return [&city, &district, enemy] {
            return CStrategyShutsujinCmdCtrl::nCalcGeigekiBudget(city, district, enemy);
        };
    };
    const auto geigekiEngun = [&](int32_t enemy) {
        return [&city, &district, enemy] {
            return CStrategyShutsujinCmdCtrl::nCalcGeigekiEngunBudget(city, district, enemy);
        };
    };
    const CGunzei* computers = pcArmy(realm::kArmy);
    const CGunzei* players = MakeArmy(5, realm::kPlayerDistrict, 0, 3, {{12, 3000}, {13, 2000}});
    const SCase cases[] = {
        {"reinforcement: the soldiers bind", 25'000, 52'000, engun(computers), 24'000},
        {"reinforcement: the food binds", 25'000, 8000, engun(computers), 7000},
        {"reinforcement: never below the least force", 500, 52'000, engun(computers), kLeastSoldier},
        {"reinforcement of the player's own army: at most its total", 25'000, 52'000, engun(players), 5000},
        {"interception: half the food limit", 25'000, 52'000, geigeki(8000), 17'333},
        {"interception: the enemy and its margin, bound by the soldiers", 25'000, 52'000, geigeki(30'000), 25'000},
        {"interception: the food limit binds", 25'000, 6000, geigeki(8000), 4000},
        {"reinforcement of an interception: half the food limit", 25'000, 52'000, geigekiEngun(8000), 17'333},
        {"reinforcement of an interception: the enemy, bound by the soldiers", 25'000, 52'000, geigekiEngun(40'000),
         24'000},
        {"reinforcement of an interception: never below the least force", 1500, 52'000, geigekiEngun(8000),
         kLeastSoldier},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        pcCity(3)->SetSoldier(c.nSoldiers);
        pcDistrict(realm::kNeighbourDistrict)->SetFood(c.nFood);
        EXPECT_EQ(c.budget(), c.nExpected);
    }
}

// ---- the reinforcement ----

// Force 1's army 0 (two units, from city 3 against the player's city 2) asks for help: its own city 4
// sends officer 23 by the rules; its ally's city 5, once it borders city 2, sends from there; a
// request the army's units leave no room for, and the player's branches, send nothing.
TEST_F(CEngunTest, ReinforcementByTheRules) {
    struct SCase {
        const char* pszName;
        int32_t nAsked;
        std::function<void()> change;
        int32_t nFrom;                  // the city the reinforcement leaves, -1 none
        std::vector<int32_t> head;      // its record's city .. type fields
        std::vector<std::string> recorded;
    };
    const SCase cases[] = {
        {"the army's own force", 4, [] {}, 4, {4, 2, 4, -1, 0, -1, -1, -1, 0, 1, SHUTSUZIN_ENGUN}, {}},
        {"an ally run by the computer", 5, [] {}, 5, {5, 2, 3, -1, 0, -1, -1, -1, 0, 1, SHUTSUZIN_ENGUN}, {}},
        {"no room for another unit", 4, [this] { SetParam(52, 2); }, -1, {}, {}},
        {"an ally run by the player", 5, [] { pcForce(realm::kAlly)->SetPlayers(true); }, -1, {}, {"(1,5,0,2)"}},
        {"a city of the district the player rules directly", 4,
         [] {
             pcForce(realm::kNeighbour)->SetPlayers(true);
             pcForce(realm::kPlayer)->SetPlayers(false);
         },
         -1, {}, {"(1,4,0,2)"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        NextCase();
        Link(5, realm::kFrontCity);
        RebuildAll();
        c.change();
        EGunzei out = static_cast<EGunzei>(-1);
        CStrategyShutsujinCmdCtrl::DoCommandEngun(nullptr, nullptr, out, static_cast<EForce>(realm::kNeighbour),
                                                  static_cast<ECity>(c.nAsked), static_cast<EGunzei>(realm::kArmy),
                                                  static_cast<ECity>(realm::kFrontCity));
        EXPECT_EQ(Recorded("CStrategyShutsujinCmdCtrl::DoCommandEngun"), c.recorded);
        if (c.nFrom == -1) {
            EXPECT_EQ(out, -1);
            EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyShutsujinCmdCtrl::PostProcess"), 0u);
            continue;
        }
        ASSERT_EQ(out, 1);
        EXPECT_EQ(SortieHead(LastCommit("CStrategyShutsujinCmdCtrl::PostProcess")), c.head);
        const CGunzei* sent = pcArmy(out);
        EXPECT_EQ(sent->eGetCity(), c.nFrom);
        EXPECT_EQ(sent->nGetState(), 2);
        EXPECT_GE(sent->CalcButaiNum(), 1);
        EXPECT_LE(sent->CalcButaiNum(), 3);
        EXPECT_EQ(sent->nGetYobihei(), 0);
        for (uint32_t slot = 0; slot < CGunzei::kButaiSlots; ++slot) {
            if (const int32_t unit = sent->eGetButai(slot); unit != -1) {
                EXPECT_TRUE(pcPerson(unit)->IsDone()) << unit;
            }
        }
    }
}

// ---- the interception ----

// Force 1's army 0 (5,000 soldiers) marches on the player's city 2 of his delegated district: the city
// intercepts by the rules and names the city to ask for help: more than 10,000 soldiers first (the
// allied force 3's city 8 over his own city 1 with 10,000), then his own cities; his city 7 of the
// same district is too weak to be asked. A city of the district he rules directly is left to his
// dialog.
TEST_F(CEngunTest, InterceptionByTheRules) {
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t nSoldiers8;
        int32_t nRequest;  // -2: no interception
    };
    const SCase cases[] = {
        {"an ally's city above 10,000 soldiers", realm::kFrontCity, 10'001, 8},
        {"no city above 10,000: the player's own", realm::kFrontCity, 10'000, 1},
        {"the district the player rules directly", 1, 10'000, -2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        NextCase();
        AllyBesideTheFront();
        pcCity(8)->SetSoldier(c.nSoldiers8);
        pcCity(1)->SetSoldier(10'000);
        pcCity(7)->SetSoldier(kLeastSoldier - 1);
        const EGunzei reinforcements[] = {static_cast<EGunzei>(-1)};
        EGunzei out = static_cast<EGunzei>(-1);
        CStrategyShutsujinCmdCtrl::DoCommandGeigeki(nullptr, nullptr, out, static_cast<EForce>(realm::kNeighbour),
                                                    static_cast<EGunzei>(realm::kArmy), static_cast<ECity>(c.nCity),
                                                    reinforcements, 0);
        if (c.nRequest == -2) {
            EXPECT_EQ(out, -1);
            EXPECT_EQ(Recorded("CStrategyShutsujinCmdCtrl::DoCommandGeigeki"), std::vector<std::string>{"(0,1,0,0)"});
            continue;
        }
        ASSERT_EQ(out, 1);
        EXPECT_EQ(SortieHead(LastCommit("CStrategyShutsujinCmdCtrl::PostProcess")),
                  (std::vector<int32_t>{c.nCity, -1, c.nRequest, -1, 0, -1, -1, realm::kNeighbour,
                                        pcArmy(1)->nGetYobihei(), 1, SHUTSUZIN_GEIGEKI}));
        EXPECT_EQ(pcArmy(1)->nGetState(), 1);
        EXPECT_EQ(pcArmy(1)->eGetSecondCity(), c.nRequest);
        EXPECT_LE(pcArmy(1)->nGetDepartureSoldier(), 17'000) << "half district 1's food limit binds the budget";
        EXPECT_TRUE(Recorded("CStrategyShutsujinCmdCtrl::DoCommandGeigeki").empty());
    }
}

// ---- the reinforcement of an interception ----

// The player's interceptor 5 (officer 15, from city 2) fighting force 1's army 0 at city 2 asks for
// help: his city 7 of the same force sends officer 18 by the rules; the allied force 3's city 8,
// bordering city 2, sends from there; an ally run by the player is left to his choice.
TEST_F(CEngunTest, ReinforcementOfAnInterceptionByTheRules) {
    struct SCase {
        const char* pszName;
        int32_t nAsked;
        bool bPlayerAlly;
        int32_t nFrom;
    };
    const SCase cases[] = {
        {"the interceptor's own force", 7, false, 7},
        {"an ally run by the computer", 8, false, 8},
        {"an ally run by the player", 8, true, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        NextCase();
        AllyBesideTheFront();
        pcForce(realm::kDistant)->SetPlayers(c.bPlayerAlly);
        MakeArmy(5, realm::kPlayerAiDistrict, realm::kFrontCity, realm::kFrontCity, {{15, 4000}});
        EGunzei out = static_cast<EGunzei>(-1);
        CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun(nullptr, nullptr, out, static_cast<EForce>(realm::kPlayer),
                                                         static_cast<ECity>(c.nAsked),
                                                         static_cast<EGunzei>(realm::kArmy), static_cast<EGunzei>(5),
                                                         static_cast<ECity>(realm::kFrontCity), nullptr, 0);
        if (c.nFrom == -1) {
            EXPECT_EQ(out, -1);
            EXPECT_EQ(Recorded("CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun"),
                      std::vector<std::string>{"(8,0,5,2)"});
            continue;
        }
        ASSERT_EQ(out, 1);
        EXPECT_EQ(SortieHead(LastCommit("CStrategyShutsujinCmdCtrl::PostProcess")),
                  (std::vector<int32_t>{c.nFrom, realm::kFrontCity, -1, -1, 0, 5, -1, realm::kNeighbour, 0, 1,
                                        SHUTSUZIN_GEIGEKI_ENGUN}));
        EXPECT_EQ(pcArmy(1)->eGetCity(), c.nFrom);
        EXPECT_EQ(pcArmy(1)->nGetState(), 3);
    }
}

// ---- the subjugation ----

// Force 1's subjugating army 5 (officer 23, from city 4) fights the tribe staying there and asks its
// city 3 for help: city 3 sends a reinforcement of type 3 against the tribe's army record, measured
// by the tribe's soldiers alone.
TEST_F(CEngunTest, ReinforcementOfASubjugationByTheRules) {
    const CGunzei* subjugator =
        MakeArmy(5, realm::kNeighbourDistrict, realm::kForeignArmyCity, realm::kForeignArmyCity, {{23, 3000}});
    const EGunzei tribe = _MakeForeignerGunzei(pcCity(realm::kForeignArmyCity));
    ASSERT_NE(pcArmy(tribe), nullptr);
    ASSERT_TRUE(pcArmy(tribe)->IsUsed());
    EGunzei out = static_cast<EGunzei>(-1);
    CStrategyToubatsuCmdCtrl::DoCommandEngun(nullptr, nullptr, out, static_cast<EForce>(realm::kNeighbour),
                                             static_cast<ECity>(3), tribe, subjugator->eGetNumber(),
                                             static_cast<ECity>(realm::kForeignArmyCity));
    ASSERT_NE(out, -1);
    const std::vector<int32_t> fields = LastCommit("CStrategyToubatsuCmdCtrl::PostProcess");
    ASSERT_EQ(fields.size(), SStrategyToubatsuCmdParam::kWordNum);
    EXPECT_EQ(std::vector<int32_t>(fields.begin() + 24, fields.begin() + 32),
              (std::vector<int32_t>{3, realm::kForeignArmyCity, -1, -1, -1, tribe, 5, 1}));
    EXPECT_EQ(fields[34], SHUTSUZIN_GEIGEKI_ENGUN);
    EXPECT_EQ(pcArmy(out)->eGetCity(), 3);
    EXPECT_EQ(pcArmy(out)->nGetState(), 3);
    EXPECT_EQ(Recorded("CStrategyToubatsuCmdCtrl::DoCommandEngun"), std::vector<std::string>{});
}

}  // namespace engun_test
