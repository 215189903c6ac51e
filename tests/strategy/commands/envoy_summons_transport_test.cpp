// The diplomacy, summoning and transport commands over the AI's realm: their tests' refusals in order,
// the player's envoy travelling without a purpose, the summons' candidates (another district's ruler
// left out, at most 1,300) and its one movement per officer, the transport's load held to what the
// source has, the reports only for the player's directly ruled district, and a full unit table that
// moves nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/realm/district.h"
#include "strategy/ai/ai_realm_fixture.h"
#include "rules/city_util.h"
#include "rules/quorfunc_city_graph.h"
#include "gamedata/foreigner_force.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"
#include "strategy/commands/strategy_iminzoku_cmd_ctrl.h"
#include "strategy/commands/strategy_yobiyose_cmd_ctrl.h"
#include "strategy/commands/strategy_yusou_cmd_ctrl.h"
#include "support/made_messages.h"
#include "text/mes_transcript.h"

namespace envoy_summons_transport_test {

using ai_realm_fixture::CAiRealmTest;
using namespace ai_realm_fixture::realm;
using V = std::vector<int32_t>;

class CEnvoyTransportTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        mes_transcript::Clear();
        ClearCreatedMessages();
    }
    // Every officer of the city into an army: none can take an order there.
    static void AllAway(ECity city) {
        for (int32_t p = 0; p < 1500; ++p) {
            CPerson* person = pcPerson(p);
            if (person != nullptr && person->IsDataValid() && person->eGetLocationCity() == city) {
                person->SetLocationGunzei(static_cast<EGunzei>(9));
            }
        }
    }
    // The numbers of the messages told so far.
    static V Told() {
        V told;
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            told.push_back(e->message.nMessage);
        }
        return told;
    }
    // The first free action unit's index.
    static int32_t nFreeUnit() {
        for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
            if (pcUnit(u)->eGetCommand() == -1) {
                return u;
            }
        }
        return -1;
    }
};

// ---- diplomacy ----

// A delegated district's city is refused (10208) although it has officers and targets; a city whose
// officers are all away is refused for the envoy (10294, reason 1); the player's own city is accepted.
TEST_F(CEnvoyTransportTest, TheDiplomacyRefusalsInOrder) {
    struct SCase {
        const char* name;
        std::function<void()> change;
        int32_t city;
        bool accepted;
        std::vector<std::string> made;
        int32_t reason;
    };
    const SCase cases[] = {
        {"the player's directly ruled city", [] {}, 0, true, {}, -5},
        {"a city of his delegated district", [] {}, kFrontCity, false, {"#10208"}, -5},
        {"another force's city", [] {}, 3, false, {"#10208"}, -5},
        {"no officer can go", [] { AllAway(static_cast<ECity>(0)); }, 0, false, {"#10294"}, 1},
        {"a city that does not exist", [] {}, 40, false, {}, -5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        ClearCreatedMessages();
        CStrategyGaikouCmdCtrl command;
        int32_t reason = -5;
        EXPECT_EQ(command.IsDoCommand(static_cast<ECity>(c.city), &reason), c.accepted);
        EXPECT_EQ(made_messages::astrMade(), c.made);
        EXPECT_EQ(reason, c.reason);
    }
}

// The player's envoy is heard (line 10298) and travels with purpose and supply kind -1 whatever the
// record says; a computer's envoy keeps them and is not heard.
TEST_F(CEnvoyTransportTest, ThePlayersEnvoyTravelsWithoutAPurpose) {
    struct SCase {
        const char* name;
        int32_t envoy, city, target;
        V unit;  // purpose, supply kind, second city
        V told;
    };
    const SCase cases[] = {
        {"the player's envoy", kPlayerRuler, 0, kNeighbour, V{-1, -1, 4}, V{10298}},
        {"a computer's envoy", kNeighbourSovereign, 3, kDistant, V{5, 2, 4}, V{}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        mes_transcript::Clear();
        const int32_t u = nFreeUnit();
        SStrategyGaikouCmdParam param;
        param.pPerson = pcPerson(c.envoy);
        param.pCity = pcCity(c.city);
        param.pForce = pcForce(c.target);
        param.nTurn = 2;
        param.ePurpose = 5;
        param.nSupplyKind = 2;
        param.nTarget = 4;
        CStrategyGaikouCmdCtrl::PostProcess(param);
        const CActionUnit* unit = pcUnit(u);
        EXPECT_EQ(unit->eGetCommand(), kQuorCmdGaikou);
        EXPECT_EQ((V{unit->eGetGaikouPurpose(), unit->eGetSupplyKind(), unit->eGetSecondCity()}), c.unit);
        EXPECT_EQ(Told(), c.told);
    }
}

// ---- transport ----

// Refusals in order: no officer (10540); nothing to carry (10542: no soldiers, or soldiers without
// food, and no arm), still allowed with an arm; and a city that does not exist.
TEST_F(CEnvoyTransportTest, TheTransportRefusalsInOrder) {
    struct SCase {
        const char* name;
        std::function<void(CEnvoyTransportTest&)> change;
        bool accepted;
        std::vector<std::string> made;
    };
    auto noArms = [] {
        for (int32_t arm = 0; arm < 7; ++arm) {
            Arm(kTransportFrom, arm, 0);
        }
    };
    const SCase cases[] = {
        {"soldiers and food", [](CEnvoyTransportTest&) {}, true, {}},
        {"no food but an arm", [](CEnvoyTransportTest&) {
             pcDistrict(kPlayerAiDistrict)->SetFood(0);
             Arm(kTransportFrom, 2, 5);
         }, true, {}},
        {"no food and no arm", [noArms](CEnvoyTransportTest&) {
             pcDistrict(kPlayerAiDistrict)->SetFood(0);
             noArms();
         }, false, {"#10542"}},
        {"no soldier and no arm", [noArms](CEnvoyTransportTest&) {
             pcCity(kTransportFrom)->SetSoldier(0);
             noArms();
         }, false, {"#10542"}},
        {"no officer", [](CEnvoyTransportTest&) { AllAway(static_cast<ECity>(kTransportFrom)); }, false, {"#10540"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        pcCity(kTransportFrom)->SetSoldier(3000);
        pcDistrict(kPlayerAiDistrict)->SetFood(5000);
        c.change(*this);
        ClearCreatedMessages();
        CStrategyYusouCmdCtrl command;
        EXPECT_EQ(command.IsDoCommand(static_cast<ECity>(kTransportFrom)), c.accepted);
        EXPECT_EQ(made_messages::astrMade(), c.made);
    }
    CStrategyYusouCmdCtrl command;
    EXPECT_FALSE(command.IsDoCommand(static_cast<ECity>(40)));
}

// A record asking more than the source holds loads only what is held, per good (soldiers, each arm,
// food), and the unit carries that load; the journal keeps the record as given. Only the player's
// directly ruled district hears the officer (10547).
TEST_F(CEnvoyTransportTest, AnOverAskedRecordLoadsWhatIsHeld) {
    struct SCase {
        const char* name;
        int32_t officer, from, to, district;
        V told;
    };
    const SCase cases[] = {
        {"the player's delegated district: silent", 16, kTransportFrom, kTransportTo, kPlayerAiDistrict, V{}},
        {"the player's directly ruled district: heard", 12, 0, 1, kPlayerDistrict, V{10547}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        pcCity(c.from)->SetSoldier(1200);
        Arm(c.from, 0, 4);
        Arm(c.from, 3, 0);
        pcDistrict(c.district)->SetFood(300);
        const int32_t u = nFreeUnit();
        SStrategyYusouCmdParam param{pcPerson(c.officer), pcCity(c.from), pcCity(c.to), 5000, {9, 0, 0, 7, 0, 0, -3},
                                     2, 800, 0};
        CStrategyYusouCmdCtrl::PostProcess(param);
        EXPECT_EQ(CommitFields(0), (V{c.officer, c.from, c.to, 5000, 9, 0, 0, 7, 0, 0, -3, 2, 800, 0}));
        EXPECT_EQ(param.nSoldier, 5000);
        EXPECT_EQ(pcCity(c.from)->nGetSoldier(), 0);
        EXPECT_EQ(pcCity(c.from)->nGetHeisouNum(static_cast<EHeisou>(0)), 0);
        EXPECT_EQ(pcDistrict(c.district)->nGetFood(), 0);
        const CActionUnit* unit = pcUnit(u);
        EXPECT_EQ(unit->eGetCommand(), kQuorCmdYusou);
        EXPECT_EQ(unit->nGetSoldier(), 1200);
        EXPECT_EQ((V{unit->nGetHeisouNum(static_cast<EHeisou>(0)), unit->nGetHeisouNum(static_cast<EHeisou>(3)),
                     unit->nGetHeisouNum(static_cast<EHeisou>(6))}),
                  (V{4, 0, 0}));
        EXPECT_EQ(Told(), c.told);
    }
}

// With every action unit in use the commit changes nothing: no goods leave, no food is paid.
TEST_F(CEnvoyTransportTest, AFullUnitTableMovesNothing) {
    for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
        if (pcUnit(u)->eGetCommand() == -1) {
            pcUnit(u)->pGetRecord()->Set<SActionUnitSaveData::kCommand>(kQuorCmdSeizou);
        }
    }
    pcCity(kTransportFrom)->SetSoldier(1200);
    Arm(kTransportFrom, 0, 4);
    pcDistrict(kPlayerAiDistrict)->SetFood(300);
    SStrategyYusouCmdParam param{pcPerson(16), pcCity(kTransportFrom), pcCity(kTransportTo), 500, {2, 0, 0, 0, 0, 0, 0},
                                 2, 100, 0};
    CStrategyYusouCmdCtrl::PostProcess(param);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 1u);
    EXPECT_EQ(pcCity(kTransportFrom)->nGetSoldier(), 1200);
    EXPECT_EQ(pcCity(kTransportFrom)->nGetHeisouNum(static_cast<EHeisou>(0)), 4);
    EXPECT_EQ(pcDistrict(kPlayerAiDistrict)->nGetFood(), 300);
}

// ---- summoning ----

// The candidates of the player's cities: the ruler of another district is never offered (officer 11
// rules district 1 from city 2), the ruler of the summoning city's own district is.
TEST_F(CEnvoyTransportTest, TheSummonsLeavesOutAnotherDistrictsRuler) {
    auto offered = [](int32_t city) {
        EPerson out[CStrategyYobiyoseCmdCtrl::kCandidateMax];
        const int32_t n = CStrategyYobiyoseCmdCtrl::nGatherCandidates(static_cast<ECity>(city), out, 1300);
        return V(out, out + n);
    };
    auto has = [](const V& list, int32_t p) { return std::find(list.begin(), list.end(), p) != list.end(); };
    ASSERT_EQ(pcPerson(kPlayerRuler)->eGetLocationCity(), kFrontCity);
    EXPECT_FALSE(has(offered(0), kPlayerRuler));
    EXPECT_TRUE(has(offered(7), kPlayerRuler));
    // Nobody of the summoning city itself.
    for (const int32_t p : offered(0)) {
        EXPECT_NE(pcPerson(p)->eGetLocationCity(), 0) << p;
    }
    CStrategyYobiyoseCmdCtrl command;
    ClearCreatedMessages();
    EXPECT_TRUE(command.IsDoCommand(static_cast<ECity>(0)));
    EXPECT_TRUE(made_messages::astrMade().empty());
    EXPECT_FALSE(command.IsDoCommand(static_cast<ECity>(40)));
}

// More summonable officers than the dialog's 1,300 rows: the candidates stop at 1,300.
TEST_F(CEnvoyTransportTest, TheSummonsCandidatesStopAt1300) {
    for (int32_t p = 100; p < 1400; ++p) {
        Officer(p, kNeighbourDistrict, 4);
    }
    for (int32_t p = 53; p < 63; ++p) {
        Officer(p, kNeighbourDistrict, 6);
    }
    RebuildAll();
    std::vector<EPerson> out(CStrategyYobiyoseCmdCtrl::kCandidateMax + 8, static_cast<EPerson>(-7));
    EXPECT_EQ(CStrategyYobiyoseCmdCtrl::nGatherCandidates(static_cast<ECity>(3), out.data(), 1300), 1300);
    EXPECT_EQ(CStrategyYobiyoseCmdCtrl::nGatherCandidates(static_cast<ECity>(3), out.data(), 5000), 1300);
    EXPECT_EQ(out[1300], -7);
    EXPECT_EQ(CStrategyYobiyoseCmdCtrl::nGatherCandidates(static_cast<ECity>(3), out.data(), 1299), 1299);
    EXPECT_EQ(CStrategyYobiyoseCmdCtrl::nGatherCandidates(static_cast<ECity>(3), nullptr, 1300), 1300);
}

// The commit: one movement per officer from his own city with that city's travel turns; the player's
// directly ruled district hears the leader (10287), another district does not.
TEST_F(CEnvoyTransportTest, TheSummonsMovesEachOfficerFromHisCity) {
    struct SCase {
        const char* name;
        int32_t city;
        V officers;
        V told;
    };
    const SCase cases[] = {
        {"to the player's directly ruled city", 0, V{15, 16}, V{10287}},
        {"to his delegated district's city", 7, V{12, 13}, V{}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        mes_transcript::Clear();
        SStrategyYobiyoseCmdParam param;
        V from;
        for (const int32_t p : c.officers) {
            param.aePerson[param.nPersonNum++] = static_cast<EPerson>(p);
            from.push_back(pcPerson(p)->eGetLocationCity());
        }
        param.eCity = static_cast<ECity>(c.city);
        CStrategyYobiyoseCmdCtrl::PostProcess(param);
        for (size_t i = 0; i < c.officers.size(); ++i) {
            const CActionUnit* unit = pcPerson(c.officers[i])->pGetLocationActionUnit();
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->eGetCity(), from[i]);
            EXPECT_EQ(unit->nGetTarget(), c.city);
            EXPECT_EQ(unit->nGetCounter(), city_util::nGetIdouNeedTurn(pcCity(c.city), pcCity(from[i])));
        }
        EXPECT_EQ(Told(), c.told);
    }
}

// ---- foreign tribes ----

// The tribe command's refusals share diplomacy's first steps; a force with no tribe to visit is
// refused with 10197. The player's envoy is heard (11438) and travels with purpose -1; a computer's
// keeps its purpose and target city.
TEST_F(CEnvoyTransportTest, TheTribeEnvoyRefusalsAndPurpose) {
    CStrategyIminzokuCmdCtrl command;
    int32_t reason = -5;
    ClearCreatedMessages();
    EXPECT_FALSE(command.IsDoCommand(static_cast<ECity>(kFrontCity), &reason));
    EXPECT_EQ(made_messages::astrMade(), std::vector<std::string>{"#10208"});
    EForeignerForce tribes[CForeignerForceElement::kCapacity];
    const bool anyTribe = pcForce(kPlayer)->nCalcForeignerGaikouTarget(tribes) > 0;
    ClearCreatedMessages();
    EXPECT_EQ(command.IsDoCommand(static_cast<ECity>(0), &reason), anyTribe);
    EXPECT_EQ(made_messages::astrMade(), anyTribe ? std::vector<std::string>{} : std::vector<std::string>{"#10197"});

    struct SCase {
        const char* name;
        int32_t envoy, city;
        V unit;  // purpose, second city
        V told;
    };
    const SCase cases[] = {
        {"the player's envoy", kPlayerRuler, 0, V{-1, 4}, V{11438}},
        {"a computer's envoy", kNeighbourSovereign, 3, V{8, 4}, V{}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        mes_transcript::Clear();
        const int32_t u = nFreeUnit();
        SStrategyIminzokuCmdParam param;
        param.pPerson = pcPerson(c.envoy);
        param.pCity = pcCity(c.city);
        param.pForeignerForce =
            g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(1));
        param.nTurn = 3;
        param.ePurpose = 8;
        param.nTarget = 4;
        CStrategyIminzokuCmdCtrl::PostProcess(param);
        const CActionUnit* unit = pcUnit(u);
        EXPECT_EQ(unit->eGetCommand(), kQuorCmdGaikou);
        EXPECT_EQ(unit->nGetTarget(), CActionUnit::nCalcTargetForForeignerForce(static_cast<EForeignerForce>(1)));
        EXPECT_EQ((V{unit->eGetGaikouPurpose(), unit->eGetSecondCity()}), c.unit);
        EXPECT_EQ(Told(), c.told);
    }
}

// The goods sliders' first step by the limit.
TEST_F(CEnvoyTransportTest, TheSliderStep) {
    const int32_t cases[][2] = {{-5, 1},     {0, 1},         {10, 1},         {11, 10},       {100, 10},
                                {101, 100},  {1000, 100},    {1001, 1000},    {100000, 10000}, {100001, 100000},
                                {1000000, 100000}, {1000001, 1000000}, {2147483647, 1000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(nGetSliderBaseValue(c[0]), c[1]) << c[0];
    }
}

}  // namespace envoy_summons_transport_test
