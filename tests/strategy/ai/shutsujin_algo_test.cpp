// The sortie decision: its gates, the way and order of its sorties, the commit that makes the army,
// the cities held back, its strength estimates and judgements, and the bad city numbers records may
// hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai_realm_fixture.h"
#include "hisaku_points_support.h"
#include "shutsujin_test_support.h"
#include "gamedata/game_block.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "strategy/ai/strategy_shutsujin_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "strategy/commands/strategy_zetsudou.h"

namespace shutsujin_algo_test {

namespace realm = ai_realm_fixture::realm;

const char* const kCommit = shutsujin_test_support::kSortieCommit;
// The record's words: six units of four, then source, target, reinforcing city, ..., reserve (32),
// ..., strategist (36).
constexpr uint32_t kFieldSource = 24;
constexpr uint32_t kFieldTarget = 25;
constexpr uint32_t kFieldReinforce = 26;
constexpr uint32_t kFieldReserve = 32;

// The player's computer-run district 1 (cities 2 and 7) sends its front city 2 against force 1's
// city 3; force 1's district 2 (cities 3, 4, 6) faces it.
constexpr int32_t kDistrict = realm::kPlayerAiDistrict;
constexpr int32_t kSource = realm::kFrontCity;
constexpr int32_t kTarget = 3;
constexpr int32_t kTurn = 10;

class CShutsujinAlgoTest : public shutsujin_test_support::CSortieRealmTest {
public:
    void Param(int32_t id, int32_t value) { SetParam(id, value); }

protected:
    void SetUp() override {
        CSortieRealmTest::SetUp();
        SortieMonthAndParams(kTurn);
        m_Algo.bCreate(&m_Manager);
        // The estimates read the district the decision last ran for: one run that stops at its
        // food gate.
        const int32_t food = pcDistrict(kDistrict)->nGetFood();
        pcDistrict(kDistrict)->SetFood(0);
        m_Algo.CStrategyBaseAlgo::Update(pcDistrict(kDistrict), nullptr, 1);
        pcDistrict(kDistrict)->SetFood(food);
    }

    bool bRun(int32_t d = kDistrict) { return bRunDecision(COMMAND_ALGO_SHUTSUJIN, d); }
    // The sorties committed as (source, target) pairs, in order.
    static std::vector<std::pair<int32_t, int32_t>> Sorties() {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (uint32_t i = 0; const SCommitEntry* e = g_CommitJournal.pGetEntry(i); ++i) {
            if (std::string(e->pszCommand) == kCommit) {
                out.emplace_back(e->anField[kFieldSource], e->anField[kFieldTarget]);
            }
        }
        return out;
    }
    static void Level(int32_t level) { g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(level); }
    static void Plan(int32_t d, int32_t plan, int32_t target) {
        SDistrictSaveData* r = pcDistrict(d)->pGetRecord();
        r->Set<SDistrictSaveData::kPlan>(plan);
        r->Set<SDistrictSaveData::kPlanTarget>(target);
    }
    static void ChangeTurn(int32_t c, int32_t turn) {
        pcCity(c)->pGetRecord()->Set<SCitySaveData::kDistrictChangeTurn>(turn);
    }
    static void PermitTurn(int32_t c, int32_t turn) {
        pcCity(c)->pGetRecord()->Set<SCitySaveData::kAiPermitTurn>(turn);
    }
    // Officer 18 of the district's interior city 7 travels to force f as an envoy for purpose.
    static void Envoy(int32_t f, int32_t purpose) {
        Unit(5, kQuorCmdGaikou, 7, f, {18})->pGetRecord()->Set<SActionUnitSaveData::kPurpose>(purpose);
    }
    // Force f under plan 6 run by force 3.
    static void CutOff(int32_t f) { hisaku_points_support::CutOffSupply(f, realm::kDistant); }

    CStrategyShutsujinAlgo m_Algo;
};

// ---- the sortie and its commit ----

TEST_F(CShutsujinAlgoTest, ASortieCommitsTheArmyTakesItsSoldiersAndHoldsTheSourceThisMonth) {
    const int32_t soldiersBefore = pcCity(kSource)->nGetSoldier();
    const int32_t foodBefore = pcDistrict(kDistrict)->nGetFood();
    ASSERT_TRUE(bRun());

    ASSERT_EQ(Sorties(), (std::vector<std::pair<int32_t, int32_t>>{{kSource, kTarget}}));
    const std::vector<int32_t> fields = CommitFields(0);
    ASSERT_EQ(fields.size(), SStrategyShutsujinCmdParam::kWordNum);
    // One unit (two officers on duty, one stays), no reinforcing city (city 7 is no neighbour of 3).
    EXPECT_NE(fields[0], -1);
    EXPECT_EQ(fields[4], -1);
    EXPECT_EQ(fields[kFieldReinforce], -1);
    for (uint32_t w = kFieldReinforce + 1; w < kFieldReserve; ++w) {
        EXPECT_EQ(fields[w], -1) << "word " << w;
    }
    // The army marches from 2 on 3 with what it took.
    const CGunzei* army = nullptr;
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        const CGunzei* a = pcArmy(g);
        if (a->IsUsed() && a->eGetCity() == kSource) {
            army = a;
        }
    }
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->eGetTargetCity(), kTarget);
    const int32_t taken = fields[2] + fields[kFieldReserve];
    EXPECT_GT(taken, 0);
    EXPECT_EQ(pcCity(kSource)->nGetSoldier(), soldiersBefore - taken);
    EXPECT_LT(pcDistrict(kDistrict)->nGetFood(), foodBefore);
    // The source has acted this month.
    EXPECT_EQ(pcCity(kSource)->nGetAiPermitTurn(), kTurn);
}

// ---- gates ----

TEST_F(CShutsujinAlgoTest, GatesOfTheRunAndOfTheSourceCity) {
    struct SCase {
        const char* pszWhat;
        void (*pfnSet)(CShutsujinAlgoTest&);
        bool bSortie;
    };
    const SCase cases[] = {
        {"as built", [](CShutsujinAlgoTest&) {}, true},
        {"food 20,000", [](CShutsujinAlgoTest&) { pcDistrict(kDistrict)->SetFood(20'000); }, true},
        {"food 19,999", [](CShutsujinAlgoTest&) { pcDistrict(kDistrict)->SetFood(19'999); }, false},
        {"plan 2 (no conquest)", [](CShutsujinAlgoTest&) { Plan(kDistrict, 2, -1); }, false},
        {"plan 3 (subjugation only)", [](CShutsujinAlgoTest&) { Plan(kDistrict, 3, -1); }, false},
        {"plan 1 on the target", [](CShutsujinAlgoTest&) { Plan(kDistrict, 1, kTarget); }, true},
        {"plan 1 on another city", [](CShutsujinAlgoTest&) { Plan(kDistrict, 1, 4); }, false},
        {"wake turn not reached",
         [](CShutsujinAlgoTest& t) { t.Param(111, 11); }, false},  // rating 3: 11 + 0 > 10
        {"wake turn reached", [](CShutsujinAlgoTest& t) { t.Param(111, 10); }, true},
        {"source held back", [](CShutsujinAlgoTest&) { PermitTurn(kSource, kTurn + 1); }, false},
        {"source may act", [](CShutsujinAlgoTest&) { PermitTurn(kSource, kTurn); }, true},
        {"too few soldiers", [](CShutsujinAlgoTest& t) { t.Param(94, 30'001); }, false},
        {"request target next to the source",
         [](CShutsujinAlgoTest&) { pcForce(realm::kPlayer)->SetMissionCity(static_cast<ECity>(kTarget)); }, false},
        {"source under the supply cut", [](CShutsujinAlgoTest&) { CutOff(realm::kPlayer); }, false},
        {"target under the supply cut", [](CShutsujinAlgoTest&) { CutOff(realm::kNeighbour); }, true},
        // An envoy of the force from its interior city 7: one seeking an alliance with (or a surrender
        // of) the target's force holds the sortie back; one to another force, or on other business,
        // does not.
        {"envoy for an alliance with the target's force", [](CShutsujinAlgoTest&) { Envoy(realm::kNeighbour, 0); },
         false},
        {"envoy for a surrender of the target's force", [](CShutsujinAlgoTest&) { Envoy(realm::kNeighbour, 3); },
         false},
        {"envoy to another force", [](CShutsujinAlgoTest&) { Envoy(realm::kDistant, 0); }, true},
        {"envoy on other business", [](CShutsujinAlgoTest&) { Envoy(realm::kNeighbour, 1); }, true},
    };
    for (const SCase& c : cases) {
        TearDown();
        SetUp();
        c.pfnSet(*this);
        ASSERT_TRUE(bRun());
        EXPECT_EQ(!Sorties().empty(), c.bSortie) << c.pszWhat;
    }
}

TEST_F(CShutsujinAlgoTest, ASourceWithOneOfficerOnDutyStaysHome) {
    Person(15).Location(7);
    RebuildAll();
    ASSERT_TRUE(bRun());
    EXPECT_TRUE(Sorties().empty());
}

// City numbers read from records: outside 0..39 they name no city.
TEST_F(CShutsujinAlgoTest, BadDesignatedAndRequestedCitiesCountAsNone) {
    for (const int32_t bad : {40, 127, -2}) {
        TearDown();
        SetUp();
        Plan(kDistrict, 1, bad);
        pcForce(realm::kPlayer)->pGetRecord2()->Set<SForceSaveData2::kMissionCity>(bad);
        pcForce(realm::kNeighbour)->pGetRecord2()->Set<SForceSaveData2::kMissionClient>(realm::kPlayer);
        pcForce(realm::kNeighbour)->pGetRecord2()->Set<SForceSaveData2::kMissionCity>(bad);
        ASSERT_TRUE(bRun());
        EXPECT_EQ(Sorties(), (std::vector<std::pair<int32_t, int32_t>>{{kSource, kTarget}})) << bad;
    }
}

// ---- estimates ----

TEST_F(CShutsujinAlgoTest, TheOrdinaryJudgementsThresholdIsHeldBetweenParameter94AndDefencePlus50000) {
    SetParam(94, 5000);
    SetParam(87, 150);
    CCity* S = pcCity(kSource);
    CCity* T = pcCity(kTarget);
    struct SCase {
        int32_t nDefence, nAttack;
        bool bGo;
    };
    // ratio 150 (the rating term is 0 for the target's force): threshold = defence x 1.5 within
    // [5,000, defence + 50,000].
    const SCase cases[] = {
        {1000, 4999, false},    {1000, 5000, true},     // 1,500 is below the floor
        {20000, 29999, false},  {20000, 30000, true},   // 30,000 inside
        {200000, 249999, false}, {200000, 250000, true},  // 300,000 above defence + 50,000
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(m_Algo.bShutsujinTuujouHantei(S, T, c.nAttack, c.nDefence), c.bGo) << c.nDefence << " " << c.nAttack;
    }
    // Against the union's target force a member uses parameter 89 alone.
    SetParam(89, 50);
    pcForce(realm::kPlayer)->SetUnionMember(true);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(realm::kNeighbour);
    EXPECT_TRUE(m_Algo.bShutsujinTuujouHantei(S, T, 10000, 20000));
    EXPECT_FALSE(m_Algo.bShutsujinTuujouHantei(S, T, 9999, 20000));
    EXPECT_FALSE(m_Algo.bShutsujinTuujouHantei(nullptr, T, 1'000'000, 0));
}

TEST_F(CShutsujinAlgoTest, MarginAndRecoveringWoundedTests) {
    SetParam(772, 120);
    EXPECT_TRUE(m_Algo.bCheckYoyuu(1200, 1000));
    EXPECT_FALSE(m_Algo.bCheckYoyuu(1199, 1000));
    // Products past 2^31 do not wrap.
    EXPECT_FALSE(m_Algo.bCheckYoyuu(2'000'000'000, 1'900'000'000));

    SetParam(770, 500);
    SetParam(773, 0);
    CCity* T = pcCity(kTarget);
    T->SetWoundSoldier(499);
    EXPECT_FALSE(m_Algo.bCheckDokusen(T, 1000));
    T->SetWoundSoldier(500);
    EXPECT_TRUE(m_Algo.bCheckDokusen(T, 1000));
    EXPECT_FALSE(m_Algo.bCheckDokusen(T, 25000 * 120 / 100 + 1'000'000));
    EXPECT_FALSE(m_Algo.bCheckDokusen(nullptr, 0));
}

TEST_F(CShutsujinAlgoTest, RatingCapsAndSoldiersKeptAtHome) {
    SetParam(643, 111);
    SetParam(644, 222);
    SetParam(645, 333);
    SetParam(637, 777);
    // The player's force is rated 3: 500,000 against a force at least two thirds its size.
    pcCity(0)->SetSoldier(0);
    pcCity(1)->SetSoldier(0);
    pcCity(2)->SetSoldier(10'000);
    pcCity(7)->SetSoldier(0);
    EXPECT_EQ(m_Algo.nGetKakudukeMaxSenryoku(static_cast<EForce>(realm::kPlayer), static_cast<EForce>(realm::kNeighbour)),
              500'000);
    pcCity(2)->SetSoldier(999'999);
    EXPECT_EQ(m_Algo.nGetKakudukeMaxSenryoku(static_cast<EForce>(realm::kPlayer), static_cast<EForce>(realm::kNeighbour)),
              777);
    EXPECT_EQ(m_Algo.nGetKakudukeMaxSenryoku(static_cast<EForce>(realm::kPlayer), static_cast<EForce>(40)), 500'000);

    // With no enemy around, or the target the only one, parameter 31 soldiers stay.
    SetParam(31, 4321);
    ECity alert[CCity::kCityNum] = {static_cast<ECity>(kTarget)};
    EXPECT_EQ(m_Algo.nGetStandHeiryoku(pcCity(kSource), pcCity(kTarget), alert, 0), 4321);
    EXPECT_EQ(m_Algo.nGetStandHeiryoku(pcCity(kSource), pcCity(kTarget), alert, 1), 4321);

    // Watching another enemy city, the share kept (parameters 84 and 85 a rating point, 86 at least)
    // of its soldiers is held to the rating's cap: the player's force, rated 3 and far the larger,
    // keeps parameter 637 soldiers however many it watches.
    SetParam(84, 100);
    SetParam(85, 0);
    SetParam(86, 0);
    pcCity(7)->SetSoldier(999'999);
    alert[0] = static_cast<ECity>(7);
    EXPECT_EQ(m_Algo.nGetStandHeiryoku(pcCity(kSource), pcCity(kTarget), alert, 1), 777);
}

TEST_F(CShutsujinAlgoTest, TheDefenceAddsTheTargetsBestHelperOwnHelpWithinTheTargetsFoodAnAllysBeyondIt) {
    CCity* S = pcCity(kSource);
    CCity* T = pcCity(kTarget);
    CCity* reinforceCity = nullptr;
    CCity* helpCity = nullptr;
    int32_t reinforce = -1;
    int32_t helpNow = 0;
    int32_t helpCut = 0;
    // City 3's other neighbour, 4, is force 1's own: it helps with what its officers lead out, at most
    // its soldiers. The attacker has no city of its own next to 3 beside the source.
    m_Algo.GetReinforceHeiryokuAndDefenceHeiryoku(S, T, reinforceCity, reinforce, helpCity, helpNow, helpCut);
    EXPECT_EQ(reinforceCity, nullptr);
    EXPECT_EQ(reinforce, 0);
    ASSERT_EQ(helpCity, pcCity(4));
    EXPECT_EQ(helpNow, pcCity(4)->nGetShutsujinableNum(0));
    ASSERT_GT(helpNow, 0);

    const EForce own = static_cast<EForce>(realm::kNeighbour);
    const EForce ally = static_cast<EForce>(realm::kAlly);
    const EForce none = static_cast<EForce>(-1);
    int32_t cut = 0;
    const int32_t alone = m_Algo.nGetDefenceSenryoku(S, T, none, 0, 0, cut);
    ASSERT_GT(alone, 0);
    // With food to spare the help adds in full, of the target's force or of an ally.
    EXPECT_EQ(m_Algo.nGetDefenceSenryoku(S, T, own, helpNow, 0, cut), alone + helpNow);
    EXPECT_EQ(cut, alone);
    EXPECT_EQ(m_Algo.nGetDefenceSenryoku(S, T, ally, helpNow, helpNow / 2, cut), alone + helpNow);
    EXPECT_EQ(cut, alone + helpNow / 2);
    // On an empty store the target's own help eats from the same food and adds nothing beyond what it
    // feeds; an ally's help comes on top of it.
    pcDistrict(realm::kNeighbourDistrict)->SetFood(0);
    const int32_t fed = m_Algo.nGetDefenceSenryoku(S, T, none, 0, 0, cut);
    EXPECT_LT(fed, alone);
    EXPECT_EQ(m_Algo.nGetDefenceSenryoku(S, T, own, helpNow, 0, cut), fed);
    EXPECT_EQ(m_Algo.nGetDefenceSenryoku(S, T, ally, helpNow, 0, cut), fed + helpNow);
}

TEST_F(CShutsujinAlgoTest, AHelperNeedsTwiceParameter31SoldiersAndTheTargetsForceOrItsAlly) {
    CCity* S = pcCity(kSource);
    struct SCase {
        const char* pszWhat;
        int32_t nTarget, nCity3Soldiers, nCity4Soldiers, nCity5Soldiers, nAllianceMonths;
        int32_t nHelper;   // -1: none
        int32_t nHelpNow;  // -1: the helper's own capacity
    };
    // Parameter 31 is 100; under the supply cut an officer leads out 5,000. Target 3's only possible
    // helper is 4; target 4's are 3 (its force's) and 5 (its ally's); a city of a few hundred soldiers
    // sends them all.
    SetParam(490, 5000);
    constexpr int32_t kMonths = realm::kAllianceMonths;
    const SCase cases[] = {
        {"one soldier short", kTarget, 25000, 199, 15000, kMonths, -1, 0},
        {"twice parameter 31", kTarget, 25000, 200, 15000, kMonths, 4, 200},
        {"the ally's city sends more", 4, 300, 12000, 15000, kMonths, 5, -1},
        {"the own city sends more", 4, 25000, 12000, 300, kMonths, 3, -1},
        {"no ally once the alliance ends", 4, 300, 12000, 15000, 0, 3, 300},
    };
    for (const SCase& c : cases) {
        pcCity(3)->SetSoldier(c.nCity3Soldiers);
        pcCity(4)->SetSoldier(c.nCity4Soldiers);
        pcCity(5)->SetSoldier(c.nCity5Soldiers);
        Alliance(realm::kNeighbour, realm::kAlly, c.nAllianceMonths);
        CCity* reinforceCity = nullptr;
        CCity* helpCity = nullptr;
        int32_t reinforce = 0;
        int32_t helpNow = 0;
        int32_t helpCut = 0;
        m_Algo.GetReinforceHeiryokuAndDefenceHeiryoku(S, pcCity(c.nTarget), reinforceCity, reinforce, helpCity,
                                                      helpNow, helpCut);
        if (c.nHelper < 0) {
            EXPECT_EQ(helpCity, nullptr) << c.pszWhat;
        } else {
            ASSERT_NE(helpCity, nullptr) << c.pszWhat;
            EXPECT_EQ(helpCity->eGetNumber(), c.nHelper) << c.pszWhat;
        }
        const int32_t expected = c.nHelpNow >= 0 ? c.nHelpNow : pcCity(c.nHelper)->nGetShutsujinableNum(0);
        EXPECT_EQ(helpNow, expected) << c.pszWhat;
    }
    // The city named is the best helper as valued under the cut, even when another city helps most
    // now: with no officer leading anyone out under the cut, cities 3 and 5 tie at 0 and the lower
    // number is named, while the help now stays city 5's.
    SetParam(490, 0);
    Alliance(realm::kNeighbour, realm::kAlly, realm::kAllianceMonths);
    CCity* reinforceCity = nullptr;
    CCity* helpCity = nullptr;
    int32_t reinforce = 0;
    int32_t helpNow = 0;
    int32_t helpCut = -1;
    m_Algo.GetReinforceHeiryokuAndDefenceHeiryoku(S, pcCity(4), reinforceCity, reinforce, helpCity, helpNow, helpCut);
    EXPECT_EQ(helpCity, pcCity(3));
    EXPECT_EQ(helpNow, pcCity(5)->nGetShutsujinableNum(0));
    EXPECT_EQ(helpCut, 0);
}

TEST_F(CShutsujinAlgoTest, ALoneAttackerMobilisesAtLeastParameter1172Reserves) {
    SetParam(53, 0);
    SetParam(1172, 7000);
    CCity* S = pcCity(kSource);
    CCity* T = pcCity(kTarget);
    // City 3's other neighbour, 4, is force 1's own: city 2 attacks alone.
    const int32_t alone = m_Algo.nGetMaxDouinHeiryoku(S, S, T, 0);
    EXPECT_GE(alone, 7000);
    // Once the player's force also holds city 4, the bonus is gone.
    SetParam(1172, 0);
    EXPECT_LT(m_Algo.nGetMaxDouinHeiryoku(S, S, T, 0), alone);
    EXPECT_EQ(m_Algo.nGetMaxDouinHeiryoku(nullptr, S, T, 0), 0);
}

// ---- the commit's supply test ----

TEST_F(CShutsujinAlgoTest, TheCommitsSupplyTestByKindOfSortie) {
    CutOff(realm::kNeighbour);
    const CCity* cut = pcCity(3);
    const CCity* free = pcCity(kSource);
    struct SCase {
        const CCity* pFrom;
        const CCity* pTarget;
        ETypeShutsuzin eType;
        bool bCut;
    };
    const SCase cases[] = {
        {cut, free, SHUTSUZIN_SHUTSUJIN, true},       {free, cut, SHUTSUZIN_SHUTSUJIN, false},
        {cut, free, SHUTSUZIN_ENGUN, true},           {cut, free, SHUTSUZIN_GEIGEKI, false},
        {free, cut, SHUTSUZIN_GEIGEKI_ENGUN, true},   {cut, free, SHUTSUZIN_GEIGEKI_ENGUN, true},
        {free, free, SHUTSUZIN_GEIGEKI_ENGUN, false}, {cut, cut, SHUTSUZIN_ALL_CITIES, false},
        // A missing city: no cut in type 3 whatever the other, none in types 0 and 1 from nowhere.
        {nullptr, nullptr, SHUTSUZIN_GEIGEKI_ENGUN, false}, {nullptr, cut, SHUTSUZIN_GEIGEKI_ENGUN, false},
        {cut, nullptr, SHUTSUZIN_GEIGEKI_ENGUN, false},     {nullptr, cut, SHUTSUZIN_SHUTSUJIN, false},
        {cut, nullptr, SHUTSUZIN_SHUTSUJIN, true},          {nullptr, cut, SHUTSUZIN_ENGUN, false},
        {cut, nullptr, SHUTSUZIN_GEIGEKI, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(bZetsudouEnabled(c.pFrom, c.pTarget, c.eType), c.bCut) << c.eType;
    }
}

// ---- secret plans and proposals before a sortie ----

TEST_F(CShutsujinAlgoTest, PlansAreNeverTriedByThePlayersDistrictForOccupationsOrWithAnArmyOut) {
    EXPECT_FALSE(m_Algo.bCheckHisakuCommon(pcForce(realm::kPlayer), SHUTSUJIN_METHOD_TSUUJOU));
    EXPECT_FALSE(m_Algo.bCheckHisakuCommon(nullptr, SHUTSUJIN_METHOD_TSUUJOU));
    // Force 1's computer district, its army in the field.
    CStrategyShutsujinAlgo algo;
    algo.bCreate(&m_Manager);
    pcDistrict(realm::kNeighbourDistrict)->SetFood(0);
    algo.CStrategyBaseAlgo::Update(pcDistrict(realm::kNeighbourDistrict), nullptr, 1);
    CForce* force = pcForce(realm::kNeighbour);
    for (const EShutsujinMethod method : {SHUTSUJIN_METHOD_SENRYOU, SHUTSUJIN_METHOD_JAKU, SHUTSUJIN_METHOD_TSUUJOU}) {
        EXPECT_FALSE(algo.bCheckHisakuCommon(force, method)) << method;
    }
    int32_t n = -1;
    EPerson officers[3];
    EKensakuKind kinds[3];
    int32_t values[3][3];
    EXPECT_FALSE(algo.bCheckKensakuCommon(force, SHUTSUJIN_METHOD_JAKU, n, officers, kinds, values[0], values[1],
                                          values[2]));
    EXPECT_EQ(n, 0);
}

TEST_F(CShutsujinAlgoTest, TheSupplyCutIsWorthItOnlyWhenItTakesEnoughHelpAway) {
    SetParam(1164, 3000);
    SetParam(772, 120);
    EPerson executors[CForce::kHisakuNum];
    int32_t costs[CForce::kHisakuNum] = {};
    for (EPerson& e : executors) {
        e = static_cast<EPerson>(-1);
    }
    CCity* S = pcCity(kSource);
    CCity* T = pcCity(kTarget);
    auto worth = [&](int32_t attack, int32_t helpNow, int32_t helpCut) {
        return m_Algo.bCheckZetsudou(S, T, nullptr, executors, costs, attack, 10000, 7000, helpNow, helpCut);
    };
    EXPECT_FALSE(worth(5000, 5000, 1000));  // nobody to carry it out
    executors[6] = static_cast<EPerson>(realm::kPlayerRuler);
    EXPECT_TRUE(worth(5000, 5000, 2000));
    EXPECT_FALSE(worth(5000, 5000, 2001));   // takes 2,999 soldiers of help away
    EXPECT_FALSE(worth(12000, 5000, 2000));  // the attack has its margin already
    CutOff(realm::kNeighbour);
    EXPECT_FALSE(worth(5000, 5000, 2000));  // already under the cut
}

TEST_F(CShutsujinAlgoTest, TheSpecialWoundedTestWeighsTheSourcesWoundedAndItsCommanders) {
    SetParam(508, 50);
    SetParam(801, 1000);
    SetParam(794, 500);
    CCity* S = pcCity(kSource);
    // Two officers on duty: the one who commands most counts.
    const int32_t top = m_Algo.nCalcTotalShikiHeiryoku(S, 1);
    ASSERT_GT(top, 0);
    S->SetWoundSoldier(1999);  // half of it is below 1,000
    EXPECT_FALSE(m_Algo.bCheckYoushuuTokushuKensaku(S, 0, 1));
    S->SetWoundSoldier(2000);
    EXPECT_TRUE(m_Algo.bCheckYoushuuTokushuKensaku(S, top - 501, 1));
    EXPECT_FALSE(m_Algo.bCheckYoushuuTokushuKensaku(S, top - 500, 1));
    // Not plain: each commander counts 794 more.
    EXPECT_TRUE(m_Algo.bCheckYoushuuTokushuKensaku(S, top - 1, 0));
    EXPECT_FALSE(m_Algo.bCheckYoushuuTokushuKensaku(nullptr, 0, 1));
    EXPECT_FALSE(m_Algo.bCheckDice(static_cast<EHisaku>(6), 0, S, pcCity(kTarget), 0, 0, 0));
}

// ---- the computer's protections of the player and the order of its sources ----

TEST_F(CShutsujinAlgoTest, AtTheEasiestLevelThePlayersNewCityAndLastCityAreSpared) {
    struct SCase {
        int32_t nLevel, nChangeTurn;
        bool bLastCity;
        bool bSortie;
    };
    const SCase cases[] = {
        {0, kTurn, false, false},    {0, kTurn - 1, false, false}, {0, kTurn - 2, false, true},
        {1, kTurn, false, true},     {0, kTurn - 5, true, false},  {1, kTurn - 5, true, true},
    };
    for (const SCase& c : cases) {
        TearDown();
        SetUp();
        DisbandArmy();
        if (c.bLastCity) {
            // The player keeps city 2 only: his other cities go to force 3's district.
            for (const int32_t city : {0, 1, 7}) {
                pcCity(city)->SetDistrict(static_cast<EDistrict>(realm::kDistantDistrict));
            }
            RebuildAll();
        }
        Level(c.nLevel);
        ChangeTurn(kSource, c.nChangeTurn);
        ASSERT_TRUE(bRun(realm::kNeighbourDistrict));
        const std::vector<std::pair<int32_t, int32_t>> sorties = Sorties();
        EXPECT_EQ(!sorties.empty() && sorties[0] == std::make_pair(3, kSource), c.bSortie)
            << "level " << c.nLevel << ", change turn " << c.nChangeTurn << ", last city " << c.bLastCity;
    }
}

// ---- target order, the way of the sortie, holding back ----

TEST_F(CShutsujinAlgoTest, TargetsAreOrderedRequestedFirstThenAloneThenWeakestThenLowest) {
    ECity map[CStrategyShutsujinAlgo::kCityNum];
    for (ECity& m : map) {
        m = static_cast<ECity>(-1);
    }
    CForce* force = pcForce(realm::kPlayer);
    // Cities 3 and 4 (force 1) and 8 (force 3), each next to a city of force 1.
    pcCity(3)->SetSoldier(9000);
    pcCity(4)->SetSoldier(8000);
    pcCity(8)->SetSoldier(100);
    ECity targets[CStrategyShutsujinAlgo::kTargetNum] = {static_cast<ECity>(3), static_cast<ECity>(8),
                                                        static_cast<ECity>(4)};
    int32_t count = 3;
    ASSERT_TRUE(m_Algo.bDecideTargetLoopCity(force, targets, count, map));
    EXPECT_EQ(targets[count - 1], 8);  // each borders another city of an enemy of force 0: fewest soldiers
    // An ally asked to attack 4: it comes first.
    map[5] = static_cast<ECity>(4);
    ASSERT_TRUE(m_Algo.bDecideTargetLoopCity(force, targets, count, map));
    EXPECT_EQ(targets[count - 1], 4);
    count = 0;
    EXPECT_FALSE(m_Algo.bDecideTargetLoopCity(force, targets, count, map));
}

TEST_F(CShutsujinAlgoTest, TheWayOfTheSortie) {
    SetParam(636, 2);
    ECity map[CStrategyShutsujinAlgo::kCityNum];
    for (ECity& m : map) {
        m = static_cast<ECity>(-1);
    }
    CCity* S = pcCity(kSource);
    CCity* T = pcCity(kTarget);
    CCity* ally = nullptr;
    auto way = [&](int32_t attack, int32_t defence) {
        return m_Algo.eDecideShutsujinLoopCity(map, S, T, nullptr, 0, nullptr, 0, attack, attack, defence, 0, defence,
                                              ally);
    };
    // Margin (parameter 772 at 0): an ordinary sortie; below parameter 94 none at all.
    EXPECT_EQ(way(5000, 4000), SHUTSUJIN_METHOD_TSUUJOU);
    EXPECT_EQ(way(999, 0), SHUTSUJIN_METHOD_NONE);
    // No margin: the ordinary judgement (ratio 100 %) decides.
    SetParam(772, 1000);
    SetParam(87, 100);
    EXPECT_EQ(way(20000, 20000), SHUTSUJIN_METHOD_TSUUJOU);
    EXPECT_EQ(way(19999, 20000), SHUTSUJIN_METHOD_NONE);
    // An ally asked to attack the target holds a city next to it: joint attack from there.
    SetParam(772, 0);
    map[4] = static_cast<ECity>(kTarget);
    EXPECT_EQ(way(5000, 4000), SHUTSUJIN_METHOD_KYOUDOU);
    EXPECT_EQ(ally, pcCity(4));
    map[4] = static_cast<ECity>(-1);
    // A weak target: few soldiers, or nobody at home to defend it.
    T->SetSoldier(99);
    EXPECT_EQ(way(5000, 4000), SHUTSUJIN_METHOD_JAKU);
    T->SetSoldier(25000);
    Unit(1, 10, kTarget, realm::kPlayer, {realm::kNeighbourSovereign, 21, 22});
    Unit(2, 13, kTarget, kTarget, {realm::kArmyLeader, realm::kArmyMember});
    EXPECT_EQ(way(5000, 4000), SHUTSUJIN_METHOD_JAKU);
    // A city of no force: occupied only with parameter 636 officers on duty at the source.
    T->SetDistrict(static_cast<EDistrict>(-1));
    ASSERT_EQ(T->eGetForce(), -1);
    EXPECT_EQ(way(5000, 4000), SHUTSUJIN_METHOD_SENRYOU);
    SetParam(636, 3);
    EXPECT_EQ(way(5000, 4000), SHUTSUJIN_METHOD_NONE);
}

TEST_F(CShutsujinAlgoTest, HoldingBackKeepsTheOrderOfTheListsAndTheTurnsAtMonth2047) {
    ECity src[CStrategyShutsujinAlgo::kCityNum] = {static_cast<ECity>(7), static_cast<ECity>(4),
                                                   static_cast<ECity>(2)};
    ECity targets[CStrategyShutsujinAlgo::kCityNum][CStrategyShutsujinAlgo::kTargetNum] = {};
    int32_t targetCount[CStrategyShutsujinAlgo::kCityNum] = {};
    targets[7][0] = static_cast<ECity>(3);
    targets[7][1] = static_cast<ECity>(8);
    targets[7][2] = static_cast<ECity>(5);
    targetCount[7] = 3;
    targets[2][0] = static_cast<ECity>(3);
    targetCount[2] = 1;
    int32_t srcCount = 3;
    m_Algo.bShutsujinEnki(pcCity(2), pcCity(3), src, srcCount, targets, targetCount, pcCity(4));
    ASSERT_EQ(srcCount, 2);
    EXPECT_EQ(src[0], 7);
    EXPECT_EQ(src[1], 2);
    ASSERT_EQ(targetCount[7], 2);
    EXPECT_EQ(targets[7][0], 8);
    EXPECT_EQ(targets[7][1], 5);
    EXPECT_EQ(targetCount[2], 0);
    EXPECT_EQ(pcCity(2)->nGetAiPermitTurn(), kTurn + 1);
    EXPECT_EQ(pcCity(4)->nGetAiPermitTurn(), kTurn + 1);
    EXPECT_EQ(pcForce(realm::kPlayer)->nGetHisakuKaikin(), kTurn + 1);

    // After a sortie the source has acted this month and the reinforcing city waits; both stop at
    // month 2,047.
    Turn(2047);
    m_Algo.ExecutePostProcessLoopCity(pcCity(7), static_cast<ECity>(8), static_cast<ECity>(2), src, srcCount,
                                      targets, targetCount, pcCity(1));
    EXPECT_EQ(pcCity(7)->nGetAiPermitTurn(), 2047);
    EXPECT_EQ(pcCity(1)->nGetAiPermitTurn(), 2047);
    ASSERT_EQ(srcCount, 1);
    EXPECT_EQ(src[0], 7);
    EXPECT_EQ(targetCount[7], 1);
    EXPECT_EQ(targets[7][0], 5);
}

}  // namespace shutsujin_algo_test
