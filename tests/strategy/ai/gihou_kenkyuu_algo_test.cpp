// The technique-research decision and its commits: the research and summons commits, the choice of
// the research pair, and the academies built when no city can research (the first at twice the cost
// plus the margin).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/action_unit.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/technology.h"
#include "rules/quorfunc.h"
#include "strategy/ai/strategy_gihou_kenkyuu_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "strategy/commands/strategy_yobiyose_cmd_ctrl.h"

namespace gihou_kenkyuu_algo_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// Force 1's computer district: cities 3 (front line), 4 and 6, one academy each in slot 5.
constexpr int32_t kDistrict = realm::kNeighbourDistrict;
constexpr int32_t kCity = 4;
constexpr int32_t kAcademyKind = 5;
constexpr int32_t kAcademyDesign = 25;
constexpr int32_t kMargin = 100;  // parameter 120
constexpr int32_t kMoveCommand = 12;

const char* const kKensetsuCommit = "CStrategyKensetsuCmdCtrl::PostProcess";

// The decision with its district set and nothing decided, for calling its steps one by one.
class CGihouSteps : public CStrategyGihouKenkyuuAlgo {
public:
    using CStrategyBaseAlgo::Update;
    void Update(CTacMainBase* screen) override { static_cast<void>(screen); }
};

class CGihouKenkyuuAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        SetParam(120, kMargin);
        ASSERT_TRUE(m_Steps.bCreate(&m_Manager));
        m_Manager.UpdateEveryDistrictTempData(pcForce(realm::kNeighbour));
        m_Steps.Update(pcDistrict(kDistrict), nullptr, 1);
    }
    static CTechnology* pcTech(int32_t t) {
        return g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
    }

    CGihouSteps m_Steps;
};

TEST_F(CGihouKenkyuuAlgoTest, ResearchCommitMakesTheUnitAndPays) {
    PutHouse(kCity, 8, kAcademyKind, 2);
    pcDistrict(kDistrict)->SetGold(100000);
    SStrategyKenkyuuCmdParam param{pcCity(kCity), pcTech(0), {pcPerson(23), pcPerson(24)},
                                   {static_cast<EHouse>(kCity * 12 + 5), static_cast<EHouse>(kCity * 12 + 8)}, 4};
    const int32_t cost = pcCity(kCity)->CalcCostToStudyTechnology(static_cast<ETechnology>(0));
    CStrategyKenkyuuCmdCtrl::PostProcess(param);
    ASSERT_EQ(CommitNames(), std::vector<std::string>{"CStrategyKenkyuuCmdCtrl::PostProcess"});
    EXPECT_EQ(CommitFields(0), (std::vector<int32_t>{kCity, 0, 23, 24, kCity * 12 + 5, kCity * 12 + 8, 4}));
    const CActionUnit* unit = pcUnit(pcForce(realm::kNeighbour)->eGetTechnologyUnit());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->eGetCommand(), kQuorCmdKenkyuu);
    EXPECT_EQ(unit->nGetTarget(), 0);
    EXPECT_EQ(pcDistrict(kDistrict)->nGetGold(), 100000 - cost);

    // A missing technology is journalled and changes nothing.
    param.pTechnology = nullptr;
    CStrategyKenkyuuCmdCtrl::PostProcess(param);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 2u);
    EXPECT_EQ(pcDistrict(kDistrict)->nGetGold(), 100000 - cost);
}

// The research looks for its cities only when every gate lets it, whichever fails: the force studies
// no technique, the month is past the force's research turn less twice its rating and the game level
// (plus 9), and the gold and the gold with the month's balance cover the margin (parameter 120).
TEST_F(CGihouKenkyuuAlgoTest, ResearchNeedsEveryGate) {
    enum EGold { SHORT, SHORT_WITH_BALANCE, ENOUGH };
    struct SCase {
        bool bStudying, bTurnReached;
        EGold eGold;
    };
    for (int32_t bits = 0; bits < 12; ++bits) {
        const SCase c{(bits & 1) != 0, (bits & 2) != 0, static_cast<EGold>(bits / 4)};
        TearDown();
        SetUp();
        g_GameData.SetCurrentTurn(5);
        pcForce(realm::kNeighbour)->SetGihouKenkyuu(c.bTurnReached ? -1'000 : 1'000);
        pcDistrict(kDistrict)->SetGold(100'000);
        if (c.bStudying) {
            PutHouse(kCity, 8, kAcademyKind, 2);
            SStrategyKenkyuuCmdParam param{pcCity(kCity), pcTech(0), {pcPerson(23), pcPerson(24)},
                                           {static_cast<EHouse>(kCity * 12 + 5), static_cast<EHouse>(kCity * 12 + 8)},
                                           4};
            CStrategyKenkyuuCmdCtrl::PostProcess(param);
            ASSERT_TRUE(pcForce(realm::kNeighbour)->IsGetTechnologyStudying(0));
        }
        // Salaries that leave the month's balance short.
        for (int32_t p = 21; p <= 26; ++p) {
            g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p))->Set<SPersonSaveData::kHouroku>(2'000);
        }
        const int32_t balance = pcDistrict(kDistrict)->CalcMoneyIncomeAndExpenditure();
        ASSERT_LT(balance, 0);
        const int32_t gold[] = {kMargin - 1, kMargin - balance - 1, kMargin - balance};
        pcDistrict(kDistrict)->SetGold(gold[c.eGold]);
        ECity cities[CDistrict::kManagingCityMax];
        int32_t n = -1;
        // No technique is open to this realm's force: the gates passed show in the cities listed.
        EXPECT_EQ(m_Steps.pcCheckExecute(cities, n, pcForce(realm::kNeighbour)), nullptr);
        EXPECT_EQ(n > 0, !c.bStudying && c.bTurnReached && c.eGold == ENOUGH)
            << c.bStudying << c.bTurnReached << c.eGold;
    }
}

TEST_F(CGihouKenkyuuAlgoTest, SummonsCommitSendsEachListedOfficer) {
    struct SCase {
        std::vector<int32_t> persons;
        int32_t nCount, nCity;
        std::vector<int32_t> moving;
    };
    const SCase cases[] = {
        {{21, 22}, 2, kCity, {21, 22}},
        {{21, 1299}, 2, kCity, {21}},  // an officer who does not exist is passed over
        {{21}, 1501, kCity, {}},       // a count past the record
        {{21}, 1, 40, {}},             // no such city
    };
    for (const SCase& c : cases) {
        SetUp();
        SStrategyYobiyoseCmdParam param;
        for (size_t i = 0; i < c.persons.size(); ++i) {
            param.aePerson[i] = static_cast<EPerson>(c.persons[i]);
        }
        param.nPersonNum = c.nCount;
        param.nTurn = 2;
        param.eCity = static_cast<ECity>(c.nCity);
        CStrategyYobiyoseCmdCtrl::PostProcess(param);
        EXPECT_EQ(g_CommitJournal.uiGetCount(), 1u);
        std::vector<int32_t> moving;
        for (const int32_t p : {21, 22}) {
            const CActionUnit* unit = pcPerson(p)->pGetLocationActionUnit();
            if (unit != nullptr && unit->eGetCommand() == kMoveCommand && unit->nGetTarget() == kCity) {
                moving.push_back(p);
            }
        }
        EXPECT_EQ(moving, c.moving) << c.nCount << " " << c.nCity;
        TearDown();
    }
    SetUp();
}

TEST_F(CGihouKenkyuuAlgoTest, PairChoicePrefersQualifiedOfficersAtEqualTravel) {
    CTechnology* tech = pcTech(0);
    g_GameData.cGetTechnologyElement()->pGetRecord(0)->SetAt<STechnologySaveData::kParam>(0, 2);  // intelligence
    const int32_t need = quorfunc::nGetNecessaryParam(tech, pcForce(realm::kNeighbour));
    SetParam(34, 70 - need);
    struct SCase {
        int32_t anIntelligence[4];
        EPerson pair[2];
    };
    // Officers 21..24 all stand in the research city (travel 0): a qualified pair counts a turn less.
    const SCase cases[] = {
        {{50, 50, 80, 80}, {static_cast<EPerson>(23), static_cast<EPerson>(24)}},
        {{50, 80, 50, 80}, {static_cast<EPerson>(22), static_cast<EPerson>(24)}},
        {{80, 50, 50, 50}, {static_cast<EPerson>(21), static_cast<EPerson>(22)}},
        {{50, 50, 50, 50}, {static_cast<EPerson>(21), static_cast<EPerson>(22)}},
    };
    for (const SCase& c : cases) {
        for (int32_t i = 0; i < 4; ++i) {
            Person(21 + i).Location(kCity).Abilities(50, 50, c.anIntelligence[i], 50);
        }
        EPerson persons[CStrategyGihouKenkyuuAlgo::kPersonMax];
        for (int32_t i = 0; i < 4; ++i) {
            persons[i] = static_cast<EPerson>(21 + i);
        }
        int32_t count = 4;
        const ECity kouho[] = {static_cast<ECity>(kCity)};
        EXPECT_EQ(m_Steps.eDecideCityAndPerson(kouho, 1, tech, persons, count, pcForce(realm::kNeighbour)), kCity);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(persons[0], c.pair[0]) << c.anIntelligence[0] << c.anIntelligence[1];
        EXPECT_EQ(persons[1], c.pair[1]) << c.anIntelligence[0] << c.anIntelligence[1];
    }
    // Fewer than two officers: no city.
    EPerson one[CStrategyGihouKenkyuuAlgo::kPersonMax] = {static_cast<EPerson>(21)};
    int32_t count = 1;
    const ECity kouho[] = {static_cast<ECity>(kCity)};
    EXPECT_EQ(m_Steps.eDecideCityAndPerson(kouho, 1, tech, one, count, pcForce(realm::kNeighbour)), -1);
    EXPECT_EQ(count, 0);
}

TEST_F(CGihouKenkyuuAlgoTest, AcademiesAreBuiltUntilTheCityHoldsTwo) {
    const int32_t single = ai_realm_fixture::DesignCost(kAcademyDesign) + kMargin;
    const int32_t first = 2 * ai_realm_fixture::DesignCost(kAcademyDesign) + kMargin;
    struct SCase {
        bool bHasOne;
        int32_t nGold;  // over what the month's balance already covers
        int32_t nBuilt;
    };
    // Twice the cost before the first academy leaves exactly enough for the second.
    const SCase cases[] = {
        {false, first - 1, 0},
        {false, first, 2},
        {true, single - 1, 0},
        {true, single, 1},
    };
    for (const SCase& c : cases) {
        g_CommitJournal.Clear();
        Slots(kCity, 10);
        EmptyHouse(kCity, 8);
        EmptyHouse(kCity, 9);
        PutHouse(kCity, kAcademyKind, kAcademyKind, 1);
        if (!c.bHasOne) {
            EmptyHouse(kCity, kAcademyKind);
        }
        const int32_t balance = pcDistrict(kDistrict)->CalcMoneyIncomeAndExpenditure();
        pcDistrict(kDistrict)->SetGold(c.nGold + (balance < 0 ? -balance : 0));
        ECity cities[] = {static_cast<ECity>(kCity)};
        int32_t n = 1;
        m_Steps.bExecuteKensetsu(cities, n);
        EXPECT_EQ(g_CommitJournal.uiCountOf(kKensetsuCommit), static_cast<uint32_t>(c.nBuilt))
            << c.bHasOne << " " << c.nGold;
        EXPECT_EQ(CStrategyGihouKenkyuuAlgo::nGetGakushaNum(*pcCity(kCity), 0), (c.bHasOne ? 1 : 0) + c.nBuilt);
    }
}

TEST_F(CGihouKenkyuuAlgoTest, ResearchIsOrderedAtOnceOnlyWhenBothOfficersAreFreeInTheCity) {
    // City 4: its level-5 academy in slot 5 and a level-2 one in slot 8; officer 23 serves there and
    // officer 24 in city 6, which keeps officer 27 as well and so can spare him.
    Officer(27, kDistrict, 6).Abilities(50, 50, 50, 50);
    RebuildAll();
    Slots(kCity, 9);
    PutHouse(kCity, 8, kAcademyKind, 2);
    pcDistrict(kDistrict)->SetGold(CDistrict::kGoldMax);
    Turn(7);
    const EPerson pair[2] = {static_cast<EPerson>(23), static_cast<EPerson>(24)};

    // Officer 24 is elsewhere: nothing is ordered, he must be summoned.
    EXPECT_TRUE(m_Steps.bExecuteKenkyuu(pcTech(0), pair, static_cast<ECity>(kCity)));
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    EPerson persons[CStrategyGihouKenkyuuAlgo::kPersonMax] = {pair[0], pair[1]};
    int32_t count = 2;
    m_Steps.ExecuteWait(persons, count, static_cast<ECity>(kCity));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(persons[0], 24);
    ASSERT_EQ(CommitNames(), std::vector<std::string>{"CStrategyYobiyoseCmdCtrl::PostProcess"});
    const std::vector<int32_t> summons = CommitFields(0);
    ASSERT_EQ(summons.size(), 4u);
    EXPECT_EQ(summons[0], 1);
    EXPECT_EQ(summons[2], kCity);
    EXPECT_EQ(summons[3], 24);
    EXPECT_FALSE(CStrategyBaseAlgo::bIsAlgoPermitted(pcCity(kCity)));

    // Both in the city and free: the research is ordered at the two best academies at once.
    g_CommitJournal.Clear();
    pcCity(6)->RemoveStayer(CCity::STAYERS_GENEKI, pair[1], 0);
    Person(24).Location(kCity);
    pcCity(kCity)->AddStayer(CCity::STAYERS_GENEKI, pair[1]);
    EXPECT_FALSE(m_Steps.bExecuteKenkyuu(pcTech(0), pair, static_cast<ECity>(kCity)));
    ASSERT_EQ(CommitNames(), std::vector<std::string>{"CStrategyKenkyuuCmdCtrl::PostProcess"});
    const std::vector<int32_t> order = CommitFields(0);
    ASSERT_EQ(order.size(), 7u);
    EXPECT_EQ((std::vector<int32_t>(order.begin(), order.begin() + 6)),
              (std::vector<int32_t>{kCity, 0, 23, 24, kCity * 12 + 5, kCity * 12 + 8}));
    EXPECT_EQ(pcForce(realm::kNeighbour)->nGetGihouKenkyuu(), 7);
}

}  // namespace gihou_kenkyuu_algo_test
