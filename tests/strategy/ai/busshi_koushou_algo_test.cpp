// The goods-negotiation decision: the forces it may negotiate with, the envoy it sends for each kind
// of goods, the record it commits, and the gates that stop it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/city_util.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "strategy/ai/strategy_busshi_koushou_algo.h"

namespace busshi_koushou_algo_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

constexpr int32_t kDistrict = realm::kNeighbourDistrict;  // force 1
constexpr int32_t kForce = realm::kNeighbour;
constexpr int32_t kTurn = 10;
constexpr int32_t kPurpose = 5;
constexpr uint32_t kSkillEloquence = 9;
// A game key that opens the staggered difficulty and standing gates.
constexpr int32_t kOpenGateKey = -1000;

const char* const kCommit = "CStrategyGaikouCmdCtrl::PostProcess";
// The journalled record: envoy, city, force, turns, purpose, supply kind, last word.
enum : uint32_t { kFieldEnvoy = 0, kFieldCity = 1, kFieldForce = 2, kFieldTurn = 3, kFieldPurpose = 4, kFieldSupply = 5, kFieldLast = 6 };

// The decision bound to a district, to call its steps directly.
class CKoushouProbe : public CStrategyBusshiKoushouAlgo {
public:
    void Bind(CDistrict* district) { m_pDistrict = district; }
};

class CBusshiKoushouAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        Turn(kTurn);
        GameKey(kOpenGateKey);
        m_Probe.bCreate(&m_Manager);
        m_Probe.Bind(pcDistrict(kDistrict));
    }
    // The forces force 1 may negotiate with; empty when the gates fail.
    std::vector<int32_t> Candidates() {
        EForce forces[CStrategyBaseAlgo::kGaikouForceMax];
        int32_t count = 0;
        std::vector<EPerson> envoys(CStrategyBaseAlgo::kGaikouPersonMax);
        int32_t envoyCount = 0;
        if (!m_Probe.bCheckExecute(pcForce(kForce), forces, count, envoys.data(), envoyCount)) {
            return {};
        }
        return std::vector<int32_t>(forces, forces + count);
    }
    CKoushouProbe m_Probe;
};

TEST_F(CBusshiKoushouAlgoTest, TheForcesToNegotiateWith) {
    const std::vector<int32_t> all = Candidates();
    ASSERT_EQ(all, (std::vector<int32_t>{realm::kPlayer, realm::kAlly, realm::kDistant}));

    // Not the player's force while the force may not yet talk to it.
    pcForce(kForce)->SetDiplomaPermissionTurn(1);
    EXPECT_EQ(Candidates(), (std::vector<int32_t>{realm::kAlly, realm::kDistant}));
    pcForce(kForce)->SetDiplomaPermissionTurn(0);

    // Not a force whose ruler the force's ruler hates.
    pcPerson(realm::kNeighbourSovereign)->SetHates(0, static_cast<EPerson>(realm::kDistantSovereign));
    EXPECT_EQ(Candidates(), (std::vector<int32_t>{realm::kPlayer, realm::kAlly}));
}

TEST_F(CBusshiKoushouAlgoTest, NoNegotiationWhileAnEnvoyTravelsOrForThePlayersForce) {
    Unit(5, kQuorCmdGaikou, 3, realm::kDistant, {21});
    EXPECT_TRUE(Candidates().empty());

    m_Probe.Bind(pcDistrict(realm::kPlayerAiDistrict));
    EXPECT_TRUE(Candidates().empty());
}

TEST_F(CBusshiKoushouAlgoTest, WithoutSecretPlanSevenTheDecisionDoesNothing) {
    g_GameData.cGetHisakuElement()->SetLoadedCount(7);
    ASSERT_EQ(g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(7)), nullptr);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_BUSSHI_KOUSHOU, kDistrict));
    EXPECT_TRUE(CommitNames().empty());
}

TEST_F(CBusshiKoushouAlgoTest, TheCommitCarriesTheSupplyKindOfTheGoods) {
    constexpr int32_t kEnvoy = 22;  // in city 3
    constexpr int32_t kTarget = realm::kDistant;
    const struct {
        EGaikouNaiyou eKind;
        int32_t nSupply;
    } cases[] = {
        {GAIKOU_NAIYOU_GOLD, 4},  {GAIKOU_NAIYOU_HYOUROU, 3}, {GAIKOU_NAIYOU_MEIHIN, 5},
        {GAIKOU_NAIYOU_HORYO, 0}, {GAIKOU_NAIYOU_GIHOU, 1},   {GAIKOU_NAIYOU_HEIRYOKU, 2},
        {GAIKOU_NAIYOU_DOUMEI, -1},
    };
    const int32_t turns = city_util::nGetIdouNeedTurnForGaikou(static_cast<ECity>(3), static_cast<ECity>(8), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eKind);
        g_CommitJournal.Clear();
        m_Probe.ExecuteBusshiKoushou(pcPerson(kEnvoy), pcForce(kTarget), c.eKind);
        ASSERT_EQ(CommitNames(), std::vector<std::string>{kCommit});
        EXPECT_EQ(CommitFields(0), (std::vector<int32_t>{kEnvoy, 3, kTarget, turns, kPurpose, c.nSupply, -1}));
    }
    // The envoy left in a diplomacy unit with the supply kind of the last commit.
    ASSERT_NE(pcPerson(kEnvoy)->pGetLocationActionUnit(), nullptr);
    EXPECT_EQ(pcPerson(kEnvoy)->pGetLocationActionUnit()->eGetGaikouPurpose(), kPurpose);
}

TEST_F(CBusshiKoushouAlgoTest, ACoolForceGetsTheEloquentEnvoy) {
    // Officer 21 has eloquence; 22 stands last in the list given (the provisional order).
    Person(21).Skill(kSkillEloquence, 1);
    const struct {
        EGaikouNaiyou eKind;
        int32_t nParam;
    } kinds[] = {
        {GAIKOU_NAIYOU_GOLD, 530},  {GAIKOU_NAIYOU_HYOUROU, 529}, {GAIKOU_NAIYOU_MEIHIN, 535},
        {GAIKOU_NAIYOU_HORYO, 531}, {GAIKOU_NAIYOU_GIHOU, 534},   {GAIKOU_NAIYOU_HEIRYOKU, 532},
    };
    const int32_t friendship = pcForce(realm::kDistant)->nGetFriendship(kForce);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.eKind);
        for (const bool cool : {true, false}) {
            SetParam(k.nParam, cool ? friendship + 1 : friendship);
            EPerson envoys[] = {static_cast<EPerson>(21), static_cast<EPerson>(22)};
            int32_t n = 2;
            const CPerson* envoy = m_Probe.pcDecidePerson(pcForce(kForce), pcForce(realm::kDistant), k.eKind, envoys, n,
                                                          pcPerson(22));
            ASSERT_NE(envoy, nullptr);
            EXPECT_EQ(envoy->eGetNumber(), cool ? 21 : 22);
            SetParam(k.nParam, 0);
        }
    }
}

TEST_F(CBusshiKoushouAlgoTest, AskingForGoldWithAnItemToOffer) {
    // Force 1 wants gold; every other force's seat could spare half of its gold; force 1 holds an item
    // it would hand over in exchange.
    SetParam(365, 1'000'000);  // the gold a force wants to hold
    SetParam(367, 1'000'000);  // the gold a force may hold
    SetParam(369, 50);         // the share of gold given to a force that is no ally
    SetParam(370, 50);         // to an ally
    SetParam(458, 1);          // the first demand: at most the seat's own gold
    SetParam(483, 1000);       // the least gold worth asking for
    SetParam(1176, 10);        // items ranked below this are handed over
    SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(7);
    r->Set<SItemSaveData::kNumber>(7);
    r->pbyGet<SItemSaveData::kName>()[0] = 'x';
    r->Set<SItemSaveData::kSkill>(-1);
    r->Set<SItemSaveData::kRank>(1);
    r->Set<SItemSaveData::kForce>(kForce);
    RebuildAll();
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_BUSSHI_KOUSHOU, kDistrict));
    ASSERT_EQ(CommitNames(), std::vector<std::string>{kCommit});
    const std::vector<int32_t> fields = CommitFields(0);
    EXPECT_EQ(fields[kFieldPurpose], kPurpose);
    EXPECT_EQ(fields[kFieldSupply], 4);
    EXPECT_NE(fields[kFieldForce], kForce);
    EXPECT_EQ(pcPerson(fields[kFieldEnvoy])->eGetForce(), kForce);
    // The envoy is on his way: no second negotiation next month.
    g_CommitJournal.Clear();
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_BUSSHI_KOUSHOU, kDistrict));
    EXPECT_TRUE(CommitNames().empty());

    // Without the envoy, but with more gold as the least worth asking for than any force could
    // give, the gold is given up (and nothing else is wanted).
    TearDown();
    SetUp();
    SetParam(365, 1'000'000);
    SetParam(367, 1'000'000);
    SetParam(369, 50);
    SetParam(370, 50);
    SetParam(458, 1);
    SetParam(483, 100'000);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_BUSSHI_KOUSHOU, kDistrict));
    EXPECT_TRUE(CommitNames().empty());
}

// Technologies: force 1 lags behind forces 2 and 3 in technology 0 and leads them in technology 1,
// so both would receive one of its technologies and both have one it wants; the force settled on
// is one of them, asked for what force 1 wants of it.
TEST_F(CBusshiKoushouAlgoTest, TechnologiesAreAskedOfAForceThatWouldReceiveOne) {
    for (int32_t f = 0; f <= realm::kDistant; ++f) {
        for (int32_t t = 0; t < 2; ++t) {
            pcForce(f)->SetMaxTechnologyLevel(t, 5);
        }
    }
    pcForce(kForce)->SetTechnologyLevel(0, 0);
    pcForce(kForce)->SetTechnologyLevel(1, 3);
    for (const int32_t f : {realm::kAlly, realm::kDistant}) {
        pcForce(f)->SetTechnologyLevel(0, 3);
        pcForce(f)->SetTechnologyLevel(1, 0);
    }
    pcForce(realm::kPlayer)->SetTechnologyLevel(0, 0);
    pcForce(realm::kPlayer)->SetTechnologyLevel(1, 3);
    RebuildAll();
    EForce forces[CStrategyBaseAlgo::kGaikouForceMax];
    int32_t count = 0;
    std::vector<EPerson> envoys(CStrategyBaseAlgo::kGaikouPersonMax);
    int32_t envoyCount = 0;
    ASSERT_TRUE(m_Probe.bCheckExecute(pcForce(kForce), forces, count, envoys.data(), envoyCount));
    CPerson* temp = m_Probe.pcDecideGaikouTempPerson(envoys.data(), envoyCount);
    ASSERT_NE(temp, nullptr);
    EGaikouNaiyou kind = GAIKOU_NAIYOU_NONE;
    CForce* target = m_Probe.pcDecideKibouBusshi(pcForce(kForce), forces, count, temp, kind);
    // The player's force, first in the list, neither receives nor has what force 1 wants; the draw of
    // the month picks force 3 of the two.
    ASSERT_EQ(std::vector<int32_t>(forces, forces + count), (std::vector<int32_t>{realm::kPlayer, realm::kAlly, realm::kDistant}));
    EXPECT_EQ(kind, GAIKOU_NAIYOU_GIHOU);
    EXPECT_EQ(target, pcForce(realm::kDistant));
}

}  // namespace busshi_koushou_algo_test
