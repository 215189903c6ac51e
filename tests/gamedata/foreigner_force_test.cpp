// Foreign forces: friendship under secret plan 7, kingdom names read within their fields, envoy
// travel time from the army's or the home city, and the attack-request test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "foreigner_fixture.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/kingdom.h"

namespace foreigner_test {
namespace {

class ForeignerForceTest : public CForeignerTest {};

TEST_F(ForeignerForceTest, FriendshipReadsOneHundredWhileTheForceRunsPlanSeven) {
    MakeForeignForce(1, 70);
    CForeignerForce* ff = FForce(1);
    SForeignerForceSaveData* r = ff->pGetRecord();
    r->SetAt<SForeignerForceSaveData::kFriendship>(3, 20);
    r->SetAt<SForeignerForceSaveData::kFriendship>(4, 30);
    r->SetAt<SForeignerForceSaveData::kFriendship>(39, 45);
    MakeForce(3);
    MakeForce(4);
    Force(3)->SetHisakuActive(static_cast<EHisaku>(7));
    Force(4)->SetHisakuActive(static_cast<EHisaku>(6));
    struct SCase {
        int32_t f, expected;
    };
    const SCase cases[] = {{3, 100}, {4, 30}, {39, 45}, {40, 0}, {-1, 0}};
    for (const SCase& c : cases) {
        EXPECT_EQ(ff->nGetFriendship(c.f), c.expected) << c.f;
    }
    // A force that no longer exists does not lift the value, whatever its plan field says.
    Force(3)->SetSovereign(static_cast<EPerson>(-1));
    EXPECT_EQ(ff->nGetFriendship(3), 20);
}

TEST_F(ForeignerForceTest, NamesComeFromTheKingdomAndStayInsideItsFields) {
    SKingdomSaveData* kingdom = g_GameData.cGetKingdomElement()->pGetRecord(7);
    std::memcpy(kingdom->aby + 2, "ABCDE", 5);        // a name without its terminator
    std::memcpy(kingdom->aby + 7, "abcdefghij", 10);  // a reading without its terminator
    kingdom->aby[17] = 'X';
    MakeForeignForce(2, 80);
    CForeignerForce* ff = FForce(2);
    ff->pGetRecord()->Set<SForeignerForceSaveData::kKingdom>(7);
    EXPECT_EQ(std::string(ff->strGetName()), "ABCDE");
    EXPECT_EQ(std::string(ff->strGetRuby()), "abcdefghij");
    for (int32_t k : {-1, 43}) {
        ff->pGetRecord()->Set<SForeignerForceSaveData::kKingdom>(k);
        EXPECT_STREQ(ff->strGetName(), "") << k;
        EXPECT_STREQ(ff->strGetRuby(), "") << k;
    }
}

class ForeignerEnvoyTest : public CForeignerTest {
protected:
    void SetUp() override {
        CForeignerTest::SetUp();
        SetParam(48, 3);
        // City i lies i + 1 from city 39, 2i from city 0 and 20 - i from city 12.
        for (int32_t c = 0; c < 40; ++c) {
            g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(39))->GetCityDistanceData().anCost[c] = c + 1;
            g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(0))->GetCityDistanceData().anCost[c] = 2 * c;
            g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(12))->GetCityDistanceData().anCost[c] = 20 - c;
        }
        for (int32_t ff = 0; ff < 6; ++ff) {
            MakeForeignForce(ff, 300 + ff);
            MakeDistrict(ff, ff, 300 + ff);
        }
    }
};

TEST_F(ForeignerEnvoyTest, TravelTimeFromTheHomeCityOrTheArmysCity) {
    // Foreign force 3's army stands in city 12; force 4's army slot is empty.
    MakeArmy(1, 303, 3, 12);
    MakeArmy(2, -1, 4, 12);
    // From the home city the envoy needs one step more than the distance; from the army's city none.
    // The "step decides" cases round differently with and without that step.
    struct SCase {
        const char* name;
        int32_t ff, city, expected;
    };
    const SCase cases[] = {
        {"home 39, one step added", 1, 10, 4},     // (11 + 1 + 2) / 3
        {"home 39, the step decides", 1, 8, 4},    // (9 + 1 + 2) / 3, 3 without the step
        {"home 0", 2, 5, 4},                       // (10 + 1 + 2) / 3
        {"home 0, the step decides", 2, 3, 3},     // (6 + 1 + 2) / 3, 2 without the step
        {"home of force 4", 4, 0, 1},              // city 22 holds no distances: at least 1
        {"the army's city itself", 3, 12, 0},
        {"from the army's city", 3, 14, 2},        // (6 + 2) / 3, 3 with a step added
        {"from the army's city, not home", 3, 9, 4},  // (11 + 2) / 3; from home city 5, 1
        {"foreign force 0", 0, 10, 0},
        {"no such city", 1, 40, 0},
        {"no city at all", 1, -1, 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(FForce(static_cast<uint32_t>(c.ff))->nCalcGaikouMoveTerm(static_cast<ECity>(c.city)), c.expected)
            << c.name;
    }
}

TEST_F(ForeignerEnvoyTest, ForceNumbersWithoutAHomeCityGiveZero) {
    for (int32_t number : {6, 63, -1}) {
        FForce(5)->pGetRecord()->Set<SForeignerForceSaveData::kNumber>(number);
        EXPECT_EQ(FForce(5)->nCalcGaikouMoveTerm(static_cast<ECity>(10)), 0) << number;
    }
}

TEST_F(ForeignerForceTest, AttackRequestNeedsAnIdleTribeAndNoArmy) {
    SetParam(1020, 5);
    struct SCase {
        const char* name;
        int32_t tribe, counter, mission, loaded;
        int32_t armyLeader, armyForce;  // army 0: leader (-1 none) and the foreign force of its district
        bool expected;
    };
    const SCase cases[] = {
        {"idle tribe", 2, 5, 0, 6, -1, 1, true},
        {"counter above parameter 1020", 2, 6, 0, 6, -1, 1, false},
        {"tribe on a mission", 2, 0, 1, 6, -1, 1, false},
        {"no tribe", -1, 0, 0, 6, -1, 1, false},
        {"tribe past the loaded count", 2, 0, 0, 2, -1, 1, false},
        {"own army in the field", 2, 0, 0, 6, 400, 1, false},
        {"another force's army", 2, 0, 0, 6, 400, 3, true},
    };
    for (const SCase& c : cases) {
        MakeForeignForce(1, 301, c.tribe);
        MakeDistrict(4, c.armyForce, 302);
        MakeArmy(0, c.armyLeader, 4, 10);
        g_GameData.cGetForeignerElement()->SetLoadedCount(c.loaded);
        if (c.tribe >= 0) {
            SForeignerSaveData* r = g_GameData.cGetForeignerElement()->pGetRecord(static_cast<uint32_t>(c.tribe));
            r->Set<SForeignerSaveData::kCounter>(c.counter);
            r->Set<SForeignerSaveData::kMission>(c.mission);
        }
        EXPECT_EQ(FForce(1)->IsEnableAttackRequest(), c.expected) << c.name;
    }
}

TEST_F(ForeignerForceTest, RecordFieldsAndValidity) {
    MakeForeignForce(4, -1);
    EXPECT_FALSE(FForce(4)->IsDataValid());
    FForce(4)->SetSovereign(static_cast<EPerson>(1600));
    EXPECT_EQ(FForce(4)->eGetSovereign(), 1499);
    EXPECT_TRUE(FForce(4)->IsDataValid());
    FForce(4)->SetSovereign(static_cast<EPerson>(-1));
    EXPECT_EQ(FForce(4)->eGetSovereign(), -1);
    EXPECT_EQ(FForce(4)->eGetObjectKind(), 67);

    SForeignerForceSaveData2* r2 = FForce(4)->pGetRecord2();
    r2->Set<RawU32(0)>(static_cast<int32_t>(0xFFFFF800u));  // client -1, city -1, counter 127
    r2->Set<RawU32(172)>(0x1E);                              // tribe bits 4..1: -1
    EXPECT_EQ(FForce(4)->eGetMissionClient(), -1);
    EXPECT_EQ(FForce(4)->eGetMissionCity(), -1);
    EXPECT_EQ(FForce(4)->nGetMissionCounter(), 127);
    EXPECT_EQ(FForce(4)->eGetForeigner(), -1);
    r2->Set<RawU32(172)>(0x0A);
    EXPECT_EQ(FForce(4)->eGetForeigner(), 5);
}

}  // namespace
}  // namespace foreigner_test
