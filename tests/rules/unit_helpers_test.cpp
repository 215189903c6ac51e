// Action-unit, district and force helpers: the command classes (a free unit in none), whose side a
// unit is on, releasing a building, a district's sovereign, a new force's starting gold and food,
// and the rebuilt tables of secret plans run against each force.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "realm_fixture.h"
#include "rules/actionunit_util.h"
#include "rules/district_util.h"
#include "rules/force_util.h"
#include "support/realm_ids.h"

namespace {

using realm_test::kNone;


// Adds one builder to the realm fixture. The tests call the helpers on records they write
// themselves, so each expectation can be traced to a few lines of setup.
class UnitHelpersTest : public realm_test::CRealmTest {
protected:
    // Action unit u with the command and the five officer slots.
    CActionUnit* Unit(int32_t u, int32_t command, std::vector<int32_t> slots = {}) {
        // Writes the record directly, bypassing the unit's own setters. Slots past the end of the
        // list get kNone, so a unit number can be used again, as CommandClasses does with unit 3,
        // without keeping officers from the call before. Entries beyond kPersonSlots are ignored.
        SActionUnitSaveData* record = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        record->Set<SActionUnitSaveData::kCommand>(command);
        for (uint32_t i = 0; i < CActionUnit::kPersonSlots; ++i) {
            record->SetAt<SActionUnitSaveData::kPerson>(i, i < slots.size() ? slots[i] : kNone);
        }
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
    }
};

TEST_F(UnitHelpersTest, CommandClasses) {
    struct SCase {
        int32_t command;
        bool turn, force, move, cancelReport, haizoku;
    };
    // Turn commands are 0 and 1, force commands 2 to 9 and move commands 10 to 13, so no number is
    // in two of these classes. The last two columns cut across them: cancelReport holds for 3, 5
    // and 6, haizoku for 0 to 9 except 5. Negative numbers and those from 14 up must fall in no
    // class.
    const SCase cases[] = {
        {-64, false, false, false, false, false}, {-1, false, false, false, false, false},
        {0, true, false, false, false, true},     {1, true, false, false, false, true},
        {2, false, true, false, false, true},     {3, false, true, false, true, true},
        {4, false, true, false, false, true},     {5, false, true, false, true, false},
        {6, false, true, false, true, true},      {7, false, true, false, false, true},
        {8, false, true, false, false, true},     {9, false, true, false, false, true},
        {10, false, false, true, false, false},   {11, false, false, true, false, false},
        {12, false, false, true, false, false},   {13, false, false, true, false, false},
        {14, false, false, false, false, false},  {63, false, false, false, false, false},
    };
    for (const SCase& c : cases) {
        const CActionUnit* unit = Unit(3, c.command, {20});
        // Stops the test if the record does not give back the number stored, negative ones
        // included; otherwise the checks below would judge a different command.
        ASSERT_EQ(unit->eGetCommand(), c.command);
        EXPECT_EQ(actionunit_util::IsTurnCommand(unit), c.turn) << "command " << c.command;
        EXPECT_EQ(actionunit_util::IsForceCommand(unit), c.force) << "command " << c.command;
        EXPECT_EQ(actionunit_util::IsMoveCommand(unit), c.move) << "command " << c.command;
        EXPECT_EQ(actionunit_util::IsCancelReport(unit), c.cancelReport) << "command " << c.command;
        // This one takes the command itself, so it needs no unit and has no null case below.
        EXPECT_EQ(actionunit_util::IsHaizokuType(static_cast<EQuorCmd>(c.command)), c.haizoku)
            << "command " << c.command;
    }
    EXPECT_FALSE(actionunit_util::IsTurnCommand(nullptr));
    EXPECT_FALSE(actionunit_util::IsForceCommand(nullptr));
    EXPECT_FALSE(actionunit_util::IsMoveCommand(nullptr));
    EXPECT_FALSE(actionunit_util::IsCancelReport(nullptr));
}

TEST_F(UnitHelpersTest, SideOfAUnitIsItsTopOfficers) {
    AddRealm(0, 0, 0, 10);
    AddDistrict(1, 0, 20);
    AddRealm(1, 2, 2, 30);
    Officer(20, 1, 0);
    Officer(21, 2, 2);
    Person(22).Mibun(kMibunZaiya);           // no district
    Officer(23, 7, 0);                       // a district without a force
    // The empty slot 0 shows that the top officer is the first one found in the slots, not whoever
    // stands in slot 0.
    const CActionUnit* mixed = Unit(1, 2, {kNone, 20, 21});  // the top officer is 20 in slot 1
    const CActionUnit* free = Unit(2, 7, {22, 20});
    const CActionUnit* lost = Unit(3, 7, {23});
    const CActionUnit* empty = Unit(4, 7, {});
    struct SCase {
        const CActionUnit* unit;
        int32_t force;
        bool ally;
        const char* what;
    };
    // The path is top officer, his district, that district's force. For mixed: officer 20,
    // district 1, force 0, so force 1 gets false although 21 serves it. A free top officer matches
    // before any force is compared, which is why even force 5 gets true.
    const SCase forceCases[] = {
        {mixed, 0, true, "the top officer's district belongs to force 0"},
        {mixed, 1, false, "the second officer's force does not count"},
        {free, 1, true, "a top officer without a district is with every force"},
        {free, 5, true, "even a missing one"},
        {lost, 0, false, "his district is missing"},
        {lost, -1, false, "his missing district is with nobody, not even no force"},
        {empty, 0, false, "no officers"},
        {nullptr, 0, false, "no unit"},
    };
    for (const SCase& c : forceCases) {
        EXPECT_EQ(actionunit_util::IsAllyActionUnit(c.unit, F(c.force)), c.ally) << c.what;
    }
    // The field force holds a district number in this table. Only the officer's stored number is
    // compared, so missing district 7 still matches, and -1 matches a free officer. An empty unit
    // fails even for -1, because there is no officer to compare.
    const SCase districtCases[] = {
        {mixed, 1, true, "the top officer's district"},
        {mixed, 0, false, "another district of the same force"},
        {mixed, 2, false, "the second officer's district"},
        {free, -1, true, "no district is no district"},
        {free, 1, false, "no district"},
        {lost, 7, true, "his district, missing or not"},
        {empty, -1, false, "no officers"},
        {nullptr, 1, false, "no unit"},
    };
    for (const SCase& c : districtCases) {
        // D() selects the overload for districts, F() above the one for forces.
        EXPECT_EQ(actionunit_util::IsAllyActionUnit(c.unit, D(c.force)), c.ally) << c.what;
    }
}

TEST_F(UnitHelpersTest, ClearHouseFreesTheWorker) {
    CHouse* house = g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(479));
    house->SetWorker(static_cast<EPerson>(20));
    // The cleared building is returned so that the caller can go on with it; numbers without a
    // building, 480 and -1 here, give nullptr.
    EXPECT_EQ(actionunit_util::ClearHouse(static_cast<EHouse>(479)), house);
    EXPECT_EQ(house->eGetWorker(), kNone);
    EXPECT_EQ(actionunit_util::ClearHouse(static_cast<EHouse>(480)), nullptr);
    EXPECT_EQ(actionunit_util::ClearHouse(static_cast<EHouse>(-1)), nullptr);
}

TEST_F(UnitHelpersTest, DistrictSovereign) {
    AddRealm(0, 0, 0, 10);
    AddDistrict(1, 0, 20);
    AddDistrict(2, 5, 30);  // force 5 does not exist
    EXPECT_EQ(district_util::eGetSovereign(pcDistrict(0)), 10);
    // The sovereign comes from the district's force, not from its own leader: district 1 is led by
    // 20 but answers 10.
    EXPECT_EQ(district_util::eGetSovereign(pcDistrict(1)), 10);
    EXPECT_EQ(district_util::eGetSovereign(pcDistrict(2)), kNone);
    EXPECT_EQ(district_util::eGetSovereign(pcDistrict(3)), kNone);
    EXPECT_EQ(district_util::eGetSovereign(nullptr), kNone);
}

TEST_F(UnitHelpersTest, NewForceStartingGoldAndFood) {
    CDistrict* seat = AddDistrict(4, 0, 10);
    struct SCase {
        int32_t p511, p512, p513, p514, p515, p516;
        uint32_t cities;
        int32_t gold, food;
        const char* what;
    };
    // Gold is 512 + 513 x cities, at most 511; food is 515 + 516 x cities, at most 514. Both are
    // then held to 0..10,000,000. With 4 cities, gold is 1000 + 300 x 4 = 2200; with 20 it would
    // be 7000 and is cut to 5000. With 12 cities, -3000 + 3600 leaves 600.
    const SCase cases[] = {
        {5000, 1000, 300, 8000, 2000, 500, 0, 1000, 2000, "no city: the base values"},
        {5000, 1000, 300, 8000, 2000, 500, 4, 2200, 4000, "per city"},
        {5000, 1000, 300, 8000, 2000, 500, 20, 5000, 8000, "both capped"},
        {5000, -3000, 300, 8000, -900, 100, 0, 0, 0, "negative results raised to 0"},
        {5000, -3000, 300, 8000, -900, 100, 5, 0, 0, "still negative"},
        {5000, -3000, 300, 8000, -900, 100, 12, 600, 300, "positive again"},
        {20'000'000, 15'000'000, 0, 30'000'000, 12'000'000, 0, 1, 10'000'000, 10'000'000, "held to the maximum"},
        {0, 0, 0, 0, 0, 0, 7, 0, 0, "parameters missing"},
    };
    for (const SCase& c : cases) {
        SetParam(511, c.p511);
        SetParam(512, c.p512);
        SetParam(513, c.p513);
        SetParam(514, c.p514);
        SetParam(515, c.p515);
        SetParam(516, c.p516);
        // Odd amounts beforehand show that the result replaces what the district had and is not
        // added to it.
        seat->SetGold(1234);
        seat->SetFood(5678);
        district_util::InitNewForceMoneyFood(seat, c.cities);
        EXPECT_EQ(seat->nGetGold(), c.gold) << c.what;
        EXPECT_EQ(seat->nGetFood(), c.food) << c.what;
    }
    district_util::InitNewForceMoneyFood(nullptr, 3);
}

class AttackHisakuTest : public UnitHelpersTest {
protected:
    // Force f (sovereign 100 + f) runs plan h against force target.
    void Run(int32_t f, int32_t h, int32_t target) {
        // An existing force is kept and only its plan changes. The attack tables do not follow by
        // themselves; a test must call one of the rebuilds before reading them.
        CForce* force = pcForce(f)->IsDataValid() ? pcForce(f) : AddForce(f, 100 + f);
        force->SetHisakuActive(static_cast<EHisaku>(h));
        force->SetHisakuTargetForce(F(target));
        force->SetHisakuCounter(3);
    }
    void Exist(int32_t f) { AddForce(f, 100 + f); }
    // The forces listed as running plan h against force f.
    static std::vector<int32_t> Attackers(int32_t f, int32_t h) {
        // Only the first nCount entries are valid.
        const SAttackHisaku* entry = pcForce(f)->pGetAttackHisaku(static_cast<EHisaku>(h));
        return std::vector<int32_t>(entry->aeForce, entry->aeForce + entry->nCount);
    }
};

// Plan 8 is the seal. It counts only if its target is not running a seal itself, and a force under
// a seal that counts is left out of the lists.
TEST_F(AttackHisakuTest, FullRebuildAppliesTheSeals) {
    for (int32_t f : {1, 8}) {
        Exist(f);
    }
    Run(0, 3, 1);
    Run(12, 3, 1);
    Run(2, 8, 3);   // seals 3 ...
    Run(3, 5, 1);   // ... whose plan then runs against nobody
    Run(4, 8, 5);   // 4 and 5 seal each other: neither seal counts
    Run(5, 8, 4);
    Run(6, 8, 7);   // a seal aimed at a force that seals does not count ...
    Run(7, 8, 8);   // ... while that force's own seal does
    // Force 11 comes after 10, so the seals must be settled before any plan is listed; a single
    // pass in force order would still list 10.
    Run(10, 4, 1);  // sealed by a force that comes later
    Run(11, 8, 10);
    Run(9, 3, 30);  // no such target
    // A stale entry of an earlier rebuild goes.
    force_util::MakeAttackHisakuData(F(1));
    // Proves that 3 is listed before the full rebuild, so the empty list below can only come from
    // clearing.
    ASSERT_EQ(Attackers(1, 5), std::vector<int32_t>({3}));

    force_util::MakeAllAttackHisakuData();
    // Several forces with the same plan stand in ascending order.
    EXPECT_EQ(Attackers(1, 3), std::vector<int32_t>({0, 12}));
    EXPECT_EQ(Attackers(1, 5), std::vector<int32_t>());
    EXPECT_EQ(Attackers(1, 4), std::vector<int32_t>());
    EXPECT_EQ(Attackers(3, 8), std::vector<int32_t>({2}));
    EXPECT_EQ(Attackers(4, 8), std::vector<int32_t>());
    EXPECT_EQ(Attackers(5, 8), std::vector<int32_t>());
    EXPECT_EQ(Attackers(7, 8), std::vector<int32_t>());
    EXPECT_EQ(Attackers(8, 8), std::vector<int32_t>({7}));
    EXPECT_EQ(Attackers(10, 8), std::vector<int32_t>({11}));
    EXPECT_TRUE(pcForce(3)->bFuuinKouka());
    EXPECT_EQ(pcForce(3)->eGetHisakuActive(), kNone) << "the seal hides 3's own plan";
}

TEST_F(AttackHisakuTest, SingleForceRebuildIgnoresTheSeals) {
    Exist(1);
    Run(0, 3, 1);
    Run(2, 8, 3);
    Run(3, 5, 1);
    Run(4, 6, 2);  // aimed elsewhere
    // Puts the seal on 3 first, so the rebuild for force 1 has to list 3's plan in spite of it.
    force_util::MakeAllAttackHisakuData();
    force_util::MakeAttackHisakuData(F(1));
    EXPECT_EQ(Attackers(1, 3), std::vector<int32_t>({0}));
    EXPECT_EQ(Attackers(1, 5), std::vector<int32_t>({3})) << "the sealed force's plan is listed";
    EXPECT_EQ(Attackers(1, 6), std::vector<int32_t>());
    force_util::MakeAttackHisakuData(F(40));  // no such force: nothing
    force_util::MakeAttackHisakuData(F(-1));
}

}  // namespace
