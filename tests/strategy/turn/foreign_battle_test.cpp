// Battles against a foreign tribe: the tribe's army made into an army record and back, the armies
// after the battle for each winner (the tribe's units restored, the spoils shared between the
// subjugating districts, the break-up), the base gold by cities, the prisoners put to death when the
// tribe won, and incomplete battle records.
#include "strategy/turn/turn_after_battle_foreigner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foreigner_test_support.h"
#include "gamedata/item.h"
#include "rules/quorfunc.h"

namespace foreign_battle_test {

using namespace foreigner_test_support;
using namespace turn_battle_support;

inline constexpr int32_t kBattleCity = kCompSeat;  // the tribe stands in the computer's city 8
inline constexpr int32_t kLootTreasuryFood = kTreasuryFood;
inline constexpr int32_t kShare = 60;  // parameter 1120

class CForeignBattleTest : public CForeignerTest {
protected:
    void SetUp() override {
        CForeignerTest::SetUp();
        SetParam(975, 100);
        SetParam(976, 1000);
        SetParam(977, 50'000);
        SetParam(989, 10);
        SetParam(978, 200);
        SetParam(979, 500);
        SetParam(980, 90'000);
        SetParam(981, 4);
        SetParam(1120, kShare);
        for (int32_t k = 0; k < 8; ++k) {
            SetParam(810 + k, 1000 * (k + 1));
        }
        for (int32_t f = 0; f < 40; ++f) {
            pcTribe(kTribe)->SetFriendship(static_cast<uint32_t>(f), 60);
        }
        for (const int32_t d : {kPlayerDistrict, kDelegatedDistrict, kCompDistrict}) {
            pcDistrict(d)->SetGold(10'000);
            pcDistrict(d)->SetFood(10'000);
        }
    }

    // The tribe's army at the battle city with three units (the last out of soldiers), its reserve and
    // wounded, then made into army record 0.
    EGunzei MakeTribeBattleArmy() {
        TribeArmy(kBattleCity, {{kTribeLeader, 2000, 500, -1, 0, 1}, {1201, 29'000, 2000, -1, 0, 2}, {1202, 0, 0}},
                  4000, 700);
        return _MakeForeignerGunzei(pcCity(kBattleCity));
    }
    // The city's first defence set with gates 0, 400 and 0; no second set.
    static void Gates() {
        SCitySaveData* r = pcCity(kBattleCity)->pGetRecord();
        r->Set<SCitySaveData::kStage>(0);
        r->Set<SCitySaveData::kStage2>(-1);
        pcCity(kBattleCity)->SetGateDefense(0, 0);
        pcCity(kBattleCity)->SetGateDefense(1, 400);
        pcCity(kBattleCity)->SetGateDefense(2, 0);
    }
    void Settle(const TArmyList& list, EBTL_SIDE winner) {
        TArmyList armies = list;
        AfterBattle_ProcessGunzei_for_ForeignerBattle(armies.data(), nullptr, pcArmy(armies[0]),
                                                      pcArmy(armies[10]), armies[11] != -1 ? pcArmy(armies[11]) : nullptr,
                                                      static_cast<ECity>(kCompSeat), pcCity(kBattleCity), winner,
                                                      nullptr);
    }
    static std::vector<int32_t> TribeSlots() {
        std::vector<int32_t> slots;
        for (uint32_t i = 0; i < 10; ++i) {
            slots.push_back(pcTribeArmy()->eGetButai(i));
        }
        return slots;
    }
};

// ---- the tribe's army made into an army record ----

// The record takes the foreign army's leader, city (as own and target city), foreign district,
// soldier counts, origin city, battle result and count (held to 120), state 0, no district and no
// strategist; the units of slots 0..5 move into it, the rest stay with the foreign army, which keeps
// its leader.
TEST_F(CForeignBattleTest, TribesArmyBecomesAnArmyRecord) {
    TribeArmy(kBattleCity, {{kTribeLeader, 2000}, {1201, 1000}, {1202, 1000}, {1203, 1000}, {1204, 1000},
                            {1205, 1000}, {1206, 500}},
              5000, 300);
    using S = SForeignerGunzeiSaveData;
    pcTribeArmy()->pGetRecord()->Set<S::kOriginCity>(3);
    pcTribeArmy()->pGetRecord()->Set<S::kBattleResult>(1);
    pcTribeArmy()->pGetRecord()->Set<S::kCount>(130);
    MakeArmy(0, kCompDistrict, kCompSeat, 9, {{21}});

    const EGunzei g = _MakeForeignerGunzei(pcCity(kBattleCity));
    ASSERT_EQ(g, 1);
    const CGunzei* army = pcArmy(1);
    EXPECT_EQ(army->eGetLeader(), kTribeLeader);
    EXPECT_EQ(army->eGetCity(), kBattleCity);
    EXPECT_EQ(army->eGetTargetCity(), kBattleCity);
    EXPECT_EQ(army->eGetForeignerDistrict(), kTribe);
    EXPECT_EQ(army->eGetForeignerForce(), kTribe);
    EXPECT_EQ(army->eGetDistrict(), -1);
    EXPECT_EQ(army->eGetStrategist(), -1);
    EXPECT_EQ(army->nGetYobihei(), 5000);
    EXPECT_EQ(army->nGetWounded(), 300);
    EXPECT_EQ(army->nGetDepartureSoldier(), 5000 + 7500);
    EXPECT_EQ(army->eGetSecondCity(), 3);
    EXPECT_EQ(army->nGetState(), 0);
    EXPECT_EQ(army->nGetBattleResult(), 1);
    EXPECT_EQ(army->pGetRecord()->nGet<SGunzeiSaveData::kForeignerValue>(), 120);
    for (uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(army->eGetButai(i), kTribeLeader + static_cast<int32_t>(i));
        EXPECT_EQ(pcPerson(kTribeLeader + static_cast<int32_t>(i))->eGetLocation(), CPerson::kLocationGunzeiFirst + 1);
    }
    EXPECT_EQ(TribeSlots(), (std::vector<int32_t>{-1, -1, -1, -1, -1, -1, 1206, -1, -1, -1}));
    EXPECT_TRUE(pcTribeArmy()->IsUsed());
}

// No record is made without a city, without a foreign army staying there, or with every army record
// in use (the foreign army is then left as it was).
TEST_F(CForeignBattleTest, NoArmyRecordWithoutCityTribeOrFreeRecord) {
    EXPECT_EQ(_MakeForeignerGunzei(nullptr), -1);
    EXPECT_EQ(_MakeForeignerGunzei(pcCity(kBattleCity)), -1);
    TribeArmy(kBattleCity, {{kTribeLeader, 2000}});
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        pcArmy(g)->SetLeader(static_cast<EPerson>(21));
    }
    EXPECT_EQ(_MakeForeignerGunzei(pcCity(kBattleCity)), -1);
    EXPECT_EQ(pcTribeArmy()->eGetButai(0), kTribeLeader);
}

// ---- the tribe won ----

// The beaten armies go home; each tribe unit comes back restored (status 0, its wounded healed up to
// 30,000, 1,000 soldiers when none were left) into the foreign army with the reserve and the wounded;
// the army record is freed; the tribe turns hostile to the force; no gate is left at 0.
TEST_F(CForeignBattleTest, TribeVictoryRestoresItsArmy) {
    Gates();
    const EGunzei tribe = MakeTribeBattleArmy();
    ASSERT_EQ(tribe, 0);
    MakeArmy(10, kCompDistrict, kCompSeat, kCompSeat, {{21, 3000}});
    MakeArmy(11, kDelegatedDistrict, kDelegatedCity, kCompSeat, {{13, 2000}});
    const int32_t compSoldiers = pcCity(kCompSeat)->nGetSoldier();
    const int32_t delegatedSoldiers = pcCity(kDelegatedCity)->nGetSoldier();

    Settle(List({{0, 0}, {10, 10}, {11, 11}}), kBattleSideAttacker);
    EXPECT_FALSE(pcArmy(0)->IsUsed());
    EXPECT_FALSE(pcArmy(10)->IsUsed());
    EXPECT_FALSE(pcArmy(11)->IsUsed());
    EXPECT_EQ(pcCity(kCompSeat)->nGetSoldier(), compSoldiers + 3000);
    EXPECT_EQ(pcCity(kDelegatedCity)->nGetSoldier(), delegatedSoldiers + 2000);

    EXPECT_EQ(TribeSlots(), (std::vector<int32_t>{kTribeLeader, 1201, 1202, -1, -1, -1, -1, -1, -1, -1}));
    struct SExpected {
        int32_t nUnit;
        int32_t nSoldiers;
    };
    for (const SExpected& e : {SExpected{kTribeLeader, 2500}, SExpected{1201, 30'000}, SExpected{1202, 1000}}) {
        SCOPED_TRACE(e.nUnit);
        EXPECT_EQ(pcUnit(e.nUnit)->nGetHeiryoku(), e.nSoldiers);
        EXPECT_EQ(pcUnit(e.nUnit)->nGetWounded(), 0);
        EXPECT_EQ(pcUnit(e.nUnit)->nGetStatus(), 0);
        EXPECT_EQ(pcPerson(e.nUnit)->eGetLocation(), CPerson::kLocationForeignerGunzeiFirst + kTribe);
    }
    EXPECT_EQ(pcTribeArmy()->nGetYobihei(), 4700);
    EXPECT_EQ(pcTribeArmy()->nGetDepartureSoldier(), 2500 + 30'000 + 1000 + 4700);
    EXPECT_TRUE(pcTribeArmy()->IsUsed());
    EXPECT_EQ(pcTribe(kTribe)->nGetFriendship(kCompForce), 0);
    EXPECT_EQ(pcTribe(kTribe)->nGetFriendship(kPlayerForce), 60);
    EXPECT_EQ(pcCity(kBattleCity)->nGetGateDefense(0), 1);
    EXPECT_EQ(pcCity(kBattleCity)->nGetGateDefense(1), 400);
    EXPECT_EQ(pcCity(kBattleCity)->nGetGateDefense(2), 1);
    EXPECT_EQ(pcCity(kBattleCity)->nGetGateDefense2(0), -1);
    EXPECT_EQ(ShownLines(IsBreakupMessage), std::vector<std::string>{});
}

// ---- the force won ----

// The gold and the food won (each the parameter's step times a draw of 10..100 plus a share of the
// base gold or the tribe's food, within their parameters) go to the force army's district, shared by
// parameter 1120 with the second army's district when it has one; each army brings a month of food
// back; the player's district hears what it received (the whole when both armies are his), after the
// announcement of the tribe's defeat; then the tribe's army breaks up.
TEST_F(CForeignBattleTest, ForceVictorySharesTheSpoils) {
    struct SCase {
        const char* pszName;
        int32_t nForceDistrict;
        int32_t nForceCity;
        int32_t nSecondDistrict;  // -1: no second army
        int32_t nSecondCity;
        int32_t nToldDistrict;    // -1: no narration
    };
    const SCase cases[] = {
        {"two districts", kCompDistrict, kCompSeat, kDelegatedDistrict, kDelegatedCity, -1},
        {"no second army", kCompDistrict, kCompSeat, -1, -1, -1},
        {"the player's district shares", kCompDistrict, kCompSeat, kPlayerDistrict, kPlayerSeat, kPlayerDistrict},
        {"both armies the player's", kPlayerDistrict, kPlayerSeat, kPlayerDistrict, kPlayerCity, kPlayerDistrict},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        Gates();
        const EGunzei tribe = MakeTribeBattleArmy();
        MakeArmy(10, c.nForceDistrict, c.nForceCity, c.nForceCity, {{21, 3000}});
        if (c.nSecondDistrict != -1) {
            MakeArmy(11, c.nSecondDistrict, c.nSecondCity, kBattleCity, {{13, 2000}});
        }
        const EForce f = pcDistrict(c.nForceDistrict)->eGetForce();
        const EForce s = c.nSecondDistrict != -1 ? pcDistrict(c.nSecondDistrict)->eGetForce() : static_cast<EForce>(-1);
        const int32_t base = nCalcAfterBattle_ProcessGunzei_for_ForeignerBattle_BaseGold(f);
        const int32_t gold =
            std::min(std::max(100 * (quorfunc::RandI(90, f, kTribe, kBattleCity, 1) + 10) + base / 10, 1000), 50'000);
        const int32_t loot = std::min(
            std::max(200 * (quorfunc::RandI(90, f, kTribe, kBattleCity, 2) + 10) + kLootTreasuryFood / 4, 500), 90'000);
        const int32_t monthA = nGetEatFoodOneMonth(3000, f, 0, 1);
        const int32_t monthB = c.nSecondDistrict != -1 ? nGetEatFoodOneMonth(2000, s, 0, 1) : 0;
        int32_t gold0 = gold;
        int32_t food0 = loot + monthA;
        int32_t gold1 = 0;
        int32_t food1 = 0;
        if (c.nSecondDistrict != -1) {
            gold0 = gold * kShare / 100;
            food0 = loot * kShare / 100 + monthA;
            gold1 = gold - gold * kShare / 100;
            food1 = loot - loot * kShare / 100 + monthB;
        }
        ResetShown();

        Settle(List({{0, tribe}, {10, 10}, {11, c.nSecondDistrict != -1 ? 11 : -1}}), kBattleSideDefender);
        const bool same = c.nSecondDistrict == c.nForceDistrict;
        EXPECT_EQ(pcDistrict(c.nForceDistrict)->nGetGold(), 10'000 + gold0 + (same ? gold1 : 0));
        EXPECT_EQ(pcDistrict(c.nForceDistrict)->nGetFood(), 10'000 + food0 + (same ? food1 : 0));
        if (c.nSecondDistrict != -1 && !same) {
            EXPECT_EQ(pcDistrict(c.nSecondDistrict)->nGetGold(), 10'000 + gold1);
            EXPECT_EQ(pcDistrict(c.nSecondDistrict)->nGetFood(), 10'000 + food1);
        }
        EXPECT_FALSE(pcArmy(tribe)->IsUsed());
        EXPECT_FALSE(pcArmy(10)->IsUsed());
        EXPECT_FALSE(pcArmy(11)->IsUsed());
        EXPECT_FALSE(pcTribeArmy()->IsUsed());
        EXPECT_EQ(pcTribe(kTribe)->nGetFriendship(f), 0);
        EXPECT_EQ(pcCity(kBattleCity)->nGetGateDefense(0), 1);
        const std::vector<std::string> lines = ShownLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().substr(lines.front().size() - 5), "11351");
        if (c.nToldDistrict == -1) {
            EXPECT_EQ(ShownLines(IsNotBreakupMessage), std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(ShownLines(IsNotBreakupMessage), std::vector<std::string>{"N 6337"});
        EXPECT_EQ(lines.back(), "N 6337");
        EXPECT_EQ(Sounds().back(), 23);
        const SShown told = Shown().back();
        EXPECT_EQ(told.nBase(OBJECT_KIND_DISTRICT, 0), c.nToldDistrict);
        EXPECT_EQ(told.nBase(OBJECT_KIND_FOREIGNER_GUNZEI, 0), kTribe);
        const bool second = c.nSecondDistrict == c.nToldDistrict;
        EXPECT_EQ(told.nNum(0), same ? gold : second ? gold1 : gold0);
        EXPECT_EQ(told.nNum(1), same ? food0 + food1 : second ? food1 : food0);
    }
}

// The base gold by the force's cities: parameter 810 below 5, one step for every 5 more, 817 from 35;
// a missing force reads parameter 810.
TEST_F(CForeignBattleTest, BaseGoldByCities) {
    std::vector<int32_t> free = {0, 1, 2, 3, 4};
    for (int32_t c = 10; c < 40; ++c) {
        free.push_back(c);
    }
    struct SCase {
        int32_t nCities;
        int32_t nParam;
    };
    for (const SCase& c : {SCase{4, 810}, SCase{5, 811}, SCase{9, 811}, SCase{34, 816}, SCase{35, 817}}) {
        SCOPED_TRACE(c.nCities);
        Renew();
        AddRealm(5, 5, free[0], 50);
        for (int32_t i = 1; i < c.nCities; ++i) {
            AddCity(free[static_cast<size_t>(i)], 5);
        }
        Rebuild();
        ASSERT_EQ(pcForce(5)->CalcTotalCityNum(), c.nCities);
        EXPECT_EQ(nCalcAfterBattle_ProcessGunzei_for_ForeignerBattle_BaseGold(static_cast<EForce>(5)),
                  1000 * (c.nParam - 809));
    }
    for (const int32_t f : {7, 40, -1}) {
        EXPECT_EQ(nCalcAfterBattle_ProcessGunzei_for_ForeignerBattle_BaseGold(static_cast<EForce>(f)), 1000);
    }
}

// ---- the prisoners ----

// When the tribe wins, the prisoners held in the city die and their items are left without owner;
// a city without prisoners hears nothing.
TEST_F(CForeignBattleTest, PrisonersDieWhenTheTribeWins) {
    AfterBattle_ProcessPrisoner(pcCity(kBattleCity), pcTribeForce());
    EXPECT_EQ(ShownLines(), std::vector<std::string>{});
    AfterBattle_ProcessPrisoner(nullptr, pcTribeForce());

    for (const int32_t p : {40, 41}) {
        Person(p).Mibun(kMibunHoryo).District(kCompDistrict).Location(kBattleCity);
    }
    Rebuild();
    SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(3);
    item->Set<SItemSaveData::kNumber>(3);
    item->Set<SItemSaveData::kOwner>(40);
    item->Set<SItemSaveData::kForce>(kCompForce);
    ResetShown();

    AfterBattle_ProcessPrisoner(pcCity(kBattleCity), pcTribeForce());
    EXPECT_TRUE(pcPerson(40)->IsShibou());
    EXPECT_TRUE(pcPerson(41)->IsShibou());
    const CItem* held = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(3));
    EXPECT_EQ(held->eGetOwner(), -1);
    EXPECT_EQ(held->eGetForce(), -1);
    const std::vector<SShown> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().nMessage, 6336);
    EXPECT_EQ(shown.back().nBase(OBJECT_KIND_FOREIGNER_FORCE, 0), kTribe);
}

// The whole settlement of a battle against the tribe that the tribe won: its units come home to its
// army, and the city's prisoners are put to death.
TEST_F(CForeignBattleTest, SettlementOfATribesVictory) {
    Person(40).Mibun(kMibunHoryo).District(kCompDistrict).Location(kBattleCity);
    Rebuild();
    TribeArmy(kBattleCity, {{kTribeLeader, 2000}, {1201, 1500}, {1202, 1000}}, 4000);
    const EGunzei tribe = _MakeForeignerGunzei(pcCity(kBattleCity));
    MakeArmy(10, kCompDistrict, kCompSeat, kCompSeat, {{21, 3000}});
    pcArmy(tribe)->SetBattleResult(0);
    pcArmy(10)->SetBattleResult(1);
    TArmyList list = List({{0, tribe}, {10, 10}});
    CTacMainBase* screen = nullptr;

    AfterBattle(list.data(), pcCity(kBattleCity), kAvanBattleUnseen, screen, pAllocator(), 1);
    EXPECT_EQ(TribeSlots(), (std::vector<int32_t>{kTribeLeader, 1201, 1202, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(pcArmy(tribe)->IsUsed());
    EXPECT_FALSE(pcArmy(10)->IsUsed());
    EXPECT_TRUE(pcPerson(40)->IsShibou());
    EXPECT_EQ(pcTribe(kTribe)->nGetFriendship(kCompForce), 0);
}

// ---- incomplete battle records ----

// A battle whose tribe army has no foreign force, or whose force army has no district, changes nothing
// in the army step.
TEST_F(CForeignBattleTest, IncompletePartiesChangeNothing) {
    struct SCase {
        const char* pszName;
        int32_t nTribeDistrict;
        int32_t nForceDistrict;
    };
    const SCase cases[] = {
        {"tribe army without foreign district", -1, kCompDistrict},
        {"tribe army of foreign district 6", 6, kCompDistrict},
        {"force army without district", kTribe, -1},
        {"force army of district 40", kTribe, 40},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        const EGunzei tribe = MakeTribeBattleArmy();
        pcArmy(tribe)->pGetRecord()->Set<SGunzeiSaveData::kForeignerDistrict>(c.nTribeDistrict);
        MakeArmy(10, kCompDistrict, kCompSeat, kCompSeat, {{21, 3000}});
        pcArmy(10)->pGetRecord()->Set<SGunzeiSaveData::kDistrict>(c.nForceDistrict);
        for (const EBTL_SIDE winner : {kBattleSideAttacker, kBattleSideDefender}) {
            Settle(List({{0, tribe}, {10, 10}}), winner);
            EXPECT_TRUE(pcArmy(tribe)->IsUsed());
            EXPECT_TRUE(pcArmy(10)->IsUsed());
            EXPECT_EQ(pcTribe(kTribe)->nGetFriendship(kCompForce), 60);
            EXPECT_EQ(pcTreasury()->nGetFood(), kTreasuryFood);
        }
    }
    AfterBattle_ProcessGunzei_for_ForeignerBattle(nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  static_cast<ECity>(-1), nullptr, kBattleSideAttacker, nullptr);
}

}  // namespace foreign_battle_test
