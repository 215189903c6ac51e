// The fallen city and the armies after a battle: the retreat city by its seven keys, the officers
// moved (their district merged) or captured, the transports escaping, desertion (twice for a defender
// that is also the other army), the winner's retreated units sent home, the defenders' withdrawal, the
// fallen force's items scattered and the city's change of hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/item.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "strategy/turn/turn_after_battle_gunzei.h"
#include "strategy/turn/turn_fallen_city.h"
#include "turn_battle_support.h"

namespace turn_fallen_city_test {

using namespace turn_battle_support;

class TurnFallenCityTest : public CTurnBattleTest {
protected:
    static ECity eCity(int32_t c) { return static_cast<ECity>(c); }
    static CActionUnit* pcActionUnit(int32_t u) {
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
    }
};

// The retreat city: only cities the fallen city reaches (cost above 0) count, then the seven keys in
// order; each case makes city 14 win on one key while city 13 is better on every later key, and the
// last falls to the lower number.
TEST_F(TurnFallenCityTest, RetreatCityBySevenKeys) {
    AddDistrict(4, kEnemyForce, 33);
    AddCity(13, kEnemyDistrict);
    AddCity(14, kEnemyDistrict);
    AddCity(10, kEnemyDistrict);
    AddCity(12, kEnemyDistrict);
    Rebuild();
    // Attractive cities the fallen city does not reach.
    Way(kEnemySeat, 10, -1, 0);
    Way(kEnemySeat, 12, 0, 0);
    pcCity(10)->SetSoldier(99'999);
    pcCity(12)->SetSoldier(99'999);
    struct SCity {
        int32_t nDistrict;
        int32_t nDistance;
        int32_t nSoldier;
        bool bSovereign;
        bool bBundan;
        bool bPrincipal;
    };
    struct SCase {
        const char* pszName;
        SCity c13;
        SCity c14;
        int32_t nExpected;
    };
    const SCase kCases[] = {
        {"same district", {4, 1, 900, true, false, true}, {kEnemyDistrict, 2, 100, false, true, false}, 14},
        {"nearer", {kEnemyDistrict, 2, 900, true, false, true}, {kEnemyDistrict, 1, 100, false, true, false}, 14},
        {"more soldiers", {kEnemyDistrict, 1, 100, true, false, true}, {kEnemyDistrict, 1, 900, false, true, false},
         14},
        {"ruler's city", {kEnemyDistrict, 1, 100, false, false, true}, {kEnemyDistrict, 1, 100, true, true, false}, 14},
        {"not cut off", {kEnemyDistrict, 1, 100, false, true, true}, {kEnemyDistrict, 1, 100, false, false, false}, 14},
        {"principal", {kEnemyDistrict, 1, 100, false, false, false}, {kEnemyDistrict, 1, 100, false, false, true}, 14},
        {"lower number", {kEnemyDistrict, 1, 100, false, false, false}, {kEnemyDistrict, 1, 100, false, false, false},
         13},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        for (const auto& [number, layout] : {std::pair{13, c.c13}, std::pair{14, c.c14}}) {
            CCity* city = pcCity(number);
            city->SetDistrict(static_cast<EDistrict>(layout.nDistrict));
            Way(kEnemySeat, number, 1, layout.nDistance);
            city->SetSoldier(layout.nSoldier);
            city->SetTaishu(static_cast<EPerson>(layout.bSovereign ? kEnemySovereign : -1));
            city->SetBundanFlag(layout.bBundan ? 1 : 0);
            city->pGetRecord()->Set<SCitySaveData::kPrincipal>(layout.bPrincipal ? 1 : 0);
        }
        EXPECT_EQ(AffterBattle_GetTaikyakuCity(pcCity(kEnemySeat)), c.nExpected);
    }

    // Nothing reached: none.
    Way(kEnemySeat, 13, -1, 1);
    Way(kEnemySeat, 14, 0, 1);
    EXPECT_EQ(AffterBattle_GetTaikyakuCity(pcCity(kEnemySeat)), -1);
    EXPECT_EQ(AffterBattle_GetTaikyakuCity(nullptr), -1);
}

// With a retreat city in another district the fallen city's district merges into it and its
// officers serve there, the one on a task first brought back; an officer commanding a unit of the
// battle stays where he is.
TEST_F(TurnFallenCityTest, OfficersRetreatAndTheirDistrictMerges) {
    constexpr int32_t kFallen = 11;
    AddDistrict(4, kEnemyForce, 33);
    AddCity(kFallen, 4, 33);
    AddCity(12, 4);
    for (const int32_t p : {33, 34, 35}) {
        Officer(p, 4, kFallen);
    }
    MakeArmy(3, kCompDistrict, kCompSeat, kFallen, {{21}});
    MakeArmy(6, 4, kFallen, kFallen, {{36}});
    Person(36).Location(kFallen);  // stands in the city though his unit is in the battle
    Rebuild();
    MakeActionUnit(42, 1, 4, kFallen, {35});
    TArmyList list = List({{0, 3}, {10, 6}});

    AfterBattle_ProcessCityPerson(eCity(kEnemySeat), pcCity(kFallen), pcForce(kCompForce), list.data(), 1, 1, nullptr,
                                  nullptr, nullptr, nullptr);
    for (const int32_t p : {33, 34, 35}) {
        EXPECT_EQ(pcPerson(p)->eGetMibun(), kMibunGeneki) << p;
        EXPECT_EQ(pcPerson(p)->eGetLocation(), kEnemySeat) << p;
        EXPECT_EQ(pcPerson(p)->eGetDistrict(), kEnemyDistrict) << p;
    }
    EXPECT_EQ(pcActionUnit(42)->eGetCommand(), -1);
    EXPECT_EQ(pcPerson(36)->eGetLocation(), kFallen);
    EXPECT_FALSE(pcDistrict(4)->IsDataValid());
    EXPECT_EQ(pcCity(12)->eGetDistrict(), kEnemyDistrict);
    const std::vector<SShown> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].nMessage, 5359);
    EXPECT_EQ(shown[0].nCity(0), kFallen);
    EXPECT_EQ(shown[0].nCity(1), kEnemySeat);
}

// Without a retreat city the officers become prisoners in the city, their refusal cleared; the lists,
// when given, record them and the ruler (entry 10, taken by the attacking main army's commander,
// whose army becomes his unit's captor); null lists only leave the recording out.
TEST_F(TurnFallenCityTest, WithoutRetreatTheOfficersAreCaptured) {
    MakeArmy(3, kCompDistrict, kCompSeat, kEnemySeat, {{21}});
    TArmyList list = List({{0, 3}});
    for (const bool lists : {true, false}) {
        SCOPED_TRACE(lists ? "lists" : "no lists");
        for (const int32_t p : {kEnemySovereign, 31}) {
            Officer(p, kEnemyDistrict, kEnemySeat)
                .Put<SPersonSaveData::kRefusalForce>(kCompForce)
                .Put<SPersonSaveData::kRefusalCounter>(5);
        }
        pcUnit(kEnemySovereign)->pGetRecord()->Set<SButaiSaveData::kGunzei>(-1);
        Rebuild();
        mes_transcript::Clear();
        EPerson captured[CPerson::kPersonNum];
        int32_t count = 0;
        EPerson rulers[kBattleArmyListNum];
        EPerson captors[kBattleArmyListNum];
        std::fill(std::begin(rulers), std::end(rulers), kNoPerson);
        std::fill(std::begin(captors), std::end(captors), kNoPerson);
        AfterBattle_ProcessCityPerson(eCity(-1), pcCity(kEnemySeat), pcForce(kCompForce), list.data(), 1, lists ? 1 : 0,
                                      lists ? captured : nullptr, lists ? &count : nullptr, lists ? rulers : nullptr,
                                      lists ? captors : nullptr);
        for (const int32_t p : {kEnemySovereign, 31}) {
            EXPECT_EQ(pcPerson(p)->eGetMibun(), kMibunHoryo) << p;
            EXPECT_EQ(pcPerson(p)->eGetLocation(), kEnemySeat) << p;
            EXPECT_EQ(pcPerson(p)->eGetRefusalForce(), -1) << p;
            EXPECT_EQ(pcPerson(p)->nGetRefusalForceCounter(), 0) << p;
        }
        EXPECT_EQ(pcUnit(kEnemySovereign)->eGetGunzei(), 3);
        EXPECT_EQ(bShown(5360), lists);
        if (lists) {
            EXPECT_EQ(count, 2);
            EXPECT_EQ(std::vector<EPerson>(captured, captured + 2),
                      (std::vector<EPerson>{static_cast<EPerson>(kEnemySovereign), static_cast<EPerson>(31)}));
            EXPECT_EQ(rulers[10], kEnemySovereign);
            EXPECT_EQ(captors[10], 21);
        }
    }
}

// The fallen city's transports (diplomacy, transport, move and return units) make the destination
// their home, other tasks keep theirs; the in-transport soldiers follow; a one-city district merges
// into the destination's; the stayer lists are rebuilt. Without a destination another city of the
// force is drawn; a city without district changes nothing.
TEST_F(TurnFallenCityTest, TransportsEscape) {
    constexpr int32_t kFallen = 11;
    AddDistrict(4, kEnemyForce, 33);
    AddCity(kFallen, 4, 33);
    AddCity(12, kEnemyDistrict);
    for (const int32_t p : {33, 34, 35, 36}) {
        Officer(p, 4, kFallen);
    }
    Rebuild();
    MakeActionUnit(40, 11, 4, kFallen, {33});
    MakeActionUnit(41, 10, 4, kFallen, {34});
    MakeActionUnit(43, 13, 4, kFallen, {36});
    MakeActionUnit(42, 1, 4, kFallen, {35});
    pcCity(kFallen)->SetYusouSoldier(300);
    pcCity(kFallen)->SetYusouHeisouNum(static_cast<EHeisou>(5), 7);

    EscapeYusouUnits(eCity(kEnemySeat), pcCity(kFallen));
    for (const int32_t u : {40, 41, 43}) {
        EXPECT_EQ(pcActionUnit(u)->eGetCity(), kEnemySeat) << u;
    }
    EXPECT_EQ(pcActionUnit(42)->eGetCity(), kFallen);
    EXPECT_TRUE(pcCity(kEnemySeat)->IsInGenekiList(static_cast<EPerson>(33)));
    EXPECT_FALSE(pcCity(kFallen)->IsInGenekiList(static_cast<EPerson>(33)));
    EXPECT_FALSE(pcDistrict(4)->IsDataValid());
    EXPECT_EQ(pcCity(kFallen)->eGetDistrict(), kEnemyDistrict);
    EXPECT_EQ(pcCity(kEnemySeat)->nGetYusouSoldier(), 300);
    EXPECT_EQ(pcCity(kEnemySeat)->nGetYusouHeisouNum(static_cast<EHeisou>(5)), 7);
    EXPECT_EQ(pcCity(kFallen)->nGetYusouSoldier(), 0);
    EXPECT_EQ(pcCity(kFallen)->nGetYusouHeisouNum(static_cast<EHeisou>(5)), 0);

    // No destination: one of the force's other cities.
    pcCity(kFallen)->SetYusouSoldier(50);
    EscapeYusouUnits(eCity(-1), pcCity(kFallen));
    EXPECT_EQ(pcCity(kFallen)->nGetYusouSoldier(), 0);
    EXPECT_EQ(pcCity(kEnemySeat)->nGetYusouSoldier() + pcCity(12)->nGetYusouSoldier(), 350);

    // No district.
    pcCity(15)->SetYusouSoldier(20);
    EscapeYusouUnits(eCity(kEnemySeat), pcCity(15));
    EXPECT_EQ(pcCity(15)->nGetYusouSoldier(), 20);
}

class TurnAfterBattleGunzeiTest : public TurnFallenCityTest {
protected:
    // Attacker army 3 (officers 21 in the field, 22 retreated) from the computer's seat, another
    // attacker 5 (officer 24); defender 4 (officer 31) of the enemy's seat, second defender 6 (officer
    // 32) from city 14; the enemy keeps city 13 (retreat) and 14, officer 37 serving in 13.
    void SetUpField() {
        AddCity(13, kEnemyDistrict);
        AddCity(14, kEnemyDistrict);
        Officer(37, kEnemyDistrict, 13);
        MakeArmy(3, kCompDistrict, kCompSeat, kEnemySeat, {{21, 1000}, {22, 500, 0, -1, 0, 1}});
        MakeArmy(5, kCompDistrict, kCompSeat, kEnemySeat, {{24, 300}});
        MakeArmy(4, kEnemyDistrict, kEnemySeat, kEnemySeat, {{31, 600}});
        MakeArmy(6, kEnemyDistrict, 14, kEnemySeat, {{32, 200}});
        Rebuild();
    }

    // Attacker army 3 beats defender army 4 at the fought city; the defender has no city to withdraw to.
    void BeatStrandedDefender(int32_t fought) {
        TArmyList list = List({{0, 3}, {10, 4}});
        AfterBattle_ProcessGunzei(list.data(), nullptr, pcArmy(3), pcArmy(4), eCity(-1), pcCity(fought),
                                  kBattleSideAttacker, nullptr);
    }
};

// The attacker won: its retreated units go home in the free record, the defender withdraws to the
// retreat city, the second defender and the other attackers go home, the city passes to the
// attacker's district and the attacker enters it.
TEST_F(TurnAfterBattleGunzeiTest, TheWinnerTakesTheCity) {
    SetUpField();
    TArmyList list = List({{0, 3}, {1, 5}, {10, 4}, {11, 6}});
    AfterBattle_ProcessGunzei(list.data(), pcArmy(10), pcArmy(3), pcArmy(4), eCity(13), pcCity(kEnemySeat),
                              kBattleSideAttacker, nullptr);
    EXPECT_EQ(pcCity(kEnemySeat)->eGetDistrict(), kCompDistrict);
    EXPECT_EQ(pcPerson(21)->eGetLocation(), kEnemySeat);
    EXPECT_EQ(pcCity(kEnemySeat)->nGetSoldier(), 1000);
    EXPECT_EQ(pcPerson(22)->eGetLocation(), kCompSeat);
    EXPECT_EQ(pcPerson(24)->eGetLocation(), kCompSeat);
    EXPECT_EQ(pcCity(kCompSeat)->nGetSoldier(), 800);
    EXPECT_EQ(pcPerson(31)->eGetLocation(), 13);
    EXPECT_EQ(pcCity(13)->nGetSoldier(), 600);
    EXPECT_EQ(pcPerson(32)->eGetLocation(), 14);
    EXPECT_EQ(pcCity(14)->nGetSoldier(), 200);
    for (const int32_t g : {3, 4, 5, 6, 10}) {
        EXPECT_FALSE(pcArmy(g)->IsUsed()) << g;
    }
}

// The defender won: every army of the list goes home and the city stays.
TEST_F(TurnAfterBattleGunzeiTest, TheDefenderKeepsTheCity) {
    SetUpField();
    TArmyList list = List({{0, 3}, {1, 5}, {10, 4}, {11, 6}});
    AfterBattle_ProcessGunzei(list.data(), pcArmy(10), pcArmy(3), pcArmy(4), eCity(13), pcCity(kEnemySeat),
                              kBattleSideDefender, nullptr);
    EXPECT_EQ(pcCity(kEnemySeat)->eGetDistrict(), kEnemyDistrict);
    EXPECT_EQ(pcCity(kCompSeat)->nGetSoldier(), 1800);
    EXPECT_EQ(pcPerson(22)->eGetLocation(), kCompSeat);
    EXPECT_EQ(pcPerson(31)->eGetLocation(), kEnemySeat);
    EXPECT_EQ(pcCity(kEnemySeat)->nGetSoldier(), 600);
    EXPECT_EQ(pcPerson(32)->eGetLocation(), 14);
    for (const int32_t g : {3, 4, 5, 6}) {
        EXPECT_FALSE(pcArmy(g)->IsUsed()) << g;
    }
}

// Under a boosted desertion plan against the defender's force, a defender that is also the other
// army (no second attacker) deserts twice; with a second attacker once.
TEST_F(TurnAfterBattleGunzeiTest, ADefenderThatIsTheOtherArmyDesertsTwice) {
    SetParam(844, 50);
    SetParam(848, 100);
    CForce* runner = pcForce(kCompForce);
    runner->SetHisakuActive(static_cast<EHisaku>(22));
    runner->SetHisakuTargetForce(static_cast<EForce>(kEnemyForce));
    runner->SetHisakuCounter(3);
    runner->SetHisakuBoost(true);
    pcForce(kEnemyForce)->AddAttackHisaku(static_cast<EForce>(kCompForce));
    struct SCase {
        const char* pszName;
        bool bSecondAttacker;
        int32_t nMin;
        int32_t nMax;
    };
    const SCase kCases[] = {{"once", true, 497, 500}, {"twice", false, 244, 252}};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        SetUpField();
        pcCity(kEnemySeat)->SetWoundSoldier(0);
        pcArmy(4)->SetWounded(1000);
        TArmyList list = c.bSecondAttacker ? List({{0, 3}, {1, 5}, {10, 4}}) : List({{0, 3}, {10, 4}});
        AfterBattle_ProcessGunzei(list.data(), nullptr, pcArmy(3), pcArmy(4), eCity(13), pcCity(kEnemySeat),
                                  kBattleSideDefender, nullptr);
        EXPECT_GE(pcCity(kEnemySeat)->nGetWoundSoldier(), c.nMin);
        EXPECT_LE(pcCity(kEnemySeat)->nGetWoundSoldier(), c.nMax);
        if (pcArmy(5)->IsUsed()) {
            const EGunzei five = static_cast<EGunzei>(5);
            quorfunc::GunzeiEnterCity(&five, 1, 0, static_cast<ECity>(-1));
        }
    }
}

// The enemy's last city with officers falls to the player's army: each of its items goes to the
// player's force or lies hidden in the city, even odds by the keyed draw, and the player hears of the
// best taken; a force with officers elsewhere keeps its items. A defender with nowhere to withdraw is
// lost, its officers held in the city.
TEST_F(TurnAfterBattleGunzeiTest, TheFallenForcesItemsScatter) {
    const int32_t ranks[] = {1, 3, 2, 3, 0, 1};
    for (int32_t i = 0; i < 7; ++i) {
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(i));
        r->Set<SItemSaveData::kNumber>(i);
        r->pbyGet<SItemSaveData::kName>()[0] = 'I';
        r->Set<SItemSaveData::kForce>(i < 6 ? kEnemyForce : kCompForce);
        r->Set<SItemSaveData::kOwner>(-1);
        r->Set<SItemSaveData::kCity>(-1);
        r->Set<SItemSaveData::kStatus>(ITEM_STATUS_HELD);
        r->Set<SItemSaveData::kRank>(i < 6 ? ranks[i] : 5);
    }
    MakeArmy(3, kPlayerDistrict, kPlayerSeat, kEnemySeat, {{11}});
    MakeArmy(4, kEnemyDistrict, kEnemySeat, kEnemySeat, {{31}});
    Rebuild();
    TArmyList list = List({{0, 3}, {10, 4}});
    int32_t taken = 0;
    int32_t best = -1;
    for (int32_t i = 0; i < 6; ++i) {
        if (quorfunc::RandI(1, kEnemySeat, i, 0, 0) == 1) {
            ++taken;
            best = best < 0 || ranks[i] > ranks[best] ? i : best;
        }
    }
    AfterBattle_ProcessGunzei(list.data(), nullptr, pcArmy(3), pcArmy(4), eCity(-1), pcCity(kEnemySeat),
                              kBattleSideAttacker, nullptr);
    for (int32_t i = 0; i < 6; ++i) {
        const CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
        if (quorfunc::RandI(1, kEnemySeat, i, 0, 0) == 1) {
            EXPECT_EQ(item->eGetForce(), kPlayerForce) << i;
        } else {
            EXPECT_EQ(item->eGetForce(), -1) << i;
            EXPECT_EQ(item->eGetCity(), kEnemySeat) << i;
            EXPECT_EQ(item->eGetOwner(), -1) << i;
        }
    }
    EXPECT_EQ(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(6))->eGetForce(), kCompForce);
    if (taken > 0) {
        const int32_t message = taken == 1 ? 5417 : 5418;
        bool found = false;
        for (const SShown& s : Shown()) {
            if (s.nMessage == message) {
                found = true;
                EXPECT_EQ(s.nBase(OBJECT_KIND_ITEM, 0), best);
                EXPECT_EQ(s.nBase(OBJECT_KIND_FORCE, 0), kEnemyForce);
                if (taken > 1) {
                    EXPECT_EQ(s.nNum(0), taken);
                }
            }
        }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(pcCity(kEnemySeat)->eGetDistrict(), kPlayerDistrict);
    EXPECT_FALSE(pcArmy(4)->IsUsed());
    EXPECT_EQ(pcPerson(31)->eGetMibun(), kMibunHoryo);
    EXPECT_EQ(pcPerson(31)->eGetLocation(), kEnemySeat);

    // A force keeping officers in another city keeps its items.
    AddRealm(5, 5, 20, 50);
    AddCity(21, 5);
    Officer(51, 5, 21);
    Rebuild();
    Way(20, 21, 1, 1);
    SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(6);
    r->Set<SItemSaveData::kForce>(5);
    MakeArmy(7, kPlayerDistrict, kPlayerSeat, 20, {{14}});
    list = List({{0, 7}});
    AfterBattle_ProcessGunzei(list.data(), nullptr, pcArmy(7), nullptr, eCity(21), pcCity(20), kBattleSideAttacker,
                              nullptr);
    EXPECT_EQ(pcCity(20)->eGetDistrict(), kPlayerDistrict);
    EXPECT_EQ(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(6))->eGetForce(), 5);
}

// A beaten defender with nowhere to withdraw: its unit officers and its strategist become prisoners
// held in the fought city. They leave the serving list of the army's own city (where the army kept
// them listed) and stand in the fought city's prisoner list only; for a defender from the fought city
// itself and for one that came from another city.
TEST_F(TurnAfterBattleGunzeiTest, AStrandedDefendersOfficersAreHeldAsPrisoners) {
    for (const int32_t home : {kEnemySeat, 14}) {
        SCOPED_TRACE(home);
        AddRealm(kEnemyForce, kEnemyDistrict, kEnemySeat, kEnemySovereign);  // the seat back after a case
        AddCity(14, kEnemyDistrict);
        MakeArmy(3, kCompDistrict, kCompSeat, kEnemySeat, {{21}});
        MakeArmy(4, kEnemyDistrict, home, kEnemySeat, {{31}, {32}});
        Person(33).Mibun(kMibunGeneki).District(kEnemyDistrict).Location(CPerson::kLocationGunzeiFirst + 4);
        pcArmy(4)->SetStrategist(static_cast<EPerson>(33));
        Rebuild();
        quorfunc::ResetCityStayers();
        ASSERT_TRUE(pcCity(home)->IsIncluded(CCity::STAYERS_GENEKI, static_cast<EPerson>(31)));

        BeatStrandedDefender(kEnemySeat);
        EXPECT_FALSE(pcArmy(4)->IsUsed());
        for (const int32_t p : {31, 32, 33}) {
            const EPerson officer = static_cast<EPerson>(p);
            EXPECT_EQ(pcPerson(p)->eGetMibun(), kMibunHoryo) << p;
            EXPECT_EQ(pcPerson(p)->eGetLocation(), kEnemySeat) << p;
            EXPECT_FALSE(pcCity(home)->IsIncluded(CCity::STAYERS_GENEKI, officer)) << p;
            EXPECT_FALSE(pcCity(kEnemySeat)->IsIncluded(CCity::STAYERS_GENEKI, officer)) << p;
            EXPECT_TRUE(pcCity(kEnemySeat)->IsIncluded(CCity::STAYERS_HORYO, officer)) << p;
        }
    }
}

// A stranded defender's officer whom the army took off a command (its action unit waits for him with
// the sortie flag) is held as a prisoner: the waiting unit ends, so that no unit names him any longer
// and a later command cannot hold him a second time; the unit's other officer is back in a city. City
// 13 falls, the enemy keeps its seat; for a defender from the fought city itself and for one that came
// from city 14, which stays the enemy's.
TEST_F(TurnAfterBattleGunzeiTest, AStrandedDefendersWaitingCommandEnds) {
    constexpr int32_t kWaiting = 40;
    constexpr int32_t kFacilityWork = 9;
    constexpr int32_t kFought = 13;
    for (const int32_t home : {kFought, 14}) {
        SCOPED_TRACE(home);
        AddCity(kFought, kEnemyDistrict);
        AddCity(14, kEnemyDistrict);
        MakeArmy(3, kCompDistrict, kCompSeat, kFought, {{21}});
        Person(31).Mibun(kMibunGeneki).District(kEnemyDistrict);
        Person(34).Mibun(kMibunGeneki).District(kEnemyDistrict);
        MakeActionUnit(kWaiting, kFacilityWork, kEnemyDistrict, home, {31, 34});
        pcActionUnit(kWaiting)->pGetRecord()->Set<SActionUnitSaveData::kFlagB>(1);
        MakeArmy(4, kEnemyDistrict, home, kFought, {{31}});
        Rebuild();
        quorfunc::ResetCityStayers();
        ASSERT_TRUE(pcCity(home)->IsIncluded(CCity::STAYERS_GENEKI, static_cast<EPerson>(34)));

        BeatStrandedDefender(kFought);
        EXPECT_EQ(pcPerson(31)->eGetMibun(), kMibunHoryo);
        EXPECT_EQ(pcPerson(31)->eGetLocation(), kFought);
        EXPECT_EQ(pcActionUnit(kWaiting)->eGetCommand(), -1);
        for (uint32_t slot = 0; slot < CActionUnit::kPersonSlots; ++slot) {
            EXPECT_EQ(pcActionUnit(kWaiting)->eGetPerson(slot), -1) << slot;
        }
        EXPECT_NE(pcPerson(34)->pGetLocationCity(), nullptr);
    }
}

}  // namespace turn_fallen_city_test
