// A foreign army's life: its making (units, commanders from three sources, soldiers and reserves by
// the years and the strength of the city), its moves, the monthly break-up roll and replenishment,
// and the break-up with its announcement.
#include "strategy/turn/foreigner_gunzei_make.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foreigner_month_support.h"
#include "rules/quorfunc.h"
#include "support/blank_person.h"
#include "support/content_messages.h"
#include "strategy/turn/foreigner_breakup.h"
#include "strategy/turn/foreigner_turn.h"

namespace foreigner_army_test {

using namespace foreigner_month_support;

inline constexpr int32_t kStandByFirst = 1374 + 6 * kTribe;  // the tribe's five stand-by commanders
inline constexpr int32_t kFreeOfficer = 50;
inline constexpr int32_t kGeneric = kStandByFirst;

class CForeignerArmyTest : public CForeignerMonthTest {
protected:
    static EForeignerForce Ff() { return static_cast<EForeignerForce>(kTribe); }
    // The stand-by commanders in the order the shuffle for city gives them.
    static std::array<EPerson, 5> StandByOrder(int32_t city) {
        std::array<EPerson, 5> order{};
        for (int32_t i = 0; i < 5; ++i) {
            order[static_cast<uint32_t>(i)] = static_cast<EPerson>(kStandByFirst + i);
        }
        ForeignerShufflePersons(order.data(), 5, kTribe, city);
        return order;
    }
};

// One city: 6 units above parameter 1152 soldiers, else its serving officers held to parameter 1023
// and at least 1; several cities: 6 at the front line, else parameter 1140; no city or force: 1.
TEST_F(CForeignerArmyTest, TheUnitCountFollowsTheCityAndItsForce) {
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcButaiNum(static_cast<ECity>(40)), 1);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcButaiNum(static_cast<ECity>(-1)), 1);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcButaiNum(static_cast<ECity>(kEnemySeat)), 1);  // no serving officer
    Officer(41, kEnemyDistrict, kEnemySeat);
    Officer(42, kEnemyDistrict, kEnemySeat);
    Rebuild();
    const int32_t serving = pcCity(kEnemySeat)->nGetStayerNum(CCity::STAYERS_GENEKI);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcButaiNum(static_cast<ECity>(kEnemySeat)), std::min(serving, 3));
    SetParam(1023, 1);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcButaiNum(static_cast<ECity>(kEnemySeat)), 1);
    SetParam(1152, 9999);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcButaiNum(static_cast<ECity>(kEnemySeat)), 6);
    // The player's force holds three cities; its seat borders the computer's city.
    Link(kPlayerSeat, kCompSeat);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcButaiNum(static_cast<ECity>(kPlayerSeat)), 6);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcButaiNum(static_cast<ECity>(kDelegatedCity)), 4);
}

// Commanders: the tribe's own serving officers first, then willing free officers nearby (who enter the
// tribe's service as its local officers), then the shuffled stand-by commanders, five at most.
TEST_F(CForeignerArmyTest, CommandersComeFromThreeSourcesInTurn) {
    std::array<EPerson, 8> out{};
    EXPECT_EQ(ForeignerMakeGunzeiProcess_ChoicePerson(Ff(), static_cast<ECity>(kCompSeat), 7, out.data()), 5);
    const std::array<EPerson, 5> order = StandByOrder(kCompSeat);
    EXPECT_TRUE(std::equal(order.begin(), order.end(), out.begin()));
    EXPECT_TRUE(pcPerson(order[0])->IsGeneki());
    EXPECT_EQ(pcPerson(order[0])->eGetForeignerDistrict(), kTribe);
    EXPECT_FALSE(pcOwnTribe()->IsIncludeLocalPerson(order[0]));

    Renew();
    // An own officer in the home city, and a willing free officer in a neighbour of the city.
    Person(kTribeOfficer).Mibun(kMibunGeneki).ForeignerDistrict(kTribe).Location(64 + kHomeCity);
    g_GameData.cGetForeignerCityElement()->pcGetForeignerCity(static_cast<EForeignerCity>(kHomeCity))->AddStayer(
        CCity::STAYERS_GENEKI, static_cast<EPerson>(kTribeOfficer));
    Link(kCompSeat, kEnemySeat);
    Person(kFreeOfficer).Mibun(kMibunZaiya).Location(kEnemySeat).Put<SPersonSaveData::kShikanForeigner>(1 << (5 - kTribe));
    Person(kFreeOfficer + 1).Mibun(kMibunZaiya).Location(kEnemySeat);  // unwilling
    Rebuild();
    out.fill(static_cast<EPerson>(-1));
    EXPECT_EQ(ForeignerMakeGunzeiProcess_ChoicePerson(Ff(), static_cast<ECity>(kCompSeat), 1, out.data()), 1);
    EXPECT_EQ(out[0], kTribeOfficer);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_ChoicePerson(Ff(), static_cast<ECity>(kCompSeat), 3, out.data()), 3);
    EXPECT_EQ(out[0], kTribeOfficer);
    EXPECT_EQ(out[1], kFreeOfficer);
    EXPECT_EQ(out[2], StandByOrder(kCompSeat)[0]);
    EXPECT_TRUE(pcPerson(kFreeOfficer)->IsGeneki());
    EXPECT_TRUE(pcOwnTribe()->IsIncludeLocalPerson(static_cast<EPerson>(kFreeOfficer)));
    EXPECT_TRUE(pcPerson(kFreeOfficer + 1)->IsZaiya());
    // More own officers than wanted: they are shuffled first.
    Renew();
    std::array<EPerson, 3> own = {static_cast<EPerson>(kTribeOfficer), static_cast<EPerson>(kTribeOfficer + 1),
                                  static_cast<EPerson>(kTribeOfficer + 2)};
    for (const EPerson p : own) {
        Person(p).Mibun(kMibunGeneki).ForeignerDistrict(kTribe).Location(64 + kHomeCity);
        g_GameData.cGetForeignerCityElement()->pcGetForeignerCity(static_cast<EForeignerCity>(kHomeCity))->AddStayer(
            CCity::STAYERS_GENEKI, p);
    }
    // A turn whose shuffle changes the first two.
    SeekTurn([own] {
        std::array<EPerson, 3> order = own;
        ForeignerShufflePersons(order.data(), 3, kTribe, kCompSeat);
        return order[0] != own[0] || order[1] != own[1];
    });
    ForeignerShufflePersons(own.data(), 3, kTribe, kCompSeat);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_ChoicePerson(Ff(), static_cast<ECity>(kCompSeat), 2, out.data()), 2);
    EXPECT_EQ(out[0], own[0]);
    EXPECT_EQ(out[1], own[1]);
    // Numbers outside their tables choose nobody.
    EXPECT_EQ(ForeignerMakeGunzeiProcess_ChoicePerson(static_cast<EForeignerForce>(6), static_cast<ECity>(kCompSeat), 3,
                                                      out.data()),
              0);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_ChoicePerson(Ff(), static_cast<ECity>(40), 3, out.data()), 0);
}

// The soldiers of a unit by the row of its commander and the years played (held at 5), the weak-force
// and strong-city values; the reserves by the force's cities likewise.
TEST_F(CForeignerArmyTest, SoldiersAndReservesFollowTheTablesByYearsAndCities) {
    Person(kGeneric).Abilities(50, 50, 50, 50);
    const ECity city = static_cast<ECity>(kCompSeat);
    struct SCase {
        int32_t nTurn;
        int32_t nOfficer;
        int32_t nLow;
        int32_t nHigh;
    };
    const SCase cases[] = {
        {0, kTribeLeader, 2000, 4000},
        {30, kTribeLeader, 2200, 4200},
        {100, kTribeLeader, 2500, 4500},  // the eighth year reads the sixth year's values
        {0, kGeneric, 1500, 2500},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nTurn * 10000 + c.nOfficer);
        g_GameData.SetCurrentTurn(c.nTurn);
        const int32_t drawn = 1000 + quorfunc::RandI(5, kTribe, kCompSeat, c.nOfficer, 0) * 1000;
        EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcSoldier(Ff(), city, static_cast<EPerson>(c.nOfficer)),
                  std::clamp(drawn, c.nLow, c.nHigh));
    }
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcSoldier(Ff(), city, static_cast<EPerson>(1499)), 1);
    SetParam(1153, 111);
    SetParam(1154, 222);
    SetParam(1183, 333);
    SetParam(1184, 444);
    SetParam(1155, 555);
    SetParam(1185, 666);
    // A strong city: more soldiers than parameter 1182 and six serving officers.
    for (int32_t p = 60; p < 66; ++p) {
        Officer(p, kCompDistrict, kCompSeat);
    }
    Rebuild();
    SetParam(1182, 5000);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcSoldier(Ff(), city, static_cast<EPerson>(kTribeLeader)), 333);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcSoldier(Ff(), city, static_cast<EPerson>(kGeneric)), 444);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcYobihei(Ff(), city), 666);
    // A weak force: at most parameter 1151 cities and few soldiers a city.
    SetParam(1151, 1);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcSoldier(Ff(), city, static_cast<EPerson>(kTribeLeader)), 111);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcSoldier(Ff(), city, static_cast<EPerson>(kGeneric)), 222);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcYobihei(Ff(), city), 555);
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcYobihei(Ff(), static_cast<ECity>(40)), 1);

    // Reserves in between: held to the bounds of k, the city force's cities (the player's: 3).
    Renew();
    SetParam(955, 0);
    SetParam(956, 50);
    for (int32_t k = 1; k <= 5; ++k) {
        SetParam(956 + k, 1000 * k);
        SetParam(961 + k, 1000 * k + 10'000);
    }
    const int32_t drawn = quorfunc::RandI(50, kTribe, kPlayerSeat, 0, 0) * 1000;
    EXPECT_EQ(ForeignerMakeGunzeiProcess_CalcYobihei(Ff(), static_cast<ECity>(kPlayerSeat)),
              std::clamp(drawn, 3000, 13'000));
}

// The army made in a city: its units and record, the treasury's food and the tribe held back.
TEST_F(CForeignerArmyTest, TheArmyIsMadeWithItsUnitsRecordAndProvisions) {
    SetParam(955, 3000);
    SetParam(956, 0);
    for (int32_t k = 0; k <= 5; ++k) {
        SetParam(956 + k, 0);
        SetParam(961 + k, 100'000);
    }
    SetParam(1152, 0);  // the one-city force's city gets 6 units
    SetParam(1151, -1);
    Person(kStandByFirst + 0).Abilities(50, 50, 50, 50);
    Person(kStandByFirst + 2).Abilities(50, 50, 50, 50);
    g_GameData.SetCurrentTurn(0);
    EXPECT_EQ(ForeignerMakeGunzeiProcess(Ff(), static_cast<ECity>(kCompSeat)), 0);
    CForeignerGunzei* army = pcTribeArmy();
    ASSERT_TRUE(army->IsUsed());
    EXPECT_EQ(army->eGetLeader(), kTribeLeader);
    EXPECT_EQ(army->eGetCity(), kCompSeat);
    EXPECT_EQ(army->eGetForeignerDistrict(), kTribe);
    EXPECT_EQ(army->eGetTargetCity(), -1);
    EXPECT_EQ(army->CalcButaiNum(), 3);  // the leader and the two stand-by commanders that exist
    EXPECT_EQ(army->nGetYobihei(), 3000);
    EXPECT_EQ(army->pGetRecord()->nGet<SForeignerGunzeiSaveData::kInitialYobihei>(), 3000);
    EXPECT_EQ(army->nGetDepartureSoldier(), army->CalcTotalSoldier() + 3000);
    EXPECT_EQ(army->nGetWounded(), 0);
    EXPECT_EQ(army->nGetBattleResult(), -1);
    EXPECT_EQ(pcTreasury()->nGetFood(), kTreasuryFood + army->nGetDepartureSoldier() / 10);
    EXPECT_EQ(pcOwnTribe()->nGetCounter(), 12);

    // A missing city or foreign force makes nothing and holds nobody back.
    Renew();
    ForeignerMakeGunzeiProcess(Ff(), static_cast<ECity>(40));
    ForeignerMakeGunzeiProcess(static_cast<EForeignerForce>(6), static_cast<ECity>(kCompSeat));
    ForeignerMakeGunzeiProcess(Ff(), static_cast<ECity>(kHomeCity));  // a city held by no force
    EXPECT_FALSE(pcTribeArmy()->IsUsed());
    EXPECT_EQ(pcOwnTribe()->nGetCounter(), 0);
}

// Moves: a destination is taken in one jump and held; another tribe's army there stops the move for
// the turn; without one, the neighbour of the lowest security among those held by a force.
TEST_F(CForeignerArmyTest, ArmiesMoveToTheirDestinationOrTheWorstOrderedNeighbour) {
    TribeArmy(kCompSeat, {{kTribeLeader, 2000}});
    pcTribeArmy()->pGetRecord()->Set<SForeignerGunzeiSaveData::kTargetCity>(kPlayerSeat);
    using S = SForeignerGunzeiSaveData;
    S* other = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(4);
    other->Set<S::kLeader>(1230);
    other->Set<S::kCity>(kPlayerSeat);
    ForeignerMove();
    EXPECT_EQ(pcTribeArmy()->eGetCity(), kCompSeat);
    EXPECT_TRUE(ShownLines().empty());
    other->Set<S::kLeader>(-1);
    MakeForceMap();
    ForeignerMove();
    EXPECT_EQ(pcTribeArmy()->eGetCity(), kPlayerSeat);
    EXPECT_EQ(Recorded("CForceMap::DoForeignerMove"), std::vector<std::string>{std::to_string(kTribe) + "," +
                                                                                 std::to_string(kCompSeat)});
    EXPECT_EQ(ShownLines(), std::vector<std::string>{"N 11326"});
    EXPECT_EQ(Sounds(), std::vector<int32_t>{24});
    ResetShown();
    ForeignerMove();
    EXPECT_EQ(pcTribeArmy()->eGetCity(), kPlayerSeat);
    EXPECT_TRUE(ShownLines().empty());

    // Neighbours of city 8: the player's city (owned, 300), the other computer's seat (owned, 300),
    // city 20 (held by no force, 100), the player's seat outside the lands (0).
    Renew();
    TribeArmy(kCompSeat, {{kTribeLeader, 2000}});
    AddCity(20, -1);
    g_GameData.cGetForeignerElement()->pGetRecord(kTribe)->SetAt<SForeignerSaveData::kTerritory>(20, 1);
    for (const int32_t c : {kPlayerCity, kEnemySeat, 20, kPlayerSeat}) {
        Link(kCompSeat, c);
    }
    pcCity(kPlayerCity)->SetSecurity(300);
    pcCity(kEnemySeat)->SetSecurity(300);
    pcCity(20)->SetSecurity(100);
    pcCity(kPlayerSeat)->SetSecurity(0);
    const int32_t owned[] = {kPlayerCity, kEnemySeat};
    const int32_t expected = owned[quorfunc::RandI(1, kTribe, kCompSeat, 300, 0)];
    EXPECT_EQ(ForeignerActionProcess_Move_ChoiceCity(Army()), expected);
    pcCity(kPlayerCity)->SetSecurity(1000);
    pcCity(kEnemySeat)->SetSecurity(1000);
    EXPECT_EQ(ForeignerActionProcess_Move_ChoiceCity(Army()), 20);
    pcCity(20)->SetSecurity(1000);
    EXPECT_EQ(ForeignerActionProcess_Move_ChoiceCity(Army()), -1);
    ForeignerMove();
    EXPECT_EQ(pcTribeArmy()->eGetCity(), kCompSeat);
    EXPECT_TRUE(ShownLines().empty());
    EXPECT_EQ(ForeignerActionProcess_Move_ChoiceCity(static_cast<EForeignerGunzei>(6)), -1);
    ForeignerActionProcess_Move(static_cast<EForeignerGunzei>(-1));
}

// The break-up: generic commanders die, a local officer stays free in the city, an officer of the
// tribe goes home; the treasury is emptied, the mission ends and the tribe is held back.
TEST_F(CForeignerArmyTest, TheBreakUpKillsGenericCommandersAndSendsTheOthersAway) {
    Person(kGeneric).Abilities(50, 50, 50, 50);
    Person(kFreeOfficer).Abilities(50, 50, 50, 50);
    TribeArmy(kCompSeat, {{kTribeLeader, 2000}, {kGeneric, 1000}, {kFreeOfficer, 1000}, {kTribeOfficer, 1000}});
    pcOwnTribe()->AddLocalPerson(static_cast<EPerson>(kFreeOfficer));
    Hire(kCompForce, kEnemySeat);
    pcTreasury()->SetGold(5000);
    MakeForceMap();
    ForeignerBreakupProcess(Army(), pGetForceMap());
    EXPECT_FALSE(pcTribeArmy()->IsUsed());
    EXPECT_TRUE(pcPerson(kGeneric)->IsShibou());
    EXPECT_TRUE(pcPerson(kFreeOfficer)->IsZaiya());
    EXPECT_EQ(pcPerson(kFreeOfficer)->eGetLocation(), kCompSeat);
    EXPECT_TRUE(pcPerson(kTribeOfficer)->IsGeneki());
    EXPECT_EQ(pcPerson(kTribeOfficer)->eGetLocation(), 64 + kHomeCity);
    EXPECT_FALSE(pcOwnTribe()->IsIncludeLocalPerson(static_cast<EPerson>(kFreeOfficer)));
    EXPECT_EQ(pcTreasury()->nGetGold(), 0);
    EXPECT_EQ(pcTreasury()->nGetFood(), 0);
    EXPECT_FALSE(pcOwnTribe()->IsMission());
    EXPECT_EQ(pcTribeForce()->eGetMissionClient(), -1);
    EXPECT_EQ(pcOwnTribe()->nGetCounter(), kHold);
    // The marches aimed at the army's city end there.
    Renew();
    TribeArmy(kPlayerCity, {{kTribeLeader, 2000}});
    MakeArmy(10, kCompDistrict, kCompSeat, kPlayerCity, {{21, 3000}});
    MakeArmy(11, kCompDistrict, kCompSeat, kPlayerSeat, {{22, 3000}});
    ForeignerBreakupProcess_Notice(Army(), 0);
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"P1200 11347", "N 11351", "N 11436"}));
    ForeignerBreakupProcess(Army(), nullptr);
    EXPECT_FALSE(pcArmy(10)->IsUsed());
    EXPECT_TRUE(pcArmy(11)->IsUsed());
    // Nothing for an army not out or a number outside the table.
    ForeignerBreakupProcess(Army(), nullptr);
    ForeignerBreakupProcess(static_cast<EForeignerGunzei>(9), nullptr);
    ForeignerBreakupProcess_Notice(static_cast<EForeignerGunzei>(-3), 1);
    EXPECT_EQ(pcTreasury()->nGetFood(), 0);
}

// The announcement: after a battle the player who hired the tribe hears 11350; in the district the
// player rules directly 11348 (11347 otherwise); elsewhere only the narration. As the player's set
// reads them, the leader speaks of his service to the player only when the player hired the tribe,
// and the narration names the army and its tribe.
TEST_F(CForeignerArmyTest, TheBreakUpAnnouncementBySituation) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    struct SCase {
        int32_t nClient;
        int32_t nCity;
        int32_t nAfterBattle;
        std::vector<std::string> lines;
        int32_t nSound;
        const char* pszSpeech;
    };
    const SCase cases[] = {
        {kPlayerForce, kCompSeat, 1, {"P1200 11350", "N 11351"}, 21,
         "Kar: RyoOu, the battle is fought, and our service to you is over. We go home."},
        {kPlayerForce, kCompSeat, 0, {"P1200 11349", "N 11351"}, 21, "Kar: RyoOu, our service to you is over. We go home."},
        {-1, kPlayerCity, 1, {"P1200 11348", "N 11351"}, 22, "Kar: The battle is over. We leave your lands and go home."},
        {-1, kPlayerCity, 0, {"P1200 11347", "N 11351"}, 22, "Kar: We leave your lands and go home."},
        {-1, kDelegatedCity, 1, {"N 11351"}, 22, "<none>"},
        {kCompForce, kCompSeat, 1, {"N 11351"}, 21, "<none>"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.lines.front() + " " + std::to_string(c.nCity));
        Renew();
        TribeArmy(c.nCity, {{kTribeLeader, 2000}});
        if (c.nClient != -1) {
            Hire(c.nClient, kEnemySeat);
        }
        blank_person::NameOfficer(kTribeLeader, "Kar", "");
        blank_person::NameOfficer(kPlayerSovereign, "Ryo", "Ou");
        NameTribe("Ebi");
        ResetShown();
        ForeignerBreakupProcess_Notice(Army(), c.nAfterBattle);
        EXPECT_EQ(ShownLines(), c.lines);
        EXPECT_EQ(Sounds(), std::vector<int32_t>{c.nSound});
        EXPECT_EQ(content.strShownMade({11347, 11348, 11349, 11350}), c.pszSpeech);
        const std::string told = content.strShownMade({11351});
        EXPECT_NE(told.find(" of the tribe Ebi has broken up."), std::string::npos) << told;
    }
}

// The monthly roll: the chance is parameter 647 + the tribe's counter (0 past 12).
TEST_F(CForeignerArmyTest, TheBreakUpRollFollowsTheCounter) {
    for (int32_t p = 647; p <= 659; ++p) {
        SetParam(p, 0);
    }
    SetParam(647 + 11, 50);
    TribeArmy(kCompSeat, {{kTribeLeader, 2000}});
    pcOwnTribe()->SetCounter(11);
    const int32_t broken = SeekTurn([] { return quorfunc::RandI(99, kTribe, kCompSeat, 0, 0) < 50; });
    static_cast<void>(broken);
    pcOwnTribe()->SetCounter(10);
    ForeignerActionProcess_Breakup(Army());
    EXPECT_TRUE(pcTribeArmy()->IsUsed());
    pcOwnTribe()->SetCounter(11);
    ForeignerActionProcess_Breakup(Army());
    EXPECT_FALSE(pcTribeArmy()->IsUsed());
    EXPECT_EQ(ShownLines().back(), "N 11351");
    // A draw that beats the chance keeps it.
    Renew();
    SetParam(647 + 11, 50);
    TribeArmy(kCompSeat, {{kTribeLeader, 2000}});
    pcOwnTribe()->SetCounter(11);
    SeekTurn([] { return quorfunc::RandI(99, kTribe, kCompSeat, 0, 0) >= 50; });
    ForeignerActionProcess_Breakup(Army());
    EXPECT_TRUE(pcTribeArmy()->IsUsed());
}

// Replenishment: units at half their start or less and a reserve below half its start get 60 % back
// when parameter 660 beats the draw; the soldiers at departure are counted again.
TEST_F(CForeignerArmyTest, ReplenishmentRefillsWeakUnitsAndTheReserve) {
    SetParam(660, 100);
    TribeArmy(kCompSeat, {{kTribeLeader, 500}, {kTribeOfficer, 900}}, 100);
    using B = SButaiSaveData;
    g_GameData.cGetButaiElement()->pGetRecord(kTribeLeader)->Set<B::kFormationSoldier>(1000);
    g_GameData.cGetButaiElement()->pGetRecord(kTribeOfficer)->Set<B::kFormationSoldier>(1000);
    pcTribeArmy()->pGetRecord()->Set<SForeignerGunzeiSaveData::kInitialYobihei>(1000);
    ForeignerActionProcess_RecoverSoldier(Army());
    EXPECT_EQ(g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(kTribeLeader))->nGetHeiryoku(), 600);
    EXPECT_EQ(g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(kTribeOfficer))->nGetHeiryoku(), 900);
    EXPECT_EQ(pcTribeArmy()->nGetYobihei(), 600);
    EXPECT_EQ(pcTribeArmy()->nGetDepartureSoldier(), 600 + 900 + 600);
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"P1200 11352", "N 11353"}));

    // Nothing needed, or a chance of 0: nothing happens.
    ResetShown();
    ForeignerActionProcess_RecoverSoldier(Army());
    EXPECT_TRUE(ShownLines().empty());
    SetParam(660, 0);
    g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(kTribeOfficer))->SetHeiryoku(100);
    ForeignerActionProcess_RecoverSoldier(Army());
    EXPECT_EQ(g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(kTribeOfficer))->nGetHeiryoku(), 100);
    ForeignerActionProcess_RecoverSoldier(static_cast<EForeignerGunzei>(6));
}

}  // namespace foreigner_army_test
