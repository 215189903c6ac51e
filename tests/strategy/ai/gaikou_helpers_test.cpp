// The decisions' diplomacy helpers: the envoy candidates and choice, the alliance check and target
// filter, and the alliance target order, which must not depend on the officer an earlier sort left
// behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai_realm_fixture.h"
#include "rules/city_util.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_base_algo.h"

namespace gaikou_helpers_test {

using namespace ai_realm_fixture;

constexpr int32_t kParamEnvoySeijiMargin = 912;
constexpr int32_t kParamEnchouTerm = 546;

// A decision that decides nothing, to reach the shared helpers for a district.
class CGaikouHelpersProbe : public CStrategyBaseAlgo {
public:
    using CStrategyBaseAlgo::Update;
    void Update(CTacMainBase* /*screen*/) override {}
};

class CGaikouHelpersTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        ASSERT_TRUE(m_Probe.bCreate(&m_Manager));
        sort_func::SetTmpPerson(nullptr);
    }
    void TearDown() override {
        sort_func::SetTmpPerson(nullptr);
        CAiRealmTest::TearDown();
    }
    // The probe's current district becomes d.
    void At(int32_t d) { m_Probe.Update(pcDistrict(d), nullptr, 0); }

    // The envoy chosen from list for target; n after the choice goes to left.
    EPerson Envoy(std::vector<EPerson> list, int32_t target, int32_t sortForPlayer, int32_t sortAlways,
                  int32_t reference, int32_t* left = nullptr) {
        int32_t n = static_cast<int32_t>(list.size());
        const CPerson* ref = reference >= 0 ? pcPerson(reference) : nullptr;
        const CPerson* chosen = m_Probe.pcGetGaikouPerson(list.data(), n, pcForce(target), sortForPlayer, sortAlways, ref);
        if (left != nullptr) {
            *left = n;
        }
        return chosen != nullptr ? chosen->eGetNumber() : kNoPerson;
    }

    CGaikouHelpersProbe m_Probe;
};

EPerson P(int32_t p) { return static_cast<EPerson>(p); }

// Without a reference: the eloquent one, else the best politician, lower number on ties; a computer
// target's ruler skips those he hates (and they leave the list), a player target takes the last.
TEST_F(CGaikouHelpersTest, EnvoyChoice) {
    At(realm::kNeighbourDistrict);
    const std::vector<EPerson> list = {P(21), P(22), P(23), P(24)};
    EXPECT_EQ(Envoy(list, realm::kAlly, 0, 1, -1), P(22)) << "the best politician";
    EXPECT_EQ(Envoy(list, realm::kAlly, 0, 0, -1), P(24)) << "unsorted: the last one";
    EXPECT_EQ(Envoy(list, realm::kAlly, 1, 0, -1), P(24)) << "sorted for the player only";
    Person(23).Skill(9, 1);
    EXPECT_EQ(Envoy(list, realm::kAlly, 0, 1, -1), P(23)) << "eloquence first";
    Person(realm::kAllySovereign).Hate(0, 23);
    Person(realm::kPlayerSovereign).Hate(0, 23);
    int32_t left = 0;
    EXPECT_EQ(Envoy(list, realm::kAlly, 0, 1, -1, &left), P(22)) << "the hated one is skipped";
    EXPECT_EQ(left, 3);
    EXPECT_EQ(Envoy(list, realm::kPlayer, 1, 0, -1, &left), P(23)) << "no hate test for the player";
    EXPECT_EQ(left, 4);
    EXPECT_EQ(Envoy({}, realm::kAlly, 0, 1, -1), kNoPerson);
    EXPECT_EQ(Envoy(list, 39, 0, 1, -1), kNoPerson) << "no target";
}

// The envoy candidates are the officers who can take an order, city by city over the force's
// districts, and never more than the list holds: here cities 3 and 4 each list 1,300 serving
// officers, the same ones (lists as a damaged realm could leave them), and the list stops at 1,500.
TEST_F(CGaikouHelpersTest, EnvoyCandidatesStopAtTheListsRoom) {
    At(realm::kNeighbourDistrict);
    std::vector<EPerson> expected;
    for (const int32_t c : {3, 4}) {
        for (int32_t p = 100; pcCity(c)->nGetStayerNum(CCity::STAYERS_GENEKI) < CCity::kStayerMax; ++p) {
            pcCity(c)->AddStayer(CCity::STAYERS_GENEKI, P(p));
        }
        std::vector<EPerson> orderable(CCity::kStayerMax);
        int32_t m = 0;
        quorfunc::GetEnableOrderPersonArray(pcCity(c), orderable.data(), m, 0, 0, 0);
        expected.insert(expected.end(), orderable.begin(), orderable.begin() + m);
    }
    expected.resize(CStrategyBaseAlgo::kGaikouPersonMax);
    std::vector<EPerson> out(CStrategyBaseAlgo::kGaikouPersonMax);
    int32_t n = -1;
    m_Probe.GetGaikouPerson(out.data(), n, pcForce(realm::kNeighbour));
    EXPECT_EQ(n, CStrategyBaseAlgo::kGaikouPersonMax);
    EXPECT_EQ(out, expected);
}

// With a reference officer, those whose politics reaches his less parameter 912 are ordered by
// travel time (nearest last); the others come before them whatever their politics.
TEST_F(CGaikouHelpersTest, EnvoyChoiceWithReference) {
    At(realm::kNeighbourDistrict);
    city_util::bLoadCityDistanceData();  // without the resource: worked out from the map
    Person(24).Abilities(50, 55, 50, 75);  // in city 6, far from the player's ruler in city 0
    const std::vector<EPerson> list = {P(22), P(24), P(23)};  // 22 in city 3 (politics 70), 23 (45)
    EXPECT_EQ(Envoy(list, realm::kPlayer, 0, 1, -1), P(24)) << "no reference: the best politician";
    SetParam(kParamEnvoySeijiMargin, 20);
    EXPECT_EQ(Envoy(list, realm::kPlayer, 0, 1, realm::kNeighbourSovereign), P(22)) << "80 - 20: the nearer one";
    SetParam(kParamEnvoySeijiMargin, 7);
    EXPECT_EQ(Envoy(list, realm::kPlayer, 0, 1, realm::kNeighbourSovereign), P(24)) << "80 - 7: only 24 passes";
}

// The alliance check's steps: a proposal needs no ally, an extension an ally whose term is at most
// parameter 546; neither from a player's district or while an envoy travels.
TEST_F(CGaikouHelpersTest, AllianceCheck) {
    struct SCase {
        const char* what;
        int32_t district;
        int32_t extension;
        int32_t allyMonths;
        int32_t enchouTerm;
        bool envoyAway;
        bool ok;
    };
    const SCase cases[] = {
        {"proposal without allies", realm::kNeighbourDistrict, 0, 0, 0, false, true},
        {"proposal with an ally", realm::kNeighbourDistrict, 0, 12, 0, false, false},
        {"proposal from a player's district", realm::kPlayerAiDistrict, 0, 0, 0, false, false},
        {"proposal with an envoy away", realm::kNeighbourDistrict, 0, 0, 0, true, false},
        {"extension without allies", realm::kNeighbourDistrict, 1, 0, 12, false, false},
        {"extension of a term still long", realm::kNeighbourDistrict, 1, 12, 11, false, false},
    };
    for (const SCase& c : cases) {
        Alliance(realm::kNeighbour, realm::kAlly, c.allyMonths);
        SetParam(kParamEnchouTerm, c.enchouTerm);
        if (c.envoyAway) {
            Unit(5, kQuorCmdGaikou, 3, realm::kAlly, {21});
        } else {
            pcUnit(5)->Clear();
        }
        RebuildAll();
        At(c.district);
        EForce nearList[40];
        EForce targets[40];
        std::vector<EPerson> envoys(CStrategyBaseAlgo::kGaikouPersonMax);
        int32_t nNear = -1, nTargets = -1, nEnvoys = -1;
        const bool ok = m_Probe.bCheckDoumeiKanrenExecute(nearList, nNear, targets, nTargets, envoys.data(), nEnvoys,
                                                          pcDistrict(c.district)->pGetForce(), c.extension);
        EXPECT_EQ(ok, c.ok) << c.what;
        if (ok) {
            EXPECT_GE(nNear, 2) << c.what;
            EXPECT_GE(nTargets, 1) << c.what;
            EXPECT_GE(nEnvoys, 1) << c.what;
        }
    }
}

// The target filter: 2 when a stronger player is surrounded only by forces stronger still, else 0
// without a player target, 1 at difficulty 0 and 3 above.
TEST_F(CGaikouHelpersTest, TargetFilter) {
    At(realm::kNeighbourDistrict);
    const CForce* force = pcForce(realm::kNeighbour);
    const EForce computers[] = {static_cast<EForce>(realm::kAlly), static_cast<EForce>(realm::kDistant)};
    const EForce withPlayer[] = {static_cast<EForce>(realm::kAlly), static_cast<EForce>(realm::kPlayer)};
    EXPECT_EQ(m_Probe.nDecideUserListupTargetForceDecideDoumei(computers, 2, force), 0);
    EXPECT_EQ(m_Probe.nDecideUserListupTargetForceDecideDoumei(withPlayer, 2, force), 2)
        << "the player is stronger and has no other neighbour";
    pcCity(3)->SetSoldier(200'000);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(0);
    EXPECT_EQ(m_Probe.nDecideUserListupTargetForceDecideDoumei(withPlayer, 2, force), 1);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(1);
    EXPECT_EQ(m_Probe.nDecideUserListupTargetForceDecideDoumei(withPlayer, 2, force), 3);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(0);
}

// The alliance targets are ordered against the force's own ruler: the officer an earlier sort left
// as the reference (which a resumed game no longer has) changes nothing.
TEST_F(CGaikouHelpersTest, TargetOrderIgnoresTheLeftOverSortReference) {
    At(realm::kNeighbourDistrict);
    Alliance(realm::kNeighbour, realm::kAlly, 0);
    Person(realm::kNeighbourSovereign).Favorite(0, realm::kDistantSovereign);
    Person(realm::kFreeOfficer).Favorite(0, realm::kAllySovereign);
    auto order = [&](CPerson* leftOver) {
        sort_func::SetTmpPerson(leftOver);
        EForce nearList[40] = {static_cast<EForce>(realm::kPlayer)};
        int32_t nNear = 1;
        std::vector<EForce> targets = {static_cast<EForce>(realm::kAlly), static_cast<EForce>(realm::kDistant)};
        int32_t n = 2;
        const CForce* chosen = m_Probe.pcDecideDoumeiKanren(nearList, nNear, targets.data(), n,
                                                            pcForce(realm::kNeighbour), pcPerson(22), 0);
        targets.push_back(chosen != nullptr ? chosen->eGetNumber() : static_cast<EForce>(-1));
        return targets;
    };
    const std::vector<EForce> continuous = order(pcPerson(realm::kFreeOfficer));
    const std::vector<EForce> resumed = order(nullptr);
    EXPECT_EQ(continuous, resumed);
    EXPECT_EQ(resumed[1], static_cast<EForce>(realm::kDistant)) << "the ruler's favourite is tried first";
}

}  // namespace gaikou_helpers_test
