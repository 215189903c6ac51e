// The construction decision and its commit: what the commit changes, a refused commit not counting as
// a construction, the money gate of the whole run, the shrine rule of the city pass and the type
// facilities of the general pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "strategy/ai/strategy_kensetsu_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_kensetsu_cmd_ctrl.h"

namespace kensetsu_algo_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// Force 1's computer district: cities 3 (front line), 4 and 6, eight slots each, one facility of each
// kind.
constexpr int32_t kDistrict = realm::kNeighbourDistrict;
constexpr int32_t kCity = 4;
constexpr int32_t kAcademicCity = 3;  // a type no type rule builds for
constexpr int32_t kShrineKind = 7;
constexpr int32_t kShrineDesign = 35;

const char* const kCommit = "CStrategyKensetsuCmdCtrl::PostProcess";

// Runs only the city pass or only the general pass of the decision.
class CPassOnly : public CStrategyKensetsuAlgo {
public:
    explicit CPassOnly(bool general) : m_bGeneral(general) {}
    using CStrategyBaseAlgo::Update;
    void Update(CTacMainBase* screen) override {
        static_cast<void>(screen);
        ECity list[kCityListMax];
        int32_t count = 0;
        SIncomeParam income;
        if (!bCheckCityConstruction(list, count)) {
            return;
        }
        if (m_bGeneral) {
            EasyConstruction(list, count, income);
        } else {
            CityConstruction(list, count, income);
        }
    }

private:
    bool m_bGeneral;
};

// The decision with its district set and nothing decided, for calling its passes one by one.
class CKensetsuSteps : public CStrategyKensetsuAlgo {
public:
    using CStrategyBaseAlgo::Update;
    void Update(CTacMainBase* screen) override { static_cast<void>(screen); }
};

class CKensetsuAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        for (const int32_t c : {3, 4, 6}) {
            CityType(c, kAcademicCity);
            pcCity(c)->SetSecurity(1000);
        }
        pcDistrict(kDistrict)->SetGold(CDistrict::kGoldMax);
    }
    static void CityType(int32_t c, int32_t type) {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kType>(type);
    }
    // City c gets free slots 8 .. 8 + n - 1.
    static void FreeSlots(int32_t c, int32_t n) {
        Slots(c, 8 + n);
        for (int32_t s = 8; s < 8 + n; ++s) {
            EmptyHouse(c, s);
        }
    }
    // The designs committed into city c's houses, in order.
    static std::vector<int32_t> DesignsIn(int32_t c) {
        std::vector<int32_t> designs;
        for (uint32_t i = 0; const SCommitEntry* e = g_CommitJournal.pGetEntry(i); ++i) {
            EXPECT_STREQ(e->pszCommand, kCommit);
            if (e->uiFieldNum == 3 && e->anField[1] / 12 == c) {
                designs.push_back(e->anField[2]);
            }
        }
        return designs;
    }
    void RunPass(bool general) {
        CPassOnly pass(general);
        ASSERT_TRUE(pass.bCreate(&m_Manager));
        m_Manager.UpdateEveryDistrictTempData(pcDistrict(kDistrict)->pGetForce());
        pass.Update(pcDistrict(kDistrict), nullptr, 1);
    }
};

TEST_F(CKensetsuAlgoTest, CommitPlacesTheDesignAndChargesTheDistrict) {
    struct SCase {
        int32_t nPlan;  // the force's active secret plan
        int32_t nStatus;
    };
    const SCase cases[] = {{-1, HOUSE_STATUS_BUILDING}, {CHouseDesign::kHisakuConstruction, HOUSE_STATUS_COMPLETED}};
    for (const SCase& c : cases) {
        CHouse* house = PutHouse(kCity, 0, 1, 3, HOUSE_STATUS_COMPLETED, 4);
        pcForce(realm::kNeighbour)->SetHisakuActive(static_cast<EHisaku>(c.nPlan));
        pcDistrict(kDistrict)->SetGold(5000);
        const CHouseDesign* design =
            g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(kShrineDesign));
        const int32_t cost = design->nGetKensetsuCost(pcForce(realm::kNeighbour));
        SStrategyKensetsuCmdParam param;
        param.eHouse = house->eGetNumber();
        param.nDesign = kShrineDesign;
        CStrategyKensetsuCmdCtrl::PostProcess(param);
        EXPECT_EQ(house->eGetDesign(), kShrineDesign) << c.nPlan;
        EXPECT_EQ(house->nGetStatus(), c.nStatus) << c.nPlan;
        EXPECT_EQ(house->nGetConstructCounter(), 0) << c.nPlan;
        EXPECT_EQ(pcDistrict(kDistrict)->nGetGold(), 5000 - cost) << c.nPlan;
    }
    EXPECT_EQ(g_CommitJournal.uiCountOf(kCommit), 2u);
    EXPECT_EQ(CommitFields(0), (std::vector<int32_t>{-1, kCity * 12, kShrineDesign}));
}

// The city pass's money test reads the month's balance it is given, the district's own when none:
// the gold plus the balance must reach the level-1 market's cost (100), and the gold alone that cost
// and the reserved request gold.
TEST_F(CKensetsuAlgoTest, CityPassMoneyTestReadsTheGivenBalance) {
    CPassOnly algo(false);
    ASSERT_TRUE(algo.bCreate(&m_Manager));
    m_Manager.UpdateEveryDistrictTempData(pcForce(realm::kNeighbour));
    algo.Update(pcDistrict(kDistrict), nullptr, 1);
    CDistrict* district = pcDistrict(kDistrict);
    const int32_t own = district->CalcMoneyIncomeAndExpenditure();
    ASSERT_NE(own, 0);
    struct SCase {
        int32_t nGold;
        bool bGiven;
        int32_t nBalance;
        bool bPass;
    };
    const SCase cases[] = {
        {150, true, -50, true},      {150, true, -51, false},    {99, true, 1'000, false},
        {150, false, 0, 150 + own >= 100}, {100 - own, false, 0, 100 - own >= 100},
        {99 - own, false, 0, false},
    };
    for (const SCase& c : cases) {
        district->SetGold(c.nGold);
        ECity list[CStrategyKensetsuAlgo::kCityListMax];
        int32_t count = -1;
        EXPECT_EQ(algo.bCheckCityConstruction(list, count, c.bGiven ? &c.nBalance : nullptr), c.bPass)
            << c.nGold << " " << c.bGiven << " " << c.nBalance;
        EXPECT_EQ(count > 0, c.bPass) << c.nGold;
    }
}

// The district pass asks its rule again after each construction: with the gold for one, two or three
// markets over the market rule's floor (the level-1 market's base cost and the reserved request gold),
// the rule builds that many, though four free slots and the facilities it may give up wait.
TEST_F(CKensetsuAlgoTest, DistrictPassAsksItsRuleAfterEachConstruction) {
    CKensetsuSteps algo;
    ASSERT_TRUE(algo.bCreate(&m_Manager));
    m_Manager.UpdateEveryDistrictTempData(pcForce(realm::kNeighbour));
    algo.Update(pcDistrict(kDistrict), nullptr, 1);
    SetParam(66, 1'000'000'000);  // never too rich for a market
    SetParam(71, 100'000'000);    // a gold shortage whatever is built
    SetParam(72, 100'000'000);
    CDistrict* district = pcDistrict(kDistrict);
    const CHouseDesign* market = g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(0));
    const int32_t cost = market->nGetKensetsuCost(pcForce(realm::kNeighbour));
    ASSERT_GT(cost, 0);
    for (const int32_t markets : {1, 2, 3}) {
        FreeSlots(4, 2);
        FreeSlots(6, 2);
        g_CommitJournal.Clear();
        district->SetGold(ai_realm_fixture::DesignCost(0) + m_Manager.m_nYoukyuuGoldSum + (markets - 1) * cost);
        const ECity list[] = {static_cast<ECity>(3), static_cast<ECity>(4), static_cast<ECity>(6)};
        CStrategyKensetsuAlgo::SIncomeParam income;
        district->CalcGoldIncomeAndBalance(income.nGoldIncome, income.nBalance);
        algo.DistrictConstruction(list, 3, income);
        int32_t built = 0;
        for (uint32_t i = 0; const SCommitEntry* e = g_CommitJournal.pGetEntry(i); ++i) {
            built += e->uiFieldNum == 3 && e->anField[2] == 0 ? 1 : 0;
        }
        EXPECT_EQ(built, markets);
    }
}

TEST_F(CKensetsuAlgoTest, OnlyACommitThatPlacedTheDesignCountsAsAConstruction) {
    CPassOnly algo(false);
    ASSERT_TRUE(algo.bCreate(&m_Manager));
    EmptyHouse(kCity, 7);
    struct SCase {
        int32_t nHouse, nDesign;
        bool bMade;
    };
    const SCase cases[] = {
        {kCity * 12 + 7, kShrineDesign, true},  // an empty slot gets the shrine
        {kCity * 12 + 7, kShrineDesign, false}, // already holds it: nothing changed
        {kCity * 12 + 6, -1, false},            // no design: refused
        {kCity * 12 + 6, 40, false},            // past the designs: refused
        {480, kShrineDesign, false},            // past the houses: refused
        {-1, kShrineDesign, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(algo.bCommitKensetsu(static_cast<EHouse>(c.nHouse), static_cast<EHouseDesign>(c.nDesign)), c.bMade)
            << c.nHouse << " " << c.nDesign;
    }
    // Every attempt reached the commit step.
    EXPECT_EQ(g_CommitJournal.uiCountOf(kCommit), 6u);
    EXPECT_EQ(pcHouse(kCity, 6)->eGetKind(), 6);
}

TEST_F(CKensetsuAlgoTest, ADistrictThatCannotPayALevelOneMarketBuildsNothing) {
    FreeSlots(kCity, 4);
    EmptyHouse(kCity, kShrineKind);
    pcCity(kCity)->SetSecurity(500);
    const int32_t market = ai_realm_fixture::DesignCost(0);
    struct SCase {
        int32_t nGold, nRequests;
        bool bBuilds;
    };
    const SCase cases[] = {{market - 1, 0, false}, {market + 10, 11, false}, {CDistrict::kGoldMax, 0, true}};
    for (const SCase& c : cases) {
        g_CommitJournal.Clear();
        FreeSlots(kCity, 4);
        pcDistrict(kDistrict)->SetGold(c.nGold);
        m_Manager.m_nYoukyuuGoldSum = c.nRequests;
        ASSERT_TRUE(bRunDecision(COMMAND_ALGO_KENSETSU, kDistrict));
        m_Manager.m_nYoukyuuGoldSum = 0;
        EXPECT_EQ(g_CommitJournal.uiGetCount() > 0, c.bBuilds) << c.nGold << " " << c.nRequests;
    }
}

TEST_F(CKensetsuAlgoTest, ShrineRuleOfTheCityPass) {
    struct SCase {
        bool bHasShrine;
        int32_t nSecurity, nStopAt, nFree;
        std::vector<int32_t> built;
    };
    // Shrines stop at the public order of parameter 894, except that a city without any shrine gets
    // its first one below full order; at most one per free slot here (parameter 895 is 0).
    const SCase cases[] = {
        {false, 999, 500, 2, {kShrineDesign}},
        {false, 1000, 500, 2, {}},
        {true, 600, 500, 2, {}},
        {true, 400, 500, 2, {kShrineDesign, kShrineDesign}},
        {true, 400, 500, 0, {}},
    };
    for (const SCase& c : cases) {
        g_CommitJournal.Clear();
        PutHouse(kCity, kShrineKind, kShrineKind, 1);
        if (!c.bHasShrine) {
            EmptyHouse(kCity, kShrineKind);
            Slots(kCity, 8);
        }
        FreeSlots(kCity, c.nFree);
        pcCity(kCity)->SetSecurity(c.nSecurity);
        SetParam(894, c.nStopAt);
        RunPass(false);
        EXPECT_EQ(DesignsIn(kCity), c.built) << c.bHasShrine << " " << c.nSecurity << " " << c.nFree;
    }
}

TEST_F(CKensetsuAlgoTest, GeneralPassBuildsTheCityTypesFacility) {
    struct SCase {
        int32_t nType;
        std::vector<int32_t> built;
    };
    // A commercial city builds only markets, an agricultural one fields, a large city of a small
    // computer force markets; other cities pass over workshops (parameter 896 is 0) and plot offices
    // (no recovery margin) to shrines.
    const SCase cases[] = {
        {2, {0, 0}},
        {1, {5, 5}},
        {0, {0, 0}},
        {kAcademicCity, {kShrineDesign, kShrineDesign}},
    };
    for (const SCase& c : cases) {
        g_CommitJournal.Clear();
        FreeSlots(kCity, 2);
        CityType(kCity, c.nType);
        RunPass(true);
        const std::vector<int32_t> built = DesignsIn(kCity);
        ASSERT_GE(built.size(), 2u) << c.nType;
        EXPECT_EQ(std::vector<int32_t>(built.begin(), built.begin() + 2), c.built) << c.nType;
    }
}

TEST_F(CKensetsuAlgoTest, MikomiNeedsFewLacksTwelveSlotsOrARichTypeWithAQuietCity) {
    CPassOnly algo(false);
    ASSERT_TRUE(algo.bCreate(&m_Manager));
    m_Manager.UpdateEveryDistrictTempData(pcForce(realm::kNeighbour));
    struct SCase {
        int32_t nType, nSlots;
        int32_t lack[8];
        bool bExpected;
    };
    const SCase cases[] = {
        {kAcademicCity, 8, {1, 0, 0, 0, 0, 0, 0, 0}, true},
        {kAcademicCity, 12, {2, 2, 0, 0, 0, 0, 0, 0}, true},
        {kAcademicCity, 8, {2, 0, 0, 0, 0, 0, 0, 0}, false},
        {2, 8, {2, 0, 0, 0, 0, 0, 0, 0}, true},  // force 1 holds cities off the front line
    };
    for (const SCase& c : cases) {
        CityType(kCity, c.nType);
        Slots(kCity, c.nSlots);
        EXPECT_EQ(algo.bCheckMikomiAquireCityTech(pcCity(kCity), c.lack), c.bExpected) << c.nType << " " << c.nSlots;
    }
    EXPECT_FALSE(algo.bCheckMikomiAquireCityTech(nullptr, cases[0].lack));
}

TEST_F(CKensetsuAlgoTest, ReplacingAMarketOrFieldRefreshesTheIncomeRecord) {
    CPassOnly algo(false);
    ASSERT_TRUE(algo.bCreate(&m_Manager));
    m_Manager.UpdateEveryDistrictTempData(pcForce(realm::kNeighbour));
    algo.Update(pcDistrict(kDistrict), nullptr, 1);
    constexpr int32_t kStale = 123456;
    struct SCase {
        int32_t nKind;  // the one facility that may be given up; every other slot holds a shrine
        bool bGold, bFood;
    };
    const SCase cases[] = {{0, true, false}, {1, false, true}, {6, false, false}};
    for (const SCase& c : cases) {
        for (int32_t s = 0; s < 8; ++s) {
            PutHouse(kCity, s, kShrineKind, 1);
        }
        PutHouse(kCity, 0, c.nKind, 1);
        CStrategyKensetsuAlgo::SIncomeParam income{kStale, kStale, kStale};
        const CHouseDesign* shrine =
            g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(kShrineDesign));
        ASSERT_TRUE(algo.bExecuteCityConstruction(pcCity(kCity), pcForce(realm::kNeighbour), shrine, 0, &income))
            << c.nKind;
        EXPECT_EQ(pcHouse(kCity, 0)->eGetDesign(), kShrineDesign) << c.nKind;
        const CDistrict* district = pcDistrict(kDistrict);
        EXPECT_EQ(income.nBalance, c.bGold ? district->CalcMoneyIncomeAndExpenditure() : kStale) << c.nKind;
        EXPECT_EQ(income.nGoldIncome, c.bGold ? district->CalcDistrictIncome(static_cast<EProductionType>(0)) : kStale)
            << c.nKind;
        EXPECT_EQ(income.nFoodIncome, c.bFood ? district->CalcDistrictIncome(static_cast<EProductionType>(1)) : kStale)
            << c.nKind;
    }
    // Nothing to give up (every slot already a shrine): no construction.
    PutHouse(kCity, 0, kShrineKind, 1);
    const CHouseDesign* shrine =
        g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(kShrineDesign));
    EXPECT_FALSE(algo.bExecuteCityConstruction(pcCity(kCity), pcForce(realm::kNeighbour), shrine, 0, nullptr));
}

}  // namespace kensetsu_algo_test
