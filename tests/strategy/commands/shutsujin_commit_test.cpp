// The sortie's commit: the army record by sortie type, the soldiers and arms taken from the source
// city, a formation held to what the city holds, nothing written without a leader or for an army in
// use, the leader's report, the accepted request mission, and the army invariants over random
// formations.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/realm/butai.h"
#include "military_commands_fixture.h"
#include "shell/log_capture.h"
#include "rules/quorfunc_gundan.h"
#include "strategy/commands/command_commit_journal.h"

namespace shutsujin_commit_test {

using namespace military_commands_test;

// Force 1's city 3 (district 2): sovereign 20 and officers 21 and 22 serve there, 25,000 soldiers,
// its district 52,000 food; force 1's army 0 is in the field, so the first free army is 1.
constexpr int32_t kSource = 3;
constexpr int32_t kSourceDistrict = realm::kNeighbourDistrict;
constexpr int32_t kSourceSoldiers = 25'000;
constexpr int32_t kSourceFood = 52'000;
constexpr int32_t kTarget = realm::kFrontCity;
constexpr int32_t kRequestCity = 4;
constexpr int32_t kResearchUnit = 5;

class CShutsujinCommitTest : public CMilitaryCommandTest {
protected:
    // The armies in use out from city.
    static int32_t nArmiesFrom(ECity city) {
        int32_t count = 0;
        for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
            count += pcArmy(g)->IsUsed() && pcArmy(g)->eGetCity() == city ? 1 : 0;
        }
        return count;
    }
};

// The army record for each sortie type: its state, the officers' done flags, an officer's research
// unit stopped by a sortie and left flagged by the other types, the food at the interception rate for
// types 2 and 3, and the leader by rank rather than by row.
TEST_F(CShutsujinCommitTest, ArmyRecordFollowsTheSortieType) {
    struct SCase {
        ETypeShutsuzin eType;
        int32_t nState;
        bool bDone;
        int32_t nFood;  // the month's food of 3,000 soldiers
    };
    const SCase cases[] = {
        {SHUTSUZIN_SHUTSUJIN, 0, false, 3000},    {SHUTSUZIN_ENGUN, 2, true, 3000},
        {SHUTSUZIN_GEIGEKI, 1, false, 4500},      {SHUTSUZIN_GEIGEKI_ENGUN, 3, true, 4500},
        {SHUTSUZIN_ALL_CITIES, 2, true, 3000},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.eType);
        NextCase();
        Unit(kResearchUnit, kQuorCmdKenkyuu, kSource, 0, {21});
        SStrategyShutsujinCmdParam param =
            Sortie(c.eType, kSource, kTarget, {Row(22, 0, 1000), Row(21, 1, 1500)}, 500);
        param.eYouseiCity = static_cast<ECity>(kRequestCity);
        EGunzei army = static_cast<EGunzei>(-7);

        CStrategyShutsujinCmdCtrl::PostProcess(param, &army);
        ASSERT_EQ(army, 1);
        const CGunzei* formed = pcArmy(1);
        EXPECT_EQ(formed->eGetLeader(), 21);
        EXPECT_EQ(formed->nGetState(), c.nState);
        EXPECT_EQ(formed->eGetCity(), kSource);
        EXPECT_EQ(formed->eGetTargetCity(), kTarget);
        EXPECT_EQ(formed->eGetSecondCity(), kRequestCity);
        EXPECT_EQ(formed->eGetDistrict(), kSourceDistrict);
        EXPECT_EQ(formed->nGetYobihei(), 500);
        EXPECT_EQ(formed->nGetDepartureSoldier(), 3000);
        EXPECT_EQ(formed->nGetWounded(), 0);
        EXPECT_EQ(formed->eGetStrategist(), -1);
        EXPECT_EQ(formed->nGetBattleResult(), -1);
        EXPECT_EQ(formed->eGetForeignerDistrict(), -1);
        EXPECT_EQ(Units(1), (std::vector<std::pair<int32_t, int32_t>>{{22, 1000}, {21, 1500}}));
        for (const int32_t p : {21, 22}) {
            EXPECT_EQ(pcPerson(p)->eGetLocation(), CPerson::kLocationGunzeiFirst + 1);
            EXPECT_EQ(pcPerson(p)->IsDone(), c.bDone);
        }
        const CActionUnit* research = pcUnit(kResearchUnit);
        if (c.eType == SHUTSUZIN_SHUTSUJIN) {
            EXPECT_EQ(research->eGetCommand(), -1);
        } else {
            EXPECT_EQ(research->eGetCommand(), kQuorCmdKenkyuu);
            EXPECT_TRUE(research->IsFlagB());
        }
        EXPECT_EQ(pcCity(kSource)->nGetSoldier(), kSourceSoldiers - 3000);
        EXPECT_EQ(pcDistrict(kSourceDistrict)->nGetFood(), kSourceFood - c.nFood);
    }
}

// Arm 3 (rams) with 500 soldiers and arm 5 (heavy armour) with 2,000, and 1,000 reserve soldiers:
// the city gives 3,500 soldiers, one ram and 2,000 pieces of heavy armour.
TEST_F(CShutsujinCommitTest, SoldiersAndArmsComeFromTheSourceCity) {
    Arm(kSource, 0, 5);
    Arm(kSource, 2, 5000);
    SStrategyShutsujinCmdParam param =
        Sortie(SHUTSUZIN_SHUTSUJIN, kSource, kTarget, {Row(21, 3, 500), Row(22, 5, 2000)}, 1000);
    EGunzei army = static_cast<EGunzei>(-1);
    CStrategyShutsujinCmdCtrl::PostProcess(param, &army);
    ASSERT_EQ(army, 1);
    EXPECT_EQ(pcArmy(1)->nGetDepartureSoldier(), 3500);
    EXPECT_EQ(pcArmy(1)->nGetYobihei(), 1000);
    EXPECT_EQ(pcCity(kSource)->nGetSoldier(), kSourceSoldiers - 3500);
    EXPECT_EQ(nStock(kSource, 0), 4);
    EXPECT_EQ(nStock(kSource, 2), 3000);
    EXPECT_EQ(pcDistrict(kSourceDistrict)->nGetFood(), kSourceFood - 3500);
}

// Units held to 30,000 and the reserve to what keeps the army within 800,000; then rows take, in
// order, what the city still holds of soldiers and arms (a unit is cut, or left out when nothing is
// left for it), the reserve last; every cut is logged. The city always pays what the army holds.
TEST_F(CShutsujinCommitTest, FormationIsHeldToWhatTheCityHolds) {
    struct SCase {
        const char* pszName;
        int32_t nSoldiers;              // the city's
        std::vector<int32_t> anStock;   // the city's stock of arms 0..6
        std::vector<SShutsujinUnitParam> rows;
        int32_t nReserve;
        std::vector<std::pair<int32_t, int32_t>> units;
        int32_t nReserveAfter;
        std::vector<int32_t> anStockAfter;
        bool bLogged;
    };
    const std::vector<int32_t> none(7, 0);
    const SCase cases[] = {
        {"a unit above 30,000", 50'000, none, {Row(21, 0, 40'000)}, 0, {{21, 30'000}}, 0, none, false},
        {"soldiers short: the later row and the reserve are cut", 3000, none,
         {Row(21, 0, 2000), Row(22, 0, 2000)}, 500, {{21, 2000}, {22, 1000}}, 0, none, true},
        {"no soldier left for a row", 2000, none, {Row(21, 0, 2000), Row(22, 0, 1000)}, 0, {{21, 2000}}, 0, none,
         true},
        {"heavy armour short", 20'000, {0, 0, 1200, 0, 0, 0, 0}, {Row(21, 5, 2000)}, 0, {{21, 1200}}, 0, none, true},
        {"no ram left", 20'000, none, {Row(21, 3, 1000), Row(22, 0, 1000)}, 0, {{22, 1000}}, 0, none, true},
        {"a ram and catapult for each unit", 20'000, {1, 1, 0, 0, 0, 0, 0}, {Row(21, 3, 1000), Row(22, 4, 1000)}, 0,
         {{21, 1000}, {22, 1000}}, 0, none, false},
        {"the reserve within the army's 800,000", 999'999, none, {Row(21, 0, 30'000)}, 900'000, {{21, 30'000}},
         770'000, none, true},
        {"an officer of another force", 20'000, none, {Row(21, 0, 1000), Row(14, 0, 1000)}, 0, {{21, 1000}}, 0, none,
         true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        NextCase();
        pcCity(kSource)->SetSoldier(c.nSoldiers);
        for (int32_t arm = 0; arm < 7; ++arm) {
            Arm(kSource, arm, c.anStock[static_cast<size_t>(arm)]);
        }
        SStrategyShutsujinCmdParam param = Sortie(SHUTSUZIN_SHUTSUJIN, kSource, kTarget, {}, c.nReserve);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            param.sUnit[i] = c.rows[i];
        }
        const int32_t before = pcCity(kSource)->nGetSoldier();
        EGunzei army = static_cast<EGunzei>(-1);
        const shell_test::CLogCapture log;
        CStrategyShutsujinCmdCtrl::PostProcess(param, &army);
        ASSERT_EQ(army, 1);
        EXPECT_EQ(Units(1), c.units);
        EXPECT_EQ(pcArmy(1)->nGetYobihei(), c.nReserveAfter);
        int32_t inUnits = 0;
        for (const auto& [officer, men] : c.units) {
            inUnits += men;
        }
        EXPECT_EQ(pcArmy(1)->nGetDepartureSoldier(), inUnits + c.nReserveAfter);
        EXPECT_EQ(before - pcCity(kSource)->nGetSoldier(), pcArmy(1)->nGetDepartureSoldier());
        for (int32_t arm = 0; arm < 7; ++arm) {
            EXPECT_EQ(nStock(kSource, arm), c.anStockAfter[static_cast<size_t>(arm)]) << "arm " << arm;
        }
        EXPECT_EQ(!log.strText().empty(), c.bLogged) << log.strText();
    }
}

// Without a usable leader nothing is written: the army slot stays free, the officers and the
// strategist stay where they are (their action units untouched), the city and district keep their
// soldiers and food, the force keeps its mission, and the result is left as it was.
TEST_F(CShutsujinCommitTest, NothingIsWrittenWithoutALeader) {
    struct SCase {
        const char* pszName;
        std::vector<SShutsujinUnitParam> rows;
    };
    const SCase cases[] = {
        {"no officer in any row", {Row(kNone, 0, 1000), Row(kNone, 1, 500)}},
        {"the only officer stands in an action unit that no longer exists", {Row(21, 0, 1000)}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Person(21).Location(CPerson::kLocationActionUnitFirst + 9);
        Unit(kResearchUnit, kQuorCmdKenkyuu, kSource, 0, {22});
        pcForce(realm::kNeighbour)->SetMissionClient(static_cast<EForce>(realm::kAlly));
        pcForce(realm::kNeighbour)->SetMissionCity(static_cast<ECity>(kTarget));
        SStrategyShutsujinCmdParam param = Sortie(SHUTSUZIN_SHUTSUJIN, kSource, kTarget, {}, 1000);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            param.sUnit[i] = c.rows[i];
        }
        param.eStrategist = static_cast<EPerson>(22);
        param.bYouseiAccepted = 1;
        EGunzei army = static_cast<EGunzei>(-7);
        const SGunzeiSaveData free = *pcArmy(1)->pGetRecord();

        CStrategyShutsujinCmdCtrl::PostProcess(param, &army);
        EXPECT_EQ(army, -7);
        EXPECT_EQ(std::memcmp(pcArmy(1)->pGetRecord(), &free, sizeof(free)), 0);
        EXPECT_EQ(pcPerson(22)->eGetLocation(), CPerson::kLocationActionUnitFirst + kResearchUnit);
        EXPECT_EQ(pcUnit(kResearchUnit)->eGetCommand(), kQuorCmdKenkyuu);
        EXPECT_EQ(pcCity(kSource)->nGetSoldier(), kSourceSoldiers);
        EXPECT_EQ(pcDistrict(kSourceDistrict)->nGetFood(), kSourceFood);
        EXPECT_EQ(pcForce(realm::kNeighbour)->eGetMissionCity(), kTarget);
        EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyShutsujinCmdCtrl::PostProcess"), 1u);
        g_CommitJournal.Clear();
    }
}

// A record naming an army takes it only while it is free: force 1's army 0 in the field is left as it
// is, a free army 5 is filled.
TEST_F(CShutsujinCommitTest, AnArmyInUseIsNotTaken) {
    SStrategyShutsujinCmdParam param = Sortie(SHUTSUZIN_SHUTSUJIN, kSource, kTarget, {Row(21, 0, 1000)});
    param.eGunzei = static_cast<EGunzei>(realm::kArmy);
    EGunzei army = static_cast<EGunzei>(-1);
    CStrategyShutsujinCmdCtrl::PostProcess(param, &army);
    EXPECT_EQ(army, -1);
    EXPECT_EQ(pcArmy(realm::kArmy)->eGetLeader(), realm::kArmyLeader);
    EXPECT_EQ(Units(realm::kArmy), (std::vector<std::pair<int32_t, int32_t>>{{25, 3000}, {26, 2000}}));
    EXPECT_EQ(pcPerson(21)->eGetLocation(), kSource);
    EXPECT_EQ(pcCity(kSource)->nGetSoldier(), kSourceSoldiers);

    param.eGunzei = static_cast<EGunzei>(5);
    CStrategyShutsujinCmdCtrl::PostProcess(param, &army);
    EXPECT_EQ(army, 5);
    EXPECT_EQ(pcArmy(5)->eGetLeader(), 21);
}

// An accepted request to attack the target ends the force's mission (fame by parameter 308) before
// the army is written, so the new army keeps its request city; without acceptance the mission stays.
TEST_F(CShutsujinCommitTest, AcceptedRequestEndsTheMission) {
    for (const int32_t accepted : {1, 0}) {
        SCOPED_TRACE(accepted);
        CForce* force = pcForce(realm::kNeighbour);
        force->SetMissionClient(static_cast<EForce>(realm::kAlly));
        force->SetMissionCity(static_cast<ECity>(kTarget));
        force->SetFaith(5000);
        SStrategyShutsujinCmdParam param = Sortie(SHUTSUZIN_SHUTSUJIN, kSource, kTarget, {Row(21, 0, 1000)});
        param.eYouseiCity = static_cast<ECity>(kRequestCity);
        param.bYouseiAccepted = accepted;
        EGunzei army = static_cast<EGunzei>(-1);
        CStrategyShutsujinCmdCtrl::PostProcess(param, &army);
        ASSERT_NE(army, -1);
        EXPECT_EQ(force->eGetMissionCity(), accepted != 0 ? -1 : kTarget);
        EXPECT_EQ(force->eGetMissionClient(), accepted != 0 ? -1 : realm::kAlly);
        EXPECT_EQ(force->nGetFaith(), 5000 + (accepted != 0 ? kRefusedFame : 0));
        EXPECT_EQ(pcArmy(army)->eGetSecondCity(), kRequestCity);
        Person(21).Location(kSource);
        pcArmy(army)->pGetRecord()->Set<SGunzeiSaveData::kLeader>(-1);
    }
}

// The leader reports an army formed in the district the player rules directly when the record asks
// for it: his voice 1 to his sovereign, sound effect 29 and his speech by sortie type. The computer's
// records (no report asked) and the player's delegated districts report nothing.
TEST_F(CShutsujinCommitTest, LeaderReportsOnlyForTheDistrictThePlayerRulesDirectly) {
    struct SCase {
        const char* pszName;
        ETypeShutsuzin eType;
        int32_t nCity;
        int32_t bSpeech;
        std::vector<std::string> speeches;
    };
    // The player's city 0 (his own district) sends officers 12 and 13; his delegated city 7 officer 18.
    const SCase cases[] = {
        {"sortie", SHUTSUZIN_SHUTSUJIN, 0, 1, {"P12 10684 p0=12 p1=10 c0=3"}},
        {"reinforcement", SHUTSUZIN_ENGUN, 0, 1, {"P12 10687 p0=12 p1=10 c0=3"}},
        {"interception", SHUTSUZIN_GEIGEKI, 0, 1, {"P12 10688 p0=12 p1=10 f0=1"}},
        {"reinforcement of an interception", SHUTSUZIN_GEIGEKI_ENGUN, 0, 1, {"P12 10691 p0=12 p1=10 f0=1 g0=0"}},
        {"type 4", SHUTSUZIN_ALL_CITIES, 0, 1, {"P12 10692 p0=12 p1=10 c0=3"}},
        {"no report asked", SHUTSUZIN_SHUTSUJIN, 0, 0, {}},
        {"a delegated district", SHUTSUZIN_SHUTSUJIN, 7, 1, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        NextCase();
        const int32_t officer = c.nCity == 0 ? 12 : 18;
        SStrategyShutsujinCmdParam param = Sortie(c.eType, c.nCity, 3, {Row(officer, 0, 1000)});
        param.bSpeech = c.bSpeech;
        param.eTargetForce = static_cast<EForce>(realm::kNeighbour);
        param.eMainGunzei = static_cast<EGunzei>(realm::kArmy);
        EGunzei army = static_cast<EGunzei>(-1);
        g_StandInJournal.Clear();
        CStrategyShutsujinCmdCtrl::PostProcess(param, &army);
        ASSERT_NE(army, -1);
        EXPECT_EQ(Speeches(), c.speeches);
        const bool reported = !c.speeches.empty();
        EXPECT_EQ(Recorded("sndmgrPlaySenryakuVoice"),
                  reported ? std::vector<std::string>{"(12,10,1,0)"} : std::vector<std::string>{});
        EXPECT_EQ(Recorded("sndmgrPlaySE"),
                  reported ? std::vector<std::string>{"(29,0,3,0)"} : std::vector<std::string>{});
    }
}

// ---- the army invariants over random formations ----

// Random formations of officers of every force (some on research units), arms, soldiers above and
// below what the cities hold, reserves, strategists and sortie types, committed one after another
// while armies now and then come home:
// after each commit the army's leader is set exactly when it holds units, every unit's officer
// stands in it, the city lost exactly the army's soldiers and its arms' pieces and machines, and no
// stock or food fell below 0.
TEST_F(CShutsujinCommitTest, RandomFormationsKeepTheArmyInvariants) {
    // The transport would refund its soldiers to its city when its officers are called back.
    pcUnit(realm::kTransportUnit)->pGetRecord()->Set<SActionUnitSaveData::kCommand>(-1);
    for (const int32_t p : {16, 17}) {
        Person(p).Location(realm::kTransportFrom);
    }
    RebuildAll();
    std::mt19937 random(20'240'611u);
    const auto pick = [&random](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(random);
    };
    const int32_t officers[] = {10, 12, 13, 14, 11, 15, 18, 20, 21, 22, 23, 24, 30, 31, 32, 33, 40, 41, 42, 43};
    for (int32_t c = 0; c < realm::kCityNum; ++c) {
        for (int32_t arm = 0; arm < 7; ++arm) {
            Arm(c, arm, pick(0, 3) == 0 ? 0 : pick(0, 8000));
        }
    }
    int32_t formedCount = 0;
    for (int32_t round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        // Now and then an army comes home, so that officers are free to go again (one alone out from
        // its city: its city's waiting action units take their officers back).
        for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
            const EGunzei home = static_cast<EGunzei>(g);
            if (pcArmy(g)->IsUsed() && pick(0, 2) == 0 && nArmiesFrom(pcArmy(g)->eGetCity()) == 1) {
                quorfunc::GunzeiEnterCity(&home, 1, 1, static_cast<ECity>(-1));
            }
        }
        // An officer standing in a city goes on research there.
        if (const int32_t busy = officers[pick(0, 19)]; pick(0, 3) == 0 && pcPerson(busy)->eGetLocation() < 40) {
            Unit(10 + round, kQuorCmdKenkyuu, pcPerson(busy)->eGetLocation(), 0, {busy});
        }
        const int32_t city = pick(0, realm::kCityNum - 1);
        pcCity(city)->SetSoldier(pick(0, 60'000));
        SStrategyShutsujinCmdParam param = Sortie(static_cast<ETypeShutsuzin>(pick(0, 4)), city, pick(0, 8), {},
                                                  pick(0, 3) == 0 ? pick(0, 900'000) : pick(0, 3000));
        for (SShutsujinUnitParam& row : param.sUnit) {
            row = pick(0, 2) == 0 ? Row(kNone, -1, 0) : Row(officers[pick(0, 19)], pick(-1, 17), pick(0, 35'000));
        }
        param.eStrategist = static_cast<EPerson>(pick(0, 1) == 0 ? -1 : officers[pick(0, 19)]);
        int32_t stock[7];
        for (int32_t arm = 0; arm < 7; ++arm) {
            stock[arm] = nStock(city, arm);
        }
        const int32_t soldiers = pcCity(city)->nGetSoldier();
        EGunzei army = static_cast<EGunzei>(-1);
        CStrategyShutsujinCmdCtrl::PostProcess(param, &army);
        if (army == -1) {
            EXPECT_EQ(pcCity(city)->nGetSoldier(), soldiers);
            continue;
        }
        const CGunzei* formed = pcArmy(army);
        const std::vector<std::pair<int32_t, int32_t>> units = Units(army);
        EXPECT_EQ(formed->IsUsed(), !units.empty());
        int32_t used[7] = {};
        int32_t inUnits = 0;
        for (const auto& [officer, men] : units) {
            EXPECT_EQ(pcPerson(officer)->eGetLocation(), CPerson::kLocationGunzeiFirst + army) << officer;
            inUnits += men;
            const int32_t arm = g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(officer))->eGetHeisou();
            if (arm == 0 || arm == 1) {
                used[arm] += 1;
            } else if (arm >= 2 && arm < 7) {
                used[arm] += men;
            }
        }
        EXPECT_EQ(formed->nGetDepartureSoldier(), inUnits + formed->nGetYobihei());
        EXPECT_EQ(soldiers, pcCity(city)->nGetSoldier() + formed->nGetDepartureSoldier());
        for (int32_t arm = 0; arm < 7; ++arm) {
            EXPECT_GE(nStock(city, arm), 0);
            EXPECT_EQ(stock[arm] - nStock(city, arm), used[arm]) << "arm " << arm;
        }
        EXPECT_GE(pcDistrict(pcCity(city)->eGetDistrict())->nGetFood(), 0);
        // The armies formed before keep their officers.
        for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
            if (!pcArmy(g)->IsUsed()) {
                continue;
            }
            for (const auto& [officer, men] : Units(g)) {
                EXPECT_EQ(pcPerson(officer)->eGetLocation(), CPerson::kLocationGunzeiFirst + g) << "army " << g;
            }
        }
        ++formedCount;
    }
    EXPECT_GE(formedCount, 40);
}

}  // namespace shutsujin_commit_test
