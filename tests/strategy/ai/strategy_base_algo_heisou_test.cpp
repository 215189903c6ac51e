// The strategy AI's weapon needs and strength estimates: the seven arm formulas over the de-facto
// counts (the city's stock and the arms on their way), the front-line and any-arm checks, the
// soldiers of a city's best officers, and the offence and defence caps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

#include "ai_realm_fixture.h"
#include "hisaku_points_support.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/ai/strategy_base_algo.h"

namespace strategy_base_algo_heisou_test {

using ai_realm_fixture::CAiRealmTest;
using hisaku_points_support::CPointsProbe;
namespace realm = ai_realm_fixture::realm;

// The AI realm with a bare decision of the player's force, the force's picture refreshed.
class CHeisouTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        m_Probe.bCreate(&m_Manager);
        m_Probe.Update(pcDistrict(realm::kPlayerAiDistrict), nullptr, 0);
        m_Manager.UpdateEveryDistrictTempData(pcForce(realm::kPlayer));
    }
    static void Arms(int32_t c, std::initializer_list<int32_t> counts) {
        int32_t arm = 0;
        for (const int32_t n : counts) {
            Arm(c, arm++, n);
        }
    }
    static EHeisou eArm(int32_t a) { return static_cast<EHeisou>(a); }

    CPointsProbe m_Probe;
};

// City 0 (20,000 soldiers, nothing on its way) with its stock of the seven arms; siege engines aim at
// parameter 147 (20) together, the heavy arms at parameter 909 (30) percent of the strength and the
// caller's extra (21,000 x 30 / 100 = 6,300), spears at what the heavy arms leave.
TEST_F(CHeisouTest, ArmFormulas) {
    SetParam(147, 20);
    SetParam(909, 30);
    ASSERT_EQ(pcCity(0)->nGetJissitsuHeiryoku(), 20'000);
    Arms(0, {3, 5, 4'000, 2'000, 1'000, 500, 3'000});
    const CCity* city = pcCity(0);
    const int32_t planned[7] = {7, 7, 100, 100, 300, 400, 600};
    struct SCase {
        int32_t nArm;
        int32_t nWithPlan, nWithoutPlan;
        const char* pszWhat;
    };
    const SCase cases[] = {
        {0, 12, 12, "20 - (5 + 3): the catapults count for the rams"},
        {1, 15, 15, "20 - 5"},
        {2, 14'900, 15'500, "21,000 - min(1,000 + 300 + 500 + 400, 2,000 + 100, 3,000 + 600) - 4,000"},
        {3, 4'300, 4'300, "6,300 - 2,000"},
        {4, 4'400, 4'800, "6,300 - (500 + 400 + 1,000): the chariots cover the armoured carts"},
        {5, 5'800, 5'800, "6,300 - 500"},
        {6, 3'300, 3'300, "6,300 - 3,000"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(m_Probe.nCalcNeedHeisouNum(eArm(c.nArm), city, 1'000, planned), c.nWithPlan) << c.pszWhat;
        EXPECT_EQ(m_Probe.nCalcNeedHeisouNum(eArm(c.nArm), city, 1'000, nullptr), c.nWithoutPlan)
            << "nothing planned: " << c.pszWhat;
    }
    // The members that read the planned arms answer 0 without them; the others do not read them.
    EXPECT_EQ(m_Probe.nCalcNeedJuusouNum(city, 1'000, nullptr), 0);
    EXPECT_EQ(m_Probe.nCalcNeedKogaiNum(city, 1'000, nullptr), 0);
    EXPECT_EQ(m_Probe.nCalcNeedOotateNum(city, 1'000, nullptr), 4'300);
    EXPECT_EQ(m_Probe.nCalcNeedShoushaNum(city, 0, nullptr), 12);
    // No arm 7, no city.
    EXPECT_EQ(m_Probe.nCalcNeedHeisouNum(eArm(7), city, 1'000, planned), 0);
    EXPECT_EQ(m_Probe.nCalcNeedHeisouNum(eArm(-1), city, 1'000, planned), 0);
    for (int32_t a = 0; a < 7; ++a) {
        EXPECT_EQ(m_Probe.nCalcNeedHeisouNum(eArm(a), nullptr, 1'000, planned), 0) << a;
    }
    // Catapults at the target: no catapult and no ram lacking.
    Arms(0, {0, 20});
    EXPECT_EQ(m_Probe.nCalcNeedTousekiNum(city, 0, nullptr), 0);
    EXPECT_LE(m_Probe.nCalcNeedShoushaNum(city, 0, nullptr), 0);
}

// The counts include the arms on their way: the transport carries rams and catapults to city 2.
TEST_F(CHeisouTest, ArmsOnTheirWayCount) {
    SetParam(147, 100);
    Arms(realm::kTransportTo, {0, 0});
    const int32_t rams = m_Manager.nGetJissitsuHeisou(static_cast<ECity>(realm::kTransportTo), eArm(0));
    const int32_t catapults = m_Manager.nGetJissitsuHeisou(static_cast<ECity>(realm::kTransportTo), eArm(1));
    ASSERT_GT(rams, 0);
    ASSERT_GT(catapults, 0);
    const CCity* city = pcCity(realm::kTransportTo);
    EXPECT_EQ(m_Probe.nCalcNeedTousekiNum(city, 0, nullptr), 100 - catapults);
    EXPECT_EQ(m_Probe.nCalcNeedShoushaNum(city, 0, nullptr), 100 - catapults - rams);
}

TEST_F(CHeisouTest, FrontLineAndAnyArmChecks) {
    SetParam(147, 0);
    SetParam(909, 0);
    // City 2 is the player's only front-line city.
    ASSERT_TRUE(m_Manager.bIsZensenCity(static_cast<ECity>(realm::kFrontCity)));
    ASSERT_FALSE(m_Manager.bIsZensenCity(static_cast<ECity>(1)));
    const CForce* force = pcForce(realm::kPlayer);
    SetParam(909, 10);
    Arm(1, 3, 0);  // city 1 lacks shields, but stands behind the front
    Arm(realm::kFrontCity, 3, 999'999);
    EXPECT_FALSE(m_Probe.bCheckFrontNeedHeisou(eArm(3), force, 0, nullptr));
    Arm(realm::kFrontCity, 3, 0);
    EXPECT_TRUE(m_Probe.bCheckFrontNeedHeisou(eArm(3), force, 0, nullptr));
    EXPECT_FALSE(m_Probe.bCheckFrontNeedHeisou(eArm(7), force, 0, nullptr));
    EXPECT_FALSE(m_Probe.bCheckFrontNeedHeisou(eArm(3), nullptr, 0, nullptr));

    // Any arm: with no siege target and no heavy share, only the spears can lack (strength less the
    // spears, the heavy arms at 0).
    SetParam(909, 0);
    const CCity* city = pcCity(0);
    Arms(0, {0, 0, 20'000, 0, 0, 0, 0});
    EXPECT_FALSE(m_Probe.bCheckNeedHeisou(city, 0, nullptr));
    EXPECT_TRUE(m_Probe.bCheckNeedHeisou(city, 1, nullptr));
    Arm(0, 2, 19'999);
    EXPECT_TRUE(m_Probe.bCheckNeedHeisou(city, 0, nullptr));
    EXPECT_FALSE(m_Probe.bCheckNeedHeisou(nullptr, 0, nullptr));
}

// City 8's four officers and the most soldiers they command; the caps at parameter 53 officers of
// 30,000 each plus parameter 1172 (offence) or 1173 (defence).
TEST_F(CHeisouTest, SoldiersOfTheBestOfficersAndTheStrengthCaps) {
    const CCity* city = pcCity(8);
    std::vector<int32_t> limits;
    for (const int32_t p : {realm::kDistantSovereign, 41, 43, 42}) {
        limits.push_back(pcPerson(p)->nGetShikiHeiryoku());
    }
    ASSERT_TRUE(limits[0] >= limits[1] && limits[1] >= limits[2] && limits[2] >= limits[3] && limits[3] > 0);
    const int32_t best2 = limits[0] + limits[1];
    const int32_t all = best2 + limits[2] + limits[3];
    EXPECT_EQ(m_Probe.nGetShikiHeiryokuSumUpperX(city, 2), best2);
    EXPECT_EQ(m_Probe.nGetShikiHeiryokuSumUpperX(city, 9), all);
    EXPECT_EQ(m_Probe.nGetShikiHeiryokuSumUpperX(city, 0), 0);
    EXPECT_EQ(m_Probe.nGetShikiHeiryokuSumUpperX(nullptr, 9), 0);

    SetParam(1172, 111);
    SetParam(1173, 222);
    struct SCase {
        int32_t nP53, nUseOfficers;
        const CCity* pCity;
        int32_t nOffence, nDefence;
    };
    const SCase cases[] = {
        {2, 0, city, 60'111, 60'222},         // whatever the officers
        {2, 0, nullptr, 60'111, 60'222},
        {2, 1, city, best2 + 111, best2 + 222},
        {9, 1, city, all + 111, all + 222},
        {0, 1, city, 111, 222},
        {2, 1, nullptr, 111, 222},
    };
    for (const SCase& c : cases) {
        SetParam(53, c.nP53);
        EXPECT_EQ(m_Probe.nCalcMaxOffenceSenryoku(c.pCity, c.nUseOfficers), c.nOffence)
            << c.nP53 << " " << c.nUseOfficers;
        EXPECT_EQ(m_Probe.nCalcMaxDeffenceSenryoku(c.pCity, c.nUseOfficers), c.nDefence)
            << c.nP53 << " " << c.nUseOfficers;
    }
    // A count of officers whose soldiers pass 32 bits does not wrap.
    SetParam(53, 100'000);
    SetParam(1172, 0);
    EXPECT_EQ(m_Probe.nCalcMaxOffenceSenryoku(city, 0), INT32_MAX);
}


// The soldiers of a city's x best officers are the first x of the officers in the order of the
// soldiers they lead (then number), summed: over many drawn cities of officers of few distinct
// abilities (so equal leads are common) and every x from below 0 to past the officers, alone and in
// every pair read together.
TEST_F(CHeisouTest, SoldiersOfTheBestOfficersAsTheOrderGivesThem) {
    const auto plainSum = [](const CCity* city, int32_t x) {
        EPerson officers[CCity::kStayerMax];
        const int32_t count = CStrategyAlgoUtil::nGatherShikiHeiryokuOrder(city, officers);
        int32_t sum = 0;
        for (int32_t i = 0; i < std::min(count, x); ++i) {
            sum += pcPerson(officers[i])->nGetShikiHeiryoku();
        }
        return sum;
    };
    std::mt19937 draw(20'261'230u);
    const auto pick = [&draw](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(draw); };
    for (int32_t step = 0; step < 200; ++step) {
        // An officer of a city 0..8 takes one of six abilities, now and then moving to another city.
        const int32_t p = pick(10, 43);
        if (!pcPerson(p)->IsDataValid() || pcPerson(p)->pGetLocationCity() == nullptr) {
            continue;
        }
        Person(p).Abilities(20 + 10 * pick(0, 5), 50, 50, 50);
        for (int32_t c = 0; c < realm::kCityNum; ++c) {
            for (int32_t x = -1; x <= 9; ++x) {
                ASSERT_EQ(m_Probe.nGetShikiHeiryokuSumUpperX(pcCity(c), x), plainSum(pcCity(c), x))
                    << "step " << step << " city " << c << " x " << x;
                for (int32_t y = -1; y <= 9; ++y) {
                    int32_t sumX = -1;
                    int32_t sumY = -1;
                    m_Probe.GetShikiHeiryokuSumsUpper(pcCity(c), x, y, sumX, sumY);
                    ASSERT_EQ(sumX, plainSum(pcCity(c), x)) << "step " << step << " city " << c << " x " << x
                                                            << " y " << y;
                    ASSERT_EQ(sumY, plainSum(pcCity(c), y)) << "step " << step << " city " << c << " x " << x
                                                            << " y " << y;
                }
            }
        }
    }
}

}  // namespace strategy_base_algo_heisou_test
