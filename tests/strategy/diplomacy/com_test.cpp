// Tests of the computer negotiator: the content list, the choice of demand and tribute from the
// envoy's purpose and the target's trust, the city a request is about, the wished goods, and the
// envoy's growth.
#include <gtest/gtest.h>

#include <cstdint>

#include "strategy/ai/ai_realm_fixture.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"
#include "strategy/diplomacy/gaikou_com.h"

namespace com_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

constexpr int32_t kEnvoyUnit = 1;
constexpr int32_t kEnvoy = 21;

TEST(GaikouYoukenTest, HoldsThirtyContentsAndFindsThemByKindOrPair) {
    CGaikouYouken list;
    for (int32_t i = 0; i < 35; ++i) {
        list.Add(i % 2 == 0 ? GAIKOU_NAIYOU_GOLD : GAIKOU_NAIYOU_HORYO, i);
    }
    EXPECT_EQ(list.nGetCount(), CGaikouYouken::kMax);
    EXPECT_TRUE(list.IsNaiyouExisting(GAIKOU_NAIYOU_HORYO, 29));
    EXPECT_FALSE(list.IsNaiyouExisting(GAIKOU_NAIYOU_HORYO, 31));  // beyond the thirty
    EXPECT_FALSE(list.IsNaiyouExisting(GAIKOU_NAIYOU_GOLD, 29));
    EXPECT_TRUE(list.IsNaiyouExisting(GAIKOU_NAIYOU_GOLD));
    EXPECT_FALSE(list.IsNaiyouExisting(GAIKOU_NAIYOU_MEIHIN));
}

class CComNegotiatorTest : public CAiRealmTest {
protected:
    // Force 1's envoy toward target with the given purpose.
    CActionUnit* Envoy(int32_t target, int32_t purpose) {
        CActionUnit* unit = Unit(kEnvoyUnit, kQuorCmdGaikou, 3, target, {kEnvoy});
        unit->pGetRecord()->Set<SActionUnitSaveData::kPurpose>(purpose);
        return unit;
    }
    struct SChoice {
        bool ok;
        EGaikouNaiyou demandKind;
        int32_t demandValue;
        EGaikouNaiyou tributeKind;
        int32_t tributeValue;
    };
    SChoice Decide(CActionUnit* unit, int32_t force, int32_t target) {
        SChoice c{false, static_cast<EGaikouNaiyou>(-7), -7, static_cast<EGaikouNaiyou>(-7), -7};
        c.ok = DecideComKoushouNaiyou(unit, pcForce(force), pcForce(target), m_Offers, m_Refused, c.demandKind,
                                      c.demandValue, c.tributeKind, c.tributeValue, -1);
        return c;
    }
    CGaikouYouken m_Offers;
    CGaikouYouken m_Refused;
};

TEST_F(CComNegotiatorTest, SurrenderAdviceAndTributeVisitsHaveFixedContents) {
    const SChoice advice = Decide(Envoy(realm::kDistant, 3), realm::kNeighbour, realm::kDistant);
    EXPECT_TRUE(advice.ok);
    EXPECT_EQ(advice.demandKind, GAIKOU_NAIYOU_KANKOKU);
    EXPECT_EQ(advice.tributeKind, GAIKOU_NAIYOU_NONE);
    const SChoice tribute = Decide(Envoy(realm::kDistant, 4), realm::kNeighbour, realm::kDistant);
    EXPECT_TRUE(tribute.ok);
    EXPECT_EQ(tribute.demandKind, GAIKOU_NAIYOU_NONE);
    EXPECT_EQ(tribute.tributeKind, GAIKOU_NAIYOU_KANKOKU);
    EXPECT_EQ(tribute.tributeValue, 0);
}

TEST_F(CComNegotiatorTest, MissingPartiesLeaveTheOutputsUntouched) {
    CActionUnit* unit = Envoy(realm::kDistant, 0);
    SChoice c{false, static_cast<EGaikouNaiyou>(-7), -7, static_cast<EGaikouNaiyou>(-7), -7};
    EXPECT_FALSE(DecideComKoushouNaiyou(nullptr, pcForce(1), pcForce(3), m_Offers, m_Refused, c.demandKind,
                                        c.demandValue, c.tributeKind, c.tributeValue, -1));
    EXPECT_FALSE(DecideComKoushouNaiyou(unit, pcForce(1), nullptr, m_Offers, m_Refused, c.demandKind, c.demandValue,
                                        c.tributeKind, c.tributeValue, -1));
    EXPECT_EQ(c.demandValue, -7);
    EXPECT_EQ(c.tributeValue, -7);
}

// The player's force chooses for itself: only the fixed purposes give contents.
TEST_F(CComNegotiatorTest, ThePlayersOwnEnvoyIsNeverChosenFor) {
    CActionUnit* unit = Unit(kEnvoyUnit, kQuorCmdGaikou, 0, realm::kNeighbour, {12});
    for (const int32_t purpose : {0, 2, 5}) {
        unit->pGetRecord()->Set<SActionUnitSaveData::kPurpose>(purpose);
        const SChoice c = Decide(unit, realm::kPlayer, realm::kNeighbour);
        EXPECT_FALSE(c.ok) << purpose;
        EXPECT_EQ(c.demandKind, GAIKOU_NAIYOU_NONE);
        EXPECT_EQ(c.demandValue, 0);
        EXPECT_EQ(c.tributeKind, GAIKOU_NAIYOU_NONE);
        EXPECT_EQ(c.tributeValue, 0);
    }
}

// An alliance envoy below the alliance trust seeks only a tribute, with the trust parameter's value;
// toward the player's force he seeks the alliance whatever the friendship.
TEST_F(CComNegotiatorTest, APactEnvoyBelowTrustSeeksATributeExceptFromThePlayer) {
    SetParam(524, 90);
    pcForce(realm::kDistant)->SetFriendship(realm::kNeighbour, 10);
    pcForce(realm::kPlayer)->SetFriendship(realm::kNeighbour, 10);
    struct SCase {
        int32_t target;
        int32_t purpose;
        EGaikouNaiyou kind;
        int32_t value;
        int32_t candidates;
    };
    const SCase cases[] = {
        {realm::kDistant, 0, GAIKOU_NAIYOU_MITSUGIMONO, 90, 0},  // 10 below 90
        {realm::kPlayer, 0, GAIKOU_NAIYOU_DOUMEI, -1, 0},        // the player's trust is not gated
    };
    for (const SCase& c : cases) {
        CActionUnit* unit = Envoy(c.target, c.purpose);
        EGaikouDenyReason reason = GAIKOU_DENY_NONE;
        ASSERT_NE(quorfunc::HanteiDoumei(static_cast<EForce>(realm::kNeighbour), static_cast<EForce>(c.target), reason,
                                         0),
                  0);
        int32_t purpose = c.purpose;
        SGaikouComSought sought;
        ASSERT_TRUE(bSeekComKoushouNaiyou(unit, pcForce(realm::kNeighbour), pcForce(c.target), m_Refused, purpose, -1,
                                          sought));
        EXPECT_EQ(purpose, c.purpose);
        EXPECT_EQ(sought.eKind, c.kind) << c.target << "/" << c.purpose;
        EXPECT_EQ(sought.nValue, c.value) << c.target << "/" << c.purpose;
        EXPECT_EQ(sought.nCandidates, c.candidates) << c.target << "/" << c.purpose;
    }
}

// A request envoy asks for the city he was sent about, not the city he left from: force 1 sends an
// envoy from its city 3 to ask its ally, force 2, to attack force 3's city 8, which force 2's city 5
// borders; the commit gives the city to the envoy's unit and the negotiator seeks that city.
TEST_F(CComNegotiatorTest, ARequestEnvoyAsksForTheCityHeWasSentAbout) {
    constexpr int32_t kRequestedCity = 8;
    Link(5, kRequestedCity);
    RebuildAll();
    SetParam(528, 40);
    pcForce(realm::kAlly)->SetFriendship(realm::kNeighbour, 80);
    SStrategyGaikouCmdParam commit;
    commit.pPerson = pcPerson(kEnvoy);
    commit.pCity = pcCity(3);
    commit.pForce = pcForce(realm::kAlly);
    commit.nTurn = 1;
    commit.ePurpose = 1;
    commit.nTarget = kRequestedCity;
    CStrategyGaikouCmdCtrl::PostProcess(commit);
    CActionUnit* unit = pcPerson(kEnvoy)->pGetLocationActionUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->eGetCity(), 3);
    EXPECT_EQ(unit->eGetSecondCity(), kRequestedCity);
    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
    ASSERT_NE(quorfunc::HanteiYousei(static_cast<EForce>(realm::kNeighbour), static_cast<EForce>(realm::kAlly),
                                     static_cast<ECity>(kRequestedCity), reason),
              0);

    int32_t purpose = 1;
    SGaikouComSought sought;
    ASSERT_TRUE(bSeekComKoushouNaiyou(unit, pcForce(realm::kNeighbour), pcForce(realm::kAlly), m_Refused, purpose, -1,
                                      sought));
    EXPECT_EQ(purpose, 1);
    EXPECT_EQ(unit->eGetGaikouPurpose(), 1);
    EXPECT_EQ(sought.eKind, GAIKOU_NAIYOU_YOUSEI);
    ASSERT_EQ(sought.nCandidates, 1);
    EXPECT_EQ(sought.aCandidate[0], kRequestedCity);
}

TEST_F(CComNegotiatorTest, ARefusedPactTurnsTheEnvoyToGoods) {
    // Forces 1 and 2 are allied for 12 months: a new alliance is refused in principle.
    CActionUnit* unit = Envoy(realm::kAlly, 0);
    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
    ASSERT_EQ(quorfunc::HanteiDoumei(static_cast<EForce>(realm::kNeighbour), static_cast<EForce>(realm::kAlly), reason,
                                     0),
              0);
    Decide(unit, realm::kNeighbour, realm::kAlly);
    EXPECT_EQ(unit->eGetGaikouPurpose(), 5);
}

TEST_F(CComNegotiatorTest, WishedGoodsSkipWhatWasRefused) {
    CForce* force = pcForce(realm::kNeighbour);
    CForce* other = pcForce(realm::kDistant);
    CGaikouYouken refused;
    CGaikouYouken out;
    EGaikouNaiyou first = eDecideKibouBusshi(force, other, refused, out);
    // Refusing each wish in turn walks down the list and never offers a refused pair or kind again.
    for (int32_t round = 0; round < 8 && first != GAIKOU_NAIYOU_NONE; ++round) {
        for (int32_t i = 0; i < out.nGetCount(); ++i) {
            EXPECT_FALSE(refused.IsNaiyouExisting(out.eGetKind(i), out.nGetValue(i)));
            refused.Add(out.eGetKind(i), out.nGetValue(i));
        }
        if (out.nGetCount() == 0) {
            EXPECT_FALSE(refused.IsNaiyouExisting(first));
            refused.Add(first, 0);
        }
        out.Clear();
        first = eDecideKibouBusshi(force, other, refused, out);
    }
    EXPECT_EQ(eDecideKibouBusshi(nullptr, other, refused, out), GAIKOU_NAIYOU_NONE);
}

TEST_F(CComNegotiatorTest, AnEnvoyGrowsInPoliticsOnlyAfterASuccess) {
    SetParam(449, 100);
    SetParam(477, 100);  // above every draw
    const int32_t before = pcPerson(kEnvoy)->nGetSeiji();
    DoGaikouGrowUp(pcPerson(kEnvoy), pcForce(realm::kNeighbour), 0);
    EXPECT_EQ(pcPerson(kEnvoy)->nGetSeiji(), before);
    DoGaikouGrowUp(pcPerson(kEnvoy), pcForce(realm::kNeighbour), 1);
    EXPECT_GT(pcPerson(kEnvoy)->nGetSeiji(), before);
    SetParam(477, 0);  // never above a draw
    const int32_t grown = pcPerson(kEnvoy)->nGetSeiji();
    DoGaikouGrowUp(pcPerson(kEnvoy), pcForce(realm::kNeighbour), 1);
    EXPECT_EQ(pcPerson(kEnvoy)->nGetSeiji(), grown);
    DoGaikouGrowUp(nullptr, pcForce(realm::kNeighbour), 1);
}

}  // namespace com_test
