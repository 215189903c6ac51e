// The checks the strategy AI's decisions share: the wake, difficulty, standing and secret-plan gates
// with negative seeds (the remainder keeps the sign), the delegation, money and resource checks (the
// soldiers measured against the food threshold), and the queries about search skills, free slots,
// sortie targets, envoys, strategists and neighbours, bad numbers in the records counting as none.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hisaku_points_support.h"
#include "historical_course_fixture.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "strategy/ai/strategy_algo_rating.h"
#include "strategy/ai/strategy_base_algo.h"

namespace strategy_base_algo_checks_test {

using hisaku_points_support::CPointsProbe;
using historical_course_fixture::CHistoricalCourseTest;
namespace realm = ai_realm_fixture::realm;

// The AI realm on the historical course with a bare decision; tests pick its district.
class CBaseChecksTest : public CHistoricalCourseTest {
protected:
    void SetUp() override {
        CHistoricalCourseTest::SetUp();
        m_Probe.bCreate(&m_Manager);
        On(realm::kNeighbourDistrict);
    }
    void On(int32_t d) { m_Probe.Update(pcDistrict(d), nullptr, 0); }
    static void Level(int32_t level) { g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(level); }

    CPointsProbe m_Probe;
};

TEST_F(CBaseChecksTest, WakeTurnIsDividedByTheDifficulty) {
    struct SCase {
        int32_t nWake, nLevel, nTurn;
        bool bAwake;
    };
    const SCase cases[] = {
        {12, 2, 3, false}, {12, 2, 4, true}, {12, 1, 5, false}, {12, 1, 6, true},
        {12, 0, 11, false}, {12, 0, 12, true}, {12, -1, 11, false}, {12, -1, 12, true},  // divided by at least 1
        {-5, 0, 0, true},
    };
    for (const SCase& c : cases) {
        Level(c.nLevel);
        Turn(c.nTurn);
        EXPECT_EQ(m_Probe.bCheckWakeTurn(c.nWake), c.bAwake) << c.nWake << " level " << c.nLevel << " turn " << c.nTurn;
    }
}

// Force 1 (F = 1): S = 1 + T + K, the level against S % 3 and the rating against S % 4, with C's
// remainder, so that a negative S always passes.
TEST_F(CBaseChecksTest, DifficultyAndStandingGatesWithNegativeSeeds) {
    struct SCase {
        int32_t nTurn, nKey, nLevel, nRating;
        bool bDifficulty, bStanding;
    };
    const SCase cases[] = {
        {4, 0, 0, 0, false, false},  // S = 5: 5 % 3 = 2, 5 % 4 = 1
        {4, 0, 1, 0, false, false},
        {4, 0, 2, 1, true, true},
        {5, 0, 0, 1, true, false},   // S = 6: 0 and 2
        {5, 0, 0, 2, true, true},
        {7, 0, 0, 0, false, true},   // S = 8: 2 and 0
        {3, -9, 0, 0, true, true},   // S = -5: -2 and -1, both pass
        {3, -8, 0, 0, true, true},   // S = -4: -1 and 0
        {1, -2, 0, 0, true, true},   // S = 0
        {2, -100, 0, 0, true, true}, // S = -97
    };
    for (const SCase& c : cases) {
        Turn(c.nTurn);
        GameKey(c.nKey);
        Level(c.nLevel);
        Person(realm::kNeighbourSovereign).NatureRank(c.nRating);
        EXPECT_EQ(m_Probe.bCheckDifficulty(), c.bDifficulty)
            << "turn " << c.nTurn << " key " << c.nKey << " level " << c.nLevel;
        EXPECT_EQ(m_Probe.bCheckNaturalRank(), c.bStanding)
            << "turn " << c.nTurn << " key " << c.nKey << " rating " << c.nRating;
    }
}

// A gate tried with every rating a force can have asks the rating only when those answers differ, and
// then gives the gate's answer at the force's own rating: over every nature rank the field holds for
// the ruler and for a serving officer holding the counting rank, and thresholds below, inside and
// above the ratings' range.
TEST_F(CBaseChecksTest, RatedGatesAgreeWithTheRating) {
    const EForce force = static_cast<EForce>(realm::kNeighbour);
    constexpr int32_t kOfficer = 21;  // a serving officer of the force
    for (int32_t ruler = -4; ruler <= 3; ++ruler) {
        for (int32_t officer = -4; officer <= 3; ++officer) {
            Person(realm::kNeighbourSovereign).NatureRank(ruler);
            Person(kOfficer).NatureRank(officer).Rank(3);
            const int32_t rating = quorfunc::HanteiSeiryokuKakudsuke(force);
            ASSERT_GE(rating, ai_rating::kRatingMin) << ruler << " " << officer;
            ASSERT_LE(rating, ai_rating::kRatingMax) << ruler << " " << officer;
            for (int32_t threshold = -2; threshold <= 5; ++threshold) {
                auto atLeast = [&](int32_t r) { return r >= threshold; };
                auto wake = [&](int32_t r) { return threshold * 2 >= 3 + (3 - r) * 2; };
                EXPECT_EQ(ai_rating::bTestRating(force, atLeast), atLeast(rating)) << ruler << " " << officer << " " << threshold;
                EXPECT_EQ(ai_rating::bTestRating(force, wake), wake(rating)) << ruler << " " << officer << " " << threshold;
                EXPECT_EQ(ai_rating::bRatingAtLeast(force, threshold), rating >= threshold)
                    << ruler << " " << officer << " " << threshold;
            }
            EXPECT_TRUE(ai_rating::bTestRating(force, [](int32_t) { return true; }));
            EXPECT_FALSE(ai_rating::bTestRating(force, [](int32_t) { return false; }));
        }
    }
}

TEST_F(CBaseChecksTest, GatesThatAlwaysPass) {
    // S = 5 fails both gates at level 0 and rating 0 ...
    Turn(4);
    Level(0);
    ASSERT_FALSE(m_Probe.bCheckDifficulty());
    ASSERT_FALSE(m_Probe.bCheckNaturalRank());
    // ... but not in month 0,
    Turn(0);
    EXPECT_TRUE(m_Probe.bCheckDifficulty());
    EXPECT_TRUE(m_Probe.bCheckNaturalRank());
    Turn(4);
    // nor in the player's district run by the computer,
    On(realm::kPlayerAiDistrict);
    EXPECT_TRUE(m_Probe.bCheckDifficulty());
    EXPECT_TRUE(m_Probe.bCheckNaturalRank());
    On(realm::kNeighbourDistrict);
    // nor, for the difficulty, while the player's ruler holds rank 2 or higher (3 is not enough),
    for (const int32_t rank : {0, 2}) {
        Person(realm::kPlayerSovereign).Rank(rank);
        EXPECT_TRUE(m_Probe.bCheckDifficulty()) << rank;
    }
    for (const int32_t rank : {3, -1}) {
        Person(realm::kPlayerSovereign).Rank(rank);
        EXPECT_FALSE(m_Probe.bCheckDifficulty()) << rank << " (-1: no rank)";
    }
    // nor, for the standing, with fewer than three forces left.
    for (const int32_t f : {realm::kAlly, realm::kDistant, 29, 30, 5}) {
        g_GameData.cGetForceElement()->pGetRecord(static_cast<uint32_t>(f))->Set<SForceSaveData::kSovereign>(-1);
    }
    EXPECT_TRUE(m_Probe.bCheckNaturalRank());
    // Without a district every gate fails.
    m_Probe.Update(nullptr, nullptr, 0);
    EXPECT_FALSE(m_Probe.bCheckDifficulty());
    EXPECT_FALSE(m_Probe.bCheckNaturalRank());
    EXPECT_FALSE(m_Probe.bCheckHisakuDifficultyNaturalRank());
    EXPECT_FALSE(m_Probe.bCheckHisakuWakeTurn());
}

// The pause between two activations: 9 months less 2 a rating step and 1 a difficulty step, unless
// the force holds parameter 779's points; the next attempt's month.
TEST_F(CBaseChecksTest, SecretPlanPacing) {
    SetParam(779, 300);
    CForce* force = pcForce(realm::kNeighbour);
    force->SetHisakuShiyou(20);
    struct SCase {
        int32_t nPoints, nRating, nLevel, nTurn;
        bool bPasses;
    };
    const SCase cases[] = {
        {299, 0, 0, 28, false}, {299, 0, 0, 29, true},  // 20 + 9
        {299, 1, 0, 26, false}, {299, 1, 0, 27, true},  // 20 - 2 + 9
        {299, 3, 2, 20, false}, {299, 3, 2, 21, true},  // 20 - 6 - 2 + 9
        {300, 0, 0, 0, true},
    };
    for (const SCase& c : cases) {
        force->SetHisakuPoint(c.nPoints);
        Person(realm::kNeighbourSovereign).NatureRank(c.nRating);
        Level(c.nLevel);
        Turn(c.nTurn);
        EXPECT_EQ(m_Probe.bCheckHisakuDifficultyNaturalRank(), c.bPasses)
            << c.nPoints << " rating " << c.nRating << " level " << c.nLevel << " turn " << c.nTurn;
    }
    force->SetHisakuKaikin(15);
    Turn(14);
    EXPECT_FALSE(m_Probe.bCheckHisakuWakeTurn());
    Turn(15);
    EXPECT_TRUE(m_Probe.bCheckHisakuWakeTurn());
}

// A computer district passes every delegation check; the player's district run by the computer needs
// the plan, and with none set fails them all.
TEST_F(CBaseChecksTest, DelegationChecks) {
    const auto seizou = [this](int32_t flag) { return m_Probe.bCheckPlayerIninNaiseiPlanSeizou(flag); };
    EXPECT_TRUE(m_Probe.bCheckPlayerIninNaiseiPlan(static_cast<ENaiseiPlan>(4)));
    EXPECT_TRUE(seizou(1));
    EXPECT_TRUE(m_Probe.bCheckPlayerIninYusouPlan(static_cast<ETransPlan>(2)));

    On(realm::kPlayerAiDistrict);
    CDistrict* district = pcDistrict(realm::kPlayerAiDistrict);
    district->SetTransPlan(static_cast<ETransPlan>(1));
    for (uint32_t plan = 0; plan < 13; ++plan) {
        EXPECT_FALSE(m_Probe.bCheckPlayerIninNaiseiPlan(static_cast<ENaiseiPlan>(plan))) << plan;
    }
    EXPECT_FALSE(seizou(0));
    EXPECT_FALSE(m_Probe.bCheckPlayerIninYusouPlan(static_cast<ETransPlan>(0)));
    EXPECT_TRUE(m_Probe.bCheckPlayerIninYusouPlan(static_cast<ETransPlan>(1)));

    district->SetNaiseiPlan(4, 1);
    EXPECT_TRUE(m_Probe.bCheckPlayerIninNaiseiPlan(static_cast<ENaiseiPlan>(4)));
    EXPECT_FALSE(m_Probe.bCheckPlayerIninNaiseiPlan(static_cast<ENaiseiPlan>(13)));
    EXPECT_FALSE(seizou(0)) << "plan 4 is no production plan";
    // Production: plans 8..12 always, plans 2 and 3 only with flag 0.
    struct SCase {
        uint32_t uiPlan;
        bool bFlag0, bFlag1;
    };
    const SCase cases[] = {{2, true, false}, {3, true, false}, {8, true, true}, {10, true, true}, {12, true, true}};
    for (const SCase& c : cases) {
        for (uint32_t plan = 0; plan < 13; ++plan) {
            district->SetNaiseiPlan(plan, plan == c.uiPlan ? 1 : 0);
        }
        EXPECT_EQ(seizou(0), c.bFlag0) << c.uiPlan;
        EXPECT_EQ(seizou(1), c.bFlag1) << c.uiPlan;
    }
}

TEST_F(CBaseChecksTest, ConquestPlan) {
    for (int32_t plan = 0; plan < 4; ++plan) {
        pcDistrict(realm::kNeighbourDistrict)->SetPlan(static_cast<EDistrictPlan>(plan));
        for (int32_t allowed = 0; allowed < 4; ++allowed) {
            const int32_t p[4] = {allowed == 0, allowed == 1, allowed == 2, allowed == 3};
            EXPECT_EQ(m_Probe.bCheckKouryakuPlan(p[0], p[1], p[2], p[3]), plan == allowed) << plan << " " << allowed;
        }
    }
}

// Money: the gold less what the pending requests will need; or the gold and the month's balance.
TEST_F(CBaseChecksTest, MoneyChecks) {
    CDistrict* district = pcDistrict(realm::kNeighbourDistrict);
    district->SetGold(12'000);
    m_Manager.m_nYoukyuuGoldSum = 500;
    EXPECT_TRUE(m_Probe.bCheckEnoughMoney(11'500));
    EXPECT_FALSE(m_Probe.bCheckEnoughMoney(11'501));
    m_Manager.m_nYoukyuuGoldSum = 0;
    EXPECT_TRUE(m_Probe.bCheckEnoughMoney(12'000));

    const int32_t loss = -2'000;
    EXPECT_TRUE(m_Probe.bCheckEnoughExtraMoney(10'000, &loss));
    EXPECT_FALSE(m_Probe.bCheckEnoughExtraMoney(10'001, &loss));
    const int32_t own = district->CalcMoneyIncomeAndExpenditure();
    EXPECT_TRUE(m_Probe.bCheckEnoughExtraMoney(12'000 + own, nullptr));
    EXPECT_FALSE(m_Probe.bCheckEnoughExtraMoney(12'001 + own, nullptr));
}

// Officers enough pass at once; else gold, food, and the soldiers against parameter 118 (not 119).
TEST_F(CBaseChecksTest, ResourceGateMeasuresSoldiersAgainstTheFoodThreshold) {
    CDistrict* district = pcDistrict(realm::kNeighbourDistrict);
    const int32_t soldiers = district->CalcTotalSoldier();
    const int32_t officers = district->CalcTotalPersonNum();
    ASSERT_GT(soldiers, 1'000);
    struct SCase {
        const char* pszWhat;
        int32_t nP116, nP117, nP118, nGold, nFood;
        bool bPasses;
    };
    const SCase cases[] = {
        {"officers enough, no gold", officers, 1, 1, 0, 0, true},
        {"gold short", officers + 1, 100, 1, 99, 999'999, false},
        {"food short", officers + 1, 100, 500, 100, 499, false},
        {"soldiers at the food threshold", officers + 1, 100, soldiers, 100, soldiers, true},
        {"soldiers below the food threshold", officers + 1, 100, soldiers + 1, 100, soldiers + 1, false},
    };
    SetParam(119, 0);
    for (const SCase& c : cases) {
        SetParam(116, c.nP116);
        SetParam(117, c.nP117);
        SetParam(118, c.nP118);
        district->SetGold(c.nGold);
        district->SetFood(c.nFood);
        EXPECT_EQ(m_Probe.bCheckResource(), c.bPasses) << c.pszWhat;
    }
}

// The plan's search skill among the force's officers who can take an order; a plan without one
// finds nobody (not the holders of skill 0).
TEST_F(CBaseChecksTest, SearchSkillAmongOfficersWhoCanTakeAnOrder) {
    hisaku_points_support::PutPlan(30, static_cast<EHisakuType>(1), 50, 6, 7);
    hisaku_points_support::PutPlan(31, static_cast<EHisakuType>(1), 50, 6, -1);
    const CForce* force = pcForce(realm::kNeighbour);
    EXPECT_FALSE(m_Probe.bExistBushouEnableOrderAndHasKensakuSkill(static_cast<EHisaku>(30), force));
    // The army's leader has it but is away with the army.
    Person(realm::kArmyLeader).Skill(7, 1);
    EXPECT_FALSE(m_Probe.bExistBushouEnableOrderAndHasKensakuSkill(static_cast<EHisaku>(30), force));
    Person(23).Skill(7, 1).Skill(0, 1);
    EXPECT_TRUE(m_Probe.bExistBushouEnableOrderAndHasKensakuSkill(static_cast<EHisaku>(30), force));
    EXPECT_FALSE(m_Probe.bExistBushouEnableOrderAndHasKensakuSkill(static_cast<EHisaku>(30), pcForce(realm::kAlly)));
    EXPECT_FALSE(m_Probe.bExistBushouEnableOrderAndHasKensakuSkill(static_cast<EHisaku>(31), force));
    EXPECT_FALSE(m_Probe.bExistBushouEnableOrderAndHasKensakuSkill(static_cast<EHisaku>(60), force));
    EXPECT_FALSE(m_Probe.bExistBushouEnableOrderAndHasKensakuSkill(static_cast<EHisaku>(30), nullptr));
}

TEST_F(CBaseChecksTest, FirstFreeFacilitySlot) {
    // Every city of the realm has eight slots, all built.
    EXPECT_EQ(m_Probe.eGetAkichi(pcCity(3)), -1);
    pcHouse(3, 6)->SetDesign(static_cast<EHouseDesign>(-1));
    pcHouse(3, 4)->SetDesign(static_cast<EHouseDesign>(-1));
    EXPECT_EQ(m_Probe.eGetAkichi(pcCity(3)), 3 * 12 + 4);
    // Slots past the city's count do not count.
    Slots(3, 4);
    EXPECT_EQ(m_Probe.eGetAkichi(pcCity(3)), -1);
    EXPECT_EQ(m_Probe.eGetAkichi(nullptr), -1);
}

// The sortie targets by the force's aim: every city, the aimed force's cities, or the aimed cities
// (bad entries count as none); off the historical course every city whatever the aim.
TEST_F(CBaseChecksTest, SortieTargetsByAim) {
    CForce* force = pcForce(realm::kAlly);
    SForceSaveData2* record = g_GameData.cGetForceElement()->pGetRecord2(static_cast<uint32_t>(realm::kAlly));
    const auto targets = [&](int32_t start) {
        ECity out[40];
        for (ECity& c : out) {
            c = static_cast<ECity>(-7);
        }
        int32_t count = start;
        for (int32_t i = 0; i < start; ++i) {
            out[i] = static_cast<ECity>(30 + i);
        }
        m_Probe.GetShutsujinTargetCity(force, out, count);
        return std::vector<int32_t>(out, out + count);
    };
    std::vector<int32_t> all;
    for (int32_t c = 0; c < 40; ++c) {
        all.push_back(c);
    }
    force->SetAiming(0);
    EXPECT_EQ(targets(0), all);
    EXPECT_EQ(targets(3), all) << "unify: the list is every city whatever was there";

    force->SetAiming(1);
    force->SetAimingForce(static_cast<EForce>(realm::kNeighbour));
    EXPECT_EQ(targets(0), (std::vector<int32_t>{3, 4, 6}));
    EXPECT_EQ(targets(2), (std::vector<int32_t>{30, 31, 3, 4, 6})) << "appended after the count given";
    for (const int32_t bad : {40, 63, -2}) {
        record->Set<SForceSaveData2::kAimingForce>(bad);
        EXPECT_EQ(targets(0), std::vector<int32_t>{}) << bad;
    }

    force->SetAiming(2);
    for (uint32_t i = 0; i < 40; ++i) {
        record->SetAt<SForceSaveData2::kAimingCity>(i, -1);
    }
    EXPECT_EQ(targets(0), std::vector<int32_t>{}) << "every entry empty";
    const int32_t entries[] = {2, -1, 40, 7, 127, -2, 0};
    for (uint32_t i = 0; i < 7; ++i) {
        record->SetAt<SForceSaveData2::kAimingCity>(i * 5, entries[i]);
    }
    EXPECT_EQ(targets(0), (std::vector<int32_t>{2, 7, 0}));
    EXPECT_EQ(targets(1), (std::vector<int32_t>{30, 2, 7, 0}));

    // Off the historical course.
    g_GameData.pGetGameBlock()->Set<SGameBlock::kHistoryEventMode>(1);
    EXPECT_EQ(targets(0), all);
    // Any other aim leaves the list as it was.
    g_GameData.pGetGameBlock()->Set<SGameBlock::kHistoryEventMode>(0);
    record->Set<SForceSaveData2::kAiming>(5);
    EXPECT_EQ(targets(2), (std::vector<int32_t>{30, 31}));
    int32_t count = 9;
    m_Probe.GetShutsujinTargetCity(nullptr, nullptr, count);
    EXPECT_EQ(count, 0);
}

// Envoys: an officer of the force on a diplomacy unit, toward the target force or foreign force when
// given; with the purpose flag only an alliance proposal (0) or a surrender recommendation (3).
TEST_F(CBaseChecksTest, EnvoyUnits) {
    const CForce* own = pcForce(realm::kNeighbour);
    const CForce* target = pcForce(realm::kPlayer);
    const CForce* other = pcForce(realm::kDistant);
    const CForeignerForce* tribe =
        g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(1));
    EXPECT_FALSE(m_Probe.bExistShishaUnit(own, nullptr, nullptr, 0));
    CActionUnit* unit = Unit(5, kQuorCmdGaikou, 4, realm::kPlayer, {23});
    struct SCase {
        int32_t nPurpose;
        const CForce* pTarget;
        const CForeignerForce* pTribe;
        int32_t nFlag;
        bool bFound;
    };
    const SCase cases[] = {
        {5, nullptr, nullptr, 0, true}, {5, target, nullptr, 0, true}, {5, other, nullptr, 0, false},
        {5, nullptr, tribe, 0, false},  {5, nullptr, nullptr, 1, false}, {0, target, nullptr, 1, true},
        {3, nullptr, nullptr, 1, true},
    };
    for (const SCase& c : cases) {
        unit->pGetRecord()->Set<SActionUnitSaveData::kPurpose>(c.nPurpose);
        EXPECT_EQ(m_Probe.bExistShishaUnit(own, c.pTarget, c.pTribe, c.nFlag), c.bFound)
            << "purpose " << c.nPurpose << " flag " << c.nFlag;
    }
    unit->SetTargetForeignerForce(static_cast<EForeignerForce>(1));
    EXPECT_TRUE(m_Probe.bExistShishaUnit(own, nullptr, tribe, 0));
    EXPECT_FALSE(m_Probe.bExistShishaUnit(own, target, nullptr, 0));
    // Another force's envoy, or a unit of another command, does not count.
    EXPECT_FALSE(m_Probe.bExistShishaUnit(pcForce(realm::kAlly), nullptr, nullptr, 0));
    unit->pGetRecord()->Set<SActionUnitSaveData::kCommand>(kQuorCmdYusou);
    EXPECT_FALSE(m_Probe.bExistShishaUnit(own, nullptr, nullptr, 0));
    EXPECT_FALSE(m_Probe.bExistShishaUnit(nullptr, nullptr, nullptr, 0));
}

TEST_F(CBaseChecksTest, EnvoyTravelStrategistsSkillsAndNeighbours) {
    // Travel from the ruler's city (3).
    EXPECT_EQ(m_Probe.nGetIdouNeedTurn(pcCity(8), pcForce(realm::kNeighbour)),
              city_util::nGetIdouNeedTurnForGaikou(static_cast<ECity>(8), static_cast<ECity>(3), 0));
    EXPECT_EQ(m_Probe.nGetIdouNeedTurn(pcCity(8), nullptr), 0);
    Person(realm::kNeighbourSovereign).Location(-1);
    EXPECT_EQ(m_Probe.nGetIdouNeedTurn(pcCity(8), pcForce(realm::kNeighbour)), 0) << "the ruler in no city";

    // Strategists who can take an order: city 3 holds 20, 21, 22 and the army's 25 and 26 (away).
    Person(21).Skill(18, 1);
    Person(22).Skill(19, 1).Skill(18, 1);
    Person(realm::kArmyLeader).Skill(18, 1);
    EXPECT_EQ(m_Probe.nGetGunshiOrKibouEnableOrderPersonNum(pcCity(3)), 2);
    EXPECT_EQ(m_Probe.nGetGunshiOrKibouEnableOrderPersonNum(nullptr), 0);

    const EPerson list[] = {static_cast<EPerson>(-1), static_cast<EPerson>(1'500), static_cast<EPerson>(20),
                            static_cast<EPerson>(21)};
    EXPECT_TRUE(m_Probe.bIsAnyPersonHasSkill(list, 4, static_cast<ESkill>(18)));
    EXPECT_FALSE(m_Probe.bIsAnyPersonHasSkill(list, 3, static_cast<ESkill>(18)));
    EXPECT_FALSE(m_Probe.bIsAnyPersonHasSkill(nullptr, 4, static_cast<ESkill>(18)));

    // Neighbours of another force: city 2 faces force 1's city 3; city 1 only the player's own; a
    // city of no force does not count.
    const CForce* player = pcForce(realm::kPlayer);
    EXPECT_TRUE(m_Probe.bCheckNearbyOtherForce(player, pcCity(2)));
    EXPECT_FALSE(m_Probe.bCheckNearbyOtherForce(player, pcCity(1)));
    Link(1, 20);
    EXPECT_FALSE(m_Probe.bCheckNearbyOtherForce(player, pcCity(1)));
    g_GameData.cGetCityElement()->pGetRecord(1)->SetAt<SCitySaveData::kNearby>(5, 127);
    EXPECT_FALSE(m_Probe.bCheckNearbyOtherForce(player, pcCity(1)));
    EXPECT_FALSE(m_Probe.bCheckNearbyOtherForce(nullptr, pcCity(2)));
}

}  // namespace strategy_base_algo_checks_test
