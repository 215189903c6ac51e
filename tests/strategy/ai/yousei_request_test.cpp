// The joint-attack request of the sortie decision: who is asked (an ally that receives the envoy and
// would grant the request, the player's force first), who goes (from every city of the district, as
// many as the pool holds, eloquence first toward a cool ally, never one the ally's ruler hates) and
// when nothing is asked.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/item.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "strategy/ai/strategy_shutsujin_algo.h"

namespace yousei_request_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// Force 2 (city 5) asks its ally force 1, whose city 3 borders the player's city 2, to attack it.
constexpr int32_t kDistrict = realm::kAllyDistrict;
constexpr int32_t kSource = 5;
constexpr int32_t kTarget = realm::kFrontCity;
constexpr int32_t kAsked = realm::kNeighbour;
constexpr int32_t kAskedRuler = realm::kNeighbourSovereign;
constexpr int32_t kPurpose = 1;
// Officers added to force 2's city 5: the best politician and the next best.
constexpr int32_t kBest = 63;
constexpr int32_t kSecond = 64;
constexpr int32_t kEloquent = 31;
constexpr uint32_t kSkillEloquence = 9;
// An item force 2 can present in exchange.
constexpr int32_t kItem = 7;
// Tuning parameters.
constexpr int32_t kParamFriendYousei = 528;
constexpr int32_t kParamItemRankBound = 1176;

const char* const kCommit = "CStrategyGaikouCmdCtrl::PostProcess";
// The journalled record: envoy, city, force, turns, purpose, supply kind, target city.
enum : uint32_t { kFieldEnvoy = 0, kFieldCity = 1, kFieldForce = 2, kFieldTurn = 3, kFieldPurpose = 4, kFieldSupply = 5, kFieldTarget = 6 };

// The sortie decision bound to a district, to call the request directly.
class CYouseiProbe : public CStrategyShutsujinAlgo {
public:
    void Bind(CDistrict* district) { m_pDistrict = district; }
};

class CYouseiRequestTest : public CAiRealmTest {
public:
    using CAiRealmTest::pcCity;
    using CAiRealmTest::pcDistrict;
    using CAiRealmTest::pcForce;
    using CAiRealmTest::SetParam;
    using CAiRealmTest::Unit;

protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        Officer(kBest, kDistrict, kSource).Abilities(50, 50, 50, 95);
        Officer(kSecond, kDistrict, kSource).Abilities(50, 50, 50, 90);
        Person(kEloquent).Skill(kSkillEloquence, 1);
        // Force 2 holds an item it would hand over, so that the ally has something to accept.
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(kItem);
        r->Set<SItemSaveData::kNumber>(kItem);
        r->pbyGet<SItemSaveData::kName>()[0] = 'x';
        r->Set<SItemSaveData::kSkill>(-1);
        r->Set<SItemSaveData::kRank>(1);
        r->Set<SItemSaveData::kForce>(realm::kAlly);
        SetParam(kParamItemRankBound, 10);
        // Force 1's army marches on city 7, leaving city 2 free for the asked force to attack.
        pcArmy(realm::kArmy)->pGetRecord()->Set<SGunzeiSaveData::kTargetCity>(7);
        RebuildAll();
        m_Probe.bCreate(&m_Manager);
        m_Probe.Bind(pcDistrict(kDistrict));
    }
    void Ask(int32_t source = kSource, int32_t target = kTarget) {
        m_Probe.ExecuteYouseinDecideShutsujinLoopCity(pcCity(source), pcCity(target));
    }
    CYouseiProbe m_Probe;
};

TEST_F(CYouseiRequestTest, AsksTheAllyWithTheBestEnvoy) {
    Ask();
    ASSERT_EQ(CommitNames(), std::vector<std::string>{kCommit});
    const std::vector<int32_t> fields = CommitFields(0);
    EXPECT_EQ(fields[kFieldForce], kAsked);
    EXPECT_EQ(fields[kFieldPurpose], kPurpose);
    EXPECT_EQ(fields[kFieldSupply], -1);
    EXPECT_EQ(fields[kFieldTarget], kTarget);
    EXPECT_EQ(fields[kFieldEnvoy], kBest);
    EXPECT_EQ(fields[kFieldCity], kSource);
    EXPECT_EQ(fields[kFieldTurn], m_Probe.nGetIdouNeedTurn(pcCity(kSource), pcForce(kAsked)));
    // The envoy is on his way: no second request while he travels.
    g_CommitJournal.Clear();
    Ask();
    EXPECT_TRUE(CommitNames().empty());
}

TEST_F(CYouseiRequestTest, TheEnvoy) {
    struct SCase {
        const char* pszName;
        void (*pfnSet)(CYouseiRequestTest&);
        int32_t nEnvoy;
    };
    const SCase cases[] = {
        {"one the ally's ruler hates is passed over",
         [](CYouseiRequestTest&) { CAiRealmTest::pcPerson(kAskedRuler)->SetHates(0, static_cast<EPerson>(kBest)); },
         kSecond},
        {"a cool ally gets the eloquent envoy first",
         [](CYouseiRequestTest& t) { t.SetParam(kParamFriendYousei, 101); }, kEloquent},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        c.pfnSet(*this);
        Ask();
        ASSERT_EQ(CommitNames().size(), 1u);
        EXPECT_EQ(CommitFields(0)[kFieldEnvoy], c.nEnvoy);
    }
}

// The pool stops at its room: city 5 and the district's second city each list 1,300 serving
// officers, mostly the same ones (lists as a damaged realm could leave them), so the pool holds city
// 5's and only the first of the second city's, up to 1,500; the better politician listed last in the
// second city is not among them.
TEST_F(CYouseiRequestTest, ThePoolStopsAtItsRoom) {
    constexpr int32_t kSecondCity = 9;
    constexpr int32_t kListedLast = 1450;
    AddCity(kSecondCity, kDistrict);
    Link(kSource, kSecondCity);
    Officer(kListedLast, kDistrict, kSecondCity).Abilities(50, 50, 50, 99);
    RebuildAll();
    for (const int32_t c : {kSource, kSecondCity}) {
        for (int32_t p = 100; pcCity(c)->nGetStayerNum(CCity::STAYERS_GENEKI) < CCity::kStayerMax; ++p) {
            pcCity(c)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(p));
        }
    }
    Ask();
    ASSERT_EQ(CommitNames().size(), 1u);
    EXPECT_EQ(CommitFields(0)[kFieldEnvoy], kBest);
}

TEST_F(CYouseiRequestTest, NothingIsAsked) {
    struct SCase {
        const char* pszName;
        void (*pfnSet)(CYouseiRequestTest&);
    };
    const SCase cases[] = {
        {"a force already holds the force's request about the city",
         [](CYouseiRequestTest& t) {
             t.pcForce(realm::kDistant)->SetMissionClient(static_cast<EForce>(realm::kAlly));
             t.pcForce(realm::kDistant)->SetMissionCity(static_cast<ECity>(kTarget));
         }},
        {"no ally", [](CYouseiRequestTest&) { Alliance(realm::kNeighbour, realm::kAlly, 0); }},
        {"an envoy of the force travels",
         [](CYouseiRequestTest& t) { t.Unit(5, kQuorCmdGaikou, kSource, realm::kDistant, {32}); }},
        {"the ally's ruler hates every officer of the pool",
         [](CYouseiRequestTest&) {
             // Five hates cover the pool once one officer is away with the army.
             CAiRealmTest::pcPerson(33)->SetLocationGunzei(static_cast<EGunzei>(realm::kArmy));
             CPerson* ruler = CAiRealmTest::pcPerson(kAskedRuler);
             const int32_t hated[] = {kBest, kSecond, realm::kAllySovereign, 31, 32};
             for (uint32_t i = 0; i < 5; ++i) {
                 ruler->SetHates(i, static_cast<EPerson>(hated[i]));
             }
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        c.pfnSet(*this);
        Ask();
        EXPECT_TRUE(CommitNames().empty());
    }
    // A district of the player's force, though run by the computer, never asks.
    TearDown();
    SetUp();
    Alliance(realm::kPlayer, realm::kNeighbour, 12);
    m_Probe.Bind(pcDistrict(realm::kPlayerAiDistrict));
    Ask(kTarget, 8);
    EXPECT_TRUE(CommitNames().empty());
}

}  // namespace yousei_request_test
