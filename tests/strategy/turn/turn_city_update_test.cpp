// The cities' monthly step and the wounded-soldier plan: cut-off losses, recovery unless plan 20
// acts with a qualifying applier, defence repair, the twice-yearly cut-off report, and plan 20's
// decrease with its beneficiary, reported city and message.
#include "strategy/turn/turn_city_update.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "gamedata/game_data.h"
#include "turn_realm_test_support.h"

namespace turn_city_update_test {

using turn_realm_test_support::JournalArgs;
using turn_realm_test_support::ResetShown;
using turn_realm_test_support::Shown;
using turn_realm_test_support::ShownNumbers;
using turn_realm_test_support::SoundsPlayed;

constexpr int32_t kPlanDokusen = 20;

// Force 0 (the player's, sovereign 10) holds cities 0 and 3; force 1 (20) city 1, next to city 0;
// force 2 (30) cities 2, 4 and 5, its sovereign governing city 4, city 2 next to the player's city 3;
// force 3 (40) cities 6, 7 and 8, city 6 next to force 2's city 5. City 9 belongs to nobody.
class CTurnCityUpdateTest : public turn_realm_test_support::CTurnRealmTest {
protected:
    void SetUp() override {
        CTurnRealmTest::SetUp();
        AddRealm(0, 0, 0, 10, true);
        AddCity(3, 0);
        AddRealm(1, 1, 1, 20);
        AddRealm(2, 2, 4, 30);
        AddCity(2, 2);
        AddCity(5, 2);
        AddRealm(3, 3, 6, 40);
        AddCity(7, 3);
        AddCity(8, 3);
        Link(0, 1);
        Link(3, 2);
        Link(5, 6);
        Rebuild();
        Turn(0);
    }
    // Plan 20 runs against the force, applied by the listed forces (count as given, the rest -1).
    static void Dokusen(int32_t target, std::initializer_list<int32_t> appliers, int32_t count = -1) {
        SAttackHisaku s;
        for (int32_t i = 0; i < CForce::kForceNum; ++i) {
            s.aeForce[i] = static_cast<EForce>(-1);
        }
        int32_t n = 0;
        for (int32_t a : appliers) {
            s.aeForce[n++] = static_cast<EForce>(a);
        }
        s.nCount = count >= 0 ? count : n;
        s.nMonths = 3;
        pcForce(target)->SetAttackHisaku(static_cast<EHisaku>(kPlanDokusen), s);
    }
    static void Wounded(std::initializer_list<std::pair<int32_t, int32_t>> cities) {
        for (const auto& [c, w] : cities) {
            pcCity(c)->SetWoundSoldier(w);
        }
    }
};

TEST_F(CTurnCityUpdateTest, PlanTwentyTakesAShareOfTheWoundedAndNamesTheBeneficiary) {
    SetParam(791, 10);
    MakeForceMap();
    struct SCase {
        const char* pszName;
        std::vector<int32_t> appliers;
        int32_t nCount;  // -1: the list's length
        int32_t nSovereignCityWounded;
        std::vector<int32_t> wounded;  // cities 2, 4, 5 afterwards
        int32_t nQualifying;           // 0: nothing happens
        int32_t nBeneficiaryRuler;     // -1: the player is not concerned, no report
        int32_t nReportedCity;
    };
    const std::vector<SCase> cases = {
        // The player beats an applier holding more cities; city 4 (the sovereign's) had no wounded,
        // so the first decreased city is reported.
        {"player among appliers", {3, 0}, -1, 0, {23, 0, 4}, 2, 10, 2},
        {"the sovereign's city is reported", {3, 0}, -1, 40, {23, 36, 4}, 2, 10, 4},
        {"computer beneficiary: silent", {3}, -1, 0, {23, 0, 4}, 1, -1, -1},
        {"a non-bordering applier does not count", {1, 3}, -1, 0, {23, 0, 4}, 1, -1, -1},
        {"the target itself and bad numbers", {2, 40, 127, -2, 1500}, -1, 0, {25, 0, 5}, 0, -1, -1},
        {"a count past the list", {3}, 50, 0, {23, 0, 4}, 1, -1, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Wounded({{2, 25}, {4, c.nSovereignCityWounded}, {5, 5}});
        std::vector<int32_t> list = c.appliers;
        SAttackHisaku s;
        for (int32_t i = 0; i < CForce::kForceNum; ++i) {
            s.aeForce[i] = static_cast<EForce>(i < static_cast<int32_t>(list.size()) ? list[i] : -1);
        }
        s.nCount = c.nCount >= 0 ? c.nCount : static_cast<int32_t>(list.size());
        pcForce(2)->SetAttackHisaku(static_cast<EHisaku>(kPlanDokusen), s);
        ResetShown();
        ExecuteDokusenShouheiGenshou(pcForce(2));
        EXPECT_EQ(pcCity(2)->nGetWoundSoldier(), c.wounded[0]);
        EXPECT_EQ(pcCity(4)->nGetWoundSoldier(), c.wounded[1]);
        EXPECT_EQ(pcCity(5)->nGetWoundSoldier(), c.wounded[2]);
        if (c.nBeneficiaryRuler == -1) {
            EXPECT_TRUE(ShownNumbers().empty());
            EXPECT_TRUE(SoundsPlayed().empty());
            continue;
        }
        ASSERT_EQ(ShownNumbers(), std::vector<int32_t>{10022});
        EXPECT_EQ(SoundsPlayed(), std::vector<int32_t>{25});
        const auto shown = Shown()[0];
        EXPECT_EQ(shown.nPerson(0), 30);
        EXPECT_EQ(shown.nPerson(1), c.nBeneficiaryRuler);
        EXPECT_EQ(shown.nCity(0), c.nReportedCity);
        EXPECT_NE(shown.nBase(OBJECT_KIND_HISAKU, 0), -2);  // the plan is named
        EXPECT_EQ(shown.nNum(0), c.nQualifying);
        EXPECT_EQ(shown.nNum(1), 3);
        // Cities 2 and 5 always decrease; city 4 when it had wounded.
        const int32_t mask = (1 << 2) | (1 << 5) | (c.nSovereignCityWounded > 0 ? 1 << 4 : 0);
        EXPECT_EQ(JournalArgs("CTacMainBase::DoHisakuBeginingEffectSub"), (std::vector<int32_t>{mask, 0, 1, 0}));
        EXPECT_EQ(JournalArgs("CTacMainBase::RedrawMap"), (std::vector<int32_t>{2, 0, 0, 0}));
    }
}

TEST_F(CTurnCityUpdateTest, PlanTwentyReportsToThePlayerAsTargetAndSkipsAllies) {
    SetParam(791, 0);  // still one wounded soldier per city
    Wounded({{0, 7}, {3, 1}});
    Dokusen(0, {1});
    ExecuteDokusenShouheiGenshou(pcForce(0));
    EXPECT_EQ(pcCity(0)->nGetWoundSoldier(), 6);
    EXPECT_EQ(pcCity(3)->nGetWoundSoldier(), 0);
    EXPECT_EQ(ShownNumbers(), std::vector<int32_t>{10022});
    EXPECT_EQ(Shown()[0].nCity(0), 0);  // the sovereign's city

    // An ally or a force under truce does not qualify.
    for (const bool alliance : {true, false}) {
        ResetShown();
        pcForce(0)->SetAliance(1, alliance ? 12 : 0);
        pcForce(0)->SetNoWarfare(1, alliance ? 0 : 12);
        ExecuteDokusenShouheiGenshou(pcForce(0));
        EXPECT_EQ(pcCity(0)->nGetWoundSoldier(), 6);
        EXPECT_TRUE(ShownNumbers().empty());
    }
    ExecuteDokusenShouheiGenshou(nullptr);
}

TEST_F(CTurnCityUpdateTest, CitiesLoseSoldiersWhenCutOffRecoverAndAreRepaired) {
    SetParam(19, 10);
    SetParam(21, 50);  // half of the wounded recover
    SetParam(10, 5);
    pcCity(1)->SetBundanFlag(1);
    pcCity(1)->SetSoldier(10000);
    pcCity(0)->SetSoldier(1000);
    pcCity(0)->SetWoundSoldier(100);
    pcCity(0)->SetGateDefense(0, 100);
    // A city of nobody, or of a district number that names no district, is left alone.
    for (const int32_t c : {9, 10, 11}) {
        pcCity(c)->SetBundanFlag(1);
        pcCity(c)->SetSoldier(10000);
        pcCity(c)->SetWoundSoldier(100);
        pcCity(c)->SetGateDefense(0, 100);
    }
    g_GameData.cGetCityElement()->pGetRecord(10)->Set<SCitySaveData::kDistrict>(40);
    g_GameData.cGetCityElement()->pGetRecord(11)->Set<SCitySaveData::kDistrict>(-2);
    TurnUpdateCityData();
    EXPECT_EQ(pcCity(1)->nGetSoldier(), 9000);
    EXPECT_EQ(pcCity(0)->nGetSoldier(), 1050);
    EXPECT_EQ(pcCity(0)->nGetWoundSoldier(), 50);
    EXPECT_EQ(pcCity(0)->nGetGateDefense(0), 105);
    TurnUpdateCityData();
    EXPECT_EQ(pcCity(1)->nGetSoldier(), 8100);
    for (const int32_t c : {9, 10, 11}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(pcCity(c)->nGetSoldier(), 10000);
        EXPECT_EQ(pcCity(c)->nGetWoundSoldier(), 100);
        EXPECT_EQ(pcCity(c)->nGetGateDefense(0), 100);
    }
}

TEST_F(CTurnCityUpdateTest, PlanTwentyStopsRecoveryOnlyWithAQualifyingApplier) {
    SetParam(21, 50);
    struct SCase {
        const char* pszName;
        std::vector<int32_t> appliers;
        int32_t nAlliance;
        int32_t nWoundedAfter;
    };
    const std::vector<SCase> cases = {
        {"no plan", {}, 0, 50},
        {"bordering enemy", {1}, 0, 100},
        {"ally", {1}, 12, 50},
        {"not bordering, or gone", {3, 5}, 0, 50},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SAttackHisaku s;
        for (int32_t i = 0; i < CForce::kForceNum; ++i) {
            s.aeForce[i] = static_cast<EForce>(i < static_cast<int32_t>(c.appliers.size()) ? c.appliers[i] : -1);
        }
        s.nCount = static_cast<int32_t>(c.appliers.size());
        pcForce(0)->SetAttackHisaku(static_cast<EHisaku>(kPlanDokusen), s);
        pcForce(0)->SetAliance(1, c.nAlliance);
        pcCity(0)->SetWoundSoldier(100);
        TurnUpdateCityData();
        EXPECT_EQ(pcCity(0)->nGetWoundSoldier(), c.nWoundedAfter);
    }
}

TEST_F(CTurnCityUpdateTest, CutOffCitiesAreShownInMonthsTwoAndEightOnly) {
    MakeForceMap();
    for (const bool player : {false, true}) {
        for (int32_t month = 0; month < 12; ++month) {
            SCOPED_TRACE(testing::Message() << "month " << month << (player ? ", the player's city" : ""));
            Turn(month);
            pcCity(1)->SetBundanFlag(1);
            pcCity(3)->SetBundanFlag(player ? 1 : 0);
            ResetShown();
            TurnUpdateCityData();
            if (month != 2 && month != 8) {
                EXPECT_TRUE(ShownNumbers().empty());
                EXPECT_TRUE(JournalArgs("CTacMainBase::BlinkCities").empty());
                continue;
            }
            EXPECT_EQ(ShownNumbers(), std::vector<int32_t>{10048});
            EXPECT_EQ(SoundsPlayed(), std::vector<int32_t>{player ? 25 : 21});
            const int32_t mask = (1 << 1) | (player ? 1 << 3 : 0);
            EXPECT_EQ(JournalArgs("CTacMainBase::BlinkCities"), (std::vector<int32_t>{mask, 0, 3, 1}));
        }
    }
}

}  // namespace turn_city_update_test
