// Tests of the trust arithmetic: the bisection for the amount that reaches a wanted trust, and the
// diplomacy boost of secret plan 7.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "strategy/ai/ai_realm_fixture.h"
#include "strategy/diplomacy/gaikou_seiji.h"
#include "strategy/diplomacy/gaikou_shinshou.h"

namespace shinshou_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// The amounts a bisection tries over 0..max with goodness threshold (good from threshold upward in
// mode 1, up to threshold in mode 0), and its result.
struct SBisectRun {
    std::vector<int32_t> tried;
    int32_t result;
};
SBisectRun Bisect(int32_t max, int32_t mode, int32_t threshold) {
    SBisectRun run{};
    run.result = nBisectShinshouAmount(max, mode, [&](int32_t a) {
        run.tried.push_back(a);
        return mode != 0 ? a >= threshold : a <= threshold;
    });
    return run;
}

TEST(ShinshouBisectTest, TriesHalfTheMaximumFirstAndFindsTheBoundary) {
    struct SCase {
        int32_t max, mode, threshold, result;
    };
    const SCase cases[] = {
        {100, 0, 37, 37},   // the largest good amount
        {100, 0, -1, 0},    // none good: 0
        {100, 0, 100, 100}, // every amount good
        {100, 1, 37, 37},   // the smallest good amount
        {100, 1, 101, 100}, // none good: the maximum
        {100, 1, 0, 0},
        {1, 0, 1, 1},
        {1, 1, 1, 1},
    };
    for (const SCase& c : cases) {
        const SBisectRun run = Bisect(c.max, c.mode, c.threshold);
        ASSERT_FALSE(run.tried.empty());
        EXPECT_EQ(run.tried.front(), c.max / 2) << c.max << " mode " << c.mode << " threshold " << c.threshold;
        EXPECT_EQ(run.result, c.result) << c.max << " mode " << c.mode << " threshold " << c.threshold;
        EXPECT_LE(run.tried.size(), 9U);
    }
}

TEST(ShinshouBisectTest, NoMaximumGivesZeroWithoutTryingAnything) {
    for (const int32_t max : {0, -5}) {
        for (const int32_t mode : {0, 1}) {
            const SBisectRun run = Bisect(max, mode, 0);
            EXPECT_TRUE(run.tried.empty());
            EXPECT_EQ(run.result, 0);
        }
    }
}

// Mode 0 never tries 0 itself: a threshold of 0 means none of the tried amounts is good.
TEST(ShinshouBisectTest, ModeZeroNeverTriesZero) {
    const SBisectRun run = Bisect(100, 0, 0);
    EXPECT_EQ(run.result, 0);
    for (const int32_t a : run.tried) {
        EXPECT_NE(a, 0);
    }
}

class CShinshouTest : public CAiRealmTest {};

// The strategy AI asks without an envoy: the rules take a null envoy and the answer is a real amount.
TEST_F(CShinshouTest, ANullEnvoyIsAcceptedAndTheAmountReachesTheWantedTrust) {
    pcForce(realm::kDistant)->SetFriendship(realm::kNeighbour, 20);
    int32_t amount = 100000;
    CalcShinshouHendouReverse(pcForce(realm::kNeighbour), pcForce(realm::kDistant), nullptr, GAIKOU_NAIYOU_NONE, 0,
                              GAIKOU_NAIYOU_GOLD, amount, nullptr, nullptr, 0, 21, 1);
    ASSERT_GE(amount, 0);
    ASSERT_LE(amount, 100000);
    if (amount < 100000) {
        int32_t own = 0;
        int32_t other = 0;
        int32_t cleared = 0;
        int32_t eloquence = 0;
        quorfunc::CalcShinshouHendou(pcForce(realm::kNeighbour), pcForce(realm::kDistant), nullptr,
                                     GAIKOU_NAIYOU_NONE, 0, GAIKOU_NAIYOU_GOLD, amount, own, other, cleared,
                                     eloquence);
        EXPECT_GE(other, 21);
    }
    int32_t none = 0;
    CalcShinshouHendouReverse(pcForce(realm::kNeighbour), pcForce(realm::kDistant), nullptr, GAIKOU_NAIYOU_NONE, 0,
                              GAIKOU_NAIYOU_GOLD, none, nullptr, nullptr, 0, 21, 1);
    EXPECT_EQ(none, 0);
}

TEST_F(CShinshouTest, TheBoostNeedsPlanSevenWithBothBitsAndAddsParameter545) {
    SetParam(545, 12);
    struct SCase {
        int32_t plan;
        bool searched, boost, boosted;
    };
    const SCase cases[] = {
        {7, true, true, true}, {7, false, true, false}, {7, true, false, false}, {6, true, true, false},
        {-1, true, true, false},
    };
    CForce* force = pcForce(realm::kNeighbour);
    const int32_t plain = pcPerson(21)->nGetSeiji();
    for (const SCase& c : cases) {
        force->SetHisakuActive(static_cast<EHisaku>(c.plan));
        force->SetHisakuSearched(c.searched);
        force->SetHisakuBoost(c.boost);
        EXPECT_EQ(bIsGaikouSeijiBoost(force), c.boosted) << c.plan << c.searched << c.boost;
        EXPECT_EQ(nGetGaikouSeiji(pcPerson(21)), plain + (c.boosted ? 12 : 0)) << c.plan << c.searched << c.boost;
    }
    EXPECT_FALSE(bIsGaikouSeijiBoost(nullptr));
}

}  // namespace shinshou_test
