// Armies and troop units: slots and lookups, the free-army search, adding and removing units, the
// whole-army clears, soldiers' food and the desertion of wounded after a battle.
#include <gtest/gtest.h>

#include "gamedata/game_data.h"
#include "gamedata/realm/gunzei.h"
#include "text/narration.h"
#include "force_fixture.h"

namespace {

using G = SGunzeiSaveData;
using B = SButaiSaveData;

// Drives the army and troop-unit tables through their global game data and checks what each call
// leaves behind in three linked records: the army with its ten unit slots, the troop unit, and the
// officer commanding it. Unit and officer share one number here, so a single index reaches both.
// Each test that searches, fills or empties armies first frees all of them, then builds troops,
// sets a leader or city as needed, and acts. The food and desertion tests also need forces,
// parameters and plans from the base fixture, because those results depend on who owns the army
// and which plan is running.
class GunzeiTest : public force_test::CForceTest {
protected:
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
    CGunzei* Army(int32_t n) { return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(n)); }
    CButai* Unit(int32_t n) { return g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(n)); }
    CPerson* Person(int32_t p) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)); }

    // Gives a known start in which no army has a leader. The free-army search and the total count
    // look at the whole table, so a leftover leader would shift their results.
    void FreeAllArmies() {
        for (int32_t g = 0; g < 42; ++g) {
            Army(g)->ClearGunzei();
        }
    }
    // Officer p commands troop unit p with the given type and soldiers.
    void MakeTroop(int32_t p, int32_t heika, int32_t soldiers) {
        gd_test::SetPerson(g_GameData, p, 3, 2, 3);
        B* r = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(p));
        r->Set<B::kCommander>(p);
        r->Set<B::kHeika>(heika);
        r->Set<B::kSoldier>(soldiers);
        // A tenth of the soldiers are wounded, so ten units of 1000 soldiers give an army total of
        // 1000 wounded.
        r->Set<B::kWounded>(soldiers / 10);
        r->Set<B::kPercent>(80);
        r->Set<B::kStatus>(2);
        // Army 7 is deliberately none of the armies the tests add units to. That way a later check
        // can tell whether a call rewrote the unit's own army field or left it alone.
        r->Set<B::kGunzei>(7);
    }
};

TEST_F(GunzeiTest, LookupsAndSlotsKeepTheirBounds) {
    // Valid numbers are 0 to 1499 for units and 0 to 41 for armies; the first number past the end
    // gives null, not the last record.
    EXPECT_EQ(g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(1500)), nullptr);
    EXPECT_EQ(g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(42)), nullptr);
    EXPECT_EQ(g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(-1)), nullptr);
    CGunzei* army = Army(0);
    // Slots run from 0 to 9. A slot past the end reads as 0, which is also a real unit number, and
    // not as the empty mark -1.
    EXPECT_EQ(army->eGetButai(10), 0);
    // A stored unit number is clamped, with -1 let through as the mark of an empty slot: 2000
    // becomes 1499, -1 stays, and -7 becomes 0.
    army->SetButai(0, static_cast<EButai>(2000));
    EXPECT_EQ(army->eGetButai(0), 1499);
    army->SetButai(0, static_cast<EButai>(-1));
    EXPECT_EQ(army->eGetButai(0), -1);
    army->SetButai(0, static_cast<EButai>(-7));
    EXPECT_EQ(army->eGetButai(0), 0);
    // The setters clamp silently instead of refusing a value, so 900,000 is stored as 800,000 and
    // -3 as 0. Callers that need the real remainder must work it out themselves.
    army->SetYobihei(900'000);
    army->SetWounded(-3);
    army->SetKakutokuRendo(400'000);
    EXPECT_EQ(army->nGetYobihei(), 800'000);
    EXPECT_EQ(army->nGetWounded(), 0);
    EXPECT_EQ(army->nGetKakutokuRendo(), 300'000);
    Unit(3)->SetHeiryoku(40'000);
    EXPECT_EQ(Unit(3)->nGetHeiryoku(), 30'000);
    Unit(3)->SetHeiryoku(-4);
    EXPECT_EQ(Unit(3)->nGetHeiryoku(), 0);
}

TEST_F(GunzeiTest, FreeArmiesAreThoseWithoutLeader) {
    FreeAllArmies();
    EXPECT_TRUE(Army(0)->IsDataValid());  // valid, yet free
    EXPECT_EQ(eGetEmptyGunzei(), 0);
    EXPECT_EQ(nGetTotalGunzeiNum(), 0);
    // Only leaders are set, with no units added, which shows that the leader alone makes an army
    // count as used.
    for (int32_t g = 0; g < 42; ++g) {
        Army(g)->SetLeader(static_cast<EPerson>(g));
    }
    EXPECT_EQ(eGetEmptyGunzei(), -1);
    EXPECT_EQ(pcGetEmptyGunzei(), nullptr);
    EXPECT_EQ(nGetTotalGunzeiNum(), 42);
    // One gap in the middle is enough: the search must get past armies 0 to 16 to find it.
    Army(17)->SetLeader(static_cast<EPerson>(-1));
    EXPECT_EQ(pcGetEmptyGunzei(), Army(17));

    // Pairs of sortie type and resulting army state. Types 1 and 2 swap places, while 4 and -1
    // both end at state 2.
    const int32_t states[][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {4, 2}, {-1, 2}};
    for (const auto& s : states) {
        EXPECT_EQ(nGetGunzeiStateFromSortie(s[0]), s[1]) << s[0];
    }
}

TEST_F(GunzeiTest, UnitsJoinLeaveAndCount) {
    FreeAllArmies();
    CGunzei* army = Army(6);
    // The city has to be set before a unit is removed, since a leaving commander is placed there.
    army->SetCity(static_cast<ECity>(3));
    for (int32_t p = 20; p < 30; ++p) {
        // Unit 20 gets type 3, units 21 and 22 type 4 and the rest type 0, which gives the counts
        // of 1 and 2 checked below. The return value is the slot taken, so units fill slots 0 to 9
        // in order.
        MakeTroop(p, p == 20 ? 3 : (p < 23 ? 4 : 0), 1000);
        EXPECT_EQ(army->AddButai(static_cast<EButai>(p)), p - 20);
    }
    // An officer in an army has the location 2048 plus the army number, so joining takes him out
    // of his city.
    EXPECT_EQ(Person(25)->eGetLocation(), 2048 + 6);
    MakeTroop(30, 0, 1000);
    EXPECT_EQ(army->AddButai(static_cast<EButai>(30)), -1);  // an eleventh unit
    EXPECT_EQ(army->CalcButaiNum(), 10);
    EXPECT_EQ(army->CalcShoushaButaiNum(), 1);
    EXPECT_EQ(army->CalcTousekiButaiNum(), 2);
    EXPECT_EQ(army->CalcTotalSoldier(), 10'000);
    EXPECT_EQ(army->CalcTotalWoundSoldier(), 1'000);

    const EMibun mibunBefore = Person(24)->eGetMibun();
    // Removal returns the slot the unit held, or -1 when it is not in the army, as on the second
    // try and for unit 30, which never got in.
    EXPECT_EQ(army->RemoveButai(static_cast<EButai>(24), 0, 1), 4);
    EXPECT_EQ(army->RemoveButai(static_cast<EButai>(24), 0, 1), -1);
    EXPECT_EQ(army->RemoveButai(static_cast<EButai>(30), 0, 1), -1);
    // The slot stays empty and later units do not move up, so unit 25 is still found in slot 5
    // below. Code walking the slots must skip gaps and not stop at the first -1.
    EXPECT_EQ(army->eGetButai(4), -1);
    // The leaving commander keeps his status and stands in the army's city.
    EXPECT_EQ(Person(24)->eGetMibun(), mibunBefore);
    EXPECT_EQ(Person(24)->eGetLocation(), 3);
    // Without a status change only the slot empties: the commander stays with the army.
    EXPECT_EQ(army->RemoveButai(5, 0, 0), 5);
    EXPECT_EQ(Person(25)->eGetLocation(), 2048 + 6);
    EXPECT_EQ(army->CalcButaiNum(), 8);
}

TEST_F(GunzeiTest, ClearResetsUnitsButTheForeignClearLeavesThem) {
    FreeAllArmies();
    // Both rounds use army 2 and unit 40 with the same values, so any difference in the results
    // comes from the kind of clear.
    for (const bool foreign : {false, true}) {
        CGunzei* army = Army(2);
        MakeTroop(40, 5, 700);
        army->SetLeader(static_cast<EPerson>(40));
        army->AddButai(static_cast<EButai>(40));
        army->SetStrategist(static_cast<EPerson>(41));
        army->SetKakutokuKogai(12);
        army->SetYobihei(300);
        army->pGetRecord()->Set<G::kForeignerDistrict>(2);
        army->SetBattleEnd(9);
        if (foreign) {
            army->ClearGunzeiForForeigner();
        } else {
            army->ClearGunzei();
        }
        EXPECT_EQ(army->eGetLeader(), -1);
        EXPECT_EQ(army->eGetButai(0), -1);
        EXPECT_EQ(army->nGetYobihei(), 0);
        EXPECT_EQ(army->eGetCity(), -1);
        EXPECT_EQ(army->nGetState(), -1);
        EXPECT_EQ(army->nGetBattleResult(), -1);
        // The plain clear also resets the unit's own record, and its rest values are not all zero:
        // percent goes to 100, status and army to -1. The 7 kept in the foreign round also shows
        // that adding the unit to army 2 did not write the unit's army field.
        EXPECT_EQ(Unit(40)->nGetHeiryoku(), foreign ? 700 : 0);
        EXPECT_EQ(Unit(40)->eGetHeika(), foreign ? 5 : 0);
        EXPECT_EQ(Unit(40)->nGetPercent(), foreign ? 80 : 100);
        EXPECT_EQ(Unit(40)->nGetStatus(), foreign ? 2 : -1);
        EXPECT_EQ(Unit(40)->eGetGunzei(), foreign ? 7 : -1);
        // The foreign clear leaves these army fields standing too, so a reused army still carries
        // them until they are set again.
        EXPECT_EQ(army->eGetStrategist(), foreign ? 41 : -1);
        EXPECT_EQ(army->nGetKakutokuKogai(), foreign ? 12 : 0);
        EXPECT_EQ(army->eGetForeignerDistrict(), foreign ? 2 : -1);
        EXPECT_EQ(army->nGetBattleEnd(), foreign ? 9 : 0);
    }
}

TEST_F(GunzeiTest, DissolveFreesTheArmyAndKeepsItsPlace) {
    FreeAllArmies();
    CGunzei* army = Army(1);
    MakeTroop(50, 0, 100);
    army->SetLeader(static_cast<EPerson>(50));
    army->AddButai(static_cast<EButai>(50));
    army->SetStrategist(static_cast<EPerson>(51));
    // City 8 differs from city 3, where the troop was made, so the final location check proves
    // that the commander moved.
    army->SetCity(static_cast<ECity>(8));
    army->SetYobihei(77);
    army->SetKakutokuJuusou(5);
    EXPECT_EQ(Person(50)->eGetLocation(), 2048 + 1);
    army->DissolveGunzei();
    EXPECT_FALSE(army->IsUsed());
    EXPECT_EQ(army->eGetButai(0), -1);
    EXPECT_EQ(army->eGetStrategist(), -1);
    EXPECT_EQ(army->nGetKakutokuJuusou(), 0);
    // Unlike a full clear, dissolving keeps the army's city and this soldier count, and the unit
    // keeps its 100 soldiers.
    EXPECT_EQ(army->eGetCity(), 8);
    EXPECT_EQ(army->nGetYobihei(), 77);
    EXPECT_EQ(Unit(50)->nGetHeiryoku(), 100);
    // The unit's commander leaves for the army's city (the strategist, officer 51, exists only as a number).
    EXPECT_EQ(Person(50)->eGetLocation(), 8);
}

TEST_F(GunzeiTest, FoodConsumption) {
    MakeForce(1);
    Force(1)->SetTechnologyLevel(10, 2);
    SetParam(290, 100);
    SetParam(314, 5);
    SetParam(633, 10);
    SetParam(431, 150);
    SetParam(441, 50);
    struct {
        int32_t force, a, b, perHundred;
    } const perHundred[] = {
        {1, 0, 0, 9000},   // 100 * (100 - 2 * 5)
        {1, 1, 0, 13500},  // a sortie of type 2 or 3: parameter 431
        {1, 0, 1, 4000},   // transport: 100 * (100 - 2 * 10) * 50 / 100
        {1, 1, 1, 6000},
        {9, 0, 0, 0},      // no such force
    };
    for (const auto& c : perHundred) {
        EXPECT_EQ(nGetEatFoodOneMonthPerHundred(static_cast<EForce>(c.force), c.a, c.b), c.perHundred)
            << c.force << c.a << c.b;
    }
    EXPECT_EQ(nGetEatFoodOneMonth(0, static_cast<EForce>(1), 0, 0), 0);
    // The rate is per hundred soldiers: 50 * 9000 / 100 = 4500.
    EXPECT_EQ(nGetEatFoodOneMonth(50, static_cast<EForce>(1), 0, 0), 4500);
    // The rate for a missing force is 0, yet one soldier still costs 1. The floor applies only
    // when there are soldiers, as zero soldiers cost 0 above.
    EXPECT_EQ(nGetEatFoodOneMonth(1, static_cast<EForce>(9), 0, 0), 1);  // at least 1
    // Integer division by parameter 290 drops the rest: 450 / 100 = 4.
    EXPECT_EQ(nGetHeiryokuOneMonth(450), 4);
    SetParam(290, 0);
    EXPECT_EQ(nGetHeiryokuOneMonth(450), 450);  // divisor guarded
    EXPECT_EQ(nGetHeiryokuOneMonth(-5), 0);
    SetParam(290, 100);

    // Boosted plan 4 frees the force's transports, and only them.
    Force(1)->SetHisakuActive(static_cast<EHisaku>(4));
    // The plan is active but not boosted, so the transport still pays its usual rate: 50 * 4000 /
    // 100 = 2000.
    EXPECT_EQ(nGetEatFoodOneMonth(50, static_cast<EForce>(1), 1, 0), 2000);
    Force(1)->SetHisakuBoost(true);
    // The boosted plan gives a true 0, so the minimum of 1 does not apply here.
    EXPECT_EQ(nGetEatFoodOneMonth(50, static_cast<EForce>(1), 1, 0), 0);
    EXPECT_EQ(nGetEatFoodOneMonth(50, static_cast<EForce>(1), 0, 0), 4500);
}

TEST_F(GunzeiTest, DesertionAfterBattleStaysWithinItsBounds) {
    FreeAllArmies();
    MakeForce(1);
    MakeForce(2);
    MakeForce(3);
    // The army belongs to a force through its district: district 2 is held by force 1, and city 3
    // lies in that district.
    gd_test::SetDistrict(g_GameData, 2, 1);
    gd_test::SetCity(g_GameData, 3, 2);
    CGunzei* army = Army(0);
    army->SetLeader(static_cast<EPerson>(60));
    army->SetDistrict(static_cast<EDistrict>(2));
    const auto battle = [army] {
        army->AfterBattle_ShouheiToubou(static_cast<EForce>(1), static_cast<EForce>(2), static_cast<EForce>(-1),
                                        static_cast<EForce>(-1), static_cast<ECity>(3), 0);
    };

    // No plan 22 against the force: nothing.
    army->SetWounded(1000);
    SetParam(844, 50);
    SetParam(848, 100);
    battle();
    EXPECT_EQ(army->nGetWounded(), 1000);

    // Plan 22 without boost: nothing.
    RunPlan(2, 22, 1, 3, false);
    battle();
    EXPECT_EQ(army->nGetWounded(), 1000);

    // Boosted: base 500 plus 0..3.
    RunPlan(3, 22, 1, 3, true);
    battle();
    // The extra part varies, so only a range can be checked: 1000 - 500 = 500 at most, and 3 fewer
    // at least.
    EXPECT_GE(army->nGetWounded(), 497);
    EXPECT_LE(army->nGetWounded(), 500);

    // A base of 0 (wounded x parameter 844 below 100) still removes 1..W.
    for (const int32_t wounded : {1, 3, 5}) {
        army->SetWounded(wounded);
        // With 5 wounded the base is 5 * 10 / 100 = 0 in integer arithmetic. At least one man must
        // still leave, and never more than there are, so a single wounded man always goes.
        SetParam(844, 10);
        SetParam(848, 0);
        battle();
        EXPECT_GE(army->nGetWounded(), 0) << wounded;
        EXPECT_LE(army->nGetWounded(), wounded - 1) << wounded;
    }
    // A missing battle city stops it.
    army->SetWounded(100);
    army->AfterBattle_ShouheiToubou(static_cast<EForce>(1), static_cast<EForce>(-1), static_cast<EForce>(-1),
                                    static_cast<EForce>(-1), static_cast<ECity>(-1), 0);
    // The boosted plan is still running and 100 wounded at parameter 844 = 10 would give a base of
    // 10, so an unchanged count shows that the call stopped early.
    EXPECT_EQ(army->nGetWounded(), 100);
}

// A desertion the player's force takes part in is narrated: message 5193 with the boosted runners
// (number 0) and the deserters (number 1), the receiver's and the deserting force's rulers and the
// city, whichever side it fought; without notify nothing is shown.
TEST_F(GunzeiTest, ADesertionThePlayerTakesPartInIsNarratedWithItsNumbers) {
    FreeAllArmies();
    MakeForce(1);
    MakeForce(2);
    MakeForce(3, true);
    gd_test::SetDistrict(g_GameData, 2, 1);
    gd_test::SetCity(g_GameData, 3, 2);
    CGunzei* army = Army(0);
    army->SetLeader(static_cast<EPerson>(60));
    army->SetDistrict(static_cast<EDistrict>(2));
    RunPlan(3, 22, 1, 3, true);
    SetParam(844, 50);
    SetParam(848, 100);
    const struct {
        int32_t nNotify;
        EForce eWith;  // the other side of the battle
        uint32_t uiShown;
    } cases[] = {{0, static_cast<EForce>(3), 0}, {1, static_cast<EForce>(2), 1}, {1, static_cast<EForce>(3), 1}};
    for (const auto& c : cases) {
        // Wounded and journal are reset for each case; otherwise messages would add up across
        // cases and the deserters could not be worked out from 1000.
        army->SetWounded(1000);
        ClearNarrationJournal();
        army->AfterBattle_ShouheiToubou(static_cast<EForce>(1), c.eWith, static_cast<EForce>(-1),
                                        static_cast<EForce>(-1), static_cast<ECity>(3), c.nNotify);
        // The number of deserters varies from run to run, so it is taken from the drop in wounded
        // and then compared with the number in the message.
        const int32_t deserters = 1000 - army->nGetWounded();
        // Must stop the test on a mismatch, because the first journal entry is read right after
        // it.
        ASSERT_EQ(uiGetNarrationCount(), c.uiShown) << c.nNotify << " " << c.eWith;
        if (c.uiShown == 0) {
            continue;
        }
        const SMesArgSnapshot& message = pGetNarrationCall(0)->message;
        EXPECT_EQ(message.nMessage, 5193);
        std::vector<int32_t> numbers;
        for (uint32_t i = 0; i < message.uiArgCount; ++i) {
            // Rulers and city are passed as other kinds of argument; keeping only the plain
            // numbers, in order, leaves the runners first and the deserters second.
            if (message.aArg[i].eKind == CMsgArgs::ARG_NUM) {
                numbers.push_back(message.aArg[i].nValue);
            }
        }
        EXPECT_EQ(numbers, std::vector<int32_t>({1, deserters}));
    }
}

}  // namespace
