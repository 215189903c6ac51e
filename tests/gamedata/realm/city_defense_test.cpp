// City defences: absent stages, setters' absent marks and clamps, nominal percentages, maxima with
// the fortification and formation bonuses, and the recovery rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "city_fixture.h"
#include "force_fixture.h"
#include "gamedata/realm/city.h"
#include "support/case_draw.h"

namespace {

// Drives a city's defence values through its setters, its percentages and its maxima, with the
// realm around it built only as far as a test needs. City(c) and Record(c) reach the same city, so
// a test can store a value through one and change a stage or neighbour through the other. Bonuses
// flow from the techniques held by the city and its enemy neighbours into the four maxima, and
// these in turn bound the setters, AddDefense and RecoverAllDefence. The later tests compare the
// bonuses with a plain restatement of the rule and the percentages with hand-computed maxima.
class CityDefenseTest : public force_test::CForceTest {
protected:
    void SetUp() override {
        force_test::CForceTest::SetUp();
        city_test::BindCityTables();
        for (int32_t c = 0; c < 40; ++c) {
            SCitySaveData* r = Record(c);
            r->Set<SCitySaveData::kNumber>(c);
            // The value -1 means none here. A zero would be a real index and tie every city to
            // district 0, to city 0 as neighbour and to technique 0.
            r->Set<SCitySaveData::kDistrict>(-1);
            for (uint32_t n = 0; n < 6; ++n) {
                r->SetAt<SCitySaveData::kNearby>(n, -1);
            }
            for (uint32_t n = 0; n < 12; ++n) {
                r->SetAt<SCitySaveData::kCityTech>(n, -1);
            }
        }
    }
    static CCity* City(int32_t c) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)); }
    static SCitySaveData* Record(int32_t c) { return g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c)); }
    // Every element of both sets absent, then the stages as given.
    static void ClearDefense(int32_t c, int32_t stage, int32_t stage2) {
        SCitySaveData* r = Record(c);
        // Both stages are present while the elements are written, whatever an earlier call left
        // behind; the stages asked for go in last.
        r->Set<SCitySaveData::kStage>(0);
        r->Set<SCitySaveData::kStage2>(0);
        CCity* city = City(c);
        for (uint32_t n = 0; n < 3; ++n) {
            // Clearing writes -1 and not 0, because 0 is a destroyed element that still counts in
            // the percentages and in the minimum.
            city->SetGateDefense(n, -1);
            city->SetGateDefense2(n, -1);
        }
        for (uint32_t n = 0; n < 5; ++n) {
            city->SetKyoukaJinDef(n, -1);
            city->SetKyoukaJinDef2(n, -1);
        }
        city->SetBarrierDefense(-1);
        city->SetBarrierDefense2(-1);
        city->SetHeihouJinDef(-1);
        city->SetHeihouJinDef2(-1);
        r->Set<SCitySaveData::kStage>(stage);
        r->Set<SCitySaveData::kStage2>(stage2);
    }
    // The bonus parameters (fortification +50/+80 for techniques 16/17, -20/-40 for an enemy
    // neighbour's 28/29; formation +30 for 17, -15 for a neighbour's 29) and city 0 of force 0 beside
    // cities 1 and 2 of force 1.
    void MakeBonusNeighbours() {
        // Parameters 858 to 861 feed the fortification bonus on gates and barriers, 863 and 865
        // the formation bonus on the two kinds of formation.
        SetParam(858, 50);
        SetParam(859, 80);
        SetParam(860, -20);
        SetParam(861, -40);
        SetParam(863, 30);
        SetParam(865, -15);
        for (int32_t f = 0; f < 2; ++f) {  // force f rules district f, which holds city f
            MakeForce(f);
            gd_test::SetDistrict(g_GameData, f, f);
            gd_test::SetCity(g_GameData, f, f);
        }
        gd_test::SetCity(g_GameData, 2, 1);
        // Only city 0's neighbour list is filled, so cities 1 and 2 weigh on city 0 while nothing
        // weighs on them.
        Record(0)->SetAt<SCitySaveData::kNearby>(0, 1);
        Record(0)->SetAt<SCitySaveData::kNearby>(1, 2);
    }
    // A city technique that needs no houses, loaded and held in slot 0 of city c.
    static void GiveTech(int32_t c, int32_t tech, uint32_t slot = 0) {
        CCityTechElement* techs = g_GameData.cGetCityTechElement();
        // With 37 records loaded, the techniques 0 to 36 can be used. The house requirements are
        // removed from the shared technique record, so they are gone for every city that holds it.
        techs->SetLoadedCount(37);
        for (uint32_t n = 0; n < 3; ++n) {
            techs->pGetRecord(static_cast<uint32_t>(tech))->SetAt<SCityTechSaveData::kHouse>(n, -1);
        }
        // The default slot 0 replaces whatever technique the city held there; a test that wants
        // two techniques in one city has to pass another slot.
        City(c)->SetCityTech(slot, static_cast<ECityTech>(tech));
    }
};

TEST_F(CityDefenseTest, AnAbsentStageHidesEveryStoredValueOfItsSet) {
    ClearDefense(0, 0, 0);
    CCity* city = City(0);
    city->SetGateDefense(1, 500);
    city->SetBarrierDefense(700);
    city->SetHeihouJinDef(200);
    city->SetKyoukaJinDef(4, 50);
    city->SetGateDefense2(0, 600);
    Record(0)->Set<SCitySaveData::kStage>(-1);
    // The stage of set 1 alone is gone, so its values read as absent while gate 0 of set 2 still
    // gives 600 below.
    EXPECT_EQ(city->nGetGateDefense(1), -1);
    EXPECT_EQ(city->nGetBarrierDefense(), -1);
    EXPECT_EQ(city->nGetHeihouJinDef(), -1);
    EXPECT_EQ(city->nGetKyoukaJinDef(4), -1);
    EXPECT_EQ(city->nGetGateDefense(3), 0);  // past the end: 0 even without the stage
    EXPECT_EQ(city->nGetKyoukaJinDef(5), 0);
    EXPECT_EQ(city->nGetGateDefense2(0), 600);
    // The stage hides the values without erasing them: once it is back, the earlier 500 and 700
    // can be read again.
    Record(0)->Set<SCitySaveData::kStage>(2);
    EXPECT_EQ(city->nGetGateDefense(1), 500);
    EXPECT_EQ(city->nGetBarrierDefense(), 700);
    Record(0)->Set<SCitySaveData::kStage2>(-1);
    EXPECT_EQ(city->nGetGateDefense2(0), -1);
    // Neither set: no defence at all.
    Record(0)->Set<SCitySaveData::kStage>(-1);
    // The stage of set 2 is still -1 from above. The answer is -1 and not 0, since 0 is what a
    // city gives whose elements are all destroyed.
    EXPECT_EQ(city->nCalcDefense(), -1);
    EXPECT_EQ(city->nCalcMaxDefense(), -1);
}

TEST_F(CityDefenseTest, SettersClampToTheMaximaAndKeepTheAbsentMark) {
    ClearDefense(0, 0, 0);
    CCity* city = City(0);
    struct SCase {
        const char* name;
        void (CCity::*set)(int32_t);
        int32_t (CCity::*get)() const;
        int32_t in, out;
    };
    // Only -1 exactly is the absent mark; another negative such as -7 is a low value and ends at
    // 0. The city has no district here, so no bonus moves the maxima of 1200 and 300.
    const SCase cases[] = {
        {"barrier high", &CCity::SetBarrierDefense, &CCity::nGetBarrierDefense, 5000, 1200},
        {"barrier low", &CCity::SetBarrierDefense, &CCity::nGetBarrierDefense, -7, 0},
        {"barrier none", &CCity::SetBarrierDefense, &CCity::nGetBarrierDefense, -1, -1},
        {"barrier 2", &CCity::SetBarrierDefense2, &CCity::nGetBarrierDefense2, 1300, 1200},
        {"heihou-jin", &CCity::SetHeihouJinDef, &CCity::nGetHeihouJinDef, 301, 300},
        {"heihou-jin none", &CCity::SetHeihouJinDef, &CCity::nGetHeihouJinDef, -1, -1},
        {"heihou-jin 2", &CCity::SetHeihouJinDef2, &CCity::nGetHeihouJinDef2, 299, 299},
    };
    for (const SCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        (city->*tc.set)(tc.in);
        EXPECT_EQ((city->*tc.get)(), tc.out);
    }
    city->SetGateDefense(0, 801);
    city->SetGateDefense(3, 10);  // ignored
    city->SetKyoukaJinDef2(1, 101);
    EXPECT_EQ(city->nGetGateDefense(0), 800);
    EXPECT_EQ(city->nGetKyoukaJinDef2(1), 100);
    // A floor parameter above the packed fields' range cannot wrap the stored value.
    SetParam(851, 9000);
    SetParam(852, 5000);
    city->SetBarrierDefense(8000);
    city->SetHeihouJinDef(3000);
    // The floors raise the maxima to 9000 and 5000, so 8000 and 3000 pass that clamp and a second
    // bound at the field's range must catch them. Cut to 12 and 10 bits they would read back as
    // 3904 and 952.
    EXPECT_EQ(city->nGetBarrierDefense(), 4095);
    EXPECT_EQ(city->nGetHeihouJinDef(), 1023);
}

TEST_F(CityDefenseTest, DefencePercentageUsesNominalValues) {
    CCity* city = City(0);
    struct SCase {
        const char* name;
        int32_t gate0, gate1, barrier, kyouka0, heihou2;
        int32_t p850;
        int32_t defense, maxDefense;
    };
    // Set 1: gates 0 and 1, the barrier, Kyouka-jin 0; set 2: Heihou-jin only.
    const SCase cases[] = {
        // 800 + 0 + 600 + 100 + 300 over 800 + 800 + 1200 + 100 + 300 = 3,200.
        {"mixed, a destroyed gate counts", 800, 0, 600, 100, 300, 0, 1800 * 100 / 3200, 100},
        {"all destroyed", 0, 0, 0, 0, 0, 0, 0, 100},
        {"tiny rounds up to 1", 1, -1, -1, -1, -1, 0, 1, 100},
        {"above the nominal gate", 1600, -1, -1, -1, -1, 2000, 200, 250},
    };
    for (const SCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        ClearDefense(0, 0, 0);
        // The floor must be set before the gates, because the setter clamps at once and would cut
        // 1600 to 800 under the nominal maximum.
        SetParam(850, tc.p850);
        city->SetGateDefense(0, tc.gate0);
        city->SetGateDefense(1, tc.gate1);
        city->SetBarrierDefense(tc.barrier);
        city->SetKyoukaJinDef(0, tc.kyouka0);
        city->SetHeihouJinDef2(tc.heihou2);
        EXPECT_EQ(city->nCalcDefense(), tc.defense);
        EXPECT_EQ(city->nCalcMaxDefense(), tc.maxDefense);
    }
}

TEST_F(CityDefenseTest, MinimumAddAndRecover) {
    CCity* city = City(0);
    ClearDefense(0, 0, 0);
    EXPECT_EQ(city->nGetMinDefense(), 800);  // no gate: the maximum
    city->SetGateDefense(0, 0);
    city->SetGateDefense(2, 300);
    city->SetGateDefense2(1, 250);
    city->SetBarrierDefense(1100);
    city->SetKyoukaJinDef2(3, 90);
    // A destroyed gate counts as the minimum, while the absent ones, stored as -1, are passed
    // over.
    EXPECT_EQ(city->nGetMinDefense(), 0);

    // Adding raises a destroyed gate too, from 0 to 150, which recovering below does not do. The
    // barrier would reach 1250 and the Kyouka-jin 240, so both stop at their maxima.
    city->AddDefense(150);
    EXPECT_EQ(city->nGetGateDefense(0), 150);
    EXPECT_EQ(city->nGetGateDefense(1), -1);  // absent stays absent
    EXPECT_EQ(city->nGetGateDefense(2), 450);
    EXPECT_EQ(city->nGetGateDefense2(1), 400);
    EXPECT_EQ(city->nGetBarrierDefense(), 1200);
    EXPECT_EQ(city->nGetKyoukaJinDef2(3), 100);
    EXPECT_EQ(city->nGetHeihouJinDef(), -1);
    // A large loss stops at 0 and never runs on to -1, which would turn a destroyed element into
    // an absent one.
    city->AddDefense(-1000);
    EXPECT_EQ(city->nGetGateDefense(2), 0);
    EXPECT_EQ(city->nGetBarrierDefense(), 200);

    // Destroyed (0) and absent (-1) elements are not restored.
    city->RecoverAllDefence();
    EXPECT_EQ(city->nGetGateDefense(0), 0);
    EXPECT_EQ(city->nGetGateDefense(1), -1);
    EXPECT_EQ(city->nGetGateDefense(2), 0);
    EXPECT_EQ(city->nGetBarrierDefense(), 1200);
    EXPECT_EQ(city->nGetKyoukaJinDef2(3), 0);
    // A single point is enough to make the element standing again, and recovery then takes it to
    // the full maximum.
    city->SetKyoukaJinDef2(3, 1);
    city->RecoverAllDefence();
    EXPECT_EQ(city->nGetKyoukaJinDef2(3), 100);
}

TEST_F(CityDefenseTest, BonusesNeedAValidForce) {
    SetParam(858, 50);
    SetParam(859, 80);
    SetParam(863, 30);
    GiveTech(0, 17);
    // The technique is already held, so these zeros come from the missing force; a bonus needs the
    // whole chain from city to district to a valid force.
    EXPECT_EQ(City(0)->CalcChikujouBonusPenalty(), 0);  // no district
    EXPECT_EQ(City(0)->CalcFujinBonusPenalty(), 0);
    gd_test::SetDistrict(g_GameData, 0, 0);
    gd_test::SetCity(g_GameData, 0, 0);
    EXPECT_EQ(City(0)->CalcChikujouBonusPenalty(), 0);  // district without a force
    MakeForce(0);
    EXPECT_EQ(City(0)->CalcChikujouBonusPenalty(), 80);
    EXPECT_EQ(City(0)->CalcFujinBonusPenalty(), 30);
    // Fortification adds 80 to gates and barriers, formation adds 30 to the two formations: 800 +
    // 80, 1200 + 80, 300 + 30 and 100 + 30.
    EXPECT_EQ(City(0)->CalcMaxGateDef(), 880);
    EXPECT_EQ(City(0)->CalcMaxBarrierDef(), 1280);
    EXPECT_EQ(City(0)->CalcMaxHeihouJinDef(), 330);
    EXPECT_EQ(City(0)->CalcMaxKyoukaJinDef(), 130);
    SetParam(853, 500);  // a floor above base + bonus wins
    // The floor replaces the sum and is not added to it: the larger of 130 and 500.
    EXPECT_EQ(City(0)->CalcMaxKyoukaJinDef(), 500);
}

TEST_F(CityDefenseTest, FortificationAndFormationBonusesFromTechniquesAndEnemyNeighbours) {
    MakeBonusNeighbours();

    GiveTech(0, 16);
    EXPECT_EQ(City(0)->CalcChikujouBonusPenalty(), 50);
    EXPECT_EQ(City(0)->CalcFujinBonusPenalty(), 0);  // technique 16 gives no formation bonus

    GiveTech(2, 28);
    // The own bonus of 50 meets the penalty of -20 from city 2.
    EXPECT_EQ(City(0)->CalcChikujouBonusPenalty(), 30);
    EXPECT_EQ(City(0)->CalcFujinBonusPenalty(), 0);  // no technique-28 term here

    GiveTech(1, 29);
    // The two penalties do not add up: 50 - 40 = 10, though city 2 still holds 28.
    EXPECT_EQ(City(0)->CalcChikujouBonusPenalty(), 10);  // 29 takes precedence over 28
    // Without an own formation bonus the penalty stands alone, so the result may be negative.
    EXPECT_EQ(City(0)->CalcFujinBonusPenalty(), -15);
    SetParam(861, 0);  // without parameter 861 the technique-28 neighbour counts
    EXPECT_EQ(City(0)->CalcChikujouBonusPenalty(), 30);

    // An ally does not count as an enemy.
    Force(1)->SetAliance(0, 6);
    // The pact is entered on the side of force 1, which rules both neighbours, so both penalties
    // fall away together.
    EXPECT_EQ(City(0)->CalcChikujouBonusPenalty(), 50);
    EXPECT_EQ(City(0)->CalcFujinBonusPenalty(), 0);

    // Secret plan 24 against force 0 switches its city techniques off.
    RunPlan(1, 24, 0, 3);
    EXPECT_FALSE(City(0)->IsCityTechEnabled(static_cast<ECityTech>(16)));
    // The pact still keeps the neighbours' penalties out, so this 0 shows the loss of the city's
    // own 50.
    EXPECT_EQ(City(0)->CalcChikujouBonusPenalty(), 0);
}

// The bonuses are what the plain rule gives, each technique asked of the city and of each neighbour
// as it comes: over many drawn realms of four cities of three forces, the techniques 16, 17, 28, 29
// and others in any slot of any city, the cities' neighbours, pacts and parameter 861 drawn, one
// thing changed at a time; the maxima follow the same bonuses.
TEST_F(CityDefenseTest, BonusesAsThePlainRuleGivesThemOverDrawnRealms) {
    const auto enabled = [](const CCity* city, int32_t tech) {
        return city->IsCityTechEnabled(static_cast<ECityTech>(tech));
    };
    // Looks through all six neighbour entries and stops at the first match. Whether it is an enemy
    // is asked of the neighbour's force about the city's force, and a neighbour without a force
    // never counts.
    const auto enemyWith = [&](const CCity* city, int32_t tech) {
        for (uint32_t n = 0; n < 6; ++n) {
            const CCity* near = g_GameData.cGetCityElement()->pcGetCity(city->eGetNearbyCity(n));
            const CForce* other = near != nullptr ? g_GameData.cGetForceElement()->pcGetForce(near->eGetForce()) : nullptr;
            if (near != nullptr && enabled(near, tech) && other != nullptr && other->IsEnemy(city->eGetForce())) {
                return true;
            }
        }
        return false;
    };
    const auto valid = [](const CCity* city) {
        const CForce* force = g_GameData.cGetForceElement()->pcGetForce(city->eGetForce());
        return force != nullptr && force->IsDataValid();
    };
    const auto plainChikujou = [&](const CCity* city) {
        if (!valid(city)) {
            return 0;
        }
        // Technique 17 replaces 16 when both are held: the bonus is 80, not 130.
        const int32_t bonus = enabled(city, 17) ? nAdjustParam(859) : (enabled(city, 16) ? nAdjustParam(858) : 0);
        // Parameter 861 is tested before the neighbours, so at 0 a technique 29 next door is
        // passed over and 28 gets its turn.
        if (nAdjustParam(861) != 0 && enemyWith(city, 29)) {
            return bonus + nAdjustParam(861);
        }
        return enemyWith(city, 28) ? bonus + nAdjustParam(860) : bonus;
    };
    const auto plainFujin = [&](const CCity* city) {
        if (!valid(city)) {
            return 0;
        }
        const int32_t bonus = enabled(city, 17) ? nAdjustParam(863) : 0;
        // Technique 28 has no part here, and parameter 861 does not switch the technique 29
        // penalty off.
        return enemyWith(city, 29) ? bonus + nAdjustParam(865) : bonus;
    };
    MakeBonusNeighbours();
    MakeForce(2);
    gd_test::SetDistrict(g_GameData, 2, 2);
    gd_test::SetCity(g_GameData, 3, 2);
    // The four techniques that matter appear twice to be drawn more often; 3 stands for one
    // without a bonus, and -1 empties a slot.
    const int32_t techs[] = {16, 17, 28, 29, 16, 17, 28, 29, 3, -1};
    testsupport::CCaseDraw next(23);
    for (int32_t step = 0; step < 500; ++step) {
        switch (next(4)) {
            case 0:
            case 1: {
                const int32_t tech = techs[next(10)];
                if (tech >= 0) {
                    GiveTech(next(4), tech, static_cast<uint32_t>(next(CCity::kCityTechSlotNum)));
                } else {
                    City(next(4))->SetCityTech(static_cast<uint32_t>(next(CCity::kCityTechSlotNum)), static_cast<ECityTech>(-1));
                }
                break;
            }
            case 2:
                // The draw gives -1 to 3, so an entry may be empty, repeat another one or name the
                // city itself.
                Record(next(4))->SetAt<SCitySaveData::kNearby>(static_cast<uint32_t>(next(6)), next(5) - 1);
                break;
            default: {
                const int32_t a = next(3);
                const int32_t b = next(3);
                // Either 0 or 6 is stored, so a pact can end again in a later step.
                Force(a)->SetAliance(b, next(2) * 6);
                SetParam(861, next(3) == 0 ? 0 : -40);
                break;
            }
        }
        // All four cities are compared after each step, because a change in one can move the bonus
        // of those that list it as a neighbour. The realm is not rebuilt between steps, so a
        // result kept from an earlier state would show up here.
        for (int32_t c = 0; c < 4; ++c) {
            SCOPED_TRACE(testing::Message() << "step " << step << " city " << c);
            ASSERT_EQ(City(c)->CalcChikujouBonusPenalty(), plainChikujou(City(c)));
            ASSERT_EQ(City(c)->CalcFujinBonusPenalty(), plainFujin(City(c)));
            ASSERT_EQ(City(c)->CalcMaxGateDef(), std::max(800 + plainChikujou(City(c)), nAdjustParam(850)));
            ASSERT_EQ(City(c)->CalcMaxKyoukaJinDef(), std::max(100 + plainFujin(City(c)), nAdjustParam(853)));
        }
    }
}

// The maximum percentage weighs each kind's own maximum, the fortification bonus on gates and
// barriers and the formation bonus on the formations, as the four maxima give them one by one; adding
// and recovering clamp to the same maxima.
TEST_F(CityDefenseTest, MaxDefenceWeighsEachKindsMaximumWithItsBonus) {
    MakeBonusNeighbours();
    struct SCase {
        const char* name;
        int32_t ownTech, enemyTech, p853;
        int32_t nMaxGate, nMaxBarrier, nMaxHeihou, nMaxKyouka;
    };
    // In the last row fortification is 50 - 40 = 10 and formation is -15, so Heihou-jin falls to
    // 285 while the floor lifts Kyouka-jin from 85 to 500.
    const SCase cases[] = {
        {"no bonus", -1, -1, 0, 800, 1200, 300, 100},
        {"fortified", 16, -1, 0, 850, 1250, 300, 100},
        {"both bonuses", 17, -1, 0, 880, 1280, 330, 130},
        {"an enemy's siege technique", 17, 28, 0, 860, 1260, 330, 130},
        {"an enemy's formation breaker", 17, 29, 0, 840, 1240, 315, 115},
        {"a formation floor", 16, 29, 500, 810, 1210, 285, 500},
    };
    CCity* city = City(0);
    for (const SCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Rows share one realm, so slot 0 of both cities is emptied first; otherwise a row with -1
        // would keep the technique of the row before.
        City(0)->SetCityTech(0, static_cast<ECityTech>(-1));
        City(1)->SetCityTech(0, static_cast<ECityTech>(-1));
        if (tc.ownTech >= 0) {
            GiveTech(0, tc.ownTech);
        }
        if (tc.enemyTech >= 0) {
            GiveTech(1, tc.enemyTech);
        }
        SetParam(853, tc.p853);
        ASSERT_EQ(city->CalcMaxGateDef(), tc.nMaxGate);
        ASSERT_EQ(city->CalcMaxBarrierDef(), tc.nMaxBarrier);
        ASSERT_EQ(city->CalcMaxHeihouJinDef(), tc.nMaxHeihou);
        ASSERT_EQ(city->CalcMaxKyoukaJinDef(), tc.nMaxKyouka);
        // Two gates, a barrier, three Kyouka-jin and a Heihou-jin over their nominal values.
        ClearDefense(0, 0, 0);
        city->SetGateDefense(0, 10);
        city->SetGateDefense2(2, 20);
        city->SetBarrierDefense(30);
        for (uint32_t n = 0; n < 3; ++n) {
            city->SetKyoukaJinDef2(n, 5);
        }
        city->SetHeihouJinDef(40);
        const int64_t max = 2 * tc.nMaxGate + tc.nMaxBarrier + 3 * tc.nMaxKyouka + tc.nMaxHeihou;
        // The divisor keeps the nominal values, 3400 in all, whatever the bonuses are. For "both
        // bonuses" the sum is 1760 + 1280 + 390 + 330 = 3760, which gives 110.
        EXPECT_EQ(city->nCalcMaxDefense(), max * 100 / (2 * 800 + 1200 + 3 * 100 + 300));
        // The amount exceeds every maximum in the table, so each present element ends exactly at
        // its own and the current percentage must equal the maximum one.
        city->AddDefense(100000);
        EXPECT_EQ(city->nGetGateDefense(0), tc.nMaxGate);
        EXPECT_EQ(city->nGetBarrierDefense(), FuncMin(tc.nMaxBarrier, 4095));
        EXPECT_EQ(city->nGetKyoukaJinDef2(1), tc.nMaxKyouka);
        EXPECT_EQ(city->nGetHeihouJinDef(), FuncMin(tc.nMaxHeihou, 1023));
        EXPECT_EQ(city->nCalcDefense(), city->nCalcMaxDefense());
        city->SetGateDefense2(2, 1);
        city->RecoverAllDefence();
        EXPECT_EQ(city->nGetGateDefense2(2), tc.nMaxGate);
    }
}

}  // namespace
