// Action units: the default record, field clamps, the life cycle (made, ended, returned, arrived),
// the full table and the save image.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "realm/force_fixture.h"
#include "strategy/ai/strategy_algo_manager.h"

namespace {

using S = SActionUnitSaveData;
// The value -1 stands for "none" in the arguments and getters below; these two name it for
// MakeUnit's building and city arguments.
constexpr EHouse kNoHouse = static_cast<EHouse>(-1);
constexpr ECity kNoCity = static_cast<ECity>(-1);

class ActionUnitTest : public force_test::CForceTest {
protected:
    // The tables live in the global g_GameData, which outlasts a test, so they are put back to
    // their defaults before each one. The base fixture is set up first.
    void SetUp() override {
        force_test::CForceTest::SetUp();
        g_GameData.cGetActionUnitElement()->Initialize();
        g_GameData.cGetPersonElement()->Initialize();
        g_GameData.cGetCityElement()->Initialize();
        g_GameData.cGetHouseElement()->Initialize();
        g_GameData.cGetDistrictElement()->Initialize();
        g_GameData.cGetGunzeiElement()->Initialize();
        g_GameData.cGetButaiElement()->Initialize();
    }
    // The four shorthands take plain numbers and cast them to the table's enum. The unit table
    // answers null for a number outside 0..1299, and the tests use the result unchecked, so pass
    // only valid numbers.
    CActionUnit* Unit(int32_t n) { return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(n)); }
    CPerson* Person(int32_t p) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)); }
    CCity* City(int32_t c) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)); }
    CHouse* House(int32_t h) { return g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(h)); }

    // Force 1 with district 2 and cities 3 (district 2) and 4 (district 5 of force 1); officers 10..12.
    void SetUpRealm() {
        MakeForce(1);
        gd_test::SetDistrict(g_GameData, 2, 1);
        // Both districts belong to force 1, so a journey from city 3 to city 4 crosses into
        // another district without leaving the force. The arrival test depends on that.
        gd_test::SetDistrict(g_GameData, 5, 1);
        gd_test::SetCity(g_GameData, 3, 2);
        gd_test::SetCity(g_GameData, 4, 5);
        for (int32_t p = 10; p <= 12; ++p) {
            gd_test::SetPerson(g_GameData, p, 3, 2, 3);
        }
    }

    // A transport (command 11) of officer 10 from city 3 to city 4.
    CActionUnit* MakeTransport(int32_t slot, int32_t soldiers, const int32_t* counts, int32_t counter,
                               int32_t isReturn = 0) {
        // Only the first of the five officer slots is filled; -1 marks an empty one.
        const EPerson persons[5] = {static_cast<EPerson>(10), static_cast<EPerson>(-1), static_cast<EPerson>(-1),
                                    static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
        CActionUnit* unit = Unit(slot);
        // Tests call this repeatedly for the same slot, so the record is emptied before the new
        // unit is made in it.
        unit->Clear();
        // This form takes the seven arm counts as one array, directly after the target (city 4).
        // The two zeros after the soldiers are the flags; the arguments after them leave building,
        // purpose, second city and supply kind unset.
        unit->MakeUnit(static_cast<EQuorCmd>(kQuorCmdYusou), persons, static_cast<EDistrict>(2), static_cast<ECity>(3), 4,
                       counts, counter, isReturn, soldiers, 0, 0, kNoHouse, -1, kNoCity, -1);
        return unit;
    }
};

TEST_F(ActionUnitTest, NewRecordsHoldTheirDefaultsAndNoStrayBytes) {
    const CActionUnit* unit = Unit(0);
    EXPECT_EQ(unit->nGetNumber(), -1);
    EXPECT_EQ(unit->eGetCommand(), -1);
    for (uint32_t slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(unit->eGetPerson(slot), -1);
    }
    EXPECT_EQ(unit->eGetDistrict(), -1);
    EXPECT_EQ(unit->eGetCity(), -1);
    // The target is the exception among the defaults: it starts at 0, while a unit that has been
    // dissolved reads -1.
    EXPECT_EQ(unit->nGetTarget(), 0);
    EXPECT_EQ(unit->nGetSoldier(), 0);
    // Words 16..19 and every bit the defaults do not name are zero, in every slot of the table.
    const S* first = g_GameData.cGetActionUnitElement()->pGetRecord(0);
    // The table has 1300 slots, so 1299 is the last one; comparing it with slot 0 shows that the
    // defaults reach the table's end.
    const S* last = g_GameData.cGetActionUnitElement()->pGetRecord(1299);
    EXPECT_EQ(std::memcmp(first->aby, last->aby, 80), 0);
    // A record is 80 bytes, or twenty words of 4 bytes, so words 16..19 are bytes 64..79. In the
    // same way word 9 starts at byte 36.
    for (uint32_t b = 64; b < 80; ++b) {
        EXPECT_EQ(first->aby[b], 0) << b;
    }
    EXPECT_EQ(first->aby[36] & 0x01, 0);  // bit 0 of word 9
}

TEST_F(ActionUnitTest, SettersClampToTheirFields) {
    CActionUnit* unit = Unit(0);
    // One input goes to three kinds of field with different ranges: soldiers and arms keep
    // -1..1,000,000, the counter 0..31. So 2,000,000 becomes 1,000,000 and 31, and -5 becomes -1
    // and 0.
    struct {
        int32_t in;
        int32_t soldier;
        int32_t counter;
    } const cases[] = {{2'000'000, 1'000'000, 31}, {-5, -1, 0}, {-1, -1, 0}, {17, 17, 17}, {1'000'000, 1'000'000, 31}};
    for (const auto& c : cases) {
        unit->SetSoldier(c.in);
        unit->SetCounter(c.in);
        for (int32_t arm = 0; arm < 7; ++arm) {
            unit->SetHeisouNum(static_cast<EHeisou>(arm), c.in);
            EXPECT_EQ(unit->nGetHeisouNum(static_cast<EHeisou>(arm)), c.soldier) << c.in << " arm " << arm;
        }
        EXPECT_EQ(unit->nGetSoldier(), c.soldier) << c.in;
        EXPECT_EQ(unit->nGetCounter(), c.counter) << c.in;
    }
    // An officer number above the table is clamped to its last entry, 1499, and not refused.
    unit->SetPerson(0, static_cast<EPerson>(4000));
    EXPECT_EQ(unit->eGetPerson(0), 1499);
    unit->SetPerson(7, static_cast<EPerson>(3));  // no such slot
    // Reading a slot or an arm that does not exist gives 0, not -1, so the result alone cannot be
    // told from officer 0 or a count of 0.
    EXPECT_EQ(unit->eGetPerson(7), 0);
    EXPECT_EQ(unit->nGetHeisouNum(static_cast<EHeisou>(7)), 0);
}

TEST_F(ActionUnitTest, AddAndSubTouchOnlyTheArmNamed) {
    CActionUnit* unit = Unit(0);
    for (int32_t arm = 0; arm < 7; ++arm) {
        // The arms start at 10, 20 up to 70, all different, so a change that lands on the wrong
        // arm shows up in the comparison.
        unit->SetHeisouNum(static_cast<EHeisou>(arm), 10 * (arm + 1));
    }
    unit->AddHeisouNum(static_cast<EHeisou>(2), 5);
    unit->AddHeisouNum(static_cast<EHeisou>(4), 2'000'000);
    unit->AddHeisouNum(static_cast<EHeisou>(7), 5);   // ignored
    unit->AddHeisouNum(static_cast<EHeisou>(-1), 5);  // ignored
    unit->SubHeisouNum(static_cast<EHeisou>(6), 500);
    unit->SubHeisouNum(static_cast<EHeisou>(9), 5);  // ignored
    int32_t counts[7] = {};
    unit->GetHeisouNumArray(counts);
    // Arm 2 is 30 + 5 = 35. Arm 4 would be 2,000,050 and stops at 1,000,000. Arm 6 would be 70 -
    // 500 = -430 and stops at -1, the field's lower end, not at 0. The other four keep their
    // starting values.
    const int32_t expected[7] = {10, 20, 35, 40, 1'000'000, 60, -1};
    for (int32_t arm = 0; arm < 7; ++arm) {
        EXPECT_EQ(counts[arm], expected[arm]) << arm;
    }
}

TEST_F(ActionUnitTest, ForeignTargetsAndExecutionBuckets) {
    // Foreign forces 0..5 share the target field with other targets by being stored as 64 + n:
    // force 5 is 69, and target 66 reads back as force 2. Force 6 and target 39 lie outside the
    // range and give -1.
    EXPECT_EQ(CActionUnit::nCalcTargetForForeignerForce(static_cast<EForeignerForce>(0)), 64);
    EXPECT_EQ(CActionUnit::nCalcTargetForForeignerForce(static_cast<EForeignerForce>(5)), 69);
    EXPECT_EQ(CActionUnit::nCalcTargetForForeignerForce(static_cast<EForeignerForce>(6)), -1);
    EXPECT_EQ(CActionUnit::eCalcTargetForeignerForce(39), -1);
    EXPECT_EQ(CActionUnit::eCalcTargetForeignerForce(66), 2);
    CActionUnit* unit = Unit(0);
    unit->SetTargetForeignerForce(static_cast<EForeignerForce>(3));
    EXPECT_EQ(unit->nGetTarget(), 67);
    EXPECT_EQ(unit->eGetTargetForeignerForce(), 3);
    // The invalid force is dropped before anything is stored: the field keeps 67 and does not take
    // the -1 that the calculation returns.
    unit->SetTargetForeignerForce(static_cast<EForeignerForce>(6));  // nothing
    EXPECT_EQ(unit->nGetTarget(), 67);

    // Each pair is a command and its expected bucket. The buckets do not follow the order of the
    // commands: 5..8 give 1..4, while 2 gives 5. Commands 12 and 13 share bucket 12, and -1, 0, 1
    // and 14 share bucket 14.
    const int32_t buckets[][2] = {{-1, 14}, {0, 14}, {1, 14}, {2, 5},  {3, 6},   {4, 8},   {5, 1},   {6, 2},
                                  {7, 3},   {8, 4},  {9, 9},  {10, 11}, {11, 13}, {12, 12}, {13, 12}, {14, 14}};
    for (const auto& b : buckets) {
        EXPECT_EQ(CActionUnit::nCalcExecuteIndex(static_cast<EQuorCmd>(b[0])), b[1]) << b[0];
    }
}

TEST_F(ActionUnitTest, EmptySlotSearchOverAFullTable) {
    CActionUnitElement* table = g_GameData.cGetActionUnitElement();
    EXPECT_EQ(table->pcGetEmptyActionUnit(), Unit(0));
    for (int32_t n = 0; n < 1300; ++n) {
        // The command alone decides whether a slot counts as empty, so writing that one field
        // straight into the records fills the table without any officers or cities.
        table->pGetRecord(static_cast<uint32_t>(n))->Set<S::kCommand>(1);
    }
    EXPECT_EQ(table->pcGetEmptyActionUnit(), nullptr);
    // With every other slot taken, the search has to pass 700 used records to find this one.
    Unit(700)->Clear();
    EXPECT_EQ(table->pcGetEmptyActionUnit(), Unit(700));
    EXPECT_EQ(table->pcGetActionUnit(static_cast<EActionUnit>(1300)), nullptr);
    EXPECT_EQ(table->pcGetActionUnit(static_cast<EActionUnit>(-1)), nullptr);
}

TEST_F(ActionUnitTest, MakeUnitStoresClampedFieldsAndPostsTheOfficers) {
    SetUpRealm();
    // Slot 1 is left empty between two officers, so that the pairing of officers with buildings by
    // slot, and the closing of the gap in GetHouse, can be seen.
    const EPerson persons[5] = {static_cast<EPerson>(10), static_cast<EPerson>(-1), static_cast<EPerson>(11),
                                static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
    const EHouse houses[5] = {static_cast<EHouse>(7), kNoHouse, static_cast<EHouse>(900), kNoHouse, kNoHouse};
    CActionUnit* unit = Unit(5);
    // Nearly every number here is out of range on purpose. In order after the city: target 5000,
    // counter 40, return flag 3, 2,000,000 soldiers, arms 0 and 1 as -5 and 12, flags 9 and 0, the
    // buildings, purpose 20, second city 50 and supply kind 9.
    unit->MakeUnit(static_cast<EQuorCmd>(6), persons, static_cast<EDistrict>(-1), static_cast<ECity>(-1), 5000, 40, 3,
                   2'000'000, -5, 12, 9, 0, houses, 20, static_cast<ECity>(50), 9);
    EXPECT_EQ(unit->eGetCommand(), 6);
    EXPECT_EQ(unit->eGetDistrict(), 0);  // -1 is stored as 0
    EXPECT_EQ(unit->eGetCity(), 0);
    EXPECT_EQ(unit->nGetTarget(), 1299);
    EXPECT_EQ(unit->nGetCounter(), 31);
    // The starting value is stored beside the running counter, clamped alike; the return journey
    // later works out the elapsed months from the two.
    EXPECT_EQ(unit->nGetCounterStart(), 31);
    EXPECT_TRUE(unit->IsReturn());
    EXPECT_EQ(unit->nGetSoldier(), 1'000'000);
    EXPECT_EQ(unit->nGetHeisouNum(static_cast<EHeisou>(0)), -1);
    EXPECT_EQ(unit->nGetHeisouNum(static_cast<EHeisou>(1)), 12);
    EXPECT_TRUE(unit->IsFlagA());
    EXPECT_FALSE(unit->IsFlagB());
    // The last three arguments are clamped to the top of their fields: purpose 20 to 11, city 50
    // to 39, supply kind 9 to 5.
    EXPECT_EQ(unit->eGetGaikouPurpose(), 11);
    EXPECT_EQ(unit->eGetSecondCity(), 39);
    EXPECT_EQ(unit->eGetSupplyKind(), 5);

    // An officer in a unit has the location 256 + the unit's slot, here 261; an officer in a city
    // has the plain city number.
    EXPECT_EQ(Person(10)->eGetLocation(), 256 + 5);
    EXPECT_EQ(Person(11)->eGetLocation(), 256 + 5);
    EXPECT_EQ(Person(10)->eGetHouse(), 7);
    EXPECT_EQ(Person(11)->eGetHouse(), 479);
    // The link is kept on both sides: the officer names the building and the building its worker.
    // Building 900 was clamped to 479 before either side was written, so the two agree.
    EXPECT_EQ(House(7)->eGetWorker(), 10);
    EXPECT_EQ(House(479)->eGetWorker(), 11);

    // Research (command 6) with slot 1 empty: the buildings of slots 0 and 2.
    EHouse out[3];
    // The result is the number of buildings found. They are packed to the front in slot order and
    // the rest of the array is filled with -1, so an index here is not an officer slot.
    EXPECT_EQ(unit->GetHouse(out), 2);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[1], 479);
    EXPECT_EQ(out[2], -1);
}

TEST_F(ActionUnitTest, MakingAUnitDissolvesTheOfficersFormerUnit) {
    SetUpRealm();
    // Officer 10 leads with building 4 and officer 11 only accompanies him. The second unit takes
    // just officer 11, which must still end the whole first unit.
    const EPerson persons[5] = {static_cast<EPerson>(10), static_cast<EPerson>(11), static_cast<EPerson>(-1),
                                static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
    CActionUnit* first = Unit(0);
    first->MakeUnit(static_cast<EQuorCmd>(0), persons, static_cast<EDistrict>(2), static_cast<ECity>(3), 3, 2, 0, 0, 0,
                    0, 0, 0, static_cast<EHouse>(4), -1, kNoCity, -1);
    EXPECT_EQ(House(4)->eGetWorker(), 10);

    const EPerson again[5] = {static_cast<EPerson>(11), static_cast<EPerson>(-1), static_cast<EPerson>(-1),
                              static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
    // The search runs while the first unit still exists, so it gives slot 1. Slot 0 becomes free
    // only inside the MakeUnit call below.
    CActionUnit* second = g_GameData.cGetActionUnitElement()->pcGetEmptyActionUnit();
    ASSERT_EQ(second, Unit(1));
    second->MakeUnit(static_cast<EQuorCmd>(7), again, static_cast<EDistrict>(2), static_cast<ECity>(3), 3, 2, 0, 0, 0,
                     0, 0, 0, kNoHouse, -1, kNoCity, -1);
    EXPECT_EQ(first->eGetCommand(), -1);  // dissolved: its building released
    EXPECT_EQ(House(4)->eGetWorker(), -1);
    // Officer 10 was not asked for by the new unit, yet he loses his building too, because his
    // unit ended with officer 11's departure.
    EXPECT_EQ(Person(10)->eGetHouse(), -1);
    EXPECT_EQ(Person(11)->eGetLocation(), 256 + 1);
}

TEST_F(ActionUnitTest, DisappearReleasesTransportCountsAndForceFields) {
    SetUpRealm();
    const int32_t counts[7] = {1, 2, 3, 4, 5, 6, 7};
    CActionUnit* unit = MakeTransport(0, 500, counts, 3);
    CCity* city = City(3);
    // The city's figures for goods under way are set after the unit is made, and higher than its
    // load, so the checks see exactly the unit's share taken off: 800 - 500 = 300 soldiers, and 10
    // - 7 = 3 for arm 6.
    city->SetYusouSoldier(800);
    for (int32_t arm = 0; arm < 7; ++arm) {
        city->SetYusouHeisouNum(static_cast<EHeisou>(arm), 10);
    }
    unit->DisappearUnit();
    EXPECT_EQ(unit->eGetCommand(), -1);
    EXPECT_EQ(city->nGetYusouSoldier(), 300);
    for (int32_t arm = 0; arm < 7; ++arm) {
        EXPECT_EQ(city->nGetYusouHeisouNum(static_cast<EHeisou>(arm)), 10 - counts[arm]);
        EXPECT_EQ(unit->nGetHeisouNum(static_cast<EHeisou>(arm)), 0);
    }
    EXPECT_EQ(unit->nGetTarget(), -1);
    EXPECT_EQ(unit->eGetSupplyKind(), -1);

    const EPerson persons[5] = {static_cast<EPerson>(10), static_cast<EPerson>(-1), static_cast<EPerson>(-1),
                                static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
    // Commands 5 and 6 each have a field of their own in the force. Both fields are set to 9
    // before each round, so ending one kind of unit must clear its own field to -1 and leave the
    // other at 9.
    for (const int32_t command : {5, 6}) {
        Force(1)->SetHisakuUnit(static_cast<EActionUnit>(9));
        Force(1)->SetTechnologyUnit(static_cast<EActionUnit>(9));
        unit->MakeUnit(static_cast<EQuorCmd>(command), persons, static_cast<EDistrict>(2), static_cast<ECity>(3), 3, 2,
                       0, 0, 0, 0, 0, 0, kNoHouse, -1, kNoCity, -1);
        unit->DisappearUnit();
        EXPECT_EQ(Force(1)->eGetHisakuUnit(), command == 5 ? -1 : 9) << command;
        EXPECT_EQ(Force(1)->eGetTechnologyUnit(), command == 6 ? -1 : 9) << command;
    }
}

// The AI's tally of arms on the way hears of a transport once it carries its arms, and of its end
// before they are cleared; without a manager nothing is told.
TEST_F(ActionUnitTest, TransportsTellTheAiTallyWhenMadeAndWhenEnded) {
    SetUpRealm();
    const int32_t counts[7] = {1, 2, 3, 4, 5, 6, 7};
    MakeTransport(0, 500, counts, 3)->DisappearUnit();  // no manager: nothing to tell

    CStrategyAlgoManager manager;
    CStrategyAlgoManager* saved = g_pStrategyAlgoManager;
    // The global now points at a local object, so it has to be put back before the test returns.
    // The checks in between are EXPECT, which carry on after a failure, so the last line is
    // reached.
    g_pStrategyAlgoManager = &manager;
    // The figure is asked for city 4, the transport's destination, not for city 3, where it
    // started.
    const auto tally = [&manager](int32_t arm) {
        // The city's own stock is 0, so the manager's figure is the tally alone.
        return manager.nGetJissitsuHeisou(static_cast<ECity>(4), static_cast<EHeisou>(arm));
    };
    CActionUnit* unit = MakeTransport(0, 500, counts, 3);
    for (int32_t arm = 0; arm < 7; ++arm) {
        EXPECT_EQ(tally(arm), counts[arm]) << arm;
    }
    unit->DisappearUnit();
    for (int32_t arm = 0; arm < 7; ++arm) {
        EXPECT_EQ(tally(arm), 0) << arm;
    }
    g_pStrategyAlgoManager = saved;
}

TEST_F(ActionUnitTest, ReturnTimeOfTransportsAndUnderPlanFour) {
    SetUpRealm();
    // These two parameters set the pace of an empty transport: two thirds of the elapsed months,
    // rounded up. Three months give (6 + 2) / 3 = 2 in whole numbers.
    SetParam(49, 2);
    SetParam(48, 3);
    const int32_t none[7] = {};
    // A single arm with a count, and the last one at that, is enough for the transport to count as
    // loaded even with 0 soldiers.
    const int32_t some[7] = {0, 0, 0, 0, 0, 0, 4};
    struct {
        int32_t soldiers;
        const int32_t* counts;
        int32_t plan;
        int32_t expected;
    } const cases[] = {
        {0, none, -1, 2},   // empty transport: max(1, (3 * 2 + 2) / 3)
        {-1, none, -1, 2},  // no soldiers at all counts as empty
        {10, none, -1, 3},  // carrying: the elapsed months
        {0, some, -1, 3},
        {10, some, 4, 1},   // plan 4 brings everyone home in a month
    };
    for (const auto& c : cases) {
        // Set anew in every round; -1 means that no plan is active, so a plan cannot carry over
        // from an earlier case.
        Force(1)->SetHisakuActive(static_cast<EHisaku>(c.plan));
        CActionUnit* unit = MakeTransport(0, c.soldiers, c.counts, 5);
        // The unit was made with a counter of 5, so 5 - 2 gives the three months.
        unit->SetCounter(2);  // three months elapsed
        // The unit turns round in its own slot: the same record comes back with the return
        // command, its target changed from city 4 to its home city 3. Officer and load are kept,
        // even a soldier count of -1.
        EXPECT_EQ(unit->pExecuteReturnProcess(), unit);
        EXPECT_EQ(unit->eGetCommand(), kQuorCmdKikan);
        EXPECT_EQ(unit->nGetCounter(), c.expected) << c.soldiers << " plan " << c.plan;
        EXPECT_EQ(unit->nGetTarget(), 3);
        EXPECT_EQ(unit->eGetPerson(0), 10);
        EXPECT_EQ(unit->nGetSoldier(), c.soldiers);
        EXPECT_EQ(unit->nGetHeisouNum(static_cast<EHeisou>(6)), c.counts[6]);
        EXPECT_FALSE(unit->IsReturn());
    }
}

TEST_F(ActionUnitTest, ArrivalCapsTheCitySoldiersAndMovesTheOfficers) {
    SetUpRealm();
    const int32_t counts[7] = {2, 0, 0, 0, 0, 0, 0};
    // Leaves room for only 9 of the 50 soldiers: 999,990 + 50 would be 1,000,040. The city stops
    // at 999,999, one below the unit field's own limit of 1,000,000, and the surplus is lost with
    // the unit.
    City(4)->SetSoldier(999'990);
    CActionUnit* unit = MakeTransport(0, 50, counts, 1);
    const CPerson* officer = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(10));
    // The pointer refers to the live record, so the value has to be copied before the arrival for
    // the later comparison to mean anything.
    const EMibun mibunBefore = officer->eGetMibun();
    unit->pExecuteEnterProcess();
    EXPECT_EQ(City(4)->nGetSoldier(), 999'999);
    EXPECT_EQ(City(4)->nGetHeisouNum(static_cast<EHeisou>(0)), 2);
    EXPECT_EQ(unit->eGetCommand(), -1);
    // City 4 lies in district 5, the unit's district is 2: the officer changes district.
    EXPECT_EQ(officer->eGetDistrict(), 5);
    EXPECT_EQ(officer->eGetLocation(), 4);
    EXPECT_EQ(officer->eGetMibun(), mibunBefore);

    // A unit whose target city does not exist stays as it is.
    unit = MakeTransport(1, 50, counts, 1);
    // Written straight into the record, because the helper always aims at city 4. The unit must
    // keep its command and its load, so nothing is delivered or lost.
    unit->pGetRecord()->Set<S::kTarget>(45);
    unit->pExecuteEnterProcess();
    EXPECT_EQ(unit->eGetCommand(), kQuorCmdYusou);
    EXPECT_EQ(unit->nGetSoldier(), 50);

    // A returning transport leaves its load and turns home.
    City(4)->SetSoldier(0);
    unit = MakeTransport(2, 70, counts, 4, 1);  // officer 10 leaves the unit of slot 1, which ends
    EXPECT_EQ(Unit(1)->eGetCommand(), -1);
    // Matches the load of 70, so the delivery must bring city 3's count of soldiers under way down
    // to exactly 0.
    City(3)->SetYusouSoldier(70);
    // Made with 4 and now at 1, the unit has been under way for three months, and 3 is what the
    // counter must show for the journey home.
    unit->SetCounter(1);
    unit->pExecuteEnterProcess();
    EXPECT_EQ(City(4)->nGetSoldier(), 70);
    EXPECT_EQ(City(3)->nGetYusouSoldier(), 0);
    EXPECT_EQ(unit->eGetCommand(), kQuorCmdKikan);
    EXPECT_EQ(unit->nGetSoldier(), 0);
    EXPECT_EQ(unit->nGetCounter(), 3);
}

TEST_F(ActionUnitTest, UnitFieldsRoundTripThroughTheSaveImage) {
    SetUpRealm();
    const int32_t counts[7] = {1, 2, 3, 4, 5, 6, 1'000'000};
    // The last slot, with one arm at the field's maximum, so an image cut short or a field stored
    // too narrow would fail the checks.
    CActionUnit* unit = MakeTransport(1299, 12345, counts, 7, 1);
    // The helper passes -1 as the purpose, so a real value is put into the record here.
    unit->pGetRecord()->Set<S::kPurpose>(4);
    unit->pGetRecord()->aby[70] = 0x5A;  // a byte the fields do not name travels unchanged
    std::vector<uint8_t> image(CActionUnitElement::kArrayBytes);
    ASSERT_EQ(g_GameData.cGetActionUnitElement()->SaveSaveDataToMemory(image.data()), CActionUnitElement::kArrayBytes);

    // Loading into a second table means that the values checked can only have come through the
    // image, not from what the global table still holds.
    auto fresh = std::make_unique<CActionUnitElement>();
    fresh->Initialize();
    ASSERT_EQ(fresh->LoadSaveDataFromMemory(image.data()), CActionUnitElement::kArrayBytes);
    // Compares all records byte for byte, not just the unit made here, so unused slots must
    // survive as well.
    EXPECT_EQ(std::memcmp(fresh->pbyGetRecordBytes(), g_GameData.cGetActionUnitElement()->pbyGetRecordBytes(),
                          CActionUnitElement::kArrayBytes),
              0);
    SActionUnitSaveData copy;
    // The record is also copied out through the unit's own getter, which must carry the unnamed
    // byte 70 along with the named fields.
    fresh->pcGetActionUnit(static_cast<EActionUnit>(1299))->GetActionUnitSaveData(copy);
    const CActionUnit* loaded = fresh->pcGetActionUnit(static_cast<EActionUnit>(1299));
    EXPECT_EQ(loaded->eGetCommand(), kQuorCmdYusou);
    EXPECT_EQ(loaded->nGetSoldier(), 12345);
    EXPECT_EQ(loaded->nGetHeisouNum(static_cast<EHeisou>(6)), 1'000'000);
    EXPECT_EQ(loaded->eGetGaikouPurpose(), 4);
    EXPECT_EQ(copy.aby[70], 0x5A);
}

}  // namespace
