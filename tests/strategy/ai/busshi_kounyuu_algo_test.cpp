// The goods-purchase decision: food before soldiers, the reserves and the gold already promised, the
// price, and districts of the player's force.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/foreigner_force.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "iminzoku_request_support.h"
#include "rules/foreigner_util.h"
#include "strategy/ai/strategy_busshi_kounyuu_algo.h"

namespace busshi_kounyuu_algo_test {

using namespace iminzoku_request_support;
namespace realm = ai_realm_fixture::realm;

constexpr int32_t kDistrict = realm::kNeighbourDistrict;  // force 1's seat
constexpr int32_t kForeigner = 1;
constexpr int32_t kPurposeSoldier = 10;
constexpr int32_t kPurposeFood = 11;
// Tuning parameters.
constexpr int32_t kParamEat = 290;  // food 100 soldiers eat a month
constexpr int32_t kParamFoodReserve = 846;
constexpr int32_t kParamSupplyFirst = 1032;  // the tribes' supply factors and bases
constexpr int32_t kParamSupplyLast = 1101;
constexpr int32_t kParamSoldierReserve = 847;
constexpr int32_t kFoodReserve = 3000;
constexpr int32_t kSoldierReserve = 4000;
constexpr int32_t kRichGold = 60000;

class CBusshiKounyuuAlgoTest : public CIminzokuRequestTest {
protected:
    void SetUp() override {
        CIminzokuRequestTest::SetUp();
        SetParam(kParamEat, 1);
        SetParam(kParamFoodReserve, kFoodReserve);
        SetParam(kParamSoldierReserve, kSoldierReserve);
        pcDistrict(kDistrict)->SetGold(kRichGold);
        // The tribes supply 100 x friendship + 100 of food and soldiers whatever the force's size.
        for (int32_t p = kParamSupplyFirst; p <= kParamSupplyLast; ++p) {
            SetParam(p, 100);
        }
    }
    // The seat holds no food: food is wanted (and soldiers are not, with nothing to feed them).
    void WantFood() { pcDistrict(kDistrict)->SetFood(0); }
    bool bRun() { return bRunDecision(COMMAND_ALGO_BUSSHI_KOUNYUU, kDistrict); }
    // The price the foreign force asks the envoy of the first commit for the purpose.
    static int32_t nPrice(int32_t purpose) {
        return foreigner_util::nCalcRequestGold(purpose, static_cast<EForeignerForce>(kForeigner),
                                                static_cast<EPerson>(CommitFields(0)[kFieldEnvoy]), nullptr);
    }
};

TEST_F(CBusshiKounyuuAlgoTest, BuysFoodWhenFoodIsWantedElseSoldiers) {
    struct SCase {
        const char* pszName;
        bool bFood;
        int32_t nPurpose;
    };
    const SCase cases[] = {{"food wanted", true, kPurposeFood}, {"only soldiers wanted", false, kPurposeSoldier}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        if (c.bFood) {
            WantFood();
        }
        ASSERT_TRUE(bRun());
        ASSERT_EQ(CommitNames(), std::vector<std::string>{kCommit});
        const std::vector<int32_t> fields = CommitFields(0);
        EXPECT_EQ(fields[kFieldPurpose], c.nPurpose);
        EXPECT_EQ(fields[kFieldForeigner], kForeigner);
        EXPECT_EQ(fields[kFieldTarget], -1);
        const CPerson* envoy = pcPerson(fields[kFieldEnvoy]);
        EXPECT_EQ(envoy->eGetForce(), realm::kNeighbour);
        // The turns are the foreign force's travel time from the envoy's city.
        const CForeignerForce* foreign =
            g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(kForeigner));
        EXPECT_EQ(fields[kFieldTurn], foreign->nCalcGaikouMoveTerm(static_cast<ECity>(fields[kFieldCity])));
        ASSERT_NE(envoy->pGetLocationActionUnit(), nullptr);
        EXPECT_EQ(envoy->pGetLocationActionUnit()->eGetGaikouPurpose(), c.nPurpose);
        // The commit counts the new request's price among the promised gold.
        EXPECT_EQ(m_Manager.m_nYoukyuuGoldSum, nPrice(c.nPurpose));
    }
}

TEST_F(CBusshiKounyuuAlgoTest, TheGoldMustCoverThePriceTheReserveAndThePromisedGold) {
    WantFood();
    ASSERT_TRUE(bRun());
    ASSERT_EQ(CommitNames().size(), 1u);
    const int32_t price = nPrice(kPurposeFood);
    ASSERT_GT(price, 0);
    struct SCase {
        const char* pszName;
        int32_t nGold;
        int32_t nPromised;
        bool bBuys;
    };
    const SCase cases[] = {
        {"exactly price and food reserve", price + kFoodReserve, 0, true},
        {"one short", price + kFoodReserve - 1, 0, false},
        {"promised gold counts", price + kFoodReserve + 500, 500, true},
        {"promised gold counts, one short", price + kFoodReserve + 499, 500, false},
        {"below both reserves", kFoodReserve - 1, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        WantFood();
        pcDistrict(kDistrict)->SetGold(c.nGold);
        m_Manager.m_nYoukyuuGoldSum = c.nPromised;
        // The run's refresh recounts the promised gold: run the slot directly.
        CStrategyBaseAlgo* decision = m_Manager.pGetAlgo(COMMAND_ALGO_BUSSHI_KOUNYUU);
        decision->Update(pcDistrict(kDistrict), nullptr, 1);
        EXPECT_EQ(CommitNames().size(), c.bBuys ? 1u : 0u);
    }
}

TEST_F(CBusshiKounyuuAlgoTest, NoPurchaseForThePlayersForceOrWithoutAForeignForce) {
    // The player's computer-run district, short of nothing the gates test, never buys.
    pcDistrict(realm::kPlayerAiDistrict)->SetGold(kRichGold);
    pcDistrict(realm::kPlayerDistrict)->SetFood(0);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_BUSSHI_KOUNYUU, realm::kPlayerAiDistrict));
    EXPECT_TRUE(CommitNames().empty());

    // An envoy already on the way to the only foreign force leaves nobody to deal with.
    WantFood();
    Unit(5, kQuorCmdGaikou, 3, CActionUnit::nCalcTargetForForeignerForce(static_cast<EForeignerForce>(kForeigner)),
         {21});
    ASSERT_TRUE(bRun());
    EXPECT_TRUE(CommitNames().empty());
}

}  // namespace busshi_kounyuu_algo_test
