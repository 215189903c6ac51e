// The diplomacy rules with a force slot whose sovereign field is -1: such a force does not exist, so
// the evaluations give their no-force results and the acceptance tests accept, whatever stale data
// the slot still carries.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "gaikou_eval_fixture.h"
#include "gamedata/game_data.h"
#include "rules/foreign_fixture.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gaikou_eval.h"

namespace {

using namespace quorfunc;
using gaikou_test::CGaikouEvalTest;

EGaikouNaiyou K(int32_t k) { return static_cast<EGaikouNaiyou>(k); }

// Force 5 was never set up; force 3 (D) falls in the test: its sovereign field becomes -1 while its
// fame, its district record and its pacts stay as they were.
class CEmptyForceSlotTest : public CGaikouEvalTest {
protected:
    static constexpr EForce E = static_cast<EForce>(5);

    void FellD() {
        pcForce(3)->SetSovereign(static_cast<EPerson>(-1));
        Rebuild();
    }
};

TEST_F(CEmptyForceSlotTest, EvaluationsGiveTheirNoForceResults) {
    // The offer outweighs the demand: A with B gives 8 (see the difference table), and 1 at least
    // without a demand kind; a force that does not exist gives 0 on either side.
    ASSERT_EQ(CalcKoushouHyoukachiSa(A, B, K(1), 1000, 1500, 1), 8);
    struct Case {
        const char* what;
        bool fallD;
        EForce a, b;
    };
    const Case cases[] = {
        {"empty partner", false, A, E},
        {"empty proposer", false, E, B},
        {"fallen partner", true, A, D},
        {"fallen proposer", true, D, B},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        if (c.fallD) {
            FellD();
        }
        EXPECT_EQ(CalcKoushouHyoukachiSa(c.a, c.b, K(1), 1000, 1500, 1), 0) << c.what;
        EXPECT_EQ(CalcKoushouHyoukachiSa(c.a, c.b, K(0), 0, 1500, 1), 0) << c.what;
        // Even a gift is no negotiation with a force that does not exist.
        EXPECT_EQ(CalcKoushouSeihiRate(c.a, c.b, static_cast<EPerson>(11), K(0), 0, K(1), 10, nullptr, nullptr), 0)
            << c.what;
        EXPECT_EQ(HanteiKoushou(c.a, c.b, static_cast<EPerson>(11), K(0), 0, K(1), 10, 0, nullptr, nullptr), 0)
            << c.what;
        EXPECT_EQ(GatherCityEngunShutsugeki(c.a, c.b, nullptr), 0) << c.what;
    }
}

TEST_F(CEmptyForceSlotTest, AcceptanceTestsAcceptWhenAForceDoesNotExist) {
    using Test = std::function<int32_t(EGaikouDenyReason&)>;
    struct Case {
        const char* what;
        std::function<void()> setup;
        Test test;
    };
    // Each case is set so that the test would refuse if the slot counted as a force.
    const Case cases[] = {
        {"alliance, empty partner (no enemy to fear)", [] {},
         [](EGaikouDenyReason& r) { return HanteiDoumei(A, E, r, 0); }},
        {"alliance, empty proposer, partner allied elsewhere", [] { Ally(B, C, 5); },
         [](EGaikouDenyReason& r) { return HanteiDoumei(E, B, r, 0); }},
        {"alliance extension, empty proposer", [] {}, [](EGaikouDenyReason& r) { return HanteiDoumei(E, B, r, 1); }},
        {"alliance, fallen proposer, partner allied elsewhere",
         [this] { FellD(); Ally(B, C, 5); }, [](EGaikouDenyReason& r) { return HanteiDoumei(D, B, r, 0); }},
        {"ceasefire, empty partner (no enemy to fear)", [] {},
         [](EGaikouDenyReason& r) { return HanteiTeisen(A, E, r, 0); }},
        {"ceasefire extension, empty proposer", [] {}, [](EGaikouDenyReason& r) { return HanteiTeisen(E, B, r, 1); }},
        {"request, empty partner (no food)", [] {},
         [](EGaikouDenyReason& r) { return HanteiYousei(A, E, static_cast<ECity>(4), r); }},
        {"request, empty proposer (no alliance)", [] {},
         [](EGaikouDenyReason& r) { return HanteiYousei(E, B, static_cast<ECity>(4), r); }},
        {"surrender advice, empty partner (no border)", [] {},
         [](EGaikouDenyReason& r) { return HanteiKankoku(A, E, r); }},
        {"surrender advice, empty proposer (no fame)", [] {},
         [](EGaikouDenyReason& r) { return HanteiKankoku(E, B, r); }},
        {"surrender advice, fallen partner", [this] { FellD(); },
         [](EGaikouDenyReason& r) { return HanteiKankoku(A, D, r); }},
        {"surrender advice, fallen proposer", [this] { FellD(); },
         [](EGaikouDenyReason& r) { return HanteiKankoku(D, B, r); }},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setup();
        EGaikouDenyReason reason = static_cast<EGaikouDenyReason>(99);
        EXPECT_EQ(c.test(reason), 1) << c.what;
        EXPECT_EQ(reason, 99) << c.what;
    }
}

TEST_F(CEmptyForceSlotTest, StaleDataOfAFallenForceDoesNotBlockThePactsOfOthers) {
    // D fell while on a mission for B against A's city 0 and while allied with B: neither counts.
    pcForce(3)->SetMissionClient(B);
    pcForce(3)->SetMissionCity(static_cast<ECity>(0));
    Ally(B, D, 5);
    FellD();
    EGaikouDenyReason reason = static_cast<EGaikouDenyReason>(99);
    EXPECT_EQ(HanteiDoumei(A, B, reason, 0), 1);
    EXPECT_EQ(HanteiTeisen(A, B, reason, 0), 1);
    EXPECT_EQ(reason, 99);
}

// ---------------------------------------------------------------------------------------------
// The foreign tribes' prices.

class CEmptyForceForeignTest : public foreign_test::CForeignTest {
protected:
    static constexpr EForce kForce = static_cast<EForce>(1);
    static constexpr EPerson kEnvoy = static_cast<EPerson>(10);

    // Force 1 with one city, its envoy, and foreign force 1 of tribe 1; every factor 1000 and an
    // attack request of one city costing 1000.
    void SetUp() override {
        CForeignTest::SetUp();
        AddForce(1, 101);
        AddDistrict(1, 1, 101);
        AddCity(0, 1, 101);
        Officer(101, 1, 0);
        Officer(10, 1, 0).Abilities(50, 50, 50, 75);
        Rebuild();
        AddForeignerForce(1, 1, 1, 1373);
        Friendship(1, 1, 50);
        for (int32_t id : {718, 719, 720, 721, 722, 723, 724, 725, 726, 734, 735, 736, 737, 738, 739, 741}) {
            SetParam(id, 1000);
        }
        ParamsReadOwnNumber(1026, 1031);
        pcForce(1)->SetTechnologyLevel(16, 3);
    }
};

TEST_F(CEmptyForceForeignTest, AForceThatDoesNotExistHasNoNegotiationRevisionAndAsksNoPrice) {
    ASSERT_EQ(foreigner_util::nGetNegotiationRevision(kForce), 1029);
    ASSERT_EQ(foreigner_util::nCalcRequestGold(8, static_cast<EForeignerForce>(1), kEnvoy, nullptr), 1029);
    // The slot keeps its technology level and its district, but its sovereign field is -1.
    pcForce(1)->SetSovereign(static_cast<EPerson>(-1));
    EXPECT_EQ(foreigner_util::nGetNegotiationRevision(kForce), 1000);
    EXPECT_EQ(foreigner_util::nGetNegotiationRevision(static_cast<EForce>(7)), 1000);  // never set up
    int32_t supplied = -7;
    EXPECT_EQ(foreigner_util::nCalcRequestGold(8, static_cast<EForeignerForce>(1), kEnvoy, &supplied), 0);
    EXPECT_EQ(supplied, -7);
}

}  // namespace
